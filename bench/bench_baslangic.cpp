// Start-up to the login window: how long from the program's start until the login window is
// painted, the median of several fresh processes on the demo database, beside the naive way
// (every page built before the login, as the program once did) measured in the same run.
//
//   bench_baslangic [runs]      (default 6)
//
// Each run is a new process (this program again, with --bir), so libraries, fonts and styles load
// as they do for a user. Two figures per run: from the process start (measured by the parent, up
// to the child's report line) and from the child's main() (measured by the child).
#include "app/FormArkaplan.h"
#include "app/KavlenaApplication.h"
#include "app/ListeMain.h"
#include "core/DataListeModul.h"
#include "core/Properties.h"
#include "server/DemoData.h"
#include "server/StandinBackend.h"
#include "ui/common/GirisEkrani.h"
#include "ui/common/Preloader.h"

#include <QDialog>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// The child: the program's entry up to the login window, which is closed as soon as it painted.
int birCalisma(int argc, char** argv, bool sayfalarOnce) {
  QElapsedTimer saat;
  saat.start();
  standin::registerBackend();
  QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
  KavlenaApplication app(argc, argv);
  TProperties::setDemoIstendi(true);
  qint64 girisMs = -1;
  struct Gozcu : QObject {
    qint64* ms;
    QElapsedTimer* saat;
    bool eventFilter(QObject* o, QEvent* e) override {
      if (*ms < 0 && e->type() == QEvent::Paint && qobject_cast<TfrmGirisEkrani*>(o)) {
        *ms = saat->elapsed();
        QTimer::singleShot(0, static_cast<QDialog*>(o), &QDialog::reject);
      }
      return false;
    }
  } gozcu;
  gozcu.ms = &girisMs;
  gozcu.saat = &saat;
  app.installEventFilter(&gozcu);

  QTemporaryDir klasor;  // no Ayarlar.ini: the demo database of KAVLENA_DEMO_DB
  TDataListeModul data;
  TfrmPreloader preloader;
  TfrmListeMain frm(nullptr, klasor.path());
  TFormArkaplan arkaplan(&frm);
  frm.setYardimcilar(&data, &preloader, &arkaplan);
  if (sayfalarOnce) frm.SayfalariKur();
  frm.showMaximized();
  app.exec();
  std::printf("GIRIS %lld\n", static_cast<long long>(girisMs));
  std::fflush(stdout);
  return girisMs < 0 ? 1 : 0;
}

struct Olcum {
  double baslangictan, mainden;
};

Olcum cocukCalistir(const QString& program, bool sayfalarOnce) {
  QProcess p;
  QStringList args{QStringLiteral("--bir")};
  if (sayfalarOnce) args << QStringLiteral("--sayfalar-once");
  QElapsedTimer saat;
  saat.start();
  p.start(program, args);
  p.waitForStarted();
  QByteArray cikti;
  double baslangictan = -1;
  while (p.state() != QProcess::NotRunning || p.bytesAvailable() > 0) {
    if (!p.waitForReadyRead(20000) && p.state() == QProcess::NotRunning && p.bytesAvailable() == 0) break;
    cikti += p.readAllStandardOutput();
    if (baslangictan < 0 && cikti.contains("GIRIS ")) baslangictan = saat.nsecsElapsed() / 1e6;
  }
  p.waitForFinished(20000);
  cikti += p.readAllStandardOutput();
  const int i = cikti.indexOf("GIRIS ");
  const double mainden = i < 0 ? -1 : cikti.mid(i + 6).trimmed().split('\n').value(0).toDouble();
  return {baslangictan, mainden};
}

double medyan(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? -1 : (v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2);
}

}  // namespace

int main(int argc, char** argv) {
  for (int i = 1; i < argc; ++i)
    if (QByteArray(argv[i]) == "--bir") {
      bool once = false;
      for (int j = 1; j < argc; ++j) once = once || QByteArray(argv[j]) == "--sayfalar-once";
      return birCalisma(argc, argv, once);
    }

  QCoreApplication app(argc, argv);
  const int kosu = argc > 1 ? std::max(1, QByteArray(argv[1]).toInt()) : 6;
  QTemporaryDir klasor;
  const QString dosya = klasor.filePath(QStringLiteral("demo.sqlite"));
  standin::DemoOptions o;
  o.products = 2000;
  o.customers = 50;
  standin::createDemoDatabase(dosya, o);
  qputenv("KAVLENA_DEMO_DB", dosya.toUtf8());
  if (qgetenv("QT_QPA_PLATFORM").isEmpty()) qputenv("QT_QPA_PLATFORM", "offscreen");

  const QString program = QCoreApplication::applicationFilePath();
  cocukCalistir(program, false);  // a first run fills the disk cache for both ways
  std::vector<double> yeniBas, yeniMain, eskiBas, eskiMain;
  for (int k = 0; k < kosu; ++k) {
    const Olcum yeni = cocukCalistir(program, false);
    const Olcum eski = cocukCalistir(program, true);
    yeniBas.push_back(yeni.baslangictan);
    yeniMain.push_back(yeni.mainden);
    eskiBas.push_back(eski.baslangictan);
    eskiMain.push_back(eski.mainden);
  }
  std::printf("start-up to the login window painted, median of %d runs (platform %s)\n", kosu,
              qgetenv("QT_QPA_PLATFORM").constData());
  std::printf("  pages after the login : %7.1f ms from the process start, %7.1f ms from main()\n", medyan(yeniBas),
              medyan(yeniMain));
  std::printf("  pages before the login: %7.1f ms from the process start, %7.1f ms from main()\n", medyan(eskiBas),
              medyan(eskiMain));
  std::printf("  ratio (before / after): %.2f\n", medyan(eskiBas) / medyan(yeniBas));
  return 0;
}
