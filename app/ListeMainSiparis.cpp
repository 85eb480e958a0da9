// The main window's order sending and card payment pages: "Sipariş Gönder" of the basket page,
// "Sanal Pos İşlem" with its direct payment request, "Sanal Pos 2", and the returns page.
#include "app/ListeMain.h"

#include "account/VadeUyari.h"
#include "app/Ses.h"
#include "basket/BasketSql.h"
#include "basket/OdemeAdresi.h"
#include "basket/OdemeSayfasi.h"
#include "basket/PosSayfalari.h"
#include "basket/SepetSayfasi.h"
#include "basket/SiparisBilgi.h"
#include "basket/SiparisGonder.h"
#include "core/AppContext.h"
#include "core/DataListeModul.h"
#include "core/MusteriYukle.h"
#include "core/ProgramUser.h"
#include "core/Properties.h"
#include "core/db/Query.h"
#include "messaging/Mesajlasma.h"
#include "ui_ListeMain.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace {
// The waiting texts: kPosBekle fills the card payment page, and kIadeBekle is the only content of
// the returns tab.
const char* const kPosBekle = "Ödeme işlemine  tarayıcıdan devam edilecektir, Lütfen bekleyiniz..";
const char* const kIadeBekle = "İade işlemine  tarayıcıdan devam edilecektir, Lütfen bekleyiniz..";

// Reuses the tab's layout when it has one, otherwise gives it a vertical layout, then sets zero
// margins and appends the widget.
void sayfayaKoy(QWidget* tab, QWidget* w) {
  auto* l = tab->layout() ? tab->layout() : new QVBoxLayout(tab);
  l->setContentsMargins(0, 0, 0, 0);
  l->addWidget(w);
}
}  // namespace

// Runs once, and only after the basket page exists. The hooks given to the order sender reload the
// customer, and the permissions as well for a user who is not a salesman. They also run the
// due-date check, ask for the shipping details, move to the card payment tab, and open a payment
// address.
void TfrmListeMain::SiparisSayfalariniKur() {
  if (m_siparisGonder || !m_sepet) return;
  sepet::TSiparisGonder::Baglam b{
      m_data->dbSirket, *m_user, *m_props,
      [this] {
        MusteriYukle(m_data->dbSirket, *m_user, m_user->CariKodu);
        if (!m_user->isSalesman()) m_data->YetkiYukle(m_user->CariKodu, m_user->TerninalNo);
      },
      [this] { VadeKontrol(m_data->dbSirket, *m_props, m_user->CariKodu); },
      [this](sepet::SevkBilgisi& s) { return sepet::SiparisBilgiAl(m_data->dbSirket, *m_user, *m_props, s, this); },
      [this] {
        // Setting the mark before the page switch makes tabSanalPosIslemShow, reached through
        // currentChanged, clear it and skip its own payment request.
        m_odemeSayfasi->tag = 1;
        ui->pgcSanalPos->setCurrentWidget(ui->tabSanalPosIslem);
        SayfayaGec(ui->tabSanalPOS, ui->btnSanalPos);
        // The tab was already the one shown: no showing took the mark, and the next showing must
        // make its own request.
        m_odemeSayfasi->tag = 0;
      },
      [this](const QUrl& adres) { OdemeSayfasiAc(adres); }};
  m_siparisGonder = std::make_unique<sepet::TSiparisGonder>(std::move(b));
  connect(m_sepet, &sepet::TSepetSayfasi::siparisGonder, this, &TfrmListeMain::actHemenSiparis);

  m_odemeSayfasi = new sepet::TOdemeSayfasi(QString::fromUtf8(kPosBekle));
  m_odemeSayfasi->setObjectName(QStringLiteral("pnlSanalPosIslem"));
  sayfayaKoy(ui->tabSanalPosIslem, m_odemeSayfasi);
  // A refresh request from the payment page makes a new payment request through
  // tabSanalPosIslemShow.
  connect(m_odemeSayfasi, &sepet::TOdemeSayfasi::yenileIstendi, this, &TfrmListeMain::tabSanalPosIslemShow);

  // "Sanal Pos 2" starts hidden; DigerOdemeSistemleriYukle shows it only when another payment
  // system is found.
  m_sanalPos2 = new sepet::TOdemeSayfasi(QString());
  m_sanalPos2->setObjectName(QStringLiteral("tabSanalPos2"));
  ui->pgcSanalPos->addTab(m_sanalPos2, QStringLiteral("Sanal Pos 2"));
  ui->pgcSanalPos->setTabVisible(ui->pgcSanalPos->indexOf(m_sanalPos2), false);
  connect(m_sanalPos2, &sepet::TOdemeSayfasi::yenileIstendi, this, &TfrmListeMain::tabSanalPos2Show);

  auto* iade = new QLabel(QString::fromUtf8(kIadeBekle));
  iade->setAlignment(Qt::AlignCenter);
  sayfayaKoy(ui->TabIade, iade);

  m_posMakbuz = new sepet::TPosMakbuzSayfasi;
  sayfayaKoy(ui->tabPosMakbuz, m_posMakbuz);
  m_sanalPosRaporu = new sepet::TSanalPosRaporu;
  m_sanalPosRaporu->setObjectName(QStringLiteral("tabSanalPosRaporu"));
  ui->pgcPlasiyer->addTab(m_sanalPosRaporu, QStringLiteral("Sanal POS Raporu"));
  // The report is fetched only after a successful login, by the customer's salesman code.
  connect(m_sanalPosRaporu->btnGetir(), &QPushButton::clicked, this, [this] {
    if (App().GirisBasarili) m_sanalPosRaporu->getir(m_data->dbSirket, m_user->CariPlasiyerKodu);
  });

  // One handler serves both the page stack and the card payment tabs. So a sub-tab loads both when
  // its page becomes current and when the user switches sub-tab inside it. The receipts load only
  // after a successful login.
  auto gosterildi = [this] {
    if (aktifSayfa() == ui->TabIade) tabIadeShow();
    if (aktifSayfa() != ui->tabSanalPOS) return;
    QWidget* alt = ui->pgcSanalPos->currentWidget();
    if (alt == ui->tabSanalPosIslem) tabSanalPosIslemShow();
    if (alt == m_sanalPos2) tabSanalPos2Show();
    if (alt == ui->tabPosMakbuz && App().GirisBasarili) m_posMakbuz->yukle(m_data->dbSirket, m_user->CariKodu);
  };
  connect(ui->pgcWorkArea, &QStackedWidget::currentChanged, this, gosterildi);
  connect(ui->pgcSanalPos, &QTabWidget::currentChanged, this, gosterildi);
}

// The send button stays disabled while sending. The guard's destructor enables it again on every
// way out, an exception included. The basket is told only when the result is Kaydedildi.
void TfrmListeMain::actHemenSiparis() {
  if (!m_siparisGonder || !m_sepet) return;
  m_sepet->btnSiparisGonder()->setEnabled(false);
  struct Ac {
    QWidget* w;
    ~Ac() { w->setEnabled(true); }
  } ac{m_sepet->btnSiparisGonder()};
  // The basket state goes in as a function, so the sender reads it itself rather than getting a
  // value taken beforehand.
  const auto sonuc = m_siparisGonder->gonder([this] { return m_sepet->sepetDurumu(); });
  if (sonuc == sepet::TSiparisGonder::Sonuc::Kaydedildi) m_sepet->siparisKaydedildi();
}

void TfrmListeMain::OdemeSayfasiAc(const QUrl& adres) {
  // PosExternal chooses the default browser; otherwise the address loads inside the payment page.
  if (m_props->PosExternal)
    sepet::varsayilanTarayicidaAc(adres);
  else
    m_odemeSayfasi->ac(adres);
}

// Each showing records a new payment request with no basket (nullptr, 0) and opens the address
// built from SanalPosUrl and the request number. It is skipped before login, and once after the
// order flow's own request (tag 1).
void TfrmListeMain::tabSanalPosIslemShow() {
  if (!m_odemeSayfasi || !App().GirisBasarili) return;
  if (m_odemeSayfasi->tag == 1) {  // the order flow made its own request
    m_odemeSayfasi->tag = 0;
    return;
  }
  const qint64 no = sepet::OdemeIstekKaydet(m_data->dbSirket, *m_user, nullptr, 0);
  OdemeSayfasiAc(sepet::odemeSayfasiAdresi(m_props->SanalPosUrl, no));
}

// The first row's URL becomes SanalPOsUrl2 and the tab is shown. With no row the tab is hidden and
// the stored URL is left as it was.
void TfrmListeMain::DigerOdemeSistemleriYukle() {
  if (!m_sanalPos2) return;
  db::Query q(m_data->dbSirket, sql::basket::DigerOdemeSistemleri);
  q.open();
  const bool var = q.next();
  if (var) m_props->SanalPOsUrl2 = q.str(QStringLiteral("URL"));
  ui->pgcSanalPos->setTabVisible(ui->pgcSanalPos->indexOf(m_sanalPos2), var);
}

void TfrmListeMain::tabSanalPos2Show() {
  // Nothing opens without a second URL. Otherwise the address is built from that URL, the user's
  // record id and the customer code.
  if (!m_sanalPos2 || m_props->SanalPOsUrl2.isEmpty()) return;
  try {
    m_sanalPos2->ac(sepet::sanalPos2Adresi(m_props->SanalPOsUrl2, m_user->kayitId(), m_user->CariKodu));
  } catch (const std::exception&) {
    // The second payment system's page is a convenience; its errors are not reported.
  }
}

// Every showing of the returns tab records a new return request and opens its address in the
// default browser.
void TfrmListeMain::tabIadeShow() {
  if (!App().GirisBasarili) return;
  const qint64 no = sepet::IadeIstekKaydet(m_data->dbSirket, *m_user);
  sepet::varsayilanTarayicidaAc(sepet::iadeAdresi(m_props->IadeUrl, no));
}

// Polls for a payment message. When there is one, the alert sound plays and a desktop alert shows
// the message and the amount under the payment topic. With no message the tick does nothing.
void TfrmListeMain::TimerPosTimer() {
  if (!m_data) return;
  try {
    const auto b = sepet::PosMesajiAl(m_data->dbSirket);
    if (!b) return;
    SesCal(m_sesWav);
    if (m_mesajlasma) m_mesajlasma->PopupMessage(b->mesaj, b->tutar, UyariKonusu::Odeme);
  } catch (const std::exception&) {
    // A failed tick is tried again at the next one.
  }
}
