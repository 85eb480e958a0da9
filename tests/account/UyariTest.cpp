// The warnings when a customer becomes current, and the statement lock.
#include "account/FinansSayfasi.h"
#include "account/HesapKilidi.h"
#include "account/NetsisSifre.h"
#include "account/VadeUyari.h"
#include "core/ProgramUser.h"
#include "core/Properties.h"
#include "tests/account/HesapFixture.h"
#include "ui/common/ListPage.h"
#include "ui/common/ScriptedPrompter.h"
#include "core/Utilities.h"
#include "ui/common/grid/Grid.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>

namespace {

using testsupport::HesapTest;

// Fixture that turns on the overdue warning with a 30-day threshold and also the due-today warning
// for cheques and notes; each test sets its other options itself.
class VadeUyariTest : public HesapTest {
 protected:
  void SetUp() override {
    HesapTest::SetUp();
    props = std::make_unique<TProperties>(ayarlar.path());
    props->Vade_UyariSistemi = true;
    props->Vade_GecmisGun = 30;
    props->CekSenetBugunUyari = true;
  }
  QTemporaryDir ayarlar;
  std::unique_ptr<TProperties> props;
  ScriptedPrompter prompter;
};

// TST.0001 owes 600,00 more than 30 days past due. Equal to the limit: no warning; a kuruş
// less: the exact text, with or without the option's text.
TEST_F(VadeUyariTest, OverdueWarningThresholds) {
  struct Durum {
    double limit;
    const char* mesaj;
    const char* beklenen;  // nullptr: no warning
  };
  // From the fixture, the balance is 1000 − 400 + 500 + 250 = 1350. Newest debits are covered
  // first: F3 250, F2 500, then 600 of F1. Only F1, at 70 days, is more than 30 days past due,
  // which gives 600. A limit equal to the debt gives no warning, so the debt must be strictly
  // above the limit. A limit of 0 still warns.
  const Durum durumlar[] = {
      {600.00, "", nullptr},
      {599.99, "", "Vadesi Geçmiş Ödenmeyen Borç Tutarınız 600,00 TL Dir."},
      {599.99, " Lütfen ödeyiniz.", "Vadesi Geçmiş Ödenmeyen Borç Tutarınız 600,00 TL Dir. Lütfen ödeyiniz."},
      {0, "", "Vadesi Geçmiş Ödenmeyen Borç Tutarınız 600,00 TL Dir."},
  };
  for (const Durum& d : durumlar) {
    // Cleared so each case sees only its own messages.
    prompter.clear();
    props->Vade_AltLimit = d.limit;
    props->Vade_Mesaj = QString::fromUtf8(d.mesaj);
    VadeKontrol(conn, *props, "TST.0001");
    EXPECT_EQ(prompter.messages(), d.beklenen ? QStringList{QString::fromUtf8(d.beklenen)} : QStringList()) << d.limit;
    // Every warning that is shown uses message kind 1.
    if (d.beklenen) EXPECT_EQ(prompter.messageKinds(), QList<int>{1});
  }
  // The text uses dots for thousands and a comma for decimals, and cuts the amount to two decimals
  // (…,891 becomes …,89).
  EXPECT_EQ(VadeUyariMetni(1234567.891, ""), QString::fromUtf8("Vadesi Geçmiş Ödenmeyen Borç Tutarınız 1.234.567,89 TL Dir."));
  // With the system switched off, no message appears whatever the limit is.
  props->Vade_UyariSistemi = false;
  prompter.clear();
  VadeKontrol(conn, *props, "TST.0001");
  EXPECT_TRUE(prompter.messages().isEmpty());
}

// The due-today warning names the first document's type; the pending list keeps its own rows.
TEST_F(VadeUyariTest, DueTodayWarningLeavesThePendingListAlone) {
  // S1 is due today and C2 in 30 days, so only S1 triggers the warning, and its type "Senet" is
  // named.
  cekSenet("TST.0001", "Senet", "S1", bugun, 100);
  cekSenet("TST.0001", QString::fromUtf8("Çek"), "C2", bugun.addDays(30), 200);
  TProgramUser user;
  user.CariKodu = "TST.0001";
  QTabWidget pgc;
  FinansSekmeleri s;
  s.pgcFinans = &pgc;
  // Five placeholder tabs; once added, pgc is their parent and deletes them.
  QWidget* tabs[5];
  for (QWidget*& t : tabs) {
    t = new QWidget;
    pgc.addTab(t, "t");
  }
  s.tabCariHareket = tabs[0];
  s.tabEvrakListesi = tabs[1];
  s.tabBABS = tabs[2];
  s.tabBankaHesaplari = tabs[3];
  s.tabPuan = tabs[4];
  TFinansSayfasi finans(conn, user, *props, s);
  // The pending list is loaded before the warning, so the checks below show the warning neither
  // reloads it nor filters it.
  finans.evrakListesi()->load();
  ASSERT_EQ(finans.evrakListesi()->grid()->rowCount(), 2);

  CekSenetUyari(conn, *props, "TST.0001");
  EXPECT_EQ(prompter.messages(),
            QStringList{QString::fromUtf8("Ödemesi gelen Senet Bulunmaktadır. Senet-Çek bilgilerinize  Finans – "
                                          "Beklemedeki evrak listesi bölümünden ulaşabilirsiniz ")});
  EXPECT_EQ(finans.evrakListesi()->grid()->rowCount(), 2);
  // 300 = 100 + 200: both documents stay in the sum, not only the one due today.
  EXPECT_DOUBLE_EQ(finans.evrakListesi()->grid()->model()->summary(finans.evrakListesi()->grid()->columnIndex("TUTAR")).toDouble(), 300);

  prompter.clear();
  // TST.0002 has no cheque or note rows at all.
  CekSenetUyari(conn, *props, "TST.0002");  // nothing due today
  EXPECT_TRUE(prompter.messages().isEmpty());
}

// The password is compared on the server with the digest of the login's terminal.
TEST_F(VadeUyariTest, LockCheckedOnTheServer) {
  // Only sifre2 receives the digest. In the cases below, only terminal 2 with the exact password
  // gives Dogru.
  db::Query q(conn, db::Statement{"test.sifre", "UPDATE tb_carisabit SET sifre2 = :S WHERE CARI_KOD = 'TST.0001'"});
  q.bind("S", SifreOzeti(QString::fromUtf8("gizli şifre"))).exec();
  struct Durum {
    const char* kod;
    int terminal;
    const char* sifre;
    KilitSonucu sonuc;
  };
  const Durum durumlar[] = {
      {"TST.0001", 2, "gizli şifre", KilitSonucu::Dogru},
      {"TST.0001", 2, "gizli sifre", KilitSonucu::Yanlis},
      {"TST.0001", 1, "gizli şifre", KilitSonucu::Yanlis},  // another terminal's (empty) password
      {"TST.0001", 13, "gizli şifre", KilitSonucu::Yanlis},
      {"YOK.0001", 2, "gizli şifre", KilitSonucu::KartYok},
  };
  for (const Durum& d : durumlar)
    EXPECT_EQ(HesapSifresiKontrol(conn, d.kod, d.terminal, QString::fromUtf8(d.sifre)), d.sonuc) << d.kod << d.terminal << d.sifre;

  // The dialog for terminal 2: a wrong password leaves result 0 and shows a message, while the
  // right one accepts.
  TfrmNetsisSifre frm(conn, "TST.0001", 2);
  frm.edtSifre()->setText("yanlis");
  frm.btnTamamClick();
  EXPECT_EQ(frm.result(), 0);
  EXPECT_EQ(prompter.messages(), QStringList{QString::fromUtf8("Gridiğiniz bilgiler yanlış tekrar deneyiniz..")});
  frm.edtSifre()->setText(QString::fromUtf8("gizli şifre"));
  frm.btnTamamClick();
  EXPECT_EQ(frm.result(), int(QDialog::Accepted));
}

// Only a customer with the option on is asked, again after every press of "Finans"; a refusal
// goes back to the search page.
TEST_F(VadeUyariTest, LockAskedForCustomersOnly) {
  TProgramUser user;
  props->IsHesapPassword = true;
  // Asked only when the option is on, the third argument is true and the user is not a salesman.
  EXPECT_TRUE(HesapKilidiSorulur(user, *props, true));
  EXPECT_FALSE(HesapKilidiSorulur(user, *props, false));
  user.Plasiyermi = "E";
  EXPECT_FALSE(HesapKilidiSorulur(user, *props, true));
  user.Plasiyermi = "H";
  props->IsHesapPassword = false;
  EXPECT_FALSE(HesapKilidiSorulur(user, *props, true));
  props->IsHesapPassword = true;

  QTabWidget pgc;
  FinansSekmeleri s;
  s.pgcFinans = &pgc;
  QWidget* tabs[5];
  for (QWidget*& t : tabs) {
    t = new QWidget;
    pgc.addTab(t, "t");
  }
  s.tabCariHareket = tabs[0];
  s.tabEvrakListesi = tabs[1];
  s.tabBABS = tabs[2];
  s.tabBankaHesaplari = tabs[3];
  s.tabPuan = tabs[4];
  TFinansSayfasi finans(conn, user, *props, s);
  QList<bool> cevaplar{true, false};
  int soruldu = 0, arama = 0;
  // Answers are taken in order: the first press unlocks and the second press refuses.
  finans.IslemSorgu = [&] { return ++soruldu, cevaplar.takeFirst(); };
  finans.aramayaDon = [&] { ++arama; };
  finans.btnFinansClick();
  EXPECT_EQ(soruldu, 1);
  EXPECT_FALSE(finans.kilitli());
  // Switching tabs while unlocked does not ask again.
  pgc.setCurrentIndex(3);
  pgc.setCurrentIndex(0);  // still unlocked: not asked
  EXPECT_EQ(soruldu, 1);
  // Hiding the tab locks it again. The next press asks, and the false answer calls aramayaDon once
  // and leaves the page locked.
  finans.tabFinansHide();
  finans.btnFinansClick();
  EXPECT_EQ(soruldu, 2);
  EXPECT_EQ(arama, 1);
  EXPECT_TRUE(finans.kilitli());
}

}  // namespace
