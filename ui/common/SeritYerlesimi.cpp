/*
 * Lays out an optional top strip above a column of body items. The body's minimum height is
 * reserved first, the strip gets what is left up to its full height or nothing when that falls
 * below its minimum, and the visible body items share the rest from top to bottom. In count,
 * itemAt and takeAt the strip is index 0 and the body items follow.
 */
#include "ui/common/SeritYerlesimi.h"

#include <QWidget>
#include <QWidgetItem>

TSeritYerlesimi::TSeritYerlesimi(QWidget* parent) : QLayout(parent) {
  setContentsMargins(0, 0, 0, 0);
  setSpacing(4);
}

// Items taken out by takeAt are no longer held here, so only items still in the layout are
// deleted.
TSeritYerlesimi::~TSeritYerlesimi() {
  delete m_serit;
  qDeleteAll(m_govde);
}

void TSeritYerlesimi::setSerit(QWidget* w, int tamYukseklik, int enAzYukseklik) {
  delete m_serit;
  m_serit = nullptr;
  m_tam = tamYukseklik;
  m_enAz = enAzYukseklik;
  if (w) {
    addChildWidget(w);
    m_serit = new QWidgetItem(w);
  }
  invalidate();
}

QWidget* TSeritYerlesimi::serit() const { return m_serit ? m_serit->widget() : nullptr; }

// An existing strip layout is reused; otherwise the old layout's items move over in order, its
// spacing is kept when set, and the old layout is deleted before the new one is created, because a
// widget takes a new layout only when it has none.
TSeritYerlesimi* TSeritYerlesimi::yerlestir(QWidget* yer, QWidget* serit, int tamYukseklik, int enAzYukseklik) {
  auto* y = dynamic_cast<TSeritYerlesimi*>(yer->layout());
  if (!y) {
    QList<QLayoutItem*> eski;
    int bosluk = 4;
    if (QLayout* l = yer->layout()) {
      if (l->spacing() >= 0) bosluk = l->spacing();
      while (QLayoutItem* i = l->takeAt(0)) eski << i;
      delete l;
    }
    y = new TSeritYerlesimi(yer);
    y->setSpacing(bosluk);
    for (QLayoutItem* i : std::as_const(eski)) y->addItem(i);
  }
  y->setSerit(serit, tamYukseklik, enAzYukseklik);
  return y;
}

void TSeritYerlesimi::addItem(QLayoutItem* item) {
  m_govde.append(item);
  invalidate();
}

int TSeritYerlesimi::count() const { return int(m_govde.size()) + (m_serit ? 1 : 0); }

QLayoutItem* TSeritYerlesimi::itemAt(int index) const {
  if (m_serit) {
    if (index == 0) return m_serit;
    --index;
  }
  return m_govde.value(index);
}

QLayoutItem* TSeritYerlesimi::takeAt(int index) {
  if (m_serit) {
    if (index == 0) {
      QLayoutItem* i = m_serit;
      m_serit = nullptr;
      invalidate();
      return i;
    }
    --index;
  }
  if (index < 0 || index >= m_govde.size()) return nullptr;
  QLayoutItem* i = m_govde.takeAt(index);
  invalidate();
  return i;
}

bool TSeritYerlesimi::seritVar() const { return m_serit && !m_serit->isEmpty(); }

int TSeritYerlesimi::govdeEnAz() const {
  int h = 0;
  int n = 0;
  for (QLayoutItem* i : m_govde) {
    if (i->isEmpty()) continue;
    h += i->minimumSize().height();
    ++n;
  }
  // Spacing counts only between visible items: three items of 20, 30 and 10 pixels with spacing 4
  // need 60 + 8 = 68.
  return h + (n > 1 ? (n - 1) * spacing() : 0);
}

QSize TSeritYerlesimi::sizeHint() const {
  int w = 0;
  int h = 0;
  int n = 0;
  for (QLayoutItem* i : m_govde) {
    if (i->isEmpty()) continue;
    const QSize s = i->sizeHint();
    w = qMax(w, s.width());
    h += s.height();
    ++n;
  }
  h += n > 1 ? (n - 1) * spacing() : 0;
  if (seritVar()) {
    w = qMax(w, m_serit->sizeHint().width());
    // The strip is counted at its full height, plus one gap when there is body below it.
    h += m_tam + (n ? spacing() : 0);
  }
  const QMargins m = contentsMargins();
  return QSize(w + m.left() + m.right(), h + m.top() + m.bottom());
}

QSize TSeritYerlesimi::minimumSize() const {
  // The strip may always go, so only the contents count.
  int w = 0;
  for (QLayoutItem* i : m_govde)
    if (!i->isEmpty()) w = qMax(w, i->minimumSize().width());
  const QMargins m = contentsMargins();
  return QSize(w + m.left() + m.right(), govdeEnAz() + m.top() + m.bottom());
}

Qt::Orientations TSeritYerlesimi::expandingDirections() const { return Qt::Horizontal | Qt::Vertical; }

void TSeritYerlesimi::setGeometry(const QRect& r) {
  QLayout::setGeometry(r);
  const QRect alan = contentsRect();
  int y = alan.top();
  m_verilen = 0;
  if (seritVar()) {
    // Example: 300 pixels of room, body minimum 200, spacing 4, full height 120 and minimum 50
    // give min(120, 96) = 96; with a body minimum of 250 the leftover 46 is under 50, so the strip
    // gets 0.
    const int bos = alan.height() - govdeEnAz() - spacing();
    m_verilen = qMin(m_tam, bos);
    if (m_verilen < m_enAz) m_verilen = 0;
    // With no room the strip keeps its place in the tree at no height; its owner hides what it
    // cannot show.
    m_serit->setGeometry(QRect(alan.left(), y, alan.width(), m_verilen));
    if (m_verilen > 0) y += m_verilen + spacing();
  }
  // The contents: each at its preferred height within its limits, the last takes the rest.
  QList<QLayoutItem*> gorunen;
  for (QLayoutItem* i : m_govde)
    if (!i->isEmpty()) gorunen << i;
  int kalan = alan.bottom() + 1 - y;
  for (qsizetype k = 0; k < gorunen.size(); ++k) {
    QLayoutItem* i = gorunen[k];
    int h = kalan;
    if (k + 1 < gorunen.size()) {
      // What the later ones need at least stays for them.
      int sonrakiler = 0;
      for (qsizetype j = k + 1; j < gorunen.size(); ++j) sonrakiler += gorunen[j]->minimumSize().height() + spacing();
      // Each item but the last gets its size hint, clamped between its minimum and what remains
      // after the later items' minimums and gaps are reserved; the last is not capped at its
      // maximum and takes every remaining pixel.
      h = qBound(i->minimumSize().height(), i->sizeHint().height(), qMax(i->minimumSize().height(), kalan - sonrakiler));
      h = qMin(h, i->maximumSize().height());
    }
    i->setGeometry(QRect(alan.left(), y, alan.width(), h));
    y += h + spacing();
    kalan -= h + spacing();
  }
}
