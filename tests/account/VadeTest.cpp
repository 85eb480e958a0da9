// The weighted due date, amounts as typed, the calculator's table and window, and the figures of
// an invoice and a card receipt that need no database.
#include "account/FaturaDetay.h"
#include "account/FrmVade.h"
#include "account/Makbuz.h"
#include "account/VadeHesabi.h"

#include <QDateEdit>
#include <QLineEdit>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>
#include <cmath>

namespace {

// Days are averaged with the amounts as weights, rounding halves to the even neighbour. There is
// no result when there are no payments or the weights sum to zero.
TEST(VadeOrtalamasi, DaysWeightedByAmountHalvesToEven) {
  struct Durum {
    std::vector<std::pair<int, double>> odemeler;  // days from the base, amount
    std::optional<int> gun;
  };
  // First case: (10·100 + 30·300) / 400 = 25. The case with −20 and 40: (−2000 + 8000) / 300 = 20.
  // Returns only: (−1000 − 9000) / −400 = 25. Small amounts: (0.5 + 1.2) / 0.3 ≈ 5.67, which
  // rounds to 6.
  const Durum durumlar[] = {
      {{{10, 100}, {30, 300}}, 25},
      {{{10, 100}, {11, 100}}, 10},    // 10.5: the even neighbour
      {{{1, 100}, {2, 100}}, 2},       // 1.5: the even neighbour
      {{{11, 100}, {12, 100}}, 12},    // 11.5
      {{{10, 100}, {12, 300}}, 12},    // 11.5 as well, from other weights
      {{{-10, 100}, {-11, 100}}, -10},  // before the base: -10.5
      {{{-1, 100}, {-2, 100}}, -2},     // -1.5
      {{{-20, 100}, {40, 200}}, 20},
      {{{5, 0.1}, {6, 0.2}}, 6},        // 5.67, amounts with binary remainders
      {{{7, 100}, {9, -100}}, std::nullopt},  // +100 and -100: no average, not NaN
      {{}, std::nullopt},
      {{{10, -100}, {30, -300}}, 25},   // returns only: the same weights
  };
  for (const Durum& d : durumlar) {
    // A fresh accumulator for each case, so no sums carry over.
    VadeOrtalamasi o;
    for (const auto& [gun, tutar] : d.odemeler) o.ekle(gun, tutar);
    EXPECT_EQ(o.ortalamaGun(), d.gun) << d.odemeler.size() << " payments, first " <<
        (d.odemeler.empty() ? 0 : d.odemeler[0].first);
  }
  const QDate mart(2026, 3, 1);
  // From 1 March the dues are 10 and 30 days away; the average is 25 days, which gives 26 March.
  EXPECT_EQ(OrtalamaVade(mart, {{QDate(2026, 3, 11), 100}, {QDate(2026, 3, 31), 300}}), QDate(2026, 3, 26));
  EXPECT_EQ(OrtalamaVade(mart, {{QDate(2026, 2, 19), 100}}), QDate(2026, 2, 19));  // due before the base
  // The amounts +100 and −100 sum to zero, so there is no date.
  EXPECT_EQ(OrtalamaVade(mart, {{QDate(2026, 3, 5), 100}, {QDate(2026, 3, 9), -100}}), std::nullopt);
}

TEST(TutarOku, TurkishAndPlainFormsOnly) {
  const struct {
    const char* metin;
    std::optional<double> deger;
  } durumlar[] = {{"1.234,50", 1234.5}, {"1234,5", 1234.5}, {"1234.50", 1234.5}, {"12.345", 12345},
                  {"0,00", 0},          {"-100", -100},     {" 250 TL", 250},    {"abc", std::nullopt},
                  {"12a", std::nullopt}, {"1,2,3", std::nullopt}, {"", std::nullopt}, {"--5", std::nullopt}};
  for (const auto& d : durumlar) EXPECT_EQ(TutarOku(QString::fromUtf8(d.metin)), d.deger) << d.metin;
}

TEST(VadeTablosu, RowsRecomputedInOrderAfterDeleteAndBaseChange) {
  VadeTablosu t;
  t.setBaz(QDate(2026, 3, 1));
  // Each row holds the running total and the weighted average of the rows up to it: 100 at 10
  // days, then 400 at 25 days.
  EXPECT_TRUE(t.ekle(QDate(2026, 3, 11), 100));
  EXPECT_TRUE(t.ekle(QDate(2026, 3, 31), 300));
  // Amounts of zero or less return false and add no row.
  EXPECT_FALSE(t.ekle(QDate(2026, 3, 31), 0));   // nothing for 0 or less
  EXPECT_FALSE(t.ekle(QDate(2026, 3, 31), -50));
  ASSERT_EQ(t.satirlar().size(), 2);
  EXPECT_DOUBLE_EQ(t.satirlar()[0].toplam, 100);
  EXPECT_EQ(t.satirlar()[0].gun, 10);
  EXPECT_DOUBLE_EQ(t.satirlar()[1].toplam, 400);
  EXPECT_EQ(t.satirlar()[1].gun, 25);
  EXPECT_EQ(t.ortVade(), QDate(2026, 3, 26));

  // Changing the base re-derives every row. 11 March gives 0 and 20 days, so (0·100 + 20·300) /
  // 400 = 15; the date stays 26 March.
  t.setBaz(QDate(2026, 3, 11));  // every row again from the new base
  EXPECT_EQ(t.satirlar()[0].gun, 0);
  EXPECT_EQ(t.gun(), 15);
  EXPECT_EQ(t.ortVade(), QDate(2026, 3, 26));

  // The remaining row keeps its entry number 2; the total is 300 and the average is its own 20
  // days.
  t.sil(0);
  ASSERT_EQ(t.satirlar().size(), 1);
  EXPECT_EQ(t.satirlar()[0].no, 2);  // entry numbers stay
  EXPECT_DOUBLE_EQ(t.toplam(), 300);
  EXPECT_EQ(t.gun(), 20);
  // An empty table has no days and no date and a total of 0. The next entry gets number 3, because
  // numbering continues.
  t.sil(0);  // the only row: nothing left to show
  EXPECT_EQ(t.gun(), std::nullopt);
  EXPECT_EQ(t.ortVade(), std::nullopt);
  EXPECT_DOUBLE_EQ(t.toplam(), 0);
  EXPECT_TRUE(t.ekle(QDate(2026, 3, 12), 50));
  EXPECT_EQ(t.satirlar()[0].no, 3);
}

TEST(FrmVade, EntriesLettersAndTheLastDeletion) {
  TFrmVade frm;
  frm.dtBAZ()->setDate(QDate(2026, 3, 1));
  // The base takes effect only through dtBAZExit.
  frm.dtBAZExit();
  auto gir = [&](const QDate& vade, const char* tutar) {
    frm.dtVade()->setDate(vade);
    frm.numTutar()->clear();
    QTest::keyClicks(frm.numTutar(), QString::fromLatin1(tutar));
    // The typed amount is recorded only through numTutarExit.
    frm.numTutarExit();
  };
  gir(QDate(2026, 3, 11), "100");
  EXPECT_FALSE(frm.dtBAZ()->isEnabled());  // locked after the first entry
  // The box accepts digits only, so "3x00" arrives as 300.
  gir(QDate(2026, 3, 31), "3x00");          // the letter never reaches the box
  EXPECT_EQ(frm.ortGun(), "25");
  EXPECT_EQ(frm.ortVade(), "26.03.2026");
  EXPECT_EQ(frm.toplam(), "400,00");
  // After an entry the box is reset to "0".
  EXPECT_EQ(frm.numTutar()->text(), "0");
  if (qEnvironmentVariableIsSet("KAVLENA_SCREENSHOTS")) {
    frm.show();
    frm.grab().save(QStringLiteral("/tmp/vade.png"));
  }
  // The minus sign is refused as well, so 5 is added.
  gir(QDate(2026, 3, 31), "-5");             // no minus sign: 5 is added
  EXPECT_EQ(frm.tablo().satirlar().size(), 3);
  gir(QDate(2026, 3, 31), "abc");            // nothing typed: nothing added
  EXPECT_EQ(frm.tablo().satirlar().size(), 3);

  // Deletes the first row three times, which empties the table.
  for (int i = 0; i < 3; ++i) {
    frm.grdVade()->setCurrentIndex(frm.grdVade()->model()->index(0, 0));
    frm.mnSatirSilClick();
  }
  EXPECT_EQ(frm.tablo().satirlar().size(), 0);
  // The empty window shows "0" days, no date and "0,00".
  EXPECT_EQ(frm.ortGun(), "0");
  EXPECT_EQ(frm.ortVade(), "");
  EXPECT_EQ(frm.toplam(), "0,00");
}

TEST(FaturaRakamlari, KindsDiscountScaleAndNumbers) {
  const struct {
    const char* tur;
    const char *gckod, *bgtip;
  } turler[] = {{"1", "C", "F"}, {"2", "G", "F"}, {"3", "C", "I"}, {"4", "G", "I"}, {"6", "", ""}, {"", "", ""}};
  for (const auto& t : turler) {
    const SatirTuru s = FaturaSatirTuru(QString::fromLatin1(t.tur));
    EXPECT_EQ(s.gckod, QString::fromLatin1(t.gckod)) << t.tur;
    EXPECT_EQ(s.bgtip, QString::fromLatin1(t.bgtip)) << t.tur;
  }
  // The stored fraction is scaled by 100000: 0.0002 gives 20 and 0.000125 gives 12.5.
  EXPECT_NEAR(IlkIskontoYuzde(0.0002), 20.0, 1e-9);
  EXPECT_NEAR(IlkIskontoYuzde(0.000125), 12.5, 1e-9);
  EXPECT_EQ(FaturaTipiMetni(2), QStringLiteral("Açık"));
  EXPECT_EQ(FaturaTipiMetni(5), QStringLiteral("Zayi İade"));
  EXPECT_EQ(FaturaTipiMetni(9), QString());
  // The last six characters are kept; a shorter text comes back unchanged.
  EXPECT_EQ(KargoNumarasi("ABC0001234"), "001234");
  EXPECT_EQ(KargoNumarasi("A12"), "A12");
  // The amount is written out in words, lira and kuruş separated by " / ", with a trailing space.
  EXPECT_EQ(YaziIle(1234.5), QStringLiteral("YALNIZ : BİNİKİYÜZOTUZDÖRT.TL / ELLİ.KR "));
}

TEST(KartNoMaskele, OnlyFirstSixAndLastFourShow) {
  const struct {
    const char *girdi, *beklenen;
  } durumlar[] = {{"5400361234561201", "540036******1201"},
                  {"5400 3612 3456 1201", "5400 36** **** 1201"},
                  {"5400 36** **** 1201", "5400 36** **** 1201"},  // already masked: as it is
                  {"4111-1111-1111-1111", "4111-11**-****-1111"},
                  {"12345678", "****5678"},
                  {"", ""}};
  // Digits between the first six and the last four become stars, and spaces and dashes stay in
  // place. A text that is already masked comes back as it is, and an 8-digit number shows only its
  // last four.
  for (const auto& d : durumlar) EXPECT_EQ(KartNoMaskele(QString::fromLatin1(d.girdi)), QString::fromLatin1(d.beklenen)) << d.girdi;
}

}  // namespace
