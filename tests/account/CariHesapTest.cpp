// The account statement: the server's rows, running balance and totals, the balance box, the
// page with its jumps, and the printed statement of this year and the previous one.
#include "account/Adresler.h"
#include "account/CariHareketSayfasi.h"
#include "account/CariHesap.h"
#include "core/ProgramUser.h"
#include "core/Properties.h"
#include "tests/account/HesapFixture.h"
#include "tests/support/PdfText.h"
#include "ui/common/ScriptedPrompter.h"
#include "ui/common/grid/Grid.h"
#include "ui/common/report/ReportOutput.h"

#include <QFrame>
#include <QTemporaryDir>
#include <cmath>

namespace {

using testsupport::HesapTest;

TEST(BakiyeHesapla, CaptionAndAmountNeverNegativeZero) {
  struct Durum {
    double borc, alacak, tutar;
    const char* baslik;
  };
  const Durum durumlar[] = {
      {250, 100, 150, "Borç Bakiye"},
      {100, 250, 150, "Alacak Bakiye"},
      {100, 100, 0, "Alacak Bakiye"},
      {0.1 + 0.2, 0.3, 0, "Alacak Bakiye"},  // a binary remainder is no debt
      {0, 0, 0, "Alacak Bakiye"},
  };
  for (const Durum& d : durumlar) {
    const BakiyeGosterimi b = BakiyeHesapla(d.borc, d.alacak);
    EXPECT_EQ(b.baslik, QString::fromUtf8(d.baslik)) << d.borc << " " << d.alacak;
    EXPECT_DOUBLE_EQ(b.tutar, d.tutar);
    EXPECT_FALSE(std::signbit(b.tutar)) << "no -0,00 in the box";
  }
}

// Rows in date order with the running balance; a movement without amounts changes nothing; the
// totals are the procedure's outputs.
TEST_F(HesapTest, StatementRunningBalanceAndTotals) {
  const CariHareketSonuc s = CariHareketGetir(conn, "TST.0001");
  ASSERT_FALSE(s.bos());
  s.satirlar->fetchAll();
  const int belge = s.satirlar->columnIndex("BELGE_NO"), bakiye = s.satirlar->columnIndex("BAKIYE");
  const QStringList belgeler{"F1", "A1", "F2", "F3", "X1"};
  const double bakiyeler[] = {1000, 600, 1100, 1350, 1350};
  ASSERT_EQ(s.satirlar->fetchedCount(), 5);
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(s.satirlar->value(i, belge).toString(), belgeler[i]);
    EXPECT_DOUBLE_EQ(db::value::real(s.satirlar->value(i, bakiye)), bakiyeler[i]);
  }
  EXPECT_DOUBLE_EQ(s.borc, 1750);
  EXPECT_DOUBLE_EQ(s.alacak, 400);
  EXPECT_TRUE(CariHareketGetir(conn, "YOK.0001").bos());
}

class CariHareketSayfasiTest : public HesapTest {
 protected:
  void SetUp() override {
    HesapTest::SetUp();
    props = std::make_unique<TProperties>(ayarlar.path());
    user.CariKodu = "TST.0001";
    user.Cariisim = QString::fromUtf8("TEST OTOMOTİV");
    sayfa = std::make_unique<TCariHareketSayfasi>(conn, user, *props, nullptr);
    sayfa->faturaDetayAc = [this](const FaturaAcma& f) { faturalar << f; };
    sayfa->adresAc = [this](const QUrl& u) { adresler << u; };
    sayfa->raporGoster = [this](const report::Report& r, const QString&) { raporlar.push_back(r); };
  }
  int satir(const QString& belgeNo) {
    grid::Grid* g = sayfa->grdCarihareket();
    g->model()->fetchAll();
    for (int i = 0; i < g->rowCount(); ++i)
      if (g->model()->row(i).str("BELGE_NO") == belgeNo) return i;
    return -1;
  }

  QTemporaryDir ayarlar;
  std::unique_ptr<TProperties> props;
  TProgramUser user;
  ScriptedPrompter prompter;
  std::unique_ptr<TCariHareketSayfasi> sayfa;
  QList<FaturaAcma> faturalar;
  QList<QUrl> adresler;
  std::vector<report::Report> raporlar;
};

TEST_F(CariHareketSayfasiTest, LoadFillsBoxesAndClearingZeroesThem) {
  props->AylikBorcGoster = false;
  sayfa->btnCariHesapClick();
  EXPECT_EQ(sayfa->grdCarihareket()->rowCount(), 5);
  EXPECT_EQ(sayfa->borcToplami(), "1.750,00");
  EXPECT_EQ(sayfa->alacakToplami(), "400,00");
  EXPECT_EQ(sayfa->bakiye(), "1.350,00");
  EXPECT_EQ(sayfa->bakiyeBasligi(), QString::fromUtf8("Borç Bakiye"));
  EXPECT_TRUE(sayfa->pnlAylikCari()->isHidden());

  // A customer without movements: empty grid and zeroes, the caption as it was.
  user.CariKodu = "YOK.0001";
  sayfa->btnCariHesapClick();
  EXPECT_EQ(sayfa->grdCarihareket()->rowCount(), 0);
  EXPECT_EQ(sayfa->bakiye(), "0,00");
  EXPECT_EQ(sayfa->bakiyeBasligi(), QString::fromUtf8("Borç Bakiye"));
  EXPECT_TRUE(prompter.messages().isEmpty());
}

TEST_F(CariHareketSayfasiTest, MonthlyDebtByDueMonth) {
  props->AylikBorcGoster = true;
  sayfa->btnCariHesapClick();
  EXPECT_FALSE(sayfa->pnlAylikCari()->isHidden());
  grid::Grid* g = sayfa->grdAylik();
  g->model()->fetchAll();
  double toplam = 0;
  for (int i = 0; i < g->rowCount(); ++i) toplam += g->model()->row(i).real("BORCT");
  EXPECT_DOUBLE_EQ(toplam, 1350);  // the open debt, spread over the months it falls due in
}

// Invoice rows open the invoice detail with their number from any column before "E-Belge";
// other rows and the e-document and cargo columns never do. Server values in addresses are
// encoded and only web addresses are opened.
TEST_F(CariHareketSayfasiTest, DoubleClickTargets) {
  props->AylikBorcGoster = false;
  db::Query e(conn, db::Statement{"test.ebelge", "INSERT INTO TB_EBELGE (BELGE_NO, CARI_KOD, TIPI, UUID) VALUES ('F1', 'TST.0001', 'EF', 'u&1#x')"});
  e.exec();
  db::Query k(conn, db::Statement{"test.kargo", "INSERT INTO TB_KARGO (BELGE_NO, CARI_KOD, KARGOHTML) VALUES (:B, 'TST.0001', :U)"});
  k.bind("B", "F2").bind("U", "https://kargo.example/takip?no=F2").exec();
  k.bind("B", "F3").bind("U", "file:///etc/passwd").exec();
  sayfa->btnCariHesapClick();
  // The portal's address is an option of the server's settings; without it the user is told
  // which setting is missing and nothing opens.
  props->EBelgeAdres.clear();
  sayfa->grdCarihareketViewCellDblClick(satir("F1"), "EBELGE");
  EXPECT_EQ(prompter.lastMessage(), QString::fromUtf8(kEBelgeAdresiYok));
  props->EBelgeAdres = "https://ebelge.ornek.test/portal";

  sayfa->grdCarihareketViewCellDblClick(satir("F2"), "BELGE_NO");
  sayfa->grdCarihareketViewCellDblClick(satir("F3"), "BAKIYE");
  sayfa->grdCarihareketViewCellDblClick(satir("A1"), "BELGE_NO");  // a payment has no detail
  sayfa->grdCarihareketViewCellDblClick(satir("F1"), "EBELGE");
  sayfa->grdCarihareketViewCellDblClick(satir("F2"), "EBELGE");  // no e-document: nothing
  sayfa->grdCarihareketViewCellDblClick(satir("F2"), "KARGO");
  sayfa->grdCarihareketViewCellDblClick(satir("F3"), "KARGO");  // not a web address: nothing

  ASSERT_EQ(faturalar.size(), 2);
  EXPECT_EQ(faturalar[0].belgeNo, "F2");
  EXPECT_EQ(faturalar[0].cariKod, "TST.0001");
  EXPECT_EQ(faturalar[0].tarih, bugun.addDays(-40));
  EXPECT_EQ(faturalar[0].cariAdi, QString::fromUtf8("TEST OTOMOTİV"));
  EXPECT_EQ(faturalar[1].belgeNo, "F3");

  ASSERT_EQ(adresler.size(), 2);
  EXPECT_EQ(adresler[0].host(), "ebelge.ornek.test");
  EXPECT_EQ(adresler[0].path(), "/portal/home/index");
  EXPECT_EQ(adresler[0].query(QUrl::FullyEncoded), "MusteriId=" + props->MusteriID + "&uuid=u%261%23x&Tip=EF");
  EXPECT_EQ(adresler[1].toString(), "https://kargo.example/takip?no=F2");
}

// The printed statement of this year: the carried balance first, the running balance, the
// totals and the signed balance, one page.
TEST_F(CariHareketSayfasiTest, PrintedStatementPdf) {
  sayfa->CariHesapYazdir("TST.0002");
  ASSERT_EQ(raporlar.size(), 1u);
  QTemporaryDir dir;
  const QString pdf = dir.filePath("cari.pdf");
  ASSERT_TRUE(report::writePdf(raporlar[0], pdf));
  const QString text = testsupport::pdfText(pdf);
  for (const char* beklenen : {"SELVİK OTOMOTİV LTD.ŞTİ.", "TST.0002", "İKİNCİ OTO", "Ostim / ANKARA", "DEVİR",
                               "300,00", "1.234,50", "1.534,50", "1.000,00", "534,50", "Sayfa 1 / 1"})
    EXPECT_TRUE(text.contains(QString::fromUtf8(beklenen))) << beklenen << "\n" << text.toStdString();

  // A customer whose year has nothing to print: no report, no message.
  sayfa->CariHesapYazdir("YOK.0001");
  EXPECT_EQ(raporlar.size(), 1u);
  EXPECT_TRUE(prompter.messages().isEmpty());
}

// Debit 100, credit 250: the printed balance is signed.
TEST_F(HesapTest, PrintedBalanceIsSigned) {
  auto rows = std::make_shared<db::MemoryRowSet>(QStringList{"TARIH", "BELGE_NO", "VADE_TARIHI", "BORC", "ALACAK", "BAKIYE", "ACIKLAMA"});
  rows->addRow({"2026-01-02", "B1", QVariant(), 100.0, 0.0, 100.0, "a"});
  rows->addRow({"2026-01-03", "B2", QVariant(), 0.0, 250.0, -150.0, "b"});
  const report::Report r = CariHareketRaporuOlustur(rows, {"K"}, 100, 250, "F");
  EXPECT_EQ(r.variable("Bakiye").toDouble(), -150);
  EXPECT_TRUE(r.html().contains("-150,00"));
}

TEST_F(CariHareketSayfasiTest, PreviousYear) {
  user.CariKodu = "TST.0002";
  user.Cariisim = QString::fromUtf8("İKİNCİ OTO");
  sayfa->btnOncekiSeneClick();
  ASSERT_EQ(raporlar.size(), 1u);
  EXPECT_DOUBLE_EQ(raporlar[0].variable("ToplamBorc").toDouble(), 300);
  EXPECT_DOUBLE_EQ(raporlar[0].variable("Bakiye").toDouble(), 300);
  EXPECT_TRUE(raporlar[0].html().contains("P1"));
  EXPECT_FALSE(raporlar[0].html().contains("Y1"));

  user.CariKodu = "YOK.0001";
  sayfa->btnOncekiSeneClick();
  EXPECT_EQ(raporlar.size(), 1u);
  EXPECT_EQ(prompter.messages(), QStringList{QString::fromUtf8("Önceki seneden cari hareketi bulunmamaktadır.")});
  EXPECT_EQ(prompter.messageKinds(), QList<int>{0});
}

}  // namespace
