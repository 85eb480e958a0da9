// The ERP stock code of a line and the note spread over three description fields.
#include "orders/SiparisAktarim.h"
#include "orders/erp/ErpOturumu.h"

#include <gtest/gtest.h>

namespace {

TEST(ErpStokKodu, OnlyTheVariantMarkerIsCut) {
  const struct {
    const char* kod;
    const char* erp;
  } durumlar[] = {
      {"ABC_K12", "ABC"},           // the marker with its number
      {"ABC_K1", "ABC"},
      {"FR-2040_K3", "FR-2040"},
      {"X_KAPAK", "X_KAPAK"},       // a code that merely holds "_K"
      {"X_KAPAK_K2", "X_KAPAK"},    // only the trailing marker goes
      {"AB_K12C", "AB_K12C"},       // "_K" with digits in the middle is part of the code
      {"ABC_K", "ABC_K"},           // no number: not a marker
      {"_K5", "_K5"},               // nothing would be left
      {"ABC123", "ABC123"},
      {"  ABC_K7  ", "ABC"},        // blanks the database pads with
  };
  for (const auto& d : durumlar) EXPECT_EQ(erp::erpStokKodu(QString::fromUtf8(d.kod)), QString::fromUtf8(d.erp)) << d.kod;
}

TEST(AktarimKurallari, NoteIsSpreadOverThreeFieldsOfAHundredCharacters) {
  QString not250;
  for (int i = 0; i < 250; ++i) not250 += QChar(u"ğüşiöç0123456789"[i % 16]);
  const QStringList p = aktarim::notParcalari(not250);
  ASSERT_EQ(p.size(), 3);
  EXPECT_EQ(p[0], not250.left(100));
  EXPECT_EQ(p[1], not250.mid(100, 100));
  EXPECT_EQ(p[2], not250.mid(200));
  EXPECT_EQ(p[2].size(), 50);

  EXPECT_EQ(aktarim::notParcalari(QStringLiteral("kısa")), (QStringList{"kısa", "", ""}));
  EXPECT_EQ(aktarim::notParcalari(not250 + not250).join(QString()), (not250 + not250).left(300));
}

}  // namespace
