#pragma once
// Painting of the cells that are not text: the picture chosen by a code, an image held in the
// column, a check box. They read the model's roles; the column definition decides which one a
// column gets.
#include <QStyledItemDelegate>

namespace grid {

// Paints a cell's background, selection and focus without its text or icon, for the delegates
// below to draw their own content on.
class PanelDelegate : public QStyledItemDelegate {
  Q_OBJECT
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

 protected:
  QStyleOptionViewItem paintPanel(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const;
};

// The icon the model gives for the cell's code (DecorationRole), centred and scaled to the cell;
// with a description text the icon stands left of it.
class IconCodeDelegate : public PanelDelegate {
  Q_OBJECT
 public:
  using PanelDelegate::PanelDelegate;
  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

// The image whose bytes the cell holds (any format Qt reads), scaled into the cell keeping its
// proportions. In a card view the text of `captionColumn` of the same row is written under it.
class PictureDelegate : public PanelDelegate {
  Q_OBJECT
 public:
  explicit PictureDelegate(QObject* parent = nullptr, int captionColumn = -1, QSize cardSize = {});
  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
  // The decoded picture of some bytes (cached); null for bytes that are no picture.
  static QPixmap picture(const QByteArray& bytes);

 private:
  int m_captionColumn;
  QSize m_cardSize;
};

// A centred check box for flag cells (CheckStateRole); not editable.
class CheckDelegate : public PanelDelegate {
  Q_OBJECT
 public:
  using PanelDelegate::PanelDelegate;
  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

}  // namespace grid
