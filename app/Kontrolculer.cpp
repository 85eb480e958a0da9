#include "app/Kontrolculer.h"

#include "account/FaturaTahsilatDenetcisi.h"
#include "account/FrmFaturaDetay.h"
#include "account/FinansKontrolcu.h"
#include "account/FinansSayfasi.h"
#include "app/ListeMain.h"
#include "app/UrunBaglantilari.h"
#include "basket/TakipKontrolcu.h"
#include "basket/PosSayfalari.h"
#include "basket/SepetKontrolcu.h"
#include "basket/SepetSayfasi.h"
#include "basket/StokBilgi.h"
#include "basket/UrunSepetListesi.h"
#include "basket/UrunTanimPencereleri.h"
#include "catalogue/AramaKontrolcu.h"
#include "catalogue/AramaSayfasi.h"
#include "core/Oturum.h"
#include "core/ProgramUser.h"
#include "messaging/MesajKontrolcu.h"
#include "orders/SiparisKontrolcu.h"
#include "reports/RaporKontrolcu.h"
#include "reports/StokHareket.h"
#include "support/DestekKontrolcu.h"
#include "ui/common/CariKontrolcu.h"
#include "ui/common/Prompter.h"
#include "ui/common/grid/Grid.h"

#include <QAbstractButton>
#include <QTabWidget>
#include <QDate>

namespace {

// What the add dialog mirrors of the stock list's columns.
AramaKolonGorunumu aramaGorunumu(katalog::TAramaSayfasi* arama) {
  AramaKolonGorunumu g;
  grid::Grid* grd = arama->grdArama();
  auto gorunur = [grd](const char* alan) { return grd->isColumnVisible(QLatin1String(alan)); };
  auto baslik = [grd](const char* alan) {
    const int i = grd->columnIndex(QLatin1String(alan));
    return i < 0 ? QString() : grd->model()->column(i).caption;
  };
  g.listeFiat = gorunur("LISTE_FIAT");
  g.netFiat = gorunur("netmaliyet");
  g.kdvliNetFiat = gorunur("KDVNETMALIYET");
  g.depo1 = gorunur("stok_durum1") || gorunur("stok_bakiye1");
  g.depo2 = gorunur("stok_durum2") || gorunur("stok_bakiye2");
  g.fabrika = gorunur("TSTOKDURUM");
  g.durumBaslik = baslik("stok_durum");
  g.durum1Baslik = baslik("stok_durum1");
  g.durum2Baslik = baslik("stok_durum2");
  g.fabrikaBaslik = baslik("TSTOKDURUM");
  return g;
}

// The stock list and the basket: a product picked in the list goes to the basket's add dialog;
// the list's salesman hint and "Ürün Sepet Müşteri Listesi" read the baskets; the list's column
// settings reach the basket grid.
void aramaVeSepet(TfrmListeMain& frm, katalog::TAramaSayfasi* arama, sepet::TSepetKontrolcu* sepet) {
  TOturum& o = frm.oturum();
  sepet->setAramaGorunumu([arama] { return aramaGorunumu(arama); });
  QObject::connect(arama, &katalog::TAramaSayfasi::sepeteEkle, sepet, &sepet::TSepetKontrolcu::SiparisEkle);
  arama->ipuclari().baglam().yoldaMetni = [&o](const QString& kod) {
    return TedarikSiparisGetir(o.dbSirket(), kod) + QLatin1Char('\r') +
           MusteriSiparisGetir(o.dbSirket(), kod, o.user().isSalesman());
  };
  QObject::connect(arama, &katalog::TAramaSayfasi::kolonAyarlariDegisti, sepet->sepetSayfasi(),
                   &sepet::TSepetSayfasi::KolonAyarlariUygula);
  // "Ürün Sepet Müşteri Listesi" of the stock list (salesmen; the page shows the entry).
  QObject::connect(arama, &katalog::TAramaSayfasi::urunSepetMusteriListesi, &frm, [&o, &frm](const QString& stokKodu) {
    sepet::TfrmUrunSepetListesi liste(o.dbSirket(), stokKodu, &frm);
    execModal(liste);
  });
}

}  // namespace

std::vector<std::unique_ptr<TKontrolcu>> KontrolculeriKur(TfrmListeMain& frm) {
  auto cari = std::make_unique<TCariKontrolcu>(frm);
  auto arama = std::make_unique<katalog::TAramaKontrolcu>(frm);
  auto sepet = std::make_unique<sepet::TSepetKontrolcu>(frm);
  auto siparis = std::make_unique<siparis::TSiparisKontrolcu>(frm);
  auto finans = std::make_unique<TFinansKontrolcu>(frm);
  auto mesaj = std::make_unique<TMesajKontrolcu>(frm);
  auto destek = std::make_unique<TDestekKontrolcu>(frm);
  auto rapor = std::make_unique<TRaporKontrolcu>(frm);
  auto takip = std::make_unique<sepet::TTakipKontrolcu>(frm);
  for (TKontrolcu* k : std::initializer_list<TKontrolcu*>{cari.get(), arama.get(), sepet.get(), siparis.get(),
                                                          finans.get(), mesaj.get(), destek.get(), rapor.get(),
                                                          takip.get()})
    k->kur();

  katalog::TAramaKontrolcu* a = arama.get();
  sepet::TSepetKontrolcu* s = sepet.get();
  siparis::TSiparisKontrolcu* sp = siparis.get();
  TMesajKontrolcu* m = mesaj.get();
  TFinansKontrolcu* f = finans.get();
  aramaVeSepet(frm, a->aramaSayfasi(), s);
  // The product master windows sit on the sales-support "İşlemler" tab beside the order windows.
  urunTanimDugmeleriniKoy(frm.bul<QWidget>("tabIslemler"), frm.oturum(), &frm);
  urunBaglantilariniKur(frm, a, s, takip.get(), sp, rapor->raporlar());
  frm.setSepetDoluMu([s] { return s->SepetDoluMu(); });
  s->setVadeKontrol([f] { f->VadeKontrol(); });
  cari->setAramaTemizle([a] { a->aramaSayfasi()->actTemizleExecute(); });
  cari->setUyariKontrol([f] { f->UyariKontrol(); });
  QObject::connect(f, &TFinansKontrolcu::aramayaDonulsun, &frm, &TfrmListeMain::btnAramaClick);
  // The invoice detail, the visits and collections, the calculator and the card receipt: the
  // statement is the finance page's, the receipts list the basket's.
  new TFaturaTahsilatDenetcisi(
      frm.oturum().dbSirket(), frm.oturum().user(), frm.oturum().props(),
      {f->finansSayfasi()->cariHareket(), s->posMakbuzSayfasi() ? s->posMakbuzSayfasi()->grdPosMakbuz() : nullptr,
       frm.bul<QTabWidget>("pgcPlasiyer"), frm.bul<QAbstractButton>("btnVade"),
       [&frm] { return frm.plasiyerKodlari(); }},
      f);
  QObject::connect(sp, &siparis::TSiparisKontrolcu::sepeteEkleIstendi, s, [s](int siparisNo) {
    s->sepetSayfasi()->sepet().siparisiSepeteEkle(siparisNo);
  });
  // An open order balance line into the basket, and the search grid's two balance items.
  QObject::connect(sp, &siparis::TSiparisKontrolcu::bakiyeSepeteEkleIstendi, s,
                   [s](const QString& stokKodu, const QString& fisNo, double kalan) {
                     s->sepetSayfasi()->sepet().bakiyeyiSepeteEkle(stokKodu, fisNo, kalan, QDate::currentDate());
                   });
  QObject::connect(a->aramaSayfasi(), &katalog::TAramaSayfasi::menuIstegi, sp,
                   &siparis::TSiparisKontrolcu::aramaMenusu);
  QObject::connect(sp, &siparis::TSiparisKontrolcu::siparisBildirimi, m, [m](const QString& mesaj, int sayi) {
    m->PopupMessage(mesaj, QString::number(sayi), UyariKonusu::SiparisOnay);
  });
  QObject::connect(s, &sepet::TSepetKontrolcu::odemeBildirimi, m, [m](const QString& mesaj, const QString& tutar) {
    m->PopupMessage(mesaj, tutar, UyariKonusu::Odeme);
  });
  QObject::connect(m, &TMesajKontrolcu::uyariTiklandi, &frm, [s, sp](UyariKonusu konu) {
    konu == UyariKonusu::Odeme ? s->posMakbuzlariniGoster() : sp->kuyruguGoster();
  });
  QObject::connect(m, &TMesajKontrolcu::aramaIstendi, a, &katalog::TAramaKontrolcu::bannerAramasi);
  QObject::connect(a->aramaSayfasi(), &katalog::TAramaSayfasi::tedarikciListesiIstendi, destek.get(),
                   &TDestekKontrolcu::TedarikciListesiGoster);
  QObject::connect(destek.get(), &TDestekKontrolcu::tedarikciSecildi, a, &katalog::TAramaKontrolcu::tedarikciSecildi);

  // The reports' product lists add to the basket, a bonus row opens its invoice, and the movement
  // windows open from the stock list. The picture viewer and the equivalents dialog come with
  // their own features; until then those cells double-click like any other.
  rapor->raporlar()->sepeteEkle = [s](const QString& kod) { s->SiparisEkle(kod, QStringLiteral("liste")); };
  rapor->raporlar()->faturaPenceresiHazir(
      [&frm](const QString& belge, const QString& cari, const QDate& tarih, const QString& isim) {
        TOturum& o = frm.oturum();
        FaturaDetayGoster(o.dbSirket(), o.props(), {belge, cari, tarih}, isim, &frm);
      });
  // The stock list's movement entries (the page decides who sees them) open the reports' windows.
  TOturum& o = frm.oturum();
  QObject::connect(a->aramaSayfasi(), &katalog::TAramaSayfasi::stokHareketGoster, &frm,
                   [a, &o, &frm](const QString& kod, bool cariBazda) {
                     const QString ad = a->aramaSayfasi()->grdArama()->currentRowData().str(QStringLiteral("stok_adi"));
                     if (cariBazda)
                       CariStokHareketGoster(o.dbSirket(), o.user(), o.props(), kod, ad, &frm);
                     else
                       StokHareketGoster(o.dbSirket(), o.user(), kod, ad, &frm);
                   });

  std::vector<std::unique_ptr<TKontrolcu>> hepsi;
  hepsi.push_back(std::move(cari));
  hepsi.push_back(std::move(arama));
  hepsi.push_back(std::move(sepet));
  hepsi.push_back(std::move(siparis));
  hepsi.push_back(std::move(finans));
  hepsi.push_back(std::move(mesaj));
  hepsi.push_back(std::move(destek));
  hepsi.push_back(std::move(rapor));
  hepsi.push_back(std::move(takip));
  return hepsi;
}
