// Two sales-support lists on a large catalogue, over both routes:
//
//   bench_rapor FILE [tds|standin]     (FILE: a demo database, e.g. made once with
//                                       kavlena-standin create --products 1000000 /tmp/big.sqlite)
//
// "Kritik Stok Raporu": the press of "Yenile" until the first block of rows is in the grid.
// "Marka Satiş Analizi" (every month, salesman PLS01): the press until the rows are in the grid,
// and until the chart of the brands is drawn. Each the median of five presses.
#include "core/AppContext.h"
#include "core/ProgramUser.h"
#include "core/db/Connection.h"
#include "reports/RaporSayfalari.h"
#include "server/DemoGiris.h"
#include "server/StandinBackend.h"
#include "server/tds/TdsServer.h"
#include "ui/common/ScriptedPrompter.h"
#include "ui/common/grid/Grid.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QTabWidget>
#include <QUuid>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

double ms(const QElapsedTimer& t) { return t.nsecsElapsed() / 1e6; }

template <class F>
double median(int n, F f) {
  std::vector<double> v;
  for (int i = 0; i < n; ++i) {
    QElapsedTimer t;
    t.start();
    f();
    v.push_back(ms(t));
  }
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  standin::registerBackend();
  if (argc < 2) {
    std::fprintf(stderr, "usage: bench_rapor FILE [tds|standin]\n");
    return 2;
  }
  const QString file = QString::fromLocal8Bit(argv[1]);
  const QString yalniz = argc > 2 ? QString::fromLatin1(argv[2]) : QString();

  standin::tds::ServerOptions so;
  so.file = file;
  so.user = QStringLiteral("kavlena");
  so.password = QUuid::createUuid().toString(QUuid::WithoutBraces);
  standin::tds::Server server(so);
  QString error;
  if (!server.start(&error)) {
    std::fprintf(stderr, "bench_rapor: %s\n", qPrintable(error));
    return 1;
  }
  struct Rota {
    const char* ad;
    std::function<db::DataSource()> kaynak;
  };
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
         s.applicationName = QStringLiteral("bench-rapor");
         s.commandTimeoutSec = 600;
         s.connectTimeoutSec = 600;
         return s;
       }},
      {"in-process stand-in",
       [&] {
         db::DataSource s;
         s.kind = db::DataSource::Standin;
         s.file = file;
         s.applicationName = QStringLiteral("bench-rapor");
         return s;
       }},
  };

  ScriptedPrompter prompter;
  App().GirisBasarili = true;
  std::printf("%-24s %-22s %10s %14s %12s\n", "route", "list", "rows", "first rows ms", "chart ms");
  for (const Rota& r : rotalar) {
    if (!yalniz.isEmpty() && QString::fromLatin1(r.ad).startsWith(yalniz == QLatin1String("tds") ? "TDS" : "in-process") == false)
      continue;
    db::Connection conn;
    conn.open(r.kaynak());
    TProgramUser user;
    standin::demo::personelGirisi(conn, user);
    QTabWidget destek;
    RaporSekmeleri s;
    s.pgcSatisDestek = &destek;
    TRaporSayfalari raporlar(conn, user, s);
    raporlar.girisSonrasi({}, {QStringLiteral("PLS01")});
    raporlar.secici(QStringLiteral("cmbMarkaAnalizPls"))->setCurrentIndex(0);

    ListPage* kritik = raporlar.liste(QStringLiteral("grdKritikStok"));
    const double tKritik = median(5, [&] { kritik->load(); });
    std::printf("%-24s %-22s %10d %14.1f %12s\n", r.ad, "Kritik Stok Raporu", kritik->grid()->rowCount(), tKritik, "-");

    ListPage* marka = raporlar.liste(QStringLiteral("grdMarkaAnaliz"));
    const double tMarka = median(5, [&] { marka->load(); });
    const double tGrafik = median(5, [&] {
      marka->load();
      marka->chart()->refresh();
    });
    std::printf("%-24s %-22s %10d %14.1f %12.1f\n", r.ad, "Marka Satiş Analizi", marka->grid()->rowCount(), tMarka, tGrafik);
  }
  server.stop();
  return 0;
}
