/*
 * Turns a column's raw value into cell text by the column's kind and mask, and translates masks
 * and Qt date formats into Excel formats for export. Number masks go through the program's fmt
 * helpers, and dates through the Turkish locale.
 */
#include "ui/common/grid/GridFormat.h"

#include "ui/common/Formats.h"

#include <QLocale>

namespace grid {

QString defaultFormat(ColumnKind kind) {
  switch (kind) {
    case ColumnKind::Integer: return QStringLiteral("0");
    case ColumnKind::Quantity: return QStringLiteral(",0.;-,0.");
    case ColumnKind::Money: return QString::fromLatin1(fmt::kMoneyMask);
    // Percent values are already in percent, so they share the money mask and no sign is added.
    case ColumnKind::Percent: return QString::fromLatin1(fmt::kMoneyMask);
    case ColumnKind::Date: return QString::fromLatin1(fmt::kDateMask);
    case ColumnKind::DateTime: return QStringLiteral("dd.MM.yyyy HH:mm:ss");
    default: return {};
  }
}

namespace {

QString excelLiteral(const QString& text) {
  // Prefix and suffix text is quoted as an Excel literal; an empty text or a lone minus sign is
  // left bare.
  if (text.isEmpty() || text == QLatin1String("-")) return text;
  return QLatin1Char('"') + text + QLatin1Char('"');
}

}  // namespace

QString formatNumber(double value, const QString& mask) { return fmt::mask(value, mask); }

QString displayText(const GridColumn& column, const QVariant& value) {
  switch (column.kind) {
    case ColumnKind::Flag:
    case ColumnKind::Picture:
      return {};
    case ColumnKind::IconByCode: {
      const auto it = column.icons.constFind(db::value::str(value).trimmed());
      return it == column.icons.constEnd() ? QString() : it->text;
    }
    case ColumnKind::Text:
      return db::value::str(value);
    default:
      break;
  }
  // NULL arrives from the model as an invalid QVariant, so numeric and date cells that are NULL
  // stay empty instead of showing zero.
  if (value.isNull()) return {};
  const QString format = column.effectiveFormat();
  switch (column.kind) {
    case ColumnKind::Date: {
      const QDate d = db::value::date(value);
      return d.isValid() ? QLocale(QLocale::Turkish, QLocale::Turkey).toString(d, format) : QString();
    }
    case ColumnKind::DateTime: {
      const QDateTime dt = db::value::dateTime(value);
      return dt.isValid() ? QLocale(QLocale::Turkish, QLocale::Turkey).toString(dt, format) : QString();
    }
    default:
      return formatNumber(db::value::real(value), format);
  }
}

QString excelNumberFormat(const QString& mask) {
  QStringList out;
  for (const fmt::MaskSection& m : fmt::maskSections(mask)) {
    // A grouped section becomes #,##0; otherwise the integer part gets one zero per required
    // digit, at least one. Decimals are the required zeros followed by optional hashes, e.g.
    // minFrac 0 and maxFrac 2 give ".##".
    QString core = m.grouping ? QStringLiteral("#,##0") : QString(qMax(1, m.minInt), '0');
    if (m.maxFrac > 0) core += '.' + QString(m.minFrac, '0') + QString(m.maxFrac - m.minFrac, '#');
    out << excelLiteral(m.prefix) + core + excelLiteral(m.suffix);
  }
  return out.join(';');
}

QString excelDateFormat(const QString& qtFormat) {
  QString f = qtFormat;
  f.replace('M', 'm').replace('H', 'h').remove('z');
  return f;
}

}  // namespace grid
