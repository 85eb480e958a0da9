/*
 * Turns the options' colour values into a GridStyle and registers the campaign row style built
 * from the campaign colour; defaults() feeds fixed option values through the same path.
 */
#include "ui/common/grid/GridStyle.h"

namespace grid {

QColor GridStyle::fromWinColor(qint64 value) {
  if (value < 0 || value > 0xFFFFFF) return {};
  // The low byte is red, the next green and the third blue: 0x123456 gives red 0x56, green 0x34
  // and blue 0x12.
  return QColor(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF));
}

GridStyle GridStyle::fromWinColors(qint64 first, qint64 next, qint64 cost, qint64 campaign, qint64 active,
                                   qint64 activeText, qint64 headerText) {
  GridStyle s;
  s.first = fromWinColor(first);
  s.next = fromWinColor(next);
  s.cost = fromWinColor(cost);
  s.campaign = fromWinColor(campaign);
  s.active = fromWinColor(active);
  s.activeText = fromWinColor(activeText);
  s.headerText = fromWinColor(headerText);
  CellStyle kmp;
  kmp.state = kCampaignStyle;
  kmp.background = s.campaign;
  kmp.bold = true;
  kmp.pixelSize = 13;
  s.rowStyles.insert(kCampaignStyle, kmp);
  return s;
}

GridStyle GridStyle::defaults() { return fromWinColors(16777215, 12189695, 6029311, 13041606, 2500756, 16777215, 0); }

}  // namespace grid
