#include "tests/support/Erisilebilirlik.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QWidget>

namespace testsupport {

QStringList adsizKontroller(QWidget* pencere) {
  QStringList adsiz;
  for (QWidget* w : pencere->findChildren<QWidget*>()) {
    if (!w->isVisibleTo(pencere) || !w->isEnabled()) continue;
    const bool kontrol = qobject_cast<QAbstractButton*>(w) || qobject_cast<QLineEdit*>(w) ||
                         qobject_cast<QComboBox*>(w) || qobject_cast<QAbstractSpinBox*>(w) ||
                         qobject_cast<QAbstractItemView*>(w) || qobject_cast<QPlainTextEdit*>(w) ||
                         qobject_cast<QTextEdit*>(w);
    // What the keyboard never reaches (a table's header) is read through its owner.
    if (!kontrol || (w->focusPolicy() == Qt::NoFocus && !qobject_cast<QAbstractButton*>(w))) continue;
    // The line edit inside a combo box or a spin box is named through its owner.
    if (qobject_cast<QLineEdit*>(w) && (qobject_cast<QComboBox*>(w->parentWidget()) ||
                                        qobject_cast<QAbstractSpinBox*>(w->parentWidget())))
      continue;
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
    if (!a) continue;
    if (!a->text(QAccessible::Name).trimmed().isEmpty()) continue;
    bool etiketli = false;
    for (const auto& [diger, iliski] : a->relations(QAccessible::Label)) {
      Q_UNUSED(iliski);
      if (diger && !diger->text(QAccessible::Name).trimmed().isEmpty()) etiketli = true;
    }
    if (etiketli) continue;
    // Named by where it sits: the nearest named ancestor.
    QString yer;
    for (QWidget* p = w->parentWidget(); p && p != pencere && yer.isEmpty(); p = p->parentWidget()) yer = p->objectName();
    adsiz << QStringLiteral("%1 %2 in %3").arg(QString::fromLatin1(w->metaObject()->className()), w->objectName(), yer);
  }
  return adsiz;
}

}  // namespace testsupport
