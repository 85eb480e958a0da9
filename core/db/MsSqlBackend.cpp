// SQL Server through Qt's ODBC driver and FreeTDS.
//
// FreeTDS runs one statement at a time on a connection: a result must be read to its end before
// the next statement starts. A row set is read to its end in the background from the moment its
// statement has run, so a grid shows its first block at once; the next statement on the
// connection waits until that reading is done.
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
#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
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
  void reset() {
    if (m_h) SQLFreeHandle(SQL_HANDLE_STMT, m_h);
    m_h = nullptr;
  }

 private:
  SQLHSTMT m_h;
};

// Rows of a statement, read by a thread of their own from the moment the statement has run: a
// grid takes its first block as soon as it has arrived, and the statement is read to its end
// (its further results consumed, its handle freed) without waiting for the grid, so the
// connection is soon free for the next statement, which waits for that (settle()).
class OdbcRowSet : public RowSet {
 public:
  using Fail = std::function<void(const Diagnostics&)>;  // throws the statement's error
  OdbcRowSet(SQLHSTMT st, SQLSMALLINT columns, QString statement, Fail fail)
      : m_st(st), m_statement(std::move(statement)), m_fail(std::move(fail)) {
    setColumns(describeColumns(st, columns, m_types));
    m_reader = std::thread([this] { read(); });
  }
  ~OdbcRowSet() override { stop(); }
  // Waits until the statement has been read to its end (or has failed).
  void settle() {
    if (m_reader.joinable()) m_reader.join();
    m_st.reset();
  }
  // The connection is closing: reading stops, and a later read fails as a lost link that names
  // the statement whose rows were lost.
  void abandon() {
    stop();
    m_abandoned = true;
  }

 protected:
  bool fetchRow(QVariant* row) override {
    if (m_abandoned)
      throw DbError(m_statement, QStringLiteral("The connection was closed before all rows were read"), {}, true);
    std::unique_lock<std::mutex> lock(m_mutex);
    m_arrived.wait(lock, [this] { return !m_rows.empty() || m_done; });
    if (!m_rows.empty()) {
      QVector<QVariant>& next = m_rows.front();
      for (int c = 0; c < next.size(); ++c) row[c] = std::move(next[c]);
      m_rows.pop_front();
      return true;
    }
    if (m_failed) {
      m_failed = false;
      const Diagnostics d = m_diagnostics;
      lock.unlock();
      m_fail(d);
    }
    return false;
  }

 private:
  void read() {
    SQLHSTMT st = m_st.get();
    QVector<QVariant> row(m_types.size());
    Diagnostics failure;
    bool failed = false;
    while (!m_stop) {
      const SQLRETURN rc = SQLFetch(st);
      if (rc == SQL_NO_DATA) {
        SQLRETURN more;
        while ((more = SQLMoreResults(st)) != SQL_NO_DATA && !m_stop)
          if (!SQL_SUCCEEDED(more)) {
            failure = diagnostics(SQL_HANDLE_STMT, st), failed = true;
            break;
          }
        break;
      }
      bool ok = SQL_SUCCEEDED(rc);
      for (int c = 0; ok && c < row.size(); ++c) row[c] = readColumn(st, SQLUSMALLINT(c + 1), m_types[c], ok);
      if (!ok) {
        failure = diagnostics(SQL_HANDLE_STMT, st), failed = true;
        break;
      }
      std::lock_guard<std::mutex> lock(m_mutex);
      m_rows.push_back(row);
      m_arrived.notify_one();
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    m_done = true;
    m_failed = failed;
    m_diagnostics = failure;
    m_arrived.notify_all();
  }

  void stop() {
    m_stop = true;
    settle();
  }

  Stmt m_st;
  QString m_statement;
  QVector<SQLSMALLINT> m_types;
  Fail m_fail;
  bool m_abandoned = false;
  std::thread m_reader;
  std::atomic<bool> m_stop{false};
  std::mutex m_mutex;
  std::condition_variable m_arrived;
  std::deque<QVector<QVariant>> m_rows;  // read, not yet taken
  bool m_done = false;
  bool m_failed = false;
  Diagnostics m_diagnostics;
};

class MsSqlBackend : public Backend {
 public:
  ~MsSqlBackend() override { close(); }

  void open(const DataSource& s) override {
    close();
    m_source = s;
    m_lost = false;
    m_name = QStringLiteral("kavlena-mssql-%1").arg(g_counter.fetchAndAddRelaxed(1));
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QODBC"), m_name);
    const QString dsn = QStringLiteral("DRIVER={%1};SERVER=%2;PORT=%3;DATABASE=%4;UID=%5;PWD=%6;APP=%7;"
                                       "TDS_Version=7.4;ClientCharset=UTF-8")
                            .arg(s.odbcDriver, odbcEscape(s.host), QString::number(s.port),
                                 odbcEscape(s.database), odbcEscape(s.user), odbcEscape(s.password),
                                 odbcEscape(s.applicationName));
    db.setDatabaseName(dsn);
    db.setConnectOptions(QStringLiteral("SQL_ATTR_LOGIN_TIMEOUT=%1;SQL_ATTR_CONNECTION_TIMEOUT=%1")
                             .arg(s.connectTimeoutSec));
    if (!db.open()) {
      const QString text = db.lastError().text();
      db = QSqlDatabase();
      QSqlDatabase::removeDatabase(m_name);
      m_name.clear();
      throw DbError(QStringLiteral("CONNECT"), text, {}, true);
    }
  }

  void close() override {
    if (auto open = m_open.lock()) open->abandon();
    m_open.reset();
    if (m_name.isEmpty()) return;
    {
      QSqlDatabase db = QSqlDatabase::database(m_name, false);
      db.close();
    }
    QSqlDatabase::removeDatabase(m_name);
    m_name.clear();
  }

  // A connection whose link was lost stays closed until it is opened again.
  bool isOpen() const override {
    return !m_lost && !m_name.isEmpty() && QSqlDatabase::database(m_name, false).isOpen();
  }

  // Statements go to the server directly with their parameters (sp_executesql on SQL Server):
  // one round trip, and no prepared statement left to release afterwards.
  Result exec(const Request& r) override {
    settle(r);
    const PositionalSql p = toPositional(r.text);
    Stmt st(statement(r));
    QVector<Bound> bound(p.names.size());
    for (int i = 0; i < p.names.size(); ++i) {
      const QVariant v = r.params.value(p.names[i]);
      if (!SQL_SUCCEEDED(bindParam(st.get(), SQLUSMALLINT(i + 1), kindOf(v), false, v, bound[i])))
        raise(r, diagnostics(SQL_HANDLE_STMT, st.get()));
    }
    std::u16string text(reinterpret_cast<const char16_t*>(p.text.utf16()), size_t(p.text.size()));
    SQLRETURN rc = SQLExecDirectW(st.get(), reinterpret_cast<SQLWCHAR*>(text.data()), SQLINTEGER(text.size()));
    if (!SQL_SUCCEEDED(rc) && rc != SQL_NO_DATA) raise(r, diagnostics(SQL_HANDLE_STMT, st.get()));
    Result res;
    for (;;) {  // the first result with columns is the row set; counts before it are taken
      SQLLEN count = -1;
      if (SQLRowCount(st.get(), &count) == SQL_SUCCESS && count >= 0) res.rowsAffected = int(count);
      SQLSMALLINT columns = 0;
      SQLNumResultCols(st.get(), &columns);
      if (columns > 0) {
        auto rows = std::make_shared<OdbcRowSet>(st.release(), columns, r.statementName,
                                                 [this, r](const Diagnostics& d) { raise(r, d); });
        m_open = rows;
        res.rows = rows;
        return res;
      }
      rc = SQLMoreResults(st.get());
      if (rc == SQL_NO_DATA) return res;
      if (!SQL_SUCCEEDED(rc)) raise(r, diagnostics(SQL_HANDLE_STMT, st.get()));
    }
  }

  // A procedure through the ODBC call escape (an RPC on SQL Server). Its outputs are read once
  // every result has been consumed, from buffers that live that long.
  Result call(const Request& r) override {
    settle(r);
    Stmt st(statement(r));
    QStringList marks;
    for (int i = 0; i < r.procParams.size(); ++i) marks << QStringLiteral("?");
    const QString call = QStringLiteral("{CALL %1(%2)}").arg(r.text, marks.join(','));
    std::u16string text(reinterpret_cast<const char16_t*>(call.utf16()), size_t(call.size()));
    if (!SQL_SUCCEEDED(SQLPrepareW(st.get(), reinterpret_cast<SQLWCHAR*>(text.data()), SQLINTEGER(text.size()))))
      raise(r, diagnostics(SQL_HANDLE_STMT, st.get()));
    QVector<Bound> bound(r.procParams.size());
    for (int i = 0; i < r.procParams.size(); ++i) {
      const auto& prm = r.procParams[i];
      if (!SQL_SUCCEEDED(bindParam(st.get(), SQLUSMALLINT(i + 1), kindOf(prm.type), prm.direction == pdOutput,
                                   prm.value, bound[i])))
        raise(r, diagnostics(SQL_HANDLE_STMT, st.get()));
    }
    SQLRETURN rc = SQLExecute(st.get());
    if (!SQL_SUCCEEDED(rc) && rc != SQL_NO_DATA) raise(r, diagnostics(SQL_HANDLE_STMT, st.get()));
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
          if (!SQL_SUCCEEDED(rc)) raise(r, diagnostics(SQL_HANDLE_STMT, st.get()));
          for (int c = 0; c < columns; ++c) {
            bool ok = true;
            row[c] = readColumn(st.get(), SQLUSMALLINT(c + 1), types[c], ok);
            if (!ok) raise(r, diagnostics(SQL_HANDLE_STMT, st.get()));
          }
          copy->addRow(row);
        }
        copy->fetchAll();
        if (!res.rows) res.rows = copy;
      }
      rc = SQLMoreResults(st.get());
      if (rc == SQL_NO_DATA) break;
      if (!SQL_SUCCEEDED(rc)) raise(r, diagnostics(SQL_HANDLE_STMT, st.get()));
    }
    for (int i = 0; i < r.procParams.size(); ++i)
      if (r.procParams[i].direction == pdOutput)
        res.outputs.insert(r.procParams[i].name, outputValue(r.procParams[i].type, bound[i]));
    return res;
  }

  void begin() override { transaction(&QSqlDatabase::transaction, "BEGIN TRANSACTION"); }
  void commit() override { transaction(&QSqlDatabase::commit, "COMMIT"); }
  void rollback() override { transaction(&QSqlDatabase::rollback, "ROLLBACK"); }

 private:
  // Waits until the last row set handed out has been read to its end, so the next statement
  // can start.
  void settle(const Request& r) {
    if (!isOpen()) throw DbError(r.statementName, QStringLiteral("Database is not open"), r.params, true);
    if (auto open = m_open.lock()) open->settle();
    m_open.reset();
  }

  // A new statement handle with the command time-out set.
  SQLHSTMT statement(const Request& r) {
    SQLHDBC dbc = odbcHandle(QSqlDatabase::database(m_name, false).driver()->handle());
    SQLHSTMT st = nullptr;
    if (!dbc || !SQL_SUCCEEDED(SQLAllocHandle(SQL_HANDLE_STMT, dbc, &st)))
      raise(r, diagnostics(SQL_HANDLE_DBC, dbc), true);
    const int t = r.timeoutSec > 0 ? r.timeoutSec : m_source.commandTimeoutSec;
    if (t > 0) SQLSetStmtAttr(st, SQL_ATTR_QUERY_TIMEOUT, reinterpret_cast<SQLPOINTER>(qintptr(t)), 0);
    return st;
  }

  void transaction(bool (QSqlDatabase::*op)(), const char* what) {
    Request r;
    r.statementName = QString::fromLatin1(what);
    settle(r);
    QSqlDatabase db = QSqlDatabase::database(m_name, false);
    if (!(db.*op)()) raise(r, diagnostics(SQL_HANDLE_DBC, odbcHandle(db.driver()->handle())), false, db.lastError());
  }

  // Throws the error the diagnostics describe. The link counts as lost when the diagnostic
  // record says so (see Diagnostics::linkLost) or the text is a known lost-link message.
  [[noreturn]] void raise(const Request& r, const Diagnostics& d, bool lost = false, const QSqlError& e = {}) {
    QVariantMap bound = r.params;
    for (const auto& p : r.procParams) bound.insert(p.name, p.value);
    QString text = d.text;
    if (text.isEmpty()) text = e.databaseText().isEmpty() ? e.text() : e.databaseText();
    if (text.isEmpty()) text = QStringLiteral("ODBC error");
    const int seconds = r.timeoutSec > 0 ? r.timeoutSec : m_source.commandTimeoutSec;
    if (d.timedOut() && !d.linkLost())
      text = QStringLiteral("Sunucu %1 saniye içinde yanıt vermedi (sorgu zaman aşımı). %2").arg(seconds).arg(text);
    lost = lost || d.linkLost() || DbError::looksLikeConnectionLoss(text);
    if (lost) m_lost = true;
    throw DbError(r.statementName, text, bound, lost);
  }

  DataSource m_source;
  QString m_name;
  bool m_lost = false;
  std::weak_ptr<OdbcRowSet> m_open;  // the last row set handed out, perhaps not yet read to its end
};

}  // namespace

std::unique_ptr<Backend> makeMsSqlBackend() { return std::make_unique<MsSqlBackend>(); }

}  // namespace db
