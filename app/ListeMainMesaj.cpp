// The main window's banners, messages, marquee, desktop alerts and web pages: where they sit and
// which handlers reach them.
#include "app/ListeMain.h"

#include "catalogue/AramaSayfasi.h"
#include "core/Properties.h"
#include "messaging/BannerPaneli.h"
#include "messaging/Mesajlasma.h"
#include "ui_ListeMain.h"

#include <QComboBox>
#include <QDesktopServices>
#include <QFrame>
#include <QLineEdit>
#include <QVBoxLayout>

void TfrmListeMain::MesajlasmaKur() {
  MesajlasmaYerleri y{ui->pnlFooter,   ui->pnlYuruyenYazi, ui->tabKampanyalar, ui->tabDuyurular,
                      ui->tabTeccat,   ui->tabKatalog,     ui->pgcPlasiyer,    tmrReklam,
                      tmrReklam2,      tmrYuruyenYazi,     tmrBannerLeft,      tmrBannerRight,
                      tmrFooter};
  m_mesajlasma = std::make_unique<TMesajlasma>(y, this);
  // The top banners head the search page; the search itself follows them in the same column.
  auto* l = qobject_cast<QVBoxLayout*>(ui->tabArama->layout());
  if (!l) {
    l = new QVBoxLayout(ui->tabArama);
    l->setContentsMargins(0, 0, 0, 0);
  }
  l->insertWidget(0, m_mesajlasma->banner()->pnlBanner());
  connect(m_mesajlasma->banner(), &TBannerPaneli::aramaIstendi, this, &TfrmListeMain::BannerAramasi);
  connect(m_mesajlasma->banner(), &TBannerPaneli::linkAcilsin, this, [](const QUrl& u) { QDesktopServices::openUrl(u); });
  connect(m_mesajlasma.get(), &TMesajlasma::uyariTiklandi, this, &TfrmListeMain::UyariSayfasiniAc);
  // Pages that load when they are shown; "Kataloglar" reloads its list on every press.
  connect(ui->pgcWorkArea, &QStackedWidget::currentChanged, this, [this] {
    QWidget* s = aktifSayfa();
    if (s == ui->tabKampanya) {
      if (ui->pgcKampanya->currentWidget() == ui->tabKampanyalar) m_mesajlasma->tabKampanyalarShow();
      if (ui->pgcKampanya->currentWidget() == ui->tabDuyurular) m_mesajlasma->tabDuyurularShow();
    }
    if (s == ui->tabTeccat) m_mesajlasma->tabTeccatShow();
    if (s == ui->tabPlasiyer && ui->pgcPlasiyer->currentWidget() == m_mesajlasma->tabPlasiyerBildirim())
      m_mesajlasma->tabPlasiyerBildirimShow();
  });
  connect(ui->btnKatalog, &QToolButton::clicked, this, [this] { m_mesajlasma->btnKatalogClick(); });
}

void TfrmListeMain::LoginBildirimiGoster() { m_mesajlasma->GirisMesaji(); }
void TfrmListeMain::tmrReklamTimer() { m_mesajlasma->tmrReklamTimer(); }
void TfrmListeMain::tmrReklam2Timer() { m_mesajlasma->tmrReklam2Timer(); }
void TfrmListeMain::tmrYuruyenYaziTimer() { m_mesajlasma->tmrYuruyenYaziTimer(); }
void TfrmListeMain::tmrBannerLeftTimer() { m_mesajlasma->banner()->tmrBannerLeftTimer(); }
void TfrmListeMain::tmrBannerRightTimer() { m_mesajlasma->banner()->tmrBannerRightTimer(); }
void TfrmListeMain::tmrFooterTimer() { m_mesajlasma->banner()->tmrFooterTimer(); }

void TfrmListeMain::actFooterExecute() {
  if (m_props && m_props->FooterIsActive) ui->pnlFooter->setVisible(ui->pnlFooter->isHidden());
}

void TfrmListeMain::FormResize() {
  if (m_mesajlasma) m_mesajlasma->banner()->FormResize();
}

void TfrmListeMain::BannerAramasi(const QString& metin, const QString& marka) {
  m_bannerAramaIstegi.metin = metin;
  m_bannerAramaIstegi.marka = marka;
  ++m_bannerAramaIstegi.sayi;
  // The advertised text and brand go into the search page's boxes, "Bul" runs, and the boxes are
  // emptied again, so the next search by hand does not carry the banner's brand along.
  katalog::TAramaSayfasi* arama = aramaSayfasi();
  if (!arama) return;
  SayfayaGec(ui->tabArama, ui->btnArama);
  arama->edtHizliArama()->setText(metin);
  QComboBox* markaKutusu = arama->cmbMarka();
  const int i = marka.isEmpty() ? -1 : markaKutusu->findText(marka, Qt::MatchFixedString);
  if (i >= 0) markaKutusu->setCurrentIndex(i);
  else if (markaKutusu->isEditable()) markaKutusu->setEditText(marka);
  arama->actBulExecute();
  arama->edtHizliArama()->clear();
  markaKutusu->setCurrentIndex(markaKutusu->count() > 0 ? 0 : -1);
  if (markaKutusu->isEditable()) markaKutusu->clearEditText();
}

void TfrmListeMain::PopupMessage(const QString& mesaj, const QString& sayi, UyariKonusu konu) {
  m_mesajlasma->PopupMessage(mesaj, sayi, konu);
}

void TfrmListeMain::UyariSayfasiniAc(UyariKonusu konu) {
  if (konu == UyariKonusu::Odeme) {
    ui->pgcSanalPos->setCurrentWidget(ui->tabPosMakbuz);
    SayfayaGec(ui->tabSanalPOS, ui->btnSanalPos);
    return;
  }
  ui->pgcSatisDestek->setCurrentWidget(ui->tabSiparisOnay);
  SayfayaGec(ui->tabSatisDestek, ui->btnSatisDestek);
}
