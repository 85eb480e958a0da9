/*
 * Fills an HTML template from named values and fully read row sets, then caches the result. The
 * setters store under upper-case keys and clear the cached flag. html() runs fill once over the
 * whole template; fill recurses into each section with that section's data set and row, and lookup
 * resolves a tag against the current row before the named values.
 */
#include "ui/common/report/Report.h"

#include "ui/common/Formats.h"

#include <QFile>
#include <QImage>
#include <QPageSize>
#include <QTextDocument>
#include <stdexcept>

namespace report {

namespace {

QString escaped(const QString& s) { return s.toHtmlEscaped(); }

}  // namespace

QString formatValue(const QVariant& value, const QString& format) {
  // An explicit format wins over the value's type, and an invalid or NULL value prints nothing.
  if (!value.isValid() || value.isNull()) return {};
  if (format == QLatin1String("money")) return fmt::money(db::value::real(value));
  if (format == QLatin1String("int")) return fmt::mask(db::value::real(value), QStringLiteral("0"));
  if (format == QLatin1String("date")) return fmt::date(db::value::date(value));
  if (format == QLatin1String("text")) return db::value::str(value);
  switch (value.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float: return fmt::money(value.toDouble());
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong: return QString::number(value.toLongLong());
    case QMetaType::QDate:
    case QMetaType::QDateTime: return fmt::date(db::value::date(value));
    default: return db::value::str(value);
  }
}

Report::Report(QString templatePath) {
  QFile f(templatePath);
  // Fails at construction, so a constructed Report holds the template text.
  if (!f.open(QIODevice::ReadOnly)) throw std::runtime_error("report template missing: " + templatePath.toStdString());
  m_template = QString::fromUtf8(f.readAll());
}

void Report::setVariable(const QString& name, const QVariant& value) {
  m_vars.insert(name.toUpper(), value);
  m_filled = false;
}

void Report::setDataSet(const QString& name, db::RowSetPtr rows, const QHash<QString, QString>& aliases) {
  DataSet d;
  d.rows = std::move(rows);
  // All rows are read here, so fetchedCount() is the full row count that sections and rowCount()
  // rely on.
  if (d.rows) d.rows->fetchAll();
  for (auto it = aliases.cbegin(); it != aliases.cend(); ++it) d.aliases.insert(it.key().toUpper(), it.value());
  m_sets.insert(name.toUpper(), d);
  m_filled = false;
}

int Report::rowCount(const QString& name) const {
  auto it = m_sets.constFind(name.toUpper());
  return it == m_sets.cend() || !it->rows ? 0 : it->rows->fetchedCount();
}

QVariant Report::lookup(const QString& name, const DataSet* set, int row) const {
  if (set && set->rows) {
    // An alias, if given, names the column; otherwise the tag name itself is tried. A missing
    // column falls back to the named values.
    const QString column = set->aliases.value(name.toUpper(), name);
    const int c = set->rows->columnIndex(column);
    if (c >= 0) return set->rows->value(row, c);
  }
  return m_vars.value(name.toUpper());
}

QString Report::fill(QStringView tpl, const DataSet* set, int row) const {
  QString out;
  out.reserve(tpl.size());
  qsizetype pos = 0;
  while (pos < tpl.size()) {
    const qsizetype open = tpl.indexOf(u"{{", pos);
    if (open < 0) {
      out += tpl.mid(pos);
      break;
    }
    out += tpl.mid(pos, open - pos);
    const qsizetype close = tpl.indexOf(u"}}", open + 2);
    if (close < 0) {
      out += tpl.mid(open);
      break;
    }
    const QString tag = tpl.mid(open + 2, close - open - 2).trimmed().toString();
    pos = close + 2;
    if (tag.startsWith('#') || tag.startsWith('^')) {
      const QString name = tag.mid(1).trimmed();
      const QString end = QStringLiteral("{{/") + name + QStringLiteral("}}");
      const qsizetype endPos = tpl.indexOf(end, pos);
      if (endPos < 0) break;  // an unclosed section ends the template
      QStringView inner = tpl.mid(pos, endPos - pos);
      pos = endPos + end.size();
      QStringView between;
      // The {{|}} marker is 5 characters long; the text after it is the between part and the text
      // before it is the row part.
      if (const qsizetype cut = inner.indexOf(u"{{|}}"); cut >= 0) {
        between = inner.mid(cut + 5);
        inner = inner.left(cut);
      }
      auto it = m_sets.constFind(name.toUpper());
      const int rows = it == m_sets.cend() || !it->rows ? 0 : it->rows->fetchedCount();
      if (tag.startsWith('^')) {
        // An empty-set section keeps the enclosing set and row, so its tags still resolve against
        // the outer row.
        if (rows == 0) out += fill(inner, set, row);
      } else {
        for (int r = 0; r < rows; ++r) {
          // With 120 rows and kBlockRows 50, the between part is written before rows 50 and 100,
          // and never after the last row.
          if (r > 0 && r % kBlockRows == 0) out += between;
          out += fill(inner, &it.value(), r);
        }
      }
      continue;
    }
    if (tag.startsWith('/')) continue;  // a stray end tag prints nothing
    const qsizetype bar = tag.indexOf('|');
    const QString name = (bar < 0 ? tag : tag.left(bar)).trimmed();
    // The format after the bar is lower-cased, so {{Total|Money}} still formats as money.
    const QString format = bar < 0 ? QString() : tag.mid(bar + 1).trimmed().toLower();
    out += escaped(formatValue(lookup(name, set, row), format));
  }
  return out;
}

const QString& Report::html() const {
  if (!m_filled) {
    // The top level has no set and row -1, so tags there read only named values until a section
    // supplies rows.
    m_html = fill(m_template, nullptr, -1);
    m_filled = true;
  }
  return m_html;
}

std::unique_ptr<QTextDocument> Report::document() const {
  auto doc = std::make_unique<QTextDocument>();
  // A zero document margin leaves the page layout's margins as the only ones when paint() places
  // the document.
  doc->setDocumentMargin(0);
  doc->setHtml(html());
  return doc;
}

}  // namespace report
