#include "server/SqlFunctions.h"

#include <gtest/gtest.h>

namespace {

TEST(Collation, TurkishCaseAndTrailingBlanks) {
  struct C { const char* a; const char* b; bool equal; };
  const C cases[] = {
      {"pls01", "PLS01", true},   {"PLS01   ", "PLS01", true}, {" PLS01", "PLS01", false},
      {"şişli", "ŞİŞLİ", true},   {"ılık", "ILIK", true},     {"istanbul", "İSTANBUL", true},
      {"istanbul", "ISTANBUL", false},  // Turkish i has a dotted capital
      {"çöğü", "ÇÖĞÜ", true},     {"ABC", "ABD", false},
      // Code-page-1254 look-alikes are the Turkish letters they encode.
      {"þiÞ", "ŞİŞ", true},       {"ýÝð", "IİĞ", true},
  };
  for (const C& c : cases)
    EXPECT_EQ(standin::compareTurkish(QString::fromUtf8(c.a), QString::fromUtf8(c.b)) == 0, c.equal)
        << c.a << " vs " << c.b;
}

// The Turkish alphabet's order, as the distributor's collation sorts (the supplier board lists
// ÇELİKFREN after CEVHER and before DURMAZ, not after ZİRVEMAX).
TEST(Collation, SortsInTurkishAlphabetOrder) {
  struct C { const char* once; const char* sonra; };
  const C cases[] = {
      {"CEVHER", "ÇELİKFREN"}, {"ÇELİKFREN", "DURMAZ"},   {"GÜL", "ĞAZ"},          {"ĞAZ", "HASAN"},
      {"IŞIK", "İPEKCONTA"},   {"ılık", "İPEK"},          {"İPEKCONTA", "JANT"},   {"OZAN", "ÖZDEM SOĞUTMA"},
      {"ÖZDEM SOĞUTMA", "PINAR"}, {"SÜZGEÇ", "ŞAHİNKAYIŞ"}, {"ŞAHİNKAYIŞ", "TOFAŞ"}, {"UZUN", "ÜMİT"},
      {"ÜMİT", "VANA"},        {"ŞAHİNKAYIŞ", "ZİRVEMAX"}, {"çelik", "DURMAZ"},    {"A1", "AB"},
      {"AÇ", "AD"},            {"ZİRVEMAX", "Ž"},
  };
  for (const C& c : cases) {
    EXPECT_LT(standin::compareTurkish(QString::fromUtf8(c.once), QString::fromUtf8(c.sonra)), 0)
        << c.once << " < " << c.sonra;
    EXPECT_GT(standin::compareTurkish(QString::fromUtf8(c.sonra), QString::fromUtf8(c.once)), 0)
        << c.sonra << " > " << c.once;
  }
}

TEST(Collation, LikeWithSqlServerWildcards) {
  struct C { const char* pattern; const char* text; bool match; };
  const C cases[] = {
      {"%fren%", "ÖN FREN BALATASI", true}, {"fren%", "ÖN FREN", false},
      {"_N FREN", "ÖN FREN", true},         {"%[%]%", "YÜZDE %50", true},
      {"%[%]%", "YÜZDE 50", false},         {"%[_]%", "A_B", true},
      {"%[_]%", "AB", false},               {"[a-c]%", "Bosch", true},
      {"[^a-c]%", "Bosch", false},          {"%şi%", "ŞİŞLİ", true},
      {"%ı%", "KILIF", true},               {"%'%", "O'NEIL", true},
      {"", "", true},                       {"%", "", true},
      {"a%b%c", "AXXBYYC", true},           {"a%b%c", "AXXBYY", false},
      {"%Þ%", "ŞİŞLİ", true},  // what TrHarfCevir makes of a typed "ş"
  };
  for (const C& c : cases)
    EXPECT_EQ(standin::likeMatch(QString::fromUtf8(c.pattern), QString::fromUtf8(c.text)), c.match)
        << c.pattern << " ~ " << c.text;
}

TEST(Collation, EngChangeFoldsTurkishLetters) {
  EXPECT_EQ(standin::engChange(QString::fromUtf8("Şişli Çöğüş ılık")).toStdString(), "SISLI COGUS ILIK");
  // The code-page look-alikes fold the same way as the letters they stand for.
  EXPECT_EQ(standin::engChange(QString::fromUtf8("þiÞ ýÝ ðÐ")).toStdString(), "SIS II GG");
}

}  // namespace
