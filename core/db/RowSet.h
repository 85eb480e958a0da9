#pragma once
// A row set read from the server: named columns and rows fetched on demand. Rows already fetched
// stay in memory so a grid can address them at random; more are fetched in blocks as a reader
// asks for them.
//
// Rows are kept column by column in a compact form: numbers in the narrowest width that holds
// every value of the column so far, dates as day and time numbers, texts as UTF-8 in one buffer
// per column with repeated values (a brand, a unit, a state) stored once. A cell costs a few bytes
// instead of a QVariant and its text; value() builds the QVariant when it is asked for. A column
// whose values change type (a stand-in column holding numbers and texts) keeps QVariants.
#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QSqlQuery>
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <memory>
#include <vector>

namespace db {

class RowSet {
 public:
  RowSet();
  virtual ~RowSet();
  RowSet(const RowSet&) = delete;
  RowSet& operator=(const RowSet&) = delete;

  const QStringList& columns() const { return m_columns; }
  int columnCount() const { return m_columns.size(); }
  // Column index by name, ignoring letter case; -1 when there is no such column.
  int columnIndex(const QString& name) const;

  int fetchedCount() const { return m_rows; }
  // No more rows will come: the result was read to its end, or reading it failed (a row set
  // whose reading failed once is ended; its reader is not asked again).
  bool atEnd() const { return m_atEnd; }
  // Fetches up to n more rows; returns how many arrived. Throws DbError when reading fails.
  int fetchMore(int n);
  void fetchAll();
  // The value of a fetched row; an invalid QVariant for NULL or a bad index.
  QVariant value(int row, int column) const;
  // The column's type as the server declared it ("INTEGER", "TEXT" ...), where it knows one;
  // empty for a computed column or a row set built in memory.
  virtual QString declaredType(int column) const;
  // For a reader that passes rows on once (a server relaying a result): drops the rows fetched
  // so far, so the next fetch starts again at row 0 and a long result never sits in memory.
  void forgetFetched();
  // Bytes the stored rows take (for measurements).
  qsizetype storedBytes() const;

  class Column;  // one column's stored values

 protected:
  void setColumns(const QStringList& columns);
  // Reads the next row into row[0 .. columnCount()-1] (scratch values the row set then stores);
  // false at the end.
  virtual bool fetchRow(QVariant* row) = 0;
  // Stores a row read ahead of the readers (values are moved from); fetchMore hands it out before
  // asking fetchRow for more.
  void storeRow(QVariant* row);
  // The source has no more rows beyond those stored (fetchRow is not asked again).
  void sourceEnded() { m_sourceDone = true; }

 private:
  QStringList m_columns;
  QHash<QString, int> m_exact;  // name as the server gave it -> column (no upper-casing per read)
  QHash<QString, int> m_index;  // upper-case name -> column
  std::vector<Column> m_store;
  QVector<QVariant> m_scratch;  // one row on its way into m_store
  int m_stored = 0;             // rows in m_store
  int m_rows = 0;               // rows handed out to readers (the first m_rows of m_store)
  bool m_atEnd = false;
  bool m_sourceDone = false;
};

// Rows built in memory (procedure handlers, tests, merged results).
class MemoryRowSet : public RowSet {
 public:
  explicit MemoryRowSet(const QStringList& columns);
  void addRow(const QVector<QVariant>& row);

 protected:
  bool fetchRow(QVariant* row) override;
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
