// SQL Server through Qt's ODBC driver and FreeTDS.
//
// FreeTDS runs one statement at a time on a connection: a result must be read to its end before
// the next statement starts. A statement's rows are therefore read to their end as it runs, so
// the connection is free at once for the next one, except a long list (a search that may return
// every product): it runs on a connection of its own, opened from the same data source when the
// first long list needs it and kept for the next, and is read in blocks as the grid asks. Leaving
// the list cancels the rest; closing the connection ends it as "closed".
// Procedure calls go straight to ODBC: the server sends output parameters after the rows, so
// they are read only once every result has been consumed, into buffers that live that long.
#include "core/db/Backend.h"
#include "core/db/DbError.h"
#include "core/db/SqlText.h"

#include <QAtomicInt>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <algorithm>
#include <string>
#include <vector>
#include <utility>
#include <sql.h>
#include <sqlext.h>

namespace db {
namespace {

QAtomicInt g_counter;

QString odbcEscape(const QString& v) {
  // ODBC connection-string values with ; or braces must be enclosed in braces.
  if (v.contains(';') || v.contains('{') || v.contains('}') || v.contains('='))
    return '{' + QString(v).replace("}", "}}") + '}';
  return v;
}

// The ODBC handle behind a Qt driver or result (Qt reports it as a QVariant holding SQLHANDLE,
// which is a void*).
SQLHANDLE odbcHandle(const QVariant& h) {
  if (!h.isValid() || h.metaType() != QMetaType::fromType<SQLHANDLE>()) return nullptr;
  return *static_cast<const SQLHANDLE*>(h.constData());
}

// The diagnostic records of a handle: SQLSTATEs and texts.
struct Diagnostics {
  QStringList states;
  QList<int> natives;
  QString text;
  // SQLSTATE class 08, or one of FreeTDS's own communication errors (its error numbers 20001 to
  // 20056 of that kind), some of which it reports without a class-08 state (e.g. "Unexpected EOF
  // from the server", 20017, comes as 42000).
  bool linkLost() const {
    for (const QString& s : states)
      if (s.startsWith(QLatin1String("08"))) return true;
    static const int kCommunication[] = {20001, 20002, 20004, 20006, 20008, 20009, 20017, 20020, 20022, 20056};
    for (int n : natives)
      if (std::find(std::begin(kCommunication), std::end(kCommunication), n) != std::end(kCommunication)) return true;
    return false;
  }
  // HYT00 (S1T00 where the driver reports ODBC 2 states): the statement got no answer in time.
  bool timedOut() const { return states.contains(QLatin1String("HYT00")) || states.contains(QLatin1String("S1T00")); }
};

Diagnostics diagnostics(SQLSMALLINT type, SQLHANDLE handle) {
  Diagnostics d;
  if (!handle) return d;
  for (SQLSMALLINT i = 1; i < 20; ++i) {
    SQLWCHAR state[6] = {0};
    SQLINTEGER native = 0;
    SQLWCHAR message[1024] = {0};
    SQLSMALLINT length = 0;
    const SQLRETURN rc = SQLGetDiagRecW(type, handle, i, state, &native, message, 1024, &length);
    if (!SQL_SUCCEEDED(rc)) break;
    d.states << QString::fromUtf16(reinterpret_cast<const char16_t*>(state), 5);
    d.natives << int(native);
    if (!d.text.isEmpty()) d.text += ' ';
    d.text += QString::fromUtf16(reinterpret_cast<const char16_t*>(message), qMin<int>(length, 1023));
  }
  return d;
}

QVariant readColumn(SQLHSTMT st, SQLUSMALLINT col, SQLSMALLINT type, bool& ok) {
  SQLLEN ind = 0;
  ok = true;
  auto done = [&](SQLRETURN rc) {
    ok = SQL_SUCCEEDED(rc);
    return ok && ind != SQL_NULL_DATA;
  };
  switch (type) {
    case SQL_INTEGER: case SQL_SMALLINT: case SQL_TINYINT: {
      SQLINTEGER v = 0;
      return done(SQLGetData(st, col, SQL_C_SLONG, &v, 0, &ind)) ? QVariant(int(v)) : QVariant();
    }
    case SQL_BIGINT: {
      SQLBIGINT v = 0;
      return done(SQLGetData(st, col, SQL_C_SBIGINT, &v, 0, &ind)) ? QVariant(qlonglong(v)) : QVariant();
    }
    case SQL_BIT: {
      unsigned char v = 0;
      return done(SQLGetData(st, col, SQL_C_BIT, &v, 0, &ind)) ? QVariant(v != 0) : QVariant();
    }
    case SQL_REAL: case SQL_FLOAT: case SQL_DOUBLE: case SQL_DECIMAL: case SQL_NUMERIC: {
      double v = 0;
      return done(SQLGetData(st, col, SQL_C_DOUBLE, &v, 0, &ind)) ? QVariant(v) : QVariant();
    }
    case SQL_TYPE_DATE: case SQL_TYPE_TIMESTAMP: case SQL_DATETIME: {
      SQL_TIMESTAMP_STRUCT t{};
      if (!done(SQLGetData(st, col, SQL_C_TYPE_TIMESTAMP, &t, sizeof t, &ind))) return {};
      return QDateTime(QDate(t.year, t.month, t.day), QTime(t.hour, t.minute, t.second, int(t.fraction / 1000000)));
    }
    case SQL_BINARY: case SQL_VARBINARY: case SQL_LONGVARBINARY: {
      QByteArray all;
      char chunk[8192];
      for (;;) {
        const SQLRETURN rc = SQLGetData(st, col, SQL_C_BINARY, chunk, sizeof chunk, &ind);
        if (rc == SQL_NO_DATA) break;
        if (!SQL_SUCCEEDED(rc)) return ok = false, QVariant();
        if (ind == SQL_NULL_DATA) return {};
        const SQLLEN got = (ind == SQL_NO_TOTAL || ind > SQLLEN(sizeof chunk)) ? SQLLEN(sizeof chunk) : ind;
        all.append(chunk, got);
        if (rc == SQL_SUCCESS) break;
      }
      return all;
    }
    default: {
      QString all;
      SQLWCHAR chunk[4096];
      for (;;) {
        const SQLRETURN rc = SQLGetData(st, col, SQL_C_WCHAR, chunk, sizeof chunk, &ind);
        if (rc == SQL_NO_DATA) break;
        if (!SQL_SUCCEEDED(rc)) return ok = false, QVariant();
        if (ind == SQL_NULL_DATA) return QVariant(QMetaType(QMetaType::QString));
        const SQLLEN room = SQLLEN(sizeof chunk) - SQLLEN(sizeof(SQLWCHAR));
        const SQLLEN got = (ind == SQL_NO_TOTAL || ind > room) ? room : ind;
        all += QString::fromUtf16(reinterpret_cast<const char16_t*>(chunk), got / SQLLEN(sizeof(SQLWCHAR)));
        if (rc == SQL_SUCCESS) break;
      }
      return all;
    }
  }
}

// A bound parameter: its buffer stays put until the statement's outputs have been read.
struct Bound {
  QByteArray buffer;
  SQLLEN indicator = SQL_NULL_DATA;
};

// How a value travels: the C and SQL types of its binding.
enum class Kind { Int, BigInt, Double, Bit, Timestamp, Text, Binary };

Kind kindOf(FieldType t) {
  switch (t) {
    case ftInteger: return Kind::Int;
    case ftFloat: return Kind::Double;
    case ftBoolean: return Kind::Bit;
    case ftDate: case ftDateTime: return Kind::Timestamp;
    default: return Kind::Text;
  }
}

Kind kindOf(const QVariant& v) {
  switch (v.typeId()) {
    case QMetaType::Int: case QMetaType::UInt: case QMetaType::Short: case QMetaType::UShort: return Kind::Int;
    case QMetaType::LongLong: case QMetaType::ULongLong: return Kind::BigInt;
    case QMetaType::Double: case QMetaType::Float: return Kind::Double;
    case QMetaType::Bool: return Kind::Bit;
    case QMetaType::QDate: case QMetaType::QDateTime: return Kind::Timestamp;
    case QMetaType::QByteArray: return Kind::Binary;
    default: return Kind::Text;
  }
}

template <typename T>
QByteArray bytesOf(const T& v) {
  return QByteArray(reinterpret_cast<const char*>(&v), sizeof v);
}

SQLRETURN bindParam(SQLHSTMT st, SQLUSMALLINT n, Kind kind, bool output, const QVariant& value, Bound& b) {
  const bool null = !value.isValid() || value.isNull();
  const SQLSMALLINT io = output ? SQL_PARAM_INPUT_OUTPUT : SQL_PARAM_INPUT;
  SQLSMALLINT cType = SQL_C_WCHAR, sqlType = SQL_WVARCHAR, digits = 0;
  SQLULEN size = 0;
  b.indicator = null ? SQL_NULL_DATA : 0;
  switch (kind) {
    case Kind::Int:
      cType = SQL_C_SLONG, sqlType = SQL_INTEGER;
      b.buffer = bytesOf(SQLINTEGER(null ? 0 : value::integer(value)));
      break;
    case Kind::BigInt:
      cType = SQL_C_SBIGINT, sqlType = SQL_BIGINT;
      b.buffer = bytesOf(SQLBIGINT(null ? 0 : value::int64(value)));
      break;
    case Kind::Double:
      cType = SQL_C_DOUBLE, sqlType = SQL_DOUBLE;
      b.buffer = bytesOf(null ? 0.0 : value::real(value));
      break;
    case Kind::Bit:
      cType = SQL_C_BIT, sqlType = SQL_BIT;
      b.buffer = bytesOf(static_cast<unsigned char>(!null && value::boolean(value)));
      break;
    case Kind::Timestamp: {
      cType = SQL_C_TYPE_TIMESTAMP, sqlType = SQL_TYPE_TIMESTAMP, size = 23, digits = 3;
      const QDateTime dt = value::dateTime(value);
      SQL_TIMESTAMP_STRUCT t{};
      if (dt.isValid()) {
        t.year = SQLSMALLINT(dt.date().year()), t.month = SQLUSMALLINT(dt.date().month());
        t.day = SQLUSMALLINT(dt.date().day()), t.hour = SQLUSMALLINT(dt.time().hour());
        t.minute = SQLUSMALLINT(dt.time().minute()), t.second = SQLUSMALLINT(dt.time().second());
        t.fraction = SQLUINTEGER(dt.time().msec()) * 1000000;
      } else {
        b.indicator = SQL_NULL_DATA;
      }
      b.buffer = bytesOf(t);
      break;
    }
    case Kind::Binary:
      cType = SQL_C_BINARY;
      b.buffer = null ? QByteArray() : value.toByteArray();
      size = SQLULEN(qMax<qsizetype>(b.buffer.size(), 1));
      sqlType = size > 8000 ? SQL_LONGVARBINARY : SQL_VARBINARY;
      if (!null) b.indicator = SQLLEN(b.buffer.size());
      if (b.buffer.isEmpty()) b.buffer.resize(1);
      break;
    case Kind::Text: {
      const QString text = null ? QString() : value::str(value);
      size = SQLULEN(qMax<qsizetype>(text.size(), output ? 4000 : 1));
      sqlType = size > 4000 ? SQL_WLONGVARCHAR : SQL_WVARCHAR;
      b.buffer = QByteArray(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
      if (output) b.buffer.resize(qMax<qsizetype>(b.buffer.size(), 8002));
      if (b.buffer.isEmpty()) b.buffer.resize(2);
      if (!null) b.indicator = SQLLEN(text.size() * 2);
      break;
    }
  }
  return SQLBindParameter(st, n, io, cType, sqlType, size, digits, b.buffer.data(), SQLLEN(b.buffer.size()), &b.indicator);
}

QVariant outputValue(FieldType type, const Bound& b) {
  if (b.indicator == SQL_NULL_DATA) return {};
  const char* d = b.buffer.constData();
  switch (kindOf(type)) {
    case Kind::Int: return int(*reinterpret_cast<const SQLINTEGER*>(d));
    case Kind::Double: return *reinterpret_cast<const double*>(d);
    case Kind::Bit: return *reinterpret_cast<const unsigned char*>(d) != 0;
    case Kind::Timestamp: {
      const auto* t = reinterpret_cast<const SQL_TIMESTAMP_STRUCT*>(d);
      return QDateTime(QDate(t->year, t->month, t->day), QTime(t->hour, t->minute, t->second, int(t->fraction / 1000000)));
    }
    default: {
      const qsizetype bytes = qMin<qsizetype>(b.indicator, b.buffer.size());
      return QString::fromUtf16(reinterpret_cast<const char16_t*>(d), bytes / 2);
    }
  }
}

// The names and SQL types of the current result's columns.
QStringList describeColumns(SQLHSTMT st, SQLSMALLINT columns, QVector<SQLSMALLINT>& types) {
  QStringList names;
  types.clear();
  for (SQLUSMALLINT c = 1; c <= SQLUSMALLINT(columns); ++c) {
    SQLWCHAR name[256] = {0};
    SQLSMALLINT nameLength = 0, type = 0, digits = 0, nullable = 0;
    SQLULEN size = 0;
    SQLDescribeColW(st, c, name, 256, &nameLength, &type, &size, &digits, &nullable);
    names << QString::fromUtf16(reinterpret_cast<const char16_t*>(name), qMin<int>(nameLength, 255));
    types << type;
  }
  return names;
}

// A statement handle of the connection, freed when it goes out of scope unless handed on.
class Stmt {
 public:
  explicit Stmt(SQLHSTMT h = nullptr) : m_h(h) {}
  ~Stmt() { reset(); }
  Stmt(const Stmt&) = delete;
  Stmt& operator=(const Stmt&) = delete;
  SQLHSTMT get() const { return m_h; }
  SQLHSTMT release() { return std::exchange(m_h, nullptr); }
  void adopt(SQLHSTMT h) {
    reset();
    m_h = h;
  }
  // Frees the handle; FreeTDS cancels what the server still sends of it first. False when that
  // failed (the link is gone).
  bool reset() {
    const bool ok = !m_h || SQL_SUCCEEDED(SQLFreeHandle(SQL_HANDLE_STMT, m_h));
    m_h = nullptr;
    return ok;
  }

 private:
  SQLHSTMT m_h;
};

// What an error of a statement reports: its name, its bound values and its time-out. A row set
// keeps its own copy, so it can report a failure whatever became of the backend that ran it.
struct Origin {
  QString statement;
  QVariantMap bound;
  int timeoutSec = 0;

  Origin(const Request& r, const DataSource& s) : statement(r.statementName), bound(r.params) {
    for (const auto& p : r.procParams) bound.insert(p.name, p.value);
    timeoutSec = r.timeoutSec > 0 ? r.timeoutSec : s.commandTimeoutSec;
  }

  // The error the diagnostics describe. The link counts as lost when the diagnostic record says
  // so (see Diagnostics::linkLost) or the text is a known lost-link message.
  DbError error(const Diagnostics& d, bool lost = false, const QSqlError& e = {}) const {
    QString text = d.text;
    if (text.isEmpty()) text = e.databaseText().isEmpty() ? e.text() : e.databaseText();
    if (text.isEmpty()) text = QStringLiteral("ODBC error");
    if (d.timedOut() && !d.linkLost())
      text = QStringLiteral("Sunucu %1 saniye içinde yanıt vermedi (sorgu zaman aşımı). %2").arg(timeoutSec).arg(text);
    return DbError(statement, text, bound, lost || d.linkLost() || DbError::looksLikeConnectionLoss(text));
  }
  // A list whose connection was closed on purpose (closed or reopened by its own side): ended,
  // and no lost link.
  DbError closed() const {
    return DbError(statement, QStringLiteral("The connection was closed before all rows were read"), bound, false);
  }
};

// An ODBC connection through Qt's driver, known by its Qt connection name.
QString connectOdbc(const DataSource& s) {
  const QString name = QStringLiteral("kavlena-mssql-%1").arg(g_counter.fetchAndAddRelaxed(1));
  QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QODBC"), name);
  const QString dsn = QStringLiteral("DRIVER={%1};SERVER=%2;PORT=%3;DATABASE=%4;UID=%5;PWD=%6;APP=%7;"
                                     "TDS_Version=7.4;ClientCharset=UTF-8")
                          .arg(s.odbcDriver, odbcEscape(s.host), QString::number(s.port), odbcEscape(s.database),
                               odbcEscape(s.user), odbcEscape(s.password), odbcEscape(s.applicationName));
  db.setDatabaseName(dsn);
  db.setConnectOptions(
      QStringLiteral("SQL_ATTR_LOGIN_TIMEOUT=%1;SQL_ATTR_CONNECTION_TIMEOUT=%1").arg(s.connectTimeoutSec));
  if (!db.open()) {
    const QString text = db.lastError().text();
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase(name);
    throw DbError(QStringLiteral("CONNECT"), text, {}, true);
  }
  return name;
}

void disconnectOdbc(QString& name) {
  if (name.isEmpty()) return;
  {
    QSqlDatabase db = QSqlDatabase::database(name, false);
    db.close();
  }
  QSqlDatabase::removeDatabase(name);
  name.clear();
}

SQLHDBC dbcOf(const QString& name) {
  return name.isEmpty() ? nullptr : odbcHandle(QSqlDatabase::database(name, false).driver()->handle());
}

// A connection of its own for one long list at a time: FreeTDS runs one statement at a time on a
// connection, so a list read as the grid asks must not hold the connection the other statements
// use. Opened from the backend's data source when a long list first needs it, and kept for the
// next one. The backend and the list reading from it share it: closing the backend ends the
// list ("closed"); a list read to its end, or given up (destroyed), frees the statement, and FreeTDS
// cancels what the server still had to send.
struct ListLink {
  QString name;           // the Qt connection
  Stmt statement;         // the list being read; null while the link is free
  bool closed = false;    // closed by the backend: the list ends
  bool lost = false;      // the link failed: never used again
  ~ListLink() { close(); }
  bool isFree() const { return !closed && !lost && !statement.get(); }
  void endStatement() {
    if (!statement.reset()) lost = true;
  }
  void close() {
    endStatement();
    closed = true;
    disconnectOdbc(name);
  }
};

// The rows of a statement. A long list reads on its own connection as a reader asks for rows;
// any other statement is read to its end as it runs, so its connection is free at once for the
// next statement.
class OdbcRowSet : public RowSet {
 public:
  OdbcRowSet(SQLHSTMT st, SQLSMALLINT columns, Origin origin) : m_origin(std::move(origin)) {
    setColumns(describeColumns(st, columns, m_types));
  }
  ~OdbcRowSet() override {
    if (m_link) m_link->endStatement();  // the user left the list: the rest is cancelled
  }

  // Reads the list on `link` (whose statement it is) as readers ask.
  void readOn(std::shared_ptr<ListLink> link) { m_link = std::move(link); }

  // Reads every row now and frees the statement; throws the statement's error.
  void readToEnd(Stmt& st) {
    QVector<QVariant> row(columnCount());
    for (;;) {
      const SQLRETURN rc = next(st.get(), row.data());
      if (rc == SQL_NO_DATA) break;
      storeRow(row.data());
    }
    finish(st.get());
    if (!st.reset()) throw m_origin.error({}, true);
    sourceEnded();
  }

 protected:
  bool fetchRow(QVariant* row) override {
    if (!m_link) return false;
    if (m_link->closed) {
      m_link.reset();
      throw m_origin.closed();
    }
    SQLHSTMT st = m_link->statement.get();
    try {
      if (next(st, row) == SQL_SUCCESS) return true;
      finish(st);
    } catch (const DbError& e) {
      if (e.connectionLost()) m_link->lost = true;
      m_link->endStatement();
      m_link.reset();
      throw;
    }
    m_link->endStatement();  // read to its end: the link is free for the next list
    m_link.reset();
    return false;
  }

 private:
  // Reads the next row into `row`: SQL_SUCCESS, or SQL_NO_DATA at the result's end.
  SQLRETURN next(SQLHSTMT st, QVariant* row) {
    const SQLRETURN rc = SQLFetch(st);
    if (rc == SQL_NO_DATA) return rc;
    bool ok = SQL_SUCCEEDED(rc);
    for (int c = 0; ok && c < m_types.size(); ++c) row[c] = readColumn(st, SQLUSMALLINT(c + 1), m_types[c], ok);
    if (!ok) throw m_origin.error(diagnostics(SQL_HANDLE_STMT, st));
    return SQL_SUCCESS;
  }

  // Consumes the statement's further results (counts, messages), so its errors are seen.
  void finish(SQLHSTMT st) {
    SQLRETURN more;
    while ((more = SQLMoreResults(st)) != SQL_NO_DATA)
      if (!SQL_SUCCEEDED(more)) throw m_origin.error(diagnostics(SQL_HANDLE_STMT, st));
  }

  Origin m_origin;
  QVector<SQLSMALLINT> m_types;
  std::shared_ptr<ListLink> m_link;  // null once read to its end, failed or closed
};

class MsSqlBackend : public Backend {
 public:
  ~MsSqlBackend() override { close(); }

  void open(const DataSource& s) override {
    close();
    m_source = s;
    m_lost = false;
    m_inTransaction = false;
    m_name = connectOdbc(s);
  }

  void close() override {
    // Long lists still being read end as closed; their links go with the backend.
    for (const auto& link : m_lists) link->close();
    m_lists.clear();
    disconnectOdbc(m_name);
  }

  // A connection whose link was lost stays closed until it is opened again.
  bool isOpen() const override {
    return !m_lost && !m_name.isEmpty() && QSqlDatabase::database(m_name, false).isOpen();
  }

  // Statements go to the server directly with their parameters (sp_executesql on SQL Server):
  // one round trip, and no prepared statement left to release afterwards.
  Result exec(const Request& r) override {
    ensureOpen(r);
    const Origin origin(r, m_source);
    // A long list runs on a link of its own, unless a transaction holds this connection (the
    // list must see what the transaction did) or no link can be had (then it is read here).
    std::shared_ptr<ListLink> link = r.longList && !m_inTransaction ? freeListLink() : nullptr;
    if (!link) return run(r, origin, nullptr);
    try {
      return run(r, origin, link);
    } catch (const DbError& e) {
      // A link kept from an earlier list may have been closed by the server meanwhile (an idle
      // session): the list gets a new one, once.
      if (!e.connectionLost()) throw;
      link = freeListLink();
      if (!link) throw;
      return run(r, origin, link);
    }
  }

  // A procedure through the ODBC call escape (an RPC on SQL Server). Its outputs are read once
  // every result has been consumed, from buffers that live that long.
  Result call(const Request& r) override {
    ensureOpen(r);
    const Origin origin(r, m_source);
    Stmt st(statement(r, dbcOf(m_name)));
    QStringList marks;
    for (int i = 0; i < r.procParams.size(); ++i) marks << QStringLiteral("?");
    const QString call = QStringLiteral("{CALL %1(%2)}").arg(r.text, marks.join(','));
    std::u16string text(reinterpret_cast<const char16_t*>(call.utf16()), size_t(call.size()));
    if (!SQL_SUCCEEDED(SQLPrepareW(st.get(), reinterpret_cast<SQLWCHAR*>(text.data()), SQLINTEGER(text.size()))))
      fail(origin.error(diagnostics(SQL_HANDLE_STMT, st.get())));
    QVector<Bound> bound(r.procParams.size());
    for (int i = 0; i < r.procParams.size(); ++i) {
      const auto& prm = r.procParams[i];
      if (!SQL_SUCCEEDED(bindParam(st.get(), SQLUSMALLINT(i + 1), kindOf(prm.type), prm.direction == pdOutput,
                                   prm.value, bound[i])))
        fail(origin.error(diagnostics(SQL_HANDLE_STMT, st.get())));
    }
    SQLRETURN rc = SQLExecute(st.get());
    if (!SQL_SUCCEEDED(rc) && rc != SQL_NO_DATA) fail(origin.error(diagnostics(SQL_HANDLE_STMT, st.get())));
    Result res;
    for (;;) {  // every result in turn; the first with columns is the procedure's row set
      SQLSMALLINT columns = 0;
      SQLNumResultCols(st.get(), &columns);
      if (columns > 0) {
        QVector<SQLSMALLINT> types;
        auto copy = std::make_shared<MemoryRowSet>(describeColumns(st.get(), columns, types));
        QVector<QVariant> row(columns);
        for (;;) {  // rows of this result only: SQLFetch ends at the result's end
          rc = SQLFetch(st.get());
          if (rc == SQL_NO_DATA) break;
          if (!SQL_SUCCEEDED(rc)) fail(origin.error(diagnostics(SQL_HANDLE_STMT, st.get())));
          for (int c = 0; c < columns; ++c) {
            bool ok = true;
            row[c] = readColumn(st.get(), SQLUSMALLINT(c + 1), types[c], ok);
            if (!ok) fail(origin.error(diagnostics(SQL_HANDLE_STMT, st.get())));
          }
          copy->addRow(row);
        }
        copy->fetchAll();
        if (!res.rows) res.rows = copy;
      }
      rc = SQLMoreResults(st.get());
      if (rc == SQL_NO_DATA) break;
      if (!SQL_SUCCEEDED(rc)) fail(origin.error(diagnostics(SQL_HANDLE_STMT, st.get())));
    }
    for (int i = 0; i < r.procParams.size(); ++i)
      if (r.procParams[i].direction == pdOutput)
        res.outputs.insert(r.procParams[i].name, outputValue(r.procParams[i].type, bound[i]));
    return res;
  }

  void setSessionInit(std::shared_ptr<const Request> init) override { m_sessionInit = std::move(init); }

  void begin() override {
    transaction(&QSqlDatabase::transaction, "BEGIN TRANSACTION");
    m_inTransaction = true;
  }
  void commit() override {
    transaction(&QSqlDatabase::commit, "COMMIT");
    m_inTransaction = false;
  }
  void rollback() override {
    m_inTransaction = false;
    transaction(&QSqlDatabase::rollback, "ROLLBACK");
  }

 private:
  // At most this many long lists are read at once on links of their own (grids on several pages);
  // one more is read to its end on the connection itself.
  static constexpr int kMaxLists = 4;

  void ensureOpen(const Request& r) {
    if (!isOpen()) throw DbError(r.statementName, QStringLiteral("Database is not open"), r.params, true);
  }

  // Runs a statement on the connection, or on `link` for a long list read as readers ask.
  Result run(const Request& r, const Origin& origin, const std::shared_ptr<ListLink>& link) {
    const PositionalSql p = toPositional(r.text);
    Stmt st(statement(r, link ? dbcOf(link->name) : dbcOf(m_name), link));
    QVector<Bound> bound(p.names.size());
    for (int i = 0; i < p.names.size(); ++i) {
      const QVariant v = r.params.value(p.names[i]);
      if (!SQL_SUCCEEDED(bindParam(st.get(), SQLUSMALLINT(i + 1), kindOf(v), false, v, bound[i])))
        fail(origin.error(diagnostics(SQL_HANDLE_STMT, st.get())), link);
    }
    std::u16string text(reinterpret_cast<const char16_t*>(p.text.utf16()), size_t(p.text.size()));
    SQLRETURN rc = SQLExecDirectW(st.get(), reinterpret_cast<SQLWCHAR*>(text.data()), SQLINTEGER(text.size()));
    if (!SQL_SUCCEEDED(rc) && rc != SQL_NO_DATA) fail(origin.error(diagnostics(SQL_HANDLE_STMT, st.get())), link);
    Result res;
    for (;;) {  // the first result with columns is the row set; counts before it are taken
      SQLLEN count = -1;
      if (SQLRowCount(st.get(), &count) == SQL_SUCCESS && count >= 0) res.rowsAffected = int(count);
      SQLSMALLINT columns = 0;
      SQLNumResultCols(st.get(), &columns);
      if (columns > 0) {
        auto rows = std::make_shared<OdbcRowSet>(st.get(), columns, origin);
        if (link) {
          link->statement.adopt(st.release());
          rows->readOn(link);
        } else {
          try {
            rows->readToEnd(st);
          } catch (const DbError& e) {
            fail(e, nullptr);
          }
        }
        res.rows = rows;
        return res;
      }
      rc = SQLMoreResults(st.get());
      if (rc == SQL_NO_DATA) return res;
      if (!SQL_SUCCEEDED(rc)) fail(origin.error(diagnostics(SQL_HANDLE_STMT, st.get())), link);
    }
  }

  // A link free for a long list: one whose list ended, or a new one; null when none can be had.
  std::shared_ptr<ListLink> freeListLink() {
    m_lists.erase(std::remove_if(m_lists.begin(), m_lists.end(), [](const auto& l) { return l->lost; }),
                  m_lists.end());
    for (const auto& link : m_lists)
      if (link->isFree()) return link;
    if (int(m_lists.size()) >= kMaxLists) return nullptr;
    auto link = std::make_shared<ListLink>();
    try {
      link->name = connectOdbc(m_source);
      // The link's session starts as the connection's did (the login it carries).
      if (m_sessionInit) run(*m_sessionInit, Origin(*m_sessionInit, m_source), link);
    } catch (const DbError&) {
      return nullptr;  // the server refuses another session: the list is read here instead
    }
    m_lists.push_back(link);
    return link;
  }

  // A new statement handle on `dbc` (the connection, or `link`) with the command time-out set.
  SQLHSTMT statement(const Request& r, SQLHDBC dbc, const std::shared_ptr<ListLink>& link = nullptr) {
    SQLHSTMT st = nullptr;
    if (!dbc || !SQL_SUCCEEDED(SQLAllocHandle(SQL_HANDLE_STMT, dbc, &st)))
      fail(Origin(r, m_source).error(diagnostics(SQL_HANDLE_DBC, dbc), true), link);
    const int t = r.timeoutSec > 0 ? r.timeoutSec : m_source.commandTimeoutSec;
    if (t > 0) SQLSetStmtAttr(st, SQL_ATTR_QUERY_TIMEOUT, reinterpret_cast<SQLPOINTER>(qintptr(t)), 0);
    return st;
  }

  void transaction(bool (QSqlDatabase::*op)(), const char* what) {
    Request r;
    r.statementName = QString::fromLatin1(what);
    ensureOpen(r);
    QSqlDatabase db = QSqlDatabase::database(m_name, false);
    if (!(db.*op)()) fail(Origin(r, m_source).error(diagnostics(SQL_HANDLE_DBC, dbcOf(m_name)), false, db.lastError()));
  }

  // Throws `e`; a lost link marks the connection it happened on (a list's link, or this one)
  // as lost.
  [[noreturn]] void fail(const DbError& e, const std::shared_ptr<ListLink>& link = nullptr) {
    if (e.connectionLost()) {
      if (link)
        link->lost = true;
      else
        m_lost = true;
    }
    throw e;
  }

  DataSource m_source;
  QString m_name;
  bool m_lost = false;
  bool m_inTransaction = false;
  std::vector<std::shared_ptr<ListLink>> m_lists;  // links for long lists, opened as needed
  std::shared_ptr<const Request> m_sessionInit;     // run first on every link
};

}  // namespace

std::unique_ptr<Backend> makeMsSqlBackend() { return std::make_unique<MsSqlBackend>(); }

}  // namespace db
