/*
 * Darkens its parent window with a translucent black layer that keeps the parent's size while it
 * is visible.
 */
#include "app/FormArkaplan.h"

#include <QEvent>
#include <QPainter>

TFormArkaplan::TFormArkaplan(QWidget* ust) : QWidget(ust) {
  setObjectName(QStringLiteral("FormArkaplan"));
  // Clicks pass through to the window beneath; the layer only paints.
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setAttribute(Qt::WA_NoSystemBackground);
  hide();
  if (ust) ust->installEventFilter(this);
}

void TFormArkaplan::goster() {
  if (parentWidget()) setGeometry(parentWidget()->rect());
  raise();
  show();
}

void TFormArkaplan::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), QColor(0, 0, 0, kAlfa));
}

bool TFormArkaplan::eventFilter(QObject* watched, QEvent* event) {
  // Parent resizes are followed only while the layer is visible; goster sets the size again each
  // time it is shown.
  if (watched == parentWidget() && event->type() == QEvent::Resize && isVisible()) setGeometry(parentWidget()->rect());
  return QWidget::eventFilter(watched, event);
}
