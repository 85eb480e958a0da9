#include "server/tds/TdsRequests.h"

#include "server/ResultTypes.h"

#include <QLocale>
#include <QRegularExpression>
#include <cmath>

namespace standin::tds {

namespace {
bool isNameChar(QChar c) { return c.isLetterOrNumber() || c == '_'; }
}  // namespace

// Quoted texts ('...', "...", [...]) and -- comments are copied unchanged, so an @ inside them
// stays; an unclosed quote copies to the end. `names` must be upper case, as declaredNames gives
// them: a found name is upper-cased for the lookup but written in its own case. Example: names
// {"CARI"}, "WHERE K = @cari OR @@ROWCOUNT > 0" gives "WHERE K = :cari OR @@ROWCOUNT > 0".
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
    // System variables such as @@ROWCOUNT are left alone: the first @ is followed by another @,
    // not a name character, and the second @ has an @ before it.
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

// Splits on commas at parenthesis depth zero, so the comma of decimal(18,2) does not cut a
// definition. A piece starting with @ gives its upper-cased name up to the first white space.
// Example: "@Cari nvarchar(20), @Tutar decimal(18,2) OUTPUT" gives CARI and TUTAR; pieces without
// @ are skipped.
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

// Integer, bit, floating and exact numeric, date and date-time wire types get their own field
// type; every other one, binary types included, is read as a string.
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

namespace {

[[noreturn]] void conversionFailed(int number, const QString& text) { throw ConversionError{{number, text}}; }

// Names the target type in forWire's error texts; sourceTypeName below names the value's own type,
// reporting any unlisted variant type as bigint.
QString wireTypeName(const TypeInfo& t) {
  switch (t.type) {
    case wtIntN: return QStringLiteral("bigint");
    case wtFltN: return QStringLiteral("float");
    case wtDateN: return QStringLiteral("date");
    case wtDateTime2N: return QStringLiteral("datetime2");
    case wtDateTimN: return QStringLiteral("datetime");
    case wtBitN: return QStringLiteral("bit");
    case wtBigVarBinary: case wtBigBinary: return QStringLiteral("varbinary");
    default: return QStringLiteral("nvarchar");
  }
}

QString sourceTypeName(const QVariant& v) {
  switch (v.typeId()) {
    case QMetaType::Double: case QMetaType::Float: return QStringLiteral("float");
    case QMetaType::QByteArray: return QStringLiteral("varbinary");
    case QMetaType::QString: return QStringLiteral("nvarchar");
    case QMetaType::QDate: return QStringLiteral("date");
    case QMetaType::QDateTime: return QStringLiteral("datetime2");
    default: return QStringLiteral("bigint");
  }
}

bool isIntegerValue(const QVariant& v) {
  switch (v.typeId()) {
    case QMetaType::Bool: case QMetaType::Int: case QMetaType::UInt: case QMetaType::Short: case QMetaType::UShort:
    case QMetaType::Long: case QMetaType::ULong: case QMetaType::LongLong: case QMetaType::ULongLong:
      return true;
    default: return false;
  }
}

// The text form a number or a date keeps in a text column: exact, as SQLite prints it.
QString textOf(const QVariant& v) {
  switch (v.typeId()) {
    case QMetaType::Double: case QMetaType::Float:
      return QString::number(v.toDouble(), 'g', QLocale::FloatingPointShortest);
    case QMetaType::QDateTime: return v.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"));
    case QMetaType::QDate: return v.toDate().toString(Qt::ISODate);
    default: return v.toString();
  }
}

}  // namespace

// Converts only where an implicit conversion is accepted; otherwise it throws ConversionError with
// the server's number and text. A null or invalid value passes through untouched.
QVariant forWire(const TypeInfo& t, const QVariant& v) {
  if (!v.isValid() || v.isNull()) return v;
  const int id = v.typeId();
  const QString target = wireTypeName(t);
  auto clash = [&] {
    conversionFailed(206, QStringLiteral("Operand type clash: %1 is incompatible with %2").arg(sourceTypeName(v), target));
  };
  switch (t.type) {
    case wtIntN: case wtInt1: case wtInt2: case wtInt4: case wtInt8: {
      if (isIntegerValue(v)) return v.toLongLong();
      if (id == QMetaType::Double || id == QMetaType::Float) {
        const double d = v.toDouble();
        // A float converts only when it has no fraction and lies within bigint's range: 3.0 gives
        // 3, while 3.5 or 1e19 raise 8114. A text is trimmed first, so ' 42 ' gives 42 and 'x'
        // raises 245.
        if (std::trunc(d) == d && std::fabs(d) < 9.2e18) return qint64(d);
        conversionFailed(8114, QStringLiteral("Error converting data type float to %1.").arg(target));
      }
      if (id == QMetaType::QString) {
        bool ok = false;
        const qint64 n = v.toString().trimmed().toLongLong(&ok);
        if (ok) return n;
        conversionFailed(245, QStringLiteral("Conversion failed when converting the nvarchar value '%1' to data type %2.")
                                  .arg(v.toString().left(100), target));
      }
      clash();
    }
    case wtBitN: case wtBit:
      // A bit takes integers only, with any nonzero value as true; a text or a float is a clash
      // (206).
      if (isIntegerValue(v)) return v.toLongLong() != 0;
      clash();
    case wtFltN: case wtFlt4: case wtFlt8: {
      if (id == QMetaType::Double || id == QMetaType::Float) return v.toDouble();
      if (isIntegerValue(v)) {
        const qint64 n = v.toLongLong();
        // An integer converts only if a double holds it exactly: 2^53 + 1 comes back as 2^53 and
        // raises 8115.
        if (qint64(double(n)) == n) return double(n);
        conversionFailed(8115, QStringLiteral("Arithmetic overflow error converting bigint to data type float."));
      }
      if (id == QMetaType::QString) {
        bool ok = false;
        const double d = v.toString().trimmed().toDouble(&ok);
        if (ok) return d;
        conversionFailed(8114, QStringLiteral("Error converting data type nvarchar to float."));
      }
      clash();
    }
    case wtDateN: case wtDateTimN: case wtDateTime2N: case wtDateTime: {
      if (id == QMetaType::QDateTime || id == QMetaType::QDate) return db::value::dateTime(v);
      if (id == QMetaType::QString) {
        const QDateTime dt = db::value::dateTime(v);
        // A text must parse as a date-time, and for the date type its time must be midnight, so a
        // text with a time of day is refused for a date column (241).
        if (dt.isValid() && (t.type != wtDateN || dt.time() == QTime(0, 0))) return dt;
        conversionFailed(241, QStringLiteral("Conversion failed when converting date and/or time from character string."));
      }
      clash();
    }
    case wtBigVarBinary: case wtBigBinary: case wtImage:
      if (id == QMetaType::QByteArray) return v;
      conversionFailed(257, QStringLiteral("Implicit conversion from data type %1 to varbinary(max) is not allowed.")
                                .arg(sourceTypeName(v)));
    default: {
      // Bytes never become text (257); every other value takes the exact text form of textOf.
      if (id == QMetaType::QByteArray)
        conversionFailed(257, QStringLiteral("Implicit conversion from data type varbinary to nvarchar is not allowed."));
      const QString s = textOf(v);
      // maxLength counts UTF-16 bytes, two per character: a maxLength of 40 takes 20 characters.
      if (t.isLarge() || s.size() * 2 <= t.maxLength) return s;
      // A procedure's output declared shorter by the client: cut to the declared length, as the
      // server does with an output parameter.
      return s.left(t.maxLength / 2);
    }
  }
}

// The kind is normalised by typeKind first. INTEGER becomes an 8-byte int, REAL and NUMERIC an
// 8-byte float, BLOB varbinary, DATE date, and DATETIME datetime2 with 3 decimals. Any other kind
// becomes nvarchar.
TypeInfo wireType(const QString& kind) {
  const QString k = standin::typeKind(kind);
  if (k == QLatin1String("INTEGER")) return TypeInfo::fixed(wtIntN, 8);
  if (k == QLatin1String("REAL") || k == QLatin1String("NUMERIC")) return TypeInfo::fixed(wtFltN, 8);
  if (k == QLatin1String("BLOB")) return TypeInfo::varbinary(true);
  if (k == QLatin1String("DATE")) return TypeInfo::fixed(wtDateN, 3);
  if (k == QLatin1String("DATETIME")) {
    TypeInfo t = TypeInfo::fixed(wtDateTime2N, 7);
    t.scale = 3;  // milliseconds, as the stand-in keeps them
    return t;
  }
  return TypeInfo::nvarchar(true);
}

// Only a row set built in memory is read through, and its untyped columns get the widest type of
// their non-null values. Any other row set stays unfetched and relies on its declared types. A
// column whose values are all null keeps an empty kind.
QVector<TypeInfo> columnTypes(db::RowSet& rows) {
  const int cols = rows.columnCount();
  QStringList kinds;
  for (int c = 0; c < cols; ++c) kinds << rows.declaredType(c);
  if (dynamic_cast<db::MemoryRowSet*>(&rows)) {
    // Built in memory by a procedure: every value is at hand, so the types hold them all.
    rows.fetchAll();
    for (int c = 0; c < cols; ++c) {
      if (!kinds[c].isEmpty()) continue;
      QString k;
      bool any = false;
      for (int r = 0; r < rows.fetchedCount(); ++r) {
        const QString v = standin::valueType(rows.value(r, c));
        if (v.isEmpty()) continue;
        k = any ? standin::widerType(k, v) : v;
        any = true;
        if (k.isEmpty()) break;  // kinds that share no type: as text
      }
      kinds[c] = k;
    }
  }
  QVector<TypeInfo> types;
  for (const QString& k : kinds) types << wireType(k);
  return types;
}

// Anchored at the start: "SET NOCOUNT ON" counts, while "SETTINGS" or an UPDATE with SET further
// on does not.
bool isSessionSetting(const QString& sql) {
  static const QRegularExpression set(QStringLiteral(R"(^\s*SET\s)"), QRegularExpression::CaseInsensitiveOption);
  return sql.contains(set);
}

// Splits on semicolons outside quotes, comments, parentheses and a trigger's body, dropping empty
// pieces and the semicolons; a last piece without a semicolon is kept. Example: "CREATE TRIGGER t
// AFTER INSERT ON a BEGIN UPDATE b SET x = 1; END; SELECT 1" gives the whole trigger and SELECT 1.
QStringList batchStatements(const QString& sql) {
  QStringList out;
  const int n = sql.size();
  int depth = 0, start = 0;
  int block = 0;  // BEGIN ... END (and CASE ... END) of a CREATE TRIGGER's body
  auto isTrigger = [&] {
    static const QRegularExpression re(QStringLiteral(R"(^\s*CREATE\s+(?:TEMP\s+|TEMPORARY\s+)?TRIGGER\b)"),
                                       QRegularExpression::CaseInsensitiveOption);
    return re.match(sql.mid(start, 80)).hasMatch();
  };
  for (int i = 0; i < n; ++i) {
    const QChar c = sql[i];
    if (c == '\'' || c == '"' || c == '[') {
      const QChar close = c == '[' ? QChar(']') : c;
      int j = i + 1;
      while (j < n && sql[j] != close) ++j;
      i = j;
    } else if (c == '-' && i + 1 < n && sql[i + 1] == '-') {
      const int j = sql.indexOf('\n', i);
      i = j < 0 ? n : j;
    } else if (c == '/' && i + 1 < n && sql[i + 1] == '*') {
      const int j = sql.indexOf(QLatin1String("*/"), i + 2);
      i = j < 0 ? n : j + 1;
    } else if (c.isLetter() && (i == 0 || !(sql[i - 1].isLetterOrNumber() || sql[i - 1] == '_'))) {
      int j = i;
      while (j < n && (sql[j].isLetterOrNumber() || sql[j] == '_')) ++j;
      const QString w = sql.mid(i, j - i).toUpper();
      // BEGIN and CASE open a block only in a statement whose first 80 characters start with
      // CREATE TRIGGER, so "BEGIN TRANSACTION;" elsewhere still ends its statement.
      if ((w == QLatin1String("BEGIN") || w == QLatin1String("CASE")) && isTrigger()) ++block;
      else if (w == QLatin1String("END") && block > 0) --block;
      i = j - 1;
    } else if (c == '(') {
      ++depth;
    } else if (c == ')') {
      --depth;
    } else if (c == ';' && depth == 0 && block == 0) {
      if (!sql.mid(start, i - start).trimmed().isEmpty()) out << sql.mid(start, i - start);
      start = i + 1;
    }
  }
  if (!sql.mid(start).trimmed().isEmpty()) out << sql.mid(start);
  return out;
}

// Only the first line is matched, and the rules are tried in order, the first match winning. A
// rule without a server text keeps the whole text, which is already in the server's wording. An
// unmatched text becomes 50000, unchanged.
ServerError serverError(const QString& text) {
  struct Rule {
    const char* pattern;  // SQLite's text
    int number;
    const char* server;  // %1, %2: the pattern's captures
  };
  static const Rule rules[] = {
      {R"re(^no such table: (?:\w+\.)?(.+)$)re", 208, "Invalid object name '%1'."},
      {R"re(^no such column: (\w+)$)re", 207, "Invalid column name '%1'."},
      {R"re(^no such column: (.+)$)re", 4104, "The multi-part identifier \"%1\" could not be bound."},
      {R"re(^ambiguous column name: (?:.+\.)?(.+)$)re", 209, "Ambiguous column name '%1'."},
      {R"re(^no such function: (.+)$)re", 195, "'%1' is not a recognized built-in function name."},
      {R"re(^near "(.*)": syntax error$)re", 102, "Incorrect syntax near '%1'."},
      {R"re(^incomplete input$)re", 102, "Incorrect syntax near the end of the statement."},
      {R"re(^unrecognized token: "(.*)"$)re", 102, "Incorrect syntax near '%1'."},
      {R"re(^(?:UNIQUE|PRIMARY KEY) constraint failed: (\w+)\.(.+)$)re", 2627,
       "Violation of UNIQUE KEY constraint 'UQ_%1'. Cannot insert duplicate key in object 'dbo.%1'."},
      {R"re(^NOT NULL constraint failed: (\w+)\.(\w+)$)re", 515,
       "Cannot insert the value NULL into column '%2', table 'dbo.%1'; column does not allow nulls."},
      {R"re(^CHECK constraint failed: (.+)$)re", 547, "The statement conflicted with the CHECK constraint \"%1\"."},
      {R"re(^FOREIGN KEY constraint failed$)re", 547, "The statement conflicted with the FOREIGN KEY constraint."},
      {R"re(^table (\w+) has (\d+) columns but (\d+) values were supplied$)re", 213,
       "Column name or number of supplied values does not match table definition."},
      {R"re(^(\d+) values for (\d+) columns$)re", 109,
       "There are more columns in the INSERT statement than values specified in the VALUES clause."},
      {R"re(^(?:database is locked|database table is locked).*$)re", 1222, "Lock request time out period exceeded."},
      {R"re(^(?:attempt to write a readonly database)$)re", 3906,
       "Failed to update database because the database is read-only."},
      {R"re(^Could not find stored procedure.*$)re", 2812, nullptr},
      {R"re(^Procedure or function .* has too many arguments specified\.$)re", 8144, nullptr},
      {R"re(^Procedure or function .* expects parameter .*$)re", 201, nullptr},
      {R"re(^Error converting data type .*$)re", 8114, nullptr},
      {R"re(^Conversion failed when converting .*$)re", 245, nullptr},
  };
  static const QVector<QRegularExpression> compiled = [] {
    QVector<QRegularExpression> out;
    for (const Rule& r : rules) out << QRegularExpression(QString::fromUtf8(r.pattern));
    return out;
  }();
  // The stand-in's session adds where it failed ("... in: SELECT ..."): the server's text does not.
  const QString first = text.section('\n', 0, 0).trimmed();
  // Order matters: "no such column: x" matches the 207 rule, while "no such column: t.x" fails \w+
  // and falls to 4104. "no such table: main.TB_X" gives 208 with "Invalid object name 'TB_X'."
  for (int i = 0; i < compiled.size(); ++i) {
    const auto m = compiled[i].match(first);
    if (!m.hasMatch()) continue;
    if (!rules[i].server) return {rules[i].number, text};
    QString out = QString::fromUtf8(rules[i].server);
    for (int c = 1; c <= m.lastCapturedIndex() && c <= 2; ++c) out.replace('%' + QString::number(c), m.captured(c));
    return {rules[i].number, out};
  }
  return {50000, text};
}

}  // namespace standin::tds
