/*
 * Checks GridModel and its helpers. The model takes columns and a row set, and pulls rows in
 * blocks of forty (kBlockRows) through canFetchMore and fetchMore, so a QTableView asks for more
 * only when scrolled to the end. A failed read ends the list. The failure is reported once,
 * through fetchFailed and the prompter, after the view's call is over. The server tests read real
 * tables through StandinTest's connection. grid::displayText formats values by ColumnKind. data()
 * also gives check states, icons, raw values and colours; a cell style wins over a row style,
 * which wins over stripes and the cost colour. Computed columns and column alignment are checked
 * last.
 */
#include "core/db/DbError.h"
#include "core/db/Query.h"
#include "tests/common/grid/GridSample.h"
#include "tests/support/StandinFixture.h"
#include "ui/common/ScriptedPrompter.h"
#include "ui/common/grid/Grid.h"
#include "ui/common/grid/GridFormat.h"

#include <QApplication>
#include <QScrollBar>
#include <QTableView>
#include <gtest/gtest.h>

namespace {

using grid::ColumnKind;
using grid::GridModel;

// Fails the test when the model announces inserted rows that do not match its row count.
void watchInserts(GridModel& model) {
  // Before an insert the old count must equal the first new row index, and after it the count must
  // reach the last one; a mismatch means rows appeared outside the begin and end notifications.
  QObject::connect(&model, &QAbstractItemModel::rowsAboutToBeInserted, &model, [&model](const QModelIndex&, int first, int) {
    EXPECT_EQ(model.rowCount(), first);
  });
  QObject::connect(&model, &QAbstractItemModel::rowsInserted, &model, [&model](const QModelIndex&, int, int last) {
    EXPECT_EQ(model.rowCount(), last + 1);
  });
}

// One NO column holding 0 to n-1, so the last value shown tells how far the model read.
db::RowSetPtr numbered(int n) {
  auto rs = std::make_shared<db::MemoryRowSet>(QStringList{"NO"});
  for (int i = 0; i < n; ++i) rs->addRow({i});
  return rs;
}

TEST(GridModel, RowsArriveInBlocksOfFortyAndNeverBeyondTheRowSet) {
  struct Case {
    int available;
    QVector<int> countsAfterEachFetch;  // first entry: right after the row set is shown
  };
  // For example, 100 rows need two fetches after the first block: 40, then 80, then the last 20
  // make 100, and further fetches add nothing. With 0 rows the model stays empty.
  const Case cases[] = {
      {100, {40, 80, 100, 100}},
      {40, {40, 40}},
      {7, {7, 7}},
      {0, {0, 0}},
  };
  for (const Case& c : cases) {
    GridModel model;
    watchInserts(model);
    model.setColumns({{"NO", "No", 40, ColumnKind::Integer}});
    model.setRowSet(numbered(c.available));
    for (int step = 0; step < c.countsAfterEachFetch.size(); ++step) {
      // Step 0 checks what setRowSet reached by itself, with no fetch.
      if (step > 0) model.fetchMore({});
      EXPECT_EQ(model.rowCount(), c.countsAfterEachFetch[step]) << c.available << " rows, step " << step;
    }
    EXPECT_FALSE(model.canFetchMore({})) << c.available;
    // The last row holds available - 1, so no row was skipped or repeated.
    if (c.available > 0) EXPECT_EQ(model.data(model.index(model.rowCount() - 1, 0)).toString(), QString::number(c.available - 1));
  }
}

TEST(GridModel, TheViewAsksForMoreRowsWhenScrolledToTheEnd) {
  GridModel model;
  model.setColumns({{"NO", "No", 40, ColumnKind::Integer}});
  model.setRowSet(numbered(500));
  QTableView view;
  view.setModel(&model);
  view.resize(300, 200);
  view.show();
  // Showing the view reads only the first block; scrolling to the bottom makes the view ask for
  // the next one.
  QApplication::processEvents();
  EXPECT_EQ(model.rowCount(), GridModel::kBlockRows);
  view.verticalScrollBar()->setValue(view.verticalScrollBar()->maximum());
  QApplication::processEvents();
  EXPECT_EQ(model.rowCount(), 2 * GridModel::kBlockRows);
}

// A list whose link fails after `good` rows.
class FailingRowSet : public db::RowSet {
 public:
  // Rows 0 to good - 1 come back; after that every read throws, because m_next no longer advances.
  explicit FailingRowSet(int good) : m_good(good) { setColumns({"NO"}); }

 protected:
  bool fetchRow(QVariant* row) override {
    // The true passed here is what the test later expects fetchFailed to carry, unlike the false
    // seen when the connection is reopened.
    if (m_next >= m_good) throw db::DbError("test.liste", QString::fromUtf8("Bağlantı koptu"), {}, true);
    row[0] = m_next++;
    return true;
  }

 private:
  int m_good, m_next = 0;
};

// Nothing throws out of the model, neither while it is shown (inside the view's reset) nor while
// the view scrolls: the list ends with the rows that arrived, and the failure reaches the user
// once, after the view's call is over.
TEST(GridModel, AFailedReadEndsTheListAndIsReportedOnceAfterTheViewsCall) {
  for (int good : {10, 60}) {  // the first block fails; a later one does
    ScriptedPrompter prompter;
    GridModel model;
    watchInserts(model);
    model.setColumns({{"NO", "No", 40, ColumnKind::Integer}});
    QTableView view;
    view.setModel(&model);
    view.resize(300, 200);
    view.show();
    QList<bool> lost;
    // Keeps the flag from each fetchFailed, so the test can check that it fired exactly once and
    // with which value.
    QObject::connect(&model, &GridModel::fetchFailed, &model, [&lost](const QString&, bool l) { lost << l; });
    model.setRowSet(std::make_shared<FailingRowSet>(good));
    view.verticalScrollBar()->setValue(view.verticalScrollBar()->maximum());
    EXPECT_TRUE(prompter.messages().isEmpty()) << good;  // not from inside the view's calls
    // Processing events delivers the report; scrolling again shows that later scrolls neither read
    // past the failure nor report it a second time.
    for (int i = 0; i < 3; ++i) {
      QApplication::processEvents();
      view.verticalScrollBar()->setValue(view.verticalScrollBar()->maximum());
    }
    QApplication::processEvents();
    // With good = 10 the first block fails after 10 rows. With good = 60 the first block gives 40
    // and the second gives 20 before failing, so 60 rows show.
    EXPECT_EQ(model.rowCount(), good);
    EXPECT_FALSE(model.canFetchMore({})) << good;
    // The DbError text reaches the user once, prefixed with "Hata : ".
    EXPECT_EQ(prompter.messages(), QStringList{QString::fromUtf8("Hata : Bağlantı koptu")}) << good;
    EXPECT_EQ(lost, QList<bool>{true}) << good;
  }
}

using GridModelOnServer = testsupport::StandinTest;

// A grid holds a long list read in part; the program reopens the connection (as after a lost
// link elsewhere); the user scrolls: the list says it was closed, once, and asks for no
// reconnection; the connection goes on.
TEST_F(GridModelOnServer, AListReadInPartEndsAsClosedWhenItsConnectionIsReopened) {
  const db::Statement list{"test.grid.list", "SELECT CARI_KOD, BORC FROM dbo.TBLCAHAR WITH (NOLOCK) ORDER BY CARI_KOD"};
  const db::Statement count{"test.grid.count", "SELECT COUNT(*) AS N FROM TBLCAHAR"};
  ScriptedPrompter prompter;
  grid::Grid g;
  g.setColumns({{"cari_kod", "Cari", 80}, {"borc", "Borç", 80, ColumnKind::Money}});
  g.resize(300, 200);
  g.show();
  QList<bool> lost;
  QObject::connect(g.model(), &GridModel::fetchFailed, g.model(), [&lost](const QString&, bool l) { lost << l; });
  {
    db::Query q(conn, list);
    // The Query is destroyed at the brace; the grid goes on reading through the row set it was
    // given.
    q.setLongList();
    q.open();
    g.setRowSet(q.rowSet());
  }
  // Only one block has been read, so rows remain for the scroll below.
  ASSERT_EQ(g.rowCount(), GridModel::kBlockRows);
  ASSERT_TRUE(g.model()->canFetchMore({}));
  // Reopening the connection leaves the partly read list unable to go on.
  conn.reopen();
  for (int i = 0; i < 3; ++i) {
    g.view()->verticalScrollBar()->setValue(g.view()->verticalScrollBar()->maximum());
    QApplication::processEvents();
  }
  EXPECT_EQ(g.rowCount(), GridModel::kBlockRows);
  EXPECT_FALSE(g.model()->canFetchMore({}));
  // This failure gives the closed-list text and a false flag, unlike the broken link above.
  EXPECT_EQ(prompter.messages(), QStringList{"Hata : The connection was closed before all rows were read"});
  EXPECT_EQ(lost, QList<bool>{false});
  // The same connection still runs a new query, and the table really had more rows than were
  // shown.
  db::Query c(conn, count);
  c.open();
  ASSERT_TRUE(c.next());
  EXPECT_GT(c.integer("N"), GridModel::kBlockRows);
}

TEST_F(GridModelOnServer, ReadsAForwardOnlyServerCursorBlockByBlock) {
  const db::Statement count{"test.grid.count", "SELECT COUNT(*) AS N FROM TBLCAHAR"};
  const db::Statement list{"test.grid.list", "SELECT CARI_KOD, TARIH, BORC FROM dbo.TBLCAHAR WITH (NOLOCK) ORDER BY CARI_KOD"};
  db::Query c(conn, count);
  c.open();
  ASSERT_TRUE(c.next());
  const int total = c.integer("N");
  // More than two blocks are needed, so the second fetch is a full block and fetchAll still has
  // rows left to read.
  ASSERT_GT(total, 2 * GridModel::kBlockRows);

  db::Query q(conn, list);
  q.open();
  GridModel model;
  watchInserts(model);
  model.setColumns({{"cari_kod", "Cari", 80}, {"tarih", "Tarih", 80, ColumnKind::Date}, {"borc", "Borç", 80, ColumnKind::Money}});
  model.setRowSet(q.rowSet());
  EXPECT_EQ(model.rowCount(), GridModel::kBlockRows);
  EXPECT_EQ(q.rowSet()->fetchedCount(), GridModel::kBlockRows);  // nothing read ahead
  model.fetchMore({});
  EXPECT_EQ(model.rowCount(), 2 * GridModel::kBlockRows);
  // fetchAll reads to the end of the cursor without waiting for the view.
  model.fetchAll();
  EXPECT_EQ(model.rowCount(), total);
  EXPECT_FALSE(model.canFetchMore({}));
  EXPECT_FALSE(model.displayText(total - 1, 1).isEmpty());  // a server date shown as a date
}

TEST(GridFormat, DisplayTextFollowsTheColumnKind) {
  const grid::IconMap icons = gridtest::stateIcons();
  struct Case {
    ColumnKind kind;
    QString format;
    QVariant value;
    QString shown;
  };
  // Quantity rounds to a whole number with dots between thousands, so 2.5 shows as 3 and -1234.4
  // as -1.234. Money keeps two decimals after a comma, so 1234567.891 shows 1.234.567,89, and the
  // text "1234,5" is read with its comma as the decimal mark. Flag and Picture show no text.
  // IconByCode shows text only for "1VAR", with its trailing spaces ignored.
  const Case cases[] = {
      {ColumnKind::Text, {}, QStringLiteral("Fren Balatası"), QStringLiteral("Fren Balatası")},
      {ColumnKind::Text, {}, QVariant(), QString()},
      {ColumnKind::Integer, {}, 12345, QStringLiteral("12345")},
      {ColumnKind::Quantity, {}, 1234.0, QStringLiteral("1.234")},
      {ColumnKind::Quantity, {}, -1234.4, QStringLiteral("-1.234")},
      {ColumnKind::Quantity, {}, 2.5, QStringLiteral("3")},
      {ColumnKind::Money, {}, 1234567.891, QStringLiteral("1.234.567,89")},
      {ColumnKind::Money, {}, 0.0, QStringLiteral("0,00")},
      {ColumnKind::Money, {}, QVariant(), QString()},
      {ColumnKind::Money, {}, QStringLiteral("1234,5"), QStringLiteral("1.234,50")},
      {ColumnKind::Money, ",0.00 TL;-,0.00 TL", -1234.5, QStringLiteral("-1.234,50 TL")},
      {ColumnKind::Money, "###,##0.00", 1234.5, QStringLiteral("1.234,50")},
      {ColumnKind::Percent, {}, 12.5, QStringLiteral("12,50")},
      {ColumnKind::Date, {}, QDate(2024, 3, 5), QStringLiteral("05.03.2024")},
      {ColumnKind::Date, {}, QStringLiteral("2024-03-05 00:00:00"), QStringLiteral("05.03.2024")},
      {ColumnKind::DateTime, {}, QStringLiteral("2024-03-05 14:07:09"), QStringLiteral("05.03.2024 14:07:09")},
      {ColumnKind::Flag, {}, QStringLiteral("E"), QString()},
      {ColumnKind::IconByCode, {}, QStringLiteral("1VAR  "), QStringLiteral("Var")},
      {ColumnKind::IconByCode, {}, QStringLiteral("5YOK"), QString()},
      {ColumnKind::IconByCode, {}, QStringLiteral("9ZZZ"), QString()},
      {ColumnKind::Picture, {}, QByteArray("\x89PNG"), QString()},
  };
  for (const Case& c : cases) {
    // The kind and format under test go into a one-off column named F.
    grid::GridColumn col{"F", "F", 50, c.kind, c.format};
    col.icons = icons;
    EXPECT_EQ(grid::displayText(col, c.value), c.shown) << int(c.kind) << " " << c.value.toString().toStdString();
  }
}

TEST(GridModel, FlagAndIconCellsGiveTheirStateAndPicture) {
  struct Case {
    QVariant flag;
    Qt::CheckState check;
    QString code;
    bool hasIcon;
  };
  // E and a nonzero number give Checked, while H and null give Unchecked. 1VAR and 5YOK have icons
  // in stateIcons; 9ZZZ and null do not.
  const Case cases[] = {
      {QStringLiteral("E"), Qt::Checked, QStringLiteral("1VAR"), true},
      {QStringLiteral("H"), Qt::Unchecked, QStringLiteral("5YOK"), true},
      {1, Qt::Checked, QStringLiteral("9ZZZ"), false},
      {QVariant(), Qt::Unchecked, QString(), false},
  };
  auto rs = std::make_shared<db::MemoryRowSet>(QStringList{"ONAY", "DURUM"});
  for (const Case& c : cases) rs->addRow({c.flag, c.code.isEmpty() ? QVariant() : QVariant(c.code)});
  GridModel model;
  model.setColumns({{"ONAY", "Onay", 40, ColumnKind::Flag},
                    grid::GridColumn{"DURUM", "Stok", 50, ColumnKind::IconByCode}.withIcons(gridtest::stateIcons())});
  model.setRowSet(rs);
  for (int r = 0; r < model.rowCount(); ++r) {
    EXPECT_EQ(model.data(model.index(r, 0), Qt::CheckStateRole).toInt(), cases[r].check) << r;
    EXPECT_EQ(model.data(model.index(r, 1), Qt::DecorationRole).isValid(), cases[r].hasIcon) << r;
    // RawValueRole gives back the stored value unchanged, and null stays null.
    EXPECT_EQ(model.data(model.index(r, 1), GridModel::RawValueRole), cases[r].code.isEmpty() ? QVariant() : QVariant(cases[r].code));
  }
}

TEST(GridStyle, WindowsColourValuesAreBlueGreenRed) {
  // The defaults come from Windows colour integers whose low byte is red, so each integer reads as
  // 0xBBGGRR.
  const grid::GridStyle s = grid::GridStyle::defaults();
  EXPECT_EQ(s.first, QColor(255, 255, 255));
  EXPECT_EQ(s.next, QColor(0xFF, 0xFF, 0xB9));      // 12189695 = 0xB9FFFF
  EXPECT_EQ(s.cost, QColor(0xFF, 0xFF, 0x5B));      // 6029311 = 0x5BFFFF
  EXPECT_EQ(s.campaign, QColor(0xC6, 0xFF, 0xC6));  // 13041606 = 0xC6FFC6
  EXPECT_EQ(s.active, QColor(0x94, 0x28, 0x26));    // 2500756 = 0x262894
  EXPECT_EQ(s.activeText, QColor(255, 255, 255));
  EXPECT_EQ(s.headerText, QColor(0, 0, 0));
  EXPECT_FALSE(grid::GridStyle::fromWinColor(-16777201).isValid());  // a system colour reference
}

TEST(GridModel, CellStyleWinsOverRowStyleWhichWinsOverStripesAndCostColour) {
  const grid::GridStyle style = grid::GridStyle::defaults();
  auto rs = std::make_shared<db::MemoryRowSet>(QStringList{"KAMPANYA", "BAKIYE", "MALIYET"});
  rs->addRow({0, 5, 1.0});   // plain first row
  rs->addRow({0, 5, 1.0});   // plain second row
  rs->addRow({1, 5, 1.0});   // campaign
  rs->addRow({1, 0, 1.0});   // campaign with an empty balance
  rs->addRow({-1, 5, 1.0});  // the row styler fails
  // Built from a Windows colour integer, as the defaults are.
  const QColor red = grid::GridStyle::fromWinColor(5987327);
  GridModel model;
  model.setColumns({{"KAMPANYA", "KMP", 40, ColumnKind::Integer},
                    grid::GridColumn{"BAKIYE", "BAKIYE", 50, ColumnKind::Quantity}.withCellStyle([&](const grid::GridRow& r) {
                      grid::CellStyle s;
                      // The cell style sets a state text, a background and a foreground, and only
                      // when the balance is zero or below.
                      if (r.real("BAKIYE") <= 0) s = {QStringLiteral("yok"), red, Qt::white};
                      return s;
                    }),
                    grid::GridColumn{"MALIYET", "NET MALİYET", 60, ColumnKind::Money}.cost()});
  // The styler throws for a negative flag, to show that a failure falls back to the plain look.
  model.setRowStyler([](const grid::GridRow& r) {
    if (r.integer("KAMPANYA") < 0) throw std::runtime_error("bozuk satır");
    return r.integer("KAMPANYA") > 0 ? grid::kCampaignStyle : QString();
  });
  model.setRowSet(rs);
  auto bg = [&](int r, int c) { return model.data(model.index(r, c), Qt::BackgroundRole).value<QColor>(); };
  // Stripes follow the row index: even rows use first and odd rows use next, so row 4 gets first.
  EXPECT_EQ(bg(0, 0), style.first);
  EXPECT_EQ(bg(1, 0), style.next);
  // Plain rows show the cost colour in the cost column, but a campaign row's colour covers it, as
  // bg(2, 2) shows.
  EXPECT_EQ(bg(0, 2), style.cost);
  EXPECT_EQ(bg(2, 0), style.campaign);
  EXPECT_EQ(bg(2, 2), style.campaign);
  EXPECT_EQ(model.data(model.index(2, 0), GridModel::RowStyleRole).toString(), grid::kCampaignStyle);
  const QFont campaignFont = model.data(model.index(2, 0), Qt::FontRole).value<QFont>();
  EXPECT_TRUE(campaignFont.bold());
  // The campaign row style also makes the font bold at 13 pixels.
  EXPECT_EQ(campaignFont.pixelSize(), 13);
  // Row 3 is a campaign row, yet its BAKIYE cell shows the cell style's red with white text.
  EXPECT_EQ(bg(3, 1), red);
  EXPECT_EQ(model.data(model.index(3, 1), Qt::ForegroundRole).value<QColor>(), QColor(Qt::white));
  EXPECT_EQ(model.data(model.index(3, 1), GridModel::StateRole).toString(), "yok");
  EXPECT_EQ(bg(4, 0), style.first);  // a failing styler leaves the normal look
}

}  // namespace

namespace {

// A computed column reads its value from the row (a display setting over a server value), shows
// it in its kind's format and never breaks the row when it fails; an alignment set on a column
// wins over the kind's.
TEST(GridModel, ComputedColumnsAndOwnAlignment) {
  // GOSTER is not a field of the row set; its value comes only from the computation.
  auto rs = std::make_shared<db::MemoryRowSet>(QStringList{"FIYAT", "ADI"});
  rs->addRow({10.0, "A"});
  rs->addRow({QVariant(), "B"});
  GridModel model;
  model.setColumns({grid::GridColumn{"GOSTER", "Gösterilen", 60, ColumnKind::Money}.computedBy([](const grid::GridRow& r) {
                      if (!r.value("FIYAT").isValid()) throw std::runtime_error("no price");
                      return QVariant(r.real("FIYAT") * 1.5);
                    }),
                    grid::GridColumn{"ADI", "Adı", 60}.alignedTo(Qt::AlignRight)});
  model.setRowSet(rs);
  // 10.0 × 1.5 = 15, shown in the Money format as 15,00.
  EXPECT_EQ(model.data(model.index(0, 0)).toString(), "15,00");
  EXPECT_EQ(model.data(model.index(1, 0)).toString(), "") << "a failing computation leaves the cell empty";
  EXPECT_EQ(model.data(model.index(1, 1)).toString(), "B");
  // The column's own AlignRight replaces the kind's horizontal alignment, and vertical centring is
  // still added.
  EXPECT_EQ(model.data(model.index(0, 1), Qt::TextAlignmentRole).value<Qt::Alignment>(),
            Qt::AlignRight | Qt::AlignVCenter);
}

}  // namespace
