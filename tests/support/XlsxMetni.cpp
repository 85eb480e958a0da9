/*
 * Reads an .xlsx back by running unzip -p for three entries: the styles, the shared strings and
 * the first sheet. From these it builds a grid of cell texts joined as CSV. A timed-out or failed
 * unzip yields empty XML, so the sheet reads as no rows. golden reads an expected text from the
 * test data folder.
 */
#include "tests/support/XlsxMetni.h"

#include <QDateTime>
#include <QFile>
#include <QHash>
#include <QProcess>
#include <QStringList>
#include <QVector>
#include <QXmlStreamReader>

namespace testsupport {
namespace {

// Waits up to 10 s; the entry's bytes come on standard output, and a timeout returns nothing.
QByteArray unzipEntry(const QString& xlsx, const QString& entry) {
  QProcess p;
  p.start(QStringLiteral("unzip"), {QStringLiteral("-p"), xlsx, entry});
  if (!p.waitForFinished(10000)) return {};
  return p.readAllStandardOutput();
}

// Number formats of the workbook's cell styles, by style index.
QStringList cellFormats(const QByteArray& stylesXml) {
  // Built-in format ids are preset; each numFmt of the workbook adds or replaces an id.
  QHash<int, QString> formats{{0, {}}, {1, "0"}, {2, "0.00"}, {3, "#,##0"}, {4, "#,##0.00"}, {14, "m/d/yyyy"}};
  QStringList out;
  QXmlStreamReader x(stylesXml);
  bool inCellXfs = false;
  while (!x.atEnd()) {
    x.readNext();
    if (x.isStartElement() && x.name() == u"numFmt")
      formats.insert(x.attributes().value("numFmtId").toInt(), x.attributes().value("formatCode").toString());
    // The flag is set at the cellXfs start and cleared at its end, so only its xf entries are
    // listed and their position equals a cell's s index.
    if (x.name() == u"cellXfs") inCellXfs = x.isStartElement();
    if (inCellXfs && x.isStartElement() && x.name() == u"xf")
      out << formats.value(x.attributes().value("numFmtId").toInt());
  }
  return out;
}

// Letters read in base 26 and returned zero-based: "AB12" gives A=1, then 1*26+2=28, so 27. It
// expects capital letters.
int columnOf(const QString& ref) {
  int c = 0;
  for (QChar ch : ref) {
    if (!ch.isLetter()) break;
    c = c * 26 + (ch.unicode() - 'A' + 1);
  }
  return c - 1;
}

}  // namespace

// The first sheet as CSV text, one line per row: text as it is, TRUE/FALSE, numbers as
// value{number format} and dates as yyyy-MM-dd{number format}.
QString sheetAsCsv(const QString& xlsx) {
  const QStringList styles = cellFormats(unzipEntry(xlsx, "xl/styles.xml"));
  QStringList shared;
  QXmlStreamReader ss(unzipEntry(xlsx, "xl/sharedStrings.xml"));
  // Each t element is listed in order, so its position is the index an "s" cell holds.
  while (!ss.atEnd())
    if (ss.readNext() == QXmlStreamReader::StartElement && ss.name() == u"t") shared << ss.readElementText();

  QVector<QStringList> rows;
  QXmlStreamReader x(unzipEntry(xlsx, "xl/worksheets/sheet1.xml"));
  QString type, ref;
  int style = 0;
  while (!x.atEnd()) {
    x.readNext();
    if (!x.isStartElement()) continue;
    if (x.name() == u"row") {
      rows.append(QStringList());
    } else if (x.name() == u"c") {
      type = x.attributes().value("t").toString();
      ref = x.attributes().value("r").toString();
      style = x.attributes().value("s").toInt();
    } else if (x.name() == u"v" || x.name() == u"t") {
      const QString raw = x.readElementText();
      QString cell;
      if (type == "s") {
        cell = shared.value(raw.toInt());
      } else if (type == "inlineStr" || type == "str") {
        cell = raw;
      } else if (type == "b") {
        cell = raw == "1" ? "TRUE" : "FALSE";
      } else {
        const QString format = styles.value(style);
        if (format.contains('y')) {
          // Serial days count from 1899-12-30: 1.5 gives 1899-12-31 12:00. The +0.5 rounds to the
          // nearest millisecond, and a format with h keeps the time.
          const QDateTime when = QDateTime(QDate(1899, 12, 30), QTime(0, 0)).addMSecs(qint64(raw.toDouble() * 86400000.0 + 0.5));
          cell = when.toString(format.contains('h') ? "yyyy-MM-dd HH:mm:ss" : "yyyy-MM-dd");
        } else {
          // Up to 15 significant digits, so 2.50 prints as 2.5 and 3.0 as 3.
          cell = QString::number(raw.toDouble(), 'g', 15);
        }
        // For example, 1234.5 with #,##0.00 becomes 1234.5{#,##0.00}, whose comma then gets it
        // quoted below.
        if (!format.isEmpty()) cell += '{' + format + '}';
      }
      QStringList& row = rows.last();
      const int col = columnOf(ref);
      while (row.size() <= col) row << QString();
      if (cell.contains(',') || cell.contains('"') || cell.contains('\n'))
        cell = '"' + QString(cell).replace("\"", "\"\"") + '"';
      row[col] = cell;
    }
  }
  int width = 0;
  // Every row is padded to the widest, so each line has the same number of fields.
  for (const QStringList& r : rows) width = qMax(width, int(r.size()));
  QString csv;
  for (QStringList r : rows) {
    while (r.size() < width) r << QString();
    csv += r.join(',') + '\n';
  }
  return csv;
}

QString golden(const QString& name) {
  // KAVLENA_TEST_DATA is a string literal joined with the name; a file that cannot be opened gives
  // an empty text.
  QFile f(QStringLiteral(KAVLENA_TEST_DATA "/") + name);
  if (!f.open(QIODevice::ReadOnly)) return {};
  return QString::fromUtf8(f.readAll());
}

}  // namespace testsupport
