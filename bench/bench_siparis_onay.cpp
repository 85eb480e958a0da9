// The approval queue with many waiting orders:
//
//   bench_siparis_onay [orders] [latency_us]   (defaults 5000 and 0; latency: the stand-in waits
//                                               that long per call, as a remote server would)
//
// (a) a forced refresh of the queue page (signature, queue, grid, selection kept) beside the naive
//     reading: every column of the orders and their customers through QSqlQueryModel into a
//     table view; time and resident memory of each;
// (b) the minute tick when nothing changed (the signature only) beside reading the queue again.
#include "core/ProgramUser.h"
#include "core/Utilities.h"
#include "core/db/Connection.h"
#include "core/db/Query.h"
#include "orders/SiparisKuyrugu.h"
#include "orders/SiparisOnaySayfasi.h"
#include "server/DemoData.h"
#include "server/DemoGiris.h"
#include "server/StandinBackend.h"
#include "server/StandinDb.h"
#include "server/Stats.h"
#include "ui/common/grid/Grid.h"

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QTableView>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <malloc.h>
#include <unistd.h>
#include <vector>

namespace {

double ms(const QElapsedTimer& t) { return t.nsecsElapsed() / 1e6; }

// Resident memory of the process in bytes: malloc_trim first hands freed heap back to the system,
// so the difference between two readings counts only what is still held. The second field of
// /proc/self/statm is resident pages, multiplied by the page size. A missing file or a failed read
// gives 0.
qint64 rss() {
  malloc_trim(0);
  long pages = 0, resident = 0;
  if (FILE* f = std::fopen("/proc/self/statm", "r")) {
    if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
    std::fclose(f);
  }
  return qint64(resident) * sysconf(_SC_PAGESIZE);
}

// Runs f n times and returns the middle of the sorted wall times in ms. For n = 5 that is the
// third smallest, so one slow press at either end leaves it unchanged. n must be at least 1.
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

// `adet` waiting orders of the demo customers with three lines each; one in ten locked.
void siparisEkle(const QString& file, int adet) {
  // Writes through its own database handle on the file, outside db::Connection. All inserts sit in
  // one transaction that is committed after the loop, so each row does not pay for a commit of its
  // own.
  QSqlDatabase db = standin::openDatabase(file, false);
  db.transaction();
  QSqlQuery cari(db);
  // Orders go round these customers in turn: with 200 customers and 5000 orders, each customer
  // gets 25.
  cari.exec(QStringLiteral("SELECT CARI_KOD FROM tb_carisabit ORDER BY CARI_KOD"));
  QStringList cariler;
  while (cari.next()) cariler << cari.value(0).toString();
  QSqlQuery stok(db);
  // Only the first 50 products by code are used. Each order takes three consecutive ones, wrapping
  // round: order 49 takes products 49, 0 and 1.
  stok.exec(QStringLiteral("SELECT STOK_KODU, LISTE_FIAT FROM TB_STOKSABIT ORDER BY STOK_KODU LIMIT 50"));
  QList<QPair<QString, double>> stoklar;
  while (stok.next()) stoklar.append({stok.value(0).toString(), stok.value(1).toDouble()});
  QSqlQuery b(db), d(db);
  b.prepare(QStringLiteral("INSERT INTO tb_siparis (CARI_KODU, KAYIT_CARIKODU, SIPARIS_NOT, SEVKFIRMA, GENEL_TOPLAM,"
                           " KILITLI, KILIT_KULLANICI, KILIT_ACIKLAMA) VALUES (?, ?, ?, 'AMBAR', ?, ?, ?, ?)"));
  d.prepare(QStringLiteral("INSERT INTO tb_siparisdetay (SIPARIS_NO, CARI_KODU, STOK_KODU, MIKTAR, BRUTFIYAT, NETFIYAT,"
                           " KDV_ORANI) VALUES (?, ?, ?, 2, ?, ?, 20)"));
  // Every third order (i = 0, 3, 6, ...) carries a note, and every tenth is locked with a user and
  // a reason; the others leave both NULL. GENEL_TOPLAM rises by one from 100.
  for (int i = 0; i < adet; ++i) {
    const QString c = cariler[i % cariler.size()];
    const bool kilit = i % 10 == 0;
    b.addBindValue(c);
    b.addBindValue(c);
    b.addBindValue(i % 3 == 0 ? QStringLiteral("Sipariş notu %1").arg(i) : QString());
    b.addBindValue(100.0 + i);
    b.addBindValue(kilit ? "E" : "H");
    b.addBindValue(kilit ? QVariant(QStringLiteral("DESTEK2")) : QVariant());
    b.addBindValue(kilit ? QVariant(QStringLiteral("fiyat soruluyor")) : QVariant());
    b.exec();
    // The key of the order just inserted ties its three detail lines to it.
    const QVariant no = b.lastInsertId();
    for (int k = 0; k < 3; ++k) {
      const auto& s = stoklar[(i + k) % stoklar.size()];
      d.addBindValue(no);
      d.addBindValue(c);
      d.addBindValue(s.first);
      d.addBindValue(s.second);
      d.addBindValue(s.second * 0.9);
      d.exec();
    }
  }
  db.commit();
  standin::closeDatabase(db);
}

}  // namespace

int main(int argc, char** argv) {
  // Unbuffered, so each result line appears as soon as it is printed.
  std::setvbuf(stdout, nullptr, _IONBF, 0);
  // Lets the page and the table view be shown without a display.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  standin::registerBackend();
  // atoi gives 0 for text that is not a number.
  const int adet = argc > 1 ? atoi(argv[1]) : 5000;
  const int gecikme = argc > 2 ? atoi(argv[2]) : 0;
  QTemporaryDir dir;
  const QString file = dir.filePath("kuyruk.sqlite");
  standin::DemoOptions o;
  o.products = 300;
  o.customers = 200;
  standin::createDemoDatabase(file, o);
  siparisEkle(file, adet);

  db::DataSource src;
  src.kind = db::DataSource::Standin;
  src.file = file;
  db::Connection conn;
  conn.open(src);
  standin::demo::girisYap(conn, QString::fromLatin1(standin::demo::kSupport), true);
  // Set only after the data is written and the login is done, so only the measured calls pay the
  // delay.
  standin::stats::setLatencyMicros(gecikme);

  // ---- (a) forced refresh: the page against the naive reading ----
  TProgramUser user;
  user.KullaniciTipi = 2;
  user.KullaniciKodu = QString::fromLatin1(standin::demo::kSupport);
  // Baseline taken before the page exists; the page's figure is the rise from here.
  const qint64 bos = rss();
  int satir = 0;
  double sayfaMs = 0;
  qint64 sayfaBellek = 0;
  {
    siparis::TSiparisOnaySayfasi sayfa(conn, user, nullptr);
    sayfa.chkKilitliGelmesin()->setChecked(false);
    sayfa.resize(1400, 800);
    sayfa.show();
    // A first open and a selection of three orders come before timing, so each timed refresh has a
    // selection to keep.
    sayfa.kuyruguAc();
    sayfa.siparisleriSec({10, 20, 30}, 20);
    // processEvents is inside the timed call, so painting queued by the refresh counts too.
    sayfaMs = median(5, [&] {
      sayfa.kuyruguAc();
      app.processEvents();
    });
    satir = sayfa.grdSiparisOnay()->rowCount();
    // Read while the page is still alive, before the block ends.
    sayfaBellek = rss() - bos;
  }
  // A new baseline, taken after the page is destroyed, so the naive figure does not include the
  // page's memory.
  const qint64 bos2 = rss();
  double naifMs = 0;
  qint64 naifBellek = 0;
  {
    QSqlDatabase db = standin::openDatabase(file, false);
    {
      QSqlQueryModel model;
      QTableView view;
      view.setModel(&model);
      view.resize(1400, 800);
      view.show();
      naifMs = median(5, [&] {
        // Every column of both tables, with the same filter on ONAYLANMIS. The loop reads every
        // row, because QSqlQueryModel fetches in blocks.
        model.setQuery(QStringLiteral("SELECT * FROM tb_siparis s LEFT JOIN tb_carisabit k ON k.CARI_KOD = s.CARI_KODU"
                                      " WHERE s.ONAYLANMIS IN ('H', 'X') ORDER BY s.SIPARIS_NO"),
                       db);
        while (model.canFetchMore()) model.fetchMore();
        app.processEvents();
      });
      naifBellek = rss() - bos2;
    }
    // Closed after the inner block, so the model and its query are gone before their connection
    // closes.
    standin::closeDatabase(db);
  }
  // The memory ratio divides by at least 1 byte, so a page that added nothing does not divide by
  // zero.
  std::printf("queue of %d orders, forced refresh: page %.1f ms, %.1f MB resident; naive QSqlQueryModel %.1f ms,"
              " %.1f MB resident (%.1fx time, %.1fx memory)\n",
              satir, sayfaMs, sayfaBellek / 1048576.0, naifMs, naifBellek / 1048576.0, naifMs / sayfaMs,
              double(naifBellek) / std::max<qint64>(1, sayfaBellek));

  // ---- (b) the minute tick when nothing changed ----
  siparis::TSiparisOnaySayfasi sayfa(conn, user, nullptr);
  // An untimed first tick runs before the call counter is reset, so each of the 21 timed ticks
  // repeats one with nothing new.
  sayfa.tmrSiparisOnayTimer();
  // Calls are counted over the 21 timed ticks only, then divided by 21 in the printout.
  standin::stats::resetCalls();
  const double tik = median(21, [&] { sayfa.tmrSiparisOnayTimer(); });
  const qint64 tikCagri = standin::stats::calls();
  const double tekrar = median(5, [&] { siparis::kuyrukOku(conn, true); });
  std::printf("tick with nothing changed: %.2f ms (%.1f calls per tick); reading the queue again %.1f ms (%.0fx)\n",
              tik, tikCagri / 21.0, tekrar, tekrar / tik);
  return 0;
}
