// The list transfer into the ERP ("Netsis'e Aktar ve Yazdır"): approved orders of 20 lines each
// transferred and printed one after the other, over the SQL Server route (Qt ODBC + FreeTDS
// against the stand-in served over TDS, round trips counted by the server) with no delay and with
// a delay on every reply, and over the in-process stand-in for comparison.
//   bench_aktarim [orders] [latency-ms] [tds|standin]     (defaults: 200 orders, 50 ms, both routes)
#include "bench/ortak/Rotalar.h"
#include "core/ProgramUser.h"
#include "core/Properties.h"
#include "core/Utilities.h"
#include "core/db/Query.h"
#include "orders/SiparisAktarim.h"
#include "server/DemoData.h"
#include "server/DemoGiris.h"
#include "server/DemoAktarim.h"
#include "server/StandinBackend.h"
#include "server/StandinDb.h"
#include "server/Stats.h"
#include "ui/common/ScriptedPrompter.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <cstdio>
#include <functional>

namespace {

QVector<int> siparisler(const QString& file, int adet, quint32 seed) {
  QSqlDatabase db = standin::openDatabase(file, false);
  db.transaction();
  standin::BekleyenSiparisSecenekleri o;
  o.adet = adet;
  o.kalem = 20;
  o.seed = seed;
  const QVector<int> nolar = standin::createWaitingOrders(db, o);
  db.commit();
  standin::closeDatabase(db);
  return nolar;
}

}  // namespace

int main(int argc, char** argv) {
  standin::registerBackend();
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  const int adet = argc > 1 ? std::max(1, std::atoi(argv[1])) : 200;
  const int gecikme = argc > 2 ? std::max(1, std::atoi(argv[2])) : 50;
  const QString yalniz = argc > 3 ? QString::fromLatin1(argv[3]) : QString();

  QTemporaryDir dir;
  const QString file = dir.filePath(QStringLiteral("bench.sqlite"));
  standin::DemoOptions o;
  o.products = 2000;
  o.customers = 50;
  standin::createDemoDatabase(file, o);

  bench::IkiRota iki(file);
  if (!iki.baslat("bench_aktarim")) return 1;
  const std::vector<bench::Rota> rotalar = iki.rotalar(30);

  ScriptedPrompter prompter;  // a failure's message is printed below, not shown
  std::printf("list transfer of %d approved orders of 20 lines, each printed\n\n", adet);
  std::printf("%-24s %10s %12s %14s %12s\n", "route", "delay ms", "orders/s", "trips/order", "ms/order");
  quint32 seed = 1;
  for (const bench::Rota& r : rotalar) {
    if (!bench::IkiRota::secildi(r, yalniz))
      continue;
    for (int ms : {0, gecikme}) {
      const QVector<int> nolar = siparisler(file, adet, seed++);
      QVector<aktarim::SeciliSatir> satirlar;
      for (int no : nolar) satirlar << aktarim::SeciliSatir{no, QStringLiteral("H")};
      db::Connection conn;
      conn.open(r.kaynak(QStringLiteral("bench-aktarim")));
      TProgramUser user;
      standin::demo::personelGirisi(conn, user);
      TProperties props;
      props.AyarYukle(conn);
      QTemporaryDir basim;
      aktarim::SiparisAktarim a(conn, props, user);
      a.setBasimKlasoru(basim.path());

      r.gecikme(ms);
      const qint64 once = r.sayac();
      QElapsedTimer t;
      t.start();
      const aktarim::ListeSonucu sonuc = a.listeyiAktar(satirlar);
      const double gecen = double(t.nsecsElapsed()) / 1e6;
      const qint64 tur = r.sayac() - once;
      r.gecikme(0);
      if (sonuc.aktarilan != adet) {
        std::fprintf(stderr, "%s: %d of %d transferred: %s\n", r.ad, sonuc.aktarilan, adet,
                     qPrintable(sonuc.sonuclar.isEmpty() ? prompter.lastMessage() : sonuc.sonuclar.last().mesaj));
        return 1;
      }
      std::printf("%-24s %10d %12.2f %14.1f %12.1f\n", r.ad, ms, adet * 1000.0 / gecen, double(tur) / adet,
                  gecen / adet);
      std::fflush(stdout);
    }
  }
  return 0;
}
