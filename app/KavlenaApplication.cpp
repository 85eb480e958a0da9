#include "app/KavlenaApplication.h"

#include "ui/common/Erisim.h"

#include <QStackedWidget>
#include <cstdio>
#include <stdexcept>

KavlenaApplication::KavlenaApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool KavlenaApplication::notify(QObject* receiver, QEvent* event) {
  // A window, or a page of a stack or tab, that comes into view gets its names for assistive
  // technology; pages are made after the window showed, so both are needed.
  if (event->type() == QEvent::Show && receiver->isWidgetType()) {
    auto* w = static_cast<QWidget*>(receiver);
    if (w->isWindow() || qobject_cast<QStackedWidget*>(w->parentWidget())) ErisimAdlariniTamamla(w);
  }
  try {
    return QApplication::notify(receiver, event);
  } catch (const std::exception& error) {
    hata(receiver, error);
  } catch (...) {
    hata(receiver, std::runtime_error("Bilinmeyen hata"));
  }
  return false;
}

void KavlenaApplication::hata(QObject* receiver, const std::exception& error) {
  // An error raised while the error window itself is up is only written out: a handler that
  // fails again must not open window after window.
  const HataIsleyiciFn& handler = m_handler ? m_handler : m_fallback;
  if (m_inHandler || !handler) {
    std::fprintf(stderr, "Kavlena: %s\n", error.what());
    return;
  }
  m_inHandler = true;
  try {
    handler(receiver, error);
  } catch (const std::exception& again) {
    std::fprintf(stderr, "Kavlena: %s\n", again.what());
  } catch (...) {
  }
  m_inHandler = false;
}
