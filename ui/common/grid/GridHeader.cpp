/*
 * Breaks header captions that are wider than their section onto two lines and makes the header
 * tall enough for them. gosterilenBaslik measures a caption against the section's label width, and
 * sectionSizeFromContents adds a line for a broken caption. paintSection draws broken or elided
 * text itself and leaves captions that fit to QHeaderView.
 */
#include "ui/common/grid/GridHeader.h"

#include <QPainter>
#include <QStyleOptionHeader>

namespace grid {

QString basligiBol(const QString& baslik, const QFontMetrics& fm, int genislik) {
  if (fm.horizontalAdvance(baslik) <= genislik) return baslik;
  int enIyi = -1;
  int enIyiGenislik = 0;
  // Every space is tried, and the split whose wider half is narrowest wins; on a tie the earlier
  // space wins. The halves are not measured against genislik again.
  for (int i = baslik.indexOf(QLatin1Char(' ')); i >= 0; i = baslik.indexOf(QLatin1Char(' '), i + 1)) {
    const int g = qMax(fm.horizontalAdvance(baslik.left(i).trimmed()), fm.horizontalAdvance(baslik.mid(i + 1).trimmed()));
    if (enIyi < 0 || g < enIyiGenislik) {
      enIyi = i;
      enIyiGenislik = g;
    }
  }
  // A caption with no space is returned whole; cizilecekBaslik then elides it.
  if (enIyi < 0) return baslik;
  return baslik.left(enIyi).trimmed() + QLatin1Char('\n') + baslik.mid(enIyi + 1).trimmed();
}

GridHeader::GridHeader(QWidget* parent) : QHeaderView(Qt::Horizontal, parent) {}

QString GridHeader::baslik(int logicalIndex) const {
  return model() ? model()->headerData(logicalIndex, orientation(), Qt::DisplayRole).toString() : QString();
}

int GridHeader::metinGenisligi(int logicalIndex) const {
  QStyleOptionHeader opt;
  initStyleOption(&opt);
  const int kenar = style()->pixelMetric(QStyle::PM_HeaderMargin, &opt, this);
  // This can be negative for a very narrow section, which is why the width is clamped before
  // eliding.
  return sectionSize(logicalIndex) - 2 * kenar;  // as the style lays the label out
}

QString GridHeader::gosterilenBaslik(int logicalIndex) const {
  return basligiBol(baslik(logicalIndex), fontMetrics(), metinGenisligi(logicalIndex));
}

QString GridHeader::cizilecekBaslik(int logicalIndex, int yukseklik) const {
  QString metin = gosterilenBaslik(logicalIndex);
  if (metin.contains(QLatin1Char('\n'))) {
    // Two font heights hold both lines. A lower section goes back to the unbroken caption and
    // elides it, because the broken text would lose its second line.
    if (yukseklik >= 2 * fontMetrics().height()) return metin;
    metin = baslik(logicalIndex);
  }
  // elidedText leaves a caption that fits unchanged, and paintSection then sees it as equal to the
  // model's caption.
  return fontMetrics().elidedText(metin, Qt::ElideRight, qMax(0, metinGenisligi(logicalIndex)));
}

// The header's height is the tallest section's: two lines while a shown caption is broken. The
// header asks again whenever a width or a caption changes.
QSize GridHeader::sectionSizeFromContents(int logicalIndex) const {
  QSize s = QHeaderView::sectionSizeFromContents(logicalIndex);
  if (gosterilenBaslik(logicalIndex).contains(QLatin1Char('\n')))
    s.setHeight(s.height() + fontMetrics().lineSpacing());
  return s;
}

void GridHeader::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const {
  // A caption that fits as it is is drawn by the header itself.
  const QString metin = rect.isValid() ? cizilecekBaslik(logicalIndex, rect.height()) : QString();
  if (!rect.isValid() || metin == baslik(logicalIndex)) {
    QHeaderView::paintSection(painter, rect, logicalIndex);
    return;
  }
  QStyleOptionHeader opt;
  initStyleOption(&opt);
  opt.rect = rect;
  opt.section = logicalIndex;
  opt.text = metin;
  opt.textAlignment = defaultAlignment();
  opt.iconAlignment = Qt::AlignVCenter;
  // The position comes from the visual order, so the first and last sections are still styled as
  // such after columns are moved.
  const int gorunen = visualIndex(logicalIndex);
  const bool ilk = gorunen == 0;
  const bool son = gorunen == count() - 1;
  opt.position = ilk && son ? QStyleOptionHeader::OnlyOneSection
                 : ilk      ? QStyleOptionHeader::Beginning
                 : son      ? QStyleOptionHeader::End
                            : QStyleOptionHeader::Middle;
  const QVariant yazi = model()->headerData(logicalIndex, orientation(), Qt::ForegroundRole);
  // Without this, the model's ForegroundRole colour would be lost, since this option is built by
  // hand.
  if (yazi.canConvert<QBrush>()) opt.palette.setBrush(QPalette::ButtonText, qvariant_cast<QBrush>(yazi));
  painter->save();
  style()->drawControl(QStyle::CE_Header, &opt, painter, this);
  painter->restore();
}

}  // namespace grid
