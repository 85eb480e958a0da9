#pragma once
// Excel export of grids. The writer is separate from the save dialog so that it can run without
// a window: ExcelExport::write fills an .xlsx workbook; SaveToExcel asks for the file first.
#include "ui/common/grid/Grid.h"

namespace grid {

class ExcelExport {
 public:
  struct Result {
    bool ok = false;
    QString error;  // the reason when not ok
    int rows = 0;   // data rows written (the caption row not counted)
  };

  // Writes the grid's visible columns in screen order (picture columns left out) and all its
  // rows (those not read yet are read first): captions in the first row, numbers as numbers
  // with the column's number format, dates as dates, flags as TRUE/FALSE, the rest as text.
  static Result write(Grid& grid, const QString& file);
  static Result write(GridModel& model, const QList<int>& columns, const QString& file);

  // Only .xlsx can be written, whatever the dialog's filter offered: "liste.xls" and "liste"
  // become "liste.xlsx"; a name already ending in .xlsx stays.
  static QString xlsxFileName(const QString& chosen);
};

}  // namespace grid

// Every "Excel'e Aktar" of the program: asks for the file under the filter "Excel  (*.xls)" and
// writes the whole grid as an .xlsx workbook (with that extension). A failure is shown as
// "Hata : " + the reason. False when cancelled or failed.
bool SaveToExcel(grid::Grid* grid);

// Writes every field of the grid's row set (not the grid's own columns), all rows, as an .xlsx
// workbook; the file gets the .xlsx extension for the same reason as above.
grid::ExcelExport::Result ExportViewToExcel(grid::Grid* view, const QString& file);
