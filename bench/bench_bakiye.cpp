// Working off open ERP order lines: one dispatch note of 50 lines from 10 orders of one customer
// ("İrsaliye Oluştur"), and a close of 100 lines ("Siparişleri Kapat"), over the SQL Server route
// (Qt ODBC + FreeTDS against the stand-in served over TDS, round trips counted by the server)
// with no delay and with a delay on every reply, and over the in-process stand-in.
//   bench_bakiye [latency-ms] [tds|standin]     (defaults: 50 ms, both routes)
#include "bench/ortak/Rotalar.h"
#include "core/ProgramUser.h"
#include "core/Properties.h"
#include "core/db/Query.h"
#include "orders/BakiyeSql.h"
#include "orders/IrsaliyeOlustur.h"
#include "orders/SiparisKapat.h"
#include "server/DemoData.h"
#include "server/DemoGiris.h"
#include "server/StandinBackend.h"
#include "server/StandinDb.h"
#include "server/Stats.h"
#include "ui/common/ScriptedPrompter.h"

#include <QApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <cstdio>
#include <functional>

namespace {

// `siparis` ERP orders of `kalem` open lines each for `cari` on branch 0, numbered from `ilk`, of
// products given ample stock.
void acikSiparisler(const QString& file, const QString& cari, int ilk, int siparis, int kalem) {
  QSqlDatabase db = standin::openDatabase(file, false);
  // One transaction wraps every insert, so all the orders and lines land together at the commit
  // below.
  db.transaction();
  QSqlQuery urun(db);
  // Takes at most `kalem` priced products in file order; if fewer come back, the line loop reuses
  // them through i % urunler.size().
  urun.exec(QStringLiteral("SELECT STOK_KODU FROM TB_STOKSABIT WHERE LISTE_FIAT > 0 ORDER BY rowid LIMIT %1").arg(kalem));
  QStringList urunler;
  while (urun.next()) urunler << urun.value(0).toString();
  QSqlQuery stok(db);
  // Every stock balance is raised to 100000, so neither the dispatch note nor the close can stop
  // for lack of stock.
  stok.exec(QStringLiteral("UPDATE TB_STOKBAKIYE SET STOK_BAKIYE = 100000"));
  QSqlQuery u(db), k(db);
  u.prepare(QStringLiteral("INSERT INTO TBLSIPAMAS (FATIRS_NO, FTIRSIP, CARI_KODU, TARIH, TIPI, ACIKLAMA, SUBE_KODU)"
                           " VALUES (?, '6', ?, ?, 2, ?, 0)"));
  k.prepare(QStringLiteral("INSERT INTO TBLSIPATRA (FISNO, STOK_KODU, STHAR_ACIKLAMA, STHAR_CARIKOD, STHAR_TARIH,"
                           " STHAR_GCKOD, STHAR_HTUR, STHAR_GCMIK, STHAR_GCMIK2, FIRMA_DOVTUT, SUBE_KODU, STHAR_FTIRSIP,"
                           " STRA_SIPKONT, DEPO_KODU, STHAR_BF, STHAR_NF) VALUES (?, ?, ?, ?, ?, 'C', 'H', 5, 5, 0, 0,"
                           " '6', ?, 0, 10, 9)"));
  const QString tarih = QDate::currentDate().toString(Qt::ISODate);
  for (int s = 0; s < siparis; ++s) {
    // Order numbers are "Z" plus the number padded to 14 digits: with ilk = 11 and s = 0 the order
    // is Z00000000000011.
    const QString fis = QStringLiteral("Z%1").arg(ilk + s, 14, 10, QChar('0'));
    u.addBindValue(fis);
    u.addBindValue(cari);
    u.addBindValue(tarih);
    u.addBindValue(QString::number(ilk + s));
    u.exec();
    for (int i = 0; i < kalem; ++i) {
      // Binds in the order of the placeholders: order number, product, customer as description and
      // as customer code, date, then the line number from 1 into STRA_SIPKONT; the quantity is
      // fixed at 5.
      for (const QVariant& v : QVariantList{fis, urunler[i % urunler.size()], cari, cari, tarih, i + 1}) k.addBindValue(v);
      // A failed line is only reported, and the loop carries on with the next one.
      if (!k.exec()) std::fprintf(stderr, "%s\n", qPrintable(k.lastError().text()));
    }
  }
  db.commit();
  standin::closeDatabase(db);
}

// Reads the open lines of one customer on branch 0, with the same code bound to both CKOD1 and
// CKOD2; fetchAll runs first so fetchedCount covers every row.
QVector<bakiye::AcikSatir> satirlar(db::Connection& c, const QString& cari) {
  db::Query q(c, sql::bakiye::IrsaliyeCari);
  q.bind(QStringLiteral("SUBE_KODU"), 0).bind(QStringLiteral("CKOD1"), cari).bind(QStringLiteral("CKOD2"), cari);
  q.open();
  q.rowSet()->fetchAll();
  QVector<bakiye::AcikSatir> out;
  for (int r = 0; r < q.rowSet()->fetchedCount(); ++r) out << bakiye::satirOku(*q.rowSet(), r);
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  standin::registerBackend();
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  // A delay given on the command line is at least 1 ms; a non-numeric argument reads as 0 and
  // becomes 1.
  const int gecikme = argc > 1 ? std::max(1, std::atoi(argv[1])) : 50;
  // An empty selection lets IkiRota::secildi decide, which the usage line documents as running
  // both routes.
  const QString yalniz = argc > 2 ? QString::fromLatin1(argv[2]) : QString();

  QTemporaryDir dir;
  const QString file = dir.filePath(QStringLiteral("bench.sqlite"));
  standin::DemoOptions o;
  o.products = 2000;
  o.customers = 50;
  standin::createDemoDatabase(file, o);

  bench::IkiRota iki(file);
  if (!iki.baslat("bench_bakiye")) return 1;
  const std::vector<bench::Rota> rotalar = iki.rotalar(60);

  ScriptedPrompter prompter;
  std::printf("dispatch note of 50 lines from 10 orders; close of 100 lines (10 orders)\n\n");
  std::printf("%-24s %-10s %9s %10s %12s %11s\n", "route", "action", "delay ms", "total ms", "trips/line", "ms/line");
  // Each pass takes two fresh customers and twenty order numbers: the first uses 120.01.0020 for
  // the dispatch and 120.01.0021 for the close, and orders Z…01 to Z…20, so no pass sees another's
  // lines.
  int ilk = 1, musteri = 20;  // customers without open lines of the demo
  for (const bench::Rota& r : rotalar) {
    if (!bench::IkiRota::secildi(r, yalniz))
      continue;
    // Each route runs twice, first with no delay and then with the chosen one.
    for (int ms : {0, gecikme}) {
      const QString cariIrs = QStringLiteral("120.01.%1").arg(musteri++, 4, 10, QChar('0'));
      const QString cariKap = QStringLiteral("120.01.%1").arg(musteri++, 4, 10, QChar('0'));
      // 10 orders of 5 lines give the 50 dispatch lines, and 10 orders of 10 give the 100 close
      // lines, which the checks below expect.
      acikSiparisler(file, cariIrs, ilk, 10, 5);
      ilk += 10;
      acikSiparisler(file, cariKap, ilk, 10, 10);
      ilk += 10;
      db::Connection conn;
      conn.open(r.kaynak(QStringLiteral("bench-bakiye")));
      TProgramUser user;
      standin::demo::personelGirisi(conn, user);
      TProperties props;
      props.AyarYukle(conn);
      // Login, settings and the open lines are read before the delay is set and the counter
      // sampled, so only the action itself is timed and counted.
      const QVector<bakiye::AcikSatir> irs = satirlar(conn, cariIrs);
      const QVector<bakiye::AcikSatir> kap = satirlar(conn, cariKap);

      r.gecikme(ms);
      qint64 once = r.sayac();
      QElapsedTimer t;
      t.start();
      bakiye::IrsaliyeOlusturucu olusturucu(conn, props, user);
      bakiye::IrsaliyeGirdi g;
      g.cariKod = cariIrs;
      const bakiye::IrsaliyeSonucu s = olusturucu.olustur(irs, g);
      double gecen = double(t.nsecsElapsed()) / 1e6;
      qint64 tur = r.sayac() - once;
      if (s.durum != bakiye::IrsaliyeSonucu::Olusturuldu || s.kalemSayisi != 50) {
        std::fprintf(stderr, "%s: dispatch failed (%d lines): %s\n", r.ad, s.kalemSayisi, qPrintable(s.mesaj));
        return 1;
      }
      // Trips per line divide the server's count by 50: 150 round trips give 3.0.
      std::printf("%-24s %-10s %9d %10.0f %12.1f %11.1f\n", r.ad, "dispatch", ms, gecen, double(tur) / 50, gecen / 50);

      once = r.sayac();
      t.restart();
      bakiye::SiparisKapatici kapatici(conn, props, user);
      const bakiye::KapatmaSonucu k = kapatici.kapat(kap, 0, false);
      gecen = double(t.nsecsElapsed()) / 1e6;
      tur = r.sayac() - once;
      // The delay is cleared at once, so the next pass's setup runs without it.
      r.gecikme(0);
      // A close that is not Tamam or did not close all 100 lines ends the run with exit code 1.
      if (k.durum != bakiye::KapatmaSonucu::Tamam || k.kapanan != 100) {
        std::fprintf(stderr, "%s: close failed (%d lines): %s\n", r.ad, k.kapanan, qPrintable(k.mesaj));
        return 1;
      }
      std::printf("%-24s %-10s %9d %10.0f %12.1f %11.1f\n", r.ad, "close", ms, gecen, double(tur) / 100, gecen / 100);
      // Flushing prints each row as soon as it is measured.
      std::fflush(stdout);
    }
  }
  return 0;
}
