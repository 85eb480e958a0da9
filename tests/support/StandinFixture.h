#pragma once
// A fresh stand-in database for each test, and a connection on it.
#include "core/db/Connection.h"
#include "server/DemoData.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace testsupport {

// Path of a newly written small demo database in a temporary folder (kept for the test's life).
class StandinDatabase {
 public:
  explicit StandinDatabase(const standin::DemoOptions& o = small());
  const QString& file() const { return m_file; }
  QString folder() const { return m_dir.path(); }
  db::DataSource source(const QString& applicationName = QStringLiteral("kavlena-test")) const;
  static standin::DemoOptions small();

 private:
  QTemporaryDir m_dir;
  QString m_file;
};

class StandinTest : public ::testing::Test {
 protected:
  void SetUp() override { conn.open(database.source()); }
  StandinDatabase database;
  db::Connection conn;
};

}  // namespace testsupport
