// The SQL Server data source through ODBC and FreeTDS, against peers on 127.0.0.1 that are not
// SQL Servers: the connection must fail as a lost link once its login time-out has passed.
#include "core/db/Connection.h"
#include "core/db/DbError.h"

#include <QTcpServer>
#include <gtest/gtest.h>

namespace {

db::DataSource source(quint16 port) {
  db::DataSource s;
  s.kind = db::DataSource::MsSql;
  s.host = QStringLiteral("127.0.0.1");
  s.port = port;
  s.database = QStringLiteral("SIRKET");
  s.user = QStringLiteral("kavlena");
  s.password = QStringLiteral("p;w={x}");  // characters that need quoting in a connection string
  s.applicationName = QStringLiteral("120.01.0001.t1.v1.0.0.1");
  s.connectTimeoutSec = 2;
  return s;
}

TEST(MsSqlConnection, UnreachableOrSilentServerFailsAsALostLink) {
  QTcpServer closed;
  ASSERT_TRUE(closed.listen(QHostAddress::LocalHost));
  const quint16 closedPort = closed.serverPort();
  closed.close();  // nothing listens there now

  QTcpServer silent;  // accepts the connection (the kernel does) and never answers
  ASSERT_TRUE(silent.listen(QHostAddress::LocalHost));

  for (quint16 port : {closedPort, silent.serverPort()}) {
    db::Connection c;
    try {
      c.open(source(port));
      FAIL() << "connected to " << port;
    } catch (const db::DbError& e) {
      EXPECT_TRUE(e.connectionLost()) << e.serverText().toStdString();
      EXPECT_FALSE(e.serverText().contains("p;w")) << "the password must not appear in the error";
    }
    EXPECT_FALSE(c.isOpen());
  }
}

}  // namespace
