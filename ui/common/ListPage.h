#pragma once
// A read-only list page is a declaration: what to call with which parameters, which columns to
// show with which formats and sums, and what a double click opens. One ListPage runs it: the
// button ("Getir" unless told otherwise) binds the parameters as they are at that moment, runs
// the statement and shows the rows in the grid, whose footer totals the summed columns and whose
// menu exports to Excel. Optionally a guard refuses the parameters with a message, a detail
// level shows the rows of the focused master row, and a chart beside the grid draws the grid's
// rows (saved as PNG from the grid's menu). A page only gets a subclass for real behaviour of its
// own (criteria boxes, a signal its owner listens to).
//
//   ListPageSpec spec{QStringLiteral("grdBABS"), sql::account::BABS,
//                     {{QStringLiteral("CARIKOD"), [&] { return QVariant(user.CariKodu); }}},
//                     {{"CARI_KODU", "Cari Kodu", 90}, ...}};
//   auto* page = new ListPage(conn, spec, tab);
#include "core/db/Statement.h"
#include "ui/common/ListChart.h"
#include "ui/common/grid/GridColumn.h"

#include <QWidget>
#include <functional>
#include <optional>

class QHBoxLayout;
class QLabel;
class QPushButton;
namespace db {
class Connection;
}
namespace grid {
class Grid;
}

struct ListParam {
  QString name;                   // the statement's parameter, without ':'
  std::function<QVariant()> value;  // read at every load; an invalid value binds NULL
};

// The detail level of a list: a second statement run with the master's parameters after the
// master returned rows; the detail grid shows the rows whose `linkField` equals the focused
// master row's.
struct ListDetailSpec {
  QString name;  // object name of the detail grid
  db::Statement statement;
  QString caption;  // the level's title above its grid
  QVector<grid::GridColumn> columns;
  QString linkField;
};

struct ListPageSpec {
  QString name;  // object name of the grid and key of its remembered layout
  db::Statement statement;
  QVector<ListParam> params;
  QVector<grid::GridColumn> columns;
  QString buttonCaption = QStringLiteral("Getir");  // empty: no button, the owner calls load()
  std::function<bool()> canLoad;  // when set and false, load() does nothing
  int timeoutSec = 0;             // 0: the connection's
  // A short list is read to its end at once, so the connection is free for the next statement
  // (a long one is read in blocks as the user scrolls).
  bool readAll = false;
  // After a load the last row has the focus (lists in date order end with the newest); with readAll.
  bool focusLastRow = false;
  // What a double click on a row opens; the row's index in the grid.
  std::function<void(int row)> doubleClick;
  QString layoutKey;  // key of the remembered column layout; empty: `name`
  // Checked before anything else: a non-empty text is shown (kind 1) and nothing is loaded.
  std::function<QString()> guard;
  bool wait = false;  // the wait window (waitHook) is shown while the statement runs
  std::optional<ListDetailSpec> detail;
  std::optional<ListChartSpec> chart;
};

class ListPage : public QWidget {
  Q_OBJECT
 public:
  ListPage(db::Connection& connection, ListPageSpec spec, QWidget* parent = nullptr);
  // A page whose owner names the connection at each load (load(connection)); until then its
  // button does nothing.
  explicit ListPage(ListPageSpec spec, QWidget* parent = nullptr);

  // Runs the statement and shows its rows; database errors reach the caller.
  void load();
  // The same on `connection`, which the page then keeps for its button.
  void load(db::Connection& connection);
  void clear();
  grid::Grid* grid() const { return m_grid; }
  QPushButton* button() const { return m_button; }  // null without one
  // The row above the grid, for criteria or further buttons of a page.
  QHBoxLayout* toolbar() const { return m_toolbar; }
  const ListPageSpec& spec() const { return m_spec; }
  // The detail level's grid and its chosen rows; null without a detail level.
  grid::Grid* detailGrid() const { return m_detailGrid; }
  ListChart* chart() const { return m_chart; }
  // Shows or hides the wait window (set by the owner; nothing without it).
  std::function<void(bool)> waitHook;

 signals:
  void loaded(int rows);

 private:
  db::Connection* m_connection = nullptr;
  ListPageSpec m_spec;
  grid::Grid* m_grid;
  void showDetail();
  void saveChart();

  QPushButton* m_button = nullptr;
  QHBoxLayout* m_toolbar;
  grid::Grid* m_detailGrid = nullptr;
  db::RowSetPtr m_detailRows;
  ListChart* m_chart = nullptr;
};
