// "Sipariş Aç" on the queue opens the order detail window on the focused order, and its
// "Netsis'e Aktar" reaches the main window's transfer hook.
#include "orders/SiparisKontrolcu.h"
#include "app/ListeMain.h"
#include "core/AppContext.h"
#include "core/DataListeModul.h"
#include "core/ProgramUser.h"
#include "orders/SiparisDetay.h"
#include "orders/SiparisOnaySayfasi.h"
#include "tests/support/AnaPencere.h"
#include "tests/support/StandinFixture.h"
#include "ui/common/ScriptedPrompter.h"
#include "ui/common/grid/Grid.h"

#include <QTemporaryDir>

namespace {

// Opens the order detail window from the approval queue as the sales support user, with both
// window hooks replaced. The display hook records the order number and row count, then presses the
// transfer button. The transfer hook only records which order reached it. After "Sipariş Aç", both
// numbers must equal the queue's focused order, and no message may have been shown.
class ListeMainSiparisDetayTest : public testsupport::StandinTest {};

TEST_F(ListeMainSiparisDetayTest, QueueOpensTheDetailWindow) {
  QTemporaryDir klasor;
  TfrmListeMain frm(nullptr, klasor.path());
  TDataListeModul data;
  testsupport::anaPencereyiBagla(frm, data, database);
  App().user->TerninalNo = 1;
  App().user->KullaniciKodu = QString::fromLatin1(standin::demo::kSupport);
  ASSERT_EQ(data.KullaniciGirisTest(App().user->KullaniciKodu, QString::fromLatin1(standin::demo::kPassword), 0, false), 0);
  App().GirisBasarili = true;
  ScriptedPrompter pr;

  siparis::TSiparisOnaySayfasi* kuyruk = frm.kontrolcu<siparis::TSiparisKontrolcu>()->siparisOnaySayfasi();
  ASSERT_NE(kuyruk, nullptr);
  frm.btnSatisDestekClick();
  ASSERT_GT(kuyruk->grdSiparisOnay()->rowCount(), 0);
  kuyruk->grdSiparisOnay()->setCurrentCell(0, "siparis_no");
  // The focused order number, taken after row 0 is made current.
  const int no = kuyruk->odakSiparisNo();

  int aktarilan = 0, acilan = 0, satir = 0;
  // Replaces the transfer itself, so no order is actually sent; only its number is kept.
  frm.kontrolcu<siparis::TSiparisKontrolcu>()->setNetsiseAktarici([&](siparis::TFrmSiparisDetay& f) { aktarilan = f.SiparisNo; });
  siparis::setSiparisDetayGosterici([&](siparis::TFrmSiparisDetay& f) {
    acilan = f.SiparisNo;
    satir = f.grdDetay()->rowCount();
    f.btnNetsiseAktarClick();
  });
  kuyruk->btnSiparisAcClick();
  // Clear the display hook so later code shows windows normally again.
  siparis::setSiparisDetayGosterici({});
  EXPECT_EQ(acilan, no);
  EXPECT_GT(satir, 0);
  EXPECT_EQ(aktarilan, no);
  EXPECT_TRUE(pr.messages().isEmpty()) << pr.lastMessage().toStdString();

  App().GirisBasarili = false;
  frm.ProgramClose();
  App().data = nullptr;
}

}  // namespace
