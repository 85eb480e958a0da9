/*
 * Draws a banner picture with a bitmap font and returns it as JPEG bytes. bannerJpeg paints an RGB
 * Canvas: a vertical gradient from the ground colour toward black, a band of ink at the bottom,
 * then one or two centred text lines whose dot size is chosen to fit. Canvas::text turns each
 * character into a Letter through letter(), which maps Turkish letters onto a base glyph plus a
 * one-row mark, and draws the dots with fill. encode passes the rows to libjpeg in memory and
 * turns libjpeg errors into std::runtime_error.
 */
#include "server/DemoBannerJpeg.h"

#include <QVector>
#include <csetjmp>
#include <cstdio>
#include <stdexcept>

extern "C" {
#include <jpeglib.h>
}

namespace standin::pictures {
namespace {

// 5 x 7 capitals, one byte per row, bit 4 the leftmost column.
struct Glyph {
  char c;
  quint8 rows[7];
};
constexpr Glyph kGlyphs[] = {
    {'A', {0x0E, 0x11, 0x11, 0x1F, 0x11, 0x11, 0x11}}, {'B', {0x1E, 0x11, 0x11, 0x1E, 0x11, 0x11, 0x1E}},
    {'C', {0x0E, 0x11, 0x10, 0x10, 0x10, 0x11, 0x0E}}, {'D', {0x1E, 0x11, 0x11, 0x11, 0x11, 0x11, 0x1E}},
    {'E', {0x1F, 0x10, 0x10, 0x1E, 0x10, 0x10, 0x1F}}, {'F', {0x1F, 0x10, 0x10, 0x1E, 0x10, 0x10, 0x10}},
    {'G', {0x0E, 0x11, 0x10, 0x17, 0x11, 0x11, 0x0F}}, {'H', {0x11, 0x11, 0x11, 0x1F, 0x11, 0x11, 0x11}},
    {'I', {0x0E, 0x04, 0x04, 0x04, 0x04, 0x04, 0x0E}}, {'J', {0x07, 0x02, 0x02, 0x02, 0x02, 0x12, 0x0C}},
    {'K', {0x11, 0x12, 0x14, 0x18, 0x14, 0x12, 0x11}}, {'L', {0x10, 0x10, 0x10, 0x10, 0x10, 0x10, 0x1F}},
    {'M', {0x11, 0x1B, 0x15, 0x15, 0x11, 0x11, 0x11}}, {'N', {0x11, 0x11, 0x19, 0x15, 0x13, 0x11, 0x11}},
    {'O', {0x0E, 0x11, 0x11, 0x11, 0x11, 0x11, 0x0E}}, {'P', {0x1E, 0x11, 0x11, 0x1E, 0x10, 0x10, 0x10}},
    {'Q', {0x0E, 0x11, 0x11, 0x11, 0x15, 0x12, 0x0D}}, {'R', {0x1E, 0x11, 0x11, 0x1E, 0x14, 0x12, 0x11}},
    {'S', {0x0F, 0x10, 0x10, 0x0E, 0x01, 0x01, 0x1E}}, {'T', {0x1F, 0x04, 0x04, 0x04, 0x04, 0x04, 0x04}},
    {'U', {0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x0E}}, {'V', {0x11, 0x11, 0x11, 0x11, 0x11, 0x0A, 0x04}},
    {'W', {0x11, 0x11, 0x11, 0x15, 0x15, 0x15, 0x0A}}, {'X', {0x11, 0x11, 0x0A, 0x04, 0x0A, 0x11, 0x11}},
    {'Y', {0x11, 0x11, 0x11, 0x0A, 0x04, 0x04, 0x04}}, {'Z', {0x1F, 0x01, 0x02, 0x04, 0x08, 0x10, 0x1F}},
    {'0', {0x0E, 0x11, 0x13, 0x15, 0x19, 0x11, 0x0E}}, {'1', {0x04, 0x0C, 0x04, 0x04, 0x04, 0x04, 0x0E}},
    {'2', {0x0E, 0x11, 0x01, 0x02, 0x04, 0x08, 0x1F}}, {'3', {0x1F, 0x02, 0x04, 0x02, 0x01, 0x11, 0x0E}},
    {'4', {0x02, 0x06, 0x0A, 0x12, 0x1F, 0x02, 0x02}}, {'5', {0x1F, 0x10, 0x1E, 0x01, 0x01, 0x11, 0x0E}},
    {'6', {0x06, 0x08, 0x10, 0x1E, 0x11, 0x11, 0x0E}}, {'7', {0x1F, 0x01, 0x02, 0x04, 0x08, 0x08, 0x08}},
    {'8', {0x0E, 0x11, 0x11, 0x0E, 0x11, 0x11, 0x0E}}, {'9', {0x0E, 0x11, 0x11, 0x0F, 0x01, 0x02, 0x0C}},
    {'%', {0x18, 0x19, 0x02, 0x04, 0x08, 0x13, 0x03}}, {'-', {0x00, 0x00, 0x00, 0x1F, 0x00, 0x00, 0x00}},
    {'.', {0x00, 0x00, 0x00, 0x00, 0x00, 0x0C, 0x0C}}, {'!', {0x04, 0x04, 0x04, 0x04, 0x04, 0x00, 0x04}},
    {'/', {0x00, 0x01, 0x02, 0x04, 0x08, 0x10, 0x00}}, {':', {0x00, 0x0C, 0x0C, 0x00, 0x0C, 0x0C, 0x00}},
    {'+', {0x00, 0x04, 0x04, 0x1F, 0x04, 0x04, 0x00}}, {' ', {0, 0, 0, 0, 0, 0, 0}},
};

// A letter as a base glyph with a mark above (row -1) or below (row 7).
struct Letter {
  // glyph is never null once letter() returns. above and below are one-row bitmaps in the glyph
  // rows' bit order; zero means no mark.
  const Glyph* glyph = nullptr;
  quint8 above = 0, below = 0;
};

Letter letter(QChar ch) {
  Letter l;
  // Lower-case ASCII letters become capitals here. A character with no Latin-1 form, or one not in
  // the table, finds no glyph.
  char base = ch.toUpper().toLatin1();
  switch (ch.unicode()) {
    case 0x00C7: case 0x00E7: base = 'C'; l.below = 0x04; break;               // Ç
    case 0x015E: case 0x015F: base = 'S'; l.below = 0x04; break;               // Ş
    case 0x011E: case 0x011F: base = 'G'; l.above = 0x0E; break;               // Ğ
    case 0x0130: base = 'I'; l.above = 0x04; break;                            // İ
    case 0x0131: base = 'I'; break;                                            // ı
    case 0x00D6: case 0x00F6: base = 'O'; l.above = 0x0A; break;               // Ö
    case 0x00DC: case 0x00FC: base = 'U'; l.above = 0x0A; break;               // Ü
    default: break;
  }
  for (const Glyph& g : kGlyphs)
    if (g.c == base) l.glyph = &g;
  // An unknown character falls back to the table's last entry, the space, so it leaves a blank
  // cell instead of failing.
  if (!l.glyph) l.glyph = &kGlyphs[std::size(kGlyphs) - 1];
  return l;
}

struct Canvas {
  int w, h;
  // Pixels are stored row by row, three bytes each in R, G, B order, w × h × 3 bytes in all.
  QVector<quint8> rgb;
  void fill(int x0, int y0, int x1, int y1, quint32 c) {
    // The rectangle is half-open, [x0, x1) × [y0, y1), and clipped to the canvas, so anything
    // drawn off the edge is dropped, such as a mark above a line at the top. Colours are 0xRRGGBB.
    for (int y = qMax(0, y0); y < qMin(h, y1); ++y)
      for (int x = qMax(0, x0); x < qMin(w, x1); ++x) {
        quint8* p = &rgb[(y * w + x) * 3];
        p[0] = quint8(c >> 16), p[1] = quint8(c >> 8), p[2] = quint8(c);
      }
  }
  // A line centred at height `cy`, `s` pixels per dot; cells are 6 dots wide, 9 high.
  void text(const QString& t, int cy, int s, quint32 ink) {
    // The last cell's blank column is not counted: 3 characters at s = 2 take 3 × 12 − 2 = 34
    // pixels, starting at (w − 34) / 2.
    const int width = t.size() * 6 * s - s;
    int x = (w - width) / 2;
    // Moves up by half of the 7 glyph rows, so the glyph body is centred on cy.
    const int top = cy - 7 * s / 2;
    for (QChar ch : t) {
      const Letter l = letter(ch);
      auto row = [&](quint8 bits, int r) {
        for (int b = 0; b < 5; ++b)
          if (bits & (0x10 >> b)) fill(x + b * s, top + r * s, x + (b + 1) * s, top + (r + 1) * s, ink);
      };
      for (int r = 0; r < 7; ++r) row(l.glyph->rows[r], r);
      // Marks are drawn at row −2 or row 8, leaving one blank dot row between the mark and the
      // glyph.
      if (l.above) row(l.above, -2);
      if (l.below) row(l.below, 8);
      x += 6 * s;
    }
  }
};

quint32 mix(quint32 a, quint32 b, int pct) {
  // Each channel is a weighted average with integer division: mixing 0x808080 toward black at 30
  // gives 128 × 70 / 100 = 89 per channel, or 0x595959.
  auto ch = [&](int sh) { return ((int((a >> sh) & 0xFF) * (100 - pct) + int((b >> sh) & 0xFF) * pct) / 100) << sh; };
  return quint32(ch(16) | ch(8) | ch(0));
}

struct ErrorJump {
  jpeg_error_mgr mgr;
  std::jmp_buf jump;
};
// libjpeg's default error_exit ends the process; this handler jumps back to the setjmp in encode
// instead. The cast works because mgr is the first member of ErrorJump.
void onError(j_common_ptr info) { std::longjmp(reinterpret_cast<ErrorJump*>(info->err)->jump, 1); }

QByteArray encode(const Canvas& c) {
  jpeg_compress_struct info;
  ErrorJump err;
  info.err = jpeg_std_error(&err.mgr);
  err.mgr.error_exit = onError;
  unsigned char* out = nullptr;
  unsigned long size = 0;
  // This branch is reached a second time only through onError. It releases the compressor and any
  // output buffer, then throws.
  if (setjmp(err.jump)) {
    jpeg_destroy_compress(&info);
    free(out);
    throw std::runtime_error("jpeg encoding failed");
  }
  jpeg_create_compress(&info);
  // libjpeg allocates and grows the output buffer itself. out and size are complete only after
  // jpeg_finish_compress, and the buffer is released with free.
  jpeg_mem_dest(&info, &out, &size);
  info.image_width = JDIMENSION(c.w);
  info.image_height = JDIMENSION(c.h);
  info.input_components = 3;
  info.in_color_space = JCS_RGB;
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, 88, TRUE);
  jpeg_start_compress(&info, TRUE);
  while (info.next_scanline < info.image_height) {
    // libjpeg takes non-const rows but only reads them. Each scanline is the canvas row at
    // next_scanline.
    JSAMPROW row = const_cast<JSAMPROW>(&c.rgb[int(info.next_scanline) * c.w * 3]);
    jpeg_write_scanlines(&info, &row, 1);
  }
  jpeg_finish_compress(&info);
  // The bytes are copied here, before the buffer is freed.
  QByteArray bytes(reinterpret_cast<const char*>(out), int(size));
  jpeg_destroy_compress(&info);
  free(out);
  return bytes;
}

}  // namespace

QByteArray bannerJpeg(int width, int height, const QString& ust, const QString& alt, quint32 ground, quint32 ink) {
  Canvas c{width, height, QVector<quint8>(width * height * 3)};
  // A ground that darkens downwards, with a thin band of the ink colour at the bottom.
  for (int y = 0; y < height; ++y) c.fill(0, y, width, y + 1, mix(ground, 0x000000, 30 * y / qMax(1, height)));
  // The bottom band is height / 20 rows, but at least 2: a height of 60 gives 3 rows.
  c.fill(0, height - qMax(2, height / 20), width, height, ink);
  // A second line fits only from 80 rows up. Below that, a non-empty alt is appended to ust after
  // " - ".
  const bool ikiSatir = !alt.isEmpty() && height >= 80;
  // One row only (the footer): both texts on one line.
  const QString bas = ikiSatir || alt.isEmpty() ? ust : ust + QStringLiteral(" - ") + alt;
  // The first line gets 55 % of the height when there are two lines, otherwise all but 8 rows.
  const int satirAlani = ikiSatir ? height * 55 / 100 : height - 8;
  auto olcek = [&](const QString& t, int yukseklik) {
    // The dot size is the largest that fits 6-dot cells across the width less 16, and 11 dots
    // down, with a minimum of 1. For a width of 400, a 10-character text and 55 rows, it is
    // min(384 / 60, 55 / 11) = min(6, 5) = 5.
    return qMax(1, qMin((width - 16) / qMax(1, int(t.size()) * 6), yukseklik / 11));
  };
  const int s1 = olcek(bas, satirAlani);
  c.text(bas, ikiSatir ? satirAlani / 2 + 4 : height / 2, s1, ink);
  if (ikiSatir) {
    // The second line's dot size is at most two thirds of the first's (5 gives 3). It is drawn in
    // the ink lightened 40 % toward white, centred in the rows below the first line's area.
    const int s2 = qMin(olcek(alt, height - satirAlani), qMax(1, s1 * 2 / 3));
    c.text(alt, satirAlani + (height - satirAlani) / 2, s2, mix(ink, 0xFFFFFF, 40));
  }
  return encode(c);
}

}  // namespace standin::pictures
