/*
 * Shows a db::RowSet to item views in blocks of kBlockRows. m_count is how many fetched rows the
 * view sees; rows fetched beyond it wait until appendRows shows them. Column totals grow with each
 * shown block. Row and cell styles are cached for one row or cell at a time, and each reset or
 * style change clears that cache. Read failures never throw into the view: they become a queued
 * fetchFailed signal, which the constructor connects to a warning message.
 */
#include "ui/common/grid/GridModel.h"

#include "core/db/DbError.h"
#include "ui/common/Prompter.h"
#include "ui/common/grid/GridFormat.h"

#include <QApplication>
#include <QFont>
#include <algorithm>

namespace grid {

GridModel::GridModel(QObject* parent) : QAbstractTableModel(parent) {
  connect(this, &GridModel::fetchFailed, this,
          [](const QString& message, bool) { MesajGoster(QStringLiteral("Hata : ") + message, mtDikkat); });
}

// fetchMore may throw; false tells the caller that only part of the block, or none of it, arrived.
bool GridModel::read(db::RowSet& rows, int n) {
  try {
    rows.fetchMore(n);
    return true;
  } catch (const std::exception& e) {
    report(e);
    return false;
  }
}

void GridModel::report(const std::exception& error) {
  // A database error gives its own message and says whether the connection was lost; any other
  // exception gives its what() text and never counts as lost.
  const auto* dbError = dynamic_cast<const db::DbError*>(&error);
  const QString message = dbError ? dbError->message() : QString::fromUtf8(error.what());
  const bool lost = dbError && dbError->connectionLost();
  // Queued: the failure arrived inside a view's call (scrolling, a reset); the message window
  // opens once that call is over.
  QMetaObject::invokeMethod(this, [this, message, lost] { emit fetchFailed(message, lost); }, Qt::QueuedConnection);
}

void GridModel::setColumns(const QVector<GridColumn>& columns) {
  beginResetModel();
  forgetStyles();
  m_columns = columns;
  resolveFields();
  resetTotals();
  // Totals are rebuilt over every shown row, since the new columns may sum different fields.
  addToTotals(0, m_count);
  endResetModel();
}

int GridModel::columnIndex(const QString& field) const {
  for (int i = 0; i < m_columns.size(); ++i)
    if (m_columns[i].field.compare(field, Qt::CaseInsensitive) == 0) return i;
  return -1;
}

void GridModel::setCaption(int column, const QString& caption) {
  if (column < 0 || column >= m_columns.size()) return;
  m_columns[column].caption = caption;
  emit headerDataChanged(Qt::Horizontal, column, column);
}

void GridModel::setRowSet(db::RowSetPtr rows) {
  // The first block is read before the reset, so a failure never leaves the view inside one.
  if (rows && rows->fetchedCount() < kBlockRows) read(*rows, kBlockRows - rows->fetchedCount());
  beginResetModel();
  forgetStyles();
  m_rows = std::move(rows);
  m_count = 0;
  resolveFields();
  resetTotals();
  if (m_rows) {
    // Rows already fetched past the first block wait here; the view pulls them in through
    // fetchMore without another read.
    m_count = std::min(m_rows->fetchedCount(), kBlockRows);
    addToTotals(0, m_count);
  }
  endResetModel();
}

void GridModel::setGridStyle(const GridStyle& style) {
  m_style = style;
  forgetStyles();
  // All shown cells are repainted with the new colours; the header is told too, because its text
  // colour comes from the style.
  if (m_count > 0) emit dataChanged(index(0, 0), index(m_count - 1, columnCount() - 1));
  emit headerDataChanged(Qt::Horizontal, 0, std::max(0, columnCount() - 1));
}

void GridModel::setRowStyler(RowStyler styler) {
  m_rowStyler = std::move(styler);
  forgetStyles();
  if (m_count > 0) emit dataChanged(index(0, 0), index(m_count - 1, columnCount() - 1));
}

void GridModel::resolveFields() {
  m_fieldIndex.clear();
  // m_fieldIndex runs parallel to m_columns; without a row set every entry is -1.
  for (const GridColumn& c : m_columns) m_fieldIndex << (m_rows ? m_rows->columnIndex(c.field) : -1);
}

void GridModel::resetTotals() { m_totals = QVector<Total>(m_columns.size()); }

void GridModel::addToTotals(int fromRow, int toRow) {
  if (!m_rows) return;
  for (int c = 0; c < m_columns.size(); ++c) {
    const SumKind kind = m_columns[c].sum;
    if (kind != SumKind::Sum && kind != SumKind::Average) continue;
    Total& t = m_totals[c];
    // NULL cells are skipped and not counted, so an average divides by the non-NULL values only:
    // 10, NULL, 20 gives sum 30, values 2, average 15.
    for (int r = fromRow; r < toRow; ++r) {
      const QVariant v = m_rows->value(r, m_fieldIndex[c]);
      if (v.isNull()) continue;
      t.sum += db::value::real(v);
      ++t.values;
    }
  }
}

void GridModel::appendRows(int n) {
  if (!m_rows || n <= 0) return;
  // Example: 100 rows shown, 130 fetched, n 100. That leaves 30 waiting, so 70 more are read; if
  // the source ends after 50 of them, 180 rows are shown.
  const int waiting = m_rows->fetchedCount() - m_count;  // read by someone else, not shown yet
  if (waiting < n && !m_rows->atEnd()) read(*m_rows, n - waiting);
  const int target = std::min(m_rows->fetchedCount(), m_count + n);
  if (target <= m_count) return;
  beginInsertRows({}, m_count, target - 1);
  addToTotals(m_count, target);
  m_count = target;
  endInsertRows();
}

bool GridModel::fetchAll() {
  if (!m_rows) return true;
  bool ok = true;
  try {
    m_rows->fetchAll();
  } catch (const std::exception& e) {
    report(e);
    ok = false;
  }
  // Whatever arrived before a failure is still shown.
  appendRows(m_rows->fetchedCount() - m_count);
  return ok;
}

bool GridModel::canFetchMore(const QModelIndex& parent) const {
  // More rows are offered while the source can still read or while fetched rows are waiting to be
  // shown.
  return !parent.isValid() && m_rows && (!m_rows->atEnd() || m_rows->fetchedCount() > m_count);
}

void GridModel::fetchMore(const QModelIndex& parent) {
  if (!parent.isValid()) appendRows(kBlockRows);
}

int GridModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : m_count; }
int GridModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(m_columns.size()); }

QVariant GridModel::rawValue(int row, int column) const {
  if (!m_rows || row < 0 || row >= m_count || column < 0 || column >= m_columns.size()) return {};
  // A computed column ignores its field; a provider that throws gives an empty cell.
  if (m_columns[column].compute) {
    try {
      const QVariant v = m_columns[column].compute(this->row(row));
      // NULL and a missing value both become an invalid QVariant, which every caller treats as
      // empty.
      return v.isNull() ? QVariant() : v;
    } catch (...) {
      return {};
    }
  }
  const QVariant v = m_rows->value(row, m_fieldIndex[column]);
  return v.isNull() ? QVariant() : v;
}

QString GridModel::displayText(int row, int column) const {
  if (column < 0 || column >= m_columns.size()) return {};
  return grid::displayText(m_columns[column], rawValue(row, column));
}

void GridModel::forgetStyles() const {
  m_styledRow = -1;
  m_styledCellRow = m_styledCellColumn = -1;
}

QString GridModel::rowStyleName(int row) const {
  if (!m_rowStyler || row < 0 || row >= m_count) return {};
  // One-row cache: the view asks several roles for each cell of a row in turn, so the styler runs
  // once per row instead of once per role and cell. An empty name left by a failure is cached as
  // well.
  if (row == m_styledRow) return m_styledRowName;
  try {
    m_styledRowName = m_rowStyler(this->row(row));
  } catch (...) {
    m_styledRowName.clear();  // a style error must never break painting
  }
  m_styledRow = row;
  return m_styledRowName;
}

CellStyle GridModel::cellStyle(int row, int column) const {
  if (column < 0 || column >= m_columns.size() || !m_columns[column].cellStyle || row < 0 || row >= m_count) return {};
  // The same one-entry cache, keyed by row and column; the background, foreground, font and state
  // roles of one cell share a single styler call.
  if (row == m_styledCellRow && column == m_styledCellColumn) return m_styledCell;
  try {
    m_styledCell = m_columns[column].cellStyle(this->row(row));
  } catch (...) {
    m_styledCell = {};
  }
  m_styledCellRow = row;
  m_styledCellColumn = column;
  return m_styledCell;
}

QVariant GridModel::summary(int column) const {
  if (column < 0 || column >= m_columns.size()) return {};
  const Total& t = m_totals[column];
  switch (m_columns[column].sum) {
    case SumKind::Sum: return t.sum;
    // Count is the number of shown rows, so it grows as blocks are fetched; it is not the number
    // of rows the source holds.
    case SumKind::Count: return m_count;
    // Average is invalid when there are no non-NULL values, which leaves the footer empty; Sum
    // gives 0 in that case.
    case SumKind::Average: return t.values ? QVariant(t.sum / t.values) : QVariant();
    case SumKind::None: break;
  }
  return {};
}

QString GridModel::summaryText(int column) const {
  const QVariant v = summary(column);
  if (!v.isValid()) return {};
  const GridColumn& c = m_columns[column];
  // Mask order: the column's footer mask, then a whole-number mask for counts, then the column's
  // own mask for numeric kinds, else the money mask. For example, an Average over a text column is
  // shown as money.
  if (!c.sumFormat.isEmpty()) return formatNumber(v.toDouble(), c.sumFormat);
  if (c.sum == SumKind::Count) return formatNumber(v.toDouble(), QStringLiteral(",0."));
  return formatNumber(v.toDouble(), c.isNumeric() ? c.effectiveFormat() : defaultFormat(ColumnKind::Money));
}

QVariant GridModel::background(int row, int column, const CellStyle& cell, const CellStyle& rowStyle) const {
  // Priority: cell style, then row style, then the grid's cost colour for cost columns, then
  // alternating stripes (even rows get first, odd rows next). An invalid result leaves the view's
  // own colour.
  if (cell.background.isValid()) return cell.background;
  if (rowStyle.background.isValid()) return rowStyle.background;
  if (m_columns[column].costStyle && m_style.cost.isValid()) return m_style.cost;
  const QColor& stripe = row % 2 == 0 ? m_style.first : m_style.next;
  return stripe.isValid() ? QVariant(stripe) : QVariant();
}

QVariant GridModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= m_count || index.column() >= m_columns.size()) return {};
  const int r = index.row(), c = index.column();
  const GridColumn& col = m_columns[c];
  switch (role) {
    case Qt::DisplayRole:
      return displayText(r, c);
    case Qt::EditRole:
    case RawValueRole:
      return rawValue(r, c);
    case Qt::TextAlignmentRole:
      return QVariant::fromValue(col.alignment());
    case Qt::ToolTipRole:
      return col.hint ? col.hint(row(r)) : QString();
    case Qt::DecorationRole:
      if (col.kind == ColumnKind::IconByCode) {
        const auto it = col.icons.constFind(db::value::str(rawValue(r, c)).trimmed());
        if (it != col.icons.constEnd()) return it->icon;
      }
      return {};
    case Qt::CheckStateRole:
      // Flags are only painted: flags() sets no user-checkable flag, so views do not toggle them.
      if (col.kind == ColumnKind::Flag) return db::value::boolean(rawValue(r, c)) ? Qt::Checked : Qt::Unchecked;
      return {};
    case Qt::BackgroundRole:
      // A row with no style name, or with a name the grid style does not know, gets a default
      // CellStyle whose colours are invalid.
      return background(r, c, cellStyle(r, c), m_style.rowStyles.value(rowStyleName(r)));
    case Qt::ForegroundRole: {
      const CellStyle& cell = cellStyle(r, c);
      if (cell.foreground.isValid()) return cell.foreground;
      const CellStyle rs = m_style.rowStyles.value(rowStyleName(r));
      return rs.foreground.isValid() ? QVariant(rs.foreground) : QVariant();
    }
    case Qt::FontRole: {
      const CellStyle cell = cellStyle(r, c);
      const CellStyle rs = m_style.rowStyles.value(rowStyleName(r));
      const bool bold = cell.bold || rs.bold || col.costStyle;
      // The cell's pixel size overrides the row's; with neither bold nor a size set, the view
      // keeps its own font.
      const int px = cell.pixelSize ? cell.pixelSize : rs.pixelSize;
      if (!bold && !px) return {};
      QFont f = QApplication::font();
      f.setBold(bold);
      if (px) f.setPixelSize(px);
      return f;
    }
    case KindRole:
      return int(col.kind);
    case FieldRole:
      return col.field;
    case RowStyleRole:
      return rowStyleName(r);
    case StateRole:
      return cellStyle(r, c).state;
    default:
      return {};
  }
}

QVariant GridModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || section < 0 || section >= m_columns.size())
    return QAbstractTableModel::headerData(section, orientation, role);
  switch (role) {
    case Qt::DisplayRole:
    case Qt::ToolTipRole:
      // The tooltip repeats the caption, so an elided header caption can still be read in full.
      return m_columns[section].caption;
    case Qt::ForegroundRole:
      return m_style.headerText.isValid() ? QVariant(m_style.headerText) : QVariant();
    case FieldRole:
      return m_columns[section].field;
    default:
      return {};
  }
}

Qt::ItemFlags GridModel::flags(const QModelIndex& index) const {
  if (!index.isValid()) return Qt::NoItemFlags;
  return Qt::ItemIsSelectable | Qt::ItemIsEnabled;
}

}  // namespace grid
