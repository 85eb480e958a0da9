#pragma once
// A fresh stand-in database for each test, and a connection on it.
//
// One fixture, two routes: a test reaches the database either in process (the stand-in backend
// on the file) or over TDS (the client's SQL Server route, Qt ODBC + FreeTDS, against the
// stand-in served on 127.0.0.1). The route is chosen per test process by KAVLENA_TEST_ROUTE
// ("tds"; anything else is in process); ctest runs the shared suites once for each route.
#include "core/db/Connection.h"
#include "server/DemoData.h"
#include "server/tds/TdsServer.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace testsupport {

enum class Route { InProcess, Tds };
Route route();

// Path of a newly written small demo database in a temporary folder (kept for the test's life).
class StandinDatabase {
 public:
  explicit StandinDatabase(const standin::DemoOptions& o = small());
  ~StandinDatabase();
  const QString& file() const { return m_file; }
  QString folder() const { return m_dir.path(); }
  // The data source of the test's route.
  db::DataSource source(const QString& applicationName = QStringLiteral("kavlena-test")) const;
  // The in-process stand-in on the file, whatever the route.
  db::DataSource fileSource(const QString& applicationName = QStringLiteral("kavlena-test")) const;
  // The SQL Server route to the file served over TDS (the server starts on first use).
  db::DataSource tdsSource(const QString& applicationName = QStringLiteral("kavlena-test")) const;
  standin::tds::Server& tdsServer() const;
  static standin::DemoOptions small();

 private:
  QTemporaryDir m_dir;
  QString m_file;
  QString m_password;
  mutable std::unique_ptr<standin::tds::Server> m_server;
};

class StandinTest : public ::testing::Test {
 protected:
  void SetUp() override { conn.open(database.source()); }
  StandinDatabase database;
  db::Connection conn;
};

}  // namespace testsupport
