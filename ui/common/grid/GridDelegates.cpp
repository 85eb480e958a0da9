/*
 * Paints the grid cells that are not plain text, in two layers. paintPanel first draws the style's
 * item background, selection and focus, with the text, icon and check box left out. Each delegate
 * then draws its own content over it, using the option paintPanel returns. Icons and pictures are
 * scaled into the cell by fitted. Decoded pictures are kept in Qt's global pixmap cache.
 */
#include "ui/common/grid/GridDelegates.h"

#include "ui/common/grid/GridModel.h"

#include <QApplication>
#include <QPainter>
#include <QPixmapCache>

namespace grid {
namespace {

// The largest size of `picture` that fits `box` at its own proportions, centred in the box; e.g.
// 200x100 into a 50x50 box at (0,0) gives 50x25 at (0,12).
QRect fitted(const QSize& picture, const QRect& box) {
  const QSize s = picture.scaled(box.size(), Qt::KeepAspectRatio);
  return QRect(box.x() + (box.width() - s.width()) / 2, box.y() + (box.height() - s.height()) / 2, s.width(), s.height());
}

}  // namespace

QStyleOptionViewItem PanelDelegate::paintPanel(QPainter* painter, const QStyleOptionViewItem& option,
                                               const QModelIndex& index) const {
  QStyleOptionViewItem opt = option;
  // initStyleOption fills text, icon, check state and colours from the model; the copy that is
  // returned keeps them, so callers can read its font metrics, palette and state.
  initStyleOption(&opt, index);
  QStyleOptionViewItem panel = opt;
  panel.text.clear();
  panel.icon = QIcon();
  // Without these features the style draws only the panel, not the model's text, icon or check box
  // a second time.
  panel.features &= ~(QStyleOptionViewItem::HasDisplay | QStyleOptionViewItem::HasDecoration |
                      QStyleOptionViewItem::HasCheckIndicator);
  const QWidget* w = opt.widget;
  QStyle* style = w ? w->style() : QApplication::style();
  style->drawControl(QStyle::CE_ItemViewItem, &panel, painter, w);
  return opt;
}

void IconCodeDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
  // A description text means the default painting, which puts the DecorationRole icon to the left
  // of the text.
  if (!index.data(Qt::DisplayRole).toString().isEmpty()) {
    QStyledItemDelegate::paint(painter, option, index);
    return;
  }
  const QStyleOptionViewItem opt = paintPanel(painter, option, index);
  const QIcon icon = qvariant_cast<QIcon>(index.data(Qt::DecorationRole));
  if (icon.isNull()) return;
  const QRect box = opt.rect.adjusted(1, 1, -1, -1);
  // actualSize is at most the box size, and it can be smaller for an icon that has no larger
  // pixmap.
  const QSize avail = icon.actualSize(box.size());
  icon.paint(painter, fitted(avail, box), Qt::AlignCenter,
             opt.state & QStyle::State_Enabled ? QIcon::Normal : QIcon::Disabled);
}

PictureDelegate::PictureDelegate(QObject* parent, int captionColumn, QSize cardSize)
    : PanelDelegate(parent), m_captionColumn(captionColumn), m_cardSize(cardSize) {}

QPixmap PictureDelegate::picture(const QByteArray& bytes) {
  if (bytes.isEmpty()) return {};
  // The key is made from the bytes' hash and length. Only successful decodes are cached, so bytes
  // that are no picture are tried again on each paint and give a null pixmap.
  const QString key = QStringLiteral("kavlena-grid-%1-%2").arg(qHash(bytes)).arg(bytes.size());
  QPixmap pm;
  if (QPixmapCache::find(key, &pm)) return pm;
  if (pm.loadFromData(bytes)) QPixmapCache::insert(key, pm);
  return pm;
}

void PictureDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
  const QStyleOptionViewItem opt = paintPanel(painter, option, index);
  QRect box = opt.rect.adjusted(2, 2, -2, -2);
  if (m_captionColumn >= 0) {
    const QString caption = index.sibling(index.row(), m_captionColumn).data(Qt::DisplayRole).toString();
    // A caption strip one text line plus 4 pixels high is cut from the bottom of the box; the
    // picture fits into what remains above it.
    const int h = opt.fontMetrics.height() + 4;
    const QRect textBox(box.left(), box.bottom() - h + 1, box.width(), h);
    box.setBottom(textBox.top() - 1);
    painter->save();
    painter->setPen(opt.palette.color(opt.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text));
    painter->drawText(textBox, Qt::AlignCenter | Qt::TextSingleLine,
                      opt.fontMetrics.elidedText(caption, Qt::ElideRight, textBox.width()));
    painter->restore();
  }
  const QPixmap pm = picture(index.data(GridModel::RawValueRole).toByteArray());
  if (pm.isNull() || box.isEmpty()) return;
  painter->save();
  painter->setRenderHint(QPainter::SmoothPixmapTransform);
  painter->drawPixmap(fitted(pm.size(), box), pm);
  painter->restore();
}

QSize PictureDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
  // A valid card size fixes every item's size, as a card view needs; otherwise the standard size
  // is used.
  if (m_cardSize.isValid()) return m_cardSize;
  return QStyledItemDelegate::sizeHint(option, index);
}

void CheckDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
  const QStyleOptionViewItem opt = paintPanel(painter, option, index);
  const QVariant state = index.data(Qt::CheckStateRole);
  if (!state.isValid()) return;
  const QWidget* w = opt.widget;
  QStyle* style = w ? w->style() : QApplication::style();
  QStyleOptionViewItem check = opt;
  // Only the indicator's size comes from the style; the indicator is then centred in the whole
  // cell instead of sitting at the item's left.
  const QRect ind = style->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &opt, w);
  check.rect = QRect(opt.rect.x() + (opt.rect.width() - ind.width()) / 2,
                     opt.rect.y() + (opt.rect.height() - ind.height()) / 2, ind.width(), ind.height());
  // Focus is dropped so the style does not frame the indicator itself; paintPanel has already
  // drawn the cell's focus.
  check.state &= ~QStyle::State_HasFocus;
  check.state |= state.toInt() == Qt::Checked ? QStyle::State_On : QStyle::State_Off;
  style->drawPrimitive(QStyle::PE_IndicatorItemViewItemCheck, &check, painter, w);
}

}  // namespace grid
