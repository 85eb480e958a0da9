#include "core/db/RowSet.h"

#include <algorithm>

namespace db {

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
}

int RowSet::fetchMore(int n) {
  if (m_atEnd || n <= 0) return 0;
  const qsizetype cols = columnCount();
  int got = 0;
  // Grow geometrically: reserving the exact size for every block copies all rows read so far
  // each time, which makes a grid reading a long list 40 rows at a time quadratic.
  const qsizetype want = m_values.size() + qsizetype(std::min(n, 4096)) * cols;
  if (want > m_values.capacity()) m_values.reserve(std::max(want, 2 * m_values.capacity()));
  while (got < n) {
    const qsizetype base = m_values.size();
    m_values.resize(base + cols);
    bool more = false;
    try {
      more = fetchRow(m_values.data() + base);
    } catch (...) {
      m_values.resize(base);
      throw;
    }
    if (!more) {
      m_values.resize(base);
      m_atEnd = true;
      break;
    }
    ++m_rows;
    ++got;
  }
  return got;
}

QString RowSet::declaredType(int) const { return {}; }

void RowSet::forgetFetched() {
  m_values.clear();
  m_rows = 0;
}

void RowSet::fetchAll() {
  while (!m_atEnd) fetchMore(1024);
  m_values.squeeze();
}

QVariant RowSet::value(int row, int column) const {
  if (row < 0 || row >= m_rows || column < 0 || column >= columnCount()) return {};
  return m_values.at(qsizetype(row) * columnCount() + column);
}

MemoryRowSet::MemoryRowSet(const QStringList& columns) { setColumns(columns); }

void MemoryRowSet::addRow(const QVector<QVariant>& row) {
  QVector<QVariant> r = row;
  r.resize(columnCount());
  m_pending.append(r);
}

bool MemoryRowSet::fetchRow(QVariant* row) {
  if (m_next >= m_pending.size()) {
    m_pending.clear();
    return false;
  }
  QVector<QVariant>& r = m_pending[m_next++];
  std::move(r.begin(), r.end(), row);
  return true;
}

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
