/*
 * Builds the Cari Hareket tab and routes its buttons and double-clicks to the statement functions
 * and the address helpers. The constructor lays out the button row, the fixed-height monthly debt
 * panel, the movement grid and three read-only total boxes. It also gives the browser and
 * report-preview hooks defaults that the owner may replace. A load fills the grid and the boxes
 * from one statement result, and fills the monthly grid only when AylikBorcGoster is set. A
 * double-click is dispatched by its column: e-document, cargo, or an invoice column of a B or C
 * row.
 */
#include "account/CariHareketSayfasi.h"

#include "account/Adresler.h"
#include "account/CariHesap.h"
#include "core/ProgramUser.h"
#include "core/Properties.h"
#include "ui/common/Formats.h"
#include "ui/common/Prompter.h"
#include "ui/common/Rehber.h"
#include "ui/common/grid/Grid.h"
#include "ui/common/report/ReportOutput.h"

#include <QDesktopServices>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTableView>
#include <QVBoxLayout>

namespace {

using K = grid::ColumnKind;
// The money columns of both grids share this display mask.
const QString kMoney = QString::fromLatin1(fmt::kMoneyMask);

// The double-click handler reads these field names. EBELGE and KARGO hold the text "Getir" when
// there is something to open. The locked UUID, TIP, KARGOHTML and HAREKET_TURU columns carry what
// each jump needs.
QVector<grid::GridColumn> hareketKolonlari(const QIcon& yazici) {
  return {
      {QStringLiteral("TARIH"), QStringLiteral("Tarih"), 80, K::Date},
      {QStringLiteral("BELGE_NO"), QStringLiteral("Belge No"), 110},
      {QStringLiteral("ACIKLAMA"), QStringLiteral("Açıklama"), 240},
      {QStringLiteral("PLASIYER_KODU"), QStringLiteral("Plasiyer Kodu"), 80},
      {QStringLiteral("VADE_TARIHI"), QStringLiteral("Vade Tarihi"), 80, K::Date},
      grid::GridColumn{QStringLiteral("BORC"), QStringLiteral("Borç"), 100, K::Money}.withFormat(kMoney),
      grid::GridColumn{QStringLiteral("ALACAK"), QStringLiteral("Alacak"), 100, K::Money}.withFormat(kMoney),
      grid::GridColumn{QStringLiteral("BAKIYE"), QStringLiteral("Bakiye"), 100, K::Money}.withFormat(kMoney),
      grid::GridColumn{QStringLiteral("EBELGE"), QStringLiteral("E-Belge"), 70, K::IconByCode}.withIcons(
          {{QStringLiteral("Getir"), {yazici, QStringLiteral("Yazdır")}}}),
      grid::GridColumn{QStringLiteral("KARGO"), QStringLiteral("Kargo Nerede"), 80}.hidden(),
      grid::GridColumn{QStringLiteral("UUID"), QStringLiteral("UUID"), 80}.locked(),
      grid::GridColumn{QStringLiteral("TIP"), QStringLiteral("TIP"), 40}.locked(),
      grid::GridColumn{QStringLiteral("KARGOHTML"), QStringLiteral("KARGOHTML"), 80}.locked(),
      grid::GridColumn{QStringLiteral("HAREKET_TURU"), QStringLiteral("HAREKET_TURU"), 40}.locked(),
  };
}

// The fields of the columns that lead to the invoice (every column before "E-Belge").
bool faturaKolonu(const QString& field) {
  // The field is upper-cased here as well, so any casing matches. KARGO, EBELGE and the locked
  // columns are left out, so clicking them opens no invoice.
  static const QStringList kolonlar{"TARIH",        "BELGE_NO", "ACIKLAMA", "PLASIYER_KODU",
                                    "VADE_TARIHI", "BORC",     "ALACAK",   "BAKIYE"};
  return kolonlar.contains(field.toUpper());
}

QLineEdit* tutarKutusu(const QString& ad, QWidget* parent) {
  // Starts at "0,00", so the boxes read as zero before the first load.
  auto* e = new QLineEdit(QStringLiteral("0,00"), parent);
  e->setObjectName(ad);
  e->setReadOnly(true);
  e->setAlignment(Qt::AlignRight);
  e->setMinimumWidth(140);
  return e;
}

QGroupBox* kutuGrubu(const QString& ad, const QString& baslik, QLineEdit* kutu, QWidget* parent) {
  auto* g = new QGroupBox(baslik, parent);
  g->setObjectName(ad);
  auto* l = new QVBoxLayout(g);
  l->setContentsMargins(4, 2, 4, 2);
  l->addWidget(kutu);
  return g;
}

}  // namespace

TCariHareketSayfasi::TCariHareketSayfasi(db::Connection& conn, TProgramUser& user, const TProperties& props,
                                         QPushButton* btnYaslandirmaHesapla, QWidget* parent)
    : QWidget(parent), m_conn(conn), m_user(user), m_props(props) {
  setObjectName(QStringLiteral("pnlCariHareket"));
  // Default hooks. raporGoster previews over this widget's top-level window.
  adresAc = [](const QUrl& u) { QDesktopServices::openUrl(u); };
  raporGoster = [this](const report::Report& r, const QString& baslik) { report::preview(r, window(), baslik); };

  auto* btnCariHesap = new QPushButton(QStringLiteral("Cari Hesap Getir"), this);
  btnCariHesap->setObjectName(QStringLiteral("btnCariHesap"));
  auto* btnCariPrint = new QPushButton(QStringLiteral("Cari Hesap Yazdır"), this);
  btnCariPrint->setObjectName(QStringLiteral("btnCariPrint"));
  auto* btnOncekiSene = new QPushButton(QStringLiteral("Önceki Sene "), this);
  btnOncekiSene->setObjectName(QStringLiteral("btnOncekiSene"));
  auto* dugmeler = new QHBoxLayout;
  // The aging button comes from the caller and may be null. A null button is skipped here and is
  // not connected below.
  for (QPushButton* b : {btnCariHesap, btnCariPrint, btnYaslandirmaHesapla, btnOncekiSene}) {
    if (!b) continue;
    b->setMinimumSize(130, 30);
    dugmeler->addWidget(b);
  }
  dugmeler->addStretch(1);

  m_pnlAylik = new QFrame(this);
  m_pnlAylik->setObjectName(QStringLiteral("pnlAylikCari"));
  // The height is fixed, so the movement grid, which has the only stretch, takes the remaining
  // space.
  m_pnlAylik->setFixedHeight(120);
  m_aylik = new grid::Grid(m_pnlAylik);
  m_aylik->setObjectName(QStringLiteral("grdAylik"));
  m_aylik->setColumns({{QStringLiteral("SURE"), QStringLiteral("Tarih Aralığı"), 250},
                       grid::GridColumn{QStringLiteral("BORCT"), QStringLiteral("Borç"), 150, K::Money}.withFormat(kMoney)});
  auto* al = new QVBoxLayout(m_pnlAylik);
  al->setContentsMargins(0, 0, 0, 0);
  al->addWidget(m_aylik);

  m_grid = new grid::Grid(this);
  m_grid->setObjectName(QStringLiteral("grdCarihareket"));
  m_grid->setColumns(hareketKolonlari(QIcon::fromTheme(QStringLiteral("document-print"),
                                                       style()->standardIcon(QStyle::SP_FileDialogDetailedView))));
  m_grid->setGridStyle(AnaPencereGridStili(&props));
  m_grid->view()->horizontalHeader()->setMinimumHeight(40);
  m_grid->view()->setSelectionBehavior(QAbstractItemView::SelectRows);
  m_grid->view()->viewport()->setCursor(Qt::PointingHandCursor);
  // Double-clicks reach the handler with the row index and the column's field name.
  connect(m_grid, &grid::Grid::cellDoubleClicked, this, &TCariHareketSayfasi::grdCarihareketViewCellDblClick);

  m_borc = tutarKutusu(QStringLiteral("numBorcToplami"), this);
  m_alacak = tutarKutusu(QStringLiteral("numAlacakToplami"), this);
  m_bakiye = tutarKutusu(QStringLiteral("numBakiye"), this);
  auto* kutular = new QHBoxLayout;
  kutular->addStretch(1);
  kutular->addWidget(kutuGrubu(QStringLiteral("grpBorcToplami"), QStringLiteral("Borç Toplamı"), m_borc, this));
  kutular->addWidget(kutuGrubu(QStringLiteral("grpAlacakToplami"), QStringLiteral("Alacak Toplamı"), m_alacak, this));
  m_grpBakiye = kutuGrubu(QStringLiteral("grpBakiye"), QStringLiteral("Borç Bakiye"), m_bakiye, this);
  kutular->addWidget(m_grpBakiye);

  auto* lyt = new QVBoxLayout(this);
  lyt->setContentsMargins(2, 2, 2, 2);
  lyt->addLayout(dugmeler);
  lyt->addWidget(m_pnlAylik);
  lyt->addWidget(m_grid, 1);
  lyt->addLayout(kutular);

  connect(btnCariHesap, &QPushButton::clicked, this, &TCariHareketSayfasi::btnCariHesapClick);
  connect(btnCariPrint, &QPushButton::clicked, this, &TCariHareketSayfasi::btnCariPrintClick);
  connect(btnOncekiSene, &QPushButton::clicked, this, &TCariHareketSayfasi::btnOncekiSeneClick);
  if (btnYaslandirmaHesapla)
    connect(btnYaslandirmaHesapla, &QPushButton::clicked, this, &TCariHareketSayfasi::btnYaslandirmaHesaplaClick);
}

void TCariHareketSayfasi::btnCariHesapClick() {
  // The wait window is switched on first. The guard's destructor switches it off on every exit,
  // including when CariHareketGetir throws db::DbError.
  if (bekle) bekle(true);
  struct Bitir {
    std::function<void(bool)>& f;
    ~Bitir() {
      if (f) f(false);
    }
  } bitir{bekle};
  // The panel's visibility follows the setting on each load, so a changed setting takes effect at
  // the next click.
  m_pnlAylik->setVisible(m_props.AylikBorcGoster);
  const CariHareketSonuc s = CariHareketGetir(m_conn, m_user.CariKodu);
  // With no movement, the grid is cleared and the boxes are zeroed; any totals the procedure
  // returned are not shown.
  if (s.bos()) {
    CariHesapTemizle();
  } else {
    m_grid->setRowSet(s.satirlar);
    // Example: borc 150 and alacak 200 show 50 under "Alacak Bakiye". The caption is set only
    // here, so clearing leaves the last caption in place.
    const BakiyeGosterimi b = BakiyeHesapla(s.borc, s.alacak);
    kutulariYaz(s.borc, s.alacak, b.tutar);
    m_grpBakiye->setTitle(b.baslik);
  }
  // The monthly debt is queried only when the setting shows its panel.
  if (m_props.AylikBorcGoster) m_aylik->setRowSet(AylikBorcGetir(m_conn, m_user.CariKodu));
}

void TCariHareketSayfasi::kutulariYaz(double borc, double alacak, double bakiye) {
  m_borc->setText(fmt::money(borc));
  m_alacak->setText(fmt::money(alacak));
  m_bakiye->setText(fmt::money(bakiye));
}

void TCariHareketSayfasi::CariHesapTemizle() {
  m_grid->clear();
  kutulariYaz(0, 0, 0);  // the balance caption stays as it was
}

// Prints the current user's customer; CariHesapYazdir itself accepts any code.
void TCariHareketSayfasi::btnCariPrintClick() { CariHesapYazdir(m_user.CariKodu); }

void TCariHareketSayfasi::CariHesapYazdir(const QString& cariKod) {
  const auto r = CariHareketRaporu(m_conn, cariKod, m_props.FirmaUnvan);
  // A customer with no movement gets no preview and no message.
  if (r && raporGoster) raporGoster(*r, QStringLiteral("Cari Hareket"));
}

void TCariHareketSayfasi::btnOncekiSeneClick() {
  // For the previous year, the head lines come from the user context, whereas the current-year
  // print takes them from the procedure's output.
  const CariBaslik cari{m_user.CariKodu, m_user.Cariisim, m_user.CariAdres, m_user.CariIl, m_user.CariIlce, m_user.CariTel};
  const auto r = OncekiSeneRaporu(m_conn, cari, m_props.FirmaUnvan);
  if (!r) {
    MesajGoster(QString::fromUtf8(kOncekiSeneBos), mtOlumlu);
    return;
  }
  if (raporGoster) raporGoster(*r, QStringLiteral("Cari Hareket"));
}

void TCariHareketSayfasi::btnYaslandirmaHesaplaClick() {
  YaslandirmaRaporu(m_conn, m_user.CariKodu, m_props, m_user, raporGoster);
}

void TCariHareketSayfasi::grdCarihareketViewCellDblClick(int row, const QString& field) {
  // A row below zero is ignored.
  if (row < 0) return;
  const grid::GridRow r = m_grid->model()->row(row);
  const QString f = field.toUpper();
  if (f == QLatin1String("EBELGE")) {
    // Only rows that the server marked "Getir" have a document to open.
    if (r.str(QStringLiteral("EBELGE")) != QLatin1String("Getir") || !adresAc) return;
    const QUrl adres =
        EBelgeAdresi(m_props.MusteriID, r.str(QStringLiteral("UUID")), r.str(QStringLiteral("TIP")), m_props.EBelgeAdres);
    // An invalid address means the portal setting is not an http(s) address with a host, so the
    // user is told where it is set.
    if (adres.isValid())
      adresAc(adres);
    else
      MesajGoster(QString::fromUtf8(kEBelgeAdresiYok), mtDikkat);
    return;
  }
  if (f == QLatin1String("KARGO")) {
    // A cargo row without "Getir", or with tracking text that is not an http(s) address, opens
    // nothing and shows no message.
    if (r.str(QStringLiteral("KARGO")) != QLatin1String("Getir")) return;
    // Only a web address of the tracking service is opened, never a file or a program.
    if (const auto url = AcilabilirAdres(r.str(QStringLiteral("KARGOHTML"))); url && adresAc) adresAc(*url);
    return;
  }
  // Any other column, hidden or locked, opens no invoice.
  if (!faturaKolonu(f)) return;
  const QString tur = r.str(QStringLiteral("HAREKET_TURU")).trimmed().toUpper();
  // Only movement types B and C lead to an invoice. The type is trimmed and upper-cased first, so
  // " b" also qualifies.
  if (tur != QLatin1String("B") && tur != QLatin1String("C")) return;
  // The detail window gets the row's document number and date together with the current user's
  // customer code and name.
  if (faturaDetayAc)
    faturaDetayAc({r.str(QStringLiteral("BELGE_NO")), m_user.CariKodu, db::value::date(r.value(QStringLiteral("TARIH"))),
                   m_user.Cariisim});
}

// These accessors return the boxes' formatted display text, not the numbers.
QString TCariHareketSayfasi::borcToplami() const { return m_borc->text(); }
QString TCariHareketSayfasi::alacakToplami() const { return m_alacak->text(); }
QString TCariHareketSayfasi::bakiye() const { return m_bakiye->text(); }
QString TCariHareketSayfasi::bakiyeBasligi() const { return m_grpBakiye->title(); }

// The layout is stored under the key "grdCarihareket".
void TCariHareketSayfasi::duzeniHatirla(TPropertyStore* store) {
  m_grid->rememberLayout(QStringLiteral("grdCarihareket"), store);
}
