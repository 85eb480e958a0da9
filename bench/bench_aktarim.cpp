// The list transfer into the ERP ("Netsis'e Aktar ve Yazdır"): approved orders of 20 lines each
// transferred and printed one after the other, over the SQL Server route (Qt ODBC + FreeTDS
// against the stand-in served over TDS, round trips counted by the server) with no delay and with
// a delay on every reply, and over the in-process stand-in for comparison.
//   bench_aktarim [orders] [latency-ms] [tds|standin]     (defaults: 200 orders, 50 ms, both routes)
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
#include "server/tds/TdsServer.h"
#include "ui/common/ScriptedPrompter.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QUuid>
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

struct Rota {
  const char* ad;
  std::function<db::DataSource()> kaynak;
  std::function<qint64()> sayac;
  std::function<void(int)> gecikme;
};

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

  standin::tds::ServerOptions so;
  so.file = file;
  so.user = QStringLiteral("kavlena");
  so.password = QUuid::createUuid().toString(QUuid::WithoutBraces);
  standin::tds::Server server(so);
  QString error;
  if (!server.start(&error)) {
    std::fprintf(stderr, "bench_aktarim: %s\n", qPrintable(error));
    return 1;
  }
  const Rota rotalar[] = {
      {"TDS (Qt ODBC + FreeTDS)",
       [&] {
         db::DataSource s;
         s.kind = db::DataSource::MsSql;
         s.host = QStringLiteral("127.0.0.1");
         s.port = server.port();
         s.database = so.database;
         s.user = so.user;
         s.password = so.password;
         s.applicationName = QStringLiteral("bench-aktarim");
         s.commandTimeoutSec = 30;
         s.connectTimeoutSec = 30;  // FreeTDS applies it to every reply as well
         return s;
       },
       [&] { return server.requests(); }, [&](int ms) { server.setLatencyMs(ms); }},
      {"in-process stand-in",
       [&] {
         db::DataSource s;
         s.kind = db::DataSource::Standin;
         s.file = file;
         s.applicationName = QStringLiteral("bench-aktarim");
         return s;
       },
       [] { return standin::stats::calls(); }, [](int ms) { standin::stats::setLatencyMicros(ms * 1000); }},
  };

  ScriptedPrompter prompter;  // a failure's message is printed below, not shown
  std::printf("list transfer of %d approved orders of 20 lines, each printed\n\n", adet);
  std::printf("%-24s %10s %12s %14s %12s\n", "route", "delay ms", "orders/s", "trips/order", "ms/order");
  quint32 seed = 1;
  for (const Rota& r : rotalar) {
    if (!yalniz.isEmpty() && QString::fromLatin1(r.ad).startsWith(yalniz == QLatin1String("tds") ? "TDS" : "in-process") == false)
      continue;
    for (int ms : {0, gecikme}) {
      const QVector<int> nolar = siparisler(file, adet, seed++);
      QVector<aktarim::SeciliSatir> satirlar;
      for (int no : nolar) satirlar << aktarim::SeciliSatir{no, QStringLiteral("H")};
      db::Connection conn;
      conn.open(r.kaynak());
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
  server.stop();
  return 0;
}
