// Server round trips and times of the basket's actions, as the stand-in counts them, with a
// latency per reply as a remote server would add (default 50 ms; first argument in ms):
//   - double-click on a product -> the add dialog on the screen
//   - "Tamam" in the dialog -> the line written (and the basket page reloaded)
//   - ticking a line on the basket page (the write and the reload)
// Each with the options that add calls off and on (SiparisUyarisi, SepetKarsilanabilir).
#include "basket/SepetSayfasi.h"
#include "basket/SiparisEkle.h"
#include "basket/StokBilgi.h"
#include "core/IstasyonProfili.h"
#include "core/ProgramUser.h"
#include "core/Properties.h"
#include "core/db/Connection.h"
#include "core/db/Query.h"
#include "server/DemoData.h"
#include "server/StandinBackend.h"
#include "server/Stats.h"
#include "ui/common/Prompter.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTemporaryDir>
#include <cstdio>

namespace {

// Answers every question with Yes and swallows messages.
class EvetDiyen : public Prompter {
 public:
  void message(const QString&, int, const QString&) override {}
  bool confirm(const QString&) override { return true; }
};

struct Olcum {
  qint64 cagri;
  double ms;
};

template <class F>
Olcum olc(F&& f) {
  standin::stats::resetCalls();
  QElapsedTimer t;
  t.start();
  f();
  return {standin::stats::calls(), t.nsecsElapsed() / 1e6};
}

void yaz(const char* ad, const Olcum& o) { std::printf("  %-44s %3lld calls  %8.1f ms\n", ad, o.cagri, o.ms); }

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  standin::registerBackend();
  const int gecikmeMs = argc > 1 ? std::atoi(argv[1]) : 50;
  QTemporaryDir dir;
  const QString file = dir.filePath(QStringLiteral("bench.sqlite"));
  standin::createDemoDatabase(file, {3000, 60});
  db::DataSource src;
  src.kind = db::DataSource::Standin;
  src.file = file;
  src.applicationName = QStringLiteral("bench-basket");
  db::Connection conn;
  conn.open(src);
  EvetDiyen evet;
  setPrompter(&evet);

  TProgramUser user;
  user.CariKodu = QString::fromLatin1(IstasyonProfili::kDemoMusteri);
  user.Plasiyermi = QStringLiteral("H");
  db::Query q(conn, db::Statement{"bench.urun", "SELECT STOK_KODU FROM TB_STOKSABIT WHERE LISTE_FIAT > 0 AND "
                                                "IFNULL(UYARI, '') = '' ORDER BY rowid LIMIT 2"});
  q.open();
  QStringList urunler;
  while (q.next()) urunler << q.str(QStringLiteral("STOK_KODU"));
  standin::stats::setLatencyMicros(gecikmeMs * 1000);
  std::printf("basket actions, %d ms per reply (in-process stand-in)\n", gecikmeMs);

  for (const bool secenekler : {false, true}) {
    TProperties props;
    props.SiparisUyarisi = props.SepetKarsilanabilir = secenekler;
    std::printf("options SiparisUyarisi and SepetKarsilanabilir %s\n", secenekler ? "on" : "off");
    const QString kod = urunler.value(secenekler ? 1 : 0);
    TStokBilgi bilgi;
    std::unique_ptr<TfrmSiparisEkle> frm;
    yaz("double-click -> dialog on screen", olc([&] {
          if (!SiparisEkleHazirla(conn, user, props, bilgi, kod, QStringLiteral("liste"))) return;
          frm = std::make_unique<TfrmSiparisEkle>(conn, user, props, bilgi, AramaKolonGorunumu{});
          frm->show();
        }));
    frm->numMiktar->setText(QString::number(qMax(1, bilgi.MinSiparis)));
    yaz("\"Tamam\" -> line written", olc([&] { frm->btnSepeteEkleClick(); }));
    sepet::TSepetSayfasi sayfa({conn, user, props, {}});
    sayfa.AyarlariUygula({});
    yaz("basket page shown (reload)", olc([&] { sayfa.actSepetOpen(); }));
    yaz("tick a line (write and reload)", olc([&] { sayfa.onayDegistir(0); }));
  }
  setPrompter(nullptr);
  return 0;
}
