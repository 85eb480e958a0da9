// The transfer reached from the main window: "Netsis'e Aktar ve Yazdır" on the queue's selected
// rows, and "Netsis'e Aktar" of the detail window the queue opens.
#include "orders/SiparisKontrolcu.h"
#include "app/ListeMain.h"
#include "core/AppContext.h"
#include "core/DataListeModul.h"
#include "core/Properties.h"
#include "core/db/Query.h"
#include "orders/SiparisAktarim.h"
#include "orders/SiparisDetay.h"
#include "orders/SiparisOnaySayfasi.h"
#include "tests/orders/AktarimFixture.h"
#include "tests/support/AnaPencere.h"
#include "ui/common/grid/Grid.h"

#include <QAction>
#include <QDir>
#include <QTemporaryDir>

namespace {

// Drives the order transfer end to end through the real main window, with one user, the sales
// support demo account. SetUp points TMPDIR at this fixture's own folder so the print job's output
// can be counted, and TearDown puts the earlier value back. girisYap wires the window to the
// database and logs in before any page is touched, and kapat closes it in the reverse order. durum
// reads the stored approval flag of an order so each test can check the transfer in the database
// rather than only on screen.
class ListeMainAktarimTest : public testsupport::StandinTest {
 protected:
  void SetUp() override {
    StandinTest::SetUp();
    // The print job writes into the temporary folder: this test's own.
    m_tmp = qgetenv("TMPDIR");
    // gecici is a member, so it already exists here and its path stays valid until the fixture is
    // destroyed.
    qputenv("TMPDIR", gecici.path().toLocal8Bit());
  }
  void TearDown() override {
    if (m_tmp.isNull())
      qunsetenv("TMPDIR");
    else
      qputenv("TMPDIR", m_tmp);
  }
  void girisYap(TfrmListeMain& frm, TDataListeModul& data) {
    testsupport::anaPencereyiBagla(frm, data, database);
    App().user->TerninalNo = 1;
    App().user->KullaniciKodu = QString::fromLatin1(standin::demo::kSupport);
    // The login is expected to return 0. An ASSERT inside this helper only leaves the helper, not
    // the calling test.
    ASSERT_EQ(data.KullaniciGirisTest(App().user->KullaniciKodu, QString::fromLatin1(standin::demo::kPassword), 0, false), 0);
    App().props->AyarYukle(data.dbSirket);
    App().GirisBasarili = true;
  }
  void kapat(TfrmListeMain& frm) {
    // The login flag is cleared before ProgramClose, and the data module pointer is cleared after
    // it.
    App().GirisBasarili = false;
    frm.ProgramClose();
    App().data = nullptr;
  }
  QString durum(int no) {
    db::Query q(conn, db::Statement{"test.anapencere.durum", "select onaylanmis from tb_siparis where siparis_no=:no"});
    q.bind("no", no);
    q.open();
    // Gives an empty string when no order has that number, so a missing order fails the comparison
    // with "E" instead of crashing.
    return q.next() ? q.str("onaylanmis") : QString();
  }
  // klasor is the folder handed to the main window, and gecici is the one TMPDIR points at.
  QTemporaryDir klasor, gecici;
  QByteArray m_tmp;
};

TEST_F(ListeMainAktarimTest, SelectedQueueRowsAreTransferredAndTheQueueReadAgain) {
  // Only the first two numbers returned are used.
  const QVector<int> nolar = testsupport::bekleyenSiparisler(database, {2, 3, true});
  TfrmListeMain frm(nullptr, klasor.path());
  TDataListeModul data;
  girisYap(frm, data);
  siparis::TSiparisOnaySayfasi* kuyruk = frm.kontrolcu<siparis::TSiparisKontrolcu>()->siparisOnaySayfasi();
  ASSERT_NE(kuyruk, nullptr);
  frm.btnSatisDestekClick();
  kuyruk->kuyruguAc();
  // Selects both orders and puts the focus on the first one. The next assert proves the selection
  // holds exactly those two numbers, in that order.
  kuyruk->siparisleriSec({nolar[0], nolar[1]}, nolar[0]);
  ASSERT_EQ(kuyruk->seciliSiparisNolari(), (QList<int>{nolar[0], nolar[1]}));
  const int satir = kuyruk->grdSiparisOnay()->rowCount();
  // The timer is started by hand so the test can show it is still running after the transfer.
  frm.kontrolcu<siparis::TSiparisKontrolcu>()->tmrSiparisOnay().start();

  ScriptedPrompter prompter;
  // The single queued Yes answers the confirmation question. questions() then records it, so
  // exactly one question must have been asked.
  prompter.answer(true);
  kuyruk->mnNetsiseAktar()->trigger();
  EXPECT_EQ(prompter.questions(), QStringList{QString::fromUtf8(aktarim::kOnay)});
  EXPECT_EQ(durum(nolar[0]), "E");
  EXPECT_EQ(durum(nolar[1]), "E");
  // Both transferred orders drop out when the queue is read again; with 7 rows before, 5 remain.
  EXPECT_EQ(kuyruk->grdSiparisOnay()->rowCount(), satir - 2);  // read again
  EXPECT_TRUE(frm.kontrolcu<siparis::TSiparisKontrolcu>()->tmrSiparisOnay().isActive());
  // One PDF per transferred order. They land under the redirected TMPDIR in the KavlenaBasim
  // folder.
  EXPECT_EQ(QDir(gecici.filePath("KavlenaBasim")).entryList({"*.pdf"}, QDir::Files).size(), 2);
  kapat(frm);
}

TEST_F(ListeMainAktarimTest, DetailWindowFromTheQueueTransfersItsOrder) {
  const int no = testsupport::bekleyenSiparisler(database, {1, 3, true})[0];
  TfrmListeMain frm(nullptr, klasor.path());
  TDataListeModul data;
  girisYap(frm, data);
  ScriptedPrompter prompter;
  bool kapandi = false;
  // The hook takes the place of the real display. It shows the window, queues the Yes, presses
  // transfer, and records whether the window hid itself afterwards.
  siparis::setSiparisDetayGosterici([&](siparis::TFrmSiparisDetay& w) {
    w.show();
    prompter.answer(true);
    w.btnNetsiseAktarClick();
    kapandi = !w.isVisible();
  });
  frm.kontrolcu<siparis::TSiparisKontrolcu>()->detayAc(no);
  // Reset the hook so later code gets the normal display again.
  siparis::setSiparisDetayGosterici({});
  EXPECT_TRUE(kapandi);
  EXPECT_EQ(prompter.messages(), QStringList{QString::fromUtf8(aktarim::kAktarildi)});
  EXPECT_EQ(durum(no), "E");
  kapat(frm);
}

}  // namespace
