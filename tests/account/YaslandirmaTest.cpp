// Aging: the server's allocation rule and buckets, the aging report of a customer and its PDF,
// the regional list.
#include "account/AccountSql.h"
#include "account/Yaslandirma.h"
#include "core/ProgramUser.h"
#include "core/Properties.h"
#include "server/procs/Yaslandirma.h"
#include "tests/account/HesapFixture.h"
#include "tests/support/PdfText.h"
#include "ui/common/ScriptedPrompter.h"
#include "ui/common/report/ReportOutput.h"

#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

namespace y = standin::yaslandirma;
using testsupport::HesapTest;

// The balance covers the newest debits first; older ones count as paid. Open parts come back
// oldest first with their days past due (a missing due date: the movement's date).
TEST(YaslandirmaKurali, AllocationFromTheNewestDebit) {
  // A fixed date keeps these rule checks independent of today.
  const QDate bugun(2026, 6, 30);
  // The debits are passed newest first.
  const QVector<y::Borc> yeniden{{"F3", "", bugun.addDays(-20), QDate(), 250},
                                 {"F2", "", bugun.addDays(-40), bugun.addDays(-10), 500},
                                 {"F1", "", bugun.addDays(-100), bugun.addDays(-70), 1000}};
  struct Durum {
    double bakiye;
    QStringList belgeler;     // open, oldest first
    QVector<double> acik;
    QVector<int> gun;
    int gecikme;
  };
  // For 1350: F3 250 and F2 500 are covered in full, leaving 600 of F1. The days are F1 70, F2 10,
  // and F3 20 from its own date. (42000 + 5000 + 5000) / 1350 = 38.5, which rounds to 39. For
  // 5000: 80000 / 1750 ≈ 45.7, which rounds to 46.
  const Durum durumlar[] = {
      {1350, {"F1", "F2", "F3"}, {600, 500, 250}, {70, 10, 20}, 39},  // (600*70 + 500*10 + 250*20) / 1350
      {250, {"F3"}, {250}, {20}, 20},
      {100.5, {"F3"}, {100.5}, {20}, 20},
      {5000, {"F1", "F2", "F3"}, {1000, 500, 250}, {70, 10, 20}, 46},  // more than the debits: all open
      {0, {}, {}, {}, 0},
      {-300, {}, {}, {}, 0},  // a credit balance leaves nothing open
  };
  for (const Durum& d : durumlar) {
    const auto acik = y::acikBorclar(yeniden, d.bakiye, bugun);
    QStringList belgeler;
    QVector<double> tutar;
    QVector<int> gun;
    for (const auto& a : acik) {
      belgeler << a.borc.belgeNo;
      tutar << a.acik;
      gun << a.gun;
    }
    EXPECT_EQ(belgeler, d.belgeler) << d.bakiye;
    EXPECT_EQ(tutar, d.acik) << d.bakiye;
    EXPECT_EQ(gun, d.gun) << d.bakiye;
    // odemeVade is today minus the delay in days, or an empty date when nothing is open.
    const y::Ozet o = y::ozet(acik, bugun);
    EXPECT_EQ(o.gecikmeGun, d.gecikme) << d.bakiye;
    EXPECT_EQ(o.odemeVade, acik.isEmpty() ? QDate() : bugun.addDays(-d.gecikme));
  }
}

TEST(YaslandirmaKurali, Buckets) {
  // Bucket borders: up to 0 is 1, 1–15 is 2, 16–30 is 3, 31–45 is 4, 46–90 is 5, and above 90 is
  // 6.
  const std::pair<int, int> sinirlar[] = {{-400, 1}, {-60, 1}, {0, 1},  {1, 2},  {15, 2},  {16, 3},
                                          {30, 3},   {31, 4},  {45, 4}, {46, 5}, {90, 5}, {91, 6}, {20000, 6}};
  for (const auto& [gun, kova] : sinirlar) EXPECT_EQ(y::kova(gun), kova) << gun;
}

class YaslandirmaTest : public HesapTest {
 protected:
  void SetUp() override {
    HesapTest::SetUp();
    props = std::make_unique<TProperties>(ayarlar.path());
  }
  QTemporaryDir ayarlar;
  std::unique_ptr<TProperties> props;
  TProgramUser user;
  ScriptedPrompter prompter;
};

TEST_F(YaslandirmaTest, ReportPdf) {
  // One report row per open debit of TST.0001; the last argument true includes the payment terms.
  const auto r = YaslandirmaRaporuHazirla(conn, "TST.0001", props->FirmaUnvan, true);
  ASSERT_TRUE(r);
  EXPECT_EQ(r->rowCount("frxYaslandirma"), 3);
  QTemporaryDir dir;
  const QString pdf = dir.filePath("yas.pdf");
  ASSERT_TRUE(report::writePdf(*r, pdf));
  const QString text = testsupport::pdfText(pdf);
  // The payment date is today minus the 39-day delay.
  const QString odeme = bugun.addDays(-39).toString("dd.MM.yyyy");
  for (const QString& beklenen : {QString("TEST OTOMOTİV"), QString("K9"), QString("F1"), QString("600,00"),
                                  QString("1.100,00"), QString("1.350,00"), QString("Sayfa 1 / 1"), odeme})
    EXPECT_TRUE(text.contains(beklenen)) << beklenen.toStdString() << "\n" << text.toStdString();
  EXPECT_TRUE(text.contains(QRegularExpression(QString::fromUtf8("Toplam Gecikme Günü\\s*:\\s*39"))));

  // A customer sees no payment terms.
  const auto musteri = YaslandirmaRaporuHazirla(conn, "TST.0001", props->FirmaUnvan, false);
  // With false, the KOSUL variable is empty.
  EXPECT_EQ(musteri->variable("KOSUL").toString(), QString());
}

TEST_F(YaslandirmaTest, NoDebtShowsOnlyTheMessage) {
  int gosterilen = 0;
  // TST.0002 owes 300 + 1234,50 − 1000 = 534,50, so the report is shown once.
  YaslandirmaRaporu(conn, "TST.0002", *props, user, [&](const report::Report&, const QString&) { ++gosterilen; });
  EXPECT_EQ(gosterilen, 1);  // 534,50 open
  // A credit of 534,50 today brings the balance to zero. The second call shows no report, only a
  // message of kind 0.
  hareket("TST.0002", bugun, QVariant(), "Y3", "A", 0.0, 534.5);
  YaslandirmaRaporu(conn, "TST.0002", *props, user, [&](const report::Report&, const QString&) { ++gosterilen; });
  EXPECT_EQ(gosterilen, 1);
  EXPECT_EQ(prompter.messages(), QStringList{QString::fromUtf8("Müşterinin borcu bulunmamaktadır.")});
  EXPECT_EQ(prompter.messageKinds(), QList<int>{0});
}

// The regional list: the salesman's customers with the open debt in the six buckets.
TEST_F(YaslandirmaTest, RegionalListBuckets) {
  // One row per customer of the salesman. TST.0001 has balance 1350 and delay 39. Its buckets
  // follow the day counts: 10 days goes to S2, 20 days to S3 and 70 days to S5.
  db::Query q(conn, sql::account::BolgeYaslandirma);
  q.bind("PLASIYERKODU", "PLS09");
  q.open();
  ASSERT_TRUE(q.next());
  EXPECT_EQ(q.str("CARI_KOD"), "TST.0001");
  EXPECT_EQ(q.str("KOD_ACIKLAMA"), QString::fromUtf8("İç Anadolu Bölgesi"));
  EXPECT_DOUBLE_EQ(q.real("BAKIYE"), 1350);
  EXPECT_EQ(q.integer("VADE"), 39);
  const double kovalar[] = {0, 500, 250, 0, 600, 0};  // F2 10 days, F3 20 days, F1 70 days
  for (int k = 0; k < 6; ++k) EXPECT_DOUBLE_EQ(q.real(QString("S%1").arg(k + 1)), kovalar[k]) << k;
  ASSERT_TRUE(q.next());
  EXPECT_EQ(q.str("CARI_KOD"), "TST.0002");
  // Exactly two customers are listed.
  EXPECT_FALSE(q.next());
}

}  // namespace
