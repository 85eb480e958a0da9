#pragma once
// Enter moves the focus to the next control, like Tab, in the small entry windows (login,
// password change). On a focused push button Enter presses it.
#include <QObject>

class QWidget;

class EnterGecis : public QObject {
  Q_OBJECT
 public:
  // Watches every child of `form` that exists now.
  explicit EnterGecis(QWidget* form);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget* m_form;
};
