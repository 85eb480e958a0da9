// The approval queue and the customer's order tabs in the main window: sales support sees the
// queue when its tab shows and reaches the order detail through the hook; the demo customer sees
// his waiting and transferred orders.
#include "orders/SiparisKontrolcu.h"
#include "app/ListeMain.h"
#include "core/AppContext.h"
#include "core/DataListeModul.h"
#include "core/MusteriYukle.h"
#include "core/ProgramUser.h"
#include "core/db/Query.h"
#include "core/Properties.h"
#include "orders/MusteriSiparisleri.h"
#include "orders/SiparisOnaySayfasi.h"
#include "tests/support/AnaPencere.h"
#include "tests/support/StandinFixture.h"
#include "ui/common/ScriptedPrompter.h"
#include "ui/common/grid/Grid.h"

#include <QAction>
#include <QTabWidget>
#include <QTemporaryDir>

namespace {

// Covers the approval queue for sales support and the order tabs for the demo customer, using the
// base fixture's login helpers. The support test swaps the detail opener for a recorder, so
// "Sipariş Aç" only has to pass the focused order number. The customer test checks that both of
// his order lists are filled. It then copies an order's lines back into the basket, and checks the
// basket's row count in the database before and after.
class ListeMainSiparisOnayTest : public testsupport::AnaPencereTest {};

TEST_F(ListeMainSiparisOnayTest, SalesSupportSeesTheQueueAndOpensAnOrderThroughTheHook) {
  QTemporaryDir klasor;
  TfrmListeMain frm(nullptr, klasor.path());
  TDataListeModul data;
  girisYap(frm, data, QString::fromLatin1(standin::demo::kSupport), 0);
  // The support login must produce user type 2.
  ASSERT_EQ(App().user->KullaniciTipi, 2);
  QList<int> acilan;
  frm.kontrolcu<siparis::TSiparisKontrolcu>()->setSiparisDetayAcici([&](int no) { acilan << no; });

  siparis::TSiparisOnaySayfasi* kuyruk = frm.kontrolcu<siparis::TSiparisKontrolcu>()->siparisOnaySayfasi();
  ASSERT_NE(kuyruk, nullptr);
  frm.btnSatisDestekClick();
  // The queue counts as shown once the sales support button has brought its tab forward.
  EXPECT_TRUE(frm.kontrolcu<siparis::TSiparisKontrolcu>()->siparisOnayGorunur());
  grid::Grid* g = kuyruk->grdSiparisOnay();
  ASSERT_GT(g->rowCount(), 0);
  if (qEnvironmentVariableIsSet("KAVLENA_SCREENSHOTS")) {
    frm.resize(1400, 800);
    frm.grab().save(QStringLiteral("/tmp/siparis_onay.png"));
  }
  g->setCurrentCell(0, "siparis_no");
  const int no = kuyruk->odakSiparisNo();
  kuyruk->btnSiparisAcClick();
  // Exactly one call, carrying the focused order's number.
  EXPECT_EQ(acilan, QList<int>{no});
  kapat(frm);
}

TEST_F(ListeMainSiparisOnayTest, TheDemoCustomerSeesHisWaitingAndTransferredOrders) {
  QTemporaryDir klasor;
  TfrmListeMain frm(nullptr, klasor.path());
  TDataListeModul data;
  const QString kod = QString::fromLatin1(standin::demo::kCustomer);
  musteriGirisi(frm, data);
  auto* pgc = frm.findChild<QTabWidget*>("pgcSiparis");
  frm.btnSiparisClick();
  pgc->setCurrentWidget(frm.findChild<QWidget*>("tabOnaylanmamis"));
  EXPECT_GT(frm.kontrolcu<siparis::TSiparisKontrolcu>()->onaylanmamisSiparisler()->grdSiparis()->rowCount(), 1);
  EXPECT_GT(frm.kontrolcu<siparis::TSiparisKontrolcu>()->onaylanmamisSiparisler()->grdStokBilgileri()->rowCount(), 0);
  if (qEnvironmentVariableIsSet("KAVLENA_SCREENSHOTS")) {
    frm.resize(1400, 800);
    frm.grab().save(QStringLiteral("/tmp/onaylanmamis.png"));
  }
  // The order's lines go into the basket again from the header's menu.
  db::Query sepet(conn, db::Statement{"test.sepet", "select count(*) as n from tb_sepet where cari_kodu=:C"});
  sepet.bind("C", kod);
  sepet.open();
  sepet.next();
  // The basket count before the copy. The expected count after is this number plus the order's
  // line rows.
  const int onceki = sepet.integer("n");
  frm.kontrolcu<siparis::TSiparisKontrolcu>()->onaylanmamisSiparisler()->grdSiparis()->setCurrentCell(0, "siparis_no");
  ScriptedPrompter prompter;
  // The queued Yes answers the question the copy asks.
  prompter.answer(true);
  frm.kontrolcu<siparis::TSiparisKontrolcu>()->onaylanmamisSiparisler()->mnSepeteEkle()->trigger();
  db::Query sonra(conn, db::Statement{"test.sepet", "select count(*) as n from tb_sepet where cari_kodu=:C"});
  sonra.bind("C", kod);
  sonra.open();
  sonra.next();
  // Every line shown for the current order is added as a new basket row. For example, 4 rows
  // before and 3 lines shown gives 7 rows after.
  EXPECT_EQ(sonra.integer("n"), onceki + frm.kontrolcu<siparis::TSiparisKontrolcu>()->onaylanmamisSiparisler()->grdStokBilgileri()->rowCount());

  pgc->setCurrentWidget(frm.findChild<QWidget*>("tabOnaylanmis"));
  grid::Grid* onayli = frm.kontrolcu<siparis::TSiparisKontrolcu>()->onaylanmisSiparisler()->grdSiparis();
  // The demo data has exactly one transferred order. Its ERP number and its reply must both be
  // filled.
  ASSERT_EQ(onayli->rowCount(), 1);
  EXPECT_FALSE(onayli->model()->row(0).str("ENTEGRE_NO").isEmpty());
  EXPECT_FALSE(onayli->model()->row(0).str("siparis_yanit").isEmpty());
  kapat(frm);
}

}  // namespace
