/*
 * Draws one simple shape into an in-memory RGB canvas and encodes it as PNG or BMP bytes. Both png
 * and bmp call draw, which fills a Canvas with a shaded ground and then paints the shape in the
 * ink colour and darker tints of it. The encoders then only read the canvas rows. The PNG path
 * writes unfiltered scanlines, deflates them with qCompress and wraps them in length-prefixed,
 * CRC-checked chunks. The BMP path writes a fixed 54-byte header followed by bottom-up BGR rows
 * padded to four bytes.
 */
#include "server/DemoPictures.h"

#include <QtEndian>
#include <array>
#include <vector>

namespace standin::pictures {
namespace {

struct Canvas {
  int w, h;
  std::vector<quint8> rgb;  // top-down rows of R, G, B

  // The shade runs from 0 on the top row to 23 near the bottom and is subtracted from every
  // channel. For example, with h = 100, row 99 gives 99*24/100 = 23.
  Canvas(int width, int height, quint32 ground) : w(width), h(height), rgb(size_t(width) * height * 3) {
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        // a faint vertical shade keeps the flat ground from looking like a placeholder
        const int shade = (y * 24) / qMax(1, h);
        set(x, y, ground, -shade);
      }
  }
  // Points outside the canvas are silently dropped, so shapes may cross the edges. The value add
  // shifts all three channels, and each result is clamped to 0..255.
  void set(int x, int y, quint32 c, int add = 0) {
    if (x < 0 || y < 0 || x >= w || y >= h) return;
    quint8* p = &rgb[(size_t(y) * w + x) * 3];
    p[0] = quint8(qBound(0, int((c >> 16) & 0xFF) + add, 255));
    p[1] = quint8(qBound(0, int((c >> 8) & 0xFF) + add, 255));
    p[2] = quint8(qBound(0, int(c & 0xFF) + add, 255));
  }
  // The rectangle is half-open: columns x0..x1-1 and rows y0..y1-1 are painted, so x1 == x0 paints
  // nothing.
  void rect(int x0, int y0, int x1, int y1, quint32 c) {
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) set(x, y, c);
  }
  // Filled ring (inner radius 0: a disc); radii squared compare, no floating point.
  void ring(int cx, int cy, int outer, int inner, quint32 c) {
    // Scans the bounding square of the outer circle and keeps the points whose squared distance
    // from the centre lies between inner² and outer².
    for (int y = cy - outer; y <= cy + outer; ++y)
      for (int x = cx - outer; x <= cx + outer; ++x) {
        const int d = (x - cx) * (x - cx) + (y - cy) * (y - cy);
        if (d <= outer * outer && d >= inner * inner) set(x, y, c);
      }
  }
};

// Lowers each channel by `by`, with a floor of zero. For example, darker(0x3080C0, 50) gives
// 0x004E8E.
quint32 darker(quint32 c, int by) {
  const auto ch = [&](int s) { return quint32(qMax(0, int((c >> s) & 0xFF) - by)) << s; };
  return ch(16) | ch(8) | ch(0);
}

Canvas draw(int w, int h, Shape shape, quint32 ground, quint32 ink, int variant) {
  Canvas cv(w, h, ground);
  // For a non-negative variant, the centre moves between -2 and +2 pixels horizontally and between
  // -1 and +1 pixel vertically.
  const int cx = w / 2 + (variant % 5) - 2, cy = h / 2 + (variant % 3) - 1;
  // The radius is 36 to 43 percent of the shorter side. For example, a 64x48 canvas with variant 3
  // gives 48*39/100 = 18.
  const int r = qMin(w, h) * (36 + variant % 8) / 100;
  switch (shape) {
    case Shape::Disc:
      // The painting order matters: the ink disc first, then a darker disc at 45% of the radius,
      // then a ground-coloured hole at 15%.
      cv.ring(cx, cy, r, 0, ink);
      cv.ring(cx, cy, r * 45 / 100, 0, darker(ink, 50));
      cv.ring(cx, cy, r * 15 / 100, 0, ground);
      break;
    case Shape::Pad:
      // The darker slab is covered by an ink slab inset 2 px at the sides and 3 px at the top.
      // Both end on the same bottom row, so the border shows only at the top and the sides.
      cv.rect(cx - r, cy - r / 2, cx + r, cy + r / 2, darker(ink, 60));
      cv.rect(cx - r + 2, cy - r / 2 + 3, cx + r - 2, cy + r / 2, ink);
      break;
    case Shape::Cylinder:
      cv.rect(cx - r * 6 / 10, cy - r, cx + r * 6 / 10, cy + r, ink);
      // Draws 1-pixel darker stripes every 5 rows, starting 3 rows below the top.
      for (int y = cy - r + 3; y < cy + r; y += 5) cv.rect(cx - r * 6 / 10, y, cx + r * 6 / 10, y + 1, darker(ink, 45));
      break;
    case Shape::Spring:
      // Seven 2-pixel rings are stacked at quarter-radius steps from cy-3r/4 to cy+3r/4. A
      // 3-pixel-wide darker rod then runs through their centres.
      for (int k = -3; k <= 3; ++k) cv.ring(cx, cy + k * r / 4, r * 6 / 10, r * 6 / 10 - 2, ink);
      cv.rect(cx - 1, cy - r, cx + 2, cy + r, darker(ink, 40));
      break;
    case Shape::Box:
      cv.rect(cx - r, cy - r * 7 / 10, cx + r, cy + r * 7 / 10, ink);
      // Draws a darker lid band over the top 3/10 of the box's radius.
      cv.rect(cx - r, cy - r * 7 / 10, cx + r, cy - r * 4 / 10, darker(ink, 50));
      break;
  }
  return cv;
}

// Computes the reflected CRC-32 with polynomial 0xEDB88320, as PNG uses, over the bytes from
// `from` to the end. The lookup table is built once, on the first call.
quint32 crc32(const QByteArray& data, int from) {
  static const std::array<quint32, 256> table = [] {
    std::array<quint32, 256> t{};
    for (quint32 n = 0; n < 256; ++n) {
      quint32 c = n;
      for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      t[n] = c;
    }
    return t;
  }();
  quint32 c = 0xFFFFFFFFu;
  for (int i = from; i < data.size(); ++i) c = table[(c ^ quint8(data[i])) & 0xFF] ^ (c >> 8);
  return c ^ 0xFFFFFFFFu;
}

void put32be(QByteArray& out, quint32 v) {
  char b[4];
  qToBigEndian(v, b);
  out.append(b, 4);
}

// A PNG chunk is laid out as a big-endian length, a 4-byte type, the data and a CRC. start is
// taken after the length is written because the CRC covers only the type and the data.
void chunk(QByteArray& out, const char* type, const QByteArray& data) {
  put32be(out, quint32(data.size()));
  const int start = out.size();
  out.append(type, 4);
  out.append(data);
  put32be(out, crc32(out, start));
}

}  // namespace

QByteArray png(int w, int h, Shape shape, quint32 ground, quint32 ink, int variant) {
  const Canvas cv = draw(w, h, shape, ground, ink, variant);
  QByteArray raw;
  // Each of the h scanlines is one filter byte plus w*3 colour bytes.
  raw.reserve(h * (w * 3 + 1));
  for (int y = 0; y < h; ++y) {
    raw.append('\0');  // filter: none
    raw.append(reinterpret_cast<const char*>(&cv.rgb[size_t(y) * w * 3]), w * 3);
  }
  QByteArray ihdr;
  put32be(ihdr, quint32(w));
  put32be(ihdr, quint32(h));
  // The IHDR fields after width and height are bit depth 8, colour type 2 (truecolour), and
  // compression, filter and interlace methods 0.
  ihdr.append(char(8)).append(char(2)).append(char(0)).append(char(0)).append(char(0));  // 8-bit RGB
  // The fixed 8-byte PNG signature.
  QByteArray out("\x89PNG\r\n\x1a\n", 8);
  chunk(out, "IHDR", ihdr);
  // Uses compression level 9. mid(4) drops qCompress's 4-byte length prefix, leaving the zlib
  // stream that IDAT holds.
  chunk(out, "IDAT", qCompress(raw, 9).mid(4));  // qCompress puts the length before the zlib stream
  // IEND carries no data, only its type and CRC.
  chunk(out, "IEND", QByteArray());
  return out;
}

QByteArray bmp(int w, int h, Shape shape, quint32 ground, quint32 ink, int variant) {
  const Canvas cv = draw(w, h, shape, ground, ink, variant);
  // Rows are padded to a multiple of four bytes. For example, w = 5 gives 15 bytes, and (15+3)&~3
  // = 16.
  const int stride = (w * 3 + 3) & ~3;
  const quint32 imageSize = quint32(stride * h);
  // The 54 bytes are a 14-byte file header plus a 40-byte info header. The zero fill leaves
  // compression, resolution and palette fields at 0.
  QByteArray out(54 + int(imageSize), '\0');
  char* p = out.data();
  p[0] = 'B';
  p[1] = 'M';
  // The total file size is written at offset 2, and the pixel data offset of 54 at offset 10.
  qToLittleEndian<quint32>(54 + imageSize, p + 2);
  qToLittleEndian<quint32>(54, p + 10);
  // Info header size 40, one colour plane and 24 bits per pixel.
  qToLittleEndian<quint32>(40, p + 14);
  qToLittleEndian<qint32>(w, p + 18);
  qToLittleEndian<qint32>(h, p + 22);  // positive height: rows bottom-up
  qToLittleEndian<quint16>(1, p + 26);
  qToLittleEndian<quint16>(24, p + 28);
  qToLittleEndian<quint32>(imageSize, p + 34);
  for (int y = 0; y < h; ++y) {
    // Canvas row y is written to file row h-1-y, because the positive height means the file stores
    // rows bottom-up.
    char* row = p + 54 + (h - 1 - y) * stride;
    for (int x = 0; x < w; ++x) {
      const quint8* s = &cv.rgb[(size_t(y) * w + x) * 3];
      // BMP stores each pixel in blue, green, red order, so the canvas's R and B bytes are
      // swapped.
      row[x * 3] = char(s[2]);
      row[x * 3 + 1] = char(s[1]);
      row[x * 3 + 2] = char(s[0]);
    }
  }
  return out;
}

}  // namespace standin::pictures
