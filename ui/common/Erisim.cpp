/*
 * Walks the root and all its descendant widgets. A button without text takes its tooltip as its
 * accessible name, and each widget's layout tree is searched for caption labels standing beside
 * input boxes. A caption becomes its box's buddy only when the label has no buddy, has text, shows
 * no picture, and the box has no accessible name yet.
 */
#include "ui/common/Erisim.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QBoxLayout>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QWidget>

namespace {

// A box a caption can name: one the user types into or chooses in.
bool kutu(const QWidget* w) {
  return w && (qobject_cast<const QLineEdit*>(w) || qobject_cast<const QComboBox*>(w) ||
               qobject_cast<const QAbstractSpinBox*>(w) || qobject_cast<const QPlainTextEdit*>(w) ||
               qobject_cast<const QTextEdit*>(w));
}

// A caption without a buddy, with text.
QLabel* basligi(QLayoutItem* i) {
  auto* l = i ? qobject_cast<QLabel*>(i->widget()) : nullptr;
  // A label that shows a pixmap is not taken as a caption, even when it also has text.
  return l && !l->buddy() && !l->text().trimmed().isEmpty() && l->pixmap().isNull() ? l : nullptr;
}

void bagla(QLabel* baslik, QWidget* alan) {
  if (baslik && kutu(alan) && alan->accessibleName().isEmpty()) baslik->setBuddy(alan);
}

void yerlesimdekiler(QLayout* l) {
  if (!l) return;
  if (auto* g = qobject_cast<QGridLayout*>(l)) {
    // The caption is in the cell to the left of its box, or the one above it.
    for (int i = 0; i < g->count(); ++i) {
      int r, c, rs, cs;
      g->getItemPosition(i, &r, &c, &rs, &cs);
      QLabel* b = basligi(g->itemAt(i));
      if (!b) continue;
      // The right neighbour is the cell just past the caption's column span, and the lower one is
      // just past its row span. For a caption at row 2, column 0 covering one cell, cell (2,1) is
      // tried, then (3,0).
      QLayoutItem* sag = g->itemAtPosition(r, c + cs);
      QLayoutItem* alt = g->itemAtPosition(r + rs, c);
      if (sag && kutu(sag->widget()))
        bagla(b, sag->widget());
      else if (alt && kutu(alt->widget()))
        bagla(b, alt->widget());
    }
  } else if (auto* b = qobject_cast<QBoxLayout*>(l)) {
    // In a box layout only the item that follows is tried. The loop stops one item before the end
    // because the last item has no follower. Spacer items have no widget, so they are never taken
    // as a box.
    for (int i = 0; i + 1 < b->count(); ++i)
      if (QLabel* baslik = basligi(b->itemAt(i))) bagla(baslik, b->itemAt(i + 1)->widget());
  }
  // Nested layouts are searched recursively. Widget items return a null layout, which the check at
  // the top ends.
  for (int i = 0; i < l->count(); ++i) yerlesimdekiler(l->itemAt(i)->layout());
}

}  // namespace

void ErisimAdlariniTamamla(QWidget* kok) {
  if (!kok) return;
  QList<QWidget*> hepsi = kok->findChildren<QWidget*>();
  // The root is put first so that its own layout and buttons are handled too.
  hepsi.prepend(kok);
  for (QWidget* w : std::as_const(hepsi)) {
    if (auto* d = qobject_cast<QAbstractButton*>(w);
        d && d->text().trimmed().isEmpty() && d->accessibleName().isEmpty() && !d->toolTip().isEmpty())
      d->setAccessibleName(d->toolTip());
    yerlesimdekiler(w->layout());
  }
}
