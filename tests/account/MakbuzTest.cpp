// The card receipt of the focused payment of "Pos Makbuzları", read back from its PDF.
#include "account/FaturaTahsilatDenetcisi.h"
#include "core/ProgramUser.h"
#include "core/Properties.h"
#include "core/db/Query.h"
#include "server/DemoData.h"
#include "tests/support/PdfText.h"
#include "tests/support/StandinFixture.h"
#include "ui/common/ScriptedPrompter.h"
#include "ui/common/grid/Grid.h"
#include "ui/common/report/ReportOutput.h"

#include <QFile>
#include <QTemporaryDir>

namespace {

// Fixture that wires the controller to one grid with a date-time column and a number column. Its
// report hook stores each built report instead of showing it, so the test inspects raporlar
// directly.
class MakbuzTest : public testsupport::StandinTest {
 protected:
  void SetUp() override {
    StandinTest::SetUp();
    // The settings are read from a fresh temporary directory, so settings left by other runs
    // cannot change the outcome.
    props = std::make_unique<TProperties>(ayarlar.path());
    grid.setColumns({{"ISLEMTARIHI", "İşlem Tarihi", 130, grid::ColumnKind::DateTime}, {"ISLEMNO", "İşlem No", 80}});
    FaturaTahsilatYerleri y;
    // Only the grid field of y is filled in; every other place keeps the value it was constructed
    // with.
    y.grdPosMakbuz = &grid;
    denetci = std::make_unique<TFaturaTahsilatDenetcisi>(conn, user, *props, y);
    // Each report is appended to raporlar, and the second argument is ignored; a call that prints
    // nothing leaves the vector unchanged.
    denetci->raporGoster = [this](const report::Report& r, const QString&) { raporlar.push_back(r); };
  }
  void yukle(const QString& cari) {
    // Runs the procedure for one customer code and fetches every row before the grid receives the
    // row set, so rowCount counts the whole result.
    db::Query q(conn, db::Statement{"test.makbuz", "EXEC ap_BankaMakbuz :KOD"});
    q.bind("KOD", cari);
    q.open();
    q.rowSet()->fetchAll();
    grid.setRowSet(q.rowSet());
  }
  QString pdf(const report::Report& r) {
    // The file name is numbered by n, so each call writes a new file. When KAVLENA_SCREENSHOTS is
    // set, a copy with the same number also goes to /tmp.
    const QString file = dir.filePath(QStringLiteral("makbuz%1.pdf").arg(++n));
    EXPECT_TRUE(report::writePdf(r, file));
    if (qEnvironmentVariableIsSet("KAVLENA_SCREENSHOTS")) QFile::copy(file, QStringLiteral("/tmp/makbuz%1.pdf").arg(n));
    // Returns the text extracted from the PDF; the test only searches it for substrings.
    return testsupport::pdfText(file);
  }

  QTemporaryDir ayarlar, dir;
  std::unique_ptr<TProperties> props;
  TProgramUser user;
  ScriptedPrompter prompter;
  grid::Grid grid;
  std::unique_ptr<TFaturaTahsilatDenetcisi> denetci;
  std::vector<report::Report> raporlar;
  int n = 0;
};

TEST_F(MakbuzTest, ReceiptOfTheFocusedPaymentWithTheCardMasked) {
  // An empty list prints nothing.
  yukle("YOK.0001");
  denetci->mmPosMakbuzClick();
  // Asking for row 0 of an empty grid adds no report either.
  denetci->MakbuzYazdir(0);
  EXPECT_TRUE(raporlar.empty());

  // A payment whose card number reached the server whole, and one without a card number.
  db::Query ekle(conn, db::Statement{"test.odeme",
                                     "INSERT INTO tb_sanalpos_odeme (CARI_KOD, ISLEMTARIHI, BANKAADI, TAKSITSAYISI,"
                                     " KARTUZERINDEKIISIM, ONAYKODU, KARTNO, TUTAR, KOMISYONLUTUTAR, IPADRES)"
                                     " VALUES (:C, :T, 'Akbank', :TK, 'AYŞE DEMİR', :O, :K, :TU, :TU, '10.0.0.7')"});
  // Both payments go to the demo customer, so they join that customer's existing rows, and the
  // grid must show at least three.
  const QString cari = QString::fromLatin1(standin::demo::kCustomer);
  ekle.bind("C", cari).bind("T", "2099-01-02 10:20:30.000").bind("TK", 3).bind("O", "P777001");
  ekle.bind("K", "5400361234561201").bind("TU", 12345.6).exec();
  ekle.bind("C", cari).bind("T", "2099-01-03 09:00:00.000").bind("TK", 1).bind("O", "P777002");
  // QVariant() binds NULL, so the second payment is stored without a card number.
  ekle.bind("K", QVariant()).bind("TU", 10.0).exec();
  yukle(cari);
  ASSERT_GE(grid.rowCount(), 3);
  // The row before the last is expected to be the first inserted payment; the checks on P777001
  // below confirm it.
  const int ikinciSon = grid.rowCount() - 2;
  grid.setCurrentCell(ikinciSon, "ISLEMNO");
  denetci->mmPosMakbuzClick();
  ASSERT_EQ(raporlar.size(), 1u);
  // The receipt is set up as an A5 page in landscape.
  EXPECT_EQ(raporlar[0].pageLayout.pageSize().id(), QPageSize::A5);
  EXPECT_EQ(raporlar[0].pageLayout.orientation(), QPageLayout::Landscape);
  const QString text = pdf(raporlar[0]);
  const QByteArray cariUtf8 = cari.toUtf8();
  for (const char* parca : {"Kredi Kartı Makbuzu", "SELVİK OTOMOTİV LTD.ŞTİ.", "02.01.2099 10:20:30", "P777001",
                            "PROVİZYON", "CARİ KOD", cariUtf8.constData(), "AYŞE DEMİR", "540036******1201",
                            "12.345,60", "3 Taksit", "10.0.0.7 Ip Adresinden", "alacak olarak kaydedilmiştir."})
    EXPECT_TRUE(text.contains(QString::fromUtf8(parca))) << parca << "\n" << text.toStdString();
  // Only the first six and last four digits may appear, so the whole number must occur nowhere in
  // the text.
  EXPECT_FALSE(text.contains("5400361234561201"));

  // The last payment has no card number: the receipt still prints, with nothing after the label.
  denetci->MakbuzYazdir(grid.rowCount() - 1);
  ASSERT_EQ(raporlar.size(), 2u);
  const QString son = pdf(raporlar[1]);
  EXPECT_TRUE(son.contains("P777002"));
  EXPECT_TRUE(son.contains("K.KART NO"));
  // A missing card number produces no message box.
  EXPECT_TRUE(prompter.messages().isEmpty());
}

}  // namespace
