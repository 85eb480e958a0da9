#pragma once
// A small stock list for the grid tests: columns of every kind over rows built in memory.
#include "ui/common/grid/Grid.h"

namespace gridtest {

// The codes of the state column and their pictures ("5YOK" has a picture without a text).
grid::IconMap stateIcons();

// STOK_KODU text (counted), STOK_ADI text, DURUM icon by code, MIKTAR quantity (summed),
// TUTAR money with " TL" (summed), FIYAT money (averaged), ISK percent, TARIH date, ONAY flag,
// NOT text, RENK integer (locked hidden), IMG picture.
QVector<grid::GridColumn> columns();

// Rows 1..n: STOK_KODU "S0001"..., MIKTAR i, TUTAR 1.5, FIYAT i, KAMPANYA 1 on every third row.
db::RowSetPtr rows(int n);

// The fields of columns() plus KAMPANYA, for rows built by hand.
QStringList fields();

// A grid over `rows` with the sample columns, the campaign rows styled.
std::unique_ptr<grid::Grid> makeGrid(db::RowSetPtr rows);

}  // namespace gridtest
