// The connection layer's backend for the embedded stand-in: statements are rewritten into SQLite's
// dialect and run on the file; procedure calls, in either form, go to the C++ handlers.
#include "server/StandinBackend.h"

#include "server/SozlesmeDisi.h"
#include "core/db/Connection.h"
#include "core/db/DbError.h"
#include "core/db/SqlText.h"
#include "server/Procedures.h"
#include "server/Rewrite.h"
#include "server/SqliteRows.h"
#include "server/StandinDb.h"
#include "server/Stats.h"

#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>
#include <atomic>
#include <chrono>
#include <sqlite3.h>

namespace standin {
namespace {

// Splits an argument list at top-level commas.
QStringList splitArgs(const QString& s) {
  // Walks the text once, tracking parenthesis depth and whether it is inside a single-quoted
  // literal, so commas inside either stay in their argument: "1, f(2,3), 'a,b'" gives "1",
  // "f(2,3)" and "'a,b'". A doubled quote closes and reopens the literal, which keeps its
  // characters. A trailing empty piece is dropped, but an empty piece between commas is kept.
  QStringList out;
  QString cur;
  int depth = 0;
  QChar quote;
  for (int i = 0; i < s.size(); ++i) {
    const QChar c = s[i];
    if (!quote.isNull()) {
      cur += c;
      if (c == quote) quote = QChar();
      continue;
    }
    // No continue here: the opening quote and parentheses fall through to be appended at the end
    // of the loop.
    if (c == '\'') quote = c;
    if (c == '(') ++depth;
    if (c == ')') --depth;
    if (c == ',' && depth == 0) {
      out << cur.trimmed();
      cur.clear();
      continue;
    }
    cur += c;
  }
  if (!cur.trimmed().isEmpty()) out << cur.trimmed();
  return out;
}

// The order of checks matters. " OUTPUT" (7 characters) is stripped first, then ":name" is looked
// up in the request's parameters under the upper-cased name. An N prefix is dropped before
// unquoting, so "N'O''Brien'" gives O'Brien. NULL gives an invalid QVariant. Integers are tried
// before doubles, so "42" stays a qlonglong, and anything else comes back as its raw text.
QVariant argValue(QString expr, const QVariantMap& params) {
  expr = expr.trimmed();
  if (expr.endsWith(QLatin1String(" OUTPUT"), Qt::CaseInsensitive)) expr.chop(7);
  if (expr.startsWith(':')) return params.value(expr.mid(1).toUpper());
  if (expr.startsWith(QLatin1String("N'"), Qt::CaseInsensitive)) expr.remove(0, 1);
  if (expr.startsWith('\'') && expr.endsWith('\'') && expr.size() >= 2)
    return expr.mid(1, expr.size() - 2).replace(QLatin1String("''"), QLatin1String("'"));
  if (expr.compare(QLatin1String("NULL"), Qt::CaseInsensitive) == 0) return {};
  bool ok = false;
  const qlonglong i = expr.toLongLong(&ok);
  if (ok) return i;
  const double d = expr.toDouble(&ok);
  if (ok) return d;
  return expr;
}

// The connection layer's transaction guard over an SQLite savepoint.
class Savepoint {
 public:
  // Every level uses the same savepoint name. SQLite resolves the name to the most recent
  // savepoint, so nested procedure calls each release or roll back their own level.
  explicit Savepoint(QSqlDatabase& db) : m_db(db) {}
  void begin() { run("SAVEPOINT proc"); }
  void commit() { run("RELEASE SAVEPOINT proc"); }
  // ROLLBACK TO leaves the savepoint on the stack, so the RELEASE is needed to pop it.
  void rollback() {
    run("ROLLBACK TO SAVEPOINT proc");
    run("RELEASE SAVEPOINT proc");
  }

 private:
  void run(const char* sql) {
    QSqlQuery q(m_db);
    if (!q.exec(QString::fromLatin1(sql))) throw db::DbError(QString::fromLatin1(sql), q.lastError().databaseText());
  }
  QSqlDatabase& m_db;
};

class StandinBackend : public db::Backend {
 public:
  ~StandinBackend() override { close(); }

  // Closing first finalizes the previous session's statements before its file goes. A time-out of
  // 0 seconds still waits 1000 ms. The cancel check is installed again because the handle is new.
  void open(const db::DataSource& s) override {
    close();
    m_app = s.applicationName;
    m_busyTimeoutMs = qMax(1, s.commandTimeoutSec) * 1000;
    m_db = openDatabase(s.file, false, m_busyTimeoutMs);
    m_session = std::make_shared<SqliteSession>(m_db);
    m_handle = m_session->handle();
    m_kaldirilan = kaldirilanProsedurler(m_db.connectionName());
    if (m_cancelled) installCancelCheck();
  }
  void setCancelCheck(std::function<bool()> cancelled) {
    m_cancelled = std::move(cancelled);
    installCancelCheck();
  }
  void interrupt() override {
    if (sqlite3* h = m_handle.load()) sqlite3_interrupt(h);
  }
  // The atomic handle is cleared first so an interrupt() from another thread no longer reaches it.
  // The session then finalizes its statements before the database is closed.
  void close() override {
    m_handle = nullptr;
    if (m_session) m_session->close();  // row sets of this session fail from now on
    m_session.reset();
    closeDatabase(m_db);
  }
  bool isOpen() const override { return m_db.isValid() && m_db.isOpen(); }

  // The pattern matches any leading word, so "SELECT ..." also matches. Without EXEC, text counts
  // as a call only when the registry knows the word; otherwise it falls through to the SQL path.
  db::Result exec(const db::Request& r) override {
    stats::onCall();
    static const QRegularExpression execRe(
        R"(^\s*(?:EXEC(?:UTE)?\s+)?(?:dbo\.)?(\w+)(?:\s+(.*?))?\s*;?\s*$)",
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    const QString text = r.standinText.isEmpty() ? r.text : r.standinText;
    const auto m = execRe.match(text);
    const bool hasExec = text.trimmed().startsWith(QLatin1String("EXEC"), Qt::CaseInsensitive);
    if (m.hasMatch() && (hasExec || ProcRegistry::instance().find(m.captured(1)))) {
      const ProcDef* def = bul(m.captured(1));
      if (!def) notFound(r, m.captured(1));
      QVariantMap in;
      const QStringList args = splitArgs(m.captured(2));
      static const QRegularExpression named(R"(^@(\w+)\s*=\s*(.*)$)", QRegularExpression::DotMatchesEverythingOption);
      // Named arguments go in under their upper-cased name and positional ones under the
      // definition's parameter name. For example, "EXEC p 1, @B = 'x'" fills p's first parameter
      // with 1 and B with "x".
      for (int i = 0; i < args.size(); ++i) {
        const auto nm = named.match(args[i]);
        if (nm.hasMatch())
          in.insert(nm.captured(1).toUpper(), argValue(nm.captured(2), r.params));
        else if (i < def->params.size())
          in.insert(def->params[i].name, argValue(args[i], r.params));
        else
          throw db::DbError(r.statementName, QStringLiteral("Procedure or function %1 has too many arguments specified.").arg(def->name), r.params);
      }
      return run(*def, r, std::move(in));
    }

    // A name missing from the request's parameters gives an invalid QVariant in its position.
    const db::PositionalSql p = db::toPositional(r.standinText.isEmpty() ? rewriteTsql(r.text) : r.standinText);
    QVariantList values;
    for (const QString& n : p.names) values << r.params.value(n);
    try {
      const SqliteSession::Result run = SqliteSession::run(m_session, r.statementName, p.text, values);
      db::Result res;
      res.rows = run.rows;
      res.rowsAffected = run.rowsAffected;
      return res;
    } catch (const db::DbError& e) {
      // The request's own name and parameters replace the session's. The link also counts as lost
      // when the backend is no longer open.
      throw db::DbError(r.statementName, e.serverText(), r.params, e.connectionLost() || !isOpen());
    }
  }

  // Output-only parameters without a value are left out, so the handler sees them as absent rather
  // than null.
  db::Result call(const db::Request& r) override {
    stats::onCall();
    const ProcDef* def = bul(r.text);
    if (!def) notFound(r, r.text);
    QVariantMap in;
    for (const auto& p : r.procParams)
      if (p.direction == db::pdInput || p.value.isValid()) in.insert(p.name, p.value);
    return run(*def, r, std::move(in));
  }

  // The first name is what an error reports. IMMEDIATE takes the write lock at the start instead
  // of at the first write.
  void begin() override { simple("BEGIN TRANSACTION", "BEGIN IMMEDIATE"); }
  void commit() override { simple("COMMIT", "COMMIT"); }
  void rollback() override { simple("ROLLBACK", "ROLLBACK"); }

 private:
  // A procedure this database has; one marked absent is not found, as on a server without it.
  const ProcDef* bul(const QString& ad) const {
    // Checked before the registry, case-insensitively, so a removed procedure is not found even
    // though a handler exists.
    if (!m_kaldirilan.isEmpty() && m_kaldirilan.contains(ad, Qt::CaseInsensitive)) return nullptr;
    return ProcRegistry::instance().find(ad);
  }

  // Outputs are read only after the savepoint is released. On error, the request's parameters are
  // reported, or the error's bound values when the request has none.
  db::Result run(const ProcDef& def, const db::Request& r, QVariantMap in) {
    db::Result res;
    try {
      if (!m_session) throw db::DbError(r.statementName, QStringLiteral("Database is not open"), {}, true);
      ProcContext ctx(m_session, m_app, checkedParams(def, in));
      // A procedure changes all or nothing: a savepoint, so it nests in the caller's transaction.
      Savepoint savepoint(m_db);
      db::BasicTransaction<Savepoint> guard(savepoint);
      res.rows = def.handler(ctx);
      guard.commit();
      res.outputs = ctx.outputs();
    } catch (const db::DbError& e) {
      throw db::DbError(r.statementName, e.serverText(), r.params.isEmpty() ? e.boundValues() : r.params,
                        e.connectionLost());
    }
    return res;
  }

  // The check runs every few thousand steps of the engine, and between the short sleeps of a
  // wait for a lock (which otherwise sleeps through the whole command time-out).
  void installCancelCheck() {
    // Without a check, the progress handler is removed and sqlite3_busy_timeout restores the plain
    // wait, which also replaces the custom busy handler.
    sqlite3* h = m_handle.load();
    if (!h) return;
    if (!m_cancelled) {
      sqlite3_progress_handler(h, 0, nullptr, nullptr);
      sqlite3_busy_timeout(h, m_busyTimeoutMs);
      return;
    }
    // The handler is called every 20000 engine instructions; a nonzero return aborts the
    // statement.
    sqlite3_progress_handler(h, 20000, [](void* self) { return static_cast<StandinBackend*>(self)->m_cancelled() ? 1 : 0; }, this);
    // Returning 0 gives up with SQLITE_BUSY. The first 10 tries sleep 1 ms and later ones 10 ms,
    // until cancelled or the time-out measured from try 0 has passed.
    sqlite3_busy_handler(h, [](void* self, int tries) {
      auto* b = static_cast<StandinBackend*>(self);
      if (tries == 0) b->m_busySince = std::chrono::steady_clock::now();
      if (b->m_cancelled()) return 0;
      const auto waited = std::chrono::steady_clock::now() - b->m_busySince;
      if (waited >= std::chrono::milliseconds(b->m_busyTimeoutMs)) return 0;
      QThread::msleep(tries < 10 ? 1 : 10);
      return 1;
    }, this);
  }

  void simple(const char* name, const char* sql) {
    QSqlQuery q(m_db);
    if (!q.exec(QString::fromLatin1(sql))) throw db::DbError(QString::fromLatin1(name), q.lastError().databaseText());
  }

  // The message mirrors SQL Server's wording for a missing procedure.
  [[noreturn]] static void notFound(const db::Request& r, const QString& proc) {
    throw db::DbError(r.statementName, QStringLiteral("Could not find stored procedure '%1'.").arg(proc), r.params);
  }

  QSqlDatabase m_db;
  std::shared_ptr<SqliteSession> m_session;
  std::atomic<sqlite3*> m_handle{nullptr};  // for interrupt() from another thread
  QString m_app;
  int m_busyTimeoutMs = 30000;
  std::function<bool()> m_cancelled;
  std::chrono::steady_clock::time_point m_busySince;
  QStringList m_kaldirilan;  // procedures this database file does not have
};

}  // namespace
}  // namespace standin

std::unique_ptr<db::Backend> standin::makeBackend() { return std::make_unique<standin::StandinBackend>(); }

// Does nothing for a backend of another type.
void standin::setCancelCheck(db::Backend& backend, std::function<bool()> cancelled) {
  if (auto* b = dynamic_cast<StandinBackend*>(&backend)) b->setCancelCheck(std::move(cancelled));
}

// The connection layer builds this backend for every data source of the Standin kind.
void standin::registerBackend() { db::registerBackend(db::DataSource::Standin, &standin::makeBackend); }
