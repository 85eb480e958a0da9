// The support services as the main window uses them: the error report's "Çıkış" and the supplier
// board's chosen brand.
#include "app/ListeMain.h"
#include "core/AppContext.h"
#include "core/DataListeModul.h"
#include "core/MusteriYukle.h"
#include "core/ProgramUser.h"
#include "core/db/Query.h"
#include "support/Tedarikci.h"
#include "tests/support/StandinFixture.h"
#include "ui/common/ScriptedPrompter.h"

#include <QApplication>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

class AnaPencereDestekTest : public testsupport::StandinTest {
 protected:
  void SetUp() override {
    StandinTest::SetUp();
    frm = std::make_unique<TfrmListeMain>(nullptr, klasor.path());
    data.setDisIpServisi(QString(""));
    data.setBaglantiAcici([this](db::Connection& c, const db::DataSource& s) { c.open(database.source(s.applicationName)); });
    frm->setYardimcilar(&data, nullptr, nullptr);
  }
  void TearDown() override {
    App().GirisBasarili = false;
    frm->ProgramClose();
    frm.reset();
    App().data = nullptr;
  }
  QTemporaryDir klasor;
  TDataListeModul data;
  std::unique_ptr<TfrmListeMain> frm;
};

TEST_F(AnaPencereDestekTest, ExitFromTheErrorReportLogsOutAndClosesWithoutAQuestion) {
  const QString kod = QString::fromLatin1(standin::demo::kCustomer);
  App().user->TerninalNo = 1;
  ASSERT_EQ(data.KullaniciGirisTest(kod, QString::fromLatin1(standin::demo::kPassword), 1, false), 0);
  MusteriYukle(data.dbSirket, *App().user, kod);
  App().GirisBasarili = true;
  const int oturum = data.fBaglantiID;
  frm->show();
  QWidget baska;  // another window of the program is open as well
  baska.show();

  ScriptedPrompter p;
  frm->HataCikisi();
  EXPECT_TRUE(p.questions().isEmpty());
  EXPECT_FALSE(App().GirisBasarili);
  EXPECT_FALSE(frm->isVisible());
  EXPECT_FALSE(baska.isVisible());
  db::Query q(conn, {"t.oturum", "SELECT AKTIF FROM tb_oturum WHERE BAGLANTIID = :ID"});
  q.bind(QStringLiteral("ID"), oturum).open();
  ASSERT_TRUE(q.next());
  EXPECT_FALSE(q.boolean(QStringLiteral("AKTIF")));
}

TEST_F(AnaPencereDestekTest, BrandChosenOnTheSupplierBoardReachesTheMainWindow) {
  if (!data.dbSirket.isOpen()) data.dbSirket.open(database.source());
  const QString marka = TedarikciMarkalari(conn).value(2);
  ASSERT_FALSE(marka.isEmpty());
  QTimer::singleShot(0, [&] {
    auto* board = qobject_cast<TfrmTedarikci*>(QApplication::activeModalWidget());
    ASSERT_NE(board, nullptr);
    QListWidgetItem* item = board->grdTedarikci->findItems(marka, Qt::MatchExactly).value(0);
    ASSERT_NE(item, nullptr);
    board->grdTedarikciClick(item);
  });
  EXPECT_TRUE(frm->TedarikciListesiGoster());
  EXPECT_EQ(frm->tedarikciMarka(), marka);
}

}  // namespace
