#pragma once
// Pictures kept in database columns and the program's own compiled-in resources.
#include <QByteArray>
#include <QImage>
#include <QString>

class QIODevice;

// The picture held in the bytes (PNG as stored by the server; other formats Qt reads are
// accepted too). A null image when the bytes are empty or not a picture; never throws.
QImage PNGLoadImage(const QByteArray& bytes);
// The same from a device, read from its start. A null image when the device is missing, not
// open for reading, cannot be moved to its start, or does not hold a picture.
QImage PNGLoadImage(QIODevice* device);

// The bytes of a compiled-in resource: ":/path", or a bare name taken as ":/" + name.
// Throws std::runtime_error naming the resource when it is missing, empty or unreadable.
QByteArray ResourceBytes(const QString& name);
