// The search page's stock list: the grid and its menu, the legend and currency panel, the
// product information panel, the column settings and the edition profile.
#include "catalogue/AramaSayfasi.h"
#include "catalogue/CatalogueSql.h"
#include "catalogue/KolonAyar.h"
#include "core/ProgramUser.h"
#include "core/Properties.h"
#include "core/db/Query.h"
#include "ui/common/Prompter.h"
#include "core/Utilities.h"
#include "ui/common/grid/Grid.h"
#include "ui/common/grid/GridFormat.h"
#include "ui/common/grid/GridStyle.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>

namespace katalog {

namespace {

// Each row is {field read from the focused row, caption label's object name, caption}. The value
// label is named by swapping "lbl" for "edt". The ORAN rows have empty captions, which
// EkranHazirla fills from the IskKolon options. The digit that ends each ORAN key picks its
// sub-grid in bilgiPaneliKur.
const char* const kBilgiAlanlari[][3] = {
    {"liste_fiat", "lblListeFiat", "Liste Fiyatı"}, {"ORAN1", "lblIsk1", ""}, {"ORAN2", "lblIsk2", ""},
    {"ORAN3", "lblIsk3", ""}, {"ORAN4", "lblIsk4", ""}, {"ORAN5", "lblIsk5", ""}, {"ORAN6", "lblIsk6", ""},
    {"ORAN7", "lblIsk7", ""}, {"netmaliyet", "lblNetMaliyet", "Net Maliyet"},
    {"KDVNETMALIYET", "lblKdvNetMaliyet", "Kdvli Net Maliyet"}};

}  // namespace

// Builds the legend line from picture-and-text pairs and a currency frame. Each picture label is
// named after its entry plus "Resim", so EkranHazirla can hide an entry and its picture together
// through kontrol.
void TAramaSayfasi::lejantKur() {
  m_pnlLejant = new QWidget(this);
  m_pnlLejant->setObjectName(QStringLiteral("pnlLejant"));
  auto* h = new QHBoxLayout(m_pnlLejant);
  h->setContentsMargins(0, 0, 0, 0);
  // The entries are cut at the right on a narrow screen; the currency rates beside them are not.
  auto* girdiler = new QWidget(m_pnlLejant);
  girdiler->setObjectName(QStringLiteral("pnlLejantGirdileri"));
  // The Ignored horizontal policy lets the layout squeeze this widget below its size hint, which
  // is how the entries get cut while the rate frame keeps its width.
  girdiler->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  auto* g = new QHBoxLayout(girdiler);
  g->setContentsMargins(0, 0, 0, 0);
  g->setSpacing(2);  // a picture beside its text; the entries are set apart below
  const struct {
    const char* ad;
    int resim;
    const char* metin;
  } lejant[] = {{"lblLejantTamamlayici", 23, "Tamamlayıcısı var"}, {"lblLejantTedarik", 25, "Tedarik Sürecinde"},
                {"lblLejantKritik", 13, "Kritik Miktar"},          {"lblLejantYok", 12, "Stok Yok"},
                {"lblLejantVar", 11, "Stok Var"},                  {"lblLejantSiparis", 22, "Sipariş İle"},
                {"lblLejantMuadil", 2, "Muadili var"},             {"lblLejantMuadilVar", 0, "Muadili var Stokta mevcut"},
                {"lblLejantMuadilYok", 1, "Muadili var Stokta mevcut değil"},
                {"lblLejantKampanya", -1, "Kampanyalı ürünler"},   {"lblLejantArayiniz", 19, "Arayınız.."}};
  for (const auto& l : lejant) {
    auto* resim = new QLabel(girdiler);
    resim->setObjectName(QLatin1String(l.ad) + QStringLiteral("Resim"));
    // An entry with picture -1 (the campaign entry) still gets an empty picture label, so every
    // entry has the same two widgets. The campaign text gets its colour as a background in
    // EkranHazirla instead.
    if (l.resim >= 0) resim->setPixmap(katalogSimgesi(l.resim).pixmap(16, 16));
    auto* metin = new QLabel(QString::fromUtf8(l.metin), girdiler);
    metin->setObjectName(QLatin1String(l.ad));
    g->addWidget(resim);
    g->addWidget(metin);
    g->addSpacing(6);
  }
  // The stretch keeps the entries packed at the left when there is spare width.
  g->addStretch(1);
  // Stretch factor 1 gives all spare width to the entries, never to the rate frame.
  h->addWidget(girdiler, 1);
  // The rates sit on the legend's line, captioned in front rather than above: a titled box would
  // make the line half as high again.
  m_grpDoviz = new QFrame(m_pnlLejant);
  m_grpDoviz->setObjectName(QStringLiteral("grpDoviz"));
  m_grpDoviz->setFrameShape(QFrame::StyledPanel);
  auto* d = new QHBoxLayout(m_grpDoviz);
  d->setContentsMargins(6, 1, 6, 1);
  auto* baslik = new QLabel(QStringLiteral("Döviz Kurları :"), m_grpDoviz);
  baslik->setObjectName(QStringLiteral("lblDovizKurlari"));
  QFont kalin = baslik->font();
  kalin.setBold(true);
  baslik->setFont(kalin);
  d->addWidget(baslik);
  m_lblEuro = new QLabel(m_grpDoviz);
  m_lblDolar = new QLabel(m_grpDoviz);
  d->addWidget(m_lblEuro);
  d->addWidget(m_lblDolar);
  // Stays hidden until dovizGoster or gorunurlukUygula shows it.
  m_grpDoviz->hide();
  h->addWidget(m_grpDoviz);
}

void TAramaSayfasi::listeKur() {
  m_pgcArama = new QTabWidget(this);
  m_pgcArama->setObjectName(QStringLiteral("pgcArama"));
  m_grid = new grid::Grid(m_pgcArama);
  m_grid->setObjectName(QStringLiteral("grdArama"));
  m_pgcArama->addTab(m_grid, QStringLiteral("Stok Listesi"));
  QTableView* v = m_grid->view();
  v->horizontalHeader()->setMinimumHeight(35);
  // However short the screen, the list keeps room for this many rows: what sits above it (the
  // banners) gives way first.
  constexpr int kEnAzSatir = 6;
  // Sums the tab bar, the 35 px header minimum set above, six default rows, the horizontal scroll
  // bar, both frame edges and 4 px. For example, with a 25 px tab bar, 24 px rows, a 17 px scroll
  // bar and 1 px frames: 25+35+144+17+2+4 = 227. It is computed once here, so later changes to the
  // row height (kolonlariKur, BuyukSimge) do not move it.
  m_pgcArama->setMinimumHeight(m_pgcArama->tabBar()->sizeHint().height() + 35 +
                               kEnAzSatir * v->verticalHeader()->defaultSectionSize() +
                               v->horizontalScrollBar()->sizeHint().height() + 2 * v->frameWidth() + 4);
  v->setCursor(Qt::PointingHandCursor);
  v->setStyleSheet(QStringLiteral("QTableView { gridline-color: #ebebeb; }"));  // 15461355
  m_grid->setRowStyler(&satirStili);
  m_grid->setRowsFitText(true);
  // A double-click goes through satirSecildi, which decides by the cell's field. Enter always adds
  // the row to the basket.
  connect(m_grid, &grid::Grid::cellDoubleClicked, this, &TAramaSayfasi::satirSecildi);
  connect(m_grid, &grid::Grid::enterPressed, this, &TAramaSayfasi::enterBasildi);
  // The information panel follows the focused row once it rests: holding an arrow key down
  // does not query the server for every row passed.
  m_tmrBilgi.setSingleShot(true);
  // Every row change restarts the single-shot timer. Only a row that stays focused for 150 ms
  // reaches bilgiPaneliniGuncelle.
  m_tmrBilgi.setInterval(150);
  connect(&m_tmrBilgi, &QTimer::timeout, this, &TAramaSayfasi::bilgiPaneliniGuncelle);
  connect(m_grid, &grid::Grid::currentRowChanged, this, [this] {
    // Skipped while a list is being opened and while the panel is hidden. ackIskontoExecute
    // refreshes directly when the panel is shown.
    if (!m_listeAciliyor && m_pnlIskonto->isVisible()) m_tmrBilgi.start();
  });
  // A result read to its end knows its number of rows: its log row can be written.
  connect(m_grid->model(), &QAbstractItemModel::rowsInserted, this, [this] {
    // rowsInserted fires as fetched rows arrive. The log row waits until a pending log exists and
    // the row set reports it has reached its end.
    if (m_bekleyenGunluk && m_grid->rowSet() && m_grid->rowSet()->atEnd()) gunlukYaz();
  });
}

// The page's entries go in ahead of the grid's own first action. If the menu is empty, value(0)
// gives nullptr and insertAction appends them instead.
void TAramaSayfasi::menuKur() {
  QMenu* m = m_grid->contextMenu();
  QAction* ilk = m->actions().value(0);
  auto ekle = [&](const char* ad, const char* metin, const QKeySequence& kisayol, bool gorunur) {
    auto* a = new QAction(QString::fromUtf8(metin), m);
    a->setObjectName(QLatin1String(ad));
    // Adding the action to the grid too, with a widget-with-children context, makes the key work
    // while the grid has focus without opening the menu.
    if (!kisayol.isEmpty()) {
      a->setShortcut(kisayol);
      a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
      m_grid->addAction(a);
    }
    a->setVisible(gorunur);
    m->insertAction(ilk, a);
    return a;
  };
  // The stock code is read when the entry fires, so it is always the row focused at that moment.
  auto stokKodu = [this] { return m_grid->currentRowData().str(QStringLiteral("stok_kodu")); };
  // An entry whose window lives in another feature shows only once that feature listens for it.
  auto alicili = [this](QAction* a, auto sinyal) {
    m_alicili.append({a, QMetaMethod::fromSignal(sinyal)});
    return a;
  };
  connect(alicili(ekle("mnTakip", "Takip Listesine Ekle", {}, true), &TAramaSayfasi::takipListesineEkle),
          &QAction::triggered, this, [=, this] { if (m_grid->currentRow() >= 0) emit takipListesineEkle(stokKodu()); });
  connect(ekle("mnAlanAyarlari", "Alan Ayarları", {}, true), &QAction::triggered, this, &TAramaSayfasi::AlanAyarlari);
  // Takes the same path as double-clicking the equivalent column, through satirSecildi with the
  // field "muadil".
  connect(ekle("mnMuadil", "Muadillerini Göster", QKeySequence(QStringLiteral("Ctrl+D")), true), &QAction::triggered,
          this, [this] { if (m_grid->currentRow() >= 0) satirSecildi(m_grid->currentRow(), QStringLiteral("muadil")); });
  connect(alicili(ekle("mnTamamlayici", "Tamamlayıcı Ürünleri Göster", {}, false), &TAramaSayfasi::tamamlayiciGoster),
          &QAction::triggered, this, [=, this] { if (m_grid->currentRow() >= 0) emit tamamlayiciGoster(stokKodu()); });
  connect(alicili(ekle("mnCariStokHareket", "Cari Bazda Stok Hareket", QKeySequence(QStringLiteral("Ctrl+W")), true),
                  &TAramaSayfasi::stokHareketGoster),
          &QAction::triggered, this, [=, this] { if (m_grid->currentRow() >= 0) emit stokHareketGoster(stokKodu(), true); });
  connect(alicili(ekle("mnStokHareket", "Stok Hareket", QKeySequence(QStringLiteral("Ctrl+Q")), false),
                  &TAramaSayfasi::stokHareketGoster),
          &QAction::triggered, this, [=, this] { if (m_grid->currentRow() >= 0) emit stokHareketGoster(stokKodu(), false); });
  // Both order-balance entries share menuIstegi. The entry's object name, captured by value as
  // isim, is the first argument that tells the receiver which one fired.
  for (const auto& [ad, metin] : {std::pair{"mnSiparisBakiyeStok", "Stok Bazında Sipariş Bakiyelerini Göster"},
                                  std::pair{"mnSiparisBakiyeCari", "Cari Bazında Sipariş Bakiyelerini Göster"}}) {
    const QString isim = QLatin1String(ad);
    connect(alicili(ekle(ad, metin, {}, false), &TAramaSayfasi::menuIstegi), &QAction::triggered, this,
            [=, this] { if (m_grid->currentRow() >= 0) emit menuIstegi(isim, stokKodu()); });
  }
  connect(alicili(ekle("mnUrunSepetMusteri", "Ürün Sepet Müşteri Listesi", {}, false),
                  &TAramaSayfasi::urunSepetMusteriListesi),
          &QAction::triggered, this, [=, this] { if (m_grid->currentRow() >= 0) emit urunSepetMusteriListesi(stokKodu()); });
  connect(m, &QMenu::aboutToShow, this, &TAramaSayfasi::alicisizlariGizle);
  m_grid->exportAction()->setObjectName(QStringLiteral("mnExcel"));
  // Shown only for user type 2 or salesmen. gorunurlukUygula later overwrites this with its own
  // excel flag.
  m_grid->exportAction()->setVisible(m_b.user.KullaniciTipi == 2 || m_b.user.isSalesman());
  m_grid->copyAction()->setObjectName(QStringLiteral("mnKopyala"));
  m_grid->copyAction()->setText(QStringLiteral("Stok Kodu Kopyala"));
}

void TAramaSayfasi::alicisizlariGizle() {
  // Only ever hides. An entry hidden here comes back only if something else, such as a profile
  // Goster effect, sets it visible again.
  for (const auto& [a, sinyal] : m_alicili)
    if (!isSignalConnected(sinyal)) a->setVisible(false);
}

bool TAramaSayfasi::alicisiVar(const QMetaMethod& sinyal) const { return isSignalConnected(sinyal); }

// Linear search by object name that returns nullptr when nothing matches. gorunurlukUygula
// dereferences the result for names made in menuKur, so menuKur must run before it.
QAction* TAramaSayfasi::menuItem(const QString& name) const {
  for (QAction* a : m_grid->contextMenu()->actions())
    if (a->objectName() == name) return a;
  return nullptr;
}

QWidget* TAramaSayfasi::kontrol(const QString& name) const {
  // The page's own name resolves to the page itself. Any other name is a recursive findChild,
  // which returns the first match or null.
  return name == objectName() ? const_cast<TAramaSayfasi*>(this) : findChild<QWidget*>(name);
}

// Value labels go to three places: the non-ORAN fields in alanlar, in table order, ORAN1–3 in p123
// and ORAN4–7 in p456. The read-only text box comes last.
void TAramaSayfasi::bilgiPaneliKur() {
  m_pnlIskonto = new QGroupBox(QStringLiteral("Ürün Bilgileri (F12)"), this);
  m_pnlIskonto->setObjectName(QStringLiteral("pnlIskonto"));
  // Tight rows: the panel sits under the stock list and every pixel it takes is the list's.
  auto* h = new QHBoxLayout(m_pnlIskonto);
  h->setContentsMargins(6, 2, 6, 4);
  auto* alanlar = new QGridLayout;
  alanlar->setVerticalSpacing(1);
  auto* p123 = new QWidget(m_pnlIskonto);
  p123->setObjectName(QStringLiteral("pnlIsk123"));
  auto* p456 = new QWidget(m_pnlIskonto);
  p456->setObjectName(QStringLiteral("pnlIsk456"));
  auto* g123 = new QGridLayout(p123);
  auto* g456 = new QGridLayout(p456);
  for (QGridLayout* g : {g123, g456}) {
    g->setContentsMargins(0, 0, 0, 0);
    g->setVerticalSpacing(1);
  }
  int satir = 0;
  for (const auto& a : kBilgiAlanlari) {
    auto* baslik = new QLabel(QString::fromUtf8(a[2]), m_pnlIskonto);
    baslik->setObjectName(QLatin1String(a[1]));
    auto* deger = new QLabel(m_pnlIskonto);
    // For example, "lblIsk1" becomes "edtIsk1".
    deger->setObjectName(QString::fromLatin1(a[1]).replace(QStringLiteral("lbl"), QStringLiteral("edt")));
    deger->setMinimumWidth(70);
    deger->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Maps field key to value label. bilgiPaneliniGuncelle fills every label from this map.
    m_bilgiAlanlari.insert(QLatin1String(a[0]), deger);
    const QString alan = QLatin1String(a[0]);
    // Takes the key's last character as the number. "ORAN5" gives 5, which is row 1 of g456.
    // "liste_fiat" gives 0 and goes to the next free row of alanlar.
    const int n = alan.startsWith(QLatin1String("ORAN")) ? alan.right(1).toInt() : 0;
    if (n >= 1 && n <= 3) {
      g123->addWidget(baslik, n - 1, 0);
      g123->addWidget(deger, n - 1, 1);
    } else if (n >= 4 && n <= 7) {
      g456->addWidget(baslik, n - 4, 0);
      g456->addWidget(deger, n - 4, 1);
    } else {
      alanlar->addWidget(baslik, satir, 0);
      alanlar->addWidget(deger, satir++, 1);
    }
  }
  h->addLayout(alanlar);
  h->addWidget(p123);
  h->addWidget(p456);
  m_memoBilgi = new QPlainTextEdit(m_pnlIskonto);
  m_memoBilgi->setObjectName(QStringLiteral("memoBilgi"));
  m_memoBilgi->setReadOnly(true);
  m_memoBilgi->setTextInteractionFlags(Qt::NoTextInteraction);  // nothing to select, drag or copy
  m_memoBilgi->setContextMenuPolicy(Qt::NoContextMenu);
  m_memoBilgi->setMaximumHeight(76);
  // The page's eventFilter sees the text box's events before the box itself does.
  m_memoBilgi->installEventFilter(this);
  h->addWidget(m_memoBilgi, 1);
  // Hidden at build time. EkranHazirla, gorunurlukUygula and ackIskontoExecute decide its
  // visibility later.
  m_pnlIskonto->hide();
}

void TAramaSayfasi::ackIskontoExecute() {
  // Toggles visibility, then refreshes. When the panel has just been hidden, the refresh stops the
  // timer and returns.
  m_pnlIskonto->setVisible(!m_pnlIskonto->isVisible());
  bilgiPaneliniGuncelle();
}

void TAramaSayfasi::bilgiPaneliniGuncelle() {
  // Stopping the timer here keeps a pending timeout from running a second query for the same row.
  m_tmrBilgi.stop();
  if (!m_pnlIskonto->isVisible()) return;
  const int row = m_grid->currentRow();
  const grid::GridRow r = m_grid->currentRowData();
  const QString mask = QStringLiteral(",0.00;-,0.00");
  for (auto it = m_bilgiAlanlari.cbegin(); it != m_bilgiAlanlari.cend(); ++it)
    it.value()->setText(row < 0 ? QString() : grid::formatNumber(r.real(it.key()), mask));
  m_memoBilgi->clear();
  if (row < 0) return;
  // Runs one query per refresh and shows the BILGI of the first row returned. With no row, the
  // text box stays cleared.
  db::Query q(m_b.conn, sql::catalogue::StokBilgi);
  q.bind(QStringLiteral("STOKKODU"), TrHarfCevir(r.str(QStringLiteral("STOK_KODU"))));
  q.open();
  if (q.next()) m_memoBilgi->setPlainText(q.str(QStringLiteral("BILGI")));
}

void TAramaSayfasi::satirSecildi(int row, const QString& field) {
  if (row < 0) return;
  const grid::GridRow r = m_grid->model()->row(row);
  // The field is lowercased so captions in any case match. Picture and complementary cells count
  // as special only when their signal has a receiver. For example, double-clicking "img" with no
  // picture window falls through to sepeteEkle.
  const QString f = field.toLower();
  // A cell whose window does not exist in this program is an ordinary cell: its double-click
  // opens the add dialog like any other.
  const bool resimPenceresi = alicisiVar(QMetaMethod::fromSignal(&TAramaSayfasi::resimGoster));
  const bool tamamlayiciPenceresi = alicisiVar(QMetaMethod::fromSignal(&TAramaSayfasi::tamamlayiciGoster));
  if ((f == QLatin1String("img") || f == QLatin1String("stok_img")) && resimPenceresi) {
    // A picture cell opens the picture only when IMG is "1". Any other value does nothing, and the
    // row is not added to the basket.
    if (r.str(QStringLiteral("IMG")).trimmed() == QLatin1String("1"))
      emit resimGoster(r.str(QStringLiteral("stok_kodu")), r.str(QStringLiteral("stok_adi")));
  } else if (f == QLatin1String("muadil")) {
    // An equivalent cell with muadil <= 0 does nothing at all, rather than adding the row.
    if (r.integer(QStringLiteral("muadil")) <= 0) return;
    // Without the equivalents window the list itself shows the group.
    if (m_b.props.MuadilUygulama && alicisiVar(QMetaMethod::fromSignal(&TAramaSayfasi::muadilPenceresi)))
      emit muadilPenceresi(r.str(QStringLiteral("muadil_kod")));
    else
      muadilAra(r.str(QStringLiteral("muadil_kod")));
  } else if (f == QLatin1String("tamamlayici") && tamamlayiciPenceresi) {
    // Emits only when tamamlayici is exactly 1. Otherwise the click does nothing.
    if (r.integer(QStringLiteral("tamamlayici")) == 1) emit tamamlayiciGoster(r.str(QStringLiteral("stok_kodu")));
  } else {
    // Every other cell adds the row's stock code, with "liste" as the source.
    emit sepeteEkle(r.str(QStringLiteral("stok_kodu")), QStringLiteral("liste"));
  }
}

void TAramaSayfasi::enterBasildi(int row) {
  // Needs both a valid row and a non-empty list before adding.
  if (row >= 0 && m_grid->rowCount() > 0)
    emit sepeteEkle(m_grid->model()->row(row).str(QStringLiteral("stok_kodu")), QStringLiteral("liste"));
}

// ------------------------------------------------------------------ columns, settings, profile

void TAramaSayfasi::kolonlariKur() {
  // Builds the definitions, lets the hints attach to them, applies captions, icons and profile
  // definitions, then hands them to the grid. Visibility follows in layers, and a later layer
  // overrides an earlier one.
  QVector<grid::GridColumn> k = stokListesiKolonlari();
  m_ipuclari->kolonlaraBagla(k);
  // The resale column shows the server's price as it comes: the server prices the user's
  // multipliers ("Çarpan", "İsk. Çarpan") in.
  // Captions from the options.
  const TProperties& p = m_b.props;
  auto baslik = [&k](const QString& alan, const QString& metin) {
    // An empty option leaves the default caption. Matching ignores case, and every column with
    // that field is renamed.
    if (metin.isEmpty()) return;
    for (grid::GridColumn& c : k)
      if (c.field.compare(alan, Qt::CaseInsensitive) == 0) c.caption = metin;
  };
  const QString durumlar[] = {p.StokDurumCaption, p.StokDurumCaption1, p.StokDurumCaption2};
  for (int i = 0; i < 3; ++i) {
    // With i=0 the names are "stok_durum" and "stok_bakiye" with StokDurumCaption. With i=1 they
    // are "stok_durum1" and "stok_bakiye1" with StokDurumCaption1, and so on. "stok_bakiye3" has
    // no status partner, so it is set on its own.
    baslik(i ? QStringLiteral("stok_durum%1").arg(i) : QStringLiteral("stok_durum"), durumlar[i]);
    baslik(i ? QStringLiteral("stok_bakiye%1").arg(i) : QStringLiteral("stok_bakiye"), durumlar[i]);
  }
  baslik(QStringLiteral("stok_bakiye3"), p.StokDurumCaption3);
  const QString isk[] = {p.IskKolon1, p.IskKolon2, p.IskKolon3, p.IskKolon4, p.IskKolon5, p.IskKolon6, p.IskKolon7};
  // The mixed case is harmless because baslik compares without case.
  const char* const oranlar[] = {"oran1", "oran2", "oran3", "oran4", "ORAN5", "ORAN6", "ORAN7"};
  for (int i = 0; i < 7; ++i) baslik(QLatin1String(oranlar[i]), isk[i]);
  // Without the option the equivalent column no longer tells whether the equivalent is in stock.
  if (!p.MuadilVarYok)
    for (grid::GridColumn& c : k)
      if (c.field == QLatin1String("muadil"))
        for (auto it = c.icons.begin(); it != c.icons.end(); ++it) it->icon = katalogSimgesi(2);
  // Runs before the sale price hint so that the hint sees the order after any KolonSira moves.
  profilTanimaUygula(k);
  // The sale price's hint is the value of the column left of it, wherever an edition put them.
  for (int i = 1; i < k.size(); ++i)
    if (k[i].field == QLatin1String("sizin_fiat")) {
      // The left neighbour is copied into the closure, so the hint does not depend on k after this
      // function. A computed neighbour (KolonAlan) is evaluated, and any other is read by field. A
      // sale price column at index 0 gets no hint.
      const grid::GridColumn sol = k[i - 1];
      k[i].hint = [sol](const grid::GridRow& r) {
        const QVariant v = sol.compute ? sol.compute(r) : r.value(sol.field);
        return grid::formatNumber(db::value::real(v), QStringLiteral("###,##0.00"));
      };
    }
  m_grid->setColumns(k);

  // Visibility: the user's settings, then the profile, then the view's picture column.
  struct Hedef : KolonHedefi {
    TAramaSayfasi* s;
    void gorunur(const QString& ad, bool g) override {
      if (QWidget* w = s->kontrol(ad)) w->setVisible(g);
      else s->m_grid->setColumnVisible(ad, g);
    }
    void kilitle(const QString& ad) override {
      if (!s->kontrol(ad)) s->m_grid->setColumnLocked(ad, true);
    }
    void baslik(const QString& alan, const QString& b) override { s->m_grid->setColumnCaption(alan, b); }
  } hedef;
  hedef.s = this;
  // Skipped until GetGridValues has read the user's settings at least once.
  if (m_ayarOkundu) kolonAyarlariniUygula(m_ayar, m_b.props, hedef);
  // Only show and hide effects are re-applied here. The other column effects already went into the
  // definitions through profilTanimaUygula.
  for (const Etki& e : m_profil)
    if (e.tur == EtkiTuru::Goster || e.tur == EtkiTuru::Gizle) profilEtkisiUygula(e);
  // A customer's permissions win over both, and over what the grid remembers: what he may not
  // see is locked, so the column chooser does not offer it.
  if (!m_gorunurluk.muadil) m_grid->setColumnLocked(QStringLiteral("muadil"), true);
  if (!m_gorunurluk.bakiye)
    for (const char* a : {"stok_bakiye", "stok_bakiye1", "stok_bakiye2", "stok_bakiye3"})
      m_grid->setColumnLocked(QLatin1String(a), true);
  // Pictures stay on only if permitted and one picture column is visible now. Exactly one of the
  // two is then shown, chosen by m_resimli. For example, permitted, IMG visible and m_resimli true
  // gives IMG hidden and STOK_IMG shown.
  const bool resim = m_gorunurluk.resim && (m_grid->isColumnVisible(QStringLiteral("IMG")) ||
                                            m_grid->isColumnVisible(QStringLiteral("STOK_IMG")));
  m_grid->setColumnVisible(QStringLiteral("IMG"), resim && !m_resimli);
  m_grid->setColumnVisible(QStringLiteral("STOK_IMG"), resim && m_resimli);
  if (!m_gorunurluk.resim)
    for (const char* a : {"IMG", "STOK_IMG"}) m_grid->setColumnLocked(QLatin1String(a), true);
  // Resets the row height on every call. This overrides the 36 px of a BuyukSimge effect whenever
  // kolonlariKur runs after that effect was applied.
  m_grid->view()->verticalHeader()->setDefaultSectionSize(m_resimli ? 120 : 24);
}

void TAramaSayfasi::GetGridValues() {
  // The flag lets kolonlariKur apply the settings from now on, including on rebuilds triggered by
  // the profile or permissions.
  m_ayar = kolonAyarlariniOku(m_b.conn, m_b.user);
  m_ayarOkundu = true;
  kolonlariKur();
}

void TAramaSayfasi::AlanAyarlari() {
  TfrmKolonAyar frm(m_b.conn, m_b.user, m_b.props, this);
  // A cancelled dialog changes nothing. Only an accepted one rereads the settings, rebuilds and
  // notifies listeners.
  if (execModal(frm) != QDialog::Accepted) return;
  GetGridValues();
  emit kolonAyarlariDegisti();
}

// Applies the profile's column effects to the definitions in profile order. Names match without
// case, and effects naming no column are skipped.
void TAramaSayfasi::profilTanimaUygula(QVector<grid::GridColumn>& k) const {
  auto bul = [&k](const QString& alan) -> int {
    for (int i = 0; i < k.size(); ++i)
      if (k[i].field.compare(alan, Qt::CaseInsensitive) == 0) return i;
    return -1;
  };
  for (const Etki& e : m_profil) {
    const int i = bul(e.ad);
    if (i < 0) continue;
    grid::GridColumn& c = k[i];
    switch (e.tur) {
      case EtkiTuru::KolonBaslik: c.caption = e.deger.toString(); break;
      case EtkiTuru::KolonGenislik: c.width = e.deger.toInt(); break;
      case EtkiTuru::KolonBicim: c.format = e.deger.toString(); break;
      case EtkiTuru::KolonHiza:
        // Only "sag" gives right alignment. Any other value centres the column.
        c.align = e.deger.toString() == QLatin1String("sag") ? Qt::AlignRight : Qt::AlignHCenter;
        break;
      case EtkiTuru::KolonAlan: {
        const QString kaynak = e.deger.toString();
        // The column shows another field of the same row.
        c.computedBy([kaynak](const grid::GridRow& r) { return r.value(kaynak); });
        break;
      }
      case EtkiTuru::KolonSira: {
        // The column is copied before removal, and the relative target is looked up in the
        // shortened list. From [a,b,c,d], moving d with "-b" gives [a,d,b,c]. With "+b" it gives
        // [a,b,d,c]. An unknown relative name goes to the end, and a plain number is clamped to
        // the list.
        grid::GridColumn tasinan = c;
        k.removeAt(i);
        const QString yer = e.deger.toString();
        int hedef = e.deger.toInt();
        if (yer.startsWith(QLatin1Char('+')) || yer.startsWith(QLatin1Char('-'))) {
          const int j = bul(yer.mid(1));
          hedef = j < 0 ? k.size() : (yer.startsWith(QLatin1Char('+')) ? j + 1 : j);
        }
        k.insert(qBound(0, hedef, int(k.size())), tasinan);
        break;
      }
      case EtkiTuru::Goster: c.visible = true; break;
      case EtkiTuru::Gizle: c.visible = false; break;
      default: break;
    }
  }
}

// Returns true when the effect was applied here, or was already taken by the column definitions.
// SurumProfiliUygula hands the false ones back to its caller.
bool TAramaSayfasi::profilEtkisiUygula(const Etki& e) {
  switch (e.tur) {
    case EtkiTuru::Genislet:
      m_btnGorunum->show();
      // 400 pixels where the screen has room for them; on a narrower one the box gives way first,
      // down to its least width, so that the other criteria and the buttons stay in view.
      m_edtHizliArama->setMaximumWidth(400);
      m_edtHizliArama->setSizePolicy(QSizePolicy::Expanding, m_edtHizliArama->sizePolicy().verticalPolicy());
      // The box's column takes the room before the empty one at the end.
      if (auto* g = qobject_cast<QGridLayout*>(m_pnlSearchNew->layout())) g->setColumnStretch(0, 10);
      return true;
    case EtkiTuru::Goster:
    case EtkiTuru::Gizle: {
      const bool g = e.tur == EtkiTuru::Goster;
      // Looked up as a menu entry first, then a widget, then a column, so a name shared by two of
      // these reaches only the first.
      if (QAction* a = menuItem(e.ad)) {
        a->setVisible(g);
        return true;
      }
      if (QWidget* w = kontrol(e.ad)) {
        w->setVisible(g);
        return true;
      }
      if (m_grid->columnIndex(e.ad) >= 0) {
        // What the edition leaves out is not the user's to bring back.
        m_grid->setColumnLocked(e.ad, !g);
        m_grid->setColumnVisible(e.ad, g);
        return true;
      }
      return false;
    }
    case EtkiTuru::Pasif:
      // Pasif shows the widget but disables it.
      if (QWidget* w = kontrol(e.ad)) {
        w->setVisible(true);
        w->setEnabled(false);
        return true;
      }
      return false;
    case EtkiTuru::Etiket:
      // Only labels, check boxes and push buttons take a text. Any other widget type reports the
      // effect as not applied.
      if (auto* l = qobject_cast<QLabel*>(kontrol(e.ad))) l->setText(e.deger.toString());
      else if (auto* c = qobject_cast<QCheckBox*>(kontrol(e.ad))) c->setText(e.deger.toString());
      else if (auto* b = qobject_cast<QPushButton*>(kontrol(e.ad))) b->setText(e.deger.toString());
      else return false;
      return true;
    case EtkiTuru::KolonBaslik:
    case EtkiTuru::KolonAlan:
    case EtkiTuru::KolonGenislik:
    case EtkiTuru::KolonSira:
    case EtkiTuru::KolonHiza:
    case EtkiTuru::KolonBicim:
      // True only if the grid has the column.
      return m_grid->columnIndex(e.ad) >= 0;  // taken by the column definition
    case EtkiTuru::AltKategori2Doldur: {
      db::Query q(m_b.conn, sql::catalogue::AltKategori2);
      q.open();
      m_cmbAlt2->clear();
      const db::RowSetPtr rows = q.rowSet();
      while (q.next()) m_cmbAlt2->addItem(q.str(rows->columns().value(1)).trimmed(), q.str(rows->columns().value(0)).trimmed());
      m_cmbAlt2->setCurrentIndex(-1);
      return true;
    }
    case EtkiTuru::ListeFiyatIpucuYok:
      m_ipuclari->baglam().listeFiyatIpucu = false;
      return true;
    case EtkiTuru::AramaKurali:
      m_kural = AramaKurali(e.deger.toInt());
      return true;
    case EtkiTuru::BuyukSimge:
      // Sets 36 px rows, then continues into Stil10's font change. The font is 10 pt, bold always
      // for BuyukSimge, and bold for Stil10 only when its value is true.
      m_grid->view()->verticalHeader()->setDefaultSectionSize(36);
      [[fallthrough]];
    case EtkiTuru::Stil10: {
      QFont f = m_grid->view()->font();
      f.setPointSize(10);
      f.setBold(e.tur == EtkiTuru::BuyukSimge || e.deger.toBool());
      m_grid->view()->setFont(f);
      return true;
    }
    case EtkiTuru::PanelDuzeni:
      // A zero or negative width leaves the panel's maximum as it is.
      if (e.deger.toInt() > 0) m_pnlSearchNew->setMaximumWidth(e.deger.toInt());
      return true;
    case EtkiTuru::Ayar:
      if (e.ad == QLatin1String("durum6")) {
        // Renames the status picker's seventh item, at index 6.
        m_cmbDurum->setItemText(6, e.deger.toString());
        return true;
      }
      if (e.ad == QLatin1String("cmbAna.fontPt")) {
        QFont f = m_cmbAna->font();
        f.setPointSize(e.deger.toInt());
        m_cmbAna->setFont(f);
        return true;
      }
      return false;
    case EtkiTuru::PersonelOgesi:
    case EtkiTuru::PlasiyerOgeleri:
      return false;  // expanded by profilEtkileri
  }
  // Reached only for an effect type the switch does not list.
  return false;
}

QVector<Etki> TAramaSayfasi::SurumProfiliUygula() {
  // Profile effects depend on the company option and on whether the user is a salesman, the user
  // type and bYedek.
  const ProfilKullanici u{m_b.user.isSalesman(), m_b.user.KullaniciTipi, m_b.user.bYedek};
  m_profil = profilEtkileri(m_b.props.FCompanyBr, u);
  // The search rule is reset before the effects, so it is Yok unless an AramaKurali effect sets
  // it.
  m_kural = AramaKurali::Yok;
  // Rebuilds first so that the column definition effects are in place before the show and hide
  // effects act on the grid.
  kolonlariKur();
  QVector<Etki> digerleri;
  for (const Etki& e : m_profil) {
    if (e.tur == EtkiTuru::Etiket && e.ad == QLatin1String("lblLejantArayiniz"))
      m_ipuclari->baglam().arayinizMetni = e.deger.toString();
    if (!profilEtkisiUygula(e)) digerleri << e;
  }
  // The hints are cleared after the context has changed.
  m_ipuclari->temizle();
  return digerleri;
}

void TAramaSayfasi::gorunurlukUygula(const SayfaGorunurlugu& g) {
  // Stored first, because kolonlariKur at the end reads it to lock columns.
  m_gorunurluk = g;
  m_pnlIskonto->setVisible(g.fiyatPaneli);
  m_grpDoviz->setVisible(g.dovizPaneli);
  m_grid->exportAction()->setVisible(g.excel);
  for (const char* ad : {"mnSiparisBakiyeStok", "mnSiparisBakiyeCari"}) menuItem(QLatin1String(ad))->setVisible(g.siparisBakiyeMenuleri);
  menuItem(QStringLiteral("mnUrunSepetMusteri"))->setVisible(g.urunSepetMenusu);
  // Runs after the permission flags, so an entry without a receiver stays hidden even when
  // permitted. mnMuadil is not recorded with a signal, so its permission is set afterwards.
  alicisizlariGizle();
  menuItem(QStringLiteral("mnMuadil"))->setVisible(g.muadil);
  kolonlariKur();
}

void TAramaSayfasi::EkranHazirla() {
  const TProperties& p = m_b.props;
  // Options override the build-time hidden state of the information panel.
  m_pnlIskonto->setVisible(p.FiyatSekmesi);
  const QString isk[] = {p.IskKolon1, p.IskKolon2, p.IskKolon3, p.IskKolon4, p.IskKolon5, p.IskKolon6, p.IskKolon7};
  for (int i = 0; i < 7; ++i)
    if (auto* l = findChild<QLabel*>(QStringLiteral("lblIsk%1").arg(i + 1))) l->setText(isk[i]);
  if (auto* l = findChild<QLabel*>(QStringLiteral("lblLejantKampanya")))
    l->setStyleSheet(QStringLiteral("background: %1;").arg(grid::GridStyle::fromWinColor(p.FP_GridKmpColor).name()));
  // The colour classes of the settings table.
  grid::GridStyle stil = grid::GridStyle::fromWinColors(p.FP_GridFirstColor, p.FP_GridNextColor, p.FP_GridCostCoulmn,
                                                        p.FP_GridKmpColor, p.FP_GridActiveColor,
                                                        p.FP_GridActiveTextColor, p.FP_HeaderTextColor);
  const QColor renkler[] = {p.StyleRenk1, p.StyleRenk2, p.StyleRenk3};
  for (int i = 0; i < 3; ++i) {
    grid::CellStyle s;
    // Each of the three extra colour classes gets the background colour of the matching option.
    s.state = kRenkStili[i];
    s.background = renkler[i];
    stil.setRowStyle(kRenkStili[i], s);
  }
  m_grid->setGridStyle(stil);
  // The legend follows the equivalent column's icons. With the option, the in-stock and
  // out-of-stock entries stay and the plain one is hidden. Without it, the reverse.
  if (!p.MuadilVarYok) {
    // The grid no longer tells whether the equivalent is in stock.
    for (const char* ad : {"lblLejantMuadilVar", "lblLejantMuadilYok"})
      for (const QString& n : {QString::fromLatin1(ad), QString::fromLatin1(ad) + QStringLiteral("Resim")})
        if (QWidget* w = kontrol(n)) w->hide();
  } else {
    for (const QString& n : {QStringLiteral("lblLejantMuadil"), QStringLiteral("lblLejantMuadilResim")})
      if (QWidget* w = kontrol(n)) w->hide();
  }
  dovizGoster();
}

void TAramaSayfasi::dovizGoster() {
  // The frame's visibility follows the option every time, and nothing is queried when it is off.
  m_grpDoviz->setVisible(m_b.props.DovizVisible);
  if (!m_b.props.DovizVisible) return;
  auto kur = [this](int id) {
    db::Query q(m_b.conn, sql::catalogue::Doviz);
    q.bind(QStringLiteral("DOVIZ_ID"), id);
    q.open();
    // One query per currency. A missing rate shows as 0.
    return q.next() ? q.real(QStringLiteral("DOVIZ_DEGER")) : 0.0;
  };
  // Four decimals, so a rate of 34.5 reads "Euro : 34.5000".
  m_lblEuro->setText(QStringLiteral("Euro : ") + QString::number(kur(m_b.props.EuroID), 'f', 4));
  m_lblDolar->setText(QStringLiteral("Dolar : ") + QString::number(kur(m_b.props.DolarID), 'f', 4));
}

}  // namespace katalog
