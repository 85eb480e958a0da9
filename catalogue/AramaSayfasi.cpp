// The search page: building the criteria panel, the pickers, "Bul", "Temizle", the history and
// the view switch.
#include "catalogue/AramaSayfasi.h"

#include "catalogue/CatalogueSql.h"
#include "core/ProgramUser.h"
#include "core/Properties.h"
#include "core/db/Query.h"
#include "ui/common/Prompter.h"
#include "ui/common/grid/Grid.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QPlainTextEdit>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

namespace katalog {

namespace {

// Builds a label from UTF-8 text, parents it to `parent` and gives it an object name, so the label
// can later be found by that name.
QLabel* etiket(const char* ad, const char* metin, QWidget* parent) {
  auto* l = new QLabel(QString::fromUtf8(metin), parent);
  l->setObjectName(QLatin1String(ad));
  return l;
}

// Names a widget and returns the same pointer with its own type, so a widget can be created, named
// and stored in one expression.
template <class W>
W* adli(W* w, const char* ad) {
  w->setObjectName(QLatin1String(ad));
  return w;
}

// Fills a combo with `kolon` (empty: the first column) of every row after an empty first line
// (FillCombo). A procedure without rows leaves the empty line alone.
void satirlariDoldur(QComboBox* cmb, db::Connection& conn, const db::Statement& st, const QVariantMap& p = {},
                     const QString& kolon = QString()) {
  // Every key of `p` is bound to the query before it opens. The combo is cleared only after the
  // query has run.
  db::Query q(conn, st);
  for (auto it = p.cbegin(); it != p.cend(); ++it) q.bind(it.key(), it.value());
  q.open();
  // The list starts with an empty string, so the first entry of the combo is always blank.
  QStringList items{QString()};
  const db::RowSetPtr rows = q.rowSet();
  // A given `kolon` wins. With no row set, the empty `kolon` is kept rather than reading the
  // columns of a null pointer. Otherwise the first column's name is used, so `Marka` reads "MARKA"
  // and the vehicle pickers read whatever their first column is called.
  const QString ad = !kolon.isEmpty() || !rows ? kolon : rows->columns().value(0);
  while (q.next()) items << q.str(ad).trimmed();
  cmb->clear();
  cmb->addItems(items);
}

// Value/description entries (FillImageCombo): value = column 0, text = column 1; after the blank
// entry when `bosGiris`.
void degerliDoldur(QComboBox* cmb, db::Connection& conn, const db::Statement& st, const QVariantMap& p = {},
                   bool bosGiris = true) {
  // The value column and the text column are taken by position (0 and 1) but read by name. With no
  // row set both names stay empty.
  db::Query q(conn, st);
  for (auto it = p.cbegin(); it != p.cend(); ++it) q.bind(it.key(), it.value());
  q.open();
  cmb->clear();
  // The blank entry carries empty data, which the pickers' handlers treat as "no category".
  if (bosGiris) cmb->addItem(QString(), QString());
  const db::RowSetPtr rows = q.rowSet();
  const QString deger = rows ? rows->columns().value(0) : QString();
  const QString metin = rows ? rows->columns().value(1) : QString();
  while (q.next()) cmb->addItem(q.str(metin).trimmed(), q.str(deger).trimmed());
  // Nothing is selected after filling, not even the blank entry. For the main category,
  // `kriterler` counts only an index above 0 as chosen.
  cmb->setCurrentIndex(-1);
}

}  // namespace

// The hint context is seeded from the current user and options. `aramaYap` compares it again
// before each search and resets the hints when the customer changed. The starting view (pictures
// or list) comes from `KatalogGorunum`.
TAramaSayfasi::TAramaSayfasi(AramaSayfasiBaglami baglam, QWidget* parent) : QWidget(parent), m_b(std::move(baglam)) {
  setObjectName(QStringLiteral("tabAramaSayfasi"));
  StokIpuclari::Baglam ib;
  ib.cariKod = m_b.user.CariKodu;
  ib.plasiyer = m_b.user.isSalesman();
  ib.yoldaSiparisMiktari = m_b.props.YoldaSiparisMiktari;
  ib.muadilVarYok = m_b.props.MuadilVarYok;
  m_ipuclari = std::make_unique<StokIpuclari>(m_b.conn, ib);
  m_resimli = m_b.props.KatalogGorunum;

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(4, 4, 4, 4);
  layout->setSpacing(4);
  // The parts are built before the layout is filled: the scroll area below wraps `m_pnlSearchNew`,
  // so the panel must exist first.
  panelKur();
  lejantKur();
  listeKur();
  bilgiPaneliKur();
  menuKur();
  // On a narrow screen the criteria scroll sideways instead of widening the window.
  auto* kaydir = new QScrollArea(this);
  kaydir->setObjectName(QStringLiteral("scrSearchNew"));
  kaydir->setFrameShape(QFrame::NoFrame);
  kaydir->setWidgetResizable(true);
  kaydir->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  kaydir->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  kaydir->setWidget(m_pnlSearchNew);
  // Vertical scrolling is off, so the height is fixed to the panel's own height plus the sideways
  // scroll bar. For example, 52 + 17 = 69 pixels; without the bar's share, its appearance would
  // cover the panel's second row.
  kaydir->setFixedHeight(m_pnlSearchNew->sizeHint().height() + kaydir->horizontalScrollBar()->sizeHint().height());
  layout->addWidget(kaydir);
  // The legend is cut at the window's edge on a narrow screen rather than widening the window.
  m_pnlLejant->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  layout->addWidget(m_pnlLejant);
  layout->addWidget(m_pgcArama, 1);
  layout->addWidget(m_pnlIskonto);
  // Runs after all parts are built, since the columns belong to the list built above.
  kolonlariKur();
  // The button names the view it switches to, not the current one: in the picture view it offers
  // "Liste Görünüm".
  m_btnGorunum->setText(m_resimli ? QStringLiteral("Liste Görünüm") : QStringLiteral("Katalog Görünüm"));
}

TAramaSayfasi::~TAramaSayfasi() = default;

void TAramaSayfasi::panelKur() {
  m_pnlSearchNew = adli(new QFrame(this), "pnlSearchNew");
  // `m_pnlSearchNew` is stored as a `QWidget*`, but it was created as a `QFrame` two lines up, so
  // the cast back is exact.
  static_cast<QFrame*>(m_pnlSearchNew)->setFrameShape(QFrame::StyledPanel);
  auto* g = new QGridLayout(m_pnlSearchNew);
  g->setContentsMargins(6, 4, 6, 4);
  g->setHorizontalSpacing(6);
  g->setVerticalSpacing(2);
  QWidget* p = m_pnlSearchNew;

  m_edtHizliArama = adli(new QLineEdit(p), "edtHizliArama");
  m_edtHizliArama->setMinimumWidth(160);
  m_edtHizliArama->setMaxLength(200);
  // Upper case as typed, by Turkish rules.
  connect(m_edtHizliArama, &QLineEdit::textEdited, this, [this](const QString& t) {
    const QString u = QLocale(QLocale::Turkish).toUpper(t);
    if (u != t) {
      const int pos = m_edtHizliArama->cursorPosition();
      m_edtHizliArama->setText(u);
      m_edtHizliArama->setCursorPosition(pos);
    }
  });
  m_cmbMarka = adli(new QComboBox(p), "cmbMarka");
  // Typed text stays in the edit field without being added to the list. `kriterler` reads the edit
  // text, so a brand that is not in the list still becomes a criterion.
  m_cmbMarka->setEditable(true);
  m_cmbMarka->setInsertPolicy(QComboBox::NoInsert);
  m_cmbAracMarka = adli(new QComboBox(p), "cmbAracMarka");
  m_cmbModel = adli(new QComboBox(p), "cmbModel");
  m_cmbAna = adli(new QComboBox(p), "cmbAna");
  // The main category starts with one blank entry with empty data, and nothing is selected until
  // `AramaSecicileriYukle` fills it.
  m_cmbAna->addItem(QString(), QString());
  m_cmbAna->setCurrentIndex(-1);
  m_cmbAlt1 = adli(new QComboBox(p), "cmbAlt1");
  m_cmbAlt2 = adli(new QComboBox(p), "cmbAlt2");
  m_cmbDurum = adli(new QComboBox(p), "cmbDurum");
  // Each stock status gets its icon only when it has one (`resim >= 0`). The search reads the
  // chosen index, not the stored value.
  for (const StokDurumSecenegi& s : stokDurumSecenekleri())
    m_cmbDurum->addItem(s.resim >= 0 ? katalogSimgesi(s.resim) : QIcon(), QString::fromUtf8(s.metin),
                        QString::fromLatin1(s.deger));
  m_cmbDurum->setCurrentIndex(-1);
  // The boxes keep a width that fits a 1366-pixel screen whatever their lists hold; the lists
  // open as wide as their entries.
  for (QComboBox* c : {m_cmbMarka, m_cmbAracMarka, m_cmbModel, m_cmbAna, m_cmbAlt1, m_cmbAlt2, m_cmbDurum}) {
    c->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    c->setMinimumContentsLength(8);
    c->setMinimumWidth(90);
  }
  m_chkKmp = adli(new QCheckBox(QStringLiteral("Kampanya"), p), "chkKmp");
  m_chkYeni = adli(new QCheckBox(QStringLiteral("Yeni Ürün"), p), "chkYeni");
  m_chkLDYedek = adli(new QCheckBox(p), "chkLDYedek");
  m_edtMuadil = adli(new QLineEdit(p), "edtMuadil");
  m_edtTamamlayici = adli(new QLineEdit(p), "edtTamamlayici");
  m_edtOrjinalKodu = adli(new QLineEdit(p), "edtOrjinalKodu");
  m_edtGrupKodu = adli(new QLineEdit(p), "edtGrupKodu");
  // These boxes are hidden but still read by `kriterler`. `muadilAra`, `tamamlayiciAra` and
  // `btnFirsatClick` fill one, search, and empty it again.
  for (QWidget* w : {static_cast<QWidget*>(m_chkLDYedek), static_cast<QWidget*>(m_edtMuadil),
                     static_cast<QWidget*>(m_edtTamamlayici), static_cast<QWidget*>(m_edtOrjinalKodu),
                     static_cast<QWidget*>(m_edtGrupKodu)})
    w->hide();
  m_edtOrjinalKodu->setPlaceholderText(QStringLiteral("Orjinal Kodu"));
  m_edtGrupKodu->setPlaceholderText(QStringLiteral("Grup Kodu"));

  m_btnBul = adli(new QPushButton(QStringLiteral("Bul"), p), "btnBul");
  m_btnTemizle = adli(new QPushButton(QStringLiteral("Temizle"), p), "btnTemizle");
  m_btnOnceki = adli(new QPushButton(QStringLiteral("<"), p), "btnOnceki");
  m_btnOnceki->setToolTip(QStringLiteral("Önceki Aramalar"));
  m_btnOnceki->setMaximumWidth(30);
  m_btnGorunum = adli(new QPushButton(p), "btnGorunum");
  m_btnGorunum->setToolTip(QStringLiteral("Görünüm"));
  m_btnGorunum->hide();
  m_btnFirsat = adli(new QPushButton(QStringLiteral("FIRSAT ÜRÜNLERİNİ GETİR"), p), "btnFirsat");
  m_btnFirsat->hide();

  m_lblMarka = etiket("lblMarka", "Tedarikçi", p);
  m_lblMarka->setToolTip(QStringLiteral("Tüm Liste için Tıklayınız"));
  m_lblMarka->setCursor(Qt::PointingHandCursor);
  m_lblMarka->installEventFilter(this);
  const struct {
    QLabel* etiket;
    QWidget* kutu;
  } sutunlar[] = {
      {etiket("lblHizliArama", "Hızlı Arama", p), m_edtHizliArama},
      {m_lblMarka, m_cmbMarka},
      {etiket("lblAracMarka", "Araç Marka", p), m_cmbAracMarka},
      {etiket("lblAracModel", "Araç Model", p), m_cmbModel},
      {etiket("lblAna", "Ürün Ana Kategori", p), m_cmbAna},
      {etiket("lblAlt1", "Ürün Alt Kategori", p), m_cmbAlt1},
      {etiket("lblAlt2", "Alt Ürün Grubu 2", p), m_cmbAlt2},
      {etiket("lblDurum", "Stok Durumu", p), m_cmbDurum},
  };
  // Each label sits in row 0 above its box in row 1, one column per pair, so the eight pairs take
  // columns 0 to 7. The loop leaves `c` at 8.
  int c = 0;
  for (const auto& s : sutunlar) {
    g->addWidget(s.etiket, 0, c);
    g->addWidget(s.kutu, 1, c);
    ++c;
  }
  // Column 8 holds the two check boxes. Column 9 holds the code boxes, with `m_chkLDYedek` sharing
  // row 1 with the group code. The buttons go in column 10, and stretching column 11 keeps
  // everything packed to the left.
  g->addWidget(m_chkKmp, 0, c);
  g->addWidget(m_chkYeni, 1, c++);
  g->addWidget(m_edtOrjinalKodu, 0, c);
  g->addWidget(m_edtGrupKodu, 1, c);
  g->addWidget(m_chkLDYedek, 1, c++);
  auto* dugmeler = new QHBoxLayout;
  for (QPushButton* b : {m_btnBul, m_btnTemizle, m_btnOnceki, m_btnGorunum, m_btnFirsat}) dugmeler->addWidget(b);
  g->addLayout(dugmeler, 1, c++);
  g->setColumnStretch(c, 1);

  // "Bul" is the default button of the panel: Enter in any criteria box searches.
  for (QWidget* w : m_pnlSearchNew->findChildren<QWidget*>())
    if (qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w) || qobject_cast<QCheckBox*>(w))
      w->installEventFilter(this);
  m_edtHizliArama->installEventFilter(this);

  connect(m_btnBul, &QPushButton::clicked, this, &TAramaSayfasi::actBulExecute);
  connect(m_btnTemizle, &QPushButton::clicked, this, &TAramaSayfasi::actTemizleExecute);
  connect(m_btnOnceki, &QPushButton::clicked, this, &TAramaSayfasi::btnOncekiClick);
  connect(m_btnGorunum, &QPushButton::clicked, this, &TAramaSayfasi::btnGorunumClick);
  connect(m_btnFirsat, &QPushButton::clicked, this, &TAramaSayfasi::btnFirsatClick);
  secicileriBagla();
}

void TAramaSayfasi::secicileriBagla() {
  // The sub-categories follow the main category, the models the vehicle brand.
  connect(m_cmbAna, &QComboBox::currentIndexChanged, this, [this] {
    m_cmbAlt1->clear();
    m_cmbAlt1->setCurrentIndex(-1);
    const QString kod = m_cmbAna->currentData().toString();
    if (m_cmbAna->currentText().isEmpty() || kod.isEmpty()) return;
    degerliDoldur(m_cmbAlt1, m_b.conn, sql::catalogue::AltKategori, {{"KOD", kod + QLatin1Char('%')}}, false);
  });
  // `satirlariDoldur` always puts a blank first line; for models it is removed again and nothing
  // is left selected.
  connect(m_cmbAracMarka, &QComboBox::currentIndexChanged, this, [this] {
    m_cmbModel->clear();
    m_cmbModel->setCurrentIndex(-1);
    const QString marka = m_cmbAracMarka->currentText();
    if (marka.isEmpty()) return;
    satirlariDoldur(m_cmbModel, m_b.conn, sql::catalogue::AracModel, {{"MARKA", marka}});
    m_cmbModel->removeItem(0);  // the models have no empty first line
    m_cmbModel->setCurrentIndex(-1);
  });
}

void TAramaSayfasi::AramaSecicileriYukle() {
  // Only the supplier box names its column ("MARKA"). The vehicle brand and main category take
  // theirs from the query.
  satirlariDoldur(m_cmbMarka, m_b.conn, sql::catalogue::Marka, {}, QStringLiteral("MARKA"));
  m_cmbMarka->setCurrentIndex(-1);
  m_cmbMarka->setEditText(QString());
  {
    // The blockers keep the dependent handlers from running while the lists are filled. Otherwise
    // a change of index would clear the models and sub-categories or query them for a brand or
    // category the user never chose. The second blocker lasts to the end of the method.
    const QSignalBlocker b(m_cmbAracMarka);
    satirlariDoldur(m_cmbAracMarka, m_b.conn, sql::catalogue::AracMarka);
    m_cmbAracMarka->setCurrentIndex(-1);
  }
  const QSignalBlocker b(m_cmbAna);
  degerliDoldur(m_cmbAna, m_b.conn, sql::catalogue::AnaKategori);
}

AramaKriterleri TAramaSayfasi::kriterler() const {
  AramaKriterleri k;
  k.metin = m_edtHizliArama->text();
  k.marka = m_cmbMarka->currentText();
  k.aracMarka = m_cmbAracMarka->currentText();
  // An index of -1 means no model, even if the combo shows text.
  k.aracModel = m_cmbModel->currentIndex() >= 0 ? m_cmbModel->currentText() : QString();
  // Index 0 is the blank entry, so only an index above 0 counts as a main category. `m_cmbAlt1`
  // and `m_cmbAlt2` have no blank entry, so any index from 0 counts for them.
  if (m_cmbAna->currentIndex() > 0) {
    k.anaKod = m_cmbAna->currentData().toString();
    k.anaMetin = m_cmbAna->currentText();
  }
  if (m_cmbAlt1->currentIndex() >= 0) {
    k.alt1Kod = m_cmbAlt1->currentData().toString();
    k.alt1Metin = m_cmbAlt1->currentText();
  }
  if (m_cmbAlt2->currentIndex() >= 0) {
    k.alt2Kod = m_cmbAlt2->currentData().toString();
    k.alt2Metin = m_cmbAlt2->currentText();
  }
  // The status is kept as the combo's index, and -1 means none chosen.
  k.durum = m_cmbDurum->currentIndex();
  k.kampanya = m_chkKmp->isChecked();
  k.yeni = m_chkYeni->isChecked();
  k.muadil = m_edtMuadil->text();
  k.tamamlayici = m_edtTamamlayici->text();
  k.orjinalKodu = m_edtOrjinalKodu->text();
  k.grupKodu = m_edtGrupKodu->text();
  k.ldYedek = m_chkLDYedek->isChecked();
  return k;
}

void TAramaSayfasi::actBulExecute() {
  // Salesmen may always search. Any other user needs `Aramayapsin`.
  if (!m_b.user.isSalesman() && !m_b.user.Aramayapsin) {
    MesajGoster(QStringLiteral("Arama yapma yetkiniz bulunmamaktadır"), mtDikkat);
    return;
  }
  m_gecmis.sifirla();
  m_btnBul->setEnabled(false);
  // The guard's destructor re-enables "Bul" on every way out of this method, including the early
  // returns below. This also stops a second click while a search runs.
  struct BulAcik {
    QPushButton* b;
    ~BulAcik() { b->setEnabled(true); }
  } bulAcik{m_btnBul};
  // A search started from elsewhere (a banner, the supplier board, a hidden box) first brings the
  // search page forward and puts the focus in the quick search.
  if (!m_b.sayfaAktif() && m_b.sayfayiAc) {
    m_b.sayfayiAc();
    m_edtHizliArama->setFocus();
  }
  m_pgcArama->setCurrentIndex(0);
  // The connection is checked only when `ZEMTAHost` is off and the window supplied a check.
  if (!m_b.props.ZEMTAHost && m_b.baglantiKontrol) m_b.baglantiKontrol();
  const AramaKriterleri k = kriterler();
  if (!k.kriterVar()) {
    MesajGoster(QStringLiteral("En az bir kriter seçmelisiniz..."), mtDikkat);
    return;
  }
  aramaYap();
}

void TAramaSayfasi::aramaYap() {
  const AramaKriterleri k = kriterler();
  // The pending log row of the previous result is written before the grid gets a new row set,
  // while its number of read rows can still be counted.
  gunlukYaz();  // the previous result's row, if it was still open
  // The customer may have changed since the last search: hints are per customer.
  StokIpuclari::Baglam& ib = m_ipuclari->baglam();
  // The hints are cleared only when the customer code or the salesman status changed since they
  // were filled.
  if (ib.cariKod != m_b.user.CariKodu || ib.plasiyer != m_b.user.isSalesman()) {
    ib.cariKod = m_b.user.CariKodu;
    ib.plasiyer = m_b.user.isSalesman();
    m_ipuclari->temizle();
  }
  // The flag is true only while `setRowSet` fills the grid with the new result.
  m_listeAciliyor = true;
  m_grid->setRowSet(stokAra(m_b.conn, m_resimli, k.parametreler(m_kural), m_b.user.CariKodu, m_b.user.isSalesman()));
  m_listeAciliyor = false;
  const bool bos = m_grid->rowCount() == 0;
  // The focus moves only when the search page is the one shown. With no rows it goes back to the
  // quick search; otherwise it goes to the stock code of the first row.
  if (m_b.sayfaAktif()) {
    if (bos) {
      const QString mesaj = k.sonucYokMesaji();
      if (!mesaj.isEmpty()) MesajGoster(mesaj, mtDikkat);
      m_edtHizliArama->setFocus();
    } else {
      m_grid->setCurrentCell(0, QStringLiteral("stok_kodu"));
      m_grid->view()->setFocus();
    }
  }
  // The log row is written now, with the rows read so far, so that an abnormal end loses
  // nothing; a result read further later updates its number (gunlukYaz).
  const db::RowSetPtr rows = m_grid->rowSet();
  AramaGunlugu g{m_b.user.kayitId(), m_b.user.TerninalNo, k.kisitMetni(), rows ? int(rows->fetchedCount()) : 0,
                 m_b.aktifSaniye(), m_b.loginId()};
  aramaGunluguYaz(m_b.conn, g);
  // The log row stays pending only while the row set has more rows to read. For example, 100 rows
  // logged out of a longer result are later rewritten by `gunlukYaz` with the number read by then.
  if (rows && !rows->atEnd()) m_bekleyenGunluk = g;
  // Equivalent searches are never added to the history.
  if (k.muadil.isEmpty()) m_gecmis.ekle(AramaGecmisi::girisOf(k));
  bilgiPaneliniGuncelle();
}

void TAramaSayfasi::gunlukYaz() {
  if (!m_bekleyenGunluk) return;
  // The pending row is taken and cleared first, so it is written at most once. It is rewritten
  // only when the number of read rows differs from the one already logged.
  AramaGunlugu g = *m_bekleyenGunluk;
  m_bekleyenGunluk.reset();
  const db::RowSetPtr rows = m_grid->rowSet();
  const int okunan = rows ? int(rows->fetchedCount()) : 0;
  if (okunan == g.sonuc) return;
  g.sonuc = okunan;
  aramaGunluguGuncelle(m_b.conn, g);
}

void TAramaSayfasi::musteriDegisti() {
  // With at least one criterion the list is searched again for the new customer. Otherwise it is
  // emptied after its log row is written.
  if (kriterler().kriterVar()) {
    aramaYap();
    return;
  }
  gunlukYaz();
  m_grid->clear();
  bilgiPaneliniGuncelle();
}

void TAramaSayfasi::actTemizleExecute() {
  gunlukYaz();
  for (QLineEdit* e : {m_edtHizliArama, m_edtMuadil, m_edtTamamlayici, m_edtGrupKodu, m_edtOrjinalKodu}) e->clear();
  m_cmbMarka->setCurrentIndex(-1);
  m_cmbMarka->setEditText(QString());
  {
    // The vehicle brand and main category are reset with signals blocked, so their handlers do not
    // run. Their dependent lists are emptied directly below instead.
    const QSignalBlocker b(m_cmbAracMarka);
    m_cmbAracMarka->setCurrentIndex(-1);
  }
  for (QCheckBox* c : {m_chkKmp, m_chkYeni, m_chkLDYedek}) c->setChecked(false);
  {
    const QSignalBlocker b(m_cmbAna);
    m_cmbAna->setCurrentIndex(-1);
  }
  m_cmbModel->setCurrentIndex(-1);
  m_cmbDurum->setCurrentIndex(-1);
  m_cmbAlt2->setCurrentIndex(-1);
  m_cmbAlt1->clear();
  m_cmbModel->clear();
  m_grid->clear();
  // Emptying the criteria also brings the search page forward when the window supplied a way to do
  // it.
  if (m_b.sayfayiAc) m_b.sayfayiAc();
  m_edtHizliArama->setFocus();
  m_gecmis.sifirla();
  bilgiPaneliniGuncelle();
}

void TAramaSayfasi::gecmisiYukle(const AramaGecmisi::Giris& g) {
  m_edtHizliArama->setText(g.metin);
  m_chkKmp->setChecked(g.kampanya);
  m_chkYeni->setChecked(g.yeni);
  // A search from the history is loaded but not run. The vehicle brand is looked up by text, and
  // `findText` gives -1 when it is no longer in the list.
  m_cmbDurum->setCurrentIndex(g.durum);
  m_cmbMarka->setEditText(g.marka);
  {
    const QSignalBlocker b(m_cmbAracMarka);
    // The signal is blocked so the model list is not refilled from the database. The saved model
    // becomes its only entry instead.
    m_cmbAracMarka->setCurrentIndex(m_cmbAracMarka->findText(g.aracMarka));
  }
  m_cmbModel->clear();
  if (!g.aracModel.isEmpty()) {
    m_cmbModel->addItem(g.aracModel);
    m_cmbModel->setCurrentIndex(0);
  }
  m_edtGrupKodu->setText(g.grupKodu);
  m_edtOrjinalKodu->setText(g.orjinalKodu);
}

void TAramaSayfasi::btnOncekiClick() { gecmisiYukle(m_gecmis.onceki()); }

// The view flips before the search runs. If `actBulExecute` then refuses for lack of permission,
// the new view and its columns stay.
void TAramaSayfasi::btnGorunumClick() {
  if (!kriterler().kriterVar()) {
    MesajGoster(QStringLiteral("En az bir kriter seçmelisiniz..."), mtDikkat);
    return;
  }
  m_resimli = !m_resimli;
  m_btnGorunum->setText(m_resimli ? QStringLiteral("Liste Görünüm") : QStringLiteral("Katalog Görünüm"));
  kolonlariKur();
  actBulExecute();
}

void TAramaSayfasi::btnFirsatClick() {
  // The criteria are emptied and the group code "E" goes into the hidden box. After the search the
  // box is emptied, so the next search by hand does not inherit it; the result stays on the grid.
  actTemizleExecute();
  m_edtGrupKodu->setText(QStringLiteral("E"));
  actBulExecute();
  m_edtGrupKodu->clear();
}

void TAramaSayfasi::muadilAra(const QString& muadilKod) {
  actTemizleExecute();
  m_edtMuadil->setText(muadilKod);
  actBulExecute();
  m_edtMuadil->clear();
}

void TAramaSayfasi::tamamlayiciAra(int grupId) {
  actTemizleExecute();
  m_edtTamamlayici->setText(QString::number(grupId));
  actBulExecute();
  m_edtTamamlayici->clear();
}

void TAramaSayfasi::tedarikciSecildi(const QString& marka) {
  m_cmbMarka->setEditText(marka);
  // After the edit text is set, the search runs only if the box's text is not empty.
  if (!m_cmbMarka->currentText().isEmpty()) actBulExecute();
}

void TAramaSayfasi::focusHizliArama() {
  m_edtHizliArama->setFocus();
  // Selecting the text lets the next keystroke replace the previous search.
  m_edtHizliArama->selectAll();
}

void TAramaSayfasi::showEvent(QShowEvent* event) {
  // The shortcuts of entries without a window go with them.
  alicisizlariGizle();
  QWidget::showEvent(event);
}

bool TAramaSayfasi::eventFilter(QObject* watched, QEvent* event) {
  // A click on the "Tedarikçi" label asks for the supplier list, and the release is consumed.
  if (watched == m_lblMarka && event->type() == QEvent::MouseButtonRelease) {
    emit tedarikciListesiIstendi();
    return true;
  }
  // A double-click selects the whole quick search instead of one word.
  if (watched == m_edtHizliArama && event->type() == QEvent::MouseButtonDblClick) {
    m_edtHizliArama->selectAll();
    return true;
  }
  if (watched == m_memoBilgi) {
    // The information text is for reading, not for copying: the copy keys do nothing here (its
    // text cannot be selected either), and whatever the user copied elsewhere stays on the
    // clipboard.
    if ((event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride) &&
        static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy))
      return true;
    return false;
  }
  if (event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    auto* w = qobject_cast<QWidget*>(watched);
    // Enter or Return in any criteria widget searches, and the key is consumed. The check for the
    // panel as an ancestor limits this to the criteria panel.
    if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && w && m_pnlSearchNew->isAncestorOf(w)) {
      auto* cmb = qobject_cast<QComboBox*>(w);
      // While a combo's list is open, Enter is let through so it chooses the entry instead of
      // searching.
      if (cmb && cmb->view() && cmb->view()->isVisible()) return false;  // choosing from the open list
      actBulExecute();
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

}  // namespace katalog
