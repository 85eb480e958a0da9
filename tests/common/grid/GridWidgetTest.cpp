#include "tests/common/grid/GridSample.h"

#include "core/AppContext.h"
#include "core/PropertyStore.h"
#include "ui/common/grid/GridDelegates.h"
#include "ui/common/grid/GridHeader.h"

#include <QApplication>
#include <QBuffer>
#include <QListView>
#include <QClipboard>
#include <QHeaderView>
#include <QSettings>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

TEST(Grid, FooterTotalsCoverEveryRowNotOnlyTheFirstBlock) {
  auto g = gridtest::makeGrid(gridtest::rows(100));
  EXPECT_EQ(g->rowCount(), 100);
  EXPECT_EQ(g->footerText("MIKTAR"), "5.050");      // 1 + 2 + ... + 100
  EXPECT_EQ(g->footerText("TUTAR"), "150,00 TL");   // 100 x 1,50
  EXPECT_EQ(g->footerText("FIYAT"), "50,50");       // average of 1 ... 100
  EXPECT_EQ(g->footerText("STOK_KODU"), "100");     // count
  EXPECT_EQ(g->footerText("STOK_ADI"), "");
  EXPECT_TRUE(g->isFooterVisible());
}

TEST(Grid, ColumnWidthsAndVisibilityComeBackFromTheUsersSettings) {
  QTemporaryDir dir;
  QSettings settings(dir.filePath("kullanici.ini"), QSettings::IniFormat);
  const QString key = QStringLiteral("grdTest");
  {
    auto g = gridtest::makeGrid(gridtest::rows(3));
    g->setColumnWidth("STOK_ADI", 123);
    g->setColumnVisible("ISK", false);
    g->setColumnVisible("NOT", true);
    g->saveLayout(settings, key);
  }
  // Only what was changed is written, so columns left alone follow the program's declaration.
  EXPECT_TRUE(settings.contains(key + "/STOK_ADI/Width"));
  EXPECT_TRUE(settings.contains(key + "/ISK/Visible"));
  EXPECT_FALSE(settings.contains(key + "/STOK_KODU/Width"));
  EXPECT_FALSE(settings.contains(key + "/STOK_ADI/Visible"));
  // Someone wrote the locked column as visible; it must stay out of reach.
  settings.setValue(key + "/RENK/Visible", true);

  auto g = gridtest::makeGrid(gridtest::rows(3));
  g->show();
  g->restoreLayout(settings, key);
  EXPECT_EQ(g->columnWidth("STOK_ADI"), 123);
  EXPECT_EQ(g->view()->horizontalHeader()->sectionSize(g->columnIndex("STOK_ADI")), 123);
  EXPECT_FALSE(g->isColumnVisible("ISK"));
  EXPECT_TRUE(g->view()->isColumnHidden(g->columnIndex("ISK")));
  EXPECT_TRUE(g->isColumnVisible("NOT"));
  EXPECT_FALSE(g->isColumnVisible("RENK"));
  g->setColumnVisible("RENK", true);
  EXPECT_TRUE(g->view()->isColumnHidden(g->columnIndex("RENK")));
  // Hidden columns keep their width for when they come back.
  g->setColumnVisible("ISK", true);
  EXPECT_EQ(g->view()->horizontalHeader()->sectionSize(g->columnIndex("ISK")), 40);
  // The declared widths come back on request; what is shown stays as chosen.
  const int tanimli = gridtest::columns()[g->columnIndex("STOK_ADI")].width;
  g->resetColumnWidths();
  EXPECT_EQ(g->columnWidth("STOK_ADI"), tanimli);
  EXPECT_EQ(g->view()->horizontalHeader()->sectionSize(g->columnIndex("STOK_ADI")), tanimli);
  EXPECT_TRUE(g->isColumnVisible("NOT"));
  EXPECT_FALSE(g->isColumnVisible("RENK"));
  // Widths put back to the declared ones are forgotten, not written again as numbers.
  g->saveLayout(settings, key);
  EXPECT_FALSE(settings.contains(key + "/STOK_ADI/Width"));
  EXPECT_TRUE(settings.contains(key + "/NOT/Visible"));
}

// Remembered layouts live in the user's one store of control properties: a dialog's grid writes
// when it goes, a page's grid when the store saves at close.
TEST(Grid, RememberedLayoutsLiveInTheUsersPropertyStore) {
  QTemporaryDir dir;
  const QString file = dir.filePath("kontrol.ini");
  {
    TPropertyStore store("Selvik", file);
    {
      auto dialog = gridtest::makeGrid(gridtest::rows(3));
      dialog->rememberLayout("grdDialog", &store);
      dialog->setColumnWidth("STOK_ADI", 111);
    }
    auto page = gridtest::makeGrid(gridtest::rows(3));
    page->rememberLayout("grdSayfa", &store);
    page->setColumnVisible("ISK", false);
    store.save();
  }
  const QSettings written(file, QSettings::IniFormat);
  EXPECT_EQ(written.value("grdDialog/STOK_ADI/Width").toInt(), 111);
  EXPECT_EQ(written.value("grdSayfa/ISK/Visible").toBool(), false);
  TPropertyStore store("Selvik", file);
  auto dialog = gridtest::makeGrid(gridtest::rows(3));
  dialog->rememberLayout("grdDialog", &store);
  auto page = gridtest::makeGrid(gridtest::rows(3));
  page->rememberLayout("grdSayfa", &store);
  EXPECT_EQ(dialog->columnWidth("STOK_ADI"), 111);
  EXPECT_FALSE(page->isColumnVisible("ISK"));
  EXPECT_TRUE(dialog->isColumnVisible("ISK"));
}

TEST(Grid, CopyPutsTheFocusedCellOnTheClipboard) {
  struct Case {
    int row;
    QString field;
    QString copied;
  };
  const Case cases[] = {
      {0, "STOK_KODU", "S0001"},
      {1, "TUTAR", "1,50 TL"},  // as shown
      {1, "DURUM", "5YOK"},     // a picture without text: its code
  };
  auto g = gridtest::makeGrid(gridtest::rows(3));
  g->show();
  g->view()->setFocus();
  for (const Case& c : cases) {
    g->setCurrentCell(c.row, c.field);
    QApplication::clipboard()->clear();
    QTest::keyClick(g->view(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), c.copied) << c.field.toStdString();
  }
}

TEST(Grid, PaintsIconsAndPicturesAndTurnsToCardsOnTheSameRows) {
  QImage image(30, 20, QImage::Format_RGB32);
  image.fill(Qt::blue);
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  auto rs = std::make_shared<db::MemoryRowSet>(gridtest::fields());
  for (int i = 0; i < 3; ++i)
    rs->addRow({QStringLiteral("S%1").arg(i), "Ürün", "5YOK", 1, 1.0, 1.0, 0, QDate(2024, 1, 1), "E", {}, 0, png, 0});
  auto g = gridtest::makeGrid(rs);
  g->show();

  const QTableView* table = g->view();
  const QRect state = table->visualRect(g->model()->index(0, g->columnIndex("DURUM")));
  EXPECT_EQ(table->viewport()->grab().toImage().pixelColor(state.center()), QColor(Qt::red));  // centred: no text

  g->setCardLayout("IMG", "STOK_KODU", QSize(120, 140));
  g->setCurrentCell(2, "STOK_ADI");
  g->setCardView(true);
  EXPECT_TRUE(g->isCardView());
  EXPECT_EQ(g->currentRow(), 2);
  QApplication::processEvents();
  const QRect card = g->cardView()->visualRect(g->model()->index(0, g->columnIndex("IMG")));
  const QPoint pictureMiddle(card.center().x(), card.top() + (card.height() - g->fontMetrics().height()) / 2);
  EXPECT_EQ(g->cardView()->viewport()->grab().toImage().pixelColor(pictureMiddle), QColor(Qt::blue));
}

}  // namespace

namespace {

// A row whose text needs more lines grows to it; only rows on the screen are measured, so a long
// list costs no more than a short one, and a row scrolled into sight is measured then.
TEST(Grid, RowsOnTheScreenGrowToTheirText) {
  const QString uzun = QStringLiteral("ÖN FREN BALATASI SETİ SERAMİK KARIŞIMLI SENSÖRLÜ UZUN ÖMÜRLÜ");
  auto rs = std::make_shared<db::MemoryRowSet>(gridtest::fields());
  const int n = 5000;
  for (int i = 1; i <= n; ++i)
    rs->addRow({QStringLiteral("S%1").arg(i), i == 2 || i == n - 1 ? uzun : QStringLiteral("KISA"), QStringLiteral("1VAR"),
                double(i), 1.5, double(i), 5.0, QDate(2024, 1, 1), "E", QString(), 0, QByteArray(), 0});
  auto g = gridtest::makeGrid(rs);
  g->setColumnWidth("STOK_ADI", 90);
  g->show();
  g->setRowsFitText(true);
  const QHeaderView* satirlar = g->view()->verticalHeader();
  const int normal = satirlar->defaultSectionSize();
  EXPECT_GT(satirlar->sectionSize(1), normal);
  EXPECT_EQ(satirlar->sectionSize(0), normal);
  EXPECT_EQ(satirlar->sectionSize(n - 2), normal) << "off the screen: not measured yet";
  g->view()->scrollToBottom();
  g->fitVisibleRows();
  EXPECT_GT(satirlar->sectionSize(n - 2), normal);
  EXPECT_EQ(satirlar->sectionSize(n / 2), normal) << "never on the screen: never measured";
}

// A caption wider than its column breaks at the space that balances its two lines, and the header
// grows to two lines while a shown caption is broken; widened again, it goes back to one.
TEST(Grid, CaptionsWiderThanTheirColumnBreakOntoTwoLines) {
  auto g = gridtest::makeGrid(gridtest::rows(3));
  auto* baslik = dynamic_cast<grid::GridHeader*>(g->view()->horizontalHeader());
  ASSERT_NE(baslik, nullptr);
  const QFontMetrics fm = baslik->fontMetrics();
  const QString uzun = QStringLiteral("Gönderilen Miktar");
  const struct {
    const char* baslik;
    int genislik;
    const char* beklenen;
  } durumlar[] = {
      {"Gönderilen Miktar", 1000, "Gönderilen Miktar"},      // fits: unchanged
      {"Gönderilen Miktar", 20, "Gönderilen\nMiktar"},       // the only space
      {"MİN. SİP. ADET", 20, "MİN. SİP.\nADET"},            // the best-balanced of two spaces
      {"Tes.Cari Kodu", 20, "Tes.Cari\nKodu"},
      {"ORJİNALKODU", 20, "ORJİNALKODU"},                     // no space: stays one line
      {"Kalan  Miktar ", 20, "Kalan\nMiktar"},               // blanks at the break are dropped
  };
  for (const auto& d : durumlar)
    EXPECT_EQ(grid::basligiBol(QString::fromUtf8(d.baslik), fm, d.genislik), QString::fromUtf8(d.beklenen))
        << d.baslik << " in " << d.genislik;

  g->setColumnCaption("MIKTAR", uzun);
  g->setColumnWidth("MIKTAR", fm.horizontalAdvance(uzun) + 60);
  g->resize(900, 300);
  g->show();
  QApplication::processEvents();
  const int tekSatir = baslik->height();
  const int c = g->columnIndex("MIKTAR");
  EXPECT_EQ(baslik->gosterilenBaslik(c), uzun);

  g->setColumnWidth("MIKTAR", fm.horizontalAdvance(QStringLiteral("Gönderilen")) + 20);
  QApplication::processEvents();
  EXPECT_EQ(baslik->gosterilenBaslik(c), QStringLiteral("Gönderilen\nMiktar"));
  EXPECT_GE(baslik->height(), tekSatir + fm.lineSpacing()) << "room for both lines";
  EXPECT_EQ(g->view()->model()->headerData(c, Qt::Horizontal).toString(), uzun) << "the caption itself is unchanged";
  EXPECT_FALSE(baslik->grab().isNull());  // the broken caption paints

  EXPECT_EQ(baslik->cizilecekBaslik(c, 2 * fm.height()), QStringLiteral("Gönderilen\nMiktar"));
  EXPECT_FALSE(baslik->cizilecekBaslik(c, fm.height()).contains('\n')) << "a header held to one line";
  // A caption with no space to break at is cut at its end, not at both.
  g->setColumnCaption("ISK", QStringLiteral("ORJİNALKODU"));
  g->setColumnWidth("ISK", fm.horizontalAdvance(QStringLiteral("ORJİN")) + 20);
  const QString kesik = baslik->cizilecekBaslik(g->columnIndex("ISK"), 100);
  EXPECT_TRUE(kesik.startsWith(QStringLiteral("ORJ")) && kesik.endsWith(QChar(0x2026))) << kesik.toStdString();
  EXPECT_FALSE(baslik->grab().isNull());

  g->setColumnVisible("MIKTAR", false);
  QApplication::processEvents();
  EXPECT_EQ(baslik->height(), tekSatir) << "a hidden column's caption does not hold the header up";
  g->setColumnVisible("MIKTAR", true);
  g->setColumnWidth("MIKTAR", fm.horizontalAdvance(uzun) + 60);
  QApplication::processEvents();
  EXPECT_EQ(baslik->height(), tekSatir);

  // A caption set after the widths is broken as well.
  g->setColumnWidth("MIKTAR", fm.horizontalAdvance(QStringLiteral("Gönderilen")) + 20);
  g->setColumnCaption("MIKTAR", QStringLiteral("Miktar"));
  QApplication::processEvents();
  EXPECT_EQ(baslik->height(), tekSatir);
  g->setColumnCaption("MIKTAR", uzun);
  QApplication::processEvents();
  EXPECT_GE(baslik->height(), tekSatir + fm.lineSpacing());
  g->setColumnWidth("MIKTAR", fm.horizontalAdvance(uzun) + 60);
  QApplication::processEvents();
  EXPECT_EQ(baslik->height(), tekSatir) << "widened, it is one line again";
}

}  // namespace
