/*
 * Writes a grid model's chosen columns to an .xlsx sheet through libxlsxwriter: a caption row,
 * then one row per model row, each cell typed by its column's kind. Workbook wraps the library
 * handles, shares formats by key and closes the file on destruction when close() was not called.
 * SaveToExcel asks for a file name and shows errors; ExportViewToExcel writes every field of a
 * view's row set through a fresh model.
 */
#include "ui/common/grid/ExcelExport.h"

#include "ui/common/Prompter.h"
#include "ui/common/grid/GridFormat.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <xlsxwriter.h>

namespace grid {
namespace {

// Excel's last row number; the caption takes the first.
constexpr int kMaxSheetRows = 1048576;

class Workbook {
 public:
  // The temporary folder's bytes live in a member so the pointer placed in the options stays valid
  // for the workbook's lifetime.
  Workbook(const QString& file) : m_tmp(QFile::encodeName(QDir::tempPath())) {
    lxw_workbook_options options{};
    options.constant_memory = LXW_TRUE;  // rows go to disk as they are written
    options.tmpdir = m_tmp.data();
    m_book = workbook_new_opt(QFile::encodeName(file).constData(), &options);
    if (m_book) m_sheet = workbook_add_worksheet(m_book, nullptr);
  }
  ~Workbook() {
    if (m_book) workbook_close(m_book);
  }
  bool isOpen() const { return m_book && m_sheet; }
  lxw_worksheet* sheet() const { return m_sheet; }

  lxw_format* format(const QString& numberFormat, bool bold = false) {
    // A key is the number format plus "|b" when bold, so the same number format plain and bold are
    // two shared entries.
    const QString key = numberFormat + (bold ? QStringLiteral("|b") : QString());
    if (lxw_format* f = m_formats.value(key)) return f;
    lxw_format* f = workbook_add_format(m_book);
    if (!numberFormat.isEmpty()) format_set_num_format(f, numberFormat.toUtf8().constData());
    if (bold) format_set_bold(f);
    m_formats.insert(key, f);
    return f;
  }

  // Closes the file; the library's reason when it could not be written.
  QString close() {
    const lxw_error err = workbook_close(m_book);
    // Clearing the handle keeps the destructor from closing the workbook a second time.
    m_book = nullptr;
    return err == LXW_NO_ERROR ? QString() : QString::fromUtf8(lxw_strerror(err));
  }

 private:
  QByteArray m_tmp;
  lxw_workbook* m_book = nullptr;
  lxw_worksheet* m_sheet = nullptr;
  QHash<QString, lxw_format*> m_formats;
};

lxw_datetime toExcel(const QDateTime& dt) {
  lxw_datetime x{};
  x.year = dt.date().year();
  x.month = dt.date().month();
  x.day = dt.date().day();
  x.hour = dt.time().hour();
  x.min = dt.time().minute();
  // Milliseconds become a fraction of a second: 12 s 250 ms gives 12.25.
  x.sec = dt.time().second() + dt.time().msec() / 1000.0;
  return x;
}

lxw_error writeString(lxw_worksheet* sheet, lxw_row_t r, lxw_col_t c, const QString& text, lxw_format* f = nullptr) {
  // An empty text leaves the cell blank instead of writing an empty string.
  if (text.isEmpty()) return LXW_NO_ERROR;
  return worksheet_write_string(sheet, r, c, text.toUtf8().constData(), f);
}

}  // namespace

ExcelExport::Result ExcelExport::write(Grid& grid, const QString& file) {
  return write(*grid.model(), grid.visibleColumns(), file);
}

ExcelExport::Result ExcelExport::write(GridModel& model, const QList<int>& columns, const QString& file) {
  Result result;
  // A list that could not be read to its end is not written in part; the model told the user why.
  if (!model.fetchAll()) return result;
  QList<int> cols;
  for (int c : columns)
    if (c >= 0 && c < model.columnCount() && model.column(c).kind != ColumnKind::Picture) cols << c;
  // Row 0 holds the captions, so at most 1048575 data rows fit; 1048576 model rows would need a
  // row past the sheet's last.
  if (model.rowCount() >= kMaxSheetRows) {
    result.error = QStringLiteral("Excel sayfasına en çok %1 satır yazılabilir, listede %2 satır var.")
                       .arg(kMaxSheetRows - 1)
                       .arg(model.rowCount());
    return result;
  }

  Workbook book(file);
  if (!book.isOpen()) {
    result.error = QStringLiteral("Excel dosyası oluşturulamadı.");
    return result;
  }
  lxw_worksheet* sheet = book.sheet();
  lxw_format* header = book.format(QString(), true);
  for (int x = 0; x < cols.size(); ++x) {
    const GridColumn& col = model.column(cols[x]);
    // Widths go from pixels to Excel character units at 7 pixels each, never under the default
    // 8.43: a 140-pixel column gets 20.
    worksheet_set_column(sheet, lxw_col_t(x), lxw_col_t(x), qMax(8.43, col.width / 7.0), nullptr);
    writeString(sheet, 0, lxw_col_t(x), col.caption, header);
  }

  lxw_error err = LXW_NO_ERROR;
  // The first failing write stops both loops, and a row counts only when all its cells were
  // written.
  for (int r = 0; r < model.rowCount() && err == LXW_NO_ERROR; ++r) {
    const lxw_row_t xr = lxw_row_t(r + 1);
    for (int x = 0; x < cols.size() && err == LXW_NO_ERROR; ++x) {
      const GridColumn& col = model.column(cols[x]);
      const QVariant v = model.rawValue(r, cols[x]);
      const lxw_col_t xc = lxw_col_t(x);
      if (!v.isValid()) continue;
      switch (col.kind) {
        case ColumnKind::Integer:
        case ColumnKind::Quantity:
        case ColumnKind::Money:
        case ColumnKind::Percent:
          err = worksheet_write_number(sheet, xr, xc, db::value::real(v), book.format(excelNumberFormat(col.effectiveFormat())));
          break;
        case ColumnKind::Date:
        case ColumnKind::DateTime: {
          const QDateTime dt = db::value::dateTime(v);
          if (!dt.isValid()) break;
          lxw_datetime when = toExcel(dt);
          err = worksheet_write_datetime(sheet, xr, xc, &when, book.format(excelDateFormat(col.effectiveFormat())));
          break;
        }
        case ColumnKind::Flag:
          err = worksheet_write_boolean(sheet, xr, xc, db::value::boolean(v) ? 1 : 0, nullptr);
          break;
        case ColumnKind::IconByCode: {
          // The picture's description, or its code when the picture has none; nothing for a
          // code without a picture, as on the screen.
          const QString code = db::value::str(v).trimmed();
          const auto it = col.icons.constFind(code);
          if (it != col.icons.constEnd()) err = writeString(sheet, xr, xc, it->text.isEmpty() ? code : it->text);
          break;
        }
        default:
          err = writeString(sheet, xr, xc, db::value::str(v));
          break;
      }
    }
    if (err == LXW_NO_ERROR) ++result.rows;
  }
  if (err != LXW_NO_ERROR) {
    // The failed file is closed, then removed, and the result reports zero rows.
    book.close();
    QFile::remove(file);
    result.error = QString::fromUtf8(lxw_strerror(err));
    result.rows = 0;
    return result;
  }
  result.error = book.close();
  result.ok = result.error.isEmpty();
  // A failure on close also reports zero rows.
  if (!result.ok) result.rows = 0;
  return result;
}

QString ExcelExport::xlsxFileName(const QString& chosen) {
  if (chosen.endsWith(QLatin1String(".xlsx"), Qt::CaseInsensitive)) return chosen;
  // "report.xls" becomes "report.xlsx" and "report" becomes "report.xlsx"; the content is xlsx
  // either way.
  if (chosen.endsWith(QLatin1String(".xls"), Qt::CaseInsensitive)) return chosen + QLatin1Char('x');
  return chosen + QStringLiteral(".xlsx");
}

}  // namespace grid

bool SaveToExcel(grid::Grid* grid) {
  if (!grid) return false;
  // Modal through execModal, like every dialog of the program (the screen behind it darkens).
  QFileDialog dialog(grid->window(), QString(), QString(), QStringLiteral("Excel  (*.xls)"));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  if (execModal(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return false;
  const QString chosen = dialog.selectedFiles().constFirst();
  if (chosen.isEmpty()) return false;
  // The name is made .xlsx here because the dialog's filter offers *.xls.
  const grid::ExcelExport::Result r = grid::ExcelExport::write(*grid, grid::ExcelExport::xlsxFileName(chosen));
  // Not ok with an empty error means the model has already told the user, so nothing more is
  // shown.
  if (!r.ok && !r.error.isEmpty()) MesajGoster(QStringLiteral("Hata : ") + r.error, mtDikkat);
  return r.ok;
}

grid::ExcelExport::Result ExportViewToExcel(grid::Grid* view, const QString& file) {
  grid::ExcelExport::Result r;
  if (!view || !view->rowSet()) {
    r.error = QStringLiteral("Aktarılacak veri yok.");
    return r;
  }
  // A grid of its own on the same rows, with a column for every field.
  if (!view->model()->fetchAll()) return r;
  grid::GridModel all;
  // The columns come from the row set's fields, not the view's visible columns, so fields the view
  // hides are exported too.
  all.setColumns(grid::columnsFor(*view->rowSet()));
  all.setRowSet(view->rowSet());
  QList<int> columns;
  for (int c = 0; c < all.columnCount(); ++c) columns << c;
  return grid::ExcelExport::write(all, columns, grid::ExcelExport::xlsxFileName(file));
}
