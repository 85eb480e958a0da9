/*
 * Turns Return and Enter into a click on a focused push button, or into a Tab-like step to the
 * next visible, enabled, Tab-focusable control inside the form. It does this by filtering the key
 * presses of the form's children. Widgets added to the form later are not filtered.
 */
#include "ui/common/EnterGecis.h"

#include <QKeyEvent>
#include <QPushButton>
#include <QWidget>

EnterGecis::EnterGecis(QWidget* form) : QObject(form), m_form(form) {
  for (QWidget* w : form->findChildren<QWidget*>()) w->installEventFilter(this);
}

bool EnterGecis::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress) return false;
  const auto* key = static_cast<QKeyEvent*>(event);
  if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) return false;
  if (auto* button = qobject_cast<QPushButton*>(watched)) {
    button->click();
    return true;
  }
  // The next control of the form's focus chain that takes Tab focus, as Tab would choose it.
  auto* current = qobject_cast<QWidget*>(watched);
  if (!current) return false;
  // Walks the focus chain until it wraps back to the current widget, skipping widgets that are not
  // inside the form.
  for (QWidget* next = current->nextInFocusChain(); next && next != current; next = next->nextInFocusChain()) {
    if (m_form->isAncestorOf(next) && next->isVisible() && next->isEnabled() && (next->focusPolicy() & Qt::TabFocus)) {
      next->setFocus(Qt::TabFocusReason);
      break;
    }
  }
  // Enter is consumed even when no next control was found, so it never reaches the focused
  // control.
  return true;
}
