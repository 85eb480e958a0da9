// The stand-in's TDS server against the in-process stand-in on a large database, in one run:
// for each product search, the time until its first 40 rows are read by the program's connection
// layer over each route, and the TDS route's ratio to the in-process one; then how many rows a
// second reads over each route, and a one-row statement's round trip.
//
//   bench_tds [FILE] [--runs N]
//     FILE  default /tmp/big.sqlite (made by `kavlena-standin create --products 1000000 FILE`)
//
// No delay is added to the replies: what is measured is the server's own time to the first rows.
#include "catalogue/Arama.h"
#include "core/db/Connection.h"
#include "core/db/Query.h"
#include "server/DemoData.h"
#include "server/StandinBackend.h"
#include "server/tds/TdsServer.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QUuid>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0 : v[v.size() / 2];
}

const db::Statement kOrnek{"bench.tds.ornek", "SELECT STOK_KODU FROM TB_STOKSABIT WHERE rowid = :R"};
const db::Statement kBirSatir{"bench.tds.birsatir",
                              "SELECT STOK_KODU, STOK_ADI, LISTE_FIAT FROM TB_STOKSABIT WITH (NOLOCK) WHERE STOK_KODU = :K"};

struct Arama {
  const char* ad;
  katalog::AramaKriterleri k;
};

}  // namespace

int main(int argc, char** argv) {
  std::setvbuf(stdout, nullptr, _IOLBF, 0);
  QCoreApplication app(argc, argv);
  standin::registerBackend();
  QString file = QStringLiteral("/tmp/big.sqlite");
  int runs = 7;
  for (int i = 1; i < argc; ++i) {
    if (QByteArray(argv[i]) == "--runs" && i + 1 < argc) runs = std::max(1, std::atoi(argv[++i]));
    else file = QString::fromLocal8Bit(argv[i]);
  }
  if (!QFile::exists(file)) {
    std::fprintf(stderr, "bench_tds: %s does not exist (kavlena-standin create --products 1000000 %s)\n",
                 qPrintable(file), qPrintable(file));
    return 1;
  }
  standin::tds::ServerOptions so;
  so.file = file;
  so.user = QStringLiteral("kavlena");
  so.password = QUuid::createUuid().toString(QUuid::WithoutBraces);
  standin::tds::Server server(so);
  QString error;
  if (!server.start(&error)) {
    std::fprintf(stderr, "bench_tds: %s\n", qPrintable(error));
    return 1;
  }
  db::DataSource inProcess;
  inProcess.kind = db::DataSource::Standin;
  inProcess.file = file;
  inProcess.commandTimeoutSec = 600;
  db::DataSource tds;
  tds.kind = db::DataSource::MsSql;
  tds.host = QStringLiteral("127.0.0.1");
  tds.port = server.port();
  tds.database = so.database;
  tds.user = so.user;
  tds.password = so.password;
  tds.commandTimeoutSec = 600;
  db::Connection local, remote;
  local.open(inProcess);
  remote.open(tds);

  QString kod;
  {
    db::Query q(local, kOrnek);
    q.bind("R", 654321).open();
    if (q.next()) kod = q.str("STOK_KODU");
  }
  std::vector<Arama> aramalar;
  aramalar.push_back({"one code", {}});
  aramalar.back().k.metin = kod;
  aramalar.push_back({"word 'balata'", {}});
  aramalar.back().k.metin = QStringLiteral("balata");
  aramalar.push_back({"blank stock state", {}});
  aramalar.back().k.durum = 0;
  const QString cari = QString::fromLatin1(standin::demo::kCustomer);

  auto ilk40 = [&](db::Connection& c, const katalog::AramaKriterleri& k) {
    QElapsedTimer t;
    t.start();
    db::RowSetPtr rows = katalog::stokAra(c, false, k.parametreler(), cari, false);
    rows->fetchMore(40);
    const double ms = t.nsecsElapsed() / 1e6;
    rows.reset();  // given up after its first block, as a user who finds the product at once
    return ms;
  };

  std::printf("%s, medians of %d runs, no added latency\n\n", qPrintable(file), runs);
  std::printf("%-20s %16s %16s %8s\n", "search", "in process ms", "TDS ms", "ratio");
  for (const Arama& a : aramalar) {
    ilk40(local, a.k);  // warm the page cache
    ilk40(remote, a.k);
    std::vector<double> l, r;
    for (int i = 0; i < runs; ++i) {
      l.push_back(ilk40(local, a.k));
      r.push_back(ilk40(remote, a.k));
    }
    std::printf("%-20s %16.2f %16.2f %8.1f\n", a.ad, median(l), median(r), median(r) / std::max(0.001, median(l)));
  }

  auto birSatir = [&](db::Connection& c) {
    QElapsedTimer t;
    t.start();
    db::Query q(c, kBirSatir);
    q.bind("K", kod).open();
    q.next();
    return t.nsecsElapsed() / 1e6;
  };
  std::vector<double> l, r;
  for (int i = 0; i < runs * 5; ++i) {
    l.push_back(birSatir(local));
    r.push_back(birSatir(remote));
  }
  std::printf("%-20s %16.2f %16.2f %8.1f\n", "one-row statement", median(l), median(r),
              median(r) / std::max(0.001, median(l)));

  auto saniyede = [&](db::Connection& c) {
    katalog::AramaKriterleri k;
    k.durum = 0;
    db::RowSetPtr rows = katalog::stokAra(c, false, k.parametreler(), cari, false);
    QElapsedTimer t;
    t.start();
    int n = 0;
    while (t.elapsed() < 1000 && !rows->atEnd()) {
      n += rows->fetchMore(1000);
      rows->forgetFetched();
    }
    return n * 1000.0 / std::max<qint64>(1, t.elapsed());
  };
  std::printf("\nrows read per second of the blank stock-state search: in process %.0f, TDS %.0f\n", saniyede(local),
              saniyede(remote));
  remote.close();
  server.stop();
  return 0;
}
