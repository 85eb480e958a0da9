/*
 * Implements the controller base. Pages placed with koy() or ekle(), or handed to sahiplen(), are
 * kept as guarded pointers and deleted together with the controller. The two hooks turn the
 * frame's sayfaDegisti and dugmeBasildi signals into callbacks for one page or one button. Each
 * connection uses the controller as its context object, so it ends when the controller is
 * destroyed.
 */
#include "ui/common/Kontrolcu.h"

#include "ui/common/Cerceve.h"

#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

TKontrolcu::TKontrolcu(TCerceve& cerceve) : QObject(&cerceve), m_cerceve(cerceve) {}

TKontrolcu::~TKontrolcu() {
  // A QPointer reads null once Qt has already deleted the page, for example together with its
  // parent, and deleting null does nothing, so no page is freed twice.
  for (const QPointer<QWidget>& w : std::as_const(m_sayfalar)) delete w.data();
}

TOturum& TKontrolcu::oturum() const { return m_cerceve.oturum(); }

QWidget* TKontrolcu::yer(const char* ad) const { return m_cerceve.bul<QWidget>(ad); }

void TKontrolcu::koy(QWidget* yer, QWidget* w) {
  // An existing layout of the place is reused; a new QVBoxLayout installs itself on `yer`.
  QLayout* l = yer->layout() ? yer->layout() : new QVBoxLayout(yer);
  l->setContentsMargins(0, 0, 0, 0);
  l->addWidget(w);
  sahiplen(w);
}

void TKontrolcu::ekle(const char* sekmeler, QWidget* w, const QString& baslik) {
  // When no tab widget has that name the page is never shown, but it is still owned and freed.
  if (auto* t = m_cerceve.bul<QTabWidget>(sekmeler)) t->addTab(w, baslik);
  sahiplen(w);
}

void TKontrolcu::sahiplen(QWidget* w) { m_sayfalar << w; }

void TKontrolcu::gosterilince(QWidget* sayfa, std::function<void()> f) {
  // Only the change that brings the page into view counts, not every change while it is shown.
  auto gorunur = std::make_shared<bool>(m_cerceve.sayfaGorunur(sayfa));
  QPointer<QWidget> p(sayfa);
  connect(&m_cerceve, &TCerceve::sayfaDegisti, this, [this, p, gorunur, f = std::move(f)] {
    // Once the page is deleted `p` reads null, so `simdi` stays false and `f` never runs again.
    const bool simdi = p && m_cerceve.sayfaGorunur(p);
    const bool yeni = simdi && !*gorunur;
    *gorunur = simdi;
    if (yeni) f();
  });
}

void TKontrolcu::dugmeyeBasilinca(const char* dugme, std::function<void()> f) {
  const QString ad = QLatin1String(dugme);
  connect(&m_cerceve, &TCerceve::dugmeBasildi, this, [ad, f = std::move(f)](QToolButton* b) {
    if (b && b->objectName() == ad) f();
  });
}
