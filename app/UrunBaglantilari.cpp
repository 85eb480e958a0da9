/*
 * Wires the product links that cross features for the main window in one call,
 * urunBaglantilariniKur, using the search, basket, follow-up and order controllers and the
 * optional report pages. Requests from the stock list, the basket page, the order controller and
 * the reports go to two helpers. resimAc runs the picture viewer modally. muadilAc runs the
 * equivalents window, set up from the opening grid's visible columns and the stock list's
 * captions. The lambdas capture frm by reference and the controllers by pointer, and use them
 * whenever the signals fire.
 */
#include "app/UrunBaglantilari.h"

#include "app/ListeMain.h"
#include "basket/MuadilSiparis.h"
#include "basket/SepetKontrolcu.h"
#include "basket/SepetSayfasi.h"
#include "basket/StokBilgi.h"
#include "basket/TakipKontrolcu.h"
#include "catalogue/AramaKontrolcu.h"
#include "catalogue/AramaSayfasi.h"
#include "catalogue/TamamlayiciUrun.h"
#include "core/Oturum.h"
#include "core/ProgramUser.h"
#include "basket/TakipSql.h"
#include "core/db/Query.h"
#include "orders/SiparisKontrolcu.h"
#include "reports/RaporSayfalari.h"
#include "ui/common/Prompter.h"
#include "ui/common/Resim.h"
#include "ui/common/grid/Grid.h"
#include "ui/common/grid/GridModel.h"

#include <QAction>

namespace {

// Builds the picture viewer on the company database and runs it modally; liste is passed on as
// given, and callers with no list pass nullptr.
void resimAc(TfrmListeMain& frm, const QString& kod, const QString& ad, grid::Grid* liste) {
  TfrmResim r(frm.oturum().dbSirket(), kod, ad, liste, &frm);
  execModal(r);
}

// The equivalents window with the status and balance columns of the list it was opened from;
// the balance captions are always the stock list's.
bool muadilAc(TfrmListeMain& frm, sepet::TSepetKontrolcu* sepet, katalog::TAramaSayfasi* arama, grid::Grid* acan,
              const QString& muadilKod) {
  TOturum& o = frm.oturum();
  // Without stock information on the basket controller the window is not opened and false is
  // returned, just as for a cancel.
  if (!sepet->stokBilgi()) return false;
  // The window works on the basket's own TStokBilgi, so adding a product from it leaves that
  // object holding the added product.
  sepet::TfrmMuadilSiparis m(o.dbSirket(), o.user(), o.props(), *sepet->stokBilgi(), &frm);
  grid::Grid* ara = arama->grdArama();
  auto gorunur = [acan](const char* a) { return acan->isColumnVisible(QLatin1String(a)); };
  auto baslik = [ara](const char* a) {
    // A column the stock list lacks gives an empty caption instead of reading an invalid column
    // index.
    const int i = ara->columnIndex(QLatin1String(a));
    return i < 0 ? QString() : ara->model()->column(i).caption;
  };
  m.fMuadilID = muadilKod;
  m.fStokDurumVisible = gorunur("stok_durum");
  m.fStokDurum1Visible = gorunur("stok_durum1");
  m.fStokDurum2Visible = gorunur("stok_durum2");
  m.fstokDurumFVisible = gorunur("TSTOKDURUM");
  m.fStokBakiyeVisible = gorunur("stok_bakiye");
  m.fStokBakiye1Visible = gorunur("stok_bakiye1");
  m.fStokBakiye2Visible = gorunur("stok_bakiye2");
  // Unlike the status and balance flags, the case column follows the stock list's grid, not the
  // grid the window was opened from.
  m.fKoliVisible = ara->isColumnVisible(QStringLiteral("br2_payda"));
  m.fStokBakiyeCaption = baslik("stok_bakiye");
  m.fStokBakiye1Caption = baslik("stok_bakiye1");
  m.fStokBakiye2Caption = baslik("stok_bakiye2");
  // The stock-movement entry mirrors the stock list's menu item; without that item the window
  // keeps its own default for the flag.
  if (QAction* a = arama->menuItem(QStringLiteral("mnStokHareket"))) m.fStokHareketVisible = a->isVisible();
  QObject::connect(&m, &sepet::TfrmMuadilSiparis::resimGoster, &m,
                   [&frm](const QString& kod, const QString& ad) { resimAc(frm, kod, ad, nullptr); });
  // Movement requests are re-emitted through the stock list's signal with the name dropped; using
  // arama as context ends the connection with it.
  QObject::connect(&m, &sepet::TfrmMuadilSiparis::stokHareketGoster, arama,
                   [arama](const QString& kod, const QString&, bool cari) { emit arama->stokHareketGoster(kod, cari); });
  // True only when the window accepted, which it does after a quantity was written to the basket.
  return execModal(m) == QDialog::Accepted;
}

}  // namespace

void urunBaglantilariniKur(TfrmListeMain& frm, katalog::TAramaKontrolcu* a, sepet::TSepetKontrolcu* s,
                           sepet::TTakipKontrolcu* t, siparis::TSiparisKontrolcu* sp, TRaporSayfalari* raporlar) {
  katalog::TAramaSayfasi* arama = a->aramaSayfasi();
  TOturum& o = frm.oturum();

  // The follow-up list: its entries in the lists, its orders into the basket.
  t->setStokBilgi(s->stokBilgi());
  // The product name is not carried by the signal; it is read from the stock list's current row
  // when the signal arrives.
  QObject::connect(arama, &katalog::TAramaSayfasi::takipListesineEkle, t, [arama, t](const QString& kod) {
    t->takipListesineEkle(kod, arama->grdArama()->currentRowData().str(QStringLiteral("stok_adi")));
  });
  QObject::connect(sp, &siparis::TSiparisKontrolcu::takipListesineEkleIstendi, t,
                   &sepet::TTakipKontrolcu::takipListesineEkle);
  QObject::connect(t, &sepet::TTakipKontrolcu::siparisEkleIstendi, s, &sepet::TSepetKontrolcu::SiparisEkle);

  // Pictures: stepping through the list they were opened from; the add dialog's without one.
  QObject::connect(arama, &katalog::TAramaSayfasi::resimGoster, &frm, [&frm, arama](const QString& kod, const QString& ad) {
    resimAc(frm, kod, ad, arama->grdArama());
  });
  // The basket page may be absent, in which case only the add dialog's callback below is set.
  if (s->sepetSayfasi())
    QObject::connect(s->sepetSayfasi(), &sepet::TSepetSayfasi::resimGoster, &frm,
                     [&frm, s](const QString& kod, const QString& ad) { resimAc(frm, kod, ad, s->sepetSayfasi()->grdSepet()); });
  s->setResimGoster([&frm](const QString& kod, const QString& ad) { resimAc(frm, kod, ad, nullptr); });
  // "Resim Göster" (Ctrl+R): the focused product of the stock list, while its page is shown.
  if (QAction* ack = frm.bul<QAction>("ackResim"))
    QObject::connect(ack, &QAction::triggered, &frm, [&frm, arama] {
      grid::Grid* g = arama->grdArama();
      // Nothing happens while the stock list is hidden, empty or has no current row. The picture
      // opens only when IMG reads 1 after trimming, so " 1" opens it while "0" or an empty value
      // does not.
      if (!arama->isVisible() || g->rowCount() == 0 || g->currentRow() < 0) return;
      const grid::GridRow r = g->currentRowData();
      if (r.str(QStringLiteral("IMG")).trimmed() == QLatin1String("1"))
        resimAc(frm, r.str(QStringLiteral("stok_kodu")), r.str(QStringLiteral("stok_adi")), nullptr);
    });

  // Equivalents: from the stock list (option MuadilUygulama) and from the basket's "M" column,
  // after which the basket is read again.
  QObject::connect(arama, &katalog::TAramaSayfasi::muadilPenceresi, &frm, [&frm, s, arama](const QString& kod) {
    muadilAc(frm, s, arama, arama->grdArama(), kod);
  });
  if (s->sepetSayfasi())
    QObject::connect(s->sepetSayfasi(), &sepet::TSepetSayfasi::muadilGoster, &frm, [&frm, s, arama](const QString& kod) {
      muadilAc(frm, s, arama, s->sepetSayfasi()->grdSepet(), kod);
      // The basket is read again whether the window was accepted or cancelled, because muadilAc's
      // result is not checked here.
      s->sepetSayfasi()->actSepetOpen();
    });

  QObject::connect(sp, &siparis::TSiparisKontrolcu::muadilGosterIstendi, &frm, [&frm, s, arama](const QString& kod) {
    muadilAc(frm, s, arama, arama->grdArama(), kod);
  });

  // The lists of today's movements and the like know the product only: its group and name are
  // read for the equivalents and the pictures.
  if (raporlar) {
    // Reads the product's equivalent group and name with one query. A product that is not found
    // gives two empty strings, and only the first row is used.
    auto urun = [&o](const QString& kod) {
      db::Query q(o.dbSirket(), sql::takip::MuadilGrubu);
      q.bind(QStringLiteral("STOKKODU"), kod);
      q.open();
      const bool var = q.next();
      return std::pair{var ? q.str(QStringLiteral("MUADIL_GRUP")) : QString(), var ? q.str(QStringLiteral("STOK_ADI")) : QString()};
    };
    // Each report request runs the lookup again just for the product's name.
    raporlar->resimGoster = [&frm, urun](const QString& kod, grid::Grid* liste) {
      resimAc(frm, kod, urun(kod).second, liste);
    };
    raporlar->muadilGoster = [&frm, s, arama, urun](const QString& kod) {
      const QString grup = urun(kod).first;
      // An empty, non-numeric or zero group converts to 0 and opens nothing. A group of "0042"
      // converts to 42, so the window opens, with the text "0042" passed as it is.
      if (grup.toLongLong() != 0) muadilAc(frm, s, arama, arama->grdArama(), grup);
    };
  }

  // Complements: the chosen group becomes a search.
  if (QAction* m = arama->menuItem(QStringLiteral("mnTamamlayici"))) m->setVisible(true);
  QObject::connect(arama, &katalog::TAramaSayfasi::tamamlayiciGoster, &frm, [&o, &frm, arama](const QString& kod) {
    katalog::TfrmTamamlayiciUrun w(o.dbSirket(), kod, &frm);
    // Group 0 stands for no choice, so a cancelled dialog or a zero group starts no search.
    if (execModal(w) == QDialog::Accepted && w.secilenGrup() != 0) arama->tamamlayiciAra(w.secilenGrup());
  });
}
