#include "server/SqliteRows.h"

#include "core/db/DbError.h"
#include "server/Procedures.h"
#include "server/ResultTypes.h"

#include <QSqlDriver>
#include <sqlite3.h>

namespace standin {

bool isLostLinkCode(int code) {
  const int primary = code & 0xFF;
  return primary == SQLITE_CANTOPEN || primary == SQLITE_IOERR || primary == SQLITE_NOTADB;
}

// A prepared statement owned jointly by its row set and (weakly) by the session.
class SqliteStatement {
 public:
  SqliteStatement(sqlite3_stmt* stmt) : m_stmt(stmt) {}
  ~SqliteStatement() { finalize(); }
  void finalize() {
    if (m_stmt) sqlite3_finalize(m_stmt);
    m_stmt = nullptr;
  }
  sqlite3_stmt* get() const { return m_stmt; }

 private:
  sqlite3_stmt* m_stmt;
};

namespace {

QVariant columnValue(sqlite3_stmt* st, int i) {
  switch (sqlite3_column_type(st, i)) {
    case SQLITE_INTEGER: return QVariant(qlonglong(sqlite3_column_int64(st, i)));
    case SQLITE_FLOAT: return QVariant(sqlite3_column_double(st, i));
    case SQLITE_TEXT:
      return QVariant(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, i)),
                                        sqlite3_column_bytes(st, i)));
    case SQLITE_BLOB: {
      const void* p = sqlite3_column_blob(st, i);
      return QVariant(QByteArray(static_cast<const char*>(p), sqlite3_column_bytes(st, i)));
    }
    default: return QVariant();
  }
}

[[noreturn]] void fail(sqlite3* db, const QString& statement, int code) {
  throw db::DbError(statement, QString::fromUtf8(sqlite3_errmsg(db)), {}, isLostLinkCode(code));
}

class SqliteRowSet : public db::RowSet {
 public:
  SqliteRowSet(std::shared_ptr<SqliteStatement> st, std::weak_ptr<SqliteSession> session, QString statement,
               QStringList parameters)
      : m_st(std::move(st)), m_session(std::move(session)), m_statement(std::move(statement)),
        m_parameters(std::move(parameters)) {
    sqlite3_stmt* s = m_st->get();
    QStringList names;
    for (int i = 0, n = sqlite3_column_count(s); i < n; ++i) {
      names << QString::fromUtf8(sqlite3_column_name(s, i));
      const char* decl = sqlite3_column_decltype(s, i);
      m_declared << (decl ? QString::fromUtf8(decl).toUpper() : QString());
    }
    setColumns(names);
    // A computed column's type is worked out from the text when a reader asks (the TDS server,
    // which must describe the columns before their rows); the statement may be gone by then.
    if (m_declared.contains(QString())) m_sql = QString::fromUtf8(sqlite3_sql(s));
  }

  QString declaredType(int column) const override {
    if (!m_sql.isEmpty()) {
      if (auto session = m_session.lock(); session && session->isOpen())
        m_declared = resultTypes(session->handle(), m_sql, m_declared, m_parameters);
      m_sql.clear();
    }
    return m_declared.value(column);
  }

  // Steps to the first row; false when there is none.
  bool start() {
    m_pending = step();
    return m_pending;
  }

 protected:
  bool fetchRow(QVariant* row) override {
    if (!m_st) return false;
    if (!m_pending && !step()) return false;
    m_pending = false;
    sqlite3_stmt* s = m_st->get();
    for (int i = 0, n = columnCount(); i < n; ++i) row[i] = columnValue(s, i);
    return true;
  }

 private:
  bool step() {
    if (!m_st) return false;
    auto session = m_session.lock();
    if (!session || !session->isOpen() || !m_st->get()) {
      // The session was closed by its own side (a close or a reopen of the connection): the list
      // ends as closed; the link itself is fine.
      m_st.reset();
      throw db::DbError(m_statement, QStringLiteral("The connection was closed before all rows were read"), {}, false);
    }
    const int rc = sqlite3_step(m_st->get());
    if (rc == SQLITE_ROW) return true;
    if (rc == SQLITE_DONE) {
      m_st.reset();  // finished: the statement goes at once
      return false;
    }
    const int code = sqlite3_extended_errcode(session->handle());
    const QString text = QString::fromUtf8(sqlite3_errmsg(session->handle()));
    m_st.reset();
    throw db::DbError(m_statement, text, {}, isLostLinkCode(code));
  }

  std::shared_ptr<SqliteStatement> m_st;
  std::weak_ptr<SqliteSession> m_session;
  QString m_statement;
  bool m_pending = false;  // the row under the cursor has not been handed out yet
  mutable QStringList m_declared;
  mutable QString m_sql;  // the statement's text while its computed columns are untyped
  QStringList m_parameters;  // the kinds of the bound values, for a selected parameter
};

void bind(sqlite3_stmt* st, int index, const QVariant& raw) {
  const QVariant v = storedForm(raw);
  if (v.isNull()) {
    sqlite3_bind_null(st, index);
    return;
  }
  switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Long:
    case QMetaType::Short:
    case QMetaType::Char:
      sqlite3_bind_int64(st, index, v.toLongLong());
      break;
    case QMetaType::Double:
    case QMetaType::Float:
      sqlite3_bind_double(st, index, v.toDouble());
      break;
    case QMetaType::QByteArray: {
      const QByteArray b = v.toByteArray();
      sqlite3_bind_blob(st, index, b.constData(), int(b.size()), SQLITE_TRANSIENT);
      break;
    }
    default: {
      const QByteArray t = v.toString().toUtf8();
      sqlite3_bind_text(st, index, t.constData(), int(t.size()), SQLITE_TRANSIENT);
    }
  }
}

// The login of the session a statement runs in, for the tables that check who writes. A closed
// session leaves "nobody" behind, never a pointer to itself.
void fnOturumTipi(sqlite3_context* ctx, int, sqlite3_value**) {
  const auto* s = static_cast<const SqliteSession*>(sqlite3_user_data(ctx));
  sqlite3_result_int(ctx, s ? s->kimlik().tip : -1);
}
void fnOturumKullanicisi(sqlite3_context* ctx, int, sqlite3_value**) {
  const auto* s = static_cast<const SqliteSession*>(sqlite3_user_data(ctx));
  if (!s) return sqlite3_result_null(ctx);
  const QByteArray kod = s->kimlik().kullanici.toUtf8();
  sqlite3_result_text(ctx, kod.constData(), int(kod.size()), SQLITE_TRANSIENT);
}
void oturumFonksiyonlari(sqlite3* handle, SqliteSession* s) {
  sqlite3_create_function(handle, "oturum_tipi", 0, SQLITE_UTF8, s, fnOturumTipi, nullptr, nullptr);
  sqlite3_create_function(handle, "oturum_kullanicisi", 0, SQLITE_UTF8, s, fnOturumKullanicisi, nullptr, nullptr);
}

}  // namespace

SqliteSession::SqliteSession(QSqlDatabase db) : m_db(std::move(db)) {
  const QVariant h = m_db.driver() ? m_db.driver()->handle() : QVariant();
  if (h.isValid() && qstrcmp(h.typeName(), "sqlite3*") == 0) m_handle = *static_cast<sqlite3* const*>(h.constData());
  if (m_handle) oturumFonksiyonlari(m_handle, this);
}

SqliteSession::~SqliteSession() { close(); }

void SqliteSession::close() {
  for (auto& w : m_open)
    if (auto st = w.lock()) st->finalize();
  m_open.clear();
  if (m_handle) oturumFonksiyonlari(m_handle, nullptr);
  m_handle = nullptr;
}

SqliteSession::Result SqliteSession::run(const std::shared_ptr<SqliteSession>& session, const QString& statement,
                                         const QString& sql, const QVariantList& values) {
  if (!session || !session->isOpen())
    throw db::DbError(statement, QStringLiteral("Database is not open"), {}, true);
  sqlite3* db = session->m_handle;
  sqlite3_stmt* raw = nullptr;
  const QByteArray text = sql.toUtf8();
  int rc = sqlite3_prepare_v2(db, text.constData(), int(text.size()), &raw, nullptr);
  if (rc != SQLITE_OK) {
    sqlite3_finalize(raw);
    fail(db, statement, sqlite3_extended_errcode(db));
  }
  auto st = std::make_shared<SqliteStatement>(raw);
  for (int i = 0; i < values.size() && i < sqlite3_bind_parameter_count(raw); ++i) bind(raw, i + 1, values[i]);

  Result res;
  if (sqlite3_column_count(raw) > 0) {
    // Statements finished and gone leave their weak entries behind: sweep them now and then.
    auto& open = session->m_open;
    open.erase(std::remove_if(open.begin(), open.end(), [](const auto& w) { return w.expired(); }), open.end());
    open.push_back(st);
    QStringList kinds;
    for (const QVariant& v : values) kinds << valueType(v);
    auto rows = std::make_shared<SqliteRowSet>(st, session, statement, kinds);
    rows->start();
    res.rows = rows;
    return res;
  }
  rc = sqlite3_step(raw);
  while (rc == SQLITE_ROW) rc = sqlite3_step(raw);
  if (rc != SQLITE_DONE) fail(db, statement, sqlite3_extended_errcode(db));
  res.rowsAffected = sqlite3_changes(db);
  return res;
}

}  // namespace standin
