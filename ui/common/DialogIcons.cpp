/*
 * Draws the dialog pictures with QPainter onto a transparent square pixmap made for the screen's
 * device pixel ratio. dialogIcon chooses the shape and colour for each kind: a filled circle for
 * Olumlu, Uyari and Soru, a triangle for Dikkat, and two outlined sheets for Kopyala. The helpers
 * then draw the white mark inside. Every measure is a fraction of the drawing rectangle, so the
 * same picture scales to any size.
 */
#include "ui/common/DialogIcons.h"

#include <QApplication>
#include <QPainter>
#include <QPainterPath>

namespace {

void drawSign(QPainter& p, const QRectF& r, const QString& sign) {
  QFont f = p.font();
  f.setBold(true);
  // The sign is 60% of the rectangle's height, for example 18 pixels in a 30-pixel rectangle.
  f.setPixelSize(int(r.height() * 0.6));
  p.setFont(f);
  p.setPen(Qt::white);
  p.drawText(r, Qt::AlignCenter, sign);
}

void drawCheck(QPainter& p, const QRectF& r) {
  QPainterPath path;
  path.moveTo(r.left() + r.width() * 0.27, r.top() + r.height() * 0.52);
  path.lineTo(r.left() + r.width() * 0.44, r.top() + r.height() * 0.69);
  path.lineTo(r.left() + r.width() * 0.74, r.top() + r.height() * 0.34);
  p.setPen(QPen(Qt::white, r.width() * 0.11, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(Qt::NoBrush);
  p.drawPath(path);
}

void drawCopy(QPainter& p, const QRectF& r) {
  // One unit is a sixteenth of the width, and the pen is never thinner than one pixel. The two
  // 9x10-unit sheets are offset by 3 units across and down, so at a width of 16 each sheet is 9x10
  // pixels.
  const qreal u = r.width() / 16.0;
  p.setPen(QPen(QColor(70, 70, 70), qMax<qreal>(1.0, u)));
  p.setBrush(Qt::white);
  p.drawRect(QRectF(r.left() + 5 * u, r.top() + 1.5 * u, 9 * u, 10 * u));
  p.drawRect(QRectF(r.left() + 2 * u, r.top() + 4.5 * u, 9 * u, 10 * u));
}

}  // namespace

QPixmap dialogIcon(DialogIcon which, int size) {
  // Without a QApplication the ratio is 1. The pixmap is allocated in device pixels and then told
  // its ratio, so the drawing below stays in logical units of `size`.
  const qreal dpr = qApp ? qApp->devicePixelRatio() : 1.0;
  QPixmap pm(QSize(size, size) * dpr);
  pm.setDevicePixelRatio(dpr);
  pm.fill(Qt::transparent);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  // The one-pixel inset on every side keeps the antialiased edges from being clipped. At size 32
  // the shapes span 30x30.
  const QRectF r(1, 1, size - 2, size - 2);
  switch (which) {
    case DialogIcon::Olumlu:
      p.setPen(Qt::NoPen);
      p.setBrush(QColor(46, 160, 67));
      p.drawEllipse(r);
      drawCheck(p, r);
      break;
    case DialogIcon::Dikkat: {
      QPainterPath tri;
      tri.moveTo(r.center().x(), r.top());
      tri.lineTo(r.right(), r.bottom());
      tri.lineTo(r.left(), r.bottom());
      tri.closeSubpath();
      p.setPen(Qt::NoPen);
      p.setBrush(QColor(230, 160, 0));
      p.drawPath(tri);
      // The '!' on the triangle is drawn in the lower 80% of the rectangle, where the triangle is
      // wider.
      drawSign(p, r.adjusted(0, r.height() * 0.2, 0, 0), QStringLiteral("!"));
      break;
    }
    case DialogIcon::Uyari:
      p.setPen(Qt::NoPen);
      p.setBrush(QColor(200, 40, 40));
      p.drawEllipse(r);
      drawSign(p, r, QStringLiteral("!"));
      break;
    case DialogIcon::Soru:
      p.setPen(Qt::NoPen);
      p.setBrush(QColor(40, 100, 190));
      p.drawEllipse(r);
      drawSign(p, r, QStringLiteral("?"));
      break;
    case DialogIcon::Kopyala:
      drawCopy(p, r);
      break;
  }
  return pm;
}
