#pragma once
// The program's grid: a table view over a GridModel, a footer with the column summaries, cell
// hints, a context menu with "Excel'e Aktar" and copying of the focused cell, per-user column
// visibility and remembered widths, and an optional card view (pictures) on the same model.
//
//   grid::Grid* g = new grid::Grid(this);
//   g->setColumns(kColumns);
//   g->rememberLayout(QStringLiteral("grdSiparis"));
//   g->setRowSet(query.rowSet());
//   connect(g, &grid::Grid::cellDoubleClicked, this, &TfrmX::grdViewCellDblClick);
#include "ui/common/grid/GridModel.h"

#include <QHash>
#include <QStringList>
#include <QWidget>

class QAction;
class QListView;
class QMenu;
class QSettings;
class QStackedWidget;
class TPropertyStore;
class QTableView;
class QTimer;

namespace grid {

class GridFooter;
class IconCodeDelegate;
class PictureDelegate;
class CheckDelegate;

class Grid : public QWidget {
  Q_OBJECT
 public:
  explicit Grid(QWidget* parent = nullptr);
  ~Grid() override;

  // ---- definition ----
  void setColumns(const QVector<GridColumn>& columns);
  const QVector<GridColumn>& columns() const { return m_model->columns(); }
  int columnIndex(const QString& field) const { return m_model->columnIndex(field); }
  void setColumnCaption(const QString& field, const QString& caption);
  void setGridStyle(const GridStyle& style);
  void setRowStyler(RowStyler styler);

  // ---- data ----
  // Shows a row set: the first 40 rows now, more as the user scrolls. When a visible column has
  // a footer summary, every row is read at once so that the totals are the totals.
  void setRowSet(db::RowSetPtr rows);
  db::RowSetPtr rowSet() const { return m_model->rowSet(); }
  void clear() { setRowSet(nullptr); }
  int rowCount() const { return m_model->rowCount(); }  // rows read so far
  GridModel* model() const { return m_model; }
  QTableView* view() const { return m_view; }

  // ---- columns the user sees ----
  // A locked hidden column stays hidden whatever is asked.
  void setColumnVisible(const QString& field, bool visible);
  // Hides a column the user may not see (a permission, a locked setting, the edition): the
  // column chooser does not offer it and neither a remembered layout nor setColumnVisible brings
  // it back until it is unlocked. setColumns() unlocks every column.
  void setColumnLocked(const QString& field, bool locked);
  bool isColumnLocked(const QString& field) const;
  // The captions the column chooser offers, in model order.
  QStringList chooserCaptions() const;
  bool isColumnVisible(const QString& field) const;
  void setColumnWidth(const QString& field, int width);
  // Every column back to its declared width (the column chooser's last entry): a width the user
  // or an earlier version remembered may be narrower than the column's content is now.
  void resetColumnWidths();
  int columnWidth(const QString& field) const;  // also of a hidden column
  // Model columns the user sees, in screen order.
  QList<int> visibleColumns() const;

  // ---- remembered layout (width and visibility of every column) ----
  void saveLayout(QSettings& settings, const QString& key) const;
  void restoreLayout(const QSettings& settings, const QString& key);
  // Restores now from the user's store of remembered properties under `key`, and saves there
  // when the program closes or the grid goes, whichever is first. Null `store`: nothing is kept.
  void rememberLayout(const QString& key, TPropertyStore* store);

  // ---- row heights ----
  // Rows grow to fit their (wrapped) text, never below the default height. Only the rows on the
  // screen are measured, again as the user scrolls or widens a column, so a list of any length
  // costs the same.
  void setRowsFitText(bool on);
  void fitVisibleRows();

  // ---- footer ----
  // Shown by default when a column has a summary.
  void setFooterVisible(bool visible);
  bool isFooterVisible() const;
  // The footer text of a column ("" when it has no summary), after its label if it has one.
  QString footerText(const QString& field) const;
  // A text shown before a column's summary ("T.Miktar").
  void setFooterLabel(const QString& field, const QString& label);

  // ---- focused cell ----
  int currentRow() const;  // -1 when none
  QString currentField() const;
  GridRow currentRowData() const { return m_model->row(currentRow()); }
  void setCurrentCell(int row, const QString& field);
  // The focused cell as the user sees it (the raw value for cells showing only a picture).
  QString currentCellText() const;
  void copyCurrentCell();

  // ---- context menu: "Excel'e Aktar", copy; forms add their own items ----
  QMenu* contextMenu() const { return m_menu; }
  QAction* exportAction() const { return m_exportAction; }
  QAction* copyAction() const { return m_copyAction; }

  // ---- card view: one card per row with the picture of `pictureField` and the text of
  // `captionField` under it ----
  void setCardLayout(const QString& pictureField, const QString& captionField, QSize cardSize = QSize(200, 220));
  void setCardView(bool on);
  bool isCardView() const;
  QListView* cardView() const { return m_cards; }

 signals:
  void cellDoubleClicked(int row, const QString& field);
  void enterPressed(int row);  // Enter or Return on a row; the key is consumed
  void currentRowChanged(int row);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  QString m_otomatikAd;  // the accessible name the grid gave its table itself

  struct ColumnState {
    int width = 80;
    bool visible = true;
    bool locked = false;
  };
  void applyColumns();
  bool hasSummaries() const;
  void showColumnChooser(const QPoint& pos);
  void updateFooter();

  GridModel* m_model;
  QStackedWidget* m_stack;
  QTableView* m_view;
  QListView* m_cards = nullptr;
  GridFooter* m_footer;
  QMenu* m_menu;
  QAction* m_exportAction;
  QAction* m_copyAction;
  IconCodeDelegate* m_iconDelegate;
  PictureDelegate* m_pictureDelegate;
  CheckDelegate* m_checkDelegate;
  QVector<ColumnState> m_state;
  bool m_footerWanted = true;
  bool m_applying = false;
  QString m_layoutKey;
  TPropertyStore* m_store = nullptr;  // the session's, which outlives every page
  QString m_cardPicture, m_cardCaption;
  QHash<QString, QString> m_footerLabels;  // by lower-case field
  bool m_fitRows = false;
  bool m_fitting = false;
  QTimer* m_fitTimer = nullptr;
  QSize m_cardSize;
};

}  // namespace grid
