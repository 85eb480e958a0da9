// The order lock decided by the server: two staff locking the same order from the same stale
// queue, unlocking with a wrong and a right password (the digest never reaches a client), the
// lock window's steps, and the retry of a failed transfer.
#include "core/db/Query.h"
#include "orders/HataAciklama.h"
#include "orders/SiparisKilidi.h"
#include "orders/SiparisKilit.h"
#include "orders/SiparisKuyrugu.h"
#include "server/DemoData.h"
#include "tests/orders/SiparisTestOrtak.h"
#include "tests/support/StandinFixture.h"
#include "ui/common/ScriptedPrompter.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

namespace {

using namespace siparistest;
using siparis::KilitSonucu;

class SiparisKilidiTest : public testsupport::StandinTest {
 protected:
  void SetUp() override {
    StandinTest::SetUp();
    destekOturumu(conn);
    no = yeniSiparis(conn, QString::fromLatin1(standin::demo::kCustomer));
  }
  // The lock value the queue shows for the order.
  QString kuyruktakiKilit(db::Connection& c, QString* sifre = nullptr) {
    db::RowSetPtr r = siparis::kuyrukOku(c, false);
    for (int i = 0; i < r->fetchedCount(); ++i) {
      if (db::value::integer(r->value(i, r->columnIndex("siparis_no"))) != no) continue;
      if (sifre) *sifre = db::value::str(r->value(i, r->columnIndex("kilit_sifre")));
      return db::value::str(r->value(i, r->columnIndex("kilitli")));
    }
    return QStringLiteral("yok");
  }
  int no = 0;
};

TEST_F(SiparisKilidiTest, OfTwoStaffLockingTheSameOrderExactlyOneWinsAndTheOtherIsToldWhoHoldsIt) {
  db::Connection ikinci;
  ikinci.open(database.source(QStringLiteral("kavlena-ikinci")));
  destekOturumu(ikinci);
  // Both queues show the order free.
  ASSERT_EQ(kuyruktakiKilit(conn), "H");
  ASSERT_EQ(kuyruktakiKilit(ikinci), "H");

  const auto birinci = siparis::kilitle(conn, no, "ayse1", "fiyat soruluyor", "AYSE");
  const auto ikinciSonuc = siparis::kilitle(ikinci, no, "mehmet2", "ben bakıyorum", "MEHMET");
  EXPECT_EQ(birinci.sonuc, KilitSonucu::Kilitlendi);
  EXPECT_EQ(ikinciSonuc.sonuc, KilitSonucu::BaskasiTutuyor);
  EXPECT_EQ(ikinciSonuc.kilitleyen, "AYSE");
  EXPECT_EQ(alan(conn, no, "kilit_kullanici"), "AYSE");
  EXPECT_EQ(alan(conn, no, "kilit_aciklama"), "fiyat soruluyor");
  // A second program of the same user is refused as well: the first password stays in force.
  EXPECT_EQ(siparis::kilitle(ikinci, no, "baska", "", "AYSE").sonuc, KilitSonucu::BaskasiTutuyor);
  EXPECT_EQ(siparis::kilidiAc(ikinci, no, "baska").sonuc, KilitSonucu::SifreHatali);
  EXPECT_EQ(siparis::kilitle(conn, 999999, "x", "", "AYSE").sonuc, KilitSonucu::Bulunamadi);
}

TEST_F(SiparisKilidiTest, UnlockNeedsTheRightPasswordWhichNoClientEverReceives) {
  ASSERT_EQ(siparis::kilitle(conn, no, "Gizli-42", "sebep", "AYSE").sonuc, KilitSonucu::Kilitlendi);
  const QString saklanan = alan(conn, no, "kilit_sifre");
  EXPECT_FALSE(saklanan.isEmpty());
  EXPECT_NE(saklanan, "Gizli-42");
  QString kuyrukSifresi = QStringLiteral("?");
  EXPECT_EQ(kuyruktakiKilit(conn, &kuyrukSifresi), "E");
  EXPECT_TRUE(kuyrukSifresi.isEmpty());

  struct Deneme {
    const char* sifre;
    KilitSonucu beklenen;
    const char* kilitSonra;
  } const denemeler[] = {{"gizli-42", KilitSonucu::SifreHatali, "E"},
                         {"", KilitSonucu::SifreHatali, "E"},
                         {"Gizli-42", KilitSonucu::Acildi, "H"},
                         {"Gizli-42", KilitSonucu::SifreHatali, "H"}};  // nothing left to unlock
  for (const Deneme& d : denemeler) {
    SCOPED_TRACE(d.sifre);
    EXPECT_EQ(siparis::kilidiAc(conn, no, d.sifre).sonuc, d.beklenen);
    EXPECT_EQ(alan(conn, no, "kilitli"), d.kilitSonra);
  }
  EXPECT_TRUE(alan(conn, no, "kilit_sifre").isEmpty());
  // The reason and the holder of the last lock stay on the order.
  EXPECT_EQ(alan(conn, no, "kilit_aciklama"), "sebep");
  EXPECT_EQ(alan(conn, no, "kilit_kullanici"), "AYSE");
}

TEST_F(SiparisKilidiTest, TheLockWindowLocksAndUnlocksStepByStep) {
  ScriptedPrompter prompter;
  {
    siparis::TfrmSiparisKilit frm(conn, "AYSE", "H", no, "");
    EXPECT_EQ(frm.windowTitle(), "Sipariş Kilitle");
    EXPECT_FALSE(frm.edtSiparisNo()->isEnabled());
    frm.mmKilitSebebi()->setPlainText(QString(200, QChar('a')));
    EXPECT_EQ(frm.mmKilitSebebi()->toPlainText().size(), siparis::TfrmSiparisKilit::kSebepUzunlugu);
    frm.btnTamamClick();  // no password: nothing happens
    EXPECT_EQ(frm.result(), 0);
    EXPECT_TRUE(prompter.messages().isEmpty());
    EXPECT_EQ(alan(conn, no, "kilitli"), "H");
    frm.edtSifre()->setText("1234");
    frm.btnTamamClick();
    EXPECT_EQ(frm.result(), int(QDialog::Accepted));
    EXPECT_EQ(prompter.lastMessage(), "Sipariş İşleme Kilitlenmiştir..");
    EXPECT_EQ(alan(conn, no, "kilit_aciklama").size(), siparis::TfrmSiparisKilit::kSebepUzunlugu);
  }
  {
    // A window opened from a queue that still showed the order free is refused, naming the holder.
    siparis::TfrmSiparisKilit frm(conn, "MEHMET", "H", no, "");
    frm.edtSifre()->setText("9999");
    frm.btnTamamClick();
    EXPECT_TRUE(prompter.lastMessage().contains("Sipariş Kilitlenmiş işlem yapamazsınız..."));
    EXPECT_TRUE(prompter.lastMessage().contains("AYSE"));
    if (qEnvironmentVariableIsSet("KAVLENA_SCREENSHOTS")) frm.grab().save(QStringLiteral("/tmp/siparis_kilit.png"));
  }
  {
    siparis::TfrmSiparisKilit frm(conn, "MEHMET", "E", no, "");
    EXPECT_EQ(frm.windowTitle(), "Sipariş Kilit Aç");
    frm.edtSifre()->setText("12345");
    frm.btnTamamClick();
    EXPECT_EQ(frm.result(), 0);
    EXPECT_EQ(prompter.lastMessage(), "Girdiğiniz şifre hatalı");
    EXPECT_EQ(prompter.messageKinds().last(), 1);
    frm.edtSifre()->setText("1234");
    frm.btnTamamClick();
    EXPECT_EQ(frm.result(), int(QDialog::Accepted));
    EXPECT_EQ(prompter.lastMessage(), "Sipariş Kilidi Açılmıştır..");
    EXPECT_EQ(alan(conn, no, "kilitli"), "H");
  }
  // A lock value that is neither "E" nor "H" is titled as locked, and "Tamam" locks.
  yaz(conn, "update tb_siparis set kilitli='?' where siparis_no=:NO", no);
  siparis::TfrmSiparisKilit frm(conn, "MEHMET", "?", no, "");
  EXPECT_EQ(frm.windowTitle(), "Sipariş Kilit Aç");
  frm.edtSifre()->setText("1");
  frm.btnTamamClick();
  EXPECT_EQ(alan(conn, no, "kilitli"), "E");
  EXPECT_EQ(alan(conn, no, "kilit_kullanici"), "MEHMET");
}

TEST_F(SiparisKilidiTest, RetryPutsBackOnlyAFailedTransferWithoutAnErpDocument) {
  struct Durum {
    const char* onaylanmis;
    const char* entegreNo;
    bool tekrar;
    const char* sonra;
  } const durumlar[] = {{"X", "", true, "H"},
                        {"X", "S00000000000001", false, "X"},
                        {"H", "", false, "H"},
                        {"E", "S00000000000002", false, "E"},
                        {"S", "", false, "S"}};
  for (const Durum& d : durumlar) {
    SCOPED_TRACE(d.onaylanmis);
    yaz(conn, "update tb_siparis set onaylanmis=:V where siparis_no=:NO", no, QString::fromLatin1(d.onaylanmis));
    yaz(conn, "update tb_siparis set entegre_no=:V where siparis_no=:NO", no, QString::fromLatin1(d.entegreNo));
    EXPECT_EQ(siparis::tekrarDene(conn, no), d.tekrar);
    EXPECT_EQ(alan(conn, no, "onaylanmis"), d.sonra);
  }
  // The error window tells the user when the retry changed nothing, and closes either way.
  ScriptedPrompter prompter;
  siparis::TfrmHataAciklama frm(conn, no, "hata metni");
  EXPECT_EQ(frm.windowTitle(), "Hata Açıklama Ekranı");
  EXPECT_TRUE(frm.mmHataAck()->isReadOnly());
  frm.btnTekrarDeneClick();
  EXPECT_EQ(frm.result(), int(QDialog::Accepted));
  EXPECT_EQ(prompter.messages().size(), 1);
}

TEST_F(SiparisKilidiTest, OpeningIsRefusedOnlyForAnOrderLockedBySomeoneElse) {
  EXPECT_FALSE(siparis::acmaEngeli(conn, no, "AYSE").engel);
  ASSERT_EQ(siparis::kilitle(conn, no, "1", "", "AYSE").sonuc, KilitSonucu::Kilitlendi);
  EXPECT_FALSE(siparis::acmaEngeli(conn, no, "ayse").engel);
  const auto e = siparis::acmaEngeli(conn, no, "MEHMET");
  EXPECT_TRUE(e.engel);
  EXPECT_EQ(e.kilitleyen, "AYSE");
}

}  // namespace
