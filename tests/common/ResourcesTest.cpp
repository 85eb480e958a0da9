/*
 * Checks the picture and resource helpers. PNGLoadImage decodes bytes or a device, and gives a
 * null image for empty, foreign or cut-off bytes, a device that was never opened, or a null
 * pointer. ResourceBytes returns a compiled-in resource's bytes and throws std::runtime_error
 * whose text names a missing path. pngBytes builds a 7x5 PNG in memory, so no file is needed.
 */
#include "ui/common/Resources.h"

#include <QBuffer>
#include <QDirIterator>
#include <QFile>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

QByteArray pngBytes() {
  QImage image(7, 5, QImage::Format_ARGB32);
  image.fill(Qt::red);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return bytes;
}

TEST(PNGLoadImageTest, LoadsPicturesAndGivesNullOtherwise) {
  const QByteArray png = pngBytes();
  EXPECT_EQ(PNGLoadImage(png).size(), QSize(7, 5));
  EXPECT_TRUE(PNGLoadImage(QByteArray()).isNull());
  EXPECT_TRUE(PNGLoadImage(QByteArray("not a picture")).isNull());
  // Half the bytes keeps the header but cuts the image data, and this must still give a null
  // image.
  EXPECT_TRUE(PNGLoadImage(png.left(png.size() / 2)).isNull());
}

TEST(PNGLoadImageTest, ReadsADeviceFromItsStart) {
  QByteArray png = pngBytes();
  QBuffer atEnd(&png);
  atEnd.open(QIODevice::ReadOnly);
  // At the end of the buffer a plain read gets nothing, so the 7x5 result shows PNGLoadImage
  // starts from the beginning itself.
  atEnd.seek(png.size());
  EXPECT_EQ(PNGLoadImage(&atEnd).size(), QSize(7, 5));

  // This buffer is never opened, so loading from it must fail.
  QBuffer closed(&png);
  EXPECT_TRUE(PNGLoadImage(&closed).isNull());
  EXPECT_TRUE(PNGLoadImage(static_cast<QIODevice*>(nullptr)).isNull());
}

TEST(ResourceBytesTest, ReadsAResourceAndThrowsForAMissingOne) {
  // Any resource compiled into the program will do.
  QDirIterator it(":/", QDir::Files, QDirIterator::Subdirectories);
  QString path;
  while (it.hasNext() && path.isEmpty()) {
    const QString p = it.next();
    // Empty resources are skipped because an empty read would match even if ResourceBytes returned
    // nothing.
    if (QFileInfo(p).size() > 0) path = p;
  }
  ASSERT_FALSE(path.isEmpty());
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(ResourceBytes(path), f.readAll());

  try {
    ResourceBytes("ses_yok_wav");
    ADD_FAILURE() << "no error for a missing resource";
  } catch (const std::runtime_error& e) {
    // The error text must contain the missing name so the user can tell which resource failed.
    EXPECT_NE(std::string(e.what()).find("ses_yok_wav"), std::string::npos) << e.what();
  }
}

}  // namespace
