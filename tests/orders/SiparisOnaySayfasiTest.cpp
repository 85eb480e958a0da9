// The approval queue page: a refresh keeps the selected orders selected by number, a tick reads
// nothing more than the signature while the queue is unchanged, the alert rules, the lock filter,
// opening a locked order, and the staff procedures' refusal of other sessions.
#include "core/ProgramUser.h"
#include "core/db/DbError.h"
#include "core/db/Query.h"
#include "orders/KuyrukSql.h"
#include "orders/SiparisKilidi.h"
#include "orders/SiparisKuyrugu.h"
#include "orders/SiparisOnaySayfasi.h"
#include "server/DemoData.h"
#include "server/Stats.h"
#include "tests/orders/SiparisTestOrtak.h"
#include "tests/support/StandinFixture.h"
#include "ui/common/ScriptedPrompter.h"
#include "ui/common/grid/Grid.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QFile>

namespace {

using namespace siparistest;

class SiparisOnaySayfasiTest : public testsupport::StandinTest {
 protected:
  void SetUp() override {
    StandinTest::SetUp();
    destekOturumu(conn);
    user.KullaniciTipi = 2;
    user.KullaniciKodu = QString::fromLatin1(standin::demo::kSupport);
  }
  QList<int> kuyruktakiler(siparis::TSiparisOnaySayfasi& s) {
    QList<int> l;
    for (int r = 0; r < s.grdSiparisOnay()->rowCount(); ++r)
      l << s.grdSiparisOnay()->model()->row(r).integer("siparis_no");
    return l;
  }
  TProgramUser user;
};

TEST_F(SiparisOnaySayfasiTest, ARefreshKeepsTheSelectedOrdersByNumber) {
  siparis::TSiparisOnaySayfasi sayfa(conn, user, nullptr);
  sayfa.chkKilitliGelmesin()->setChecked(false);
  sayfa.kuyruguAc();
  const QList<int> once = kuyruktakiler(sayfa);
  ASSERT_GE(once.size(), 4);
  sayfa.siparisleriSec({once[2], once[3]}, once[3]);
  ASSERT_EQ(sayfa.seciliSiparisNolari(), (QList<int>{once[2], once[3]}));

  // The first order leaves the queue and a new one arrives: every row moves.
  yaz(conn, "update tb_siparis set onaylanmis='E' where siparis_no=:NO", once[0]);
  const int yeni = yeniSiparis(conn, "120.01.0005");
  sayfa.tmrSiparisOnayTimer();
  const QList<int> sonra = kuyruktakiler(sayfa);
  ASSERT_FALSE(sonra.contains(once[0]));
  ASSERT_TRUE(sonra.contains(yeni));
  EXPECT_EQ(sayfa.seciliSiparisNolari(), (QList<int>{once[2], once[3]}));
  EXPECT_EQ(sayfa.odakSiparisNo(), once[3]);
  // The footer counts and totals what the queue holds.
  EXPECT_EQ(sayfa.grdSiparisOnay()->footerText("siparis_no"), QString::number(sonra.size()));
}

TEST_F(SiparisOnaySayfasiTest, ATickReadsOnlyTheSignatureWhileNothingChanged) {
  siparis::TSiparisOnaySayfasi sayfa(conn, user, nullptr);
  int acilis = 0;
  QObject::connect(&sayfa, &siparis::TSiparisOnaySayfasi::kuyrukAcildi, [&](int, bool) { ++acilis; });
  sayfa.tmrSiparisOnayTimer();
  ASSERT_EQ(acilis, 1);
  standin::stats::resetCalls();
  sayfa.tmrSiparisOnayTimer();
  EXPECT_EQ(acilis, 1);
  EXPECT_EQ(standin::stats::calls(), 1);

  // Each kind of change is seen: a lock elsewhere, a new order, an order leaving the queue.
  const int no = kuyruktakiler(sayfa).first();
  const std::function<void()> degisiklikler[] = {
      [&] { ASSERT_EQ(siparis::kilitle(conn, no, "1", "", "AYSE").sonuc, siparis::KilitSonucu::Kilitlendi); },
      [&] { yeniSiparis(conn, "120.01.0005"); },
      [&] { yaz(conn, "update tb_siparis set onaylanmis='S' where siparis_no=:NO", no); }};
  for (const auto& degistir : degisiklikler) {
    degistir();
    const int onceki = acilis;
    sayfa.tmrSiparisOnayTimer();
    EXPECT_EQ(acilis, onceki + 1);
  }
}

TEST_F(SiparisOnaySayfasiTest, TheAlertRingsOnlyForAChangedQueueWithRowsTheUserIsNotLookingAt) {
  struct Durum {
    bool aktif, gorunur;
    int satir;
    bool degisti, uyar;
  } const durumlar[] = {
      {true, true, 3, true, false},   // active and on the tab
      {false, true, 3, true, true},   // in the background
      {true, false, 3, true, true},   // another page shows
      {false, false, 0, true, false},  // empty queue
      {false, false, 3, false, false},  // nothing changed
  };
  for (const Durum& d : durumlar) {
    SCOPED_TRACE(testing::Message() << d.aktif << d.gorunur << d.satir << d.degisti);
    EXPECT_EQ(siparis::uyariGerekir({d.aktif, d.gorunur, d.satir, d.degisti}), d.uyar);
  }

  // The page rings through its hooks with the last row's customer and the row count; "Ses" and
  // "Mesaj" switch the two parts.
  siparis::TSiparisOnaySayfasi sayfa(conn, user, nullptr);
  bool aktif = false;
  int ses = 0;
  QStringList uyarilar;
  sayfa.programAktif = [&] { return aktif; };
  sayfa.kuyrukGorunur = [] { return true; };
  sayfa.sesCal = [&] { ++ses; };
  sayfa.uyariGoster = [&](const QString& m, int n) { uyarilar << m + "|" + QString::number(n); };
  sayfa.kuyruguAc();
  const int satir = sayfa.grdSiparisOnay()->rowCount();
  const grid::GridRow son = sayfa.grdSiparisOnay()->model()->row(satir - 1);
  EXPECT_EQ(ses, 1);
  EXPECT_EQ(uyarilar, QStringList{son.str("cari_kodu") + " " + son.str("cari_isim") + "|" + QString::number(satir)});
  sayfa.chkSes()->setChecked(false);
  sayfa.kuyruguAc();
  EXPECT_EQ(ses, 1);
  EXPECT_EQ(uyarilar.size(), 2);
  aktif = true;
  sayfa.kuyruguAc();
  EXPECT_EQ(uyarilar.size(), 2);
}

TEST_F(SiparisOnaySayfasiTest, LockedOrdersHideOnRequestAndShowTheirPictureAndReason) {
  siparis::TSiparisOnaySayfasi sayfa(conn, user, nullptr);
  const int no = yeniSiparis(conn, "120.01.0004");
  ASSERT_EQ(siparis::kilitle(conn, no, "1", "fiyat bekleniyor", "AYSE").sonuc, siparis::KilitSonucu::Kilitlendi);
  sayfa.kuyruguAc();
  EXPECT_FALSE(kuyruktakiler(sayfa).contains(no));
  sayfa.chkKilitliGelmesin()->setChecked(false);
  sayfa.kuyruguAc();
  const int satir = kuyruktakiler(sayfa).indexOf(no);
  ASSERT_GE(satir, 0);
  grid::Grid* g = sayfa.grdSiparisOnay();
  const int kilit = g->columnIndex("kilitli");
  EXPECT_FALSE(g->model()->data(g->model()->index(satir, kilit), Qt::DecorationRole).isNull());
  EXPECT_TRUE(g->model()->data(g->model()->index(satir, kilit), Qt::ToolTipRole).toString().contains("fiyat bekleniyor"));
  EXPECT_EQ(g->model()->displayText(satir, g->columnIndex("ONAYLANMIS")), "Beklemede");

  // Opening it is refused by what the order holds now, and the copy takes the customer code.
  ScriptedPrompter prompter;
  QList<int> acilan;
  sayfa.siparisAc = [&](int n) { acilan << n; };
  g->setCurrentCell(satir, "siparis_no");
  sayfa.btnSiparisAcClick();
  EXPECT_TRUE(acilan.isEmpty());
  EXPECT_EQ(prompter.lastMessage(), "Sipariş Kilitlenmiş işlem yapamazsınız...");
  sayfa.mnCariKoduKopyalaClick();
  EXPECT_EQ(QApplication::clipboard()->text(), "120.01.0004");
  ASSERT_EQ(siparis::kilidiAc(conn, no, "1").sonuc, siparis::KilitSonucu::Acildi);
  sayfa.btnSiparisAcClick();  // the row still shows the lock; the order is free now
  EXPECT_EQ(acilan, QList<int>{no});
}

TEST_F(SiparisOnaySayfasiTest, StaffProceduresRefuseCustomerAndSalesmanSessions) {
  struct Oturum {
    Kim kim;
    const char* kod;
  } const oturumlar[] = {{Kim::Musteri, standin::demo::kCustomer}, {Kim::Plasiyer, standin::demo::kSalesman}};
  for (const Oturum& o : oturumlar) {
    SCOPED_TRACE(o.kod);
    db::Connection c;
    c.open(database.source());
    oturumAc(c, o.kim, QString::fromLatin1(o.kod));
    EXPECT_THROW(siparis::kuyrukOku(c, true), db::DbError);
    EXPECT_THROW(siparis::kuyrukImzasi(c, false), db::DbError);
  }
  db::Connection kimsesiz;
  kimsesiz.open(database.source());
  EXPECT_THROW(siparis::kuyrukOku(kimsesiz, false), db::DbError);
}

TEST_F(SiparisOnaySayfasiTest, TheAlertSoundIsCompiledIn) {
  QFile ses(":/ses_wav");
  ASSERT_TRUE(ses.open(QIODevice::ReadOnly));
  const QByteArray b = ses.readAll();
  EXPECT_TRUE(b.startsWith("RIFF"));
  EXPECT_EQ(b.mid(8, 4), "WAVE");
}

}  // namespace
