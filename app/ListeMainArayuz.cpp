// The main window's widgets: toolbars, pages, status bar, actions, timers, the look the options
// give it, and the handlers that only switch pages or open a window.
#include "app/ListeMain.h"

#include "app/BaslangicSorgulari.h"
#include "app/TusBilgi.h"
#include "basket/SepetSayfasi.h"
#include "core/AppContext.h"
#include "core/DataListeModul.h"
#include "core/MusteriYukle.h"
#include "core/ProgramUser.h"
#include "core/Properties.h"
#include "ui/common/CariPaneli.h"
#include "ui/common/Prompter.h"
#include "ui/common/UserPasswordChange.h"
#include "core/Utilities.h"
#include "ui/common/UzaktanYardim.h"
#include "catalogue/AramaSayfasi.h"
#include "ui_ListeMain.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QButtonGroup>
#include <QDesktopServices>
#include <QIcon>
#include <QScrollBar>
#include <QStatusBar>
#include <QStyle>
#include <QTableView>
#include <QUrl>
#include <QWheelEvent>

namespace {

QString rgb(int windowsColor) { return TProperties::color(windowsColor).name(); }

QString gradyan(int bas, int son) {
  return QStringLiteral("qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 %1, stop:1 %2)").arg(rgb(bas), rgb(son));
}

// Which glyph each button shows: a themed icon where the desktop has one, a style icon otherwise.
struct Simge {
  const char* dugme;
  const char* tema;
  QStyle::StandardPixmap yedek;
};
const Simge kSimgeler[] = {
    {"btnArama", "edit-find", QStyle::SP_FileDialogContentsView},
    {"btnSepet", "emblem-downloads", QStyle::SP_DriveCDIcon},
    {"btnSiparis", "document-send", QStyle::SP_FileDialogListView},
    {"btnStok", "package-x-generic", QStyle::SP_DriveHDIcon},
    {"btnKampanya", "emblem-important", QStyle::SP_MessageBoxInformation},
    {"btnTaccat", "accessories-dictionary", QStyle::SP_FileDialogInfoView},
    {"btnFinans", "accessories-calculator", QStyle::SP_FileDialogDetailedView},
    {"btnSanalPos", "network-transmit-receive", QStyle::SP_DriveNetIcon},
    {"btnKatalog", "x-office-document", QStyle::SP_FileIcon},
    {"btnIstekSikayet", "mail-message-new", QStyle::SP_MessageBoxQuestion},
    {"btnPlasiyer", "system-users", QStyle::SP_DirHomeIcon},
    {"btnSatisDestek", "preferences-system", QStyle::SP_ComputerIcon},
    {"btnIade", "edit-undo", QStyle::SP_ArrowBack},
    {"btnHelp", "help-about", QStyle::SP_DialogHelpButton},
    {"btnRemoteDesktop", "preferences-desktop-remote-desktop", QStyle::SP_DesktopIcon},
    {"btnPasswordChange", "dialog-password", QStyle::SP_DialogResetButton},
    {"btnTakipDenetle", "view-refresh", QStyle::SP_BrowserReload},
    {"RzToolButton1", "input-keyboard", QStyle::SP_TitleBarContextHelpButton},
    {"btnCariRehber", "x-office-address-book", QStyle::SP_DirLinkIcon},
    {"btnVade", "x-office-calendar", QStyle::SP_FileDialogStart},
    {"btnMusteriBilgi", "avatar-default", QStyle::SP_MessageBoxInformation},
};

}  // namespace

void TfrmListeMain::ArayuzKur() {
  SimgeleriYukle();

  // One page button down at a time.
  auto* grup = new QButtonGroup(this);
  for (QToolButton* b : {ui->btnArama, ui->btnSepet, ui->btnSiparis, ui->btnStok, ui->btnKampanya, ui->btnTaccat,
                         ui->btnFinans, ui->btnSanalPos, ui->btnKatalog, ui->btnPlasiyer, ui->btnSatisDestek,
                         ui->btnIade})
    grup->addButton(b);
  connect(ui->btnArama, &QToolButton::clicked, this, &TfrmListeMain::btnAramaClick);
  connect(ui->btnSepet, &QToolButton::clicked, this, &TfrmListeMain::actSepetExecute);
  connect(ui->btnSiparis, &QToolButton::clicked, this, &TfrmListeMain::btnSiparisClick);
  connect(ui->btnStok, &QToolButton::clicked, this, &TfrmListeMain::btnStokClick);
  connect(ui->btnKampanya, &QToolButton::clicked, this, &TfrmListeMain::btnKampanyaClick);
  connect(ui->btnTaccat, &QToolButton::clicked, this, &TfrmListeMain::btnTaccatClick);
  connect(ui->btnFinans, &QToolButton::clicked, this, &TfrmListeMain::btnFinansClick);
  connect(ui->btnSanalPos, &QToolButton::clicked, this, &TfrmListeMain::btnSanalPosClick);
  connect(ui->btnKatalog, &QToolButton::clicked, this, &TfrmListeMain::btnKatalogClick);
  connect(ui->btnIstekSikayet, &QToolButton::clicked, this, &TfrmListeMain::btnIstekSikayetClick);
  connect(ui->btnPlasiyer, &QToolButton::clicked, this, &TfrmListeMain::btnPlasiyerClick);
  connect(ui->btnSatisDestek, &QToolButton::clicked, this, &TfrmListeMain::btnSatisDestekClick);
  connect(ui->btnIade, &QToolButton::clicked, this, &TfrmListeMain::btnIadeClick);
  connect(ui->btnHelp, &QToolButton::clicked, this, &TfrmListeMain::btnHelpClick);
  connect(ui->btnRemoteDesktop, &QToolButton::clicked, this, &TfrmListeMain::btnRemoteDesktopClick);
  connect(ui->btnPasswordChange, &QToolButton::clicked, this, &TfrmListeMain::btnPasswordChangeClick);
  connect(ui->btnTakipDenetle, &QToolButton::clicked, this, &TfrmListeMain::btnTakipDenetleClick);
  connect(ui->RzToolButton1, &QToolButton::clicked, this, &TfrmListeMain::RzToolButton1Click);
  connect(ui->btnVade, &QToolButton::clicked, this, &TfrmListeMain::btnVadeClick);
  // These two buttons show their actions, which take the buttons' pictures.
  ui->ackCariSecim->setIcon(ui->btnCariRehber->icon());
  ui->actMusteriBilgileri->setIcon(ui->btnMusteriBilgi->icon());
  ui->btnCariRehber->setDefaultAction(ui->ackCariSecim);
  ui->btnMusteriBilgi->setDefaultAction(ui->actMusteriBilgileri);
  ui->ackCariSecim->setToolTip(QStringLiteral("Cari Rehber"));
  ui->actMusteriBilgileri->setToolTip(QStringLiteral("Müşteri Bilgileri"));
  ui->cxImage2->installEventFilter(this);

  EylemleriBagla();
  DurumCubuguKur();

  // Hidden until the options, the user kind or the representative's record say otherwise.
  for (QWidget* w : {static_cast<QWidget*>(ui->btnKampanya), static_cast<QWidget*>(ui->btnSanalPos),
                     static_cast<QWidget*>(ui->btnPlasiyer), static_cast<QWidget*>(ui->btnSatisDestek),
                     static_cast<QWidget*>(ui->btnIade), static_cast<QWidget*>(ui->grpTemsilci),
                     static_cast<QWidget*>(ui->pnlCariIsim), static_cast<QWidget*>(ui->pnlYuruyenYazi),
                     static_cast<QWidget*>(ui->pnlFooter)})
    w->hide();
  ui->ackCariSecim->setEnabled(false);
  ui->actMusteriBilgileri->setEnabled(false);
  ui->actMusteriBilgileri->setVisible(false);
  ui->btnMusteriBilgi->hide();

  const std::pair<QTimer*, void (TfrmListeMain::*)()> zamanlayicilar[] = {
      {&tmrTakipListesi, &TfrmListeMain::tmrTakipListesiTimer}, {&tmrReklam, &TfrmListeMain::tmrReklamTimer},
      {&tmrReklam2, &TfrmListeMain::tmrReklam2Timer}, {&TimerVersiyonKontrol, &TfrmListeMain::TimerVersiyonKontrolTimer},
      {&tmrYuruyenYazi, &TfrmListeMain::tmrYuruyenYaziTimer}, {&tmrBannerLeft, &TfrmListeMain::tmrBannerLeftTimer},
      {&tmrBannerRight, &TfrmListeMain::tmrBannerRightTimer}, {&tmrFooter, &TfrmListeMain::tmrFooterTimer},
      {&tmrSiparisOnay, &TfrmListeMain::tmrSiparisOnayTimer}, {&TimerPos, &TfrmListeMain::TimerPosTimer}};
  for (const auto& [timer, handler] : zamanlayicilar) connect(timer, &QTimer::timeout, this, handler);
  tmrTakipListesi.setInterval(3600000);
  tmrReklam.setInterval(405000);
  tmrReklam2.setInterval(360000);
  TimerVersiyonKontrol.setInterval(600000);
  tmrYuruyenYazi.setInterval(30000);
  tmrBannerLeft.setInterval(18000);
  tmrBannerRight.setInterval(18000);
  tmrFooter.setInterval(18000);
  tmrSiparisOnay.setInterval(60000);
  TimerPos.setInterval(65000);
  m_tmrAktif.setInterval(1000);
  connect(&m_tmrAktif, &QTimer::timeout, this, [this] {
    const qint64 s = aktifSure();
    m_lblAktif->setText(QStringLiteral("%1:%2:%3")
                            .arg(s / 3600, 2, 10, QChar('0'))
                            .arg(s / 60 % 60, 2, 10, QChar('0'))
                            .arg(s % 60, 2, 10, QChar('0')));
  });

  qApp->installEventFilter(this);
  ui->btnArama->setChecked(true);
  ui->pgcWorkArea->setCurrentWidget(ui->tabArama);
}

void TfrmListeMain::SimgeleriYukle() {
  if (QIcon::themeName().isEmpty() || QIcon::themeName() == QLatin1String("hicolor"))
    QIcon::setFallbackThemeName(QStringLiteral("Adwaita"));
  for (const Simge& s : kSimgeler)
    if (auto* b = findChild<QToolButton*>(QLatin1String(s.dugme)))
      b->setIcon(QIcon::fromTheme(QLatin1String(s.tema), style()->standardIcon(s.yedek)));
  // The representative's picture opens a message to his mobile number.
  ui->cxImage2->setPixmap(
      QIcon::fromTheme(QStringLiteral("call-start"), style()->standardIcon(QStyle::SP_CommandLink)).pixmap(32, 32));
}

void TfrmListeMain::EylemleriBagla() {
  for (QAction* a : {ui->actTemizle, ui->ackIskonto, ui->actFooter, ui->ackHizliArama, ui->ackSepet, ui->ackResim,
                     ui->ackCalculator, ui->ackSepetSecim, ui->ackTumSepetSecim, ui->ackMusteriSepetSecim,
                     ui->ackCariSecim, ui->actMusteriBilgileri, ui->actSepet})
    addAction(a);
  ui->ackCariSecim->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_F1), QKeySequence(Qt::CTRL | Qt::Key_1)});
  connect(ui->actTemizle, &QAction::triggered, this, &TfrmListeMain::actTemizleExecute);
  connect(ui->ackIskonto, &QAction::triggered, this, &TfrmListeMain::ackIskontoExecute);
  connect(ui->actFooter, &QAction::triggered, this, &TfrmListeMain::actFooterExecute);
  connect(ui->ackHizliArama, &QAction::triggered, this, &TfrmListeMain::ackHizliAramaExecute);
  connect(ui->ackSepet, &QAction::triggered, this, &TfrmListeMain::actSepetExecute);
  connect(ui->actSepet, &QAction::triggered, this, &TfrmListeMain::actSepetExecute);
  connect(ui->ackResim, &QAction::triggered, this, &TfrmListeMain::ackResimExecute);
  connect(ui->ackCalculator, &QAction::triggered, this, &TfrmListeMain::ackCalculatorExecute);
  connect(ui->ackSepetSecim, &QAction::triggered, this, &TfrmListeMain::ackSepetSecimExecute);
  connect(ui->ackTumSepetSecim, &QAction::triggered, this, &TfrmListeMain::ackTumSepetSecimExecute);
  connect(ui->ackMusteriSepetSecim, &QAction::triggered, this, &TfrmListeMain::ackMusteriSepetSecimExecute);
  connect(ui->ackCariSecim, &QAction::triggered, this, &TfrmListeMain::ackCariSecimExecute);
  connect(ui->actMusteriBilgileri, &QAction::triggered, this, &TfrmListeMain::actMusteriBilgileriExecute);
}

void TfrmListeMain::DurumCubuguKur() {
  const int genislikler[] = {160, 380, 100, 80, 150};
  for (int w : genislikler) {
    auto* l = new QLabel(this);
    l->setFixedWidth(w);
    ui->StBarMain->addWidget(l);
    m_paneller << l;
  }
  auto* son = new QLabel(this);
  ui->StBarMain->addWidget(son, 1);
  m_paneller << son;
  m_lblAktif = new QLabel(QStringLiteral("00:00:00"), this);
  m_lblAktif->setToolTip(QStringLiteral("Aktif süre"));
  ui->StBarMain->addPermanentWidget(m_lblAktif);
}

QString TfrmListeMain::durumPaneli(int i) const { return i >= 0 && i < m_paneller.size() ? m_paneller[i]->text() : QString(); }

void TfrmListeMain::GorunumUygula() {
  const TProperties& p = *m_props;
  QPalette pal = palette();
  pal.setColor(QPalette::Window, TProperties::color(p.FP_FormColor));
  pal.setColor(QPalette::WindowText, TProperties::color(p.FP_FormTextColor));
  setPalette(pal);
  const QString secim = gradyan(p.FP_TopBarButtonColorStart, p.FP_TopBarButtonColorStop);
  ui->pnlUst->setStyleSheet(
      QStringLiteral("#pnlUst { background: %1; }"
                     "#tbrMain QToolButton { color: %2; border: 1px solid transparent; border-radius: 3px; padding: 1px; }"
                     "#pnlKucukAraclar QToolButton { border: 1px solid transparent; border-radius: 3px; }"
                     "QToolButton:hover, QToolButton:checked, QToolButton:pressed { background: %3; border-color: %4; }"
                     "#grpTemsilci { background: transparent; color: white; font-weight: bold; }"
                     "#grpTemsilci QLabel { color: white; font-weight: normal; }")
          .arg(gradyan(p.FP_TopBarColorStart, p.FP_TopBarColorStop), rgb(p.FP_TopBarTextColor), secim,
               rgb(p.FP_TopBarButtonColorStop)));
  ui->pnlCariIsim->setStyleSheet(QStringLiteral("#pnlCariIsim { background: %1; } #lblCariIsim { color: %2; }")
                                     .arg(gradyan(p.FP_NameBarColorStar, p.FP_NameBarColorStop), rgb(p.FP_NameBarTextColor)));
  QFont f = ui->lblCariIsim->font();
  f.setPointSize(12);
  f.setBold(true);
  ui->lblCariIsim->setFont(f);
}

void TfrmListeMain::GorunurlukUygula(const Gorunurluk& g) {
  SepetGorunurlukUygula(g);
  ui->btnKampanya->setVisible(g.btnKampanya);
  ui->btnTaccat->setVisible(g.btnTaccat);
  if (!g.btnTaccatCaption.isEmpty()) ui->btnTaccat->setText(g.btnTaccatCaption);
  ui->btnSanalPos->setVisible(g.btnSanalPos);
  ui->btnPlasiyer->setVisible(g.btnPlasiyer);
  ui->btnSatisDestek->setVisible(g.btnSatisDestek);
  ui->btnIade->setVisible(g.btnIade);
  ui->ackCariSecim->setEnabled(g.ackCariSecim);
  ui->ackCariSecim->setVisible(g.ackCariSecim);
  ui->btnCariRehber->setVisible(true);  // the button stays; its action decides whether it works
  ui->actMusteriBilgileri->setEnabled(g.actMusteriBilgileri);
  ui->actMusteriBilgileri->setVisible(g.actMusteriBilgileri);
  ui->btnMusteriBilgi->setVisible(g.actMusteriBilgileri);
  ui->pnlCariIsim->setVisible(g.pnlCariIsim);
  if (m_pnlCari) m_pnlCari->setVisible(g.pnlCari);
  ui->pnlYuruyenYazi->setVisible(g.pnlYuruyenYazi);
  ui->pnlFooter->setVisible(g.pnlFooter);
  ui->pgcFinans->setTabVisible(ui->pgcFinans->indexOf(ui->tabCariHareket), g.tabCariHareket);
  ui->pgcFinans->setTabVisible(ui->pgcFinans->indexOf(ui->tabBeklemeEvrak), g.tabBeklemeEvrak);
  ui->pgcSanalPos->setTabVisible(ui->pgcSanalPos->indexOf(ui->tabSanalPosIslem), g.tabSanalPosIslem);
  ui->pgcStok->setTabVisible(ui->pgcStok->indexOf(ui->tabEnCokSatan), g.tabEnCokSatan);
  ui->pgcStok->setTabVisible(ui->pgcStok->indexOf(ui->tabMarkaSatis), g.tabMarkaSatis);
  ui->btnYaslandirmaHesapla->setVisible(g.btnYaslandirmaHesapla);
  if (m_arama)
    m_arama->gorunurlukUygula({g.pnlFiyat, g.pnlDoviz, g.excelAktarAramaSepet, g.siparisBakiyeMenuleri,
                               g.urunSepetMusteriListesiMenusu, g.resimKolonlari, g.muadilKolonlari,
                               g.bakiyeKolonlari});
  ui->pgcFinans->setTabVisible(ui->pgcFinans->indexOf(ui->tabKazanilanPuanlar), g.tabKazanilanPuanlar);
}

void TfrmListeMain::TimerlariAyarla(const Gorunurluk& g) {
  auto ac = [](QTimer& t, bool acik) { acik ? t.start() : t.stop(); };
  ac(tmrYuruyenYazi, g.tmrYuruyenYazi);
  ac(tmrSiparisOnay, g.tmrSiparisOnay);
  ac(TimerPos, g.TimerPos);
  // The banners change at the server's pace and show their first picture at once.
  if (g.tmrBanner) {
    tmrBannerLeft.start(g.bannerAraligiMs);
    tmrBannerRight.start(g.bannerAraligiMs);
    tmrBannerLeftTimer();
    tmrBannerRightTimer();
  }
  if (g.tmrFooter) {
    tmrFooter.start(g.bannerAraligiMs);
    tmrFooterTimer();
  }
}

void TfrmListeMain::MusteriGoster() {
  if (!m_user) return;
  const TProgramUser& u = *m_user;
  m_paneller[0]->setText(QStringLiteral("Kodu : ") + u.CariKodu);
  m_paneller[1]->setText(QStringLiteral("Ünvanı : ") + u.Cariisim);
  m_paneller[2]->setText(QStringLiteral("Terminal No: ") + QString::number(u.TerninalNo));
  m_paneller[3]->setText(QStringLiteral("K1 : ") + u.KosulKodu);
  m_paneller[4]->setText(QStringLiteral("Tel: ") + u.CariTel);
  ui->lblCariIsim->setText(u.Cariisim);
}

// ---------------------------------------------------------------- page switching

QWidget* TfrmListeMain::aktifSayfa() const { return ui->pgcWorkArea->currentWidget(); }

void TfrmListeMain::SayfayaGec(QWidget* sayfa, QToolButton* dugme) {
  if (dugme) dugme->setChecked(true);
  ui->pgcWorkArea->setCurrentWidget(sayfa);
  // A passive switch set on the server takes effect at the next visit of the search or basket.
  if ((sayfa == ui->tabArama || sayfa == ui->tabSepet) && App().GirisBasarili && m_data && m_user)
    ProgramAktifMi(m_user->KullaniciTipi);
}

void TfrmListeMain::btnAramaClick() { SayfayaGec(ui->tabArama, ui->btnArama); }
void TfrmListeMain::actSepetExecute() {
  SayfayaGec(ui->tabSepet, ui->btnSepet);
  if (m_sepet && App().GirisBasarili) m_sepet->actSepetOpen();
  CariPaneliYenile();
}
void TfrmListeMain::btnSiparisClick() { SayfayaGec(ui->tabSiparis, ui->btnSiparis); }
void TfrmListeMain::btnStokClick() { SayfayaGec(ui->tabStok, ui->btnStok); }
void TfrmListeMain::btnKampanyaClick() { SayfayaGec(ui->tabKampanya, ui->btnKampanya); }
void TfrmListeMain::btnTaccatClick() { SayfayaGec(ui->tabTeccat, ui->btnTaccat); }
void TfrmListeMain::btnKatalogClick() { SayfayaGec(ui->tabKatalog, ui->btnKatalog); }
void TfrmListeMain::btnPlasiyerClick() { SayfayaGec(ui->tabPlasiyer, ui->btnPlasiyer); }
void TfrmListeMain::btnSatisDestekClick() { SayfayaGec(ui->tabSatisDestek, ui->btnSatisDestek); }
void TfrmListeMain::btnIadeClick() { SayfayaGec(ui->TabIade, ui->btnIade); }

void TfrmListeMain::btnSanalPosClick() {
  const bool makbuz = m_props && m_props->FCompanyBr == QLatin1String("Talvo");
  ui->pgcSanalPos->setCurrentWidget(makbuz ? ui->tabPosMakbuz : ui->tabSanalPosIslem);
  SayfayaGec(ui->tabSanalPOS, ui->btnSanalPos);
}

void TfrmListeMain::ackHizliAramaExecute() {
  btnAramaClick();
  if (m_arama) m_arama->focusHizliArama();
}

void TfrmListeMain::btnHelpClick() {
  MesajGoster(QStringLiteral("Kavlena\nVersiyon: ") + ProgramVersiyonu(), mtOlumlu, QStringLiteral("Hakkında"));
}

void TfrmListeMain::btnRemoteDesktopClick() { UzaktanYardimBaslat(); }

void TfrmListeMain::btnPasswordChangeClick() {
  TfrmUserPasswordChange frm(this);
  frm.Zorunlu = false;
  execModal(frm);
}

void TfrmListeMain::RzToolButton1Click() {
  TfrmTusBilgi frm(m_user && m_user->isSalesman(), this);
  execModal(frm);
}

void TfrmListeMain::cxImage2Click() {
  if (ui->lblTemsilciTel->text().isEmpty()) return;
  QDesktopServices::openUrl(QUrl(TemsilciMesajAdresi(ui->lblTemsilciTel->text())));
}

// ---------------------------------------------------------------- wheel, resize, clicks

bool TfrmListeMain::FormMouseWheel(QWidget* altindaki, int delta) {
  for (QWidget* w = altindaki; w && w != this; w = w->parentWidget()) {
    if (auto* tablo = qobject_cast<QTableView*>(w)) {
      tablo->verticalScrollBar()->triggerAction(delta <= 0 ? QAbstractSlider::SliderSingleStepAdd
                                                           : QAbstractSlider::SliderSingleStepSub);
      return true;
    }
  }
  return false;
}

bool TfrmListeMain::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Wheel) {
    auto* w = qobject_cast<QWidget*>(watched);
    if (w && w->window() == this && !QApplication::activeModalWidget())
      return FormMouseWheel(w, static_cast<QWheelEvent*>(event)->angleDelta().y());
  } else if (watched == ui->cxImage2 && event->type() == QEvent::MouseButtonRelease) {
    cxImage2Click();
    return true;
  }
  return QMainWindow::eventFilter(watched, event);
}

void TfrmListeMain::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  FormResize();
}
