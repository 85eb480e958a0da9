/*
 * Rewrites colon-named parameters as '?' and copies all other text as it is, listing the
 * upper-cased names in order so values can be bound by position.
 */
#include "core/db/SqlText.h"

namespace db {

static bool isNameChar(QChar c) { return c.isLetterOrNumber() || c == '_'; }

PositionalSql toPositional(const QString& sql) {
  PositionalSql out;
  out.text.reserve(sql.size());
  const int n = sql.size();
  int i = 0;
  while (i < n) {
    const QChar c = sql[i];
    if (c == '\'' || c == '"' || c == '[') {
      const QChar close = (c == '[') ? QChar(']') : c;
      out.text += c;
      ++i;
      while (i < n) {
        out.text += sql[i];
        if (sql[i] == close) {
          // A doubled quote stays inside the literal, but "]]" is not treated that way and ends a
          // bracketed name.
          if (i + 1 < n && sql[i + 1] == close && close != ']') {  // doubled quote
            out.text += sql[i + 1];
            i += 2;
            continue;
          }
          ++i;
          break;
        }
        ++i;
      }
      continue;
    }
    if (c == '-' && i + 1 < n && sql[i + 1] == '-') {
      while (i < n && sql[i] != '\n') out.text += sql[i++];
      continue;
    }
    if (c == '/' && i + 1 < n && sql[i + 1] == '*') {
      // An unclosed comment is copied through to the end of the text.
      const int end = sql.indexOf(QLatin1String("*/"), i + 2);
      const int stop = end < 0 ? n : end + 2;
      out.text += sql.mid(i, stop - i);
      i = stop;
      continue;
    }
    // The previous-colon test leaves a "::" cast such as x::int untouched.
    if (c == ':' && i + 1 < n && isNameChar(sql[i + 1]) && !(i > 0 && sql[i - 1] == ':')) {
      int j = i + 1;
      while (j < n && isNameChar(sql[j])) ++j;
      out.names << sql.mid(i + 1, j - i - 1).toUpper();
      out.text += '?';
      i = j;
      continue;
    }
    out.text += c;
    ++i;
  }
  return out;
}

}  // namespace db
