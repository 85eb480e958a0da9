/*
 * Converts between QString and Windows-1254 bytes, and hashes the byte form. Decoding maps each
 * byte through byteToUnicode. Encoding searches that same mapping backwards for each character, so
 * the two directions cannot disagree. md5Cp1254 hashes the encoded bytes.
 */
#include "core/text/Cp1254.h"

#include <QCryptographicHash>

namespace text {
namespace {

// Code points of bytes 0x80..0x9F (0 where the byte is undefined).
constexpr char16_t kHigh[32] = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0,      0,
                                0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0,      0x0178};

char16_t byteToUnicode(unsigned char b) {
  if (b < 0x80) return b;
  // Bytes 0x80..0x9F index kHigh directly. A 0 entry marks an undefined byte, which fromCp1254
  // turns into U+FFFD.
  if (b < 0xA0) return kHigh[b - 0x80];
  switch (b) {
    case 0xD0: return 0x011E;  // Ğ
    case 0xDD: return 0x0130;  // İ
    case 0xDE: return 0x015E;  // Ş
    case 0xF0: return 0x011F;  // ğ
    case 0xFD: return 0x0131;  // ı
    case 0xFE: return 0x015F;  // ş
    default: return b;         // the rest is Latin-1
  }
}

}  // namespace

QByteArray toCp1254(const QString& s) {
  QByteArray out;
  out.reserve(s.size());
  for (QChar qc : s) {
    const char16_t c = qc.unicode();
    if (c < 0x80) {
      out += char(c);
      continue;
    }
    // Linear search over the 128 high bytes, e.g. U+011E stops at 0xD0. Because c is at least 0x80
    // here, the 0 entries of undefined bytes can never match.
    int found = -1;
    for (int b = 0x80; b <= 0xFF; ++b)
      if (byteToUnicode(static_cast<unsigned char>(b)) == c) {
        found = b;
        break;
      }
    // A character with no byte in the table, such as U+0100, is written as '?'.
    out += found >= 0 ? char(found) : '?';
  }
  return out;
}

QString fromCp1254(const QByteArray& bytes) {
  QString out;
  out.reserve(bytes.size());
  for (char b : bytes) {
    const char16_t c = byteToUnicode(static_cast<unsigned char>(b));
    out += c ? QChar(c) : QChar(0xFFFD);
  }
  return out;
}

QString md5Cp1254(const QString& s) {
  return QString::fromLatin1(QCryptographicHash::hash(toCp1254(s), QCryptographicHash::Md5).toHex().toUpper());
}

}  // namespace text
