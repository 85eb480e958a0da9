/*
 * Writes a demo SQLite file into a temporary folder for each StandinDatabase and hands out data
 * sources on it for either route. The TDS server over the file is built and started only when a
 * TDS source or the server is first asked for. It is stopped in the destructor. The route is read
 * once per process.
 */
#include "tests/support/StandinFixture.h"

#include <QFile>
#include <QUuid>

namespace testsupport {

Route route() {
  // A static local, so the variable is read on first call only; unset or any value other than
  // "tds" in any case gives InProcess.
  static const Route r = qEnvironmentVariable("KAVLENA_TEST_ROUTE").compare(QLatin1String("tds"), Qt::CaseInsensitive) == 0
                             ? Route::Tds
                             : Route::InProcess;
  return r;
}

standin::DemoOptions StandinDatabase::small() {
  standin::DemoOptions o;
  o.products = 300;
  o.customers = 30;
  return o;
}

StandinDatabase::StandinDatabase(const standin::DemoOptions& o)
    : m_password(QUuid::createUuid().toString(QUuid::WithoutBraces)) {
  m_file = m_dir.filePath(QStringLiteral("standin.sqlite"));
  standin::createDemoDatabase(m_file, o);
}

StandinDatabase::~StandinDatabase() {
  // Stops the server explicitly; the temporary folder, destroyed last among the members, then
  // removes the file.
  if (m_server) m_server->stop();
}

db::DataSource StandinDatabase::source(const QString& applicationName) const {
  return route() == Route::Tds ? tdsSource(applicationName) : fileSource(applicationName);
}

db::DataSource StandinDatabase::fileSource(const QString& applicationName) const {
  db::DataSource s;
  s.kind = db::DataSource::Standin;
  s.file = m_file;
  s.applicationName = applicationName;
  return s;
}

standin::tds::Server& StandinDatabase::tdsServer() const {
  // Built lazily from a const method, which is why m_server is mutable; a failed start throws with
  // the server's message.
  if (!m_server) {
    standin::tds::ServerOptions o;
    o.file = m_file;
    o.user = QStringLiteral("kavlena");
    o.password = m_password;
    m_server = std::make_unique<standin::tds::Server>(o);
    QString error;
    if (!m_server->start(&error)) throw std::runtime_error(error.toStdString());
  }
  return *m_server;
}

db::DataSource StandinDatabase::tdsSource(const QString& applicationName) const {
  db::DataSource s;
  s.kind = db::DataSource::MsSql;
  s.host = QStringLiteral("127.0.0.1");
  // Calling tdsServer() here is what starts the server on first use.
  s.port = tdsServer().port();
  s.database = QStringLiteral("KAVLENA");
  s.user = QStringLiteral("kavlena");
  s.password = m_password;
  s.applicationName = applicationName;
  s.connectTimeoutSec = 5;
  s.commandTimeoutSec = 10;
  return s;
}

}  // namespace testsupport
