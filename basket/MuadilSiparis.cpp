/*
 * Lists the products of one equivalent group in a tool dialog and lets the user add one of them to
 * the basket. The opener sets the public f* fields before showing. The first show loads the rows,
 * applies those flags and captions, and places a quantity box and an Ekle button in each row. Ekle
 * runs the typed quantity through dogrudanDenetle and dogrudanYaz on the shared TStokBilgi and
 * accepts the dialog when the write is done. Pictures and stock movements are only emitted as
 * signals for the opener to handle.
 */
#include "basket/MuadilSiparis.h"

#include "basket/DogrudanSepet.h"
#include "basket/StokBilgi.h"
#include "basket/TakipSql.h"
#include "catalogue/StokListesi.h"
#include "core/ProgramUser.h"
#include "core/Properties.h"
#include "core/db/Query.h"
#include "ui/common/grid/Grid.h"

#include <QAction>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIntValidator>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QShortcut>
#include <QTableView>
#include <QVBoxLayout>

namespace sepet {

using grid::ColumnKind;
using grid::GridColumn;
using grid::GridRow;

// All rows are fetched at once so the grid's row count, which FormShow loops over to place
// widgets, covers every product; ISPLASIYER is bound as 1 or 0.
db::RowSetPtr muadilStoklari(db::Connection& conn, const TProgramUser& user, const QString& muadilKod) {
  db::Query q(conn, sql::takip::MuadilStok);
  q.bind(QStringLiteral("CARIKOD"), user.CariKodu);
  q.bind(QStringLiteral("MUADILID"), muadilKod);
  q.bind(QStringLiteral("ISPLASIYER"), user.isSalesman() ? 1 : 0);
  q.open();
  q.rowSet()->fetchAll();
  return q.rowSet();
}

TfrmMuadilSiparis::TfrmMuadilSiparis(db::Connection& conn, const TProgramUser& user, const TProperties& props,
                                     TStokBilgi& bilgi, QWidget* parent)
    : QDialog(parent, Qt::Tool), m_conn(conn), m_user(user), m_props(props), m_bilgi(bilgi) {
  setObjectName(QStringLiteral("frmMuadilSiparis"));
  setWindowTitle(QStringLiteral("Muadil"));
  resize(1236, 394);
  auto* l = new QVBoxLayout(this);
  m_grid = new grid::Grid(this);
  m_grid->setObjectName(QStringLiteral("grdMuadil"));
  auto ikon = [](const char* alan, const char* baslik, int genislik, const grid::IconMap& m) {
    return GridColumn{QString::fromUtf8(alan), QString::fromUtf8(baslik), genislik, ColumnKind::IconByCode}.withIcons(m);
  };
  grid::IconMap durum;
  // The three status columns share one map from every known status code to its catalogue icon.
  for (const katalog::StokDurumKodu& d : katalog::stokDurumKodlari())
    durum.insert(QLatin1String(d.kod), {katalog::katalogSimgesi(d.resim), {}});
  grid::IconMap alim;
  // The purchase/basket column's icons are keyed by digit combinations written in ascending order,
  // such as "13" or "234".
  for (const char* k : {"1", "2", "3", "4", "12", "13", "14", "23", "24", "34", "123", "124", "134", "234", "1234"})
    alim.insert(QLatin1String(k), {katalog::alimSimgesi(QLatin1String(k)), {}});
  // Balance columns start hidden and are styled per row by katalog::bakiyeStili; only the first
  // balance column passes ilk as true.
  auto bakiye = [](const char* alan, const char* baslik, bool ilk) {
    const QString a = QString::fromUtf8(alan);
    return GridColumn{a, QString::fromUtf8(baslik), 60, ColumnKind::Quantity}.hidden().withCellStyle(
        [a, ilk](const GridRow& r) { return katalog::bakiyeStili(r, a, ilk); });
  };
  const QString para = QStringLiteral(",0.00;-,0.00");
  // The last two columns compute an empty value and hold no data; they only carry the box and
  // button placed by FormShow.
  m_grid->setColumns({
      ikon("IMG", "Resim", 45, {{QStringLiteral("1"), {katalog::katalogSimgesi(18), {}}}}),
      {QStringLiteral("STOK_KODU"), QStringLiteral("Stok Kodu"), 110},
      {QStringLiteral("STOK_ADI"), QStringLiteral("Stok Adı"), 230},
      {QStringLiteral("MARKA"), QStringLiteral("Marka"), 80},
      {QStringLiteral("URETICI_KODU"), QStringLiteral("ORJİNAL KODU"), 100},
      GridColumn{QStringLiteral("br1_payda"), QStringLiteral("Min Sip"), 50, ColumnKind::Integer},
      GridColumn{QStringLiteral("br2_payda"), QStringLiteral("Koli Adet"), 65, ColumnKind::Integer},
      ikon("STOKICON", "Alım /Sepet", 80, alim),
      ikon("STOK_DURUM", "Stok Durum", 80, durum),
      ikon("STOK_DURUM1", "Durum 1", 55, durum).hidden(),
      ikon("STOK_DURUM2", "Durum 2", 55, durum).hidden(),
      bakiye("STOK_BAKIYE", "Bakiye", true),
      bakiye("STOK_BAKIYE1", "Bakiye 1", false),
      bakiye("STOK_BAKIYE2", "Bakiye 2", false),
      GridColumn{QStringLiteral("NETMALIYET"), QStringLiteral("Net Maliyet"), 80, ColumnKind::Money}.withFormat(para),
      GridColumn{QStringLiteral("KDVNETMALIYET"), QStringLiteral("KDV'li Net Maliyet"), 120, ColumnKind::Money}
          .withFormat(para),
      GridColumn{QStringLiteral("MIKTAR_GIRIS"), QStringLiteral("Miktar"), 70}.computedBy(
          [](const GridRow&) { return QVariant(); }),
      GridColumn{QStringLiteral("EKLE"), QString(), 60}.computedBy([](const GridRow&) { return QVariant(); }),
  });
  l->addWidget(m_grid, 1);
  auto* alt = new QHBoxLayout;
  alt->addStretch(1);
  auto* kapat = new QPushButton(QStringLiteral("Kapat"), this);
  kapat->setObjectName(QStringLiteral("btnKapat"));
  alt->addWidget(kapat);
  l->addLayout(alt);
  connect(kapat, &QPushButton::clicked, this, &QDialog::reject);  // Escape does the same

  // Only a double click on the IMG column, matched ignoring case, of a real row whose IMG reads 1
  // emits resimGoster.
  connect(m_grid, &grid::Grid::cellDoubleClicked, this, [this](int row, const QString& field) {
    if (field.compare(QLatin1String("IMG"), Qt::CaseInsensitive) != 0 || row < 0) return;
    const GridRow r = m_grid->model()->row(row);
    if (r.str(QStringLiteral("IMG")).trimmed() == QLatin1String("1"))
      emit resimGoster(r.str(QStringLiteral("STOK_KODU")), r.str(QStringLiteral("STOK_ADI")));
  });
  QMenu* m = m_grid->contextMenu();
  // Both entries go before the menu's current first action; for an empty menu value(0) is null and
  // insertAction appends.
  for (const auto& [ad, metin, cari] : {std::tuple{"mnStokHareket", "Stok Hareket", false},
                                        std::tuple{"mnCariStokHareket", "Cari Bazda Stok Hareket", true}}) {
    auto* a = new QAction(QString::fromUtf8(metin), m);
    a->setObjectName(QLatin1String(ad));
    m->insertAction(m->actions().value(0), a);
    // The second entry emits cari as true, which the opener forwards as the customer-based
    // movement request.
    connect(a, &QAction::triggered, this, [this, cari = cari] {
      if (m_grid->rowCount() == 0 || m_grid->currentRow() < 0) return;
      const GridRow r = m_grid->currentRowData();
      emit stokHareketGoster(r.str(QStringLiteral("STOK_KODU")), r.str(QStringLiteral("STOK_ADI")), cari);
    });
  }
}

void TfrmMuadilSiparis::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  // FormShow runs on the first show only, so showing the dialog again keeps the loaded rows and
  // the typed quantities.
  if (m_gosterildi) return;
  m_gosterildi = true;
  FormShow();
}

void TfrmMuadilSiparis::FormShow() {
  // The f* fields are read here once, so they must be set before the first show; later changes
  // have no effect.
  if (auto* a = m_grid->contextMenu()->findChild<QAction*>(QStringLiteral("mnStokHareket")))
    a->setVisible(fStokHareketVisible);
  m_grid->setRowSet(muadilStoklari(m_conn, m_user, fMuadilID));
  m_grid->setColumnVisible(QStringLiteral("STOK_DURUM"), fStokDurumVisible);
  m_grid->setColumnVisible(QStringLiteral("STOK_DURUM1"), fStokDurum1Visible);
  m_grid->setColumnVisible(QStringLiteral("STOK_DURUM2"), fStokDurum2Visible);
  m_grid->setColumnVisible(QStringLiteral("STOK_BAKIYE"), fStokBakiyeVisible);
  m_grid->setColumnVisible(QStringLiteral("STOK_BAKIYE1"), fStokBakiye1Visible);
  m_grid->setColumnVisible(QStringLiteral("STOK_BAKIYE2"), fStokBakiye2Visible);
  m_grid->setColumnVisible(QStringLiteral("br2_payda"), fKoliVisible);
  m_grid->setColumnCaption(QStringLiteral("STOK_BAKIYE"), fStokBakiyeCaption);
  m_grid->setColumnCaption(QStringLiteral("STOK_BAKIYE1"), fStokBakiye1Caption);
  m_grid->setColumnCaption(QStringLiteral("STOK_BAKIYE2"), fStokBakiye2Caption);
  // The quantity box and the add button of every row.
  const int mk = m_grid->columnIndex(QStringLiteral("MIKTAR_GIRIS")), ek = m_grid->columnIndex(QStringLiteral("EKLE"));
  // m_miktar maps each row number to its box, and ekleClick finds a row's box through it.
  m_miktar.clear();
  for (int row = 0; row < m_grid->rowCount(); ++row) {
    // Each box starts at 0, which dogrudanDenetle refuses as below one piece until the user types
    // a quantity.
    auto* miktar = new QLineEdit(QStringLiteral("0"));
    miktar->setObjectName(QStringLiteral("edtMiktar%1").arg(row));
    miktar->setAlignment(Qt::AlignRight);
    // A screen reader tells the rows' boxes and buttons apart by their product.
    const QString kod = m_grid->model()->row(row).str(QStringLiteral("STOK_KODU")).trimmed();
    miktar->setAccessibleName(QStringLiteral("Miktar ") + kod);
    // setIndexWidget hands the box to the view, which takes ownership of it; the button below is
    // placed the same way.
    m_grid->view()->setIndexWidget(m_grid->model()->index(row, mk), miktar);
    m_miktar.insert(row, miktar);
    auto* ekle = new QPushButton(QStringLiteral("Ekle"));
    ekle->setObjectName(QStringLiteral("btnEkle%1").arg(row));
    ekle->setAccessibleName(QStringLiteral("Ekle ") + kod);
    m_grid->view()->setIndexWidget(m_grid->model()->index(row, ek), ekle);
    // The button passes its row number, which ekleClick uses to find both the box and the
    // product's row.
    connect(ekle, &QPushButton::clicked, this, [this, row] { ekleClick(row); });
  }
}

bool TfrmMuadilSiparis::ekleClick(int row) {
  QLineEdit* kutu = m_miktar.value(row);
  // A row without a box, or one beyond the grid, returns false without touching the basket.
  if (!kutu || row >= m_grid->rowCount()) return false;
  const GridRow r = m_grid->model()->row(row);
  const DogrudanDenetim d = dogrudanDenetle(m_conn, m_user, m_props, m_bilgi, r.str(QStringLiteral("STOK_KODU")),
                                            kutu->text(), QStringLiteral("muadil"));
  if (!d.miktar) {
    // For a quantity fault the row's quantity cell becomes current and its text is selected for
    // retyping; other refusals leave the focus as it was.
    if (d.miktarHatali) {
      m_grid->setCurrentCell(row, QStringLiteral("MIKTAR_GIRIS"));
      kutu->setFocus();
      kutu->selectAll();
    }
    return false;
  }
  dogrudanYaz(m_conn, m_user, m_bilgi, *d.miktar);
  // Accepting right after the write closes the window, so each Ekle adds one product, and muadilAc
  // then returns true.
  accept();
  return true;
}

}  // namespace sepet
