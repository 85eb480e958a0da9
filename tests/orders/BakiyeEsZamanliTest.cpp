// Two staff members dispatch the same open lines at the same moment, each from his own program
// (own connection, own thread): no line is delivered beyond its open quantity, no stock goes
// below zero, and what the order lines took is what the dispatch notes hold.
#include "core/db/Query.h"
#include "orders/BakiyeSql.h"
#include "orders/IrsaliyeOlustur.h"
#include "tests/orders/BakiyeFixture.h"

#include <QElapsedTimer>
#include <QSemaphore>
#include <cstdio>
#include <mutex>
#include <thread>

namespace {

using namespace testsupport;

double sayi(db::Connection& conn, const char* sql) {
  db::Query q(conn, db::Statement{"test.bakiye.eszamanli", sql});
  q.open();
  // Reads column 0 of the first row as a real, whatever its name, or -1 when the query returns no
  // row.
  return q.next() ? db::value::real(q.rowSet()->value(0, 0)) : -1;
}

TEST(BakiyeEsZamanliTest, TwoClientsDispatchingTheSameLinesNeverOverDeliver) {
  ScriptedPrompter prompter;
  StandinDatabase database;
  db::Connection conn;
  conn.open(database.source());
  TProperties props;
  props.AyarYukle(conn);
  QVector<bakiye::AcikSatir> satirlar;
  {
    // The open lines are read once on the test's connection before the clients start, so both
    // threads dispatch the very same list.
    db::Query q(conn, sql::bakiye::IrsaliyeCari);
    q.bind("SUBE_KODU", 0).bind("CKOD1", kBakiyeCarisi).bind("CKOD2", kBakiyeCarisi);
    q.open();
    q.rowSet()->fetchAll();
    for (int r = 0; r < q.rowSet()->fetchedCount(); ++r) satirlar << bakiye::satirOku(*q.rowSet(), r);
  }
  // Guards against a thin seed: with no lines, every later check would pass trivially.
  ASSERT_GE(satirlar.size(), 9);
  const char* kSevkEdilen = "select sum(STHAR_GCMIK) from TBLSTHAR where STHAR_FTIRSIP='3'";
  // Baselines are taken before the race, so the final comparison sees only what the two clients
  // added.
  const double teslimOnce = sayi(conn, "select sum(FIRMA_DOVTUT) from TBLSIPATRA");
  const double sevkOnce = sayi(conn, kSevkEdilen);

  struct Istemci {
    QString ad;
    bakiye::IrsaliyeSonucu sonuc;
    QString hata;
    double ms = 0;
  } istemciler[2] = {{QStringLiteral("istemci-a")}, {QStringLiteral("istemci-b")}};
  QSemaphore hazir, basla;
  std::mutex girisSirasi;
  auto calis = [&](Istemci& ist) {
    try {
      db::Connection c;
      c.open(database.source(ist.ad));
      TProgramUser u;
      {
        // Logins are serialized; only olustur is meant to run at the same moment.
        std::lock_guard<std::mutex> sira(girisSirasi);
        personelGirisi(c, u);
      }
      bakiye::IrsaliyeOlusturucu o(c, props, u);
      bakiye::IrsaliyeGirdi g;
      g.cariKod = kBakiyeCarisi;
      // Each thread signals it is ready, then waits. The main thread releases both only after
      // acquiring two ready permits, so the two olustur calls start together.
      hazir.release();
      basla.acquire();
      QElapsedTimer t;
      t.start();
      ist.sonuc = o.olustur(satirlar, g);
      ist.ms = double(t.nsecsElapsed()) / 1e6;
    } catch (const std::exception& e) {
      ist.hata = QString::fromUtf8(e.what());
      // If a thread fails before its first release, this release keeps the main thread's
      // acquire(2) from blocking forever.
      hazir.release();
    }
  };
  std::thread t1(calis, std::ref(istemciler[0])), t2(calis, std::ref(istemciler[1]));
  hazir.acquire(2);
  basla.release(2);
  t1.join();
  t2.join();

  int notlar = 0;
  for (const Istemci& ist : istemciler) {
    EXPECT_TRUE(ist.hata.isEmpty()) << ist.hata.toStdString();
    if (ist.sonuc.durum == bakiye::IrsaliyeSonucu::Olusturuldu) ++notlar;
    std::printf("%s: %s, %d lines, %d changed, %.0f ms\n", qPrintable(ist.ad),
                ist.sonuc.durum == bakiye::IrsaliyeSonucu::Olusturuldu ? "note" : qPrintable(ist.sonuc.mesaj),
                ist.sonuc.kalemSayisi, int(ist.sonuc.degisenler.size()), ist.ms);
  }
  // At least one note must be made. The other client may make a note from what remains or return a
  // message, so exactly one is not required.
  EXPECT_GE(notlar, 1);
  // No order line's delivered amount (FIRMA_DOVTUT) may exceed its STHAR_GCMIK.
  EXPECT_EQ(sayi(conn, "select count(*) from TBLSIPATRA where FIRMA_DOVTUT > STHAR_GCMIK"), 0);
  // Only stocks that occur on dispatch movements are checked, and movements with FISNO 'DEVIR' are
  // left out.
  EXPECT_EQ(sayi(conn, "select count(*) from TB_STOKBAKIYE where STOK_BAKIYE < 0 and STOK_KODU in"
                       " (select STOK_KODU from TBLSTHAR where STHAR_FTIRSIP='3' and FISNO<>'DEVIR')"),
            0);
  // What the order lines took is exactly what the notes hold.
  EXPECT_DOUBLE_EQ(sayi(conn, "select sum(FIRMA_DOVTUT) from TBLSIPATRA") - teslimOnce,
                   sayi(conn, kSevkEdilen) - sevkOnce);
  RecordProperty("notlar", notlar);
}

}  // namespace
