#pragma once
// Demo banner pictures: a coloured ground with one or two lines of large capital letters, encoded
// as JPEG. Drawn with a small built-in letter set so that the stand-in needs no font or window
// system; Turkish letters keep their dots and cedillas. The same arguments give the same bytes.
#include <QByteArray>
#include <QString>
#include <QtGlobal>

namespace standin::pictures {

// `ground` and `ink` are 0xRRGGBB colours; `ust` is the large line, `alt` a smaller one below it
// (may be empty).
QByteArray bannerJpeg(int width, int height, const QString& ust, const QString& alt, quint32 ground, quint32 ink);

}  // namespace standin::pictures
