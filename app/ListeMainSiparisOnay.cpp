// The main window's side of the approval queue and of the customer's own orders: the queue on
// "Sipariş Onay" with its minute timer, sound and desktop alert; the order detail and the list
// transfer reached through hooks; the "Onaylanmamış Siparişler" and "Onaylanmış Siparişler" tabs.
#include "app/ListeMain.h"

#include "app/Ses.h"
#include "basket/SepetSayfasi.h"
#include "core/AppContext.h"
#include "core/DataListeModul.h"
#include "core/ProgramUser.h"
#include "orders/DetayAktarim.h"
#include "orders/MusteriSiparisleri.h"
#include "orders/SiparisAktarim.h"
#include "orders/SiparisDetay.h"
#include "orders/SiparisOnaySayfasi.h"
#include "ui/common/Prompter.h"
#include "ui_ListeMain.h"

#include <QVBoxLayout>

namespace {
void sekmeyeKoy(QWidget* tab, QWidget* w) {
  auto* l = tab->layout() ? tab->layout() : new QVBoxLayout(tab);
  l->setContentsMargins(0, 0, 0, 0);
  l->addWidget(w);
}
}  // namespace

void TfrmListeMain::SiparisOnaySayfalariniKur() {
  if (m_siparisOnay || !m_data || !m_user) return;
  m_siparisOnay = new siparis::TSiparisOnaySayfasi(m_data->dbSirket, *m_user);
  sekmeyeKoy(ui->tabSiparisOnay, m_siparisOnay);
  m_kullaniciyaBagliSayfalar << m_siparisOnay;
  m_siparisOnay->programAktif = [this] { return m_programAktif; };
  m_siparisOnay->kuyrukGorunur = [this] { return siparisOnayGorunur(); };
  m_siparisOnay->sesCal = [this] { SesCal(m_sesWav); };
  m_siparisOnay->uyariGoster = [this](const QString& mesaj, int sayi) {
    if (m_mesajlasma) PopupMessage(mesaj, QString::number(sayi), UyariKonusu::SiparisOnay);
  };
  if (!SiparisDetayAcici)
    SiparisDetayAcici = [this](int siparisNo) {
      siparis::SiparisDetayAc({m_data->dbSirket, *m_user, *m_props, {}}, siparisNo, this, SiparisNetsiseAktarici);
    };
  m_siparisOnay->siparisAc = [this](int siparisNo) {
    if (!SiparisDetayAcici) return;
    // The detail window opens without the darkened backdrop; the backdrop comes back afterwards,
    // also when the window ends in an error.
    setModalHook({});
    struct GeriKoy {
      TfrmListeMain* w;
      ~GeriKoy() {
        if (!w->m_kapandi) setModalHook([w = w](bool acildi) { acildi ? w->ModalBegin() : w->ModalEnd(); });
      }
    } geriKoy{this};
    SiparisDetayAcici(siparisNo);
  };
  m_siparisOnay->listeAktar = [this] { SiparisListeAktar(); };
  // The detail window's "Netsis'e Aktar" and the queue's "Netsis'e Aktar ve Yazdır": both transfer
  // through the ERP layer on the company connection.
  if (!SiparisNetsiseAktarici)
    SiparisNetsiseAktarici = [this](siparis::TFrmSiparisDetay& w) {
      aktarim::SiparisAktarim a(m_data->dbSirket, *m_props, *m_user);
      a.irsaliyeyeCevir = [this](const QString& cariKod) { DetaydanIrsaliye(cariKod); };
      aktarim::detayPenceresindenAktar(w, a);
    };

  m_onaylanmamis = new siparis::TMusteriSiparisSayfasi(false);
  sekmeyeKoy(ui->tabOnaylanmamis, m_onaylanmamis);
  m_onaylanmis = new siparis::TMusteriSiparisSayfasi(true);
  sekmeyeKoy(ui->tabOnaylanmis, m_onaylanmis);
  m_kullaniciyaBagliSayfalar << m_onaylanmamis << m_onaylanmis;
  for (siparis::TMusteriSiparisSayfasi* sayfa : {m_onaylanmamis, m_onaylanmis})
    connect(sayfa, &siparis::TMusteriSiparisSayfasi::sepeteEkleIstendi, this, [this](int siparisNo) {
      if (m_sepet) m_sepet->sepet().siparisiSepeteEkle(siparisNo);
    });

  connect(ui->pgcWorkArea, &QStackedWidget::currentChanged, this, &TfrmListeMain::SiparisSekmesiGosterildi);
  connect(ui->pgcSiparis, &QTabWidget::currentChanged, this, &TfrmListeMain::SiparisSekmesiGosterildi);
  connect(ui->pgcSatisDestek, &QTabWidget::currentChanged, this, &TfrmListeMain::SiparisSekmesiGosterildi);
}

bool TfrmListeMain::siparisOnayGorunur() const {
  return aktifSayfa() == ui->tabSatisDestek && ui->pgcSatisDestek->currentWidget() == ui->tabSiparisOnay;
}

void TfrmListeMain::SiparisSekmesiGosterildi() {
  if (!App().GirisBasarili || !m_data || !m_user) return;
  if (m_siparisOnay && m_user->KullaniciTipi == 2 && siparisOnayGorunur()) {
    // Read when the queue changed since it was last read (or was never read).
    m_siparisOnay->tmrSiparisOnayTimer();
    return;
  }
  if (aktifSayfa() != ui->tabSiparis) return;
  QWidget* alt = ui->pgcSiparis->currentWidget();
  siparis::TMusteriSiparisSayfasi* sayfa =
      alt == ui->tabOnaylanmamis ? m_onaylanmamis : (alt == ui->tabOnaylanmis ? m_onaylanmis : nullptr);
  if (!sayfa) return;
  try {
    sayfa->yukle(m_data->dbSirket, m_user->CariKodu);
  } catch (const std::exception& e) {
    UygulamaHatasi(this, e);
  }
}

void TfrmListeMain::tmrSiparisOnayTimer() {
  if (m_siparisOnay) m_siparisOnay->tmrSiparisOnayTimer();
}

void TfrmListeMain::SiparisListeAktar() {
  if (!m_siparisOnay || !m_data) return;
  QVector<aktarim::SeciliSatir> satirlar;
  for (const auto& s : m_siparisOnay->seciliSatirlar()) satirlar << aktarim::SeciliSatir{s.siparisNo, s.kilitli};
  aktarim::SiparisAktarim a(m_data->dbSirket, *m_props, *m_user);
  // The minute timer rests while the rows are transferred, and runs again only if it ran before.
  const bool calisiyordu = tmrSiparisOnay.isActive();
  aktarim::ListeKancalari k;
  k.zamanlayiciDurdur = [this] { tmrSiparisOnay.stop(); };
  k.zamanlayiciBaslat = [this, calisiyordu] {
    if (calisiyordu && !m_kapandi) tmrSiparisOnay.start();
  };
  k.kuyrukYenile = [this] { m_siparisOnay->kuyruguAc(); };
  k.bekle = m_preloader;
  k.merkez = this;
  a.netsiseAktarVeYazdir(satirlar, k);
}
