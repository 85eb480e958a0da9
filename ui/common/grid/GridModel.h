#pragma once
// A read-only table model over a row set. Rows come from the server in blocks of 40 as the view
// asks for them (it asks when the user scrolls near the end); what a cell shows, how it is
// aligned and coloured is decided by its column's kind and the grid style. Delegates and forms
// read the semantic roles instead of parsing the display text.
//
// No exception leaves the model: a read that fails (a lost link, a list whose connection was
// closed) ends the row set, the grid keeps the rows it has, and the failure is reported through
// the queued signal fetchFailed, which shows it to the user ("Hata : ...") through the prompter.
#include "ui/common/grid/GridColumn.h"
#include "ui/common/grid/GridStyle.h"

#include <QAbstractTableModel>
#include <functional>

namespace grid {

// Chooses the style of a row by name (kCampaignStyle, a colour class ...); empty: the normal
// odd/even look. Errors are swallowed and leave the normal look.
using RowStyler = std::function<QString(const GridRow&)>;

class GridModel : public QAbstractTableModel {
  Q_OBJECT
 public:
  enum Role {
    RawValueRole = Qt::UserRole + 1,  // the row set's value; invalid for NULL
    KindRole,                         // int(ColumnKind)
    FieldRole,                        // the column's field name
    RowStyleRole,                     // the row style name chosen by the row styler
    StateRole,                        // CellStyle::state from the column's cell styler
  };
  static constexpr int kBlockRows = 40;

  explicit GridModel(QObject* parent = nullptr);

  void setColumns(const QVector<GridColumn>& columns);
  const QVector<GridColumn>& columns() const { return m_columns; }
  const GridColumn& column(int index) const { return m_columns.at(index); }
  // Column index by field name, ignoring letter case; -1 when there is none.
  int columnIndex(const QString& field) const;
  void setCaption(int column, const QString& caption);

  // Shows a row set; the first block is read at once (before the view is reset). A null row set
  // empties the grid.
  void setRowSet(db::RowSetPtr rows);
  db::RowSetPtr rowSet() const { return m_rows; }

  void setGridStyle(const GridStyle& style);
  const GridStyle& gridStyle() const { return m_style; }
  void setRowStyler(RowStyler styler);

  // Reads the remaining rows (export, totals over everything); false when reading failed (the
  // failure is reported as any other).
  bool fetchAll();
  GridRow row(int row) const { return GridRow(m_rows.get(), row); }
  QVariant rawValue(int row, int column) const;
  QString displayText(int row, int column) const;
  QString rowStyleName(int row) const;
  CellStyle cellStyle(int row, int column) const;

  // The footer summary of a column over the rows read so far (invalid for SumKind::None or
  // an average over no values), and its text in the column's format.
  QVariant summary(int column) const;
  QString summaryText(int column) const;

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;
  bool canFetchMore(const QModelIndex& parent) const override;
  void fetchMore(const QModelIndex& parent) override;

 signals:
  // Reading the row set failed with `message` (the server's text); emitted from the event loop,
  // after the call that failed has returned.
  void fetchFailed(const QString& message, bool connectionLost);

 private:
  // Fetches up to n more rows of `rows`; a failure is caught and reported. False when it failed.
  bool read(db::RowSet& rows, int n);
  void report(const std::exception& error);
  void resolveFields();
  void resetTotals();
  void addToTotals(int fromRow, int toRow);
  // Reads up to n more rows from the row set and shows them.
  void appendRows(int n);
  QVariant background(int row, int column, const CellStyle& cell, const CellStyle& rowStyle) const;

  QVector<GridColumn> m_columns;
  QVector<int> m_fieldIndex;  // column -> row set column, -1 when missing
  db::RowSetPtr m_rows;
  int m_count = 0;  // rows shown
  GridStyle m_style = GridStyle::defaults();
  RowStyler m_rowStyler;
  struct Total {
    double sum = 0;
    int values = 0;
  };
  QVector<Total> m_totals;
  // A view paints row by row and asks several roles of each cell: the style of the last row and
  // of the last cell are kept, so a styler runs once per row (and per cell) and paint.
  void forgetStyles() const;
  mutable int m_styledRow = -1;
  mutable QString m_styledRowName;
  mutable int m_styledCellRow = -1, m_styledCellColumn = -1;
  mutable CellStyle m_styledCell;
};

}  // namespace grid
