/*
 * Builds the finance page from the main frame's named widgets and keeps it in step with the frame.
 * kur gathers the tabs and buttons into FinansSekmeleri, creates TFinansSayfasi and sets its
 * hooks. From then on the "Finans" button, the frame's page changes and the customer-change notice
 * drive the page. gorunurlukUygula stores the two column flags that the next "Finans" press
 * applies, and shows or hides tabs and the aging button. The warnings run against the session's
 * company database for the current customer code.
 */
#include "account/FinansKontrolcu.h"

#include "account/FinansSayfasi.h"
#include "account/VadeUyari.h"
#include "core/GorunurlukKurallari.h"
#include "core/MusteriYukle.h"
#include "core/Oturum.h"
#include "core/ProgramUser.h"
#include "core/Properties.h"
#include "ui/common/Cerceve.h"

#include <QPushButton>
#include <QTabWidget>

void TFinansKontrolcu::kur() {
  TOturum& o = oturum();
  TCerceve& c = cerceve();
  FinansSekmeleri s;
  s.pgcFinans = c.bul<QTabWidget>("pgcFinans");
  s.tabCariHareket = yer("tabCariHareket");
  s.tabEvrakListesi = yer("tabBeklemeEvrak");
  s.tabBABS = yer("tabBaBs");
  s.tabBankaHesaplari = yer("tabBankaHesaplari");
  s.tabPuan = yer("tabKazanilanPuanlar");
  s.btnYaslandirmaHesapla = c.bul<QPushButton>("btnYaslandirmaHesapla");
  s.pgcPlasiyer = c.bul<QTabWidget>("pgcPlasiyer");
  s.pgcSatisDestek = c.bul<QTabWidget>("pgcSatisDestek");
  s.store = &o.kontrolOzellikleri();
  // The login state is asked at each use, so a list that loads later sees the state at that
  // moment.
  s.girisBasarili = [&o] { return o.girisBasarili(); };
  m_finans = new TFinansSayfasi(o.dbSirket(), o.user(), o.props(), s, this);
  QWidget* tabFinans = yer("tabFinans");
  // tabFinans is looked up once and captured, so this check and the hide handler below compare
  // against the same widget.
  m_finans->finansGorunur = [this, tabFinans] { return cerceve().sayfaGorunur(tabFinans); };
  m_finans->aramayaDon = [this] { emit aramayaDonulsun(); };
  m_finans->cariHareket()->bekle = [this](bool acik) { cerceve().bekle(acik); };
  // "Finans" relocks the statement and brings "Cari Hareket" (or "Banka Hesapları") forward.
  dugmeyeBasilinca("btnFinans", [this] {
    // The flags from the last gorunurlukUygula go in before the press, so the pending list's
    // endorsement columns match the current rules.
    m_finans->kolonlariAyarla(m_ciroTarihi, m_ciroEdilen);
    m_finans->btnFinansClick();
  });
  connect(&c, &TCerceve::sayfaDegisti, this, [this, tabFinans] {
    // Any page change that leaves the finance page relocks the statement, so coming back asks for
    // the password again.
    if (!cerceve().sayfaGorunur(tabFinans)) m_finans->tabFinansHide();
  });
  // The receiver is the statement page itself, so it is cleared on a customer change even while
  // the finance page is hidden.
  connect(&CariBildirim::instance(), &CariBildirim::hesapEkstresiTemizlenmeli, m_finans->cariHareket(),
          &TCariHareketSayfasi::CariHesapTemizle);
}

void TFinansKontrolcu::gorunurlukUygula(const Gorunurluk& g) {
  m_ciroTarihi = g.ciroTarihiKolonu;
  m_ciroEdilen = g.ciroEdilenKolonu;
  auto* pgcFinans = cerceve().bul<QTabWidget>("pgcFinans");
  auto sekme = [pgcFinans, this](const char* ad, bool gorunur) { pgcFinans->setTabVisible(pgcFinans->indexOf(yer(ad)), gorunur); };
  sekme("tabCariHareket", g.tabCariHareket);
  sekme("tabBeklemeEvrak", g.tabBeklemeEvrak);
  sekme("tabKazanilanPuanlar", g.tabKazanilanPuanlar);
  yer("btnYaslandirmaHesapla")->setVisible(g.btnYaslandirmaHesapla);
}

void TFinansKontrolcu::UyariKontrol() {
  TOturum& o = oturum();
  ::VadeKontrol(o.dbSirket(), o.props(), o.user().CariKodu);
  CekSenetUyari(o.dbSirket(), o.props(), o.user().CariKodu);
}

void TFinansKontrolcu::VadeKontrol() {
  TOturum& o = oturum();
  ::VadeKontrol(o.dbSirket(), o.props(), o.user().CariKodu);
}
