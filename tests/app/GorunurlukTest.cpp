/*
 * Checks how GorunurlukHesapla turns program options, the user's kind and an optional customer
 * permission into show/hide and timer flags. The first test is table-driven: each Durum row holds
 * its inputs followed by the flags expected back. For every row it builds a fresh TProperties and
 * TProgramUser, makes one call, and compares each flag, naming the row on failure. The second test
 * covers only the banner and footer timers and their interval.
 */
#include "core/GorunurlukKurallari.h"

#include "core/ProgramUser.h"
#include "core/Properties.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <optional>

namespace {

using Yetki = TDataListeModul::CariYetki;

// The expected fields follow the same order as the EXPECT_EQ checks in the loop, so a table row
// reads as inputs first and results after.
struct Durum {
  const char* ad;
  int tip;            // KullaniciTipi
  bool plasiyer;      // Plasiyermi "E"
  bool siparisMesaj;  // SiparisMessage
  bool sanalPos, cokluCari, cokluCariVar;
  // An empty optional stands for no permission at all, and the call then gets nullptr; a set value
  // is passed by address.
  std::optional<Yetki> yetki;
  // expected
  bool btnPlasiyer, btnSatisDestek, btnSanalPos, ackCariSecim, musteriBilgi, tmrSiparisOnay, bakiyeKolonlari,
      tabCariHareket;
};

// Builds a permission that was found, with only the three flags the table varies.
Yetki yetki(bool pos, bool miktarGosterme, bool hareket) {
  Yetki y;
  y.found = true;
  y.POS_KULLANIM = pos;
  y.MIKTAR_GOSTERME = miktarGosterme;
  y.HAREKET_GORME = hareket;
  return y;
}

Yetki bulunmadi() {
  Yetki y = yetki(false, true, false);  // whatever the flags say, no row means no restriction
  y.found = false;
  return y;
}

TEST(Gorunurluk, ByUserKindOptionsAndPermissions) {
  // Compare the two "customer" rows with sanalPos on. With a found permission whose POS_KULLANIM
  // and HAREKET_GORME are false, the POS button, balance columns and movement tab are all expected
  // hidden. The same options with bulunmadi() expect all three shown.
  const Durum durumlar[] = {
      // ad                         tip pls   sipM   sPos   cok    cokVar yetki
      {"customer, plain",            0, false, false, false, false, false, std::nullopt,
       false, false, false, false, false, false, true, true},
      {"customer, pos and linked",   0, false, false, true,  true,  true,  std::nullopt,
       false, false, true,  true,  false, false, true, true},
      {"linked but option off",      0, false, false, true,  false, true,  std::nullopt,
       false, false, true,  false, false, false, true, true},
      {"customer without pos right", 0, false, false, true,  false, false, yetki(false, true, false),
       false, false, false, false, false, false, false, false},
      {"customer, no permission row",0, false, false, true,  false, false, bulunmadi(),
       false, false, true,  false, false, false, true, true},
      {"salesman",                   1, true,  true,  true,  false, false, std::nullopt,
       true,  false, true,  true,  true,  false, true, true},
      {"sales support with alerts",  2, true,  true,  false, false, false, std::nullopt,
       true,  true,  false, true,  true,  true,  true, true},
  };
  QTemporaryDir dir;
  for (const Durum& d : durumlar) {
    TProperties p(dir.path());
    p.SanalPos = d.sanalPos;
    p.CokluCari = d.cokluCari;
    TProgramUser u;
    u.KullaniciTipi = d.tip;
    u.Plasiyermi = d.plasiyer ? "E" : "H";
    u.SiparisMessage = d.siparisMesaj;
    // The pointer into the optional stays valid for the call, because durumlar outlives the loop.
    const Gorunurluk g = GorunurlukHesapla(p, u, d.yetki ? &*d.yetki : nullptr, d.cokluCariVar);
    EXPECT_EQ(g.btnPlasiyer, d.btnPlasiyer) << d.ad;
    EXPECT_EQ(g.btnSatisDestek, d.btnSatisDestek) << d.ad;
    EXPECT_EQ(g.btnSanalPos, d.btnSanalPos) << d.ad;
    EXPECT_EQ(g.ackCariSecim, d.ackCariSecim) << d.ad;
    EXPECT_EQ(g.actMusteriBilgileri, d.musteriBilgi) << d.ad;
    EXPECT_EQ(g.tmrSiparisOnay, d.tmrSiparisOnay) << d.ad;
    EXPECT_EQ(g.bakiyeKolonlari, d.bakiyeKolonlari) << d.ad;
    EXPECT_EQ(g.tabCariHareket, d.tabCariHareket) << d.ad;
  }
}

TEST(Gorunurluk, BannerTimersRunOnlyWithATime) {
  QTemporaryDir dir;
  TProperties p(dir.path());
  TProgramUser u;
  p.UstBanner = true;
  p.FooterIsActive = true;
  // With a zero time the footer panel is still shown, but neither timer runs.
  p.BannerSure = 0;
  Gorunurluk g = GorunurlukHesapla(p, u, nullptr, false);
  EXPECT_FALSE(g.tmrBanner);
  EXPECT_FALSE(g.tmrFooter);
  EXPECT_TRUE(g.pnlFooter);
  // A time of 8 turns both timers on, and the interval comes back as 8 × 1000 = 8000 ms.
  p.BannerSure = 8;
  g = GorunurlukHesapla(p, u, nullptr, false);
  EXPECT_TRUE(g.tmrBanner);
  EXPECT_TRUE(g.tmrFooter);
  EXPECT_EQ(g.bannerAraligiMs, 8000);
}

}  // namespace
