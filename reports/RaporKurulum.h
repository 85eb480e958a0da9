#pragma once
// How the main window takes the reports: one call builds the lists on its stock, salesman and
// sales-support pages (found under the window by their names), one adds the stock movement
// entries to a product grid's menu.
//
//   m_raporlar = RaporSayfalariniKur(m_data->dbSirket, *m_user, this);
//   StokHareketMenusuEkle(m_arama->grdArama(), m_data->dbSirket, *m_user, *m_props);
#include "reports/RaporSayfalari.h"

class TProperties;
namespace grid {
class Grid;
}

TRaporSayfalari* RaporSayfalariniKur(db::Connection& conn, TProgramUser& user, QWidget* anaPencere);

// "Stok Hareket" and "Cari Bazda Stok Hareket" (Ctrl+W) on the grid's menu, for its focused
// row; nothing happens while the grid has no rows. Added once per grid.
void StokHareketMenusuEkle(grid::Grid* grid, db::Connection& conn, const TProgramUser& user, const TProperties& props);
