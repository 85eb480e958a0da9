/*
 * Opens the stock movement history of one product in a modal window, either for every account or
 * for one customer account. Query helpers in the stokhareket namespace read the year list, the
 * linked accounts, an account's name, the product's previous code and the movement rows. A shared
 * dialog base builds the code boxes, the year box, the previous-code button and the grid. Two
 * subclasses add their own layout and columns and implement FormShow() and Yukle(). The caller
 * sets fStokKodu and fStokAdi before running the dialog; the first show calls FormShow(), which
 * fills the shared boxes and loads, and changing the year, the code in use or the account loads
 * again.
 */
#include "reports/StokHareket.h"

#include "core/AppContext.h"
#include "core/ProgramUser.h"
#include "core/Properties.h"
#include "core/db/Query.h"
#include "reports/RaporSql.h"
#include "ui/common/Formats.h"
#include "ui/common/Prompter.h"
#include "ui/common/Rehber.h"
#include "ui/common/grid/Grid.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGraphicsDropShadowEffect>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>
#include <stdexcept>

namespace stokhareket {

// Reads every row of the year table in the statement's order, newest year first, pairing the
// company key SIRKET with the year number; an empty table gives an empty vector.
QVector<Yil> Yillar(db::Connection& conn) {
  db::Query q(conn, sql::rapor::StokYillari);
  q.open();
  QVector<Yil> out;
  while (q.next()) out.append({q.str(QStringLiteral("SIRKET")), q.integer(QStringLiteral("YIL"))});
  return out;
}

// The statement matches only a non-empty AYNICARI, so a user without a linked group gets no rows
// and falls back to their own code: AYNICARI "" and cariKodu "C1" give ["C1"].
QStringList BagliCariler(db::Connection& conn, const QString& ayniCari, const QString& cariKodu) {
  db::Query q(conn, sql::rapor::BagliCariler);
  q.bind(QStringLiteral("AYNICARI"), ayniCari);
  q.open();
  QStringList out;
  while (q.next()) out << q.str(QStringLiteral("CARI_KOD"));
  if (out.isEmpty()) out << cariKodu;
  return out;
}

// Returns a null string when no account has this code.
QString CariIsmi(db::Connection& conn, const QString& cariKodu) {
  db::Query q(conn, sql::rapor::CariIsmi);
  q.bind(QStringLiteral("CARIKOD"), cariKodu);
  q.open();
  return q.next() ? q.str(QStringLiteral("CARI_ISIM")) : QString();
}

// The previous code comes back trimmed, so a blank-padded value reads as empty; a product with no
// row gives a null string.
QString OncekiKod(db::Connection& conn, const QString& stokKodu) {
  db::Query q(conn, sql::rapor::OncekiKod);
  q.bind(QStringLiteral("STKODU"), stokKodu);
  q.open();
  return q.next() ? q.str(QStringLiteral("ONCEKI_KOD")).trimmed() : QString();
}

// Picks the statement by whether cariKod is null, not whether it is empty: the general window
// passes QString() and gets the all-account statement with branch 0, while an empty but non-null
// code would still take the customer statement.
db::RowSetPtr Hareketler(db::Connection& conn, const QString& stokKodu, const QString& cariKod, const QString& yil,
                         const QVector<Yil>& yillar, const QString& plasiyerKodu) {
  // The year key must equal the SIRKET of one of the years already read; otherwise
  // std::invalid_argument is thrown before any statement runs.
  const bool listede = std::any_of(yillar.cbegin(), yillar.cend(), [&](const Yil& y) { return y.sirket == yil; });
  if (!listede) throw std::invalid_argument("stok yılı listede yok");
  const bool cari = !cariKod.isNull();
  db::Query q(conn, cari ? sql::rapor::CariStokHareket : sql::rapor::StokHareket);
  q.bind(QStringLiteral("STOKKODU"), stokKodu);
  if (cari) q.bind(QStringLiteral("CARIKOD"), cariKod);
  else q.bind(QStringLiteral("SUBEKODU"), 0);
  q.bind(QStringLiteral("YIL"), yil);
  // An empty salesman code is bound as SQL null rather than as an empty string.
  q.bind(QStringLiteral("PLASIYERKODU"), plasiyerKodu.isEmpty() ? QVariant() : QVariant(plasiyerKodu));
  q.open();
  return q.rowSet();
}

}  // namespace stokhareket

namespace {

using K = grid::ColumnKind;
using grid::GridColumn;
// The money mask is converted once and shared by every money column built by para().
const QString kPara = QString::fromLatin1(fmt::kMoneyMask);

GridColumn metin(const char* f, const char* c, int w) { return {QString::fromLatin1(f), QString::fromUtf8(c), w}; }
GridColumn para(const char* f, const char* c, int w) {
  return GridColumn{QString::fromLatin1(f), QString::fromUtf8(c), w, K::Money}.withFormat(kPara);
}
GridColumn miktar(const char* f, const char* c, int w) { return {QString::fromLatin1(f), QString::fromUtf8(c), w, K::Quantity}; }

// Leaves the palette untouched when no properties are loaded.
void anaPencereRengi(QWidget* w) {
  if (!App().props) return;
  QPalette pal = w->palette();
  pal.setColor(QPalette::Window, TProperties::color(App().props->FP_FormColor));
  w->setPalette(pal);
  w->setAutoFillBackground(true);
}

// A width of 0 leaves the width to the layout.
QLineEdit* salt(QWidget* parent, const char* name, int width = 0) {
  auto* e = new QLineEdit(parent);
  e->setObjectName(QString::fromLatin1(name));
  e->setReadOnly(true);
  if (width) e->setFixedWidth(width);
  return e;
}

// Marks the code box in use with a drop shadow; Qt deletes a widget's previous effect when a new
// one is set, so repeated toggling does not pile up effects.
void golge(QWidget* w, bool var) {
  if (!var) {
    w->setGraphicsEffect(nullptr);
    return;
  }
  auto* g = new QGraphicsDropShadowEffect(w);
  g->setBlurRadius(8);
  g->setOffset(2, 2);
  w->setGraphicsEffect(g);
}

}  // namespace

// ------------------------------------------------------------------------- shared

TStokHareketPenceresi::TStokHareketPenceresi(db::Connection& conn, const TProgramUser& user, QWidget* parent)
    : QDialog(parent), m_conn(conn), m_user(user) {
  // Builds only the shared widgets; m_ust gets no layout here, because each subclass arranges it.
  resize(1100, 560);
  m_ust = new QWidget(this);
  m_edtStokKodu = salt(m_ust, "edtStokKodu", 140);
  m_edtOncekiKod = salt(m_ust, "edtOncekiKod", 140);
  m_cmbYil = new QComboBox(m_ust);
  m_cmbYil->setObjectName(QStringLiteral("cmbYil"));
  // The placeholder carries no item data, so seciliYil() returns empty and Yukle() clears the grid
  // until real years replace it.
  m_cmbYil->addItem(QStringLiteral("TBLSTHAR"));  // until the years are read
  m_cmbYil->setMinimumWidth(90);
  m_btnOncekiKod = new QPushButton(QStringLiteral("Önceki kodu ile sorgula"), m_ust);
  m_btnOncekiKod->setObjectName(QStringLiteral("btnOncekiKod"));
  m_grid = new grid::Grid(this);
  m_grid->setObjectName(QStringLiteral("grdHareket"));
  m_grid->setGridStyle(AnaPencereGridStili(App().props));
  auto* lyt = new QVBoxLayout(this);
  lyt->addWidget(m_ust);
  lyt->addWidget(m_grid, 1);
  connect(m_btnOncekiKod, &QPushButton::clicked, this, &TStokHareketPenceresi::btnOncekiKodClick);
  // activated fires only on a user's choice, so the programmatic setCurrentIndex in ortakDoldur()
  // does not trigger an extra load.
  connect(m_cmbYil, &QComboBox::activated, this, [this](int) { Yukle(); });
  connect(m_grid, &grid::Grid::cellDoubleClicked, this, [this](int, const QString&) { grdHareketDblClick(); });
  // The default opener shows the detail dialog modally for the clicked row; as a member it can be
  // replaced.
  detayAc = [this](const grid::GridRow& row) {
    TFrmStokHareketDetay frm(row, this);
    execModal(frm);
  };
}

// Fills the window only on the first show, so hiding and showing again keeps the current year and
// code.
void TStokHareketPenceresi::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  if (m_gosterildi) return;
  m_gosterildi = true;
  FormShow();
}

// Sets m_gosterildi itself as well, so a FormShow() reached by another path is not repeated by
// showEvent.
void TStokHareketPenceresi::ortakDoldur() {
  m_gosterildi = true;
  m_edtStokKodu->setText(fStokKodu);
  m_yillar = stokhareket::Yillar(m_conn);
  // When the year table is empty the placeholder stays, and every load clears the grid instead of
  // querying.
  if (!m_yillar.isEmpty()) {
    m_cmbYil->clear();
    for (const stokhareket::Yil& y : m_yillar) m_cmbYil->addItem(QString::number(y.yil), y.sirket);
  }
  m_edtOncekiKod->setText(stokhareket::OncekiKod(m_conn, fStokKodu));
  // Index 0 is the newest year, given the statement's descending order.
  m_cmbYil->setCurrentIndex(0);
  // fGercekKod true shadows the current code box, false the previous-code box; kullanilanKod()
  // follows the same flag.
  golge(m_edtStokKodu, fGercekKod);
  golge(m_edtOncekiKod, !fGercekKod);
}

QString TStokHareketPenceresi::kullanilanKod() const {
  return fGercekKod ? m_edtStokKodu->text() : m_edtOncekiKod->text();
}

QString TStokHareketPenceresi::plasiyerKodu() const { return m_user.CariPlasiyerKodu; }

// The key of the chosen year; empty while no year was read (the box then holds no key at all).
QString TStokHareketPenceresi::seciliYil() const { return m_cmbYil->currentData().toString(); }

// Does nothing without a previous code; otherwise swaps the code in use, for example from the
// current code to the previous one, moves the shadow and reloads with that code.
void TStokHareketPenceresi::btnOncekiKodClick() {
  if (m_edtOncekiKod->text().trimmed().isEmpty()) return;
  fGercekKod = !fGercekKod;
  golge(m_edtStokKodu, fGercekKod);
  golge(m_edtOncekiKod, !fGercekKod);
  Yukle();
}

void TStokHareketPenceresi::grdHareketDblClick() {
  // Only salesmen get the detail; with no row set or an empty grid nothing opens, and with no
  // current row the first row is used.
  if (!m_user.isSalesman() || !m_grid->rowSet() || m_grid->rowCount() == 0) return;
  const int r = m_grid->currentRow() >= 0 ? m_grid->currentRow() : 0;
  if (detayAc) detayAc(m_grid->model()->row(r));
}

// ------------------------------------------------------------------------- general window

TfrmTumStokHareket::TfrmTumStokHareket(db::Connection& conn, const TProgramUser& user, QWidget* parent)
    : TStokHareketPenceresi(conn, user, parent) {
  setObjectName(QStringLiteral("frmTumStokHareket"));
  setWindowTitle(QStringLiteral("Stok Hareket"));
  m_edtStokAdi = new QPlainTextEdit(m_ust);
  m_edtStokAdi->setObjectName(QStringLiteral("edtStokAdi"));
  m_edtStokAdi->setReadOnly(true);
  m_edtStokAdi->setFixedHeight(44);
  auto* l = new QHBoxLayout(m_ust);
  l->setContentsMargins(0, 0, 0, 0);
  l->addWidget(new QLabel(QStringLiteral("Stok Kodu"), m_ust));
  l->addWidget(m_edtStokKodu);
  l->addWidget(m_edtStokAdi, 1);
  l->addWidget(new QLabel(QStringLiteral("Önceki Kod"), m_ust));
  l->addWidget(m_edtOncekiKod);
  l->addWidget(m_btnOncekiKod);
  l->addWidget(new QLabel(QStringLiteral("Yıl"), m_ust));
  l->addWidget(m_cmbYil);

  // Entries in the entry colour, everything else in the exit colour.
  const grid::CellStyler renk = [](const grid::GridRow& r) {
    grid::CellStyle s;
    const bool giris = r.str(QStringLiteral("STHAR_GCKOD")).trimmed() == QLatin1String("G");
    s.state = giris ? QStringLiteral("giris") : QStringLiteral("cikis");
    s.background = giris ? QColor(255, 191, 191) : QColor(193, 255, 193);
    return s;
  };
  // BAKIYE is hidden yet summed, so its total can still appear in the footer; the G/C column is
  // locked.
  QVector<GridColumn> k{GridColumn{QStringLiteral("STHAR_TARIH"), QStringLiteral("Tarih"), 80, K::Date},
                        metin("FISNO", "Fiş No", 110), metin("STHAR_HTUR", "Tipi", 40), para("STHAR_NF", "Fiyat", 80),
                        para("KDVLI", "Kdv'li Fiyat", 80), metin("STHAR_DOVTIP", "Doviz Tipi", 60),
                        para("STHAR_DOVFIAT", "Döviz Fiyat", 80), metin("SUBE_KODU", "Şube Kodu", 60),
                        metin("DEPO_KODU", "Depo Kodu", 60), miktar("CLC_GIRIS_MIK", "Giriş Miktarı", 80),
                        miktar("CLC_CIKIS_MIK", "Çıkış Miktarı", 80), miktar("YBAKIYE", "Y. Bakiye", 80),
                        metin("ACIKLAMA", "Açıklama", 220),
                        miktar("BAKIYE", "Bakiye", 70).sumBy(grid::SumKind::Sum).hidden(),
                        metin("STHAR_GCKOD", "G/C", 30).locked()};
  // The styler goes on every column, so the whole row takes the entry or exit colour.
  for (GridColumn& c : k) c.withCellStyle(renk);
  m_grid->setColumns(k);
  m_grid->rememberLayout(QStringLiteral("grdTumStokHareket"), App().kontrolOzellikleri);
}

// The name is set first, then ortakDoldur() reads the years so that Yukle() has a year key.
void TfrmTumStokHareket::FormShow() {
  m_edtStokAdi->setPlainText(fStokAdi);
  ortakDoldur();
  Yukle();
}

void TfrmTumStokHareket::Yukle() {
  const QString yil = seciliYil();
  if (yil.isEmpty()) {
    m_grid->clear();
    return;
  }
  // The null customer code selects the all-account statement in Hareketler().
  m_grid->setRowSet(stokhareket::Hareketler(m_conn, kullanilanKod(), QString(), yil, m_yillar, plasiyerKodu()));
}

// ------------------------------------------------------------------------- customer window

TfrmStokHareket::TfrmStokHareket(db::Connection& conn, const TProgramUser& user, const TProperties& props,
                                 QWidget* parent)
    : TStokHareketPenceresi(conn, user, parent), m_props(props) {
  setObjectName(QStringLiteral("frmStokHareket"));
  setWindowTitle(QStringLiteral("Cari Bazda Stok Hareket"));
  m_edtStokAdi = salt(m_ust, "edtStokAdi");
  m_cmbCariKod = new QComboBox(m_ust);
  m_cmbCariKod->setObjectName(QStringLiteral("cmbCariKod"));
  m_cmbCariKod->setMinimumWidth(110);
  m_edtCariIsim = salt(m_ust, "edtCariIsim");
  // Two rows: product codes on the first, account and year on the second; column 2 takes the spare
  // width.
  auto* g = new QGridLayout(m_ust);
  g->setContentsMargins(0, 0, 0, 0);
  g->addWidget(new QLabel(QStringLiteral("Stok Kodu"), m_ust), 0, 0);
  g->addWidget(m_edtStokKodu, 0, 1);
  g->addWidget(m_edtStokAdi, 0, 2);
  g->addWidget(new QLabel(QStringLiteral("Önceki Kod"), m_ust), 0, 3);
  g->addWidget(m_edtOncekiKod, 0, 4);
  g->addWidget(m_btnOncekiKod, 0, 5);
  g->addWidget(new QLabel(QStringLiteral("Cari Kod"), m_ust), 1, 0);
  g->addWidget(m_cmbCariKod, 1, 1);
  g->addWidget(m_edtCariIsim, 1, 2);
  g->addWidget(new QLabel(QStringLiteral("Yıl"), m_ust), 1, 3);
  g->addWidget(m_cmbYil, 1, 4);
  g->setColumnStretch(2, 1);
  m_grid->setColumns({GridColumn{QStringLiteral("STHAR_TARIH"), QStringLiteral("Tarih"), 80, K::Date},
                      metin("FISNO", "Belge No", 110), metin("STHAR_HTUR", "Tip", 40), para("STHAR_NF", "Fiyat", 80),
                      para("KDVLI", "Kdv'li Fiyat", 80), metin("STHAR_DOVTIP", "Döviz Tipi", 60),
                      para("STHAR_DOVFIAT", "Döviz Fiyat", 80), metin("SUBE_KODU", "Şube Kodu", 60),
                      metin("DEPO_KODU", "Depo Kodu", 60), miktar("CLC_GIRIS_MIK", "Giriş Miktarı", 80),
                      miktar("CLC_CIKIS_MIK", "Çıkış Miktarı", 80)});
  m_grid->rememberLayout(QStringLiteral("grdCariStokHareket"), App().kontrolOzellikleri);
  connect(m_cmbCariKod, &QComboBox::activated, this, [this](int) { cmbCariKodClick(); });
}

void TfrmStokHareket::FormShow() {
  anaPencereRengi(this);
  m_edtStokAdi->setText(fStokAdi);
  m_cmbCariKod->clear();
  // The account box lists only the user's linked accounts, or only the user's own code when there
  // are none.
  m_cmbCariKod->addItems(stokhareket::BagliCariler(m_conn, m_user.AyniCari, m_user.CariKodu));
  // MatchFixedString compares without case, so the user's code is found even in other letter case;
  // when it is absent the first account is chosen.
  const int kendi = m_cmbCariKod->findText(m_user.CariKodu, Qt::MatchFixedString);
  m_cmbCariKod->setCurrentIndex(kendi >= 0 ? kendi : 0);
  // The shown name starts from the user record; a different account's name is read only after a
  // choice in the box.
  m_edtCariIsim->setText(m_user.Cariisim);
  ortakDoldur();
  Yukle();
  // For one company value three columns are hidden after the rows are loaded.
  if (m_props.FCompanyBr == QLatin1String("Korvi"))
    for (const char* f : {"KDVLI", "STHAR_DOVTIP", "STHAR_DOVFIAT"}) m_grid->setColumnVisible(QString::fromLatin1(f), false);
}

void TfrmStokHareket::cmbCariKodClick() {
  // The name follows the code picked (the code box offers only the linked accounts).
  m_edtCariIsim->setText(stokhareket::CariIsmi(m_conn, m_cmbCariKod->currentText()));
  // Reloads the movements for the newly chosen account.
  Yukle();
}

void TfrmStokHareket::Yukle() {
  const QString yil = seciliYil();
  // Both a year key and an account code are needed; otherwise the grid is emptied.
  if (yil.isEmpty() || m_cmbCariKod->currentText().isEmpty()) {
    m_grid->clear();
    return;
  }
  m_grid->setRowSet(
      stokhareket::Hareketler(m_conn, kullanilanKod(), m_cmbCariKod->currentText(), yil, m_yillar, plasiyerKodu()));
}

// ------------------------------------------------------------------------- detail

TFrmStokHareketDetay::TFrmStokHareketDetay(const grid::GridRow& row, QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FrmStokHareketDetay"));
  setWindowTitle(QStringLiteral("Stok Hareket Detay"));
  anaPencereRengi(this);
  // How each field's value is turned into text before it is shown.
  enum Bicim { Metin, Para, Oran, Tarih };
  struct Alan {
    const char* field;
    const char* caption;
    Bicim bicim;
  };
  // Each field is read from the row by name, formatted by its kind, put in a read-only box and
  // kept in m_alanlar under its field name so alan() can return the shown text.
  auto grup = [&](const char* baslik, std::initializer_list<Alan> alanlar) {
    auto* g = new QGroupBox(QString::fromUtf8(baslik), this);
    auto* f = new QFormLayout(g);
    for (const Alan& a : alanlar) {
      auto* e = salt(g, a.field);
      const QVariant v = row.value(QString::fromLatin1(a.field));
      QString t;
      switch (a.bicim) {
        // Money uses two decimals with a minus sign for negatives; the rate case shows whole
        // numbers only.
        case Para: t = fmt::mask(db::value::real(v), QStringLiteral(",0.00;-,0.00")); break;
        case Oran: t = fmt::mask(db::value::real(v), QStringLiteral(",0;-,0")); break;
        case Tarih: t = db::value::date(v).toString(QStringLiteral("dd.MM.yyyy")); break;
        case Metin: t = db::value::str(v); break;
      }
      e->setText(t);
      f->addRow(QString::fromUtf8(a.caption), e);
      m_alanlar.insert(QString::fromLatin1(a.field), e);
    }
    // Display only.
    g->setEnabled(false);
    return g;
  };
  auto* lyt = new QHBoxLayout(this);
  lyt->addWidget(grup("Hareket", {{"FISNO", "Fiş No", Metin},
                                  {"STHAR_HTUR", "Har.Tipi", Metin},
                                  {"STHAR_NF", "Net Fiyat", Para},
                                  {"STHAR_BF", "Brüt Fiyat", Para},
                                  {"STHAR_KDV", "KDV Oranı", Oran},
                                  {"PLASIYER_KODU", "Plasiyer Kodu", Metin},
                                  {"STHAR_ACIKLAMA", "Har.Açıklama", Metin},
                                  {"IRSALIYE_NO", "İrsaliye No", Metin},
                                  {"IRSALIYE_TARIH", "İrsaliye Tarihi", Tarih}}));
  lyt->addWidget(grup("İskontolar", {{"STHAR_SATISK1", "Sat. İsk.1 ", Para},
                                     {"STHAR_SATISK2", "Sat. İsk.2 ", Para},
                                     {"STRA_SATISK3", "Sat. İsk.3 ", Para},
                                     {"STRA_SATISK4", "Sat. İsk.4 ", Para},
                                     {"STRA_SATISK5", "Sat. İsk.5 ", Para},
                                     {"STRA_SATISK6", "Sat. İsk.6", Para},
                                     {"STHAR_MALFISK", "Mal Fazlası İsk.", Para},
                                     {"STHAR_ODEGUN", "Ödeme Günü", Metin},
                                     {"S_YEDEK2", "Dagıtıcı Kodu", Metin}}));
}

// Returns a null string for a field that is not shown in the dialog.
QString TFrmStokHareketDetay::alan(const QString& field) const {
  QLineEdit* e = m_alanlar.value(field);
  return e ? e->text() : QString();
}

// ------------------------------------------------------------------------- callers

void StokHareketGoster(db::Connection& conn, const TProgramUser& user, const QString& stokKodu, const QString& stokAdi,
                       QWidget* parent) {
  // The codes are set before execModal(), so the first show, which runs FormShow(), already sees
  // them.
  TfrmTumStokHareket frm(conn, user, parent);
  frm.fStokKodu = stokKodu;
  frm.fStokAdi = stokAdi;
  execModal(frm);
}

void CariStokHareketGoster(db::Connection& conn, const TProgramUser& user, const TProperties& props,
                           const QString& stokKodu, const QString& stokAdi, QWidget* parent) {
  // Same order as above, with the company properties passed in for the column choice in
  // FormShow().
  TfrmStokHareket frm(conn, user, props, parent);
  frm.fStokKodu = stokKodu;
  frm.fStokAdi = stokAdi;
  execModal(frm);
}
