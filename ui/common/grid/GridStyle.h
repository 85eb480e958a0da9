#pragma once
// The colours of the grids, from the program options (Windows colour values, bytes blue, green,
// red), and the named row styles a row styler may choose.
#include "ui/common/grid/GridColumn.h"

#include <QHash>

namespace grid {

// The row style name of campaign rows (the campaign colour, bold, 13-pixel font).
inline const QString kCampaignStyle = QStringLiteral("campaign");

struct GridStyle {
  QColor first;       // FP_GridFirstColor: first, third ... row
  QColor next;        // FP_GridNextColor: second, fourth ... row
  QColor cost;        // FP_GridCostCoulmn: cost columns
  QColor campaign;    // FP_GridKmpColor: campaign rows
  QColor active;      // FP_GridActiveColor: focused row background
  QColor activeText;  // FP_GridActiveTextColor: focused row text
  QColor headerText;  // FP_HeaderTextColor
  // Row styles by the names a row styler returns; kCampaignStyle is always there.
  QHash<QString, CellStyle> rowStyles;

  // The defaults of the program options.
  static GridStyle defaults();
  // From the options' Windows colour values.
  static GridStyle fromWinColors(qint64 first, qint64 next, qint64 cost, qint64 campaign, qint64 active,
                                 qint64 activeText, qint64 headerText);
  // A Windows colour value (0x00BBGGRR) as a QColor; anything outside 0..0xFFFFFF (system colour
  // references, "none") gives an invalid colour, which leaves the default look.
  static QColor fromWinColor(qint64 value);

  // Adds or replaces a named row style (e.g. the colour classes of the settings table).
  void setRowStyle(const QString& name, const CellStyle& style) { rowStyles.insert(name, style); }
};

}  // namespace grid
