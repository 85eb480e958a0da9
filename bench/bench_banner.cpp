// The banner strips under load: how long the user-interface thread stalls while ten 500 KB
// banners load, and whether the memory of the strips stays flat over an hour of rotation.
//
//   bench_banner [reloads]     (default: one simulated hour at 8 s per picture)
//
// (a) The longest gap between two turns of the event loop while the left strip's worker loads ten
//     500 KB pictures and the window takes them over, beside the naive way (the same load run on
//     the user-interface thread) in the same run. The loop is probed by a 1 ms timer.
// (b) An hour of ticks of all three strips (450 ticks each at 8 s, a reload every 99 ticks): the
//     resident set after each reload, after malloc_trim.
#include "core/db/Connection.h"
#include "core/db/Query.h"
#include "messaging/Banner.h"
#include "messaging/BannerPaneli.h"
#include "server/DemoData.h"
#include "server/StandinBackend.h"

#include <QApplication>
#include <QBuffer>
#include <QElapsedTimer>
#include <QImage>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>
#include <malloc.h>
#include <unistd.h>

namespace {

const db::Statement kSil{"bench.banner.sil", "DELETE FROM TB_BANNER WHERE KONUM = 'L'"};
const db::Statement kEkle{"bench.banner.ekle",
                          "INSERT INTO TB_BANNER (KONUM, RESIM, ARAMATEXT, MARKA, LINK, ISLINK, BASLAMA_ZAMANI,"
                          " BITIS_ZAMANI) VALUES ('L', :RESIM, '', 'MARKA', '', 'A', '2000-01-01', '2999-01-01')"};

// A JPEG of about `hedef` bytes: noise does not compress.
QByteArray buyukJpeg(int hedef, quint32 tohum) {
  QRandomGenerator r(tohum);
  for (int kenar = 400;; kenar += 40) {
    QImage img(kenar * 2, kenar, QImage::Format_RGB32);
    for (int y = 0; y < img.height(); ++y) {
      auto* p = reinterpret_cast<quint32*>(img.scanLine(y));
      for (int x = 0; x < img.width(); ++x) p[x] = r.generate() | 0xFF000000u;
    }
    QByteArray b;
    QBuffer buf(&b);
    buf.open(QIODevice::WriteOnly);
    img.save(&buf, "JPG", 80);
    if (b.size() >= hedef) return b;
  }
}

long rssKb() {
  malloc_trim(0);
  FILE* f = std::fopen("/proc/self/statm", "r");
  long sayfa = 0, rss = 0;
  if (f) {
    if (std::fscanf(f, "%ld %ld", &sayfa, &rss) != 2) rss = 0;
    std::fclose(f);
  }
  return rss * (sysconf(_SC_PAGESIZE) / 1024);
}

// Runs `is` while a 1 ms timer probes the event loop; returns the longest gap in ms.
template <class F>
double enUzunBosluk(F is, const std::function<bool()>& bitti) {
  QElapsedTimer saat;
  double enUzun = 0;
  qint64 son = 0;
  QTimer prob;
  prob.setTimerType(Qt::PreciseTimer);
  prob.setInterval(1);
  QObject::connect(&prob, &QTimer::timeout, [&] {
    const qint64 simdi = saat.nsecsElapsed();
    enUzun = std::max(enUzun, (simdi - son) / 1e6);
    son = simdi;
  });
  saat.start();
  prob.start();
  QTimer::singleShot(5, is);
  while (!bitti()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  QCoreApplication::processEvents();
  return enUzun;
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
  QApplication app(argc, argv);
  standin::registerBackend();
  const int tik = argc > 1 ? std::max(1, atoi(argv[1])) : 450;

  QTemporaryDir dir;
  standin::DemoOptions o;
  o.products = 200;
  o.customers = 10;
  const QString file = dir.filePath("bench.sqlite");
  standin::createDemoDatabase(file, o);
  db::DataSource src;
  src.kind = db::DataSource::Standin;
  src.file = file;
  src.commandTimeoutSec = 30;
  {
    db::Connection c;
    c.open(src);
    db::Query(c, kSil).exec();
    qint64 toplam = 0;
    for (int i = 0; i < 10; ++i) {
      const QByteArray j = buyukJpeg(500 * 1024, 1000 + i);
      toplam += j.size();
      db::Query(c, kEkle).bind("RESIM", j).exec();
    }
    std::printf("ten left banners, %.0f KB each on average\n", toplam / 10.0 / 1024);
  }

  // (a) stall
  QWidget footer;
  QTimer l, r, f;
  TBannerPaneli panel(&footer, l, r, f);
  panel.setBannerConnection([&] { return src; });
  panel.pnlBanner()->resize(1500, 156);
  panel.pnlBanner()->show();
  int yuklenen = 0;
  QObject::connect(&panel, &TBannerPaneli::yuklendi, [&] { ++yuklenen; });
  QElapsedTimer sure;
  sure.start();
  const double isci = enUzunBosluk([&] { panel.tmrBannerLeftTimer(); }, [&] { return yuklenen >= 1; });
  const double isciMs = sure.elapsed();
  std::printf("(a) worker thread:   longest event-loop gap %6.1f ms (load and hand-over %lld ms, %lld pictures)\n",
              isci, static_cast<long long>(isciMs), static_cast<long long>(panel.seridi(BannerKonum::Sol).kayitlar().size()));
  bool naifBitti = false;
  const double naif = enUzunBosluk(
      [&] {
        db::Connection c;
        c.open(src);
        banner::oku(c, BannerKonum::Sol);
        naifBitti = true;
      },
      [&] { return naifBitti; });
  std::printf("    naive (GUI thread): longest event-loop gap %6.1f ms; ratio %.1fx\n", naif, naif / std::max(0.1, isci));

  // (b) an hour of rotation
  panel.setTekrar(100, 100, 100);
  long ilk = 0, enBuyuk = 0, son = 0;
  int yukleme = 0;
  for (int t = 0; t < tik; ++t) {
    panel.tmrBannerLeftTimer();
    panel.tmrBannerRightTimer();
    panel.tmrFooterTimer();
    if (panel.yukleniyor(BannerKonum::Sol) || panel.yukleniyor(BannerKonum::Sag) || panel.yukleniyor(BannerKonum::Alt)) {
      while (panel.yukleniyor(BannerKonum::Sol) || panel.yukleniyor(BannerKonum::Sag) || panel.yukleniyor(BannerKonum::Alt))
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
      ++yukleme;
      const long kb = rssKb();
      if (!ilk) ilk = kb;
      enBuyuk = std::max(enBuyuk, kb);
      son = kb;
    }
    QCoreApplication::processEvents();
  }
  std::printf("(b) %d ticks per strip, %d reload rounds: resident set after the first %ld KB, after the last %ld KB, "
              "highest %ld KB\n",
              tik, yukleme, ilk, son, enBuyuk);
  panel.kapat();
  return 0;
}
