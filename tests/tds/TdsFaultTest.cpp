// The SQL Server route (Qt ODBC + FreeTDS) against the stand-in served over TDS, where only a
// real network link shows the fault: a statement that gets no answer, a list read in part while
// another statement runs, a link that drops, a client that sends garbage.
#include "core/db/DbError.h"
#include "core/db/Query.h"
#include "server/DemoData.h"
#include "tests/support/StandinFixture.h"

#include <QDir>
#include <QElapsedTimer>
#include <arpa/inet.h>
#include <sys/resource.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace {

const db::Statement kCari{"test.cari", "SELECT CARI_ISIM FROM dbo.TB_CARISABIT WITH (NOLOCK) WHERE CARI_KOD = :KOD"};
// 300 products against 34 of them: 10 200 rows, the first 10 000 taken.
const db::Statement kUzunListe{
    "test.uzun", "SELECT TOP 10000 a.STOK_KODU, b.STOK_ADI FROM TB_STOKSABIT a CROSS JOIN "
                 "(SELECT STOK_ADI FROM TB_STOKSABIT WHERE STOK_KODU IN (SELECT STOK_KODU FROM TB_STOKSABIT "
                 "ORDER BY STOK_KODU LIMIT 34)) b ORDER BY a.STOK_KODU"};

class TdsFault : public ::testing::Test {
 protected:
  void SetUp() override {
    source = database.tdsSource(QStringLiteral("120.01.0001.t1.v1.0.0.1"));
    source.commandTimeoutSec = 2;
    conn.open(source);
  }
  QString cariIsim() {
    db::Query q(conn, kCari);
    q.bind("KOD", QString::fromLatin1(standin::demo::kCustomer));
    q.open();
    return q.next() ? q.str("CARI_ISIM") : QString();
  }
  testsupport::StandinDatabase database;
  db::DataSource source;
  db::Connection conn;
};

TEST_F(TdsFault, StalledStatementTimesOutAndTheConnectionStaysUsable) {
  const QString isim = cariIsim();
  ASSERT_FALSE(isim.isEmpty());
  database.tdsServer().stallNextStatement();
  QElapsedTimer t;
  t.start();
  try {
    cariIsim();
    FAIL() << "no time-out";
  } catch (const db::DbError& e) {
    EXPECT_GE(t.elapsed(), 1500);
    EXPECT_LT(t.elapsed(), 15000);
    EXPECT_TRUE(e.serverText().contains(QString::fromUtf8("zaman aşımı"))) << e.serverText().toStdString();
    EXPECT_FALSE(e.connectionLost()) << e.serverText().toStdString();
  }
  EXPECT_EQ(cariIsim(), isim);  // the server acknowledged the cancel: the same connection goes on
}

// A statement the stand-in works on for long: the client's cancel at its time-out stops it.
TEST_F(TdsFault, CancelInterruptsALongStatement) {
  const db::Statement uzun{"test.uzun", "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n "
                                        "WHERE i < 1000000000) SELECT COUNT(*) AS C FROM n"};
  db::Query q(conn, uzun);
  q.setTimeout(1);
  QElapsedTimer t;
  t.start();
  try {
    q.open();
    FAIL() << "no time-out";
  } catch (const db::DbError& e) {
    EXPECT_FALSE(e.connectionLost()) << e.serverText().toStdString();
  }
  EXPECT_FALSE(cariIsim().isEmpty());
  EXPECT_LT(t.elapsed(), 10000);  // it did not run to its end first (that takes minutes)
}

TEST_F(TdsFault, SecondStatementRunsWhileALongListIsReadInPart) {
  db::Query liste(conn, kUzunListe);
  liste.open();
  db::RowSetPtr rows = liste.rowSet();
  ASSERT_TRUE(rows);
  EXPECT_EQ(rows->fetchMore(40), 40);  // the grid's first block
  EXPECT_FALSE(cariIsim().isEmpty());  // another statement on the same connection
  rows->fetchAll();
  EXPECT_EQ(rows->fetchedCount(), 10000);
  EXPECT_EQ(rows->value(9999, 0).toString(), rows->value(9996, 0).toString());

  {  // a list given up after its first block: the rest is cancelled, the connection goes on
    db::Query birak(conn, kUzunListe);
    birak.open();
    birak.rowSet()->fetchMore(40);
  }
  EXPECT_FALSE(cariIsim().isEmpty());
}

// A long list lives on a connection of its own: the other statements run beside it, and a list
// given up in part is cancelled and leaves its connection to the next list.
TEST_F(TdsFault, ALongListReadsOnAConnectionOfItsOwn) {
  {
    db::Query liste(conn, kUzunListe);
    liste.setLongList();
    liste.open();
    EXPECT_EQ(liste.rowSet()->fetchMore(40), 40);
    EXPECT_EQ(database.tdsServer().sessionCount(), 2);
    EXPECT_FALSE(cariIsim().isEmpty());
    EXPECT_EQ(liste.rowSet()->fetchMore(40), 40);  // the list goes on after the other statement
  }
  db::Query ikinci(conn, kUzunListe);
  ikinci.setLongList();
  ikinci.open();
  db::RowSetPtr rows = ikinci.rowSet();
  rows->fetchAll();
  EXPECT_EQ(rows->fetchedCount(), 10000);
  EXPECT_EQ(rows->value(9999, 0).toString(), rows->value(9996, 0).toString());
  EXPECT_EQ(database.tdsServer().sessionCount(), 2);
  EXPECT_FALSE(cariIsim().isEmpty());
}

// The link drops while a grid holds a long list read in part; the next statement finds the link
// lost and the program reopens the connection; then the user scrolls the list. The list ends with
// a clear error and touches nothing of the connection that is gone.
TEST_F(TdsFault, AListReadInPartOutlivesTheConnectionThatRanIt) {
  const QString isim = cariIsim();
  db::Query liste(conn, kUzunListe);
  liste.setLongList();
  liste.open();
  db::RowSetPtr rows = liste.rowSet();
  ASSERT_EQ(rows->fetchMore(40), 40);
  database.tdsServer().stallNextStatement();
  std::thread drop([this] {
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    database.tdsServer().dropConnections();
  });
  try {
    cariIsim();
    ADD_FAILURE() << "a dropped link answered";
  } catch (const db::DbError& e) {
    EXPECT_TRUE(e.connectionLost()) << e.serverText().toStdString();
  }
  drop.join();
  conn.reopen();
  try {
    rows->fetchAll();
    ADD_FAILURE() << "the list read to its end over a dropped link";
  } catch (const db::DbError& e) {
    EXPECT_EQ(e.statement(), "test.uzun");
    EXPECT_TRUE(e.serverText().contains("closed")) << e.serverText().toStdString();
    EXPECT_FALSE(e.connectionLost());
  }
  EXPECT_TRUE(rows->atEnd());
  EXPECT_EQ(cariIsim(), isim);
}

TEST_F(TdsFault, DroppedConnectionIsLostAndTheNextActionReconnects) {
  const QString isim = cariIsim();
  // The server goes away in the middle of a statement.
  database.tdsServer().stallNextStatement();
  std::thread drop([this] {
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    database.tdsServer().dropConnections();
  });
  try {
    cariIsim();
    ADD_FAILURE() << "no error";
  } catch (const db::DbError& e) {
    EXPECT_TRUE(e.connectionLost()) << e.serverText().toStdString();
  }
  drop.join();
  EXPECT_FALSE(conn.isOpen());
  try {
    cariIsim();
    ADD_FAILURE() << "a lost connection answered";
  } catch (const db::DbError& e) {
    EXPECT_TRUE(e.connectionLost());
  }
  conn.reopen();  // what the program does on a lost link
  EXPECT_EQ(cariIsim(), isim);
}

// A raw client: sends each message of `steps` after the server's answer to the one before
// (half-closing after the last when `hangUp`), then reads until the server closes. False when the
// server kept the connection for 5 s.
bool serverCloses(quint16 port, const QList<QByteArray>& steps, bool hangUp) {
  const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_port = htons(port);
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (fd < 0 || ::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) return false;
  char buffer[4096];
  for (int i = 0; i < steps.size(); ++i) {
    ::send(fd, steps[i].constData(), size_t(steps[i].size()), MSG_NOSIGNAL);
    if (i + 1 == steps.size()) break;
    pollfd p{fd, POLLIN, 0};
    if (::poll(&p, 1, 5000) != 1 || ::recv(fd, buffer, sizeof buffer, 0) <= 0) break;  // the answer
  }
  if (hangUp) ::shutdown(fd, SHUT_WR);
  bool closed = false;
  for (int i = 0; i < 50 && !closed; ++i) {
    pollfd p{fd, POLLIN, 0};
    if (::poll(&p, 1, 5000) != 1) break;
    closed = ::recv(fd, buffer, sizeof buffer, 0) <= 0;
  }
  ::close(fd);
  return closed;
}

QByteArray packet(quint8 type, const QByteArray& body) {
  const int length = int(body.size()) + 8;
  QByteArray p;
  p.append(char(type)).append(char(1)).append(char(length >> 8)).append(char(length & 0xFF));
  p.append(QByteArray(4, 0));
  return p + body;
}

TEST_F(TdsFault, MalformedOrTruncatedPacketClosesOnlyThatClient) {
  const QByteArray prelogin = packet(0x12, QByteArray(1, char(0xFF)));
  QByteArray login(94, 0);  // a login whose user name lies past its end
  login[0] = char(94);
  login[40] = char(200);
  login[42] = char(10);
  QByteArray cut = packet(0x01, QByteArray(40, 'x'));
  cut[3] = char(100);  // says 100 bytes, sends 48
  struct Case {
    const char* name;
    QList<QByteArray> steps;
    bool hangUp;
  };
  const Case cases[] = {
      {"length shorter than the header", {QByteArray::fromHex("1201000300000100ffff")}, false},
      {"request before the pre-login", {packet(0x01, QByteArray(8, 'a'))}, false},
      {"login field outside the message", {prelogin, packet(0x10, login)}, false},
      {"truncated packet", {prelogin, cut}, true},
  };
  for (const Case& c : cases) EXPECT_TRUE(serverCloses(database.tdsServer().port(), c.steps, c.hangUp)) << c.name;
  EXPECT_FALSE(cariIsim().isEmpty());  // the other client goes on
}

TEST_F(TdsFault, WrongPasswordIsRefusedWithTheServersLoginError) {
  db::DataSource yanlis = source;
  yanlis.password += "x";
  db::Connection c;
  try {
    c.open(yanlis);
    FAIL() << "logged in";
  } catch (const db::DbError& e) {
    EXPECT_TRUE(e.serverText().contains("Login failed for user 'kavlena'")) << e.serverText().toStdString();
  }
  EXPECT_FALSE(c.isOpen());
}

TEST_F(TdsFault, TwoClientsHaveTheirOwnTransactions) {
  const db::Statement update{"test.update", "UPDATE tb_carisabit SET TELEFON1 = :TEL WHERE CARI_KOD = :KOD"};
  const db::Statement tel{"test.tel", "SELECT ISNULL(TELEFON1,'') AS TEL FROM tb_carisabit WHERE CARI_KOD = :KOD"};
  db::Connection other;
  other.open(database.tdsSource(QStringLiteral("PLS01.t1.v1.0.0.1")));
  auto read = [&](db::Connection& c) {
    db::Query q(c, tel);
    q.bind("KOD", standin::demo::kCustomer);
    q.open();
    q.next();
    return q.str("TEL");
  };
  const QString before = read(other);
  {
    db::Transaction t(conn);
    db::Query u(conn, update);
    u.bind("TEL", "0555 000 00 00").bind("KOD", standin::demo::kCustomer);
    EXPECT_EQ(u.exec(), 1);
    EXPECT_EQ(read(conn), "0555 000 00 00");
    EXPECT_EQ(read(other), before);  // not committed: the other client still reads the old value
    t.commit();
  }
  EXPECT_EQ(read(other), "0555 000 00 00");
  EXPECT_EQ(database.tdsServer().sessionCount(), 2);
}

}  // namespace

namespace {

// The server's limits, each on a server of its own over the test's database.
class TdsLimits : public ::testing::Test {
 protected:
  standin::tds::Server& serve(const std::function<void(standin::tds::ServerOptions&)>& limits) {
    standin::tds::ServerOptions o;
    o.file = database.file();
    o.user = QStringLiteral("kavlena");
    o.password = QStringLiteral("sınır-parolası");
    limits(o);
    server = std::make_unique<standin::tds::Server>(o);
    QString error;
    if (!server->start(&error)) throw std::runtime_error(error.toStdString());
    source = database.tdsSource();
    source.port = server->port();
    source.password = o.password;
    return *server;
  }
  static int connectRaw(quint16 port) {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_port = htons(port);
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) {
      ::close(fd);
      return -1;
    }
    return fd;
  }
  // True when `fd` was closed by the server within `ms`.
  static bool closedWithin(int fd, int ms) {
    char buffer[4096];
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms) {
      pollfd p{fd, POLLIN, 0};
      if (::poll(&p, 1, 100) == 1 && ::recv(fd, buffer, sizeof buffer, 0) <= 0) return true;
    }
    return false;
  }
  bool waitFor(const std::function<bool()>& done) {
    for (int i = 0; i < 100; ++i) {
      if (done()) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return done();
  }
  static int threads() { return int(QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size()); }

  testsupport::StandinDatabase database;
  std::unique_ptr<standin::tds::Server> server;
  db::DataSource source;
};

TEST_F(TdsLimits, ConnectionsBeyondTheSessionCapAreClosedAndTakeNoThread) {
  standin::tds::Server& s = serve([](standin::tds::ServerOptions& o) {
    o.maxSessions = 2;
    o.loginTimeoutMs = 20000;
  });
  const int before = threads();
  const int a = connectRaw(s.port()), b = connectRaw(s.port());
  ASSERT_TRUE(waitFor([&] { return s.sessionCount() == 2; }));
  for (int i = 0; i < 3; ++i) {
    const int extra = connectRaw(s.port());
    EXPECT_TRUE(closedWithin(extra, 5000)) << i;
    ::close(extra);
  }
  EXPECT_EQ(s.refusedConnections(), 3);
  EXPECT_LE(threads(), before + 2);  // one per session, none for the refused
  ::close(a);
  ASSERT_TRUE(waitFor([&] { return s.sessionCount() == 1; }));
  const int c = connectRaw(s.port());
  EXPECT_FALSE(closedWithin(c, 300));  // room again: served
  ::close(b);
  ::close(c);
}

TEST_F(TdsLimits, AClientThatDoesNotLogInInTimeIsClosed) {
  standin::tds::Server& s = serve([](standin::tds::ServerOptions& o) { o.loginTimeoutMs = 300; });
  const int silent = connectRaw(s.port());
  EXPECT_TRUE(closedWithin(silent, 5000));
  ::close(silent);
  // A pre-login answered, then no login.
  EXPECT_TRUE(serverCloses(s.port(), {packet(0x12, QByteArray(1, char(0xFF)))}, false));
  EXPECT_TRUE(waitFor([&] { return s.sessionCount() == 0; }));
  db::Connection c;  // a client that logs in at once is not hurried
  c.open(source);
  EXPECT_TRUE(c.isOpen());
}

TEST_F(TdsLimits, AnIdleSessionIsClosedAndTheNextStatementFails) {
  standin::tds::Server& s = serve([](standin::tds::ServerOptions& o) { o.idleTimeoutSec = 1; });
  db::Connection c;
  c.open(source);
  const db::Statement bir{"test.bir", "SELECT 1 AS B"};
  {
    db::Query q(c, bir);
    q.open();
    EXPECT_TRUE(q.next());
  }
  ASSERT_EQ(s.sessionCount(), 1);
  EXPECT_TRUE(waitFor([&] { return s.sessionCount() == 0; }));
  try {
    db::Query q(c, bir);
    q.open();
    ADD_FAILURE() << "an idle session closed by the server answered";
  } catch (const db::DbError&) {  // FreeTDS reports the write to the closed link as an error
  }
}

TEST_F(TdsLimits, AMessageBeyondTheCapClosesItsClientOnly) {
  standin::tds::Server& s = serve([](standin::tds::ServerOptions& o) { o.maxMessageBytes = 64 * 1024; });
  db::Connection other;
  other.open(source);
  db::Connection c;
  c.open(source);
  const db::Statement buyuk{"test.buyuk", "SELECT LENGTH(:T) AS L"};
  {
    db::Query q(c, buyuk);
    q.bind("T", QString(20000, 'x'));  // 40 KB: within the cap
    q.open();
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.integer("L"), 20000);
  }
  try {
    db::Query q(c, buyuk);
    q.bind("T", QString(40000, 'x'));  // 80 KB
    q.open();
    ADD_FAILURE() << "a message over the cap was served";
  } catch (const db::DbError& e) {
    EXPECT_TRUE(e.connectionLost()) << e.serverText().toStdString();
  }
  // Before the login a message is small: 70 KB of pre-login packets are not read to their end.
  QByteArray part = packet(0x12, QByteArray(30000, 'p'));
  part[1] = 0;  // not the last packet
  EXPECT_TRUE(serverCloses(s.port(), {part + part + part}, false));
  db::Query q(other, buyuk);
  q.bind("T", QStringLiteral("abc"));
  q.open();
  ASSERT_TRUE(q.next());
  EXPECT_EQ(q.integer("L"), 3);
}

// A list read in blocks runs on its session's thread: no thread per block.
TEST_F(TdsLimits, ALongListIsSentWithoutAThreadPerBlock) {
  serve([](standin::tds::ServerOptions&) {});
  db::Connection c;
  c.open(source);
  const int before = threads();
  std::atomic<bool> reading{true};
  std::atomic<int> most{0};
  std::thread sampler([&] {
    while (reading) {
      most = std::max(most.load(), threads());
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  });
  {
    db::Query liste(c, kUzunListe);
    liste.open();
    liste.rowSet()->fetchAll();
    EXPECT_EQ(liste.rowSet()->fetchedCount(), 10000);
  }
  reading = false;
  sampler.join();
  EXPECT_LE(most.load(), before + 2);  // the sampler and the client's reader of the list
}

// Out of descriptors, accept() fails while the connection stays queued: the server waits
// before trying again instead of spinning, and serves the connection once it can.
TEST_F(TdsLimits, AnAcceptFailureDoesNotSpin) {
  standin::tds::Server& s = serve([](standin::tds::ServerOptions&) {});
  const int queued = ::socket(AF_INET, SOCK_STREAM, 0);  // made before the descriptors run out
  ASSERT_GE(queued, 0);
  rlimit old{};
  ::getrlimit(RLIMIT_NOFILE, &old);
  // The lowest free descriptor becomes the limit: no new one can be opened.
  const int lowest = ::dup(0);
  ::close(lowest);
  rlimit tight = old;
  tight.rlim_cur = rlim_t(lowest);
  ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &tight), 0);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_port = htons(s.port());
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  const bool connected = ::connect(queued, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0;
  timespec cpu0{}, cpu1{};
  ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &cpu0);
  std::this_thread::sleep_for(std::chrono::milliseconds(600));
  ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &cpu1);
  ::setrlimit(RLIMIT_NOFILE, &old);
  ASSERT_TRUE(connected);
  const double cpuMs = (cpu1.tv_sec - cpu0.tv_sec) * 1e3 + (cpu1.tv_nsec - cpu0.tv_nsec) / 1e6;
  EXPECT_GT(s.acceptFailures(), 0);
  EXPECT_LT(cpuMs, 150) << "the accepting thread spun";
  EXPECT_TRUE(waitFor([&] { return s.sessionCount() == 1; }));  // accepted once it could be
  ::close(queued);
}

}  // namespace
