/*
 * Reads pictures from bytes or a device, and raw bytes from compiled-in resources; the device
 * overload rewinds, reads everything and decodes through the byte overload.
 */
#include "ui/common/Resources.h"

#include <QFile>
#include <QIODevice>
#include <stdexcept>

QImage PNGLoadImage(const QByteArray& bytes) {
  QImage image;
  if (!bytes.isEmpty()) image.loadFromData(bytes);
  return image;
}

QImage PNGLoadImage(QIODevice* device) {
  if (!device || !device->isReadable()) return QImage();
  // A sequential device cannot seek, so it is read from wherever it stands.
  if (!device->isSequential() && !device->seek(0)) return QImage();
  return PNGLoadImage(device->readAll());
}

QByteArray ResourceBytes(const QString& name) {
  const QString path = name.startsWith(u':') ? name : QStringLiteral(":/") + name;
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly))
    throw std::runtime_error(("Kaynak bulunamadı: " + path + " (" + f.errorString() + ")").toStdString());
  const QByteArray bytes = f.readAll();
  if (bytes.isEmpty()) throw std::runtime_error(("Kaynak boş: " + path).toStdString());
  return bytes;
}
