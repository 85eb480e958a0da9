// The support services as the main window uses them: the error report's "Çıkış" and the supplier
// board's chosen brand.
#include "app/ListeMain.h"
#include "catalogue/AramaSayfasi.h"
#include "core/AppContext.h"
#include "core/AyarKonumlari.h"
#include "core/DataListeModul.h"
#include "core/MusteriYukle.h"
#include "core/ProgramUser.h"
#include "core/Properties.h"
#include "core/db/Query.h"
#include "ui/common/grid/Grid.h"
#include "core/Utilities.h"
#include "support/GuncellemeSihirbazi.h"
#include "support/Tedarikci.h"
#include "tests/support/AnaPencere.h"
#include "tests/support/StandinFixture.h"
#include "ui/common/ScriptedPrompter.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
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
    testsupport::anaPencereyiBagla(*frm, data, database);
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
  QWidget baska;  // another window of the program is open as well
  baska.show();

  ScriptedPrompter p;
  frm->HataCikisi();
  EXPECT_TRUE(p.questions().isEmpty());
  EXPECT_FALSE(App().GirisBasarili);
  EXPECT_EQ(App().props, nullptr) << "the main window closed";
  EXPECT_FALSE(baska.isVisible());
  db::Query q(conn, {"t.oturum", "SELECT AKTIF FROM tb_oturum WHERE BAGLANTIID = :ID"});
  q.bind(QStringLiteral("ID"), oturum).open();
  ASSERT_TRUE(q.next());
  EXPECT_FALSE(q.boolean(QStringLiteral("AKTIF")));
}

// The version timer: an equal version (blanks aside) keeps it running; another version offers the
// update, and when the user stays at the exit question the program goes on without the timer.
TEST_F(AnaPencereDestekTest, VersionTimerOffersTheUpdateOnceAndStaysOff) {
  if (!data.dbSirket.isOpen()) data.dbSirket.open(database.source());
  App().GirisBasarili = true;
  const db::Statement versiyonYaz{"t.versiyon", "update tb_ayarlar set VERSIYON = :V"};
  ScriptedPrompter p;
  db::Query(conn, versiyonYaz).bind(QStringLiteral("V"), QStringLiteral(" ") + ProgramVersiyonu() + QStringLiteral(" ")).exec();
  frm->TimerVersiyonKontrolTimer();
  EXPECT_TRUE(frm->TimerVersiyonKontrol.isActive());
  EXPECT_TRUE(p.messages().isEmpty());

  db::Query(conn, versiyonYaz).bind(QStringLiteral("V"), QStringLiteral("9.9.9.9")).exec();
  bool sihirbazAcildi = false;
  QTimer::singleShot(0, [&] {
    auto* w = qobject_cast<TGuncellemeSihirbazi*>(QApplication::activeModalWidget());
    sihirbazAcildi = w != nullptr;
    if (w) w->reject();
  });
  p.answer(false);  // "Programdan çıkılacak eminmisiniz?." - Hayır
  frm->TimerVersiyonKontrolTimer();
  EXPECT_TRUE(sihirbazAcildi);
  EXPECT_EQ(p.messages(), QStringList{QStringLiteral("Uygulamada yeni versiyon güncellemesi yapılacak..")});
  EXPECT_EQ(p.questions(), QStringList{QStringLiteral("Programdan çıkılacak eminmisiniz?.")});
  EXPECT_NE(App().props, nullptr) << "the window did not close";
  EXPECT_FALSE(frm->TimerVersiyonKontrol.isActive());
}

// A packaged copy is replaced by the package manager, never by itself: the version timer tells the
// user that the new version waits for the administrator, with both versions, opens no wizard and
// does not close the program; at login the program ends after saying so.
TEST_F(AnaPencereDestekTest, PackagedCopyLeavesTheUpdateToTheAdministrator) {
  frm->ProgramClose();
  ASSERT_TRUE(QDir(klasor.path()).mkpath(QStringLiteral("usr/bin")));
  ASSERT_TRUE(QDir(klasor.path()).mkpath(QStringLiteral("usr/share/kavlena")));
  QFile isaret(QDir(klasor.filePath(QStringLiteral("usr/bin"))).filePath(QLatin1String(kPaketIsareti)));
  ASSERT_TRUE(isaret.open(QIODevice::WriteOnly));
  isaret.close();
  frm = std::make_unique<TfrmListeMain>(nullptr, klasor.filePath(QStringLiteral("usr/bin")));
  testsupport::anaPencereyiBagla(*frm, data, database);
  if (!data.dbSirket.isOpen()) data.dbSirket.open(database.source());
  App().GirisBasarili = true;
  db::Query(conn, {"t.versiyon", "update tb_ayarlar set VERSIYON = :V"}).bind(QStringLiteral("V"), QStringLiteral("9.9.9.9")).exec();

  ScriptedPrompter p;
  bool sihirbazAcildi = false;
  QTimer::singleShot(0, [&] {
    if (auto* w = qobject_cast<TGuncellemeSihirbazi*>(QApplication::activeModalWidget())) {
      sihirbazAcildi = true;
      w->reject();
    }
  });
  frm->TimerVersiyonKontrolTimer();
  EXPECT_FALSE(sihirbazAcildi);
  ASSERT_EQ(p.messages().size(), 1);
  EXPECT_TRUE(p.messages()[0].contains(QStringLiteral("9.9.9.9"))) << p.messages()[0].toStdString();
  EXPECT_TRUE(p.messages()[0].contains(ProgramVersiyonu())) << p.messages()[0].toStdString();
  EXPECT_TRUE(p.questions().isEmpty());
  EXPECT_NE(App().props, nullptr) << "the window stays open";
  EXPECT_FALSE(frm->TimerVersiyonKontrol.isActive());

  // At login a version the server requires ends the packaged copy after the same news.
  App().props->Versiyon = QStringLiteral("9.9.9.8");
  QTimer::singleShot(0, [&] {
    if (auto* w = qobject_cast<TGuncellemeSihirbazi*>(QApplication::activeModalWidget())) {
      sihirbazAcildi = true;
      w->reject();
    }
  });
  EXPECT_FALSE(frm->VersiyonKontrol());
  EXPECT_FALSE(sihirbazAcildi);
  ASSERT_EQ(p.messages().size(), 2);
  EXPECT_TRUE(p.messages()[1].contains(QStringLiteral("9.9.9.8"))) << p.messages()[1].toStdString();
  EXPECT_FALSE(App().GirisBasarili);
}

TEST_F(AnaPencereDestekTest, BrandChosenOnTheSupplierBoardFillsTheBrandBoxAndSearches) {
  const QString kod = QString::fromLatin1(standin::demo::kCustomer);
  App().user->TerninalNo = 1;
  ASSERT_EQ(data.KullaniciGirisTest(kod, QString::fromLatin1(standin::demo::kPassword), 1, false), 0);
  MusteriYukle(data.dbSirket, *App().user, kod);
  App().GirisBasarili = true;
  ScriptedPrompter p;
  const QString marka = TedarikciMarkalari(conn).value(2);
  ASSERT_FALSE(marka.isEmpty());
  QTimer::singleShot(0, [&] {
    auto* board = qobject_cast<TfrmTedarikci*>(QApplication::activeModalWidget());
    ASSERT_NE(board, nullptr);
    QListWidgetItem* item = board->grdTedarikci->findItems(marka, Qt::MatchExactly).value(0);
    ASSERT_NE(item, nullptr);
    board->grdTedarikciClick(item);
  });
  katalog::TAramaSayfasi* arama = frm->aramaSayfasi();
  ASSERT_NE(arama, nullptr);
  emit arama->tedarikciListesiIstendi();  // a click on the "Tedarikçi" label
  EXPECT_EQ(arama->cmbMarka()->currentText(), marka);
  EXPECT_GT(arama->grdArama()->rowCount(), 0) << p.messages().join(QLatin1Char('|')).toStdString();

  // Escape leaves the box as it was and searches nothing.
  arama->cmbMarka()->setEditText(QString());
  QTimer::singleShot(0, [] {
    if (auto* board = qobject_cast<TfrmTedarikci*>(QApplication::activeModalWidget())) board->reject();
  });
  EXPECT_FALSE(frm->TedarikciListesiGoster());
  EXPECT_TRUE(arama->cmbMarka()->currentText().isEmpty());
}

}  // namespace
