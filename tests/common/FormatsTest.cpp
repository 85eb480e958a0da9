/*
 * Checks the Turkish number and date formatting: masks with positive, negative and optional zero
 * sections split by ";", the named money, quantity, percent and date formats, and the parsing of
 * numbers typed with a thousands dot and a decimal comma.
 */
#include "ui/common/Formats.h"

#include <gtest/gtest.h>
#include <limits>

namespace {

struct MaskCase {
  double value;
  const char* mask;
  const char* expected;
};

TEST(FormatsTest, MasksGiveTurkishNumbers) {
  // Each case pins one mask rule. For example, 999.995 rounds to 1000.00 and gains a thousands
  // group, and a third section in quotes replaces zero.
  const MaskCase cases[] = {
      {1234.5, ",0.00;-,0.00", "1.234,50"},
      {-1234.5, ",0.00;-,0.00", "-1.234,50"},
      {0, ",0.00;-,0.00", "0,00"},
      {-0.004, ",0.00;-,0.00", "0,00"},  // rounds to zero: no minus
      {1234567.891, ",0.00;-,0.00", "1.234.567,89"},
      {999.995, ",0.00;-,0.00", "1.000,00"},  // carry into a new group
      {1.005, ",0.00;-,0.00", "1,01"},        // half away from zero on the decimal value
      {-2.5, ",0.;-,0.", "-3"},
      {1234.4, ",0.;-,0.", "1.234"},          // no decimals: no separator
      {45, ",0. ;-,0.", "45 "},
      {1234.5, "###,###,##0.00", "1.234,50"},
      {0.5, "###,##0.00", "0,50"},
      {-7, "###,##0.00", "-7,00"},            // one section: the minus is put in front
      {1234.56, "#,##0.", "1.235"},
      {12.5, "0", "13"},
      {7, "00", "07"},
      {0.5, "##.0000", ",5000"},
      {1234.5, ",0.00 €;-,0.00 €", "1.234,50 €"},
      {-1234.5, ",0.00 €;-,0.00 €", "-1.234,50 €"},
      {5, ",0.00;-,0.00;'yok'", "5,00"},
      {0, ",0.00;-,0.00;'yok'", "yok"},
      {1e20, ",0", "100.000.000.000.000.000.000"},
      {2.5, "", "2,5"},
  };
  for (const MaskCase& c : cases)
    EXPECT_EQ(fmt::mask(c.value, QString::fromUtf8(c.mask)), QString::fromUtf8(c.expected)) << c.value << " " << c.mask;
  // A NaN value gives an empty string rather than digits.
  EXPECT_EQ(fmt::mask(std::numeric_limits<double>::quiet_NaN(), ",0.00"), "");
}

TEST(FormatsTest, NamedFormats) {
  EXPECT_EQ(fmt::money(1234.5), "1.234,50");
  EXPECT_EQ(fmt::moneyTL(1234.5), "1.234,50 TL");
  EXPECT_EQ(fmt::moneyTL(-0.5), "-0,50 TL");
  // integer rounds half away from zero, so 1234.5 becomes "1.235".
  EXPECT_EQ(fmt::integer(1234.5), "1.235");
  EXPECT_EQ(fmt::quantity(1234), "1.234");
  EXPECT_EQ(fmt::quantity(2.5), "2,5");
  EXPECT_EQ(fmt::percent(12.5), "%12,50");
  // The minus goes before the percent sign.
  EXPECT_EQ(fmt::percent(-3), "-%3,00");
  EXPECT_EQ(fmt::date(QDate(2024, 3, 7)), "07.03.2024");
  EXPECT_EQ(fmt::date(QDateTime(QDate(2024, 12, 31), QTime(23, 59, 58))), "31.12.2024");
  EXPECT_EQ(fmt::dateTime(QDateTime(QDate(2024, 12, 31), QTime(23, 59, 58))), "31.12.2024 23:59:58");
  // An invalid date gives an empty string.
  EXPECT_EQ(fmt::date(QDate()), "");
}

TEST(FormatsTest, ParsesNumbersTypedTheTurkishWay) {
  // An empty optional means the text is not a number. Two commas, letters and empty text all give
  // one.
  const struct {
    const char* text;
    std::optional<double> value;
  } cases[] = {
      {"1.234,5", 1234.5}, {"1234,5", 1234.5}, {" -12 ", -12.0}, {"0,75", 0.75},
      {"1,2,3", std::nullopt}, {"abc", std::nullopt}, {"", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(fmt::parseNumber(QString::fromUtf8(c.text)), c.value) << c.text;
}

}  // namespace
