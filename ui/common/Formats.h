#pragma once
// Turkish number, money and date texts, decided in one place: every grid column, footer, label
// and report formats through here. Masks are the display masks the program's lists declare
// (",0.00;-,0.00" and the like): sections positive;negative;zero, '0' a digit always shown,
// '#' a digit shown when significant, '.' the decimal separator (shown only when decimals
// follow), ',' anywhere in a section turns on thousands grouping, other characters (and text
// in quotes) are copied. In the output the decimal separator is ',' and the group separator
// '.', as in Turkish. Values are rounded half away from zero after being taken to 15
// significant digits, so 1,005 shows as "1,01" and not as the binary neighbour's "1,00".
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QVector>
#include <optional>

namespace fmt {

inline constexpr const char* kMoneyMask = ",0.00;-,0.00";
inline constexpr const char* kIntegerMask = ",0;-,0";
inline constexpr const char* kQuantityMask = ",0.##;-,0.##";
inline constexpr const char* kDateMask = "dd.MM.yyyy";

// One section of a display mask, taken apart.
struct MaskSection {
  QString prefix, suffix;  // literal text before and after the digits
  bool grouping = false;   // thousands grouping
  int minInt = 0;          // integer digits always shown
  int minFrac = 0;         // decimals always shown
  int maxFrac = 0;         // decimals at most
};
// The sections of a mask (positive;negative;zero, as many as it has), each taken apart; for
// renderings of the same mask elsewhere (the Excel number format of a grid column).
QVector<MaskSection> maskSections(const QString& mask);

// The value through a display mask; empty for NaN or infinity. An empty mask shows the value
// with up to 15 significant digits and no grouping.
QString mask(double value, const QString& mask);

QString money(double value);     // "1.234,50", "-1.234,50", "0,00"
QString moneyTL(double value);   // "1.234,50 TL"
QString integer(double value);   // "1.235"
QString quantity(double value);  // "1.234", "2,5"
QString percent(double value);   // "%12,50" (the value is already in percent)
QString date(const QDate& d);    // "31.12.2024"; empty when invalid
QString date(const QDateTime& dt);
QString dateTime(const QDateTime& dt);  // "31.12.2024 23:59:58"; empty when invalid

// A number typed the Turkish way ("1.234,5", "-12", "0,75", surrounding blanks ignored);
// nothing when the text is not a number.
std::optional<double> parseNumber(const QString& text);

}  // namespace fmt
