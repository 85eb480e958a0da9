// The report facility: filling a template from values and row sets, and the pages of its PDF.
#include "tests/support/PdfText.h"
#include "ui/common/report/ReportOutput.h"

#include <QApplication>
#include <QFile>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class ReportTest : public ::testing::Test {
 protected:
  QString sablon(const QString& html) {
    const QString f = dir.filePath(QString("t%1.html").arg(++n));
    QFile file(f);
    file.open(QIODevice::WriteOnly);
    file.write(html.toUtf8());
    return f;
  }
  QTemporaryDir dir;
  int n = 0;
};

TEST_F(ReportTest, FillsValuesSectionsAndEscapes) {
  report::Report r(sablon("<p>{{Baslik}}|{{Tutar}}|{{Tutar|int}}|{{Gun|date}}|{{Yok}}</p>"
                          "{{#satir}}<i>{{kod}}={{DEGER|money}}</i>{{/satir}}{{^satir}}bos{{/satir}}"));
  r.setVariable("Baslik", "<Ş&Ç>");
  r.setVariable("Tutar", 1234.5);
  r.setVariable("Gun", QDate(2026, 2, 3));
  auto rows = std::make_shared<db::MemoryRowSet>(QStringList{"KOD", "DEGER"});
  rows->addRow({"A", -0.5});
  rows->addRow({"B", QVariant()});
  r.setDataSet("satir", rows, {{"kod", "KOD"}});
  EXPECT_EQ(r.html(), QString::fromUtf8("<p>&lt;Ş&amp;Ç&gt;|1.234,50|1235|03.02.2026|</p><i>A=-0,50</i><i>B=</i>"));

  r.setDataSet("satir", std::make_shared<db::MemoryRowSet>(QStringList{"KOD", "DEGER"}));
  EXPECT_TRUE(r.html().endsWith("bos"));
}

// Long lists are cut into blocks: the text after {{|}} comes between every kBlockRows rows.
TEST_F(ReportTest, BlocksOfRows) {
  report::Report r(sablon("[{{#s}}x{{|}}|{{/s}}]"));
  for (const int n : {0, 1, report::Report::kBlockRows, report::Report::kBlockRows + 1, 3 * report::Report::kBlockRows}) {
    auto rows = std::make_shared<db::MemoryRowSet>(QStringList{"N"});
    for (int i = 0; i < n; ++i) rows->addRow({i});
    r.setDataSet("s", rows);
    EXPECT_EQ(r.html().count('x'), n);
    EXPECT_EQ(r.html().count('|'), n == 0 ? 0 : (n - 1) / report::Report::kBlockRows) << n;
  }
}

// Long reports break into pages; each page carries "Sayfa n / N".
TEST_F(ReportTest, PdfPagesCarryTheFooter) {
  report::Report r(sablon("<table>{{#s}}<tr><td>satır {{N|int}}</td></tr>{{/s}}</table>"));
  auto rows = std::make_shared<db::MemoryRowSet>(QStringList{"N"});
  for (int i = 1; i <= 150; ++i) rows->addRow({i});
  r.setDataSet("s", rows);
  const QString pdf = dir.filePath("r.pdf");
  ASSERT_TRUE(report::writePdf(r, pdf));
  const QString text = testsupport::pdfText(pdf);
  const QStringList pages = text.split('\f', Qt::SkipEmptyParts);
  ASSERT_GE(pages.size(), 2);
  const int total = pages.size();
  for (int p = 0; p < total; ++p)
    EXPECT_TRUE(pages[p].contains(QString("Sayfa %1 / %2").arg(p + 1).arg(total))) << p;
  EXPECT_TRUE(text.contains(QString::fromUtf8("satır 150")));

  QString error;
  EXPECT_FALSE(report::writePdf(r, dir.filePath("yok/klasor/r.pdf"), &error));
  EXPECT_FALSE(error.isEmpty());
}

// The preview opens as large as a page reads well, but within the screen: on a 768-pixel screen
// its page buttons and bottom edge were out of reach.
TEST_F(ReportTest, PreviewWindowFitsTheScreen) {
  report::Report r(sablon("<p>x</p>"));
  QSize acilan;
  QTimer::singleShot(0, [&] {
    if (QWidget* w = QApplication::activeModalWidget()) {
      acilan = w->size();
      w->close();
    }
  });
  report::preview(r, nullptr, QStringLiteral("Önizleme"));
  const QSize ekran = QGuiApplication::primaryScreen()->availableGeometry().size();
  ASSERT_TRUE(acilan.isValid());
  EXPECT_LE(acilan.width(), ekran.width());
  EXPECT_LE(acilan.height(), ekran.height());
}

}  // namespace
