// Tests run headless with one application object for the process.
#include "core/AyarKonumlari.h"
#include "server/StandinBackend.h"

#include <QApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
  standin::registerBackend();
  qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
  QApplication app(argc, argv);
  // What a test remembers stays in its own process, and the machine's installation settings
  // (/etc/kavlena) never reach a test.
  QTemporaryDir ayarlar;
  setKullaniciAyarKlasoru(ayarlar.filePath(QStringLiteral("kullanici")));
  setSistemAyarKlasoru(ayarlar.filePath(QStringLiteral("etc")));
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
