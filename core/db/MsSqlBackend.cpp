// SQL Server through Qt's ODBC driver and FreeTDS.
#include "core/db/Backend.h"
#include "core/db/DbError.h"
#include "core/db/SqlText.h"

#include <QAtomicInt>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlResult>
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

QVariant typedNull(FieldType t) {
  switch (t) {
    case ftInteger: return QVariant(QMetaType(QMetaType::Int));
    case ftFloat: return QVariant(QMetaType(QMetaType::Double));
    case ftBoolean: return QVariant(QMetaType(QMetaType::Bool));
    case ftDate: return QVariant(QMetaType(QMetaType::QDate));
    case ftDateTime: return QVariant(QMetaType(QMetaType::QDateTime));
    default: return QVariant(QMetaType(QMetaType::QString));
  }
}

class MsSqlBackend : public Backend {
 public:
  ~MsSqlBackend() override { close(); }

  void open(const DataSource& s) override {
    close();
    m_source = s;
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
    if (m_name.isEmpty()) return;
    {
      QSqlDatabase db = QSqlDatabase::database(m_name, false);
      db.close();
    }
    QSqlDatabase::removeDatabase(m_name);
    m_name.clear();
  }

  bool isOpen() const override { return !m_name.isEmpty() && QSqlDatabase::database(m_name, false).isOpen(); }

  Result exec(const Request& r) override {
    const PositionalSql p = toPositional(r.text);
    QSqlQuery q(QSqlDatabase::database(m_name, false));
    q.setForwardOnly(true);
    if (!q.prepare(p.text)) fail(r, q.lastError());
    setTimeout(q, r.timeoutSec);
    for (const QString& name : p.names) q.addBindValue(r.params.value(name));
    if (!q.exec()) fail(r, q.lastError());
    return finish(std::move(q));
  }

  Result call(const Request& r) override {
    QStringList marks;
    for (int i = 0; i < r.procParams.size(); ++i) marks << QStringLiteral("?");
    QSqlQuery q(QSqlDatabase::database(m_name, false));
    q.setForwardOnly(true);
    if (!q.prepare(QStringLiteral("{CALL %1(%2)}").arg(r.text, marks.join(',')))) fail(r, q.lastError());
    setTimeout(q, r.timeoutSec);
    for (const auto& prm : r.procParams) {
      const QVariant v = prm.value.isValid() ? prm.value : typedNull(prm.type);
      q.addBindValue(v, prm.direction == pdOutput ? QSql::InOut : QSql::In);
    }
    if (!q.exec()) fail(r, q.lastError());
    Result res;
    if (q.isSelect()) {
      // Outputs arrive after the rows with SQL Server, so the rows are read first.
      auto rows = std::make_shared<CursorRowSet>(QSqlQuery(q));
      rows->fetchAll();
      res.rows = rows;
    }
    for (int i = 0; i < r.procParams.size(); ++i)
      if (r.procParams[i].direction == pdOutput) res.outputs.insert(r.procParams[i].name, q.boundValue(i));
    return res;
  }

  void begin() override { transaction(&QSqlDatabase::transaction, "BEGIN TRANSACTION"); }
  void commit() override { transaction(&QSqlDatabase::commit, "COMMIT"); }
  void rollback() override { transaction(&QSqlDatabase::rollback, "ROLLBACK"); }

 private:
  void transaction(bool (QSqlDatabase::*op)(), const char* what) {
    QSqlDatabase db = QSqlDatabase::database(m_name, false);
    if (!(db.*op)()) throw DbError(QString::fromLatin1(what), db.lastError().text());
  }

  void setTimeout(QSqlQuery& q, int seconds) {
    const int t = seconds > 0 ? seconds : m_source.commandTimeoutSec;
    const QVariant h = q.result() ? q.result()->handle() : QVariant();
    if (h.isValid() && qstrcmp(h.typeName(), "SQLHANDLE") == 0) {
      SQLHANDLE stmt = *static_cast<const SQLHANDLE*>(h.constData());
      if (stmt) SQLSetStmtAttr(stmt, SQL_ATTR_QUERY_TIMEOUT, reinterpret_cast<SQLPOINTER>(qintptr(t)), 0);
    }
  }

  [[noreturn]] void fail(const Request& r, const QSqlError& e) {
    QVariantMap bound = r.params;
    for (const auto& p : r.procParams) bound.insert(p.name, p.value);
    const QString text = e.databaseText().isEmpty() ? e.text() : e.databaseText();
    throw DbError(r.statementName, text, bound, DbError::looksLikeConnectionLoss(e.text()) ||
                                                    e.nativeErrorCode().startsWith("08"));
  }

  Result finish(QSqlQuery&& q) {
    Result res;
    res.rowsAffected = q.numRowsAffected();
    if (q.isSelect()) res.rows = std::make_shared<CursorRowSet>(std::move(q));
    return res;
  }

  DataSource m_source;
  QString m_name;
};

}  // namespace

std::unique_ptr<Backend> makeMsSqlBackend() { return std::make_unique<MsSqlBackend>(); }

}  // namespace db
