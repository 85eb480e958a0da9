/*
 * Reads fields of one row set row for GridRow, and derives a column's format, editor, numeric
 * nature and alignment from its kind unless they are set explicitly. columnsFor builds columns for
 * a row set that has none declared, guessing each kind from the first row's value.
 */
#include "ui/common/grid/GridColumn.h"

#include "ui/common/grid/GridFormat.h"

namespace grid {

bool GridRow::hasField(const QString& field) const { return m_rows && m_rows->columnIndex(field) >= 0; }

QVariant GridRow::value(const QString& field) const {
  if (!m_rows) return {};
  const QVariant v = m_rows->value(m_row, m_rows->columnIndex(field));
  // A null database value is returned as an invalid QVariant, and so is any lookup on a GridRow
  // without a row set.
  return v.isNull() ? QVariant() : v;
}

QString GridColumn::effectiveFormat() const { return format.isEmpty() ? defaultFormat(kind) : format; }

EditorKind GridColumn::effectiveEditor() const {
  // An explicit editor wins; Auto maps Flag, IconByCode and Picture to their editors and every
  // other kind to Text.
  if (editor != EditorKind::Auto) return editor;
  switch (kind) {
    case ColumnKind::Flag: return EditorKind::Check;
    case ColumnKind::IconByCode: return EditorKind::IconByCode;
    case ColumnKind::Picture: return EditorKind::Picture;
    default: return EditorKind::Text;
  }
}

bool GridColumn::isNumeric() const {
  switch (kind) {
    case ColumnKind::Integer:
    case ColumnKind::Quantity:
    case ColumnKind::Money:
    case ColumnKind::Percent:
      return true;
    default:
      return false;
  }
}

Qt::Alignment GridColumn::alignment() const {
  // An explicit alignment gets vertical centring added.
  if (align) return align | Qt::AlignVCenter;
  if (isNumeric()) return Qt::AlignRight | Qt::AlignVCenter;
  switch (kind) {
    case ColumnKind::Flag:
    case ColumnKind::IconByCode:
    case ColumnKind::Picture:
      return Qt::AlignCenter;
    default:
      return Qt::AlignLeft | Qt::AlignVCenter;
  }
}

QVector<GridColumn> columnsFor(const db::RowSet& rows) {
  QVector<GridColumn> out;
  for (int c = 0; c < rows.columnCount(); ++c) {
    GridColumn col{rows.columns()[c], rows.columns()[c]};
    // The kind is guessed from row 0 only, so a column whose first value is null keeps the default
    // kind. Each column's name serves as both field and caption.
    const QVariant first = rows.value(0, c);
    switch (first.typeId()) {
      case QMetaType::Int:
      case QMetaType::UInt:
      case QMetaType::LongLong:
      case QMetaType::ULongLong:
        col.kind = ColumnKind::Integer;
        break;
      case QMetaType::Double:
      case QMetaType::Float:
        col.kind = ColumnKind::Money;
        break;
      case QMetaType::QDate:
        col.kind = ColumnKind::Date;
        break;
      case QMetaType::QDateTime:
        col.kind = ColumnKind::DateTime;
        break;
      case QMetaType::QByteArray:
        col.kind = ColumnKind::Picture;
        break;
      default:
        break;
    }
    out << col;
  }
  return out;
}

}  // namespace grid
