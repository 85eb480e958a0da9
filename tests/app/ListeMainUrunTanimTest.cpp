// Sales support finds the product master windows on the "İşlemler" tab of the sales-support page;
// each button opens its window over the main window.
#include "app/ListeMain.h"
#include "core/AppContext.h"
#include "core/DataListeModul.h"
#include "tests/support/AnaPencere.h"
#include "ui/common/ScriptedPrompter.h"

#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>

namespace {

// Adds the login and close helpers girisYap and kapat used below.
class ListeMainUrunTanimTest : public testsupport::AnaPencereTest {};

TEST_F(ListeMainUrunTanimTest, StaffOpensTheMaintenanceWindowsFromTheOperationsTab) {
  ScriptedPrompter prompter;
  QTemporaryDir klasor;
  TfrmListeMain frm(nullptr, klasor.path());
  TDataListeModul data;
  // Logs in as the support user, the only kind that reaches the sales-support page.
  girisYap(frm, data, QString::fromLatin1(standin::demo::kSupport), 0);
  const bool ekran = qEnvironmentVariableIsSet("KAVLENA_SCREENSHOTS");
  frm.resize(1366, 768);
  // Opening the sales-support page builds its tabs, so tabIslemler is looked up only afterwards.
  frm.btnSatisDestekClick();
  QWidget* islemler = frm.findChild<QWidget*>("tabIslemler");
  ASSERT_NE(islemler, nullptr);
  frm.findChild<QTabWidget*>("pgcSatisDestek")->setCurrentWidget(islemler);
  if (ekran) frm.grab().save(QStringLiteral("/tmp/urun_tanim_islemler.png"));
  const struct {
    const char* dugme;
    const char* metin;
    const char* baslik;
  } pencereler[] = {{"btnMuadilTanimlama", "Muadil Ürün Tanımlama", "Muadil Stok Tanımlama"},
                    {"btnTamamlayiciTanimlama", "Tamamlayıcı Ürün Tanımlama", "Tamamlayıcı Grup Stok Tanımlama"},
                    {"btnRobotKelime", "Robot Kelime Kayıtları", "Robot Kelime Kayıtları"}};
  // Each button must carry its text and open a modal dialog with the expected title over the main
  // window.
  for (const auto& p : pencereler) {
    auto* b = islemler->findChild<QPushButton*>(QLatin1String(p.dugme));
    ASSERT_NE(b, nullptr) << p.dugme;
    EXPECT_EQ(b->text(), QString::fromUtf8(p.metin));
    QString acilan;
    // Queued before the click so it fires inside the modal dialog's event loop; it records the
    // title and rejects, which lets click() return.
    QTimer::singleShot(0, &frm, [&] {
      auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
      // With no modal dialog active, acilan stays empty and the title check fails instead of the
      // test hanging.
      if (!d) return;
      acilan = d->windowTitle();
      if (ekran) {
        // A maximised dialog is resized only for the screenshot; the title has already been read.
        if (d->isMaximized()) d->resize(1366, 740);
        d->grab().save(QStringLiteral("/tmp/urun_tanim_%1.png").arg(QLatin1String(p.dugme)));
      }
      d->reject();
    });
    b->click();
    EXPECT_EQ(acilan, QString::fromUtf8(p.baslik));
  }
  // No message may have been shown during the login, the page change or any of the three dialogs.
  EXPECT_TRUE(prompter.messages().isEmpty()) << prompter.lastMessage().toStdString();
  kapat(frm);
}

}  // namespace
