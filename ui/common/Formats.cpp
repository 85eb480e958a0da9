/*
 * Formats numbers through display masks in three steps. splitSections cuts the mask at unquoted
 * ';', parseSection turns one section into prefix, suffix, grouping and digit counts, and render
 * writes the value with the Turkish locale's separators. roundedDigits rounds on the decimal text
 * of the value in scientific notation, not in binary arithmetic. mask uses the negative section
 * for values below zero when the mask has one. It uses the zero section when the value rounds to
 * zero under the chosen section's decimals. Dates and typed numbers go through the same fixed
 * Turkish locale.
 */
#include "ui/common/Formats.h"

#include <QLocale>
#include <QStringList>
#include <cmath>

namespace fmt {
namespace {

const QLocale& turkish() {
  // A function-local static, built once on first use.
  static const QLocale l(QLocale::Turkish, QLocale::Turkey);
  return l;
}

using Section = MaskSection;

// Splits a mask at the ';' that are not inside quotes.
QStringList splitSections(const QString& m) {
  // Starts with one empty section so text before any ';' has a place. ";;" leaves an empty
  // section, which mask treats as absent.
  QStringList out(QString{});
  QChar quote;
  for (QChar c : m) {
    if (!quote.isNull()) {
      // Inside quotes a ';' is text. The quote characters stay in the section, and parseSection
      // strips them.
      if (c == quote) quote = QChar();
      out.last() += c;
    } else if (c == u'\'' || c == u'"') {
      quote = c;
      out.last() += c;
    } else if (c == u';') {
      out << QString();
    } else {
      out.last() += c;
    }
  }
  return out;
}

// For ",0.00", the ',' turns on grouping, the '0' before the point makes minInt 1, and the two '0'
// after it make minFrac and maxFrac 2. For "#,##0.0#", minInt is 1 because only integer
// placeholders from the first '0' on count, minFrac is 1 and maxFrac is 2.
Section parseSection(const QString& s) {
  Section sec;
  bool seenPlaceholder = false, seenPoint = false, intZero = false;
  int fracPos = 0;
  QString pending;  // literal text after the last placeholder seen so far
  QChar quote;
  for (QChar c : s) {
    if (!quote.isNull()) {
      if (c == quote) quote = QChar();
      else pending += c;
      continue;
    }
    if (c == u'\'' || c == u'"') {
      quote = c;
    } else if (c == u'0' || c == u'#' || c == u'.' || c == u',') {
      // Literal text before the first placeholder becomes the prefix. In "'%',0.00" the prefix is
      // %.
      if (!seenPlaceholder) sec.prefix = pending;
      pending.clear();  // text between placeholders is dropped
      seenPlaceholder = true;
      if (c == u',') {
        sec.grouping = true;
      } else if (c == u'.') {
        seenPoint = true;
      } else if (seenPoint) {
        ++fracPos;
        sec.maxFrac = fracPos;
        if (c == u'0') sec.minFrac = fracPos;
      } else {
        if (c == u'0') intZero = true;
        if (intZero) ++sec.minInt;
      }
    } else {
      pending += c;
    }
  }
  // Text after the last placeholder is the suffix. A section with no placeholder at all keeps all
  // its text as the prefix.
  if (seenPlaceholder) sec.suffix = pending;
  else sec.prefix = pending;
  return sec;
}

// |value| taken to 15 significant digits and rounded half away from zero to `decimals`:
// integer digits without leading zeros ("" for 0) and exactly `decimals` fraction digits.
void roundedDigits(double value, int decimals, QString& intDigits, QString& fracDigits) {
  // Fourteen digits after the point give 15 significant digits, so 1.005 becomes 1.00500000000000
  // with exponent 0. This removes the binary tail of the double before rounding.
  const QString e = QString::number(std::fabs(value), 'e', 14);  // d.dddddddddddddde±XX
  const int ePos = e.indexOf(u'e');
  // The mantissa drops the point and keeps all 15 digits, and point is the exponent plus one. For
  // 1.005 the mantissa is 100500000000000 and point is 1.
  const QString mantissa = e.left(1) + e.mid(2, ePos - 2);
  const int point = e.mid(ePos + 1).toInt() + 1;  // digits of the mantissa before the point
  QString digits;  // all digits, the point after `intLen` of them
  int intLen;
  // A value below 1 gets leading zeros so that a single zero stands before the point. For example,
  // 0.0042 (point -2) gives 000420000000000000 with intLen 1. A large value is padded with zeros
  // up to its integer length. Otherwise the point falls inside the mantissa.
  if (point <= 0) {
    digits = QString(-point + 1, u'0') + mantissa;
    intLen = 1;
  } else if (point >= mantissa.size()) {
    digits = mantissa + QString(point - mantissa.size(), u'0');
    intLen = point;
  } else {
    digits = mantissa;
    intLen = point;
  }
  // For 1.005 with 2 decimals, keep is 3. The digits "100" are followed by '5', so they round up
  // to "101", giving integer "1" and fraction "01".
  const int keep = intLen + decimals;
  if (digits.size() > keep) {
    const bool up = digits.at(keep) >= u'5';
    digits.truncate(keep);
    if (up) {
      int i = keep - 1;
      for (; i >= 0; --i) {
        if (digits[i] == u'9') {
          digits[i] = u'0';
        } else {
          digits[i] = QChar(digits[i].unicode() + 1);
          break;
        }
      }
      // A carry out of the first digit adds a leading 1 and one more integer digit. For 9.996 with
      // two decimals, "999" becomes "000" and then "1000", giving integer "10" and fraction "00".
      if (i < 0) {
        digits.prepend(u'1');
        ++intLen;
      }
    }
  }
  // Pads with zeros when there are fewer digits than intLen plus decimals, as for 1e20 with two
  // decimals.
  digits = digits.leftJustified(intLen + decimals, u'0');
  intDigits = digits.left(intLen);
  while (!intDigits.isEmpty() && intDigits.front() == u'0') intDigits.remove(0, 1);
  fracDigits = digits.mid(intLen);
}

QString render(double value, const Section& sec, bool minus) {
  QString intDigits, frac;
  roundedDigits(value, sec.maxFrac, intDigits, frac);
  // minInt brings back the zeros that were stripped: under ",0.00" the empty integer part of 0.5
  // becomes "0".
  if (intDigits.size() < sec.minInt) intDigits = intDigits.rightJustified(sec.minInt, u'0');
  if (sec.grouping) {
    const QString sep = turkish().groupSeparator();
    // Separators go in from the right every three digits, so "1234567" becomes "1.234.567".
    for (int i = int(intDigits.size()) - 3; i > 0; i -= 3) intDigits.insert(i, sep);
  }
  while (frac.size() > sec.minFrac && frac.endsWith(u'0')) frac.chop(1);
  QString out = minus ? QStringLiteral("-") : QString();
  out += sec.prefix + intDigits;
  if (!frac.isEmpty()) out += turkish().decimalPoint() + frac;
  return out + sec.suffix;
}

bool roundsToZero(double value, int decimals) {
  QString i, f;
  roundedDigits(value, decimals, i, f);
  // True when the value rounds to zero at this many decimals: an empty integer part and a fraction
  // of zeros only.
  return i.isEmpty() && f.count(u'0') == f.size();
}

}  // namespace

QString mask(double value, const QString& m) {
  if (!std::isfinite(value)) return QString();
  // Falls back to one '0' integer placeholder and 14 optional decimals.
  if (m.isEmpty()) return mask(value, QStringLiteral("0.##############"));
  const QStringList parts = splitSections(m);
  const Section positive = parseSection(parts.at(0));
  // The != 0 test keeps -0.0 out of the negative case.
  const bool negative = std::signbit(value) && value != 0;
  const bool ownNegative = parts.size() > 1 && !parts.at(1).isEmpty();
  Section sec = negative && ownNegative ? parseSection(parts.at(1)) : positive;
  // Checked with the chosen section's decimals, so -0.004 under ",0.00" counts as zero and shows
  // "0,00", not "-0,00".
  if (roundsToZero(value, sec.maxFrac)) {
    const bool ownZero = parts.size() > 2 && !parts.at(2).isEmpty();
    // Without a zero section, the zero is rendered through the positive section with no sign.
    return render(0.0, ownZero ? parseSection(parts.at(2)) : positive, false);
  }
  // With a negative section the section carries its own sign.
  return render(value, sec, negative && !ownNegative);
}

QVector<MaskSection> maskSections(const QString& m) {
  QVector<MaskSection> out;
  for (const QString& part : splitSections(m)) out << parseSection(part);
  return out;
}

QString money(double value) { return mask(value, QString::fromLatin1(kMoneyMask)); }

QString moneyTL(double value) {
  const QString m = money(value);
  // An empty text, from NaN or infinity, stays empty instead of becoming " TL".
  return m.isEmpty() ? m : m + QStringLiteral(" TL");
}

QString integer(double value) { return mask(value, QString::fromLatin1(kIntegerMask)); }

QString quantity(double value) { return mask(value, QString::fromLatin1(kQuantityMask)); }

// The quoted '%' is the prefix of both sections, and the negative section writes its own '-'.
QString percent(double value) { return mask(value, QStringLiteral("'%',0.00;-'%',0.00")); }

QString date(const QDate& d) { return d.isValid() ? turkish().toString(d, QString::fromLatin1(kDateMask)) : QString(); }

QString date(const QDateTime& dt) { return dt.isValid() ? date(dt.date()) : QString(); }

QString dateTime(const QDateTime& dt) {
  return dt.isValid() ? turkish().toString(dt, QStringLiteral("dd.MM.yyyy HH:mm:ss")) : QString();
}

std::optional<double> parseNumber(const QString& text) {
  bool ok = false;
  const double v = turkish().toDouble(text.trimmed(), &ok);
  if (!ok || !std::isfinite(v)) return std::nullopt;
  return v;
}

}  // namespace fmt
