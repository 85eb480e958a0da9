/*
 * Builds backends by kind through a mutex-guarded registry and wraps one of them as a Connection.
 * open discards the previous session, makes a fresh backend, hands it the session-init request
 * before opening and then runs that request on the main session. Every statement goes through
 * backend(), which refuses when nothing is open.
 */
#include "core/db/Connection.h"

#include "core/db/DbError.h"

#include <QHash>
#include <QMutex>

namespace db {

namespace {
struct Registry {
  QMutex mutex;
  // SQL Server is present from the start; other kinds must register before their first open.
  QHash<int, BackendFactory> factories{{DataSource::MsSql, &makeMsSqlBackend}};
};
Registry& registry() {
  static Registry r;
  return r;
}
}  // namespace

void registerBackend(DataSource::Kind kind, BackendFactory factory) {
  QMutexLocker lock(&registry().mutex);
  registry().factories.insert(kind, factory);
}

std::unique_ptr<Backend> makeBackend(DataSource::Kind kind) {
  BackendFactory f = nullptr;
  {
    QMutexLocker lock(&registry().mutex);
    f = registry().factories.value(kind, nullptr);
  }
  // The factory is called after the lock has been released.
  if (!f) throw DbError(QStringLiteral("CONNECT"), QStringLiteral("No database driver for this kind of data source"), {}, true);
  return f();
}

Connection::Connection() = default;
Connection::~Connection() {
  // close may throw from the backend, and a destructor must not let that escape.
  try {
    close();
  } catch (...) {
  }
}

void Connection::open(const DataSource& source) {
  close();
  m_source = source;
  m_backend = makeBackend(source.kind);
  m_backend->setSessionInit(m_sessionInit);
  m_backend->open(source);
  runSessionInit();
}

void Connection::setSessionInit(std::optional<Request> init) {
  m_sessionInit = init ? std::make_shared<const Request>(std::move(*init)) : nullptr;
  // An open backend gets the change for the sessions it opens later; the main session does not run
  // it again here.
  if (m_backend) m_backend->setSessionInit(m_sessionInit);
}

void Connection::runSessionInit() {
  if (!m_sessionInit || !m_backend) return;
  try {
    m_backend->exec(*m_sessionInit);
  } catch (const DbError&) {
    // The session goes on without it; what needs it is refused by the server and says so.
  }
}

void Connection::reopen() { open(m_source); }

void Connection::close() {
  if (m_backend) m_backend->close();
  m_inTransaction = false;
}

bool Connection::isOpen() const { return m_backend && m_backend->isOpen(); }

Backend& Connection::backend(const char* what) {
  if (!m_backend || !m_backend->isOpen())
    throw DbError(QString::fromLatin1(what), QStringLiteral("Database is not open"), {}, true);
  return *m_backend;
}

// The UTF-8 name lives until the end of the full expression, long enough for backend() to build
// its error.
Result Connection::exec(const Request& request) { return backend(request.statementName.toUtf8()).exec(request); }
Result Connection::call(const Request& request) { return backend(request.statementName.toUtf8()).call(request); }

void Connection::begin() {
  backend("BEGIN TRANSACTION").begin();
  m_inTransaction = true;
}
void Connection::commit() {
  // The flag is cleared only after a commit that did not throw, so a failed commit still counts as
  // in a transaction; rollback clears it first and skips a closed backend.
  backend("COMMIT").commit();
  m_inTransaction = false;
}
void Connection::rollback() {
  m_inTransaction = false;
  if (m_backend && m_backend->isOpen()) m_backend->rollback();
}

void Connection::setBackendForTest(std::unique_ptr<Backend> backend) { m_backend = std::move(backend); }

}  // namespace db
