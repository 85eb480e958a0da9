// The add dialog's rules as tables: quantity, minimum multiple, whole cases, discount limit, and
// the price/discount conversion.
#include "basket/SiparisKurallari.h"

#include <gtest/gtest.h>

namespace {

using sepet::Odak;

TEST(SiparisKurallari, QuantityCaseDiscountAndLimit) {
  const QString carpan = QStringLiteral("Sipariş miktarı minimum adedin katları olmak zorunda");
  struct Durum {
    const char* miktar;
    int min, koli;
    double iskonto;
    int kisit;
    bool kisitKontrol;
    // expected
    bool kabul;
    Odak odak;
    QString mesaj;
    double miktarSonuc;  // stored on No (or without question)
    bool soru;
    double koliSonuc;  // stored on Yes
  };
  const Durum durumlar[] = {
      // case of 12, minimum 1
      {"5", 1, 12, 0, 0, false, true, Odak::Yok, "", 5, false, 5},
      {"6", 1, 12, 0, 0, false, true, Odak::Yok, "", 6, true, 12},
      {"13", 1, 12, 0, 0, false, true, Odak::Yok, "", 13, true, 24},
      {"24", 1, 12, 0, 0, false, true, Odak::Yok, "", 24, false, 24},
      // a case of 1 or 0 never asks
      {"7", 1, 1, 0, 0, false, true, Odak::Yok, "", 7, false, 7},
      {"7", 1, 0, 0, 0, false, true, Odak::Yok, "", 7, false, 7},
      // minimum 5
      {"10", 5, 1, 0, 0, false, true, Odak::Yok, "", 10, false, 10},
      {"12", 5, 1, 0, 0, false, false, Odak::Miktar, carpan, 0, false, 0},
      // minimum 5, case 12: 12 would break the minimum, so no case is offered for 10 ...
      {"10", 5, 12, 0, 0, false, true, Odak::Yok, "", 10, false, 10},
      // ... while for 55 the next whole cases (60) keep it
      {"55", 5, 12, 0, 0, false, true, Odak::Yok, "", 55, true, 60},
      // a zero minimum sets no rule and divides nothing
      {"3", 0, 1, 0, 0, false, true, Odak::Yok, "", 3, false, 3},
      // quantity refused without a message: zero, negative, letters, empty, beyond the box
      {"0", 1, 1, 0, 0, false, false, Odak::Miktar, "", 0, false, 0},
      {"-4", 1, 1, 0, 0, false, false, Odak::Miktar, "", 0, false, 0},
      {"abc", 1, 1, 0, 0, false, false, Odak::Miktar, "", 0, false, 0},
      {"", 1, 1, 0, 0, false, false, Odak::Miktar, "", 0, false, 0},
      {"1000001", 1, 1, 0, 0, false, false, Odak::Miktar, "", 0, false, 0},
      {"1.000.000", 1, 1, 0, 0, false, true, Odak::Yok, "", 1000000, false, 1000000},
      // the salesman's limit of 10 with the check on; off, only the range counts
      {"1", 1, 1, 10.00, 10, true, true, Odak::Yok, "", 1, false, 1},
      {"1", 1, 1, 10.01, 10, true, false, Odak::Iskonto, "En Fazla Yapabileceğiniz iskonto 10 dır.", 0, false, 0},
      {"1", 1, 1, 10.01, 10, false, true, Odak::Yok, "", 1, false, 1},
      {"1", 1, 1, 100.5, 0, false, false, Odak::Iskonto, "", 0, false, 0},
      {"1", 1, 1, -1, 0, false, false, Odak::Iskonto, "", 0, false, 0},
      // the multiple rule comes before the limit
      {"3", 2, 1, 50, 10, true, false, Odak::Miktar, carpan, 0, false, 0},
  };
  for (const Durum& d : durumlar) {
    const sepet::SiparisDenetimi s =
        sepet::siparisDenetle({QString::fromUtf8(d.miktar), d.iskonto, d.min, d.koli, QStringLiteral("ADET"), d.kisit,
                               d.kisitKontrol});
    SCOPED_TRACE(std::string(d.miktar) + " min " + std::to_string(d.min) + " koli " + std::to_string(d.koli) +
                 " isk " + std::to_string(d.iskonto));
    EXPECT_EQ(s.kabul, d.kabul);
    EXPECT_EQ(s.odak, d.odak);
    EXPECT_EQ(s.mesaj, d.mesaj);
    if (!d.kabul) continue;
    EXPECT_DOUBLE_EQ(s.miktar, d.miktarSonuc);
    EXPECT_EQ(!s.koliSorusu.isEmpty(), d.soru);
    EXPECT_DOUBLE_EQ(s.koliMiktar, d.koliSonuc);
  }
  EXPECT_EQ(sepet::siparisDenetle({"6", 0, 1, 12, "ADET", 0, false}).koliSorusu,
            QStringLiteral("Ürünün Kolisi 12 ADET Koliye tamamlamak istermisiniz.."));
}

// A line stored with a discount above today's limit, edited where the discount row is hidden
// (limit 0, or the user may not give discounts): the quantity is saved with the discount capped
// to the limit, and he is told; where he can change it, he is sent to the box as before.
TEST(SiparisKurallari, DiscountAboveTheLimitInAHiddenRowIsCappedNotADeadEnd) {
  const struct {
    double iskonto;
    int kisit;
    bool gorunur;
    bool kabul;
    double kalan;
    const char* uyari;
  } durumlar[] = {
      {5, 0, false, true, 0, "İskonto, yapabileceğiniz en fazla iskonto olan 0 ile sınırlandı."},
      {15, 10, false, true, 10, "İskonto, yapabileceğiniz en fazla iskonto olan 10 ile sınırlandı."},
      {8, 10, false, true, 8, ""},
      {15, 10, true, false, 0, ""},
  };
  for (const auto& d : durumlar) {
    SCOPED_TRACE(std::to_string(d.iskonto) + " / " + std::to_string(d.kisit) + (d.gorunur ? " shown" : " hidden"));
    sepet::SiparisGirdisi g{"2", d.iskonto, 1, 0, QStringLiteral("ADET"), d.kisit, true};
    g.iskontoGorunur = d.gorunur;
    const sepet::SiparisDenetimi s = sepet::siparisDenetle(g);
    EXPECT_EQ(s.kabul, d.kabul);
    if (!d.kabul) {
      EXPECT_EQ(s.odak, sepet::Odak::Iskonto);
      continue;
    }
    EXPECT_DOUBLE_EQ(s.miktar, 2);
    EXPECT_DOUBLE_EQ(s.iskonto, d.kalan);
    EXPECT_EQ(s.uyari, QString::fromUtf8(d.uyari));
  }
}

TEST(SiparisKurallari, PriceAndDiscountAreTwoViewsOfOneValue) {
  struct Durum {
    double net, iskonto, fiyat;
  };
  const Durum ileri[] = {{200, 12.5, 175.00}, {200, 0, 200}, {99.99, 10, 89.99}, {0, 25, 0}, {10, 33.33, 6.67}};
  for (const Durum& d : ileri) EXPECT_DOUBLE_EQ(sepet::iskontoluFiyat(d.net, d.iskonto), d.fiyat) << d.net << ' ' << d.iskonto;
  const Durum geri[] = {{200, 25.00, 150}, {200, 0, 200}, {200, 100, 0}, {3, 33.33, 2}};
  for (const Durum& d : geri) {
    const auto isk = sepet::fiyattanIskonto(d.net, d.fiyat);
    ASSERT_TRUE(isk.has_value()) << d.net << ' ' << d.fiyat;
    EXPECT_DOUBLE_EQ(*isk, d.iskonto);
  }
  // No conversion from a zero net price, and none to a negative discount or beyond 100.
  EXPECT_FALSE(sepet::fiyattanIskonto(0, 10).has_value());
  EXPECT_FALSE(sepet::fiyattanIskonto(200, 250).has_value());
  EXPECT_FALSE(sepet::fiyattanIskonto(200, -1).has_value());
  // Halves go to the even neighbour.
  EXPECT_DOUBLE_EQ(sepet::yuvarla2(0.125), 0.12);
  EXPECT_DOUBLE_EQ(sepet::yuvarla2(0.135), 0.14);
}

}  // namespace
