#pragma once
// Small product pictures for the demo catalogue, drawn and encoded here so that the stand-in needs
// no image library: a plain shape on a coloured ground, written as PNG or BMP bytes. The same
// arguments always give the same bytes.
#include <QByteArray>
#include <QtGlobal>

namespace standin::pictures {

enum class Shape { Disc, Pad, Cylinder, Spring, Box };

// `ground` and `ink` are 0xRRGGBB colours; `variant` moves and sizes the shape a little.
QByteArray png(int width, int height, Shape shape, quint32 ground, quint32 ink, int variant);
QByteArray bmp(int width, int height, Shape shape, quint32 ground, quint32 ink, int variant);

}  // namespace standin::pictures
