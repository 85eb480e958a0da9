// Several clients (a customer, a staff user, the banner threads) work on one stand-in file at once.
#include "core/db/DbError.h"
#include "core/db/Query.h"
#include "server/DemoData.h"
#include "tests/support/StandinFixture.h"

#include <QThread>
#include <thread>

namespace {

const db::Statement kTel{"test.tel", "SELECT TELEFON1 FROM tb_carisabit WHERE CARI_KOD = :KOD"};
const db::Statement kSetTel{"test.settel", "UPDATE tb_carisabit SET TELEFON1 = :TEL WHERE CARI_KOD = :KOD"};

QString tel(db::Connection& c) {
  db::Query q(c, kTel);
  q.bind("KOD", standin::demo::kCustomer);
  q.open();
  q.next();
  return q.str("TELEFON1");
}

class SharedFile : public testsupport::StandinTest {};

TEST_F(SharedFile, ReadersSeeCommittedRowsAndWritersWaitTheirTurn) {
  const QString before = tel(conn);
  db::Transaction t(conn);
  db::Query u(conn, kSetTel);
  u.bind("TEL", "111").bind("KOD", standin::demo::kCustomer);
  u.exec();

  QString readDuringWrite;
  bool writeOk = false;
  QString writeError;
  std::thread other([&] {
    db::Connection c2;
    c2.open(database.source(QStringLiteral("banner")));
    readDuringWrite = tel(c2);  // does not wait for the writer
    try {
      db::Query w(c2, kSetTel);
      w.bind("TEL", "222").bind("KOD", standin::demo::kCustomer);
      w.exec();  // waits until the first writer commits
      writeOk = true;
    } catch (const db::DbError& e) {
      writeError = e.serverText();
    }
    c2.close();
  });
  QThread::msleep(300);
  t.commit();
  other.join();

  EXPECT_EQ(readDuringWrite, before);
  EXPECT_TRUE(writeOk) << writeError.toStdString();
  EXPECT_EQ(tel(conn), "222");
}

}  // namespace
