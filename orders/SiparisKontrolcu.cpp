#include "orders/SiparisKontrolcu.h"

#include "core/GorunurlukKurallari.h"
#include "core/Oturum.h"
#include "core/ProgramUser.h"
#include "core/PropertyStore.h"
#include "orders/DetayAktarim.h"
#include "orders/MusteriSiparisleri.h"
#include "orders/SiparisAktarim.h"
#include "orders/SiparisDetay.h"
#include "orders/SiparisOnaySayfasi.h"
#include "ui/common/Cerceve.h"

namespace siparis {

TSiparisKontrolcu::TSiparisKontrolcu(TCerceve& cerceve) : TKontrolcu(cerceve) {
  m_tmrSiparisOnay.setInterval(60000);
  connect(&m_tmrSiparisOnay, &QTimer::timeout, this, &TSiparisKontrolcu::tmrSiparisOnayTimer);
}

void TSiparisKontrolcu::kur() {
  TOturum& o = oturum();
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
    if (!m_detayAcici) return;
    // The detail window opens without the darkened backdrop; the backdrop comes back afterwards,
    // also when the window ends in an error.
    cerceve().karartmaAcik(false);
    struct GeriKoy {
      TCerceve& c;
      ~GeriKoy() {
        if (!c.kapaniyor()) c.karartmaAcik(true);
      }
    } geriKoy{cerceve()};
    m_detayAcici(siparisNo);
  };
  m_siparisOnay->listeAktar = [this] { SiparisListeAktar(); };
  // The detail window's "Netsis'e Aktar" and the queue's "Netsis'e Aktar ve Yazdır": both transfer
  // through the ERP layer on the company connection.
  m_netsiseAktarici = [&o](TFrmSiparisDetay& w) {
    aktarim::SiparisAktarim a(o.dbSirket(), o.props(), o.user());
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

void TSiparisKontrolcu::kapat() { m_tmrSiparisOnay.stop(); }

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
