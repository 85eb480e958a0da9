#include "tests/common/grid/GridSample.h"
#include "ui/common/grid/ExcelExport.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

namespace {

using grid::ExcelExport;

QByteArray unzipEntry(const QString& xlsx, const QString& entry) {
  QProcess p;
  p.start(QStringLiteral("unzip"), {QStringLiteral("-p"), xlsx, entry});
  if (!p.waitForFinished(10000)) return {};
  return p.readAllStandardOutput();
}

// Number formats of the workbook's cell styles, by style index.
QStringList cellFormats(const QByteArray& stylesXml) {
  QHash<int, QString> formats{{0, {}}, {1, "0"}, {2, "0.00"}, {3, "#,##0"}, {4, "#,##0.00"}, {14, "m/d/yyyy"}};
  QStringList out;
  QXmlStreamReader x(stylesXml);
  bool inCellXfs = false;
  while (!x.atEnd()) {
    x.readNext();
    if (x.isStartElement() && x.name() == u"numFmt")
      formats.insert(x.attributes().value("numFmtId").toInt(), x.attributes().value("formatCode").toString());
    if (x.name() == u"cellXfs") inCellXfs = x.isStartElement();
    if (inCellXfs && x.isStartElement() && x.name() == u"xf")
      out << formats.value(x.attributes().value("numFmtId").toInt());
  }
  return out;
}

int columnOf(const QString& ref) {
  int c = 0;
  for (QChar ch : ref) {
    if (!ch.isLetter()) break;
    c = c * 26 + (ch.unicode() - 'A' + 1);
  }
  return c - 1;
}

// The first sheet as CSV text, one line per row: text as it is, TRUE/FALSE, numbers as
// value{number format} and dates as yyyy-MM-dd{number format}.
QString sheetAsCsv(const QString& xlsx) {
  const QStringList styles = cellFormats(unzipEntry(xlsx, "xl/styles.xml"));
  QStringList shared;
  QXmlStreamReader ss(unzipEntry(xlsx, "xl/sharedStrings.xml"));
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
          const QDateTime when = QDateTime(QDate(1899, 12, 30), QTime(0, 0)).addMSecs(qint64(raw.toDouble() * 86400000.0 + 0.5));
          cell = when.toString(format.contains('h') ? "yyyy-MM-dd HH:mm:ss" : "yyyy-MM-dd");
        } else {
          cell = QString::number(raw.toDouble(), 'g', 15);
        }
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
  for (const QStringList& r : rows) width = qMax(width, int(r.size()));
  QString csv;
  for (QStringList r : rows) {
    while (r.size() < width) r << QString();
    csv += r.join(',') + '\n';
  }
  return csv;
}

QString golden(const QString& name) {
  QFile f(QStringLiteral(KAVLENA_TEST_DATA "/") + name);
  if (!f.open(QIODevice::ReadOnly)) return {};
  return QString::fromUtf8(f.readAll());
}

TEST(ExcelExport, WritesTheVisibleColumnsWithTypesAndFormats) {
  auto rs = std::make_shared<db::MemoryRowSet>(gridtest::fields());
  // STOK_KODU, STOK_ADI, DURUM, MIKTAR, TUTAR, FIYAT, ISK, TARIH, ONAY, NOT, RENK, IMG, KAMPANYA
  rs->addRow({"0001", "Fren Balatası Ön", "1VAR", 12, 1234.5, 99.9, 10, QDate(2024, 3, 5), "E", "gizli", 2, QByteArray("\x89PNG"), 0});
  rs->addRow({"AB-2", "Yağ Filtresi, Şanzıman", "5YOK", -3, -45.25, 0.0, 0, "2024-12-31 00:00:00", "H", {}, 0, {}, 1});
  rs->addRow({"X 3", {}, "9ZZZ", {}, 0.0, {}, {}, {}, {}, {}, {}, {}, 0});
  auto g = gridtest::makeGrid(rs);
  g->setColumnVisible("FIYAT", false);  // hidden by the user: not written

  QTemporaryDir dir;
  const QString file = dir.filePath("liste.xlsx");
  const ExcelExport::Result r = ExcelExport::write(*g, file);
  ASSERT_TRUE(r.ok) << r.error.toStdString();
  EXPECT_EQ(r.rows, 3);
  EXPECT_EQ(sheetAsCsv(file), golden("grid_export.csv"));
}

TEST(ExcelExport, WritesRowsNotYetReadAndEveryFieldForAView) {
  grid::Grid g;
  g.setColumns({{"STOK_KODU", "STOK KODU", 100}, {"STOK_ADI", "ÜRÜN ADI", 200}});
  g.setRowSet(gridtest::rows(95));
  ASSERT_LT(g.rowCount(), 95);

  QTemporaryDir dir;
  const QString file = dir.filePath("tumu.xlsx");
  ASSERT_TRUE(ExcelExport::write(g, file).ok);
  const QStringList lines = sheetAsCsv(file).split('\n', Qt::SkipEmptyParts);
  EXPECT_EQ(lines.size(), 1 + 95);
  EXPECT_EQ(lines.last(), "S0095,Ürün 95");

  // The detail export writes the data set's own fields, not the grid's columns.
  const auto view = ExportViewToExcel(&g, dir.filePath("detay.xls"));
  ASSERT_TRUE(view.ok) << view.error.toStdString();
  const QStringList all = sheetAsCsv(dir.filePath("detay.xlsx")).split('\n', Qt::SkipEmptyParts);
  QStringList written = gridtest::fields();
  written.removeAll("IMG");  // picture bytes are not written
  EXPECT_EQ(all.first().toStdString(), written.join(',').toStdString());
  EXPECT_EQ(all.size(), 1 + 95);
}

TEST(ExcelExport, AFileThatCannotBeWrittenIsReportedAsAFailure) {
  QTemporaryDir dir;
  auto g = gridtest::makeGrid(gridtest::rows(3));
  const QString file = dir.filePath("yok/klasor/liste.xlsx");
  const ExcelExport::Result r = ExcelExport::write(*g, file);
  EXPECT_FALSE(r.ok);
  EXPECT_FALSE(r.error.isEmpty());
  EXPECT_FALSE(QFile::exists(file));
}

TEST(ExcelExport, TheChosenNameGetsTheExtensionOfWhatIsWritten) {
  const std::pair<QString, QString> cases[] = {
      {"C:/Belgeler/liste.xls", "C:/Belgeler/liste.xlsx"},
      {"/home/a/liste", "/home/a/liste.xlsx"},
      {"/home/a/liste.XLSX", "/home/a/liste.XLSX"},
      {"/home/a/rapor.2024", "/home/a/rapor.2024.xlsx"},
  };
  for (const auto& [chosen, written] : cases) EXPECT_EQ(ExcelExport::xlsxFileName(chosen), written);
}

}  // namespace
