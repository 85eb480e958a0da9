#include "server/tds/TdsRequests.h"

#include <QRegularExpression>

namespace standin::tds {

namespace {
bool isNameChar(QChar c) { return c.isLetterOrNumber() || c == '_'; }
}  // namespace

QString colonNames(const QString& sql, const QStringList& names) {
  QString out;
  out.reserve(sql.size());
  const int n = sql.size();
  int i = 0;
  while (i < n) {
    const QChar c = sql[i];
    if (c == '\'' || c == '"' || c == '[') {
      const QChar close = c == '[' ? QChar(']') : c;
      int j = i + 1;
      while (j < n && sql[j] != close) ++j;
      out += sql.mid(i, j + 1 - i);
      i = j + 1;
      continue;
    }
    if (c == '-' && i + 1 < n && sql[i + 1] == '-') {
      const int j = sql.indexOf('\n', i);
      const int stop = j < 0 ? n : j;
      out += sql.mid(i, stop - i);
      i = stop;
      continue;
    }
    if (c == '@' && i + 1 < n && isNameChar(sql[i + 1]) && !(i > 0 && sql[i - 1] == '@')) {
      int j = i + 1;
      while (j < n && isNameChar(sql[j])) ++j;
      const QString name = sql.mid(i + 1, j - i - 1);
      out += (names.contains(name.toUpper()) ? QChar(':') : QChar('@')) + name;
      i = j;
      continue;
    }
    out += c;
    ++i;
  }
  return out;
}

QStringList declaredNames(const QString& defs) {
  QStringList out;
  int depth = 0;
  QString cur;
  auto flush = [&] {
    const QString t = cur.trimmed();
    if (t.startsWith('@')) out << t.mid(1).section(QRegularExpression(QStringLiteral("\\s")), 0, 0).toUpper();
    cur.clear();
  };
  for (const QChar c : defs) {
    if (c == '(') ++depth;
    if (c == ')') --depth;
    if (c == ',' && depth == 0) {
      flush();
      continue;
    }
    cur += c;
  }
  flush();
  return out;
}

db::FieldType fieldTypeOf(const TypeInfo& t) {
  switch (t.type) {
    case wtIntN: case wtInt1: case wtInt2: case wtInt4: case wtInt8: return db::ftInteger;
    case wtBitN: case wtBit: return db::ftBoolean;
    case wtFltN: case wtFlt4: case wtFlt8: case wtMoneyN: case wtDecimalN: case wtNumericN: return db::ftFloat;
    case wtDateN: return db::ftDate;
    case wtDateTimN: case wtDateTime2N: case wtDateTime: return db::ftDateTime;
    default: return db::ftString;
  }
}

QVariant forWire(const TypeInfo& t, const QVariant& v) {
  if (v.isNull()) return v;
  switch (fieldTypeOf(t)) {
    case db::ftDate: case db::ftDateTime: return db::value::dateTime(v);
    case db::ftString: {
      if (t.type == wtBigVarBinary || t.type == wtBigBinary) return v;
      // A text longer than its column's limit (seen only after the column was described) is cut
      // to the limit rather than breaking the reply.
      const QString s = db::value::str(v);
      return t.isLarge() || s.size() <= 4000 ? QVariant(s) : QVariant(s.left(4000));
    }
    default: return v;
  }
}

TypeInfo columnType(const db::RowSet& rows, int col) {
  // A declared column keeps its type whatever its first rows hold, so a result can be sent as it
  // is read (SQLite's type names by its affinity rules).
  const QString decl = rows.declaredType(col);
  if (decl.contains(QLatin1String("INT"))) return TypeInfo::fixed(wtIntN, 8);
  if (decl.contains(QLatin1String("CHAR")) || decl.contains(QLatin1String("CLOB")) || decl.contains(QLatin1String("TEXT")))
    return TypeInfo::nvarchar(false);
  if (decl.contains(QLatin1String("BLOB"))) return TypeInfo::varbinary(true);
  if (decl.contains(QLatin1String("REAL")) || decl.contains(QLatin1String("FLOA")) || decl.contains(QLatin1String("DOUB")))
    return TypeInfo::fixed(wtFltN, 8);
  // A computed column: judged by the rows read so far (the first block of the result).
  bool text = false, binary = false, real = false, integer = false, boolean = false, dateTime = false;
  bool large = false;
  for (int r = 0; r < rows.fetchedCount(); ++r) {
    const QVariant v = rows.value(r, col);
    if (v.isNull()) continue;
    switch (v.typeId()) {
      case QMetaType::QByteArray: binary = true; large = large || v.toByteArray().size() > 8000; break;
      case QMetaType::Double: case QMetaType::Float: real = true; break;
      case QMetaType::Bool: boolean = true; break;
      case QMetaType::Int: case QMetaType::UInt: case QMetaType::Short: case QMetaType::UShort: integer = true; break;
      case QMetaType::LongLong: case QMetaType::ULongLong: integer = true; break;
      case QMetaType::QDateTime: case QMetaType::QDate: dateTime = true; break;
      default: text = true; large = large || v.toString().size() > 4000; break;
    }
  }
  const int kinds = text + binary + real + integer + boolean + dateTime;
  if (binary && kinds == 1) return TypeInfo::varbinary(large);
  if (kinds == 1 && real) return TypeInfo::fixed(wtFltN, 8);
  if (kinds == 1 && integer) return TypeInfo::fixed(wtIntN, 8);  // later rows may be wider
  if (kinds == 1 && boolean) return TypeInfo::fixed(wtBitN, 1);
  if (kinds == 1 && dateTime) return TypeInfo::fixed(wtDateTimN, 8);
  if (kinds == 2 && real && integer) return TypeInfo::fixed(wtFltN, 8);
  if (!text) {  // mixed kinds other than these: all as text
    for (int r = 0; r < rows.fetchedCount() && !large; ++r) large = rows.value(r, col).toString().size() > 4000;
  }
  return TypeInfo::nvarchar(large);
}

bool isSessionSetting(const QString& sql) {
  static const QRegularExpression set(QStringLiteral(R"(^\s*SET\s)"), QRegularExpression::CaseInsensitiveOption);
  return sql.contains(set);
}

int errorNumber(const QString& text) {
  if (text.startsWith(QLatin1String("Could not find stored procedure"))) return 2812;
  if (text.contains(QLatin1String("too many arguments"))) return 8144;
  return 50000;
}

}  // namespace standin::tds
