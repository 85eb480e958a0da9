// A demo file made by an older build is made anew before the program uses it, so a table added
// since then never fails as "no such table".
#include "app/DemoVeritabani.h"
#include "core/Properties.h"
#include "server/DemoData.h"
#include "server/Schema.h"
#include "server/StandinDb.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

void sql(const QString& file, const QString& statement) {
  QSqlDatabase db = standin::openDatabase(file, false);
  QSqlQuery q(db);
  EXPECT_TRUE(q.exec(statement)) << statement.toStdString() << ": " << q.lastError().text().toStdString();
  q = QSqlQuery();
  standin::closeDatabase(db);
}

TEST(DemoVeritabani, AFileOfAnOlderBuildIsMadeAnew) {
  QTemporaryDir dir;
  const QString file = dir.filePath("demo.sqlite");
  standin::DemoOptions small;
  small.products = 50;
  small.customers = 10;
  standin::createDemoDatabase(file, small);
  EXPECT_TRUE(standin::isCurrentDemoDatabase(file));
  EXPECT_EQ(standin::fileSchemaVersion(file), standin::schemaVersion());

  // What an older build left: no stamp and a table short.
  sql(file, "DROP TABLE TB_EBELGE");
  sql(file, "PRAGMA user_version=0");
  EXPECT_FALSE(standin::isCurrentDemoDatabase(file));

  qputenv("KAVLENA_DEMO_DB", file.toLocal8Bit());
  TProperties props(dir.path());
  DemoVeritabaniHazirla(props, nullptr);
  qunsetenv("KAVLENA_DEMO_DB");
  EXPECT_TRUE(standin::isCurrentDemoDatabase(file));
  sql(file, "SELECT COUNT(*) FROM TB_EBELGE");

  // A current file is left as it is.
  sql(file, "CREATE TABLE izim (A)");
  qputenv("KAVLENA_DEMO_DB", file.toLocal8Bit());
  DemoVeritabaniHazirla(props, nullptr);
  qunsetenv("KAVLENA_DEMO_DB");
  sql(file, "SELECT COUNT(*) FROM izim");
}

}  // namespace
