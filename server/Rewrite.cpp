#include "server/Rewrite.h"

#include <QRegularExpression>
#include <QVector>

namespace standin {
namespace {

struct Piece {
  QString text;
  bool code;  // false: a string literal or quoted name
};

QVector<Piece> split(const QString& s) {
  QVector<Piece> out;
  QString cur;
  int i = 0;
  const int n = s.size();
  while (i < n) {
    const QChar c = s[i];
    if (c == '\'' || c == '"') {
      if (!cur.isEmpty()) out.append({cur, true}), cur.clear();
      QString lit(c);
      ++i;
      while (i < n) {
        lit += s[i];
        if (s[i] == c) {
          if (i + 1 < n && s[i + 1] == c) {
            lit += s[++i];
            ++i;
            continue;
          }
          ++i;
          break;
        }
        ++i;
      }
      out.append({lit, false});
      continue;
    }
    cur += c;
    ++i;
  }
  if (!cur.isEmpty()) out.append({cur, true});
  return out;
}

using Rule = std::pair<QRegularExpression, QString>;

const QString kHints = QStringLiteral(
    R"((?:NOLOCK|UPDLOCK|HOLDLOCK|ROWLOCK|PAGLOCK|TABLOCKX?|XLOCK|READPAST|READUNCOMMITTED|READCOMMITTED|)"
    R"(REPEATABLEREAD|SERIALIZABLE))");

const QVector<Rule>& rules() {
  static const auto ci = QRegularExpression::CaseInsensitiveOption;
  static const QVector<Rule> r = {
      {QRegularExpression(R"(\bdbo\.)", ci), QString()},
      // Table hints: SQLite has one writer at a time, so locking hints have nothing to add.
      {QRegularExpression(R"(\s*\bWITH\s*\(\s*)" + kHints + R"((?:\s*,\s*)" + kHints + R"()*\s*\))", ci), QString()},
      {QRegularExpression(R"(\s*\(\s*NOLOCK\s*\))", ci), QString()},
      {QRegularExpression(R"(\bISNULL\s*\()", ci), QStringLiteral("IFNULL(")},
      // The server's idiom for the start of today (midnight of the current day).
      {QRegularExpression(R"(\bDATEADD\s*\(\s*dd\s*,\s*0\s*,\s*DATEDIFF\s*\(\s*dd\s*,\s*0\s*,\s*GETDATE\s*\(\s*\)\s*\)\s*\))", ci),
       QStringLiteral("date('now', 'localtime')")},
      {QRegularExpression(R"(\bGETDATE\s*\(\s*\))", ci), QStringLiteral("SQL_GETDATE()")},
      {QRegularExpression(R"(\bRIGHT\s*\()", ci), QStringLiteral("SQL_RIGHT(")},
      {QRegularExpression(R"(\bLEN\s*\()", ci), QStringLiteral("LENGTH(")},
      {QRegularExpression(R"(\bN$)"), QString()},  // N'...' : the N before a literal
      // The ERP's updatable names of its order lines and stock movements are views here, whose
      // updates SQLite does not count; the callers check the count, so the tables are updated.
      {QRegularExpression(R"(\bUPDATE\s+(SIPATRA|STHAR)\b)", ci), QStringLiteral("UPDATE TBL\\1")},
  };
  return r;
}

}  // namespace

QString rewriteTsql(const QString& tsql) {
  QVector<Piece> pieces = split(tsql);
  for (int i = 0; i < pieces.size(); ++i) {
    if (!pieces[i].code) continue;
    QString& t = pieces[i].text;
    for (const auto& [re, to] : rules()) {
      if (to.isNull() && re.pattern() == R"(\bN$)") {
        // Only an N that stands right before a string literal.
        if (i + 1 < pieces.size() && !pieces[i + 1].code && pieces[i + 1].text.startsWith('\''))
          t.replace(re, QString());
        continue;
      }
      t.replace(re, to);
    }
  }

  // TOP n: taken out of the SELECT and put at the end as LIMIT n.
  static const QRegularExpression top(R"((\bSELECT\s+(?:DISTINCT\s+)?)TOP\s*\(?\s*(\d+|:\w+)\s*\)?\s)",
                                      QRegularExpression::CaseInsensitiveOption);
  QString limit;
  for (auto& p : pieces) {
    if (!p.code) continue;
    const auto m = top.match(p.text);
    if (m.hasMatch()) {
      limit = m.captured(2);
      p.text.replace(m.capturedStart(), m.capturedLength(), m.captured(1));
      break;
    }
  }
  QString out;
  for (const auto& p : pieces) out += p.text;
  if (!limit.isEmpty()) {
    out = out.trimmed();
    bool semi = out.endsWith(';');
    if (semi) out.chop(1);
    out += QStringLiteral(" LIMIT ") + limit;
    if (semi) out += ';';
  }
  return out;
}

}  // namespace standin
