/*
 * Checks ExcelExport, which writes a grid to an .xlsx file and returns a Result carrying ok, an
 * error text and the number of data rows. Each sheet is read back as CSV through sheetAsCsv, then
 * compared with a golden file or line by line. Grids and row sets come from the gridtest helpers.
 * Rows the model has not read yet are still written, and ExportViewToExcel writes the row set's
 * own fields instead of the grid's columns. A path that cannot be written gives a failed Result
 * and no file, and xlsxFileName decides the final name.
 */
#include "tests/common/grid/GridSample.h"
#include "tests/support/XlsxMetni.h"
#include "ui/common/grid/ExcelExport.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using grid::ExcelExport;

using testsupport::golden;
using testsupport::sheetAsCsv;

TEST(ExcelExport, WritesTheVisibleColumnsWithTypesAndFormats) {
  auto rs = std::make_shared<db::MemoryRowSet>(gridtest::fields());
  // STOK_KODU, STOK_ADI, DURUM, MIKTAR, TUTAR, FIYAT, ISK, TARIH, ONAY, NOT, RENK, IMG, KAMPANYA
  rs->addRow({"0001", "Fren Balatası Ön", "1VAR", 12, 1234.5, 99.9, 10, QDate(2024, 3, 5), "E", "gizli", 2, QByteArray("\x89PNG"), 0});
  rs->addRow({"AB-2", "Yağ Filtresi, Şanzıman", "5YOK", -3, -45.25, 0.0, 0, "2024-12-31 00:00:00", "H", {}, 0, {}, 1});
  // All cells are null except the code and the campaign value, to show how empty values are
  // written.
  rs->addRow({"X 3", {}, "9ZZZ", {}, 0.0, {}, {}, {}, {}, {}, {}, {}, 0});
  auto g = gridtest::makeGrid(rs);
  g->setColumnVisible("FIYAT", false);  // hidden by the user: not written

  QTemporaryDir dir;
  const QString file = dir.filePath("liste.xlsx");
  const ExcelExport::Result r = ExcelExport::write(*g, file);
  ASSERT_TRUE(r.ok) << r.error.toStdString();
  // rows counts data rows only, not the header.
  EXPECT_EQ(r.rows, 3);
  EXPECT_EQ(sheetAsCsv(file), golden("grid_export.csv"));
}

TEST(ExcelExport, WritesRowsNotYetReadAndEveryFieldForAView) {
  grid::Grid g;
  g.setColumns({{"STOK_KODU", "STOK KODU", 100}, {"STOK_ADI", "ÜRÜN ADI", 200}});
  g.setRowSet(gridtest::rows(95));
  // The model has read only part of the 95 rows, so the export has to read the rest itself.
  ASSERT_LT(g.rowCount(), 95);

  QTemporaryDir dir;
  const QString file = dir.filePath("tumu.xlsx");
  ASSERT_TRUE(ExcelExport::write(g, file).ok);
  const QStringList lines = sheetAsCsv(file).split('\n', Qt::SkipEmptyParts);
  // One header line plus every one of the 95 rows.
  EXPECT_EQ(lines.size(), 1 + 95);
  EXPECT_EQ(lines.last(), "S0095,Ürün 95");

  // The detail export writes the data set's own fields, not the grid's columns.
  const auto view = ExportViewToExcel(&g, dir.filePath("detay.xls"));
  ASSERT_TRUE(view.ok) << view.error.toStdString();
  // The .xls name passed in is written as .xlsx, so the sheet is read back under that name.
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
  // A failed write leaves no file behind.
  EXPECT_FALSE(QFile::exists(file));
}

TEST(ExcelExport, TheChosenNameGetsTheExtensionOfWhatIsWritten) {
  const std::pair<QString, QString> cases[] = {
      {"C:/Belgeler/liste.xls", "C:/Belgeler/liste.xlsx"},
      {"/home/a/liste", "/home/a/liste.xlsx"},
      {"/home/a/liste.XLSX", "/home/a/liste.XLSX"},
      {"/home/a/rapor.2024", "/home/a/rapor.2024.xlsx"},
  };
  // A trailing .xls is replaced, and no extension or any other one gets .xlsx appended; .xlsx is
  // kept in any case.
  for (const auto& [chosen, written] : cases) EXPECT_EQ(ExcelExport::xlsxFileName(chosen), written);
}

}  // namespace
