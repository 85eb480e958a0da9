/*
 * Query and StoredProc build a Request from a catalogue statement and the values given so far,
 * send it through the Connection, and pass the returned row set to RowReader. RowReader walks that
 * row set with a cursor into the rows fetched so far and pulls more as the cursor reaches the end.
 * Parameter and output names go through bareName, so a leading '@' or ':' and letter case never
 * matter when binding or reading.
 */
#include "core/db/Query.h"

#include "core/db/DbError.h"

namespace db {

static QString bareName(QString name) {
  // Only one leading marker is removed: "@CariKod" becomes "CARIKOD".
  if (name.startsWith('@') || name.startsWith(':')) name.remove(0, 1);
  return name.toUpper();
}

bool RowReader::next() {
  if (!m_rows) return false;
  // With three rows fetched and m_current at 2, 2 + 1 >= 3 asks for 64 more; if none arrive, the
  // cursor is parked at 3, past the end, so value() returns an invalid QVariant.
  if (m_current + 1 >= m_rows->fetchedCount() && m_rows->fetchMore(64) == 0) {
    m_current = m_rows->fetchedCount();
    return false;
  }
  ++m_current;
  return true;
}

bool RowReader::isEmpty() {
  if (!m_rows) return true;
  // Fetches one row only to peek; the cursor stays at -1, so the next call to next() still lands
  // on that row.
  if (m_rows->fetchedCount() == 0) m_rows->fetchMore(1);
  return m_rows->fetchedCount() == 0;
}

bool RowReader::hasColumn(const QString& name) const { return m_rows && m_rows->columnIndex(name) >= 0; }

QVariant RowReader::value(const QString& column) const {
  if (!m_rows) return {};
  const int c = m_rows->columnIndex(column);
  // A column the statement does not return is a fault of the statement or of the server, never
  // an empty value: it would pass for a NULL and hide the mistake.
  if (c < 0) throw DbError(m_name, QStringLiteral("Invalid column name '%1'.").arg(column));
  return m_rows->value(m_current, c);
}

void RowReader::setRows(RowSetPtr rows) {
  m_rows = std::move(rows);
  m_current = -1;
}

Query::Query(Connection& connection, const Statement& statement)
    : m_connection(connection), m_statement(statement) {
  m_name = QString::fromLatin1(statement.name);
}

Query& Query::bind(const QString& name, const QVariant& value) {
  m_params.insert(bareName(name), value);
  return *this;
}

Result Query::run() { return m_connection.exec(request()); }

Request Query::request() const {
  Request r;
  r.statementName = m_name;
  r.text = QString::fromUtf8(m_statement.sql);
  if (m_statement.standin) r.standinText = QString::fromUtf8(m_statement.standin);
  r.params = m_params;
  r.timeoutSec = m_timeout;
  r.longList = m_longList;
  return r;
}

void Query::open() {
  Result res = run();
  // An empty in-memory row set stands in for a missing one, so rowSet() is not null after open.
  setRows(res.rows ? res.rows : std::make_shared<MemoryRowSet>(QStringList{}));
}

int Query::exec() {
  Result res = run();
  setRows(res.rows);
  return res.rowsAffected;
}

StoredProc::StoredProc(Connection& connection, const Statement& procedure)
    : m_connection(connection), m_statement(procedure) {
  m_name = QString::fromLatin1(procedure.name);
}

StoredProc& StoredProc::addParam(const QString& name, FieldType type, ParamDirection direction,
                                 const QVariant& value) {
  m_params.append({bareName(name), type, direction, value});
  return *this;
}

StoredProc& StoredProc::setParam(const QString& name, const QVariant& value) {
  const QString key = bareName(name);
  // An unknown name changes nothing, and every parameter with that name gets the value.
  for (auto& p : m_params)
    if (p.name == key) p.value = value;
  return *this;
}

void StoredProc::execProc() {
  Request r;
  r.statementName = m_name;
  r.text = QString::fromUtf8(m_statement.sql);
  r.procParams = m_params;
  r.timeoutSec = m_timeout;
  Result res = m_connection.call(r);
  m_outputs = res.outputs;
  setRows(res.rows);
}

QVariant StoredProc::output(const QString& name) const { return m_outputs.value(bareName(name)); }

}  // namespace db
