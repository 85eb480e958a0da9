#pragma once
// Byte-level reading and writing of TDS 7.x messages: a bounds-checked reader for what a client
// sends, a writer for tokens, and the type descriptions and value codings the server uses.
#include <QByteArray>
#include <QString>
#include <QVariant>
#include <stdexcept>

namespace standin::tds {

// A client sent something the server cannot read: the session is closed.
class ProtocolError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Packet types.
enum PacketType : quint8 {
  ptSqlBatch = 0x01, ptRpc = 0x03, ptReply = 0x04, ptAttention = 0x06,
  ptTransaction = 0x0E, ptLogin7 = 0x10, ptPrelogin = 0x12
};

// Data types on the wire.
enum WireType : quint8 {
  wtNull = 0x1F, wtInt1 = 0x30, wtBit = 0x32, wtInt2 = 0x34, wtInt4 = 0x38, wtInt8 = 0x7F,
  wtFlt4 = 0x3B, wtFlt8 = 0x3E, wtMoney = 0x3C, wtMoney4 = 0x7A, wtDateTime = 0x3D, wtDateTim4 = 0x3A,
  wtIntN = 0x26, wtBitN = 0x68, wtFltN = 0x6D, wtMoneyN = 0x6E, wtDateTimN = 0x6F, wtGuid = 0x24,
  wtDecimalN = 0x6A, wtNumericN = 0x6C, wtDateN = 0x28, wtTimeN = 0x29, wtDateTime2N = 0x2A,
  wtBigVarChar = 0xA7, wtBigChar = 0xAF, wtNVarChar = 0xE7, wtNChar = 0xEF, wtBigVarBinary = 0xA5,
  wtBigBinary = 0xAD, wtText = 0x23, wtNText = 0x63, wtImage = 0x22
};

// A column's or parameter's type as TYPE_INFO describes it.
struct TypeInfo {
  quint8 type = wtNVarChar;
  int maxLength = 8000;  // bytes; 0xFFFF with the variable types: a large (PLP) value
  quint8 precision = 0;
  quint8 scale = 0;
  QByteArray collation;  // 5 bytes for the text types
  quint32 longLength = 0;  // text, ntext and image: the 4-byte maximum

  bool isLarge() const { return maxLength == 0xFFFF; }
  static TypeInfo nvarchar(bool large);
  static TypeInfo varbinary(bool large);
  static TypeInfo fixed(quint8 type, int length);
};

// The collation every text column carries: Turkish, case-insensitive, accent-sensitive.
QByteArray turkishCollation();

class Reader {
 public:
  explicit Reader(const QByteArray& data, int pos = 0) : m_data(data), m_pos(pos) {}
  quint8 u8();
  quint16 u16();
  quint16 u16be();
  quint32 u32();
  quint64 u64();
  QByteArray bytes(int n);
  QString ucs2(int chars);
  QString bVarChar() { return ucs2(u8()); }
  TypeInfo typeInfo();
  QVariant value(const TypeInfo& t);
  void skip(int n) { bytes(n); }
  int pos() const { return m_pos; }
  void seek(int pos);
  bool atEnd() const { return m_pos >= m_data.size(); }
  int remaining() const { return int(m_data.size()) - m_pos; }

 private:
  void need(int n) const;
  const QByteArray& m_data;
  int m_pos;
};

class Writer {
 public:
  QByteArray& data() { return m_data; }
  Writer& u8(quint8 v) { m_data.append(char(v)); return *this; }
  Writer& u16(quint16 v);
  Writer& u32(quint32 v);
  Writer& u64(quint64 v);
  Writer& ucs2(const QString& s);
  Writer& bVarChar(const QString& s);   // 1-byte length in characters
  Writer& usVarChar(const QString& s);  // 2-byte length in characters
  Writer& typeInfo(const TypeInfo& t);
  Writer& value(const TypeInfo& t, const QVariant& v);
  // A token whose body starts with its 2-byte length: begin() returns the place to patch.
  int beginLength() { const int at = m_data.size(); u16(0); return at; }
  void endLength(int at);

 private:
  QByteArray m_data;
};

QString utf16le(const QByteArray& bytes);

}  // namespace standin::tds
