#pragma once
// What an assistive technology meets in a window: the controls a user can reach that it cannot
// name.
#include <QStringList>

class QWidget;

namespace testsupport {

// The shown controls of `pencere` that take the keyboard or a press (buttons, boxes, lists,
// grids) and have no name a screen reader can say: neither their own text or accessible name nor
// a label whose buddy they are. Each as "class objectName in nearest named ancestor".
QStringList adsizKontroller(QWidget* pencere);

}  // namespace testsupport
