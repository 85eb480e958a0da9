// Closing open ERP order lines: whole lines, in one transaction, reported as they went.
#include "orders/SiparisKapatma.h"
#include "orders/erp/ErpAriza.h"
#include "orders/erp/ErpOturumu.h"
#include "tests/orders/BakiyeFixture.h"
#include "ui/common/ScriptedPrompter.h"
#include "ui/common/grid/Grid.h"

#include <QCheckBox>
#include <QLineEdit>

namespace {

using namespace testsupport;

// Fixture built on BakiyeTest whose only addition is a reader for the state column of one line of
// kIlkSiparis.
class SiparisKapatmaTest : public BakiyeTest {
 protected:
  // Returns STHAR_HTUR for line `sira` of kIlkSiparis as text. In these tests "H" is an open line
  // and "K" a closed one, which matches the STHAR_HTUR = 'H' filter the ERP tests use for open
  // lines.
  QString htur(int sira) {
    return deger("select STHAR_HTUR from TBLSIPATRA where FISNO=:f and STRA_SIPKONT=:s", {{"f", kIlkSiparis}, {"s", sira}},
                 "STHAR_HTUR")
        .toString();
  }
};

// Lists the five open lines of one order, closes three of them, and then checks the lines, their
// stock movements and the relisted grid.
TEST_F(SiparisKapatmaTest, ClosingThreeOfFiveLinesClosesExactlyThoseWithTheirMovements) {
  bakiye::TfrmSiparisKapatma w(baglam());
  w.edtSiparisNoKutusu()->setText(kIlkSiparis);
  w.btnStoklariGetirClick();
  ASSERT_EQ(w.grdSiparis()->rowCount(), 5);
  // Ordered by line: rows 0, 2, 4 are lines 1, 3, 5; line 1 was partly delivered by a note.
  ASSERT_EQ(sayi("select count(*) from TBLSTHAR where STHAR_SIPNUM=:f and STRA_SIPKONT=1", {{"f", kIlkSiparis}}), 1);
  w.satirlariSec({0, 2, 4});
  // The answer is queued before the click so that the confirmation question, checked two lines
  // below, is answered yes.
  prompter.answer(true);
  w.btnSiparisleriKapatClick();
  EXPECT_EQ(prompter.messages(), QStringList{"Siparişler Kapatıldı"});
  EXPECT_EQ(prompter.questions(), QStringList{"Siparişler Kapatılacak. Eminmisiniz"});
  // kapanan counts the lines actually closed: all 3 selected lines, because none of them changed
  // in the meantime.
  EXPECT_EQ(w.sonSonuc().kapanan, 3);
  for (int sira : {1, 3, 5}) EXPECT_EQ(htur(sira), "K") << sira;
  for (int sira : {2, 4}) EXPECT_EQ(htur(sira), "H") << sira;
  // YEDEK17 is stamped on each closed line, like the GETDATE() set by the closing statement
  // exercised in the ERP tests.
  EXPECT_EQ(sayi("select count(*) from TBLSIPATRA where FISNO=:f and STHAR_HTUR='K' and YEDEK17 is not null",
                 {{"f", kIlkSiparis}}),
            3);
  EXPECT_EQ(deger("select STHAR_SIP_TURU from TBLSTHAR where STHAR_SIPNUM=:f and STRA_SIPKONT=1", {{"f", kIlkSiparis}},
                  "STHAR_SIP_TURU")
                .toString(),
            "K");
  // After a successful close the order number is cleared, so the relist below has to type it
  // again.
  EXPECT_TRUE(w.siparisNo().isEmpty());
  // Closed lines leave every list.
  w.edtSiparisNoKutusu()->setText(kIlkSiparis);
  w.btnStoklariGetirClick();
  // 5 listed − 3 closed = 2 rows.
  EXPECT_EQ(w.grdSiparis()->rowCount(), 2);
}

// Another session closes one selected line between listing and closing. The close reports that
// line and still closes the other.
TEST_F(SiparisKapatmaTest, LineClosedMeanwhileIsReportedAndTheRestClose) {
  bakiye::TfrmSiparisKapatma w(baglam());
  w.edtSiparisNoKutusu()->setText(kIlkSiparis);
  w.btnStoklariGetirClick();
  w.satirlariSec({0, 1});
  calistir("update TBLSIPATRA set STHAR_HTUR='K' where FISNO=:f and STRA_SIPKONT=2", {{"f", kIlkSiparis}});
  prompter.answer(true);
  w.btnSiparisleriKapatClick();
  // There is exactly one message, and it is the report in place of the usual success text.
  ASSERT_EQ(prompter.messages().size(), 1);
  EXPECT_NE(prompter.lastMessage(), "Siparişler Kapatıldı");
  // The report names the refused line as "<order number> / 2".
  EXPECT_TRUE(prompter.lastMessage().contains(QStringLiteral("%1 / 2").arg(kIlkSiparis)));
  // 2 lines selected − 1 already closed = 1 closed.
  EXPECT_EQ(w.sonSonuc().kapanan, 1);
  EXPECT_EQ(htur(1), "K");
}

// Drives SiparisKapatici directly with the fixture's open lines. A company-open fault and then a
// branch the ERP user may not use both end in Hata, with no line changed.
TEST_F(SiparisKapatmaTest, ErpFailureOrAnotherBranchClosesNothing) {
  // Counted before both attempts, so the comparison at the end shows that neither attempt closed a
  // line.
  const double acik = sayi("select count(*) from TBLSIPATRA where STHAR_HTUR='H'");
  const QVector<bakiye::AcikSatir> satirlar = acikSatirlar();
  {
    // The fault object exists only inside this block. The second attempt below runs after it is
    // gone and fails only because of the branch.
    erp::ErpArizasi ariza(erp::ArizaNoktasi::SirketAc);
    bakiye::SiparisKapatici k(conn, props, user);
    EXPECT_EQ(k.kapat(satirlar, 0, true).durum, bakiye::KapatmaSonucu::Hata);
  }
  // Restricts the ERP user's branches to '2', so the lines of the other branch cannot be closed.
  calistir("update TBLERPKULLANICI set SUBELER='2'", {});
  bakiye::SiparisKapatici k(conn, props, user);
  const auto r = k.kapat(satirlar, 0, true);
  EXPECT_EQ(r.durum, bakiye::KapatmaSonucu::Hata);
  EXPECT_EQ(sayi("select count(*) from TBLSIPATRA where STHAR_HTUR='H'"), acik);
  // The open marks in tb_siparisbakiyeislem are left open as well.
  EXPECT_EQ(sayi("select count(*) from tb_siparisbakiyeislem where durum='A'"), 3);
}

// A closing that fails inside its transaction (a line that would change two rows) while the ERP
// also fails to close: the session's message comes after the rollback, not while the lines are
// held.
TEST_F(SiparisKapatmaTest, TheErpSessionsMessageComesAfterTheRollback) {
  // Needs at least two lines so that one valid line is in the same transaction as the line that
  // fails.
  const QVector<bakiye::AcikSatir> satirlar = acikSatirlar();
  ASSERT_GE(satirlar.size(), 2);
  const bakiye::AcikSatir& son = satirlar.last();
  // Duplicates the last line so that its closing update matches two rows, which makes the closing
  // fail inside its transaction.
  calistir("insert into TBLSIPATRA (FISNO, STOK_KODU, STHAR_ACIKLAMA, STHAR_GCKOD, STHAR_HTUR, STRA_SIPKONT, SUBE_KODU)"
           " select FISNO, STOK_KODU, STHAR_ACIKLAMA, STHAR_GCKOD, STHAR_HTUR, STRA_SIPKONT, SUBE_KODU from TBLSIPATRA"
           " where FISNO=:f and STRA_SIPKONT=:s and STOK_KODU=:k",
           {{"f", son.fisNo}, {"s", son.sira}, {"k", son.stokKodu}});
  // Counted after the duplicate, so the duplicated open row is included in the total the rollback
  // must restore.
  const double acik = sayi("select count(*) from TBLSIPATRA where STHAR_HTUR='H'");
  // A prompter that records every message shown while `conn` still has a transaction open, then
  // passes the message on as usual.
  struct Izleyen : ScriptedPrompter {
    db::Connection* conn = nullptr;
    QStringList islemde;
    void message(const QString& text, int kind, const QString& caption) override {
      // The check runs before the message is passed on, so it records the transaction state at the
      // moment the message is shown.
      if (conn->inTransaction()) islemde << text;
      ScriptedPrompter::message(text, kind, caption);
    }
  } izleyen;
  izleyen.conn = &conn;
  // Makes closing the ERP kernel fail, so the session adds its own close-error message after the
  // closing's error.
  erp::ErpArizasi ariza(erp::ArizaNoktasi::KernelKapat);
  bakiye::SiparisKapatici k(conn, props, user);
  EXPECT_EQ(k.kapat(satirlar, 0, true).durum, bakiye::KapatmaSonucu::Hata);
  // The ERP close error is the last message, so it came after the closing had already rolled back.
  EXPECT_TRUE(izleyen.lastMessage().startsWith(QString::fromUtf8(erp::kKapatmaHatasi))) << izleyen.lastMessage().toStdString();
  // Empty means no message at all was shown while the lines were still held in the transaction.
  EXPECT_TRUE(izleyen.islemde.isEmpty()) << izleyen.islemde.join('|').toStdString();
  EXPECT_EQ(sayi("select count(*) from TBLSIPATRA where STHAR_HTUR='H'"), acik);
}

// Cancellation marks in tb_siparisbakiyeislem are closed only when their own line is closed.
TEST_F(SiparisKapatmaTest, CancellationMarksCloseOnlyWithTheirLine) {
  // By order number with the check box: the marked line closes with its mark; without selecting
  // the marked line its mark stays open.
  bakiye::TfrmSiparisKapatma w(baglam());
  // Turns on the mark check box before listing by order number.
  w.setIsaretler(true);
  w.edtSiparisNoKutusu()->setText(kIlkSiparis);
  w.btnStoklariGetirClick();
  w.satirlariSec({1});  // line 2, no mark
  prompter.answer(true);
  w.btnSiparisleriKapatClick();
  // The IPTAL mark belongs to another line, so the one open IPTAL mark stays open.
  EXPECT_EQ(sayi("select count(*) from tb_siparisbakiyeislem where durum='A' and islem='IPTAL'"), 1);

  // The customer's cancellation marks: only the marked line lists, and closing it closes the mark.
  w.cariIleAc(kBakiyeCarisi, true);
  // Opening by customer with marks lists only the line that carries the cancellation mark.
  ASSERT_EQ(w.grdSiparis()->rowCount(), 1);
  w.satirlariSec({0});
  prompter.answer(true);
  w.btnSiparisleriKapatClick();
  EXPECT_EQ(prompter.lastMessage(), "Siparişler Kapatıldı");
  EXPECT_EQ(sayi("select count(*) from tb_siparisbakiyeislem where durum='A' and islem='IPTAL'"), 0);
  // The two open SEVK marks are untouched by closing the IPTAL line.
  EXPECT_EQ(sayi("select count(*) from tb_siparisbakiyeislem where durum='A' and islem='SEVK'"), 2);
}

TEST_F(SiparisKapatmaTest, BrandWindowClosesTheBrandsLinesOfEveryCustomer) {
  const QString marka = deger("select v.MARKA from TBLSIPATRA t join VW_LISTE v on v.STOK_KODU=t.STOK_KODU"
                              " where t.FISNO=:f and t.STRA_SIPKONT=2",
                              {{"f", kIlkSiparis}}, "MARKA")
                            .toString();
  bakiye::TfrmMarkaSiparisKapatma w(baglam());
  // With nothing listed and nothing selected, the click only warns: no question is asked and
  // nothing closes.
  w.btnSiparisleriKapatClick();  // nothing listed yet, nothing selected
  EXPECT_EQ(prompter.lastMessage(), "Kapatılacak satırları seçmelisiniz...");
  w.edtMarka()->setText(marka);
  // edtMarkaExit accepts a brand that exists; an unknown brand returns false, as the last check
  // shows.
  EXPECT_TRUE(w.edtMarkaExit());
  w.btnStoklariGetirClick();
  const int n = w.grdSiparis()->rowCount();
  ASSERT_GE(n, 1);
  QVector<int> hepsi;
  for (int r = 0; r < n; ++r) hepsi << r;
  w.satirlariSec(hepsi);
  prompter.answer(true);
  w.btnSiparisleriKapatClick();
  EXPECT_EQ(prompter.lastMessage(), "Siparişler Kapatıldı");
  // Every listed row closes, whichever customer it belongs to, so kapanan equals the row count.
  EXPECT_EQ(w.sonSonuc().kapanan, n);
  w.edtMarka()->setText("YOK BÖYLE MARKA");
  EXPECT_FALSE(w.edtMarkaExit());
}

}  // namespace
