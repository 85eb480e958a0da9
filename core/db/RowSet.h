#pragma once
// A row set read from the server: named columns and rows fetched on demand. Rows already fetched
// stay in memory (one flat array of values) so a grid can address them at random; more are
// fetched in blocks as a reader asks for them.
#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QSqlQuery>
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <memory>

namespace db {

class RowSet {
 public:
  virtual ~RowSet() = default;

  const QStringList& columns() const { return m_columns; }
  int columnCount() const { return m_columns.size(); }
  // Column index by name, ignoring letter case; -1 when there is no such column.
  int columnIndex(const QString& name) const;

  int fetchedCount() const { return m_rows; }
  bool atEnd() const { return m_atEnd; }
  // Fetches up to n more rows; returns how many arrived.
  int fetchMore(int n);
  void fetchAll();
  // The value of a fetched row; an invalid QVariant for a bad index.
  QVariant value(int row, int column) const;
  // The column's type as the server declared it ("INTEGER", "TEXT" ...), where it knows one;
  // empty for a computed column or a row set built in memory.
  virtual QString declaredType(int column) const;
  // For a reader that passes rows on once (a server relaying a result): drops the rows fetched
  // so far, so the next fetch starts again at row 0 and a long result never sits in memory.
  void forgetFetched();

 protected:
  void setColumns(const QStringList& columns);
  // Reads the next row into row[0 .. columnCount()-1] (the row set's own storage, so values are
  // written once); false at the end.
  virtual bool fetchRow(QVariant* row) = 0;

 private:
  QStringList m_columns;
  QHash<QString, int> m_exact;  // name as the server gave it -> column (no upper-casing per read)
  QHash<QString, int> m_index;  // upper-case name -> column
  QVector<QVariant> m_values;   // row-major
  int m_rows = 0;
  bool m_atEnd = false;
};

// Rows built in memory (procedure handlers, tests, merged results).
class MemoryRowSet : public RowSet {
 public:
  explicit MemoryRowSet(const QStringList& columns);
  void addRow(const QVector<QVariant>& row);

 protected:
  bool fetchRow(QVariant* row) override;

 private:
  QVector<QVector<QVariant>> m_pending;
  int m_next = 0;
};

using RowSetPtr = std::shared_ptr<RowSet>;

// Typed reads of a value where NULL (or a missing column) is the type's empty value.
namespace value {
QString str(const QVariant& v);
int integer(const QVariant& v);
qint64 int64(const QVariant& v);
double real(const QVariant& v);
bool boolean(const QVariant& v);
QDate date(const QVariant& v);
QDateTime dateTime(const QVariant& v);
}  // namespace value

}  // namespace db
