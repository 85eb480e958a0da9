// The main window's widgets: toolbars, page stack, status bar, actions, the look the options give
// it, page switching, and the handlers that open one of the frame's own windows.
#include "app/ListeMain.h"

#include "app/BaslangicSorgulari.h"
#include "app/TusBilgi.h"
#include "core/AppContext.h"
#include "core/Oturum.h"
#include "core/DataListeModul.h"
#include "core/ProgramUser.h"
#include "core/Properties.h"
#include "ui/common/Prompter.h"
#include "ui/common/UserPasswordChange.h"
#include "core/Utilities.h"
#include "ui/common/UzaktanYardim.h"
#include "ui/common/Kontrolcu.h"
#include "ui_ListeMain.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QButtonGroup>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QDesktopServices>
#include <QIcon>
#include <QScrollBar>
#include <QStatusBar>
#include <QStyle>
#include <QTableView>
#include <QUrl>
#include <QWheelEvent>
#include <utility>

namespace {

// Turns a stored colour number into a "#rrggbb" name for style sheets.
QString rgb(int windowsColor) { return TProperties::color(windowsColor).name(); }

// Builds a top-to-bottom gradient: bas is the colour at the top edge and son the colour at the
// bottom.
QString gradyan(int bas, int son) {
  return QStringLiteral("qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 %1, stop:1 %2)").arg(rgb(bas), rgb(son));
}

// Which glyph each button shows: a themed icon where the desktop has one, a style icon otherwise.
struct Simge {
  // Object name of the toolbar button that gets the icon.
  const char* dugme;
  // Icon-theme name tried first.
  const char* tema;
  // Style icon used when the theme has no such icon.
  QStyle::StandardPixmap yedek;
};
// SimgeleriYukle skips an entry whose button name finds no child.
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

// Icons must be loaded first, because the lines below copy two buttons' icons into their actions.
// Copied any earlier, the actions would get the icons the buttons had before loading.
void TfrmListeMain::ArayuzKur() {
  SimgeleriYukle();
  SayfaDugmeleriniBagla();
  connect(ui->btnHelp, &QToolButton::clicked, this, &TfrmListeMain::btnHelpClick);
  connect(ui->btnRemoteDesktop, &QToolButton::clicked, this, [] { UzaktanYardimBaslat(); });
  connect(ui->btnPasswordChange, &QToolButton::clicked, this, &TfrmListeMain::btnPasswordChangeClick);
  connect(ui->RzToolButton1, &QToolButton::clicked, this, &TfrmListeMain::RzToolButton1Click);
  // These two buttons show their actions, which take the buttons' pictures.
  ui->ackCariSecim->setIcon(ui->btnCariRehber->icon());
  ui->actMusteriBilgileri->setIcon(ui->btnMusteriBilgi->icon());
  // With a default action the button mirrors the action's icon, text, tooltip and enabled state.
  // From here on, enabling or showing the action drives the button.
  ui->btnCariRehber->setDefaultAction(ui->ackCariSecim);
  ui->btnMusteriBilgi->setDefaultAction(ui->actMusteriBilgileri);
  ui->ackCariSecim->setToolTip(QStringLiteral("Cari Rehber"));
  ui->actMusteriBilgileri->setToolTip(QStringLiteral("Müşteri Bilgileri"));
  // A mouse release on this picture is caught in eventFilter and opens the representative's
  // message.
  ui->cxImage2->installEventFilter(this);
  // The representative's box keeps one line per field, as wide as they need up to a limit, and
  // cuts what is longer (the hint shows it whole): a wrapped line would make the whole bar taller.
  for (QLabel* l : {ui->lblTemsilciAd, ui->lblTemsilciTel, ui->lblTemsilciMail})
    l->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  // Bounds the representative box at 160 to 300 pixels, since the labels inside no longer ask for
  // width of their own.
  ui->grpTemsilci->setMinimumWidth(160);
  ui->grpTemsilci->setMaximumWidth(300);
  ui->lytTemsilci->setContentsMargins(6, 2, 6, 2);
  ui->lytTemsilci->setColumnStretch(0, 1);  // the texts take the room, the picture keeps its own

  // The window's shortcuts; the features connect the actions they own.
  for (QAction* a : {ui->actTemizle, ui->ackIskonto, ui->actFooter, ui->ackHizliArama, ui->ackSepet, ui->ackResim,
                     ui->ackCalculator, ui->ackSepetSecim, ui->ackTumSepetSecim, ui->ackMusteriSepetSecim,
                     ui->ackCariSecim, ui->actMusteriBilgileri, ui->actSepet})
    addAction(a);
  // Either Ctrl+F1 or Ctrl+1 opens the customer picker.
  ui->ackCariSecim->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_F1), QKeySequence(Qt::CTRL | Qt::Key_1)});
  // Both basket actions lead to the same page switch.
  connect(ui->ackSepet, &QAction::triggered, this, &TfrmListeMain::actSepetExecute);
  connect(ui->actSepet, &QAction::triggered, this, &TfrmListeMain::actSepetExecute);
  DurumCubuguKur();

  // Hidden until the options, the user kind or the representative's record say otherwise.
  for (QWidget* w : {static_cast<QWidget*>(ui->btnKampanya), static_cast<QWidget*>(ui->btnSanalPos),
                     static_cast<QWidget*>(ui->btnPlasiyer), static_cast<QWidget*>(ui->btnSatisDestek),
                     static_cast<QWidget*>(ui->btnIade), static_cast<QWidget*>(ui->grpTemsilci),
                     static_cast<QWidget*>(ui->pnlCariIsim), static_cast<QWidget*>(ui->pnlYuruyenYazi),
                     static_cast<QWidget*>(ui->pnlFooter)})
    w->hide();
  // The customer actions start off, and the info button hidden, until GorunurlukUygula sets them
  // from the visibility flags.
  ui->ackCariSecim->setEnabled(false);
  ui->actMusteriBilgileri->setEnabled(false);
  ui->actMusteriBilgileri->setVisible(false);
  ui->btnMusteriBilgi->hide();

  // Only sets the interval; the timer is not started here.
  m_tmrAktif.setInterval(1000);
  connect(&m_tmrAktif, &QTimer::timeout, this, [this] {
    const qint64 s = aktifSure();
    // Shows active seconds as hours:minutes:seconds. For example, 3725 gives 3725/3600 = 1,
    // 3725/60%60 = 2 and 3725%60 = 5, so "01:02:05". The width of 2 is a minimum, so 100 hours
    // shows as "100:00:00".
    m_lblAktif->setText(QStringLiteral("%1:%2:%3")
                            .arg(s / 3600, 2, 10, QChar('0'))
                            .arg(s / 60 % 60, 2, 10, QChar('0'))
                            .arg(s % 60, 2, 10, QChar('0')));
  });

  // The filter covers the whole application, so wheel events aimed at any child widget reach
  // eventFilter, not only those sent to the window itself.
  qApp->installEventFilter(this);
  // The toggled connection already exists at this point. If the button was not down yet, this runs
  // DugmeBasildi; the next line shows the page in either case.
  ui->btnArama->setChecked(true);
  ui->pgcWorkArea->setCurrentWidget(ui->tabArama);
  // Only tab widgets that exist under the work area at this moment are connected.
  SekmeleriIzle();
}

namespace {
// The page buttons of the main toolbar and the work-area page each one shows.
struct SayfaDugmesi {
  // Object name of the toolbar button.
  const char* dugme;
  // Object name of the work-area page that the button shows.
  const char* sayfa;
};
// Buttons not listed here, such as help or password, are not page buttons and are not grouped.
const SayfaDugmesi kSayfaDugmeleri[] = {
    {"btnArama", "tabArama"},       {"btnSepet", "tabSepet"},         {"btnSiparis", "tabSiparis"},
    {"btnStok", "tabStok"},         {"btnKampanya", "tabKampanya"},   {"btnTaccat", "tabTeccat"},
    {"btnFinans", "tabFinans"},     {"btnSanalPos", "tabSanalPOS"},   {"btnKatalog", "tabKatalog"},
    {"btnPlasiyer", "tabPlasiyer"}, {"btnSatisDestek", "tabSatisDestek"}, {"btnIade", "TabIade"},
};
}  // namespace

void TfrmListeMain::SayfaDugmeleriniBagla() {
  // One page button down at a time. A button acts on `toggled`, so that a press through the
  // accessibility interface (which toggles without a click) shows the page too; a click on the
  // button already down acts through `clicked`.
  auto* grup = new QButtonGroup(this);
  for (const SayfaDugmesi& d : kSayfaDugmeleri) {
    QToolButton* b = bul<QToolButton>(d.dugme);
    grup->addButton(b);
    // Each new press clears the marker, so that only a toggle from this press can suppress its own
    // click.
    connect(b, &QToolButton::pressed, this, [this] { m_sonIsaretlenen = nullptr; });
    // Unchecking is ignored; only the button that goes down records itself and acts.
    connect(b, &QToolButton::toggled, this, [this, b](bool acik) {
      if (!acik) return;
      m_sonIsaretlenen = b;
      DugmeBasildi(b);
    });
    // On a mouse click on a button that is up, the sequence is pressed (marker cleared), toggled
    // (marker set to b, acts), then clicked (exchange returns b, so it does not act again). On a
    // button already down, the exclusive group does not toggle it, the marker stays null, and
    // clicked acts.
    connect(b, &QToolButton::clicked, this, [this, b] {
      if (std::exchange(m_sonIsaretlenen, nullptr) != b) DugmeBasildi(b);
    });
  }
}

// Reverse lookup from page to button. It returns null for a null page or for a page with no
// button.
QToolButton* TfrmListeMain::sayfaDugmesi(QWidget* sayfa) const {
  for (const SayfaDugmesi& d : kSayfaDugmeleri)
    if (sayfa && sayfa->objectName() == QLatin1String(d.sayfa)) return bul<QToolButton>(d.dugme);
  return nullptr;
}

// The programmatic press acts exactly once either way: through toggled when the button was up,
// directly when it was already down.
void TfrmListeMain::DugmeyeBas(QToolButton* dugme) {
  if (!dugme->isChecked())
    dugme->setChecked(true);  // toggled acts
  else
    DugmeBasildi(dugme);
}

// A button missing from the table only emits the signal and does not change the page.
void TfrmListeMain::DugmeBasildi(QToolButton* dugme) {
  // The features act first (a sub-page chosen before the page shows), then the page shows.
  emit dugmeBasildi(dugme);
  for (const SayfaDugmesi& d : kSayfaDugmeleri)
    if (dugme->objectName() == QLatin1String(d.dugme)) sayfayaGec(bul<QWidget>(d.sayfa));
}

void TfrmListeMain::SekmeleriIzle() {
  // UniqueConnection lets this run again without reporting the same change twice. Both the
  // top-level stack and every nested tab widget feed sayfaDegisti.
  connect(ui->pgcWorkArea, &QStackedWidget::currentChanged, this, &TCerceve::sayfaDegisti, Qt::UniqueConnection);
  for (QTabWidget* t : ui->pgcWorkArea->findChildren<QTabWidget*>())
    connect(t, &QTabWidget::currentChanged, this, &TCerceve::sayfaDegisti, Qt::UniqueConnection);
}

// Walks from the page up to the work area, making each widget current in whatever QStackedWidget
// holds it, so nested pages show along with their parents. It remembers the ancestor that sits
// directly in the work area; that stays null for a page outside it.
void TfrmListeMain::sayfayaGec(QWidget* sayfa) {
  if (!sayfa) return;
  QWidget* calismaSayfasi = nullptr;
  for (QWidget* w = sayfa; w && w != ui->pgcWorkArea; w = w->parentWidget()) {
    auto* yigin = qobject_cast<QStackedWidget*>(w->parentWidget());
    if (!yigin) continue;
    if (yigin == ui->pgcWorkArea) calismaSayfasi = w;
    yigin->setCurrentWidget(w);
  }
  if (QToolButton* b = sayfaDugmesi(calismaSayfasi); b && !b->isChecked()) {
    // With b's signals blocked, checking it does not fire toggled and call DugmeBasildi again. The
    // button that was down still unchecks through the group, and its toggled(false) is ignored.
    const QSignalBlocker sessiz(b);
    b->setChecked(true);
  }
  // A passive switch set on the server takes effect at the next visit of the search or basket.
  if ((calismaSayfasi == ui->tabArama || calismaSayfasi == ui->tabSepet) && App().GirisBasarili && m_data && m_oturum)
    ProgramAktifMi(m_oturum->user().KullaniciTipi);
}

// True only when every stacked-widget ancestor shows this chain and the chain reaches the work
// area. It does not look at whether the window itself is shown.
bool TfrmListeMain::sayfaGorunur(const QWidget* sayfa) const {
  for (const QWidget* w = sayfa; w; w = w->parentWidget()) {
    auto* yigin = qobject_cast<const QStackedWidget*>(w->parentWidget());
    if (yigin && yigin->currentWidget() != w) return false;
    if (yigin == ui->pgcWorkArea) return true;
  }
  return false;
}

void TfrmListeMain::SimgeleriYukle() {
  // With no theme, or only "hicolor", named icons are looked for in "Adwaita". Any name still
  // unfound falls back to the style icon.
  if (QIcon::themeName().isEmpty() || QIcon::themeName() == QLatin1String("hicolor"))
    QIcon::setFallbackThemeName(QStringLiteral("Adwaita"));
  for (const Simge& s : kSimgeler)
    if (auto* b = findChild<QToolButton*>(QLatin1String(s.dugme)))
      b->setIcon(QIcon::fromTheme(QLatin1String(s.tema), style()->standardIcon(s.yedek)));
  // The representative's picture opens a message to his mobile number.
  ui->cxImage2->setPixmap(
      QIcon::fromTheme(QStringLiteral("call-start"), style()->standardIcon(QStyle::SP_CommandLink)).pixmap(32, 32));
}

void TfrmListeMain::DurumCubuguKur() {
  // Panes 0 to 4 have fixed widths and are filled by MusteriGoster in this order: code, title,
  // terminal, condition, phone.
  const int genislikler[] = {160, 380, 100, 80, 150};
  for (int w : genislikler) {
    auto* l = new QLabel(this);
    l->setFixedWidth(w);
    ui->StBarMain->addWidget(l);
    m_paneller << l;
  }
  // The support text takes what is left and is cut there rather than widening the window.
  auto* son = new QLabel(this);
  son->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  ui->StBarMain->addWidget(son, 1);
  m_paneller << son;
  m_lblAktif = new QLabel(QStringLiteral("00:00:00"), this);
  m_lblAktif->setToolTip(QStringLiteral("Aktif süre"));
  // A permanent widget sits at the far right and is not covered by temporary status messages.
  ui->StBarMain->addPermanentWidget(m_lblAktif);
}

// An index out of range gives an empty string instead of failing.
QString TfrmListeMain::durumPaneli(int i) const { return i >= 0 && i < m_paneller.size() ? m_paneller[i]->text() : QString(); }

// Expects m_oturum to be set, because it is used here without a check.
void TfrmListeMain::GorunumUygula() {
  const TProperties& p = m_oturum->props();
  QPalette pal = palette();
  pal.setColor(QPalette::Window, TProperties::color(p.FP_FormColor));
  pal.setColor(QPalette::WindowText, TProperties::color(p.FP_FormTextColor));
  setPalette(pal);
  // Hover, checked and pressed buttons share one gradient, and the border takes its end colour.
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

// An empty Taccat caption keeps the button's current text. The same flags are then handed to every
// controller.
void TfrmListeMain::GorunurlukUygula(const Gorunurluk& g) {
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
  ui->pgcSanalPos->setTabVisible(ui->pgcSanalPos->indexOf(ui->tabSanalPosIslem), g.tabSanalPosIslem);
  ui->pgcStok->setTabVisible(ui->pgcStok->indexOf(ui->tabEnCokSatan), g.tabEnCokSatan);
  ui->pgcStok->setTabVisible(ui->pgcStok->indexOf(ui->tabMarkaSatis), g.tabMarkaSatis);
  herKontrolcu([&g](TKontrolcu& k) { k.gorunurlukUygula(g); });
}

// Writes panes 0 to 4 by index, so DurumCubuguKur must have run before this.
void TfrmListeMain::MusteriGoster() {
  if (!m_oturum) return;
  const TProgramUser& u = m_oturum->user();
  m_paneller[0]->setText(QStringLiteral("Kodu : ") + u.CariKodu);
  m_paneller[1]->setText(QStringLiteral("Ünvanı : ") + u.Cariisim);
  m_paneller[2]->setText(QStringLiteral("Terminal No: ") + QString::number(u.TerninalNo));
  m_paneller[3]->setText(QStringLiteral("K1 : ") + u.KosulKodu);
  m_paneller[4]->setText(QStringLiteral("Tel: ") + u.CariTel);
  ui->lblCariIsim->setText(u.Cariisim);
}

// ---------------------------------------------------------------- page switching

QWidget* TfrmListeMain::aktifSayfa() const { return ui->pgcWorkArea->currentWidget(); }

// Each page handler goes through DugmeyeBas, so a switch made from code takes the same path as a
// click.
void TfrmListeMain::btnAramaClick() { DugmeyeBas(ui->btnArama); }
void TfrmListeMain::actSepetExecute() { DugmeyeBas(ui->btnSepet); }
void TfrmListeMain::btnSiparisClick() { DugmeyeBas(ui->btnSiparis); }
void TfrmListeMain::btnStokClick() { DugmeyeBas(ui->btnStok); }
void TfrmListeMain::btnKampanyaClick() { DugmeyeBas(ui->btnKampanya); }
void TfrmListeMain::btnTaccatClick() { DugmeyeBas(ui->btnTaccat); }
void TfrmListeMain::btnFinansClick() { DugmeyeBas(ui->btnFinans); }
void TfrmListeMain::btnSanalPosClick() { DugmeyeBas(ui->btnSanalPos); }
void TfrmListeMain::btnKatalogClick() { DugmeyeBas(ui->btnKatalog); }
void TfrmListeMain::btnPlasiyerClick() { DugmeyeBas(ui->btnPlasiyer); }
void TfrmListeMain::btnSatisDestekClick() { DugmeyeBas(ui->btnSatisDestek); }
void TfrmListeMain::btnIadeClick() { DugmeyeBas(ui->btnIade); }

void TfrmListeMain::btnHelpClick() {
  MesajGoster(QStringLiteral("Kavlena\nVersiyon: ") + ProgramVersiyonu(), mtOlumlu, QStringLiteral("Hakkında"));
}

void TfrmListeMain::btnPasswordChangeClick() {
  TfrmUserPasswordChange frm(this);
  frm.Zorunlu = false;
  execModal(frm);
}

void TfrmListeMain::RzToolButton1Click() {
  // The salesman flag is false when there is no session.
  TfrmTusBilgi frm(m_oturum && m_oturum->user().isSalesman(), this);
  execModal(frm);
}

void TfrmListeMain::cxImage2Click() {
  // With no phone number shown, the picture does nothing.
  if (ui->lblTemsilciTel->text().isEmpty()) return;
  QDesktopServices::openUrl(QUrl(TemsilciMesajAdresi(ui->lblTemsilciTel->text())));
}

// ---------------------------------------------------------------- wheel, resize, clicks

bool TfrmListeMain::FormMouseWheel(QWidget* altindaki, int delta) {
  // The first QTableView among the ancestors scrolls one single step, whatever the size of delta.
  // A delta of zero or below scrolls down, a positive one up; for example, -120 moves one step
  // down. Returning false leaves the event to normal handling.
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
    // Because the filter is application-wide, only widgets in this window are handled, and none
    // while a modal dialog is open.
    if (w && w->window() == this && !QApplication::activeModalWidget())
      return FormMouseWheel(w, static_cast<QWheelEvent*>(event)->angleDelta().y());
  } else if (watched == ui->cxImage2 && event->type() == QEvent::MouseButtonRelease) {
    cxImage2Click();
    return true;
  }
  return QMainWindow::eventFilter(watched, event);
}
