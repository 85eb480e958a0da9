// The product search on the million-product stand-in: time from "Bul" to the first 40 rows on the
// screen, beside the same searches with the whole result read before it is shown, in one run;
// scrolling one screen of rows; the memory of the page after a 100 000-row result; how long a
// product-panel read waits when issued while a list of every product is still being read; and,
// for scale, one plain scan of the products.
//
//   bench_search [FILE] [--create] [--tds] [--no-searches]
//     FILE      default /tmp/big.sqlite
//     --create  writes it first (1 000 000 products, 2 000 customers) and reports the time
//     --tds     runs over the SQL Server route (Qt ODBC + FreeTDS against the file served over
//               TDS on 127.0.0.1) instead of the in-process stand-in
//     --no-searches  leaves out the table of searches (the rest takes a fraction of the time)
//
// The searches go through the page's own path (catalogue search procedure, the grid's model and
// view); the median of several runs is reported, in wall and processor time.
#include "catalogue/Arama.h"
#include "catalogue/CatalogueSql.h"
#include "catalogue/StokListesi.h"
#include "core/db/Connection.h"
#include "core/db/DbError.h"
#include "core/db/Query.h"
#include "server/DemoData.h"
#include "server/StandinBackend.h"
#include "server/tds/TdsServer.h"
#include "ui/common/grid/Grid.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QScrollBar>
#include <QTableView>
#include <QUuid>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <malloc.h>
#include <unistd.h>

namespace {

qint64 cpuNs() {
  timespec ts{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
  return qint64(ts.tv_sec) * 1000000000 + ts.tv_nsec;
}

struct Olcum {
  double wall, cpu;
};

double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0 : v[v.size() / 2];
}

qint64 rss() {
  malloc_trim(0);
  long pages = 0, resident = 0;
  if (FILE* f = std::fopen("/proc/self/statm", "r")) {
    if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
    std::fclose(f);
  }
  return qint64(resident) * sysconf(_SC_PAGESIZE);
}

const db::Statement kOrnek{"bench.search.ornek",
                           "SELECT STOK_KODU, MARKA FROM TB_STOKSABIT WHERE rowid = :R"};
const db::Statement kTarama{"bench.search.tarama",
                            "SELECT COUNT(*) AS N FROM TB_STOKSABIT WHERE instr(STOK_ADI, 'DİSK') > 0"};

std::pair<double, double> m_son;
double m_kuruldu = 0;

struct Arama {
  const char* ad;
  katalog::AramaKriterleri k;
};

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  std::setvbuf(stdout, nullptr, _IOLBF, 0);
  QApplication app(argc, argv);
  standin::registerBackend();
  QString file = QStringLiteral("/tmp/big.sqlite");
  bool olustur = false, tds = false, aramasiz = false;
  for (int i = 1; i < argc; ++i) {
    if (QByteArray(argv[i]) == "--create")
      olustur = true;
    else if (QByteArray(argv[i]) == "--tds")
      tds = true;
    else if (QByteArray(argv[i]) == "--no-searches")
      aramasiz = true;
    else
      file = QString::fromLocal8Bit(argv[i]);
  }
  if (olustur || !QFile::exists(file)) {
    standin::DemoOptions o;
    o.products = 1000000;
    o.customers = 2000;
    QElapsedTimer t;
    t.start();
    standin::createDemoDatabase(file, o);
    std::printf("create: 1 000 000 products, 2 000 customers in %.1f s\n", t.elapsed() / 1000.0);
  }
  db::Connection conn;
  db::DataSource src;
  src.kind = db::DataSource::Standin;
  src.file = file;
  src.commandTimeoutSec = 60;
  std::unique_ptr<standin::tds::Server> server;
  if (tds) {
    standin::tds::ServerOptions so;
    so.file = file;
    so.user = QStringLiteral("kavlena");
    so.password = QUuid::createUuid().toString(QUuid::WithoutBraces);
    server = std::make_unique<standin::tds::Server>(so);
    QString error;
    if (!server->start(&error)) {
      std::fprintf(stderr, "bench_search: %s\n", qPrintable(error));
      return 1;
    }
    src.kind = db::DataSource::MsSql;
    src.host = QStringLiteral("127.0.0.1");
    src.port = server->port();
    src.database = so.database;
    src.user = so.user;
    src.password = so.password;
    std::printf("route: SQL Server (Qt ODBC + FreeTDS) against the file served over TDS\n");
  } else {
    std::printf("route: in-process stand-in\n");
  }
  conn.open(src);

  auto ornek = [&](int rowid, const char* kolon) {
    db::Query q(conn, kOrnek);
    q.bind("R", rowid).open();
    q.next();
    return q.str(kolon);
  };
  std::vector<Arama> aramalar;
  {
    Arama a{"code", {}};
    a.k.metin = ornek(654321, "STOK_KODU");
    aramalar.push_back(a);
    Arama b{"part of a code", {}};
    b.k.metin = ornek(123457, "STOK_KODU").mid(3, 5);
    aramalar.push_back(b);
    Arama c{"word", {}};
    c.k.metin = QStringLiteral("balata");
    aramalar.push_back(c);
    Arama d{"brand + word", {}};
    d.k.marka = QStringLiteral("KORFEN");
    d.k.metin = QStringLiteral("disk");
    aramalar.push_back(d);
    Arama e{"two words", {}};
    e.k.metin = QStringLiteral("ön amortisör");
    aramalar.push_back(e);
  }
  const QString cari = QString::fromLatin1(standin::demo::kCustomer);

  grid::Grid g;
  g.setColumns(katalog::stokListesiKolonlari());
  g.resize(1540, 700);
  g.show();
  QApplication::processEvents();

  auto ilkSatirlar = [&](const katalog::AramaKriterleri& k, bool hepsi) {
    const qint64 c0 = cpuNs();
    QElapsedTimer t;
    t.start();
    db::RowSetPtr rows = katalog::stokAra(conn, false, k.parametreler(), cari, false);
    const double acildi = t.nsecsElapsed() / 1e6;
    if (hepsi) rows->fetchAll();
    rows->fetchMore(40);
    const double okundu = t.nsecsElapsed() / 1e6;
    g.setRowSet(rows);
    m_kuruldu = t.nsecsElapsed() / 1e6;
    g.view()->viewport()->repaint();
    m_son = {acildi, okundu};
    return Olcum{t.nsecsElapsed() / 1e6, (cpuNs() - c0) / 1e6};
  };

  constexpr int kTekrar = 9;
  std::printf("\nmedians of %d runs; 'server': the procedure until its first 40 rows are read; 'shown': until\n"
              "they are painted in the grid (1540 x 700, every column)\n",
              kTekrar);
  std::printf("%-16s %8s %10s %10s %10s %12s %16s %8s\n", "search", "rows", "server ms", "paint ms", "shown ms",
              "(cpu ms)", "whole result ms", "ratio");
  std::vector<double> ilkler, tumler;
  for (const Arama& a : aramalar) {
    if (aramasiz) break;
    ilkSatirlar(a.k, false);  // warm the cache
    std::vector<double> w1, c1, s1, p1, w2, c2;
    int satir = 0;
    for (int i = 0; i < kTekrar; ++i) {
      const Olcum o = ilkSatirlar(a.k, false);
      w1.push_back(o.wall);
      c1.push_back(o.cpu);
      s1.push_back(m_son.second);
      p1.push_back(o.wall - m_kuruldu);
    }
    for (int i = 0; i < 3; ++i) {
      const Olcum o = ilkSatirlar(a.k, true);
      w2.push_back(o.wall);
      c2.push_back(o.cpu);
      satir = g.rowSet()->fetchedCount();
    }
    const double m1 = median(w1), m2 = median(w2);
    ilkler.push_back(m1);
    tumler.push_back(m2);
    std::printf("%-16s %8d %10.2f %10.2f %10.2f %12.2f %16.1f %7.0fx\n", a.ad, satir, median(s1), median(p1), m1,
                median(c1), m2,
                m2 / std::max(m1, 0.001));
  }
  if (!aramasiz)
    std::printf("median of the searches: first rows %.2f ms, whole result %.1f ms, ratio %.0fx\n", median(ilkler),
              median(tumler), median(tumler) / std::max(median(ilkler), 0.001));

  // One plain scan of a million products, for scale.
  {
    QElapsedTimer t;
    t.start();
    db::Query q(conn, kTarama);
    q.open();
    q.next();
    std::printf("plain scan of the product names (no index): %.1f ms, %d rows\n", t.nsecsElapsed() / 1e6, q.integer("N"));
  }

  // Scrolling: the blank stock state (every product), one screen down at a time.
  try {
    katalog::AramaKriterleri k;
    k.durum = 0;
    ilkSatirlar(k, false);
    const Olcum o = ilkSatirlar(k, false);
    std::printf("blank stock state (every product): first rows %.2f ms (opened %.2f, read %.2f)\n", o.wall,
                m_son.first, m_son.second);
    QScrollBar* sb = g.view()->verticalScrollBar();
    std::vector<double> boyalar;
    for (int i = 0; i < 20; ++i) {
      QElapsedTimer t;
      t.start();
      sb->triggerAction(QAbstractSlider::SliderPageStepAdd);
      QApplication::processEvents();
      g.view()->viewport()->repaint();
      boyalar.push_back(t.nsecsElapsed() / 1e6);
    }
    std::printf("scroll one screen and paint: median %.2f ms (rows read %d)\n", median(boyalar), g.rowCount());
  } catch (const db::DbError& e) {
    std::printf("blank stock state (every product): %s\n", qPrintable(e.serverText()));
  }

  // Memory of the page after a 100 000-row result.
  try {
    g.clear();
    const qint64 once = rss();
    katalog::AramaKriterleri k;
    k.durum = 0;
    g.setRowSet(katalog::stokAra(conn, false, k.parametreler(), cari, false));
    while (g.rowCount() < 100000 && g.model()->canFetchMore({})) g.model()->fetchMore({});
    const qint64 sonra = rss();
    std::printf("100 000-row result: %d rows x %d columns, resident set +%.1f MB (%.0f bytes per row), rows stored "
                "in %.1f MB\n",
                g.rowCount(), int(g.rowSet()->columnCount()), (sonra - once) / 1048576.0,
                double(sonra - once) / std::max(1, g.rowCount()), g.rowSet()->storedBytes() / 1048576.0);
  } catch (const db::DbError& e) {
    std::printf("100 000-row result: %s\n", qPrintable(e.serverText()));
  }

  // The product panel reads the focused product's text while the grid holds a list of every
  // product read only in part: the first read after the list opened is the one that would wait
  // for the rest of the list.
  try {
    g.clear();
    const QString kod = aramalar[0].k.metin;
    auto panel = [&] {
      QElapsedTimer t;
      t.start();
      db::Query q(conn, sql::catalogue::StokBilgi);
      q.bind("STOKKODU", kod).open();
      q.next();
      return t.nsecsElapsed() / 1e6;
    };
    std::vector<double> yalniz;
    for (int i = 0; i < kTekrar; ++i) yalniz.push_back(panel());
    katalog::AramaKriterleri k;
    k.durum = 0;
    QElapsedTimer t;
    t.start();
    g.setRowSet(katalog::stokAra(conn, false, k.parametreler(), cari, false));
    const double liste = t.nsecsElapsed() / 1e6;
    const double ilk = panel();
    std::vector<double> sonraki;
    for (int i = 0; i < kTekrar; ++i) sonraki.push_back(panel());
    std::printf("product panel read: alone %.2f ms; while a list of every product is being read (first %d rows on "
                "screen after %.1f ms): first read %.2f ms, then %.2f ms\n",
                median(yalniz), g.rowCount(), liste, ilk, median(sonraki));
    QElapsedTimer son;
    son.start();
    g.model()->fetchAll();
    std::printf("the whole list of every product after that: %d rows in %.1f ms more\n", g.rowCount(),
                son.nsecsElapsed() / 1e6);
  } catch (const db::DbError& e) {
    std::printf("product panel read: %s\n", qPrintable(e.serverText()));
  }
  return 0;
}
