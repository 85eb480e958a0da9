/*
 * Builds the shared sample for the grid tests: a set of columns of many kinds, an in-memory row
 * set whose values follow those columns in order, and a grid that ties the two together. fields()
 * is derived from columns() plus a trailing KAMPANYA field, so rows() and any row set built by
 * hand must give their values in that same order, with KAMPANYA last. makeGrid sets the columns,
 * then the row styler, then the row set, and gives the widget a fixed size.
 */
#include "tests/common/grid/GridSample.h"

#include <QPixmap>

namespace gridtest {

grid::IconMap stateIcons() {
  auto icon = [](Qt::GlobalColor c) {
    QPixmap pm(16, 16);
    pm.fill(c);
    return QIcon(pm);
  };
  // Each code maps to a solid 16x16 pixmap and a caption. "5YOK" has an empty caption, which the
  // copy test relies on to get the code itself back.
  return {{QStringLiteral("1VAR"), {icon(Qt::green), QStringLiteral("Var")}},
          {QStringLiteral("5YOK"), {icon(Qt::red), QString()}}};
}

QVector<grid::GridColumn> columns() {
  using grid::ColumnKind;
  using grid::SumKind;
  return {
      grid::GridColumn{"STOK_KODU", "STOK KODU", 110}.sumBy(SumKind::Count),
      {"STOK_ADI", "ÜRÜN ADI", 200},
      grid::GridColumn{"DURUM", "Stok", 50, ColumnKind::IconByCode}.withIcons(stateIcons()),
      grid::GridColumn{"MIKTAR", "MİKTAR", 60, ColumnKind::Quantity}.sumBy(SumKind::Sum),
      grid::GridColumn{"TUTAR", "TUTAR", 80, ColumnKind::Money}.withFormat(",0.00 TL;-,0.00 TL").sumBy(SumKind::Sum).cost(),
      grid::GridColumn{"FIYAT", "FİYAT", 70, ColumnKind::Money}.sumBy(SumKind::Average),
      {"ISK", "İSK %", 40, ColumnKind::Percent},
      {"TARIH", "TARİH", 80, ColumnKind::Date},
      {"ONAY", "ONAY", 40, ColumnKind::Flag},
      grid::GridColumn{"NOT", "NOT", 100}.hidden(),
      grid::GridColumn{"RENK", "RENK", 30, ColumnKind::Integer}.locked(),
      {"IMG", "", 42, ColumnKind::Picture},
  };
}

QStringList fields() {
  QStringList out;
  // Field order is the declaration order of the columns, which is the order every row's values
  // must follow.
  for (const grid::GridColumn& c : columns()) out << c.field;
  return out << QStringLiteral("KAMPANYA");
}

db::RowSetPtr rows(int n) {
  auto rs = std::make_shared<db::MemoryRowSet>(fields());
  for (int i = 1; i <= n; ++i) {
    // Worked row for i = 7: "S0007", "Ürün 7", "1VAR" (odd i), MIKTAR 7, TUTAR 1.5, FIYAT 7, ISK
    // 5.0, date 2024-01-08, ONAY "E", empty NOT, RENK 0, no picture, KAMPANYA 0. For i = 3,
    // KAMPANYA is 1.
    rs->addRow({QStringLiteral("S%1").arg(i, 4, 10, QLatin1Char('0')), QStringLiteral("Ürün %1").arg(i),
                i % 2 ? QStringLiteral("1VAR") : QStringLiteral("5YOK"), double(i), 1.5, double(i), 5.0,
                QDate(2024, 1, 1).addDays(i), i % 2 ? "E" : "H", QString(), 0, QByteArray(), i % 3 == 0 ? 1 : 0});
  }
  return rs;
}

std::unique_ptr<grid::Grid> makeGrid(db::RowSetPtr rows) {
  auto g = std::make_unique<grid::Grid>();
  g->setColumns(columns());
  // Rows whose KAMPANYA reads above zero get kCampaignStyle; every other row gets an empty style
  // string.
  g->setRowStyler([](const grid::GridRow& r) { return r.integer("KAMPANYA") > 0 ? grid::kCampaignStyle : QString(); });
  g->setRowSet(std::move(rows));
  g->resize(900, 400);
  return g;
}

}  // namespace gridtest
