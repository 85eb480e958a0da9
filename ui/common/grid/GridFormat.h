#pragma once
// The grid's one place where values become text: the kind and format of a column decide it.
#include "ui/common/grid/GridColumn.h"

namespace grid {

// A number through a display mask (",0.00;-,0.00" -> "1.234,50"); the program's Turkish number
// formats (ui/common/Formats.h) decide it.
QString formatNumber(double value, const QString& mask);

// The format a kind uses when its column names none.
QString defaultFormat(ColumnKind kind);

// The text a cell of this column shows for a raw value (empty for NULL, flags, icons, pictures;
// an icon-by-code cell shows the icon's description when it has one).
QString displayText(const GridColumn& column, const QVariant& value);

// The Excel number format equal to a mask (",0.00 TL" -> "#,##0.00\" TL\"").
QString excelNumberFormat(const QString& mask);
// The Excel format of a date column's Qt date format ("dd.MM.yyyy HH:mm" -> "dd.mm.yyyy hh:mm").
QString excelDateFormat(const QString& qtFormat);

}  // namespace grid
