// The program entry: one instance per program file, then the main window and its helpers, and
// the message loop until the main window closes. The packaged program (KAVLENA_PAKET) carries no
// stand-in server and no demo database: it talks only to the server of its settings.
#include "app/CheckPrevious.h"
#ifndef KAVLENA_PAKET
#include "app/DemoVeritabani.h"
#endif
#include "app/FormArkaplan.h"
#include "app/KavlenaApplication.h"
#include "app/ListeMain.h"
#include "ui/common/Preloader.h"
#include "core/AppContext.h"
#include "core/DataListeModul.h"
#include "core/Oturum.h"
#include "core/Properties.h"
#ifndef KAVLENA_PAKET
#include "server/StandinBackend.h"
#endif
#include "support/Guncelleyici.h"
#include "ui/common/Prompter.h"

#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <cstdio>
#include <unistd.h>

int main(int argc, char** argv) {
#ifndef KAVLENA_PAKET
  standin::registerBackend();
#endif
  // The embedded browsers of the campaign and catalogue pages share the window's GL context.
  QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
  // The browser engine's sandbox cannot start under the root account, and the engine then ends
  // the whole program the moment a web page opens. For root alone the pages run without it.
  if (::geteuid() == 0 && !qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX")) {
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    std::fprintf(stderr, "Kavlena: root hesabıyla çalışıyor; web sayfaları korumalı alan (sandbox) olmadan açılacak.\n");
  }
  KavlenaApplication app(argc, argv);
#ifndef KAVLENA_PAKET
  // --demo: run on the embedded demo database instead of the server named in Ayarlar.ini.
  TProperties::setDemoIstendi(app.arguments().contains(QStringLiteral("--demo")));
#endif
  app.setApplicationName(QStringLiteral("Kavlena"));
  app.setOrganizationName(QStringLiteral("Kavlena"));
  // Qt's own texts (standard buttons, dialogs, context menus) in Turkish.
  QTranslator qtMetinleri;
  if (qtMetinleri.load(QLocale(QLocale::Turkish), QStringLiteral("qtbase"), QStringLiteral("_"),
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    app.installTranslator(&qtMetinleri);

  CheckPrevious tekKopya;
  try {
    if (tekKopya.CheckPreviousInstance()) {
      MesajGoster(QStringLiteral("Program zaten çalışıyor"), mtDikkat);
      return 0;
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "Kavlena: %s\n", e.what());
    return 1;
  }

  // A program update that died half-way is finished or undone before anything else runs.
  Guncelleyici::YarimKalaniTamamla(QCoreApplication::applicationDirPath());

  // The data module goes after the window: the pages and the session close on its connections.
  TDataListeModul dataListeModul;
  TfrmPreloader frmPreloader;
  TfrmListeMain frmListeMain;
  TFormArkaplan formArkaplan(&frmListeMain);
  frmListeMain.setYardimcilar(&dataListeModul, &frmPreloader, &formArkaplan);
  QObject::connect(&tekKopya, &CheckPrevious::raiseRequested, &frmListeMain, [&frmListeMain] {
    if (frmListeMain.isMinimized()) frmListeMain.showNormal();
    frmListeMain.raise();
    frmListeMain.activateWindow();
  });

#ifndef KAVLENA_PAKET
  try {
    DemoVeritabaniHazirla(frmListeMain.oturum().props(), &frmPreloader);
  } catch (const std::exception& e) {
    frmListeMain.UygulamaHatasi(&app, e);
    return 1;
  }
#endif

  frmListeMain.showMaximized();
  return app.exec();
}
