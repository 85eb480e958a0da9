#pragma once
// Statements and procedure calls. Created, run and read in one scope:
//
//   db::Query q(conn, sql::kCariBul);
//   q.bind("CARIKOD", kod);
//   q.open();
//   while (q.next()) use(q.str("CARI_ISIM"));
//
// Columns are read by name (letter case ignored); NULL reads as the type's empty value, and a
// missing column is an error.
#include "core/db/Connection.h"
#include "core/db/Statement.h"

namespace db {

// Reads the current row of a row set by column name.
class RowReader {
 public:
  // Moves to the next row (the first after open); false when there is none.
  bool next();
  bool isEmpty();  // no row at all
  bool hasColumn(const QString& name) const;
  // Invalid when NULL; a column the row set lacks throws DbError naming it and the statement
  // (ask hasColumn first where a column may be missing).
  QVariant value(const QString& column) const;
  QString str(const QString& column) const { return value::str(value(column)); }
  int integer(const QString& column) const { return value::integer(value(column)); }
  double real(const QString& column) const { return value::real(value(column)); }
  bool boolean(const QString& column) const { return value::boolean(value(column)); }
  QDate date(const QString& column) const { return value::date(value(column)); }
  QDateTime dateTime(const QString& column) const { return value::dateTime(value(column)); }
  // The row set, for a grid; null before open or for a statement without rows.
  RowSetPtr rowSet() const { return m_rows; }

 protected:
  void setRows(RowSetPtr rows);
  QString m_name;

 private:
  RowSetPtr m_rows;
  int m_current = -1;
};

class Query : public RowReader {
 public:
  Query(Connection& connection, const Statement& statement);
  Query& bind(const QString& name, const QVariant& value);
  void setTimeout(int seconds) { m_timeout = seconds; }
  // Marks a list that may be long (a search over every product): its rows are read as the grid
  // asks, and over SQL Server on a connection of its own so other statements do not wait for it.
  // The statement must not depend on what earlier statements did on the session (it may run on
  // another one, which starts as Connection::setSessionInit says).
  Query& setLongList(bool on = true) {
    m_longList = on;
    return *this;
  }
  // Runs a statement that returns rows; throws DbError.
  void open();
  // Runs a statement without rows; returns the rows affected; throws DbError.
  int exec();
  // What running it would send, with the values bound so far.
  Request request() const;

 private:
  Result run();
  Connection& m_connection;
  Statement m_statement;
  QVariantMap m_params;
  int m_timeout = 0;
  bool m_longList = false;
};

class StoredProc : public RowReader {
 public:
  // `procedure` is the catalogue entry whose `sql` is the procedure's name.
  StoredProc(Connection& connection, const Statement& procedure);
  // Parameters in the procedure's order; the name may carry its leading '@'.
  StoredProc& addParam(const QString& name, FieldType type, ParamDirection direction,
                       const QVariant& value = {});
  StoredProc& setParam(const QString& name, const QVariant& value);
  void setTimeout(int seconds) { m_timeout = seconds; }
  // Runs the procedure; outputs and any row set can be read afterwards. Throws DbError.
  void execProc();
  QVariant output(const QString& name) const;

 private:
  Connection& m_connection;
  Statement m_statement;
  QVector<Request::ProcParam> m_params;
  QVariantMap m_outputs;
  int m_timeout = 0;
};

}  // namespace db
