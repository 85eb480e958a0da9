/*
 * Shows one customer's orders, either approved or not approved, as an order grid above a line grid
 * in a splitter. yukle reads the orders and, when there are any, the lines of all of them in one
 * query; satirlariGoster then filters those lines in memory by the current order's siparis_no each
 * time the current row changes. The context menu's action hands the current order number on
 * through sepeteEkleIstendi. Column layouts are remembered under object names that differ between
 * the two pages.
 */
#include "orders/MusteriSiparisleri.h"

#include "core/db/Query.h"
#include "orders/KuyrukSql.h"
#include "ui/common/grid/Grid.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QSplitter>
#include <QVBoxLayout>

namespace siparis {

namespace {

using grid::ColumnKind;
using grid::GridColumn;
const QString kNo = QStringLiteral("siparis_no");

// Unapproved orders show number, date, total and message; approved ones add ERP number, approver,
// transferrer and transfer date before the total, and the reply after the message.
QVector<GridColumn> baslikKolonlari(bool onaylanmis) {
  // Shows negatives with a leading minus and sums the column.
  const GridColumn toplam = GridColumn{QStringLiteral("genel_toplam"), QStringLiteral("Genel Toplam"), 100,
                                       ColumnKind::Money}
                                .withFormat(QStringLiteral(",0.00;-,0.00"))
                                .sumBy(grid::SumKind::Sum);
  const GridColumn mesaj{QStringLiteral("siparis_not"), QStringLiteral("Mesaj"), 220};
  QVector<GridColumn> k{GridColumn{kNo, QStringLiteral("Siparis No"), 80, ColumnKind::Integer},
                        GridColumn{QStringLiteral("tarih"), QStringLiteral("Tarih"), 140, ColumnKind::DateTime}};
  if (!onaylanmis) return k << toplam << mesaj;
  return k << GridColumn{QStringLiteral("ENTEGRE_NO"), QStringLiteral("Entegre No"), 100}
           << GridColumn{QStringLiteral("ONAYLAYAN"), QStringLiteral("Onaylayan"), 80}
           << GridColumn{QStringLiteral("AKTARAN"), QStringLiteral("Aktaran"), 80}
           << GridColumn{QStringLiteral("onay_tarih"), QStringLiteral("Aktarım Tarihi"), 140, ColumnKind::DateTime}
           << toplam << mesaj << GridColumn{QStringLiteral("siparis_yanit"), QStringLiteral("Yanıt"), 220};
}

// Approved lines add the user who saved and the user who sent them; the net amount and the
// VAT-inclusive amount are summed.
QVector<GridColumn> satirKolonlari(bool onaylanmis) {
  auto para = [](const char* alan, const char* baslik) {
    return GridColumn{QLatin1String(alan), QString::fromUtf8(baslik), 130, ColumnKind::Money}.withFormat(
        QStringLiteral(",0.00;-,0.00"));
  };
  QVector<GridColumn> k{{QStringLiteral("stok_kodu"), QStringLiteral("Stok Kodu"), 110},
                        {QStringLiteral("stok_adi"), QStringLiteral("Stok Adı"), 250},
                        {QStringLiteral("URETICI_KODU"), QStringLiteral("Üretici Kodu"), 110}};
  if (onaylanmis)
    k << GridColumn{QStringLiteral("KAYIT_ID"), QStringLiteral("Kaydeden"), 80}
      << GridColumn{QStringLiteral("GONDEREN_ID"), QStringLiteral("Gönderen"), 80};
  return k << GridColumn{QStringLiteral("miktar"), QStringLiteral("Miktar"), 60, ColumnKind::Quantity}
           << para("net_fiat", "Net Fiyat") << para("nettutar", "Net Tutar").sumBy(grid::SumKind::Sum)
           << para("kdvnettutar", "Kdv Dahil Net Tutar ").sumBy(grid::SumKind::Sum);
}

}  // namespace

TMusteriSiparisSayfasi::TMusteriSiparisSayfasi(bool onaylanmis, TPropertyStore* store, QWidget* parent)
    : QWidget(parent), m_onaylanmis(onaylanmis) {
  const QString ad = onaylanmis ? QStringLiteral("Onaylanmis") : QStringLiteral("Onaylanmamis");
  // "Onaylanmis" or "Onaylanmamis" goes into every object name, so each page's grids keep their
  // own layout.
  setObjectName(QStringLiteral("pnl") + ad);
  m_baslik = new grid::Grid;
  m_baslik->setObjectName(QStringLiteral("grd") + ad);
  m_baslik->setColumns(baslikKolonlari(onaylanmis));
  m_satir = new grid::Grid;
  m_satir->setObjectName(QStringLiteral("grd") + ad + QStringLiteral("StokBilgileri"));
  m_satir->setColumns(satirKolonlari(onaylanmis));
  // Layouts are keyed by the object names set above, so those names must be set before this call.
  m_baslik->rememberLayout(m_baslik->objectName(), store);
  m_satir->rememberLayout(m_satir->objectName(), store);
  auto* alt = new QWidget;
  auto* al = new QVBoxLayout(alt);
  al->setContentsMargins(0, 0, 0, 0);
  al->addWidget(new QLabel(QStringLiteral("Stok Bilgileri")));
  al->addWidget(m_satir, 1);
  auto* bolucu = new QSplitter(Qt::Vertical);
  bolucu->addWidget(m_baslik);
  bolucu->addWidget(alt);
  bolucu->setStretchFactor(0, 1);
  bolucu->setStretchFactor(1, 1);
  auto* l = new QVBoxLayout(this);
  l->setContentsMargins(0, 0, 0, 0);
  l->addWidget(bolucu);
  connect(m_baslik, &grid::Grid::currentRowChanged, this, [this](int) { satirlariGoster(); });
  m_mnSepeteEkle = new QAction(QStringLiteral("Sipariş içeriğini sepete ekle"), this);
  m_mnSepeteEkle->setObjectName(QStringLiteral("mnSiparisSepeteEkle"));
  // Goes before the menu's first action; with an empty menu value(0) is null, and Qt then appends
  // the action.
  m_baslik->contextMenu()->insertAction(m_baslik->contextMenu()->actions().value(0), m_mnSepeteEkle);
  connect(m_mnSepeteEkle, &QAction::triggered, this, [this] {
    // Nothing is emitted without a row set or a current row.
    if (m_baslik->rowSet() && m_baslik->currentRow() >= 0) emit sepeteEkleIstendi(m_baslik->currentRowData().integer(kNo));
  });
}

void TMusteriSiparisSayfasi::yukle(db::Connection& conn, const QString& cariKod) {
  const QString onay = m_onaylanmis ? QStringLiteral("E") : QStringLiteral("H");
  db::Query q(conn, sql::kuyruk::Siparis);
  q.bind(QStringLiteral("CARIKOD"), cariKod).bind(QStringLiteral("ONAY"), onay);
  q.open();
  db::RowSetPtr basliklar = q.rowSet();
  basliklar->fetchAll();
  // Cleared first, so a customer with no orders shows none of the previous customer's lines.
  m_tumSatirlar.reset();
  // Lines are read only when there are orders to show them for.
  if (basliklar->fetchedCount() > 0) {
    db::Query s(conn, sql::kuyruk::SiparisDetay);
    s.bind(QStringLiteral("CARIKOD"), cariKod).bind(QStringLiteral("ONAY"), onay);
    s.open();
    m_tumSatirlar = s.rowSet();
    m_tumSatirlar->fetchAll();
  }
  m_baslik->setRowSet(basliklar);
  if (m_baslik->rowCount() > 0) m_baslik->setCurrentCell(0, kNo);
  // Called directly so that the line grid is filled, or cleared when there are no rows.
  satirlariGoster();
}

void TMusteriSiparisSayfasi::satirlariGoster() {
  const int r = m_baslik->currentRow();
  // With no lines read, or no current order, the line grid is emptied.
  if (!m_tumSatirlar || r < 0) {
    m_satir->clear();
    return;
  }
  const int no = m_baslik->currentRowData().integer(kNo);
  // Copies into a new in-memory row set with the same columns only the rows of the current order:
  // with order 1045 current, only rows whose siparis_no is 1045. All lines are scanned on each row
  // change.
  auto secilen = std::make_shared<db::MemoryRowSet>(m_tumSatirlar->columns());
  const int noKolonu = m_tumSatirlar->columnIndex(kNo);
  QVector<QVariant> satir(m_tumSatirlar->columnCount());
  for (int i = 0; i < m_tumSatirlar->fetchedCount(); ++i) {
    if (db::value::integer(m_tumSatirlar->value(i, noKolonu)) != no) continue;
    for (int c = 0; c < satir.size(); ++c) satir[c] = m_tumSatirlar->value(i, c);
    secilen->addRow(satir);
  }
  m_satir->setRowSet(secilen);
}

}  // namespace siparis
