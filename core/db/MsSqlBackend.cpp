// SQL Server through Qt's ODBC driver and FreeTDS.
//
// FreeTDS runs one statement at a time on a connection: a result must be read to its end before
// the next statement starts. A row set is handed out unread so a grid shows its first block at
// once; the next statement on the connection first reads what is left of it into memory.
// Procedure calls go straight to ODBC: the server sends output parameters after the rows, so
// they are read only once every result has been consumed, into buffers that live that long.
#include "core/db/Backend.h"
#include "core/db/DbError.h"
#include "core/db/SqlText.h"

#include <QAtomicInt>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlResult>
#include <algorithm>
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

// A bound procedure parameter: its buffer stays put until the call's outputs have been read.
struct Bound {
  QByteArray buffer;
  SQLLEN indicator = SQL_NULL_DATA;
};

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

  Result exec(const Request& r) override {
    settle(r);
    const PositionalSql p = toPositional(r.text);
    QSqlQuery q(QSqlDatabase::database(m_name, false));
    q.setForwardOnly(true);
    if (!q.prepare(p.text)) fail(r, q);
    setTimeout(odbcHandle(q.result()->handle()), r.timeoutSec);
    for (const QString& name : p.names) q.addBindValue(r.params.value(name));
    if (!q.exec()) fail(r, q);
    Result res;
    res.rowsAffected = q.numRowsAffected();
    if (q.isSelect()) {
      auto rows = std::make_shared<CursorRowSet>(std::move(q));
      m_open = rows;
      res.rows = rows;
    }
    return res;
  }

  Result call(const Request& r) override {
    settle(r);
    SQLHDBC dbc = odbcHandle(QSqlDatabase::database(m_name, false).driver()->handle());
    SQLHSTMT st = nullptr;
    if (!dbc || !SQL_SUCCEEDED(SQLAllocHandle(SQL_HANDLE_STMT, dbc, &st)))
      raise(r, diagnostics(SQL_HANDLE_DBC, dbc), r.procParams.isEmpty());
    struct Free {
      SQLHSTMT st;
      ~Free() { SQLFreeHandle(SQL_HANDLE_STMT, st); }
    } freeLater{st};
    setTimeout(st, r.timeoutSec);

    QStringList marks;
    for (int i = 0; i < r.procParams.size(); ++i) marks << QStringLiteral("?");
    const QString text = QStringLiteral("{CALL %1(%2)}").arg(r.text, marks.join(','));
    std::u16string wide(reinterpret_cast<const char16_t*>(text.utf16()), size_t(text.size()));
    if (!SQL_SUCCEEDED(SQLPrepareW(st, reinterpret_cast<SQLWCHAR*>(wide.data()), SQLINTEGER(wide.size()))))
      raise(r, diagnostics(SQL_HANDLE_STMT, st));

    QVector<Bound> bound(r.procParams.size());
    for (int i = 0; i < r.procParams.size(); ++i) bind(st, SQLUSMALLINT(i + 1), r.procParams[i], bound[i]);

    Result res;
    SQLRETURN rc = SQLExecute(st);
    if (!SQL_SUCCEEDED(rc) && rc != SQL_NO_DATA) raise(r, diagnostics(SQL_HANDLE_STMT, st));
    // Every result in turn; the first with columns is the procedure's row set.
    for (;;) {
      SQLSMALLINT columns = 0;
      SQLNumResultCols(st, &columns);
      if (columns > 0) {
        auto rows = readRows(r, st, columns);
        if (!res.rows) res.rows = rows;
      }
      rc = SQLMoreResults(st);
      if (rc == SQL_NO_DATA) break;
      if (!SQL_SUCCEEDED(rc)) raise(r, diagnostics(SQL_HANDLE_STMT, st));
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
  // Reads to its end whatever row set is still open on the connection, so the next statement
  // can start.
  void settle(const Request& r) {
    if (!isOpen()) throw DbError(r.statementName, QStringLiteral("Database is not open"), r.params, true);
    if (auto open = m_open.lock(); open && !open->atEnd()) open->fetchAll();
    m_open.reset();
  }

  void transaction(bool (QSqlDatabase::*op)(), const char* what) {
    Request r;
    r.statementName = QString::fromLatin1(what);
    settle(r);
    QSqlDatabase db = QSqlDatabase::database(m_name, false);
    if (!(db.*op)()) raise(r, diagnostics(SQL_HANDLE_DBC, odbcHandle(db.driver()->handle())), false, db.lastError());
  }

  void setTimeout(SQLHSTMT stmt, int seconds) {
    const int t = seconds > 0 ? seconds : m_source.commandTimeoutSec;
    if (stmt && t > 0) SQLSetStmtAttr(stmt, SQL_ATTR_QUERY_TIMEOUT, reinterpret_cast<SQLPOINTER>(qintptr(t)), 0);
  }

  [[noreturn]] void fail(const Request& r, const QSqlQuery& q) {
    raise(r, diagnostics(SQL_HANDLE_STMT, odbcHandle(q.result()->handle())), false, q.lastError());
  }

  // Throws the error the diagnostics describe. The link counts as lost when an SQLSTATE of
  // class 08 says so, or the driver's text is one of the known connection-loss texts.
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
    if (lost) {
      m_lost = true;
      m_open.reset();
    }
    throw DbError(r.statementName, text, bound, lost);
  }

  static void bind(SQLHSTMT st, SQLUSMALLINT n, const Request::ProcParam& p, Bound& b) {
    const bool null = !p.value.isValid() || p.value.isNull();
    const SQLSMALLINT io = p.direction == pdOutput ? SQL_PARAM_INPUT_OUTPUT : SQL_PARAM_INPUT;
    SQLSMALLINT cType = SQL_C_WCHAR, sqlType = SQL_WVARCHAR;
    SQLULEN size = 0;
    SQLSMALLINT digits = 0;
    switch (p.type) {
      case ftInteger: {
        cType = SQL_C_SLONG, sqlType = SQL_INTEGER;
        const SQLINTEGER v = null ? 0 : SQLINTEGER(value::integer(p.value));
        b.buffer = QByteArray(reinterpret_cast<const char*>(&v), sizeof v);
        break;
      }
      case ftFloat: {
        cType = SQL_C_DOUBLE, sqlType = SQL_DOUBLE;
        const double v = null ? 0 : value::real(p.value);
        b.buffer = QByteArray(reinterpret_cast<const char*>(&v), sizeof v);
        break;
      }
      case ftBoolean: {
        cType = SQL_C_BIT, sqlType = SQL_BIT;
        const unsigned char v = !null && value::boolean(p.value);
        b.buffer = QByteArray(reinterpret_cast<const char*>(&v), sizeof v);
        break;
      }
      case ftDate:
      case ftDateTime: {
        cType = SQL_C_TYPE_TIMESTAMP, sqlType = SQL_TYPE_TIMESTAMP, size = 23, digits = 3;
        const QDateTime dt = value::dateTime(p.value);
        SQL_TIMESTAMP_STRUCT t{};
        if (dt.isValid()) {
          t.year = SQLSMALLINT(dt.date().year()), t.month = SQLUSMALLINT(dt.date().month()), t.day = SQLUSMALLINT(dt.date().day());
          t.hour = SQLUSMALLINT(dt.time().hour()), t.minute = SQLUSMALLINT(dt.time().minute()), t.second = SQLUSMALLINT(dt.time().second());
          t.fraction = SQLUINTEGER(dt.time().msec()) * 1000000;
        }
        b.buffer = QByteArray(reinterpret_cast<const char*>(&t), sizeof t);
        break;
      }
      default: {
        const QString s = null ? QString() : value::str(p.value);
        size = SQLULEN(qMax<qsizetype>(s.size(), p.direction == pdOutput ? 4000 : 1));
        b.buffer = QByteArray(reinterpret_cast<const char*>(s.utf16()), s.size() * 2);
        if (p.direction == pdOutput) b.buffer.resize(qMax<qsizetype>(b.buffer.size(), 8002));
        b.indicator = null ? SQL_NULL_DATA : SQLLEN(s.size() * 2);
        SQLBindParameter(st, n, io, cType, sqlType, size, 0, b.buffer.data(), SQLLEN(b.buffer.size()), &b.indicator);
        return;
      }
    }
    b.indicator = null ? SQL_NULL_DATA : 0;
    SQLBindParameter(st, n, io, cType, sqlType, size, digits, b.buffer.data(), SQLLEN(b.buffer.size()), &b.indicator);
  }

  static QVariant outputValue(FieldType type, const Bound& b) {
    if (b.indicator == SQL_NULL_DATA) return {};
    const char* d = b.buffer.constData();
    switch (type) {
      case ftInteger: return int(*reinterpret_cast<const SQLINTEGER*>(d));
      case ftFloat: return *reinterpret_cast<const double*>(d);
      case ftBoolean: return *reinterpret_cast<const unsigned char*>(d) != 0;
      case ftDate:
      case ftDateTime: {
        const auto* t = reinterpret_cast<const SQL_TIMESTAMP_STRUCT*>(d);
        return QDateTime(QDate(t->year, t->month, t->day), QTime(t->hour, t->minute, t->second, int(t->fraction / 1000000)));
      }
      default: {
        const qsizetype bytes = qMin<qsizetype>(b.indicator, b.buffer.size());
        return QString::fromUtf16(reinterpret_cast<const char16_t*>(d), bytes / 2);
      }
    }
  }

  RowSetPtr readRows(const Request& r, SQLHSTMT st, SQLSMALLINT columns) {
    QStringList names;
    QVector<SQLSMALLINT> types;
    for (SQLUSMALLINT c = 1; c <= SQLUSMALLINT(columns); ++c) {
      SQLWCHAR name[256] = {0};
      SQLSMALLINT nameLength = 0, type = 0, digits = 0, nullable = 0;
      SQLULEN size = 0;
      SQLDescribeColW(st, c, name, 256, &nameLength, &type, &size, &digits, &nullable);
      names << QString::fromUtf16(reinterpret_cast<const char16_t*>(name), qMin<int>(nameLength, 255));
      types << type;
    }
    auto rows = std::make_shared<MemoryRowSet>(names);
    QVector<QVariant> row(columns);
    for (;;) {
      const SQLRETURN rc = SQLFetch(st);
      if (rc == SQL_NO_DATA) break;
      if (!SQL_SUCCEEDED(rc)) raise(r, diagnostics(SQL_HANDLE_STMT, st));
      for (int c = 0; c < columns; ++c) {
        bool ok = true;
        row[c] = readColumn(st, SQLUSMALLINT(c + 1), types[c], ok);
        if (!ok) raise(r, diagnostics(SQL_HANDLE_STMT, st));
      }
      rows->addRow(row);
    }
    rows->fetchAll();
    return rows;
  }

  DataSource m_source;
  QString m_name;
  bool m_lost = false;
  std::weak_ptr<RowSet> m_open;  // the last row set handed out, perhaps not yet read to its end
};

}  // namespace

std::unique_ptr<Backend> makeMsSqlBackend() { return std::make_unique<MsSqlBackend>(); }

}  // namespace db
