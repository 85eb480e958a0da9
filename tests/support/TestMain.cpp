// Tests run headless with one application object for the process: the program's own, so an
// exception that escapes an event handler takes the program's error path, where it fails the
// test that let it escape.
#include "app/KavlenaApplication.h"
#include "core/AyarKonumlari.h"
#include "server/StandinBackend.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
  standin::registerBackend();
  qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
  KavlenaApplication app(argc, argv);
  app.setYedekHataIsleyici([](QObject* receiver, const std::exception& error) {
    ADD_FAILURE() << "an exception escaped an event handler of "
                  << (receiver ? receiver->metaObject()->className() : "nothing") << ": " << error.what();
  });
  // What a test remembers stays in its own process, and the machine's installation settings
  // (/etc/kavlena) never reach a test.
  QTemporaryDir ayarlar;
  setKullaniciAyarKlasoru(ayarlar.filePath(QStringLiteral("kullanici")));
  setSistemAyarKlasoru(ayarlar.filePath(QStringLiteral("etc")));
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
