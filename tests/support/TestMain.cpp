// Tests run headless with one application object for the process.
#include "server/StandinBackend.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
  standin::registerBackend();
  qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
