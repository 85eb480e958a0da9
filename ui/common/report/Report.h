#pragma once
// The program's printed reports. A report is a page template (HTML kept as a resource) filled
// from named values and row sets; it is filled once and then rendered as often as asked: into
// the preview, onto a printer, into a PDF file.
//
//   report::Report r(QStringLiteral(":/reports/CariHareket.html"));
//   r.setVariable(QStringLiteral("ToplamBorc"), 1250.5);     // numbers stay numbers
//   r.setDataSet(QStringLiteral("hareket"), rows, {{"tarih", "TARIH"}});
//   report::writePdf(r, file);
//
// Template language (inside the HTML):
//   {{Name}}              a named value, or a field of the current row inside a section;
//                         numbers print as money ("1.234,50"), dates as "31.12.2024", texts
//                         HTML-escaped; NULL prints nothing
//   {{Name|money}} {{Name|int}} {{Name|date}} {{Name|text}}   the format chosen explicitly
//   {{#set}}...{{/set}}   repeated for every row of the data set `set`
//   {{^set}}...{{/set}}   only when `set` has no rows
//   {{#set}}ROW{{|}}BETWEEN{{/set}}   BETWEEN is written after every kBlockRows rows: long
//                         lists close their table there and open the next, because one
//                         table of thousands of rows is laid out and painted far slower than
//                         many short ones (give the cells their widths so the blocks align)
// Every page gets the page footer ("Sayfa 1 / 3") at its bottom, right-aligned under a line.
#include "core/db/RowSet.h"

#include <QHash>
#include <QMarginsF>
#include <QPageLayout>
#include <QString>
#include <QVariant>
#include <memory>

class QTextDocument;

namespace report {

class Report {
 public:
  static constexpr int kBlockRows = 50;

  // `templatePath`: the template's resource (or file) path.
  explicit Report(QString templatePath);

  void setVariable(const QString& name, const QVariant& value);
  QVariant variable(const QString& name) const { return m_vars.value(name.toUpper()); }
  // A data set; `aliases` maps the names the template uses to the row set's columns.
  void setDataSet(const QString& name, db::RowSetPtr rows, const QHash<QString, QString>& aliases = {});
  // Rows of a data set (all read); 0 for an unknown one.
  int rowCount(const QString& name) const;

  // Page: A4 portrait with 10 mm margins unless changed; the footer text has %1 for the page
  // and %2 for the number of pages (empty: no footer).
  QPageLayout pageLayout = QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(10, 10, 10, 10),
                                       QPageLayout::Millimeter);
  QString pageFooter = QStringLiteral("Sayfa %1 / %2");

  // The filled template (computed at the first call, kept after). Throws std::runtime_error
  // when the template cannot be read.
  const QString& html() const;
  // A document of the filled template laid out for pages of this report.
  std::unique_ptr<QTextDocument> document() const;

 private:
  struct DataSet {
    db::RowSetPtr rows;
    QHash<QString, QString> aliases;  // upper-case alias -> column
  };
  QString fill(QStringView tpl, const DataSet* set, int row) const;
  QVariant lookup(const QString& name, const DataSet* set, int row) const;

  QString m_template;
  QHash<QString, QVariant> m_vars;  // upper-case name
  QHash<QString, DataSet> m_sets;   // upper-case name
  mutable QString m_html;
  mutable bool m_filled = false;
};

// The text of a value as a report prints it: `format` one of "money", "int", "date", "text"
// or empty (chosen by the value's type).
QString formatValue(const QVariant& value, const QString& format);

}  // namespace report
