#pragma once
// What an assistive technology meets in a window: the controls a user can reach that it cannot
// name.
#include <QStringList>

class QWidget;

namespace testsupport {

// The shown controls of `pencere` that take the keyboard or a press (buttons, boxes, lists,
// grids) and have no accessible name, neither their own text nor a label's buddy, nor a tooltip:
// each as "class objectName".
QStringList adsizKontroller(QWidget* pencere);

}  // namespace testsupport
