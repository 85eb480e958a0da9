/*
 * Turns the typed values of the TDS wire format into Qt values and back. Reader walks one message
 * buffer with a moving position; every read checks the bounds through `need` and throws
 * ProtocolError when bytes run short, so a caller can parse without checking sizes itself. A type
 * description is read with `typeInfo` first and then handed to `value`, because the description
 * decides how the value's length is encoded. Writer appends little-endian fields to its byte
 * array, and its `typeInfo` and `value` follow the same layouts as the reader. The helpers in the
 * unnamed namespace sort type codes by the width of their length prefix.
 */
#include "server/tds/TdsWire.h"

#include <QDateTime>
#include <QtEndian>
#include <cmath>
#include <cstring>

namespace standin::tds {
namespace {

// Julian day numbers of the two epochs the date types count from; adding a wire day count to one
// of them gives a QDate.
const qint64 kDay1 = QDate(1, 1, 1).toJulianDay();
const qint64 kDay1900 = QDate(1900, 1, 1).toJulianDay();

// Types whose descriptions carry a 5-byte collation after the length.
bool isTextType(quint8 t) {
  return t == wtBigVarChar || t == wtBigChar || t == wtNVarChar || t == wtNChar || t == wtText || t == wtNText;
}
// Types whose length prefix takes four bytes; 255 and 65535 limits come from the byte and ushort
// groups below.
bool isLongLen(quint8 t) { return t == wtText || t == wtNText || t == wtImage; }
bool isUShortLen(quint8 t) {
  return t == wtBigVarChar || t == wtBigChar || t == wtNVarChar || t == wtNChar || t == wtBigVarBinary || t == wtBigBinary;
}
bool isByteLen(quint8 t) {
  return t == wtIntN || t == wtBitN || t == wtFltN || t == wtMoneyN || t == wtDateTimN || t == wtGuid;
}
// Types whose size is implied by the code alone; -1 means a length or extra description follows.
int fixedLength(quint8 t) {
  switch (t) {
    case wtNull: return 0;
    case wtInt1: case wtBit: return 1;
    case wtInt2: return 2;
    case wtInt4: case wtFlt4: case wtMoney4: case wtDateTim4: return 4;
    case wtInt8: case wtFlt8: case wtMoney: case wtDateTime: return 8;
    default: return -1;
  }
}
// Bytes of a time part by scale: 0–2 give 3, 3–4 give 4, 5–7 give 5.
int timeBytes(int scale) { return scale <= 2 ? 3 : scale <= 4 ? 4 : 5; }

// Little-endian signed read of up to 8 bytes. Bytes FF FF build 0xFFFF; the top bit is set, so
// 0x10000 is subtracted, giving -1. Eight bytes need no correction since the shift already fills
// the sign bit.
qint64 readLe(const QByteArray& b) {
  qint64 v = 0;
  for (int i = int(b.size()) - 1; i >= 0; --i) v = (v << 8) | quint8(b[i]);
  if (b.size() < 8 && b.size() > 0 && (quint8(b[b.size() - 1]) & 0x80)) v -= (qint64(1) << (8 * b.size()));
  return v;
}

// Eight bytes keep the 64-bit value; other widths fit an int.
QVariant integerOf(const QByteArray& b) {
  const qint64 v = readLe(b);
  if (b.size() == 8) return v;
  if (b.size() == 1) return int(quint8(b[0]));  // tinyint is unsigned
  return int(v);
}

// `ticks` count 1/300 of a second, so 300 ticks give llround(1000.0) = 1000 ms after midnight.
QDateTime dateTime1900(qint32 days, quint32 ticks) {
  const QDate d = QDate::fromJulianDay(kDay1900 + days);
  return QDateTime(d, QTime(0, 0).addMSecs(int(std::llround(ticks * 10.0 / 3.0))));
}

}  // namespace

// Five collation bytes used whenever a text type has none of its own.
QByteArray turkishCollation() { return QByteArray::fromHex("1f04d00000"); }

TypeInfo TypeInfo::nvarchar(bool large) {
  TypeInfo t;
  t.type = wtNVarChar;
  // 0xFFFF marks the large form that `isLarge` reports, which streams the value in chunks.
  t.maxLength = large ? 0xFFFF : 8000;
  t.collation = turkishCollation();
  return t;
}
TypeInfo TypeInfo::varbinary(bool large) {
  TypeInfo t;
  t.type = wtBigVarBinary;
  t.maxLength = large ? 0xFFFF : 8000;
  return t;
}
TypeInfo TypeInfo::fixed(quint8 type, int length) {
  TypeInfo t;
  t.type = type;
  t.maxLength = length;
  return t;
}

// Pairs of bytes become one UTF-16 unit, low byte first; an odd trailing byte is dropped by the
// division.
QString utf16le(const QByteArray& bytes) {
  QString s(int(bytes.size() / 2), Qt::Uninitialized);
  for (int i = 0; i < s.size(); ++i)
    s[i] = QChar(quint16(quint8(bytes[2 * i]) | (quint8(bytes[2 * i + 1]) << 8)));
  return s;
}

// ---- Reader ----

void Reader::need(int n) const {
  // The sum is taken in 64 bits so a huge `n` cannot wrap past the size check; negative counts are
  // refused too.
  if (n < 0 || m_pos + qint64(n) > m_data.size()) throw ProtocolError("truncated message");
}
quint8 Reader::u8() { need(1); return quint8(m_data[m_pos++]); }
quint16 Reader::u16() { need(2); const auto v = qFromLittleEndian<quint16>(m_data.constData() + m_pos); m_pos += 2; return v; }
quint16 Reader::u16be() { need(2); const auto v = qFromBigEndian<quint16>(m_data.constData() + m_pos); m_pos += 2; return v; }
quint32 Reader::u32() { need(4); const auto v = qFromLittleEndian<quint32>(m_data.constData() + m_pos); m_pos += 4; return v; }
quint64 Reader::u64() { need(8); const auto v = qFromLittleEndian<quint64>(m_data.constData() + m_pos); m_pos += 8; return v; }
QByteArray Reader::bytes(int n) { need(n); const QByteArray b = m_data.mid(m_pos, n); m_pos += n; return b; }
// `chars` counts UTF-16 units, so twice as many bytes are consumed.
QString Reader::ucs2(int chars) { return utf16le(bytes(2 * chars)); }
void Reader::seek(int pos) {
  if (pos < 0 || pos > m_data.size()) throw ProtocolError("offset outside the message");
  m_pos = pos;
}

// The order of the checks matters: fixed codes first, since they have no further bytes.
TypeInfo Reader::typeInfo() {
  TypeInfo t;
  t.type = u8();
  const int fixed = fixedLength(t.type);
  if (fixed >= 0) {
    t.maxLength = fixed;
  } else if (isByteLen(t.type)) {
    t.maxLength = u8();
  } else if (t.type == wtDecimalN || t.type == wtNumericN) {
    // Decimal descriptions are length, precision, then scale, each one byte.
    t.maxLength = u8();
    t.precision = u8();
    t.scale = u8();
  } else if (t.type == wtDateN) {
    // A date always takes three bytes and sends no length in its description.
    t.maxLength = 3;
  } else if (t.type == wtTimeN || t.type == wtDateTime2N) {
    t.scale = u8();
    if (t.scale > 7) throw ProtocolError("bad time scale");
    // The length is derived, not read: datetime2 with scale 7 gives 5 + 3 = 8 bytes.
    t.maxLength = timeBytes(t.scale) + (t.type == wtDateTime2N ? 3 : 0);
  } else if (isUShortLen(t.type)) {
    t.maxLength = u16();
    // Only the character types carry a collation; binary types end after the length.
    if (isTextType(t.type)) t.collation = bytes(5);
  } else if (isLongLen(t.type)) {
    t.longLength = u32();
    t.maxLength = -1;
    if (isTextType(t.type)) t.collation = bytes(5);
  } else {
    throw ProtocolError("unsupported data type");
  }
  return t;
}

// Reads one value as laid out after a description from `typeInfo`; `len` keeps the fixed size
// unless a prefix below replaces it.
QVariant Reader::value(const TypeInfo& t) {
  const int fixed = fixedLength(t.type);
  int len = fixed;
  if (isLongLen(t.type)) {  // as a call's parameter: a 4-byte length and the bytes
    const quint32 n = u32();
    // A null still carries its metatype, so callers can tell a missing string from missing bytes.
    if (n == 0xFFFFFFFF) return QVariant(t.type == wtImage ? QMetaType(QMetaType::QByteArray) : QMetaType(QMetaType::QString));
    // Compared against the bytes left before the int cast, so a length near 4 GB cannot turn
    // negative.
    if (n > quint32(remaining())) throw ProtocolError("truncated long value");
    const QByteArray b = bytes(int(n));
    if (t.type == wtNText) {
      if (n % 2) throw ProtocolError("odd Unicode length");
      return utf16le(b);
    }
    return t.type == wtText ? QVariant(QString::fromLatin1(b)) : QVariant(b);
  }
  if (fixed < 0) {
    // Large form: an 8-byte total, then chunks each led by a 4-byte length, ended by a zero-length
    // chunk. The chunks are joined; the total is only checked for the all-ones null marker.
    if (isUShortLen(t.type) && t.isLarge()) {
      const quint64 total = u64();
      if (total == ~quint64(0)) return QVariant(t.type == wtBigVarBinary || t.type == wtBigBinary
                                                    ? QMetaType(QMetaType::QByteArray) : QMetaType(QMetaType::QString));
      QByteArray all;
      for (;;) {
        const quint32 chunk = u32();
        if (chunk == 0) break;
        if (chunk > quint32(remaining())) throw ProtocolError("truncated large value");
        all += bytes(int(chunk));
      }
      if (t.type == wtNVarChar || t.type == wtNChar) return utf16le(all);
      if (t.type == wtBigVarChar || t.type == wtBigChar) return QString::fromLatin1(all);
      return all;
    }
    if (isUShortLen(t.type)) {
      len = u16();
      // In the ushort form 0xFFFF stands for null.
      if (len == 0xFFFF) return QVariant(t.type == wtBigVarBinary || t.type == wtBigBinary
                                             ? QMetaType(QMetaType::QByteArray) : QMetaType(QMetaType::QString));
    } else {
      len = u8();
      // A zero length byte means null for the byte-length types.
      if (len == 0) return {};
    }
  }
  const QByteArray b = bytes(len);
  switch (t.type) {
    case wtNull: return {};
    case wtInt1: case wtInt2: case wtInt4: case wtInt8: case wtIntN: return integerOf(b);
    // Any nonzero byte is true.
    case wtBit: case wtBitN: return bool(b[0]);
    case wtFlt4: { float f; std::memcpy(&f, b.constData(), 4); return double(f); }
    case wtFlt8: { double d; std::memcpy(&d, b.constData(), 8); return d; }
    case wtFltN:
      if (len == 4) { float f; std::memcpy(&f, b.constData(), 4); return double(f); }
      if (len == 8) { double d; std::memcpy(&d, b.constData(), 8); return d; }
      throw ProtocolError("bad float length");
    case wtMoney: case wtMoney4: case wtMoneyN: {
      // Four-byte money is a signed count of ten-thousandths.
      if (len == 4) return readLe(b) / 10000.0;
      if (len != 8) throw ProtocolError("bad money length");
      // Eight-byte money sends the high 32 bits first, then the low 32; hi 0 and lo 10000 give
      // 1.0.
      const qint64 hi = qint32(qFromLittleEndian<quint32>(b.constData()));
      const quint64 lo = qFromLittleEndian<quint32>(b.constData() + 4);
      return double((hi << 32) | qint64(lo)) / 10000.0;
    }
    case wtDecimalN: case wtNumericN: {
      if (len < 2) throw ProtocolError("bad decimal length");
      double magnitude = 0;
      // Byte 0 is the sign, nonzero meaning positive; the rest is a little-endian magnitude. Bytes
      // 01 39 30 00 00 at scale 2 give 12345 / 100 = 123.45.
      for (int i = len - 1; i >= 1; --i) magnitude = magnitude * 256.0 + quint8(b[i]);
      const double v = magnitude / std::pow(10.0, t.scale);
      return b[0] ? v : -v;
    }
    case wtDateTime: case wtDateTimN: case wtDateTim4:
      // Eight bytes: signed days since 1900-01-01, then ticks.
      if (len == 8) return dateTime1900(qint32(readLe(b.left(4))), qFromLittleEndian<quint32>(b.constData() + 4));
      if (len == 4) {
        // Four bytes: unsigned days since 1900-01-01, then minutes since midnight.
        const quint16 days = qFromLittleEndian<quint16>(b.constData());
        const quint16 minutes = qFromLittleEndian<quint16>(b.constData() + 2);
        return QDateTime(QDate::fromJulianDay(kDay1900 + days), QTime(0, 0).addSecs(minutes * 60));
      }
      throw ProtocolError("bad datetime length");
    case wtDateN: {
      if (len != 3) throw ProtocolError("bad date length");
      // Three little-endian bytes of days since 0001-01-01.
      const qint64 days = quint8(b[0]) | (quint8(b[1]) << 8) | (quint8(b[2]) << 16);
      return QDate::fromJulianDay(kDay1 + days);
    }
    case wtDateTime2N: case wtTimeN: {
      const int tb = timeBytes(t.scale);
      if (len != tb + (t.type == wtDateTime2N ? 3 : 0)) throw ProtocolError("bad datetime2 length");
      quint64 units = 0;
      // The time part counts units of 10^-scale seconds: at scale 7, 10,000,000 units give 1000
      // ms.
      for (int i = tb - 1; i >= 0; --i) units = (units << 8) | quint8(b[i]);
      const qint64 ms = qint64(units * 1000 / quint64(std::pow(10.0, t.scale)));
      const QTime time = QTime(0, 0).addMSecs(int(ms));
      if (t.type == wtTimeN) return time;
      // In datetime2 the date follows the time bytes.
      const qint64 days = quint8(b[tb]) | (quint8(b[tb + 1]) << 8) | (quint8(b[tb + 2]) << 16);
      return QDateTime(QDate::fromJulianDay(kDay1 + days), time);
    }
    case wtNVarChar: case wtNChar:
      if (len % 2) throw ProtocolError("odd Unicode length");
      return utf16le(b);
    case wtBigVarChar: case wtBigChar: return QString::fromLatin1(b);
    case wtBigVarBinary: case wtBigBinary: case wtGuid: return b;
    default: throw ProtocolError("unsupported data type");
  }
}

// ---- Writer ----

Writer& Writer::u16(quint16 v) { char b[2]; qToLittleEndian(v, b); m_data.append(b, 2); return *this; }
Writer& Writer::u32(quint32 v) { char b[4]; qToLittleEndian(v, b); m_data.append(b, 4); return *this; }
Writer& Writer::u64(quint64 v) { char b[8]; qToLittleEndian(v, b); m_data.append(b, 8); return *this; }
// Writes UTF-16 units low byte first, with no length.
Writer& Writer::ucs2(const QString& s) {
  for (const QChar c : s) u16(c.unicode());
  return *this;
}
// The prefix counts characters, not bytes, so longer strings are cut to 255 characters first;
// `usVarChar` does the same with 65535.
Writer& Writer::bVarChar(const QString& s) { const QString t = s.left(255); u8(quint8(t.size())); return ucs2(t); }
Writer& Writer::usVarChar(const QString& s) { const QString t = s.left(65535); u16(quint16(t.size())); return ucs2(t); }
// Fills a 2-byte length slot reserved at `at` with the count of bytes written after it: `at` 10
// and a size of 30 store 18. It must be called after the counted bytes are appended.
void Writer::endLength(int at) { qToLittleEndian(quint16(m_data.size() - at - 2), m_data.data() + at); }

// Mirrors Reader::typeInfo so what is written here parses back the same way.
Writer& Writer::typeInfo(const TypeInfo& t) {
  u8(t.type);
  if (fixedLength(t.type) >= 0) return *this;
  if (isByteLen(t.type)) return u8(quint8(t.maxLength));
  if (t.type == wtDecimalN || t.type == wtNumericN) return u8(quint8(t.maxLength)).u8(t.precision).u8(t.scale);
  if (t.type == wtDateN) return *this;
  if (t.type == wtTimeN || t.type == wtDateTime2N) return u8(t.scale);
  if (isLongLen(t.type)) {
    u32(t.longLength);
    // A collation that is not exactly 5 bytes is replaced by the default so the layout stays
    // fixed.
    if (isTextType(t.type)) m_data.append(t.collation.size() == 5 ? t.collation : turkishCollation());
    return *this;
  }
  u16(quint16(t.maxLength));
  if (isTextType(t.type)) m_data.append(t.collation.size() == 5 ? t.collation : turkishCollation());
  return *this;
}

Writer& Writer::value(const TypeInfo& t, const QVariant& v) {
  const bool null = !v.isValid() || v.isNull();
  switch (t.type) {
    case wtIntN: case wtInt1: case wtInt2: case wtInt4: case wtInt8: {
      // IntN takes its width from the description and sends it as a length byte, 0 for null; the
      // fixed codes send no length.
      const int n = t.type == wtIntN ? t.maxLength : fixedLength(t.type);
      if (t.type == wtIntN) {
        if (null) return u8(0);
        u8(quint8(n));
      }
      const qint64 x = v.toLongLong();
      // Low byte first; bits above `n` bytes are dropped.
      for (int i = 0; i < n; ++i) u8(quint8((x >> (8 * i)) & 0xFF));
      return *this;
    }
    case wtBitN: case wtBit:
      if (t.type == wtBitN) {
        if (null) return u8(0);
        u8(1);
      }
      return u8(v.toBool() ? 1 : 0);
    case wtFltN: case wtFlt8: case wtFlt4: {
      const int n = t.type == wtFltN ? t.maxLength : fixedLength(t.type);
      if (t.type == wtFltN) {
        if (null) return u8(0);
        u8(quint8(n));
      }
      if (n == 4) {
        const float f = float(v.toDouble());
        quint32 bits;
        std::memcpy(&bits, &f, 4);
        return u32(bits);
      }
      const double d = v.toDouble();
      quint64 bits;
      std::memcpy(&bits, &d, 8);
      return u64(bits);
    }
    case wtMoneyN: {
      if (null) return u8(0);
      // 1.5 becomes 15000 ten-thousandths; the 8-byte form sends the high half first, as the
      // reader expects.
      const qint64 units = std::llround(v.toDouble() * 10000.0);
      if (t.maxLength == 4) return u8(4).u32(quint32(qint32(units)));
      return u8(8).u32(quint32(quint64(units) >> 32)).u32(quint32(units & 0xFFFFFFFF));
    }
    case wtDecimalN: case wtNumericN: {
      if (null) return u8(0);
      // Only the magnitude is scaled; the sign goes in its own byte. 123.45 at scale 2 gives
      // 12345.
      const double scaled = std::round(std::fabs(v.toDouble()) * std::pow(10.0, t.scale));
      const quint64 mag = quint64(scaled);
      // A description without a length gets 17 bytes: one sign byte and 16 magnitude bytes.
      const int n = t.maxLength > 0 ? t.maxLength : 17;
      u8(quint8(n)).u8(v.toDouble() < 0 ? 0 : 1);
      // Magnitude bytes past the eighth are zero, since the value is held in 64 bits.
      for (int i = 0; i < n - 1; ++i) u8(i < 8 ? quint8((mag >> (8 * i)) & 0xFF) : 0);
      return *this;
    }
    case wtDateTimN: {
      const QDateTime dt = v.toDateTime();
      if (null || !dt.isValid()) return u8(0);
      const qint32 days = qint32(dt.date().toJulianDay() - kDay1900);
      // Milliseconds become ticks of 1/300 s: 1000 ms give 300. The 8-byte form is sent whatever
      // the description's length.
      const quint32 ticks = quint32(std::llround(dt.time().msecsSinceStartOfDay() * 0.3));
      return u8(8).u32(quint32(days)).u32(ticks);
    }
    case wtDateN: {
      const QDate d = v.toDate();
      if (null || !d.isValid()) return u8(0);
      const quint32 days = quint32(d.toJulianDay() - kDay1);
      return u8(3).u8(days & 0xFF).u8((days >> 8) & 0xFF).u8((days >> 16) & 0xFF);
    }
    case wtDateTime2N: {
      const QDateTime dt = v.toDateTime();
      if (null || !dt.isValid()) return u8(0);
      const int tb = timeBytes(t.scale);
      // Milliseconds scaled to 10^-scale s: 1000 ms at scale 7 give 10,000,000 units.
      const quint64 units = quint64(dt.time().msecsSinceStartOfDay()) * quint64(std::pow(10.0, t.scale)) / 1000;
      u8(quint8(tb + 3));
      for (int i = 0; i < tb; ++i) u8(quint8((units >> (8 * i)) & 0xFF));
      const quint32 days = quint32(dt.date().toJulianDay() - kDay1);
      return u8(days & 0xFF).u8((days >> 8) & 0xFF).u8((days >> 16) & 0xFF);
    }
    case wtNVarChar: case wtNChar: case wtBigVarChar: case wtBigChar:
    case wtBigVarBinary: case wtBigBinary: {
      const bool binary = t.type == wtBigVarBinary || t.type == wtBigBinary;
      const bool unicode = t.type == wtNVarChar || t.type == wtNChar;
      QByteArray bytes;
      if (!null) {
        if (binary) {
          bytes = v.toByteArray();
        } else if (unicode) {
          Writer w;
          w.ucs2(v.toString());
          bytes = w.data();
        } else {
          bytes = v.toString().toLatin1();
        }
      }
      // The large form sends the total, one chunk holding all bytes, and the zero terminator; an
      // empty value sends only total 0 and the terminator.
      if (t.isLarge()) {
        if (null) return u64(~quint64(0));
        u64(quint64(bytes.size()));
        if (!bytes.isEmpty()) {
          u32(quint32(bytes.size()));
          m_data.append(bytes);
        }
        return u32(0);
      }
      if (null) return u16(0xFFFF);
      // Unicode is cut to an even byte count so no UTF-16 unit is split: a limit of 8001 keeps
      // 8000.
      if (bytes.size() > t.maxLength) bytes.truncate(unicode ? t.maxLength & ~1 : t.maxLength);
      u16(quint16(bytes.size()));
      m_data.append(bytes);
      return *this;
    }
    case wtText: case wtNText: case wtImage: {
      // These types use a 4-byte length, all ones for null.
      if (null) return u32(0xFFFFFFFF);
      QByteArray bytes;
      if (t.type == wtImage) bytes = v.toByteArray();
      else if (t.type == wtText) bytes = v.toString().toLatin1();
      else {
        Writer w;
        w.ucs2(v.toString());
        bytes = w.data();
      }
      u32(quint32(bytes.size()));
      m_data.append(bytes);
      return *this;
    }
    default:
      throw ProtocolError("cannot send this data type");
  }
}

}  // namespace standin::tds
