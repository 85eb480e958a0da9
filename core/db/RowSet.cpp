#include "core/db/RowSet.h"

#include <QTimeZone>
#include <algorithm>
#include <cmath>
#include <limits>

namespace db {

// One column's values. The store is chosen by the first value that is not NULL and widened when
// a later value does not fit (8-bit numbers to 32 to 64 bits, whole numbers of a floating-point
// column to doubles); a value of another type turns the column into QVariants.
class RowSet::Column {
 public:
  void append(QVariant& v) {
    if (v.isNull()) {
      appendNull();
      return;
    }
    if (m_store == Store::Nulls) start(v.typeId());
    else if (v.typeId() != m_type && m_store != Store::Variants) toVariants();
    switch (m_store) {
      case Store::Variants: m_variants.push_back(std::move(v)); break;
      case Store::Text: appendText(*static_cast<const QString*>(v.constData())); break;
      default: appendNumber(v); break;
    }
    ++m_count;
  }

  QVariant at(qsizetype row) const {
    switch (m_store) {
      case Store::Nulls: return {};
      case Store::Variants: return m_variants[size_t(row)];
      case Store::Text: {
        const quint32 at = m_text[size_t(row)];
        if (at == kNull) return {};
        quint32 head = 0;
        const char* p = m_chars.data() + at;
        for (int shift = 0;; shift += 7) {
          const auto b = quint8(*p++);
          head |= quint32(b & 0x7F) << shift;
          if (!(b & 0x80)) break;
        }
        // The lowest bit marks a text of ASCII letters only, which Latin-1 reads fastest.
        const auto length = qsizetype(head >> 1);
        return (head & 1) ? QString::fromLatin1(p, length) : QString::fromUtf8(p, length);
      }
      default: break;
    }
    if (m_null[size_t(row)]) return {};
    if (m_store == Store::F64) return m_f64[size_t(row)];
    const qint64 x = integerAt(row);
    switch (m_type) {
      case QMetaType::Int: return int(x);
      case QMetaType::Bool: return x != 0;
      case QMetaType::Double: return double(x);
      case QMetaType::QDate: return QDate::fromJulianDay(x);
      case QMetaType::QDateTime:
        return QDateTime(QDate::fromJulianDay(x / kDayMs), QTime::fromMSecsSinceStartOfDay(int(x % kDayMs)));
      default: return qlonglong(x);
    }
  }

  void clear() { *this = Column(); }

  qsizetype bytes() const {
    qsizetype n = qsizetype(m_null.capacity() / 8 + m_i8.capacity() + m_i32.capacity() * 4 + m_i64.capacity() * 8 +
                            m_f64.capacity() * 8 + m_text.capacity() * 4 + m_chars.capacity());
    for (const QVariant& v : m_variants) {
      n += qsizetype(sizeof(QVariant));
      if (v.typeId() == QMetaType::QString) n += v.toString().size() * 2;
    }
    return n;
  }

 private:
  enum class Store : quint8 { Nulls, I8, I32, I64, F64, Text, Variants };
  static constexpr quint32 kNull = 0xFFFFFFFFu;
  static constexpr qint64 kDayMs = 86400000;

  static bool isInteger(int type) {
    return type == QMetaType::Int || type == QMetaType::LongLong || type == QMetaType::Bool ||
           type == QMetaType::QDate || type == QMetaType::QDateTime;
  }

  void start(int type) {
    m_type = type;
    if (type == QMetaType::QString) {
      m_store = Store::Text;
      m_text.assign(size_t(m_count), kNull);
    } else if (isInteger(type) || type == QMetaType::Double) {
      m_store = Store::I8;
      m_i8.assign(size_t(m_count), 0);
      m_null.assign(size_t(m_count), true);
    } else {
      m_store = Store::Variants;
      m_variants.assign(size_t(m_count), QVariant());
    }
  }

  void appendNull() {
    switch (m_store) {
      case Store::Nulls: break;
      case Store::Variants: m_variants.emplace_back(); break;
      case Store::Text: m_text.push_back(kNull); break;
      case Store::I8: m_i8.push_back(0), m_null.push_back(true); break;
      case Store::I32: m_i32.push_back(0), m_null.push_back(true); break;
      case Store::I64: m_i64.push_back(0), m_null.push_back(true); break;
      case Store::F64: m_f64.push_back(0), m_null.push_back(true); break;
    }
    ++m_count;
  }

  // A whole number for the integer stores; false when the value needs the variant store (a
  // date-time with a time zone of its own) or, for a double, the floating-point store.
  bool integerOf(const QVariant& v, qint64& x) const {
    switch (m_type) {
      case QMetaType::Int: x = *static_cast<const int*>(v.constData()); return true;
      case QMetaType::LongLong: x = *static_cast<const qlonglong*>(v.constData()); return true;
      case QMetaType::Bool: x = *static_cast<const bool*>(v.constData()) ? 1 : 0; return true;
      case QMetaType::QDate: x = static_cast<const QDate*>(v.constData())->toJulianDay(); return true;
      case QMetaType::QDateTime: {
        const auto* dt = static_cast<const QDateTime*>(v.constData());
        if (!dt->isValid() || dt->timeSpec() != Qt::LocalTime) return false;
        x = dt->date().toJulianDay() * kDayMs + dt->time().msecsSinceStartOfDay();
        return true;
      }
      case QMetaType::Double: {
        const double d = *static_cast<const double*>(v.constData());
        // Whole numbers (quantities, most prices) take four bytes; -0.0 and fractions take eight.
        if (d >= -2147483648.0 && d <= 2147483647.0 && d == std::floor(d) && !(d == 0 && std::signbit(d))) {
          x = qint64(d);
          return true;
        }
        return false;
      }
      default: return false;
    }
  }

  qint64 integerAt(qsizetype row) const {
    switch (m_store) {
      case Store::I8: return m_i8[size_t(row)];
      case Store::I32: return m_i32[size_t(row)];
      default: return m_i64[size_t(row)];
    }
  }

  void appendNumber(const QVariant& v) {
    qint64 x = 0;
    if (m_store != Store::F64 && !integerOf(v, x)) {
      if (m_type != QMetaType::Double) {
        toVariants();
        m_variants.push_back(v);
        return;
      }
      widen(Store::F64);
    }
    if (m_store == Store::F64) {
      m_f64.push_back(m_type == QMetaType::Double ? *static_cast<const double*>(v.constData()) : double(x));
      m_null.push_back(false);
      return;
    }
    if (m_store == Store::I8 && (x < -128 || x > 127)) widen(Store::I32);
    if (m_store == Store::I32 && (x < std::numeric_limits<qint32>::min() || x > std::numeric_limits<qint32>::max()))
      widen(m_type == QMetaType::Double ? Store::F64 : Store::I64);
    switch (m_store) {
      case Store::I8: m_i8.push_back(qint8(x)); break;
      case Store::I32: m_i32.push_back(qint32(x)); break;
      case Store::I64: m_i64.push_back(x); break;
      default: m_f64.push_back(double(x)); break;
    }
    m_null.push_back(false);
  }

  void widen(Store to) {
    const size_t n = m_null.size();
    if (to == Store::F64) {
      m_f64.resize(n);
      for (size_t i = 0; i < n; ++i) m_f64[i] = double(integerAt(qsizetype(i)));
    } else if (to == Store::I64) {
      m_i64.resize(n);
      for (size_t i = 0; i < n; ++i) m_i64[i] = integerAt(qsizetype(i));
    } else {
      m_i32.resize(n);
      for (size_t i = 0; i < n; ++i) m_i32[i] = qint32(integerAt(qsizetype(i)));
    }
    if (to != Store::I8) std::vector<qint8>().swap(m_i8);
    if (to != Store::I32 && m_store == Store::I32) std::vector<qint32>().swap(m_i32);
    if (to != Store::I64 && m_store == Store::I64) std::vector<qint64>().swap(m_i64);
    m_store = to;
  }

  void toVariants() {
    std::vector<QVariant> all;
    all.reserve(size_t(m_count) + 1);
    for (qsizetype i = 0; i < m_count; ++i) all.push_back(at(i));
    const qsizetype count = m_count;
    *this = Column();
    m_store = Store::Variants;
    m_variants = std::move(all);
    m_count = count;
  }

  void appendText(const QString& s) {
    if (m_interning) {
      const auto it = m_seen.constFind(s);
      ++m_lookups;
      if (it != m_seen.cend()) {
        ++m_hits;
        m_text.push_back(*it);
        return;
      }
      // A column of codes and names rarely repeats: stop looking (and free the table) once it
      // has shown that; a column of brands and units keeps finding its values.
      if (m_lookups >= 2048 && m_hits * 8 < m_lookups) {
        m_interning = false;
        m_seen = {};
      }
    }
    if (m_chars.size() >= size_t(kNull - 16) - size_t(s.size()) * 3) {
      // More than 4 GB of text in one column: beyond what the offsets address.
      toVariants();
      m_variants.push_back(s);
      return;
    }
    const auto at = quint32(m_chars.size());
    encode(s);
    m_text.push_back(at);
    if (m_interning && m_seen.size() < 4096) m_seen.insert(s, at);
  }

  // Appends the text's UTF-8 length (7 bits a byte, the lowest bit marking ASCII) and its bytes
  // to m_chars, without a buffer of its own.
  void encode(const QString& s) {
    const char16_t* p = reinterpret_cast<const char16_t*>(s.utf16());
    const qsizetype n = s.size();
    qsizetype ascii = 0;
    while (ascii < n && p[ascii] < 0x80) ++ascii;
    if (ascii == n) {
      putLength(quint32(n) << 1 | 1);
      m_chars.insert(m_chars.end(), p, p + n);  // narrows each char16_t below 0x80
      return;
    }
    size_t bytes = size_t(ascii);
    for (qsizetype i = ascii; i < n; ++i) {
      const char16_t c = p[i];
      if (c < 0x80) bytes += 1;
      else if (c < 0x800) bytes += 2;
      else if (QChar::isHighSurrogate(c) && i + 1 < n && QChar::isLowSurrogate(p[i + 1])) bytes += 4, ++i;
      else bytes += 3;  // a lone surrogate goes as U+FFFD, as QString::toUtf8 writes it
    }
    putLength(quint32(bytes) << 1);
    const size_t start = m_chars.size();
    m_chars.resize(start + bytes);
    auto* out = reinterpret_cast<unsigned char*>(m_chars.data() + start);
    for (qsizetype i = 0; i < n; ++i) {
      char32_t c = p[i];
      if (c < 0x80) {
        *out++ = static_cast<unsigned char>(c);
        continue;
      }
      if (c < 0x800) {
        *out++ = static_cast<unsigned char>(0xC0 | (c >> 6));
        *out++ = static_cast<unsigned char>(0x80 | (c & 0x3F));
        continue;
      }
      if (QChar::isHighSurrogate(c) && i + 1 < n && QChar::isLowSurrogate(p[i + 1])) {
        c = QChar::surrogateToUcs4(char16_t(c), p[++i]);
        *out++ = static_cast<unsigned char>(0xF0 | (c >> 18));
        *out++ = static_cast<unsigned char>(0x80 | ((c >> 12) & 0x3F));
        *out++ = static_cast<unsigned char>(0x80 | ((c >> 6) & 0x3F));
        *out++ = static_cast<unsigned char>(0x80 | (c & 0x3F));
        continue;
      }
      if (QChar::isSurrogate(c)) c = 0xFFFD;
      *out++ = static_cast<unsigned char>(0xE0 | (c >> 12));
      *out++ = static_cast<unsigned char>(0x80 | ((c >> 6) & 0x3F));
      *out++ = static_cast<unsigned char>(0x80 | (c & 0x3F));
    }
  }

  void putLength(quint32 n) {
    while (n >= 0x80) {
      m_chars.push_back(char(quint8(n) | 0x80));
      n >>= 7;
    }
    m_chars.push_back(char(n));
  }

  Store m_store = Store::Nulls;
  int m_type = QMetaType::UnknownType;  // the type of the column's values
  qsizetype m_count = 0;
  std::vector<bool> m_null;  // numbers and dates: NULL cells
  std::vector<qint8> m_i8;
  std::vector<qint32> m_i32;
  std::vector<qint64> m_i64;
  std::vector<double> m_f64;
  std::vector<quint32> m_text;  // offset of each cell's text in m_chars; kNull for NULL
  std::vector<char> m_chars;
  QHash<QString, quint32> m_seen;  // texts stored so far, while the column repeats itself
  bool m_interning = true;
  int m_lookups = 0, m_hits = 0;
  std::vector<QVariant> m_variants;
};

RowSet::RowSet() = default;
RowSet::~RowSet() = default;

int RowSet::columnIndex(const QString& name) const {
  const auto exact = m_exact.constFind(name);
  if (exact != m_exact.cend()) return *exact;
  return m_index.value(name.toUpper(), -1);
}

void RowSet::setColumns(const QStringList& columns) {
  m_columns = columns;
  m_index.clear();
  m_exact.clear();
  for (int i = 0; i < columns.size(); ++i) {
    const QString key = columns[i].toUpper();
    if (m_index.contains(key)) continue;  // the first of two equal names wins
    m_index.insert(key, i);
    m_exact.insert(columns[i], i);
    m_exact.insert(key, i);
  }
  m_store.assign(size_t(columns.size()), Column());
  m_scratch = QVector<QVariant>(columns.size());
  m_stored = m_rows = 0;
}

void RowSet::storeRow(QVariant* row) {
  for (size_t c = 0; c < m_store.size(); ++c) m_store[c].append(row[c]);
  ++m_stored;
}

int RowSet::fetchMore(int n) {
  if (m_atEnd || n <= 0) return 0;
  int got = 0;
  while (got < n) {
    if (m_rows < m_stored) {
      const int take = std::min(n - got, m_stored - m_rows);
      m_rows += take;
      got += take;
      continue;
    }
    if (m_sourceDone) break;
    bool more = false;
    try {
      more = fetchRow(m_scratch.data());
    } catch (...) {
      // A failed read ends the row set: a view must not ask it again and again.
      m_sourceDone = m_atEnd = true;
      throw;
    }
    if (!more) {
      m_sourceDone = true;
      break;
    }
    storeRow(m_scratch.data());
    ++m_rows;
    ++got;
  }
  if (m_sourceDone && m_rows == m_stored) m_atEnd = true;
  return got;
}

QString RowSet::declaredType(int) const { return {}; }

void RowSet::forgetFetched() {
  // Rows read ahead and not yet handed out move to the front; the rest go.
  std::vector<Column> kept(m_store.size());
  for (int r = m_rows; r < m_stored; ++r)
    for (size_t c = 0; c < m_store.size(); ++c) {
      QVariant v = m_store[c].at(r);
      kept[c].append(v);
    }
  m_store = std::move(kept);
  m_stored -= m_rows;
  m_rows = 0;
}

qsizetype RowSet::storedBytes() const {
  qsizetype n = 0;
  for (const Column& c : m_store) n += c.bytes();
  return n;
}

void RowSet::fetchAll() {
  // No squeeze afterwards: copying every column once more costs more time than the unused tail
  // of its buffer costs memory (the tail of a large buffer is never touched, so never resident).
  while (!m_atEnd) fetchMore(4096);
}

QVariant RowSet::value(int row, int column) const {
  if (row < 0 || row >= m_rows || column < 0 || column >= columnCount()) return {};
  return m_store[size_t(column)].at(row);
}

MemoryRowSet::MemoryRowSet(const QStringList& columns) { setColumns(columns); }

void MemoryRowSet::addRow(const QVector<QVariant>& row) {
  QVector<QVariant> r = row;
  r.resize(columnCount());
  storeRow(r.data());
}

bool MemoryRowSet::fetchRow(QVariant*) { return false; }

namespace value {

QString str(const QVariant& v) {
  if (v.isNull()) return {};
  return v.toString();
}

int integer(const QVariant& v) {
  if (v.isNull()) return 0;
  if (v.typeId() == QMetaType::QString) return qRound(v.toString().trimmed().replace(',', '.').toDouble());
  if (v.typeId() == QMetaType::Double) return qRound(v.toDouble());
  return v.toInt();
}

qint64 int64(const QVariant& v) { return v.isNull() ? 0 : v.toLongLong(); }

double real(const QVariant& v) {
  if (v.isNull()) return 0.0;
  if (v.typeId() == QMetaType::QString) return v.toString().trimmed().replace(',', '.').toDouble();
  return v.toDouble();
}

bool boolean(const QVariant& v) {
  if (v.isNull()) return false;
  if (v.typeId() == QMetaType::QString) {
    const QString s = v.toString().trimmed().toUpper();
    return s == "1" || s == "TRUE" || s == "E" || s == "-1";
  }
  return v.toBool();
}

QDateTime dateTime(const QVariant& v) {
  if (v.isNull()) return {};
  if (v.typeId() == QMetaType::QDateTime) return v.toDateTime();
  if (v.typeId() == QMetaType::QDate) return QDateTime(v.toDate(), QTime(0, 0));
  const QString s = v.toString().trimmed();
  QDateTime dt = QDateTime::fromString(s, Qt::ISODateWithMs);
  if (!dt.isValid()) dt = QDateTime::fromString(s, "yyyy-MM-dd HH:mm:ss.zzz");
  if (!dt.isValid()) dt = QDateTime::fromString(s, "yyyy-MM-dd HH:mm:ss");
  if (!dt.isValid()) {
    const QDate d = QDate::fromString(s.left(10), Qt::ISODate);
    if (d.isValid()) dt = QDateTime(d, QTime(0, 0));
  }
  return dt;
}

QDate date(const QVariant& v) { return dateTime(v).date(); }

}  // namespace value
}  // namespace db
