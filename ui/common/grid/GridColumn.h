#pragma once
// What a grid column holds and how it looks. A grid's column list is a declaration:
//
//   QVector<grid::GridColumn> cols{
//       {"stok_kodu", "STOK KODU", 110},
//       {"br1_payda", "MİN. SİP. ADET", 60, grid::ColumnKind::Quantity},
//       grid::GridColumn{"netmaliyet", "NET MALİYET", 60, grid::ColumnKind::Money}
//           .withFormat(",0.00 TL;-,0.00 TL").sumBy(grid::SumKind::Sum),
//   };
//
// The kind decides the display text, the alignment, the painting and the type written to Excel;
// no form formats a value by hand.
#include "core/db/RowSet.h"

#include <QColor>
#include <QHash>
#include <QIcon>
#include <QString>
#include <QVariant>
#include <functional>

namespace grid {

enum class ColumnKind {
  Text,
  Integer,   // whole numbers shown without grouping (numbers, codes)
  Quantity,  // ",0.;-,0."
  Money,     // ",0.00;-,0.00" (a column may add " TL" through its format)
  Percent,   // ",0.00;-,0.00" (the value is already in percent)
  Date,      // dd.MM.yyyy
  DateTime,  // dd.MM.yyyy HH:mm:ss
  Flag,      // check box: "E"/"H", 1/0, true/false
  IconByCode,  // a picture chosen by the cell's code (stock state, purchase icons, indicators)
  Picture,   // image bytes held in the column
};

// How the cell is painted. Auto takes the kind's own: a check box for flags, the icon for
// icon-by-code, the scaled image for pictures, text for the rest.
enum class EditorKind { Auto, Text, Check, IconByCode, Picture };

enum class SumKind { None, Sum, Count, Average };

// Reads one row of a grid's row set by column name (letter case ignored, NULL as empty).
class GridRow {
 public:
  GridRow(const db::RowSet* rows, int row) : m_rows(rows), m_row(row) {}
  int index() const { return m_row; }
  bool hasField(const QString& field) const;
  QVariant value(const QString& field) const;  // invalid when NULL or missing
  QString str(const QString& field) const { return db::value::str(value(field)); }
  int integer(const QString& field) const { return db::value::integer(value(field)); }
  double real(const QString& field) const { return db::value::real(value(field)); }
  bool boolean(const QString& field) const { return db::value::boolean(value(field)); }

 private:
  const db::RowSet* m_rows;
  int m_row;
};

// Colours and font of a cell or a row; an invalid colour leaves the one underneath.
struct CellStyle {
  QString state;  // what the style says about the cell ("var", "yok" ...), for delegates and tests
  QColor background;
  QColor foreground;
  bool bold = false;
  int pixelSize = 0;  // 0: the grid's font size
};

// One picture of an icon-by-code column and the text that describes it (empty: picture only).
struct CodeIcon {
  QIcon icon;
  QString text;
};
using IconMap = QHash<QString, CodeIcon>;  // code (trimmed) -> picture

// The hint of a cell; an empty text shows none. Called only when the hint is about to show, so
// it may ask the server.
using HintProvider = std::function<QString(const GridRow&)>;
// The style of one cell from its row (balances coloured by availability); errors are swallowed
// and leave the normal look.
using CellStyler = std::function<CellStyle(const GridRow&)>;
// The value of a column computed from its row (a display setting applied to a server value);
// errors and NULL give an empty cell.
using ValueProvider = std::function<QVariant(const GridRow&)>;

struct GridColumn {
  QString field;
  QString caption;
  int width = 80;
  ColumnKind kind = ColumnKind::Text;
  // Number mask (",0.00;-,0.00", ",0.00 TL;-,0.00 TL", "###,##0.00") or, for dates, a date
  // format ("dd.MM.yyyy"); empty: the kind's own.
  QString format;
  EditorKind editor = EditorKind::Auto;
  bool visible = true;
  // Hidden and out of the user's reach: column settings and remembered layouts cannot show it.
  bool lockedHidden = false;
  SumKind sum = SumKind::None;
  // The footer's mask when it differs from the cells' (a caption before the figure:
  // "Toplam #,###.##"); empty: the column's.
  QString sumFormat;
  bool costStyle = false;  // painted in the cost column colour, bold
  IconMap icons;
  HintProvider hint;
  CellStyler cellStyle;
  ValueProvider compute;  // set: the cell's value comes from here instead of the field
  Qt::Alignment align = {};  // empty: the kind's own alignment

  GridColumn& withFormat(const QString& f) { format = f; return *this; }
  GridColumn& withEditor(EditorKind e) { editor = e; return *this; }
  GridColumn& sumBy(SumKind s, const QString& footerMask = {}) {
    sum = s;
    sumFormat = footerMask;
    return *this;
  }
  GridColumn& hidden() { visible = false; return *this; }
  GridColumn& locked() { visible = false; lockedHidden = true; return *this; }
  GridColumn& cost() { costStyle = true; return *this; }
  GridColumn& withIcons(const IconMap& m) { icons = m; return *this; }
  GridColumn& withHint(HintProvider h) { hint = std::move(h); return *this; }
  GridColumn& withCellStyle(CellStyler s) { cellStyle = std::move(s); return *this; }
  GridColumn& computedBy(ValueProvider v) { compute = std::move(v); return *this; }
  GridColumn& alignedTo(Qt::Alignment a) { align = a; return *this; }

  // The format in force: the column's own or the kind's default.
  QString effectiveFormat() const;
  EditorKind effectiveEditor() const;
  Qt::Alignment alignment() const;
  bool isNumeric() const;
};

// One text column per field of a row set, the kind guessed from the first row's value types
// (for exports of a whole data set and quick lists).
QVector<GridColumn> columnsFor(const db::RowSet& rows);

}  // namespace grid
