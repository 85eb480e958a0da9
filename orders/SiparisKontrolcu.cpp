#include "orders/SiparisKontrolcu.h"

#include "core/GorunurlukKurallari.h"
#include "core/Oturum.h"
#include "core/ProgramUser.h"
#include "core/Properties.h"
#include "core/PropertyStore.h"
#include "orders/BakiyeSayfalari.h"
#include "orders/DetayAktarim.h"
#include "orders/MusteriSiparisleri.h"
#include "orders/SiparisAktarim.h"
#include "orders/SiparisBirlestirme.h"
#include "orders/SiparisDetay.h"
#include "orders/SiparisOnaySayfasi.h"
#include "ui/common/Cerceve.h"
#include "ui/common/ListPage.h"

#include <QTabWidget>

namespace siparis {

TSiparisKontrolcu::TSiparisKontrolcu(TCerceve& cerceve) : TKontrolcu(cerceve) {
  m_tmrSiparisOnay.setInterval(60000);
  connect(&m_tmrSiparisOnay, &QTimer::timeout, this, &TSiparisKontrolcu::tmrSiparisOnayTimer);
}

// The order detail and the combining window open without the darkened backdrop; it comes back
// afterwards, also when the window ends in an error.
void TSiparisKontrolcu::arkaplansiz(const std::function<void()>& ac) {
  cerceve().karartmaAcik(false);
  struct GeriKoy {
    TCerceve& c;
    ~GeriKoy() {
      if (!c.kapaniyor()) c.karartmaAcik(true);
    }
  } geriKoy{cerceve()};
  ac();
}

void TSiparisKontrolcu::kur() {
  TOturum& o = oturum();
  // First, so that its tabs go before the queue's page at the close.
  bakiyeSayfalariniKur();
  TPropertyStore* store = &o.kontrolOzellikleri();
  m_siparisOnay = sayfayaKoy(yer("tabSiparisOnay"), new TSiparisOnaySayfasi(o.dbSirket(), o.user(), store));
  m_siparisOnay->programAktif = [this] { return cerceve().programAktif(); };
  m_siparisOnay->kuyrukGorunur = [this] { return siparisOnayGorunur(); };
  m_siparisOnay->sesCal = [this] { cerceve().uyariSesi(); };
  m_siparisOnay->uyariGoster = [this](const QString& mesaj, int sayi) { emit siparisBildirimi(mesaj, sayi); };
  m_detayAcici = [this, &o](int siparisNo) {
    SiparisDetayAc({o.dbSirket(), o.user(), o.props(), {}}, siparisNo, &cerceve(), m_netsiseAktarici);
  };
  m_siparisOnay->siparisAc = [this](int siparisNo) {
    if (m_detayAcici) arkaplansiz([&] { m_detayAcici(siparisNo); });
  };
  m_siparisOnay->listeAktar = [this] { SiparisListeAktar(); };
  // The detail window's "Netsis'e Aktar" and the queue's "Netsis'e Aktar ve Yazdır": both transfer
  // through the ERP layer on the company connection.
  m_netsiseAktarici = [this, &o](TFrmSiparisDetay& w) {
    aktarim::SiparisAktarim a(o.dbSirket(), o.props(), o.user());
    // A single transfer that asks for the dispatch note opens the combining window.
    a.irsaliyeyeCevir = [this](const QString& cariKod) { DetaydanIrsaliye(cariKod); };
    aktarim::detayPenceresindenAktar(w, a);
  };

  m_onaylanmamis = sayfayaKoy(yer("tabOnaylanmamis"), new TMusteriSiparisSayfasi(false, store));
  m_onaylanmis = sayfayaKoy(yer("tabOnaylanmis"), new TMusteriSiparisSayfasi(true, store));
  for (TMusteriSiparisSayfasi* sayfa : {m_onaylanmamis, m_onaylanmis}) {
    connect(sayfa, &TMusteriSiparisSayfasi::sepeteEkleIstendi, this, &TSiparisKontrolcu::sepeteEkleIstendi);
    gosterilince(sayfa->parentWidget(), [this, sayfa] { musteriSiparisleriniYukle(sayfa); });
  }
  // Read when the queue changed since it was last read (or was never read).
  gosterilince(yer("tabSiparisOnay"), [this, &o] {
    if (o.girisBasarili() && o.user().KullaniciTipi == 2) m_siparisOnay->tmrSiparisOnayTimer();
  });
}

void TSiparisKontrolcu::zamanlayicilariAyarla(const Gorunurluk& g) {
  g.tmrSiparisOnay ? m_tmrSiparisOnay.start() : m_tmrSiparisOnay.stop();
}

void TSiparisKontrolcu::baslangicTamam() {
  if (oturum().props().SiparisBakiyeGorunsun) SiparisBakiyeleriGoster();
}

void TSiparisKontrolcu::kapat() { m_tmrSiparisOnay.stop(); }

void TSiparisKontrolcu::bakiyeSayfalariniKur() {
  TOturum& o = oturum();
  bakiye::BakiyeYerleri y;
  y.siparis = cerceve().bul<QTabWidget>("pgcSiparis");
  y.siparisBakiyeSekmesi = yer("tabSiparisBakiye");
  y.satisDestek = cerceve().bul<QTabWidget>("pgcSatisDestek");
  y.plasiyer = cerceve().bul<QTabWidget>("pgcPlasiyer");
  y.sepeteEkle = [this](const QString& stok, const QString& fis, double kalan) {
    emit bakiyeSepeteEkleIstendi(stok, fis, kalan);
  };
  y.muadilGoster = [this](const QString& kod) { emit muadilGosterIstendi(kod); };
  y.takipListesineEkle = [this](const QString& stok, const QString& ad) { emit takipListesineEkleIstendi(stok, ad); };
  y.arkaplansiz = [this](const std::function<void()>& ac) { arkaplansiz(ac); };
  m_bakiye = bakiye::bakiyeSayfalariniKur({o.dbSirket(), o.props(), o.user(), {}}, y, &cerceve());
  m_bakiye->setParent(this);  // the window stays the parent of its dialogs
  // The pages it made go with the controller: the list on "Sipariş Bakiyeleri" and the tabs it
  // added to the sales-support and salesman pages.
  if (m_bakiye->siparisBakiyeleri()) sahiplen(m_bakiye->siparisBakiyeleri());
  for (ListPage* p : {m_bakiye->bakiyeIslemleri(), m_bakiye->sevkeHazir(), m_bakiye->sevkEdilemeyen(),
                      m_bakiye->plsSiparisBakiye(), m_bakiye->plsIrsaliye()})
    if (p) sahiplen(p->parentWidget());
  if (auto* islemler = cerceve().bul<QWidget>("tabIslemler")) sahiplen(islemler);
}

void TSiparisKontrolcu::SiparisBakiyeleriGoster() {
  if (!m_bakiye || !m_bakiye->siparisBakiyeleriGetir()) return;
  QWidget* sekme = yer("tabSiparisBakiye");
  if (auto* t = cerceve().bul<QTabWidget>("pgcSiparis")) t->setCurrentWidget(sekme);
  cerceve().sayfayaGec(sekme);
}

void TSiparisKontrolcu::DetaydanIrsaliye(const QString& cariKod) {
  TOturum& o = oturum();
  bakiye::siparisBirlestirmeAc({o.dbSirket(), o.props(), o.user(), {}}, cariKod, false, &cerceve());
}

void TSiparisKontrolcu::aramaMenusu(const QString& item, const QString& stokKodu) {
  if (m_bakiye) m_bakiye->aramaMenusu(item, stokKodu);
}

bool TSiparisKontrolcu::siparisOnayGorunur() const { return cerceve().sayfaGorunur(yer("tabSiparisOnay")); }

void TSiparisKontrolcu::kuyruguGoster() { cerceve().sayfayaGec(yer("tabSiparisOnay")); }

void TSiparisKontrolcu::musteriSiparisleriniYukle(TMusteriSiparisSayfasi* sayfa) {
  TOturum& o = oturum();
  if (!o.girisBasarili()) return;
  try {
    sayfa->yukle(o.dbSirket(), o.user().CariKodu);
  } catch (const std::exception& e) {
    cerceve().hataBildir(this, e);
  }
}

void TSiparisKontrolcu::tmrSiparisOnayTimer() {
  if (m_siparisOnay) m_siparisOnay->tmrSiparisOnayTimer();
}

void TSiparisKontrolcu::SiparisListeAktar() {
  if (!m_siparisOnay) return;
  TOturum& o = oturum();
  QVector<aktarim::SeciliSatir> satirlar;
  for (const auto& s : m_siparisOnay->seciliSatirlar()) satirlar << aktarim::SeciliSatir{s.siparisNo, s.kilitli};
  aktarim::SiparisAktarim a(o.dbSirket(), o.props(), o.user());
  // The minute timer rests while the rows are transferred, and runs again only if it ran before.
  const bool calisiyordu = m_tmrSiparisOnay.isActive();
  aktarim::ListeKancalari k;
  k.zamanlayiciDurdur = [this] { m_tmrSiparisOnay.stop(); };
  k.zamanlayiciBaslat = [this, calisiyordu] {
    if (calisiyordu && !cerceve().kapaniyor()) m_tmrSiparisOnay.start();
  };
  k.kuyrukYenile = [this] { m_siparisOnay->kuyruguAc(); };
  k.bekle = cerceve().bekleme();
  k.merkez = &cerceve();
  a.netsiseAktarVeYazdir(satirlar, k);
}

}  // namespace siparis
