/*
 * Works out SQL type names for result columns of SQLite SELECT statements that have no declared
 * type, and types single values and expressions. A tokenizer splits the statement text, and Typer
 * walks the tokens as a precedence-climbing parser, giving each result column a Kind. typeSelect
 * runs two passes. The first collects the column references, and declaredTypes then prepares a
 * probe SELECT over the same FROM clause to ask SQLite their declared types. The second pass types
 * the columns with them. resultTypes fills only the empty entries of the caller's list and caches
 * the outcome per statement text and parameter types behind a mutex.
 */
#include "server/ResultTypes.h"

#include <QHash>
#include <QMutex>
#include <QSet>
#include <sqlite3.h>

namespace standin {
namespace {

// ---- tokens of SQLite's dialect ----

struct Tok {
  // A default-made token is End, the kind that stops every scanning loop of the parser.
  enum Kind { Word, Name, String, Number, Param, Blob, Op, End } kind = End;
  // For a Number the text is "R" or "I", telling real from integer; String, Blob and Param tokens
  // carry no text.
  QString text;  // a word upper-cased; a quoted name without its quotes
  // Character offsets into the statement, with `to` one past the token's last character; CAST and
  // declaredTypes cut text by them.
  int from = 0, to = 0;  // place in the statement text
};

// Any character at or above 0x80 counts as a letter, so identifiers written in non-ASCII letters
// stay one word.
bool isWordStart(QChar c) { return c.isLetter() || c == '_' || c.unicode() >= 0x80; }
bool isWordChar(QChar c) { return isWordStart(c) || c.isDigit() || c == '$'; }

// Whitespace and comments produce no tokens, and a final End token at offset n is always appended
// for the parser to stop at.
QVector<Tok> tokenize(const QString& s) {
  QVector<Tok> out;
  const int n = s.size();
  int i = 0;
  auto add = [&](Tok::Kind k, int from, int to, QString text) { out.append({k, std::move(text), from, to}); };
  while (i < n) {
    const QChar c = s[i];
    if (c.isSpace()) { ++i; continue; }
    // A line comment runs up to the newline, which is then skipped as whitespace.
    if (c == '-' && i + 1 < n && s[i + 1] == '-') {
      while (i < n && s[i] != '\n') ++i;
      continue;
    }
    if (c == '/' && i + 1 < n && s[i + 1] == '*') {
      // An unterminated block comment swallows the rest of the text.
      const int end = s.indexOf(QLatin1String("*/"), i + 2);
      i = end < 0 ? n : end + 2;
      continue;
    }
    const int start = i;
    // X'..' is checked before words, or the x would start a word token.
    if ((c == 'x' || c == 'X') && i + 1 < n && s[i + 1] == '\'') {
      const int end = s.indexOf('\'', i + 2);
      i = end < 0 ? n : end + 1;
      add(Tok::Blob, start, i, {});
      continue;
    }
    if (c == '\'') {
      ++i;
      while (i < n) {
        // A doubled quote is an escaped quote inside the literal, so 'it''s' stays one token.
        if (s[i] == '\'' && i + 1 < n && s[i + 1] == '\'') { i += 2; continue; }
        if (s[i] == '\'') break;
        ++i;
      }
      // Steps past the closing quote. On an unterminated literal i becomes n + 1, which the qMin
      // below clamps.
      ++i;
      add(Tok::String, start, qMin(i, n), {});
      continue;
    }
    if (c == '"' || c == '[' || c == '`') {
      // [name] closes with ']', "name" and `name` with their own character. The inner text is
      // upper-cased, so "cari" becomes CARI; qMax guards a lone opening quote at the end of the
      // text.
      const QChar close = c == '[' ? QChar(']') : c;
      const int end = s.indexOf(close, i + 1);
      i = end < 0 ? n : end + 1;
      add(Tok::Name, start, i, s.mid(start + 1, qMax(0, i - start - 2)).toUpper());
      continue;
    }
    if (c.isDigit() || (c == '.' && i + 1 < n && s[i + 1].isDigit())) {
      bool real = false;
      // A hex literal such as 0x1F takes letters and digits after the prefix and counts as an
      // integer.
      if (c == '0' && i + 1 < n && (s[i + 1] == 'x' || s[i + 1] == 'X')) {
        i += 2;
        while (i < n && s[i].isLetterOrNumber()) ++i;
      } else {
        // Digits, dots and underscores form the number, and a dot or an exponent makes it real:
        // "12" gives I, "1.5" and "1e3" give R.
        for (; i < n && (s[i].isDigit() || s[i] == '.' || s[i] == '_'); ++i)
          if (s[i] == '.') real = true;
        if (i < n && (s[i] == 'e' || s[i] == 'E')) {
          real = true;
          ++i;
          if (i < n && (s[i] == '+' || s[i] == '-')) ++i;
          while (i < n && s[i].isDigit()) ++i;
        }
      }
      add(Tok::Number, start, i, real ? QStringLiteral("R") : QStringLiteral("I"));
      continue;
    }
    // A bare ? or ?1, or :name, @name and $name, each make one Param token; a ':' not followed by
    // a word character falls through to the operator case.
    if (c == '?' || ((c == ':' || c == '@' || c == '$') && i + 1 < n && isWordChar(s[i + 1]))) {
      ++i;
      while (i < n && isWordChar(s[i])) ++i;
      add(Tok::Param, start, i, {});
      continue;
    }
    if (isWordStart(c)) {
      while (i < n && isWordChar(s[i])) ++i;
      // Words are upper-cased, so every keyword test below compares against upper-case text.
      add(Tok::Word, start, i, s.mid(start, i - start).toUpper());
      continue;
    }
    // A two-character operator wins over its first character, and "->" followed by '>' becomes
    // "->>". Anything else, such as '(', ',' or ';', is a one-character Op.
    static const char* const twoChar[] = {"||", "<=", ">=", "<>", "!=", "==", "<<", ">>", "->"};
    QString op(c);
    for (const char* t : twoChar)
      if (i + 1 < n && s[i] == QLatin1Char(t[0]) && s[i + 1] == QLatin1Char(t[1])) op = QString::fromLatin1(t);
    if (op == QLatin1String("->") && i + 2 < n && s[i + 2] == '>') op = QStringLiteral("->>");
    i += int(op.size());
    add(Tok::Op, start, i, op);
  }
  out.append({Tok::End, {}, n, n});
  return out;
}

// ---- kinds ----

enum Kind { kNull, kInteger, kReal, kNumeric, kText, kBlob, kDate, kDateTime, kUnknown };

// kUnknown maps to an empty name, meaning no type could be found; a bare NULL reports INTEGER.
const char* nameOf(Kind k) {
  switch (k) {
    case kNull: return "INTEGER";  // a bare NULL: SQL Server types it as int
    case kInteger: return "INTEGER";
    case kReal: return "REAL";
    case kNumeric: return "NUMERIC";
    case kText: return "TEXT";
    case kBlob: return "BLOB";
    case kDate: return "DATE";
    case kDateTime: return "DATETIME";
    default: return "";
  }
}

// A declared type name's kind (SQLite's affinity rules, with the date types told apart).
Kind kindOfType(const QString& rawName) {
  // The order of tests follows SQLite's affinity order: INT before CHAR/CLOB/TEXT, then
  // BLOB/BINARY, then REAL/FLOA/DOUB, else NUMERIC. So "BIGINT" gives kInteger, "VARCHAR(20)"
  // gives kText and "DECIMAL(18,2)" gives kNumeric. The date tests come first, and an empty name
  // gives kUnknown.
  const QString t = rawName.trimmed().toUpper();
  if (t.isEmpty()) return kUnknown;
  if (t == QLatin1String("DATE")) return kDate;
  if (t.startsWith(QLatin1String("DATETIME")) || t.startsWith(QLatin1String("TIMESTAMP")) ||
      t.startsWith(QLatin1String("SMALLDATETIME")))
    return kDateTime;
  if (t.contains(QLatin1String("INT"))) return kInteger;
  if (t.contains(QLatin1String("CHAR")) || t.contains(QLatin1String("CLOB")) || t.contains(QLatin1String("TEXT")))
    return kText;
  if (t.contains(QLatin1String("BLOB")) || t.contains(QLatin1String("BINARY"))) return kBlob;
  if (t.contains(QLatin1String("REAL")) || t.contains(QLatin1String("FLOA")) || t.contains(QLatin1String("DOUB")))
    return kReal;
  return kNumeric;
}

// Inner quotes are doubled and the part wrapped in quotes; references are keyed in this form, so
// s.STOK_KODU becomes "S"."STOK_KODU".
QString quoted(const QString& part) {
  QString q = part;
  q.replace('"', QLatin1String("\"\""));
  return '"' + q + '"';
}

bool isNumber(Kind k) { return k == kInteger || k == kReal || k == kNumeric; }

// The kind that holds the values of both (a CASE's branches, ISNULL's arguments).
Kind merge(Kind a, Kind b) {
  // A null is neutral. (kInteger, kReal) gives kReal, (kInteger, kNumeric) gives kNumeric, (kDate,
  // kDateTime) gives kDateTime, (kText, kInteger) gives kText, and a blob with any other kind
  // gives kUnknown.
  if (a == kNull) return b;
  if (b == kNull || a == b) return a;
  if (a == kUnknown || b == kUnknown) return kUnknown;
  if (isNumber(a) && isNumber(b)) return (a == kNumeric || b == kNumeric) ? kNumeric : kReal;
  if ((a == kDate || a == kDateTime) && (b == kDate || b == kDateTime)) return kDateTime;
  if (a == kBlob || b == kBlob) return kUnknown;
  return kText;  // text and a number or a date: every value keeps its text form
}

// Arithmetic: integers stay integers (SQLite divides them as integers), a real makes a real.
Kind arithmetic(Kind a, Kind b) {
  // A null with a number takes that number's kind, a null with anything else gives kNumeric, and
  // two nulls stay null. Also kInteger with kReal gives kReal, kReal with kUnknown gives kNumeric,
  // and kInteger with kText gives kNumeric.
  if (a == kNull || b == kNull) return a == kNull ? (b == kNull ? kNull : (isNumber(b) ? b : kNumeric)) : (isNumber(a) ? a : kNumeric);
  if (a == kInteger && b == kInteger) return kInteger;
  if (a == kReal || b == kReal) return (a == kUnknown || b == kUnknown) ? kNumeric : kReal;
  return kNumeric;
}

// Words that may follow a result column without being its alias, so the alias step in selectCore
// does not swallow FROM or AS.
const QSet<QString>& wordsEndingAColumn() {
  static const QSet<QString> s{"FROM", "WHERE", "GROUP", "HAVING", "WINDOW", "ORDER", "LIMIT", "UNION",
                               "INTERSECT", "EXCEPT", "AS"};
  return s;
}

// ---- the parser ----

class Typer;
// Declared ahead because Typer::primary calls it back for scalar subqueries.
QVector<Kind> typeSelect(sqlite3* db, const QVector<Tok>& t, const QString& text, int withEnd, int& p,
                         int* withEndOut = nullptr, int* starsOut = nullptr, const QStringList* parameters = nullptr);

// Holds a token cursor that every method advances through the int& p it is given. It reads the
// tokens and text by reference, so a Typer must not outlive them.
class Typer {
 public:
  Typer(sqlite3* db, const QVector<Tok>& toks, const QString& text, int withEnd)
      : withEnd(withEnd), db(db), t(toks), text(text) {}

  // Column references met while typing (for the caller to look up), and their declared types.
  QStringList wanted;
  // Keyed by the quoted, dotted reference text built by reference(); the value is SQLite's
  // declared type, empty when the column has none.
  QHash<QString, QString> declared;
  // The kinds of the bound values, by the parameter's place among the statement's parameters.
  QStringList parameters;

  // Parses a unary operand, then takes binary operators whose precedence is at least minPrec. Each
  // right side is parsed at prec + 1, so operators of one level associate left. Example: in 1 +
  // 2.5 the + has precedence 8, the right side 2.5 is kReal, and arithmetic(kInteger, kReal) gives
  // kReal.
  Kind expr(int& p, int minPrec = 0) {
    Kind left = unary(p);
    for (;;) {
      const Tok& k = t[p];
      bool negated = false;
      int q = p;
      // NOT joins the following IN, LIKE, GLOB, REGEXP, MATCH, BETWEEN or NULL into one operator;
      // any other NOT ends the expression here.
      if (k.kind == Tok::Word && k.text == QLatin1String("NOT") && t[p + 1].kind == Tok::Word) {
        static const QSet<QString> after{"IN", "LIKE", "GLOB", "REGEXP", "MATCH", "BETWEEN", "NULL"};
        if (!after.contains(t[p + 1].text)) return left;
        negated = true;
        q = p + 1;
      }
      const Tok& op = t[q];
      const int prec = precedence(op);
      if (prec < 0 || prec < minPrec) return left;
      p = q + 1;
      Q_UNUSED(negated);
      if (op.kind == Tok::Word) {
        const QString& w = op.text;
        // Logical results are 0 or 1, so the right side is parsed only to move the cursor.
        if (w == QLatin1String("OR") || w == QLatin1String("AND")) {
          expr(p, prec + 1);
          left = kInteger;
        } else if (w == QLatin1String("ISNULL") || w == QLatin1String("NOTNULL") || w == QLatin1String("NULL")) {
          left = kInteger;
        } else if (w == QLatin1String("IS")) {
          if (t[p].kind == Tok::Word && t[p].text == QLatin1String("NOT")) ++p;
          // Skips both DISTINCT and FROM of IS [NOT] DISTINCT FROM.
          if (t[p].kind == Tok::Word && t[p].text == QLatin1String("DISTINCT")) p += 2;  // DISTINCT FROM
          expr(p, prec + 1);
          left = kInteger;
        } else if (w == QLatin1String("IN")) {
          // A parenthesised list or subquery is skipped whole; IN followed by a table name reads
          // it as a reference, which may add it to wanted.
          if (t[p].kind == Tok::Op && t[p].text == QLatin1String("(")) skipGroup(p);
          else reference(p);
          left = kInteger;
        } else if (w == QLatin1String("BETWEEN")) {
          // Both bounds are parsed at precedence 5, so BETWEEN's own AND (precedence 2) is not
          // taken as a logical AND but consumed just below.
          expr(p, prec + 1);
          if (t[p].kind == Tok::Word && t[p].text == QLatin1String("AND")) ++p;
          expr(p, prec + 1);
          left = kInteger;
        } else if (w == QLatin1String("COLLATE")) {
          ++p;  // the collation's name: the kind stays
        } else {  // LIKE GLOB REGEXP MATCH [ESCAPE x]
          expr(p, prec + 1);
          if (t[p].kind == Tok::Word && t[p].text == QLatin1String("ESCAPE")) {
            ++p;
            expr(p, prec + 1);
          }
          left = kInteger;
        }
        continue;
      }
      const QString& o = op.text;
      const Kind right = expr(p, prec + 1);
      if (o == QLatin1String("||")) left = kText;
      else if (o == QLatin1String("+") || o == QLatin1String("-") || o == QLatin1String("*") ||
               o == QLatin1String("/"))
        left = arithmetic(left, right);
      else if (o == QLatin1String("->") || o == QLatin1String("->>")) left = kUnknown;
      else left = kInteger;  // % & | << >> and the comparisons
    }
  }

  // The kinds of a SELECT's result columns from `p` (at SELECT, VALUES or WITH); p ends after it.
  QVector<Kind> select(int& p) {
    // Only a WITH at token 0 is the statement's own. Its text up to the first token after the CTEs
    // becomes withEnd, which declaredTypes puts in front of every probe; a WITH nested inside a
    // subquery is skipped without changing it.
    if (word(p, "WITH")) {
      const bool top = p == 0;  // the statement's own WITH: its tables serve every lookup
      skipWith(p);
      if (top) withEnd = t[p].from;
    }
    QVector<Kind> kinds;
    // The first core sets the kinds, and each later compound member merges with them column by
    // column: SELECT 1 UNION SELECT 2.5 gives kReal. Extra columns of a later core are ignored.
    for (bool first = true;; first = false) {
      QVector<Kind> core = selectCore(p, first);
      if (first) kinds = core;
      else
        for (int i = 0; i < kinds.size() && i < core.size(); ++i) kinds[i] = merge(kinds[i], core[i]);
      if (word(p, "UNION")) {
        ++p;
        if (word(p, "ALL")) ++p;
      } else if (word(p, "INTERSECT") || word(p, "EXCEPT")) {
        ++p;
      } else {
        break;
      }
    }
    // ORDER BY / LIMIT of the compound: up to the end of this SELECT
    while (t[p].kind != Tok::End && !(t[p].kind == Tok::Op && (t[p].text == QLatin1String(")") || t[p].text == QLatin1String(";")))) {
      if (t[p].kind == Tok::Op && t[p].text == QLatin1String("(")) skipGroup(p);
      else ++p;
    }
    return kinds;
  }

  int withEnd = 0;  // where the leading WITH clause of the statement ends (its text starts at 0)

 private:
  bool word(int p, const char* w) const { return t[p].kind == Tok::Word && t[p].text == QLatin1String(w); }
  bool op(int p, const char* o) const { return t[p].kind == Tok::Op && t[p].text == QLatin1String(o); }

  // A higher number binds tighter, and -1 ends the expression. Equality sits with IS, IN and LIKE
  // at 4, ordering comparisons at 5, bit operators at 7, + - at 8, * / % at 9, || and JSON arrows
  // at 10, and COLLATE at 11. Unary operands are parsed at 12, so they take only a primary.
  static int precedence(const Tok& k) {
    if (k.kind == Tok::Word) {
      const QString& w = k.text;
      if (w == QLatin1String("OR")) return 1;
      if (w == QLatin1String("AND")) return 2;
      if (w == QLatin1String("IS") || w == QLatin1String("IN") || w == QLatin1String("LIKE") ||
          w == QLatin1String("GLOB") || w == QLatin1String("MATCH") || w == QLatin1String("REGEXP") ||
          w == QLatin1String("BETWEEN") || w == QLatin1String("ISNULL") || w == QLatin1String("NOTNULL") ||
          w == QLatin1String("NULL"))
        return 4;
      if (w == QLatin1String("COLLATE")) return 11;
      return -1;
    }
    if (k.kind != Tok::Op) return -1;
    const QString& o = k.text;
    if (o == QLatin1String("=") || o == QLatin1String("==") || o == QLatin1String("!=") || o == QLatin1String("<>"))
      return 4;
    if (o == QLatin1String("<") || o == QLatin1String("<=") || o == QLatin1String(">") || o == QLatin1String(">="))
      return 5;
    if (o == QLatin1String("&") || o == QLatin1String("|") || o == QLatin1String("<<") || o == QLatin1String(">>"))
      return 7;
    if (o == QLatin1String("+") || o == QLatin1String("-")) return 8;
    if (o == QLatin1String("*") || o == QLatin1String("/") || o == QLatin1String("%")) return 9;
    if (o == QLatin1String("||") || o == QLatin1String("->") || o == QLatin1String("->>")) return 10;
    return -1;
  }

  // Counts nesting depth. An unbalanced group stops on the End token without moving past it.
  void skipGroup(int& p) {  // at "(": past its ")"
    int depth = 0;
    do {
      if (op(p, "(")) ++depth;
      else if (op(p, ")")) --depth;
      if (t[p].kind == Tok::End) return;
      ++p;
    } while (depth > 0);
  }

  // For each CTE, skips the name and any column list up to AS, an optional NOT MATERIALIZED, and
  // the parenthesised body; a comma starts the next CTE. The cursor ends at the main SELECT.
  void skipWith(int& p) {
    ++p;
    if (word(p, "RECURSIVE")) ++p;
    for (;;) {
      while (t[p].kind != Tok::End && !word(p, "AS")) {
        if (op(p, "(")) skipGroup(p);
        else ++p;
      }
      ++p;  // AS
      while (word(p, "NOT") || word(p, "MATERIALIZED")) ++p;
      if (op(p, "(")) skipGroup(p);
      if (!op(p, ",")) break;
      ++p;
    }
  }

  // A VALUES list is typed like a compound: the first row sets the kinds and later rows merge into
  // them. The inner `first` shadows the parameter for that loop.
  QVector<Kind> selectCore(int& p, bool first) {
    QVector<Kind> kinds;
    // Stars are counted only for the first core, the one whose columns computeTypes matches.
    if (first) stars = 0;
    if (word(p, "VALUES")) {
      ++p;
      for (bool first = true; op(p, "("); first = false) {
        ++p;
        int i = 0;
        for (;;) {
          const Kind k = expr(p);
          if (first) kinds << k;
          else if (i < kinds.size()) kinds[i] = merge(kinds[i], k);
          ++i;
          if (!op(p, ",")) break;
          ++p;
        }
        if (op(p, ")")) ++p;
        if (!op(p, ",")) break;
        ++p;
      }
      return kinds;
    }
    if (!word(p, "SELECT")) return kinds;
    ++p;
    if (word(p, "DISTINCT") || word(p, "ALL")) ++p;
    for (;;) {
      // "*" or "t.*" stands for an unknown number of columns, so it gets one kUnknown placeholder
      // and is counted.
      if (op(p, "*") || (t[p + 1].kind == Tok::Op && t[p + 1].text == QLatin1String(".") && op(p + 2, "*"))) {
        // every column of a table: each one is a declared column, counted by the statement
        p += op(p, "*") ? 1 : 3;
        kinds << kUnknown;
        if (first) ++stars;
      } else {
        kinds << expr(p);
        if (word(p, "AS")) ++p;
        // A bare word is taken as an alias unless it is a clause keyword; a quoted name or a
        // string literal is one too.
        if ((t[p].kind == Tok::Word && !wordsEndingAColumn().contains(t[p].text)) || t[p].kind == Tok::Name ||
            t[p].kind == Tok::String)
          ++p;  // the alias
      }
      if (!op(p, ",")) break;
      ++p;
    }
    // FROM ... WHERE ... GROUP BY ... up to the core's end
    if (first && word(p, "FROM")) m_from = p;
    while (t[p].kind != Tok::End && !op(p, ")") && !op(p, ";") && !word(p, "UNION") && !word(p, "INTERSECT") &&
           !word(p, "EXCEPT") && !word(p, "ORDER") && !word(p, "LIMIT")) {
      if (first && m_from >= 0 && m_fromEnd < 0 &&
          (word(p, "WHERE") || word(p, "GROUP") || word(p, "HAVING") || word(p, "WINDOW")))
        m_fromEnd = p;
      if (op(p, "(")) skipGroup(p);
      else ++p;
    }
    if (first && m_from >= 0 && m_fromEnd < 0) m_fromEnd = p;
    return kinds;
  }

 public:
  // Token indexes of the first core's FROM clause, -1 when it has none; public so declaredTypes
  // can cut the probe text by them.
  int m_from = -1, m_fromEnd = -1;  // the first core's FROM clause, in tokens
  int stars = 0;                    // "*" and "t.*" among the first core's columns

 private:
  // Builds the dotted, quoted key, such as "S"."STOK_KODU". A name not yet in declared is queued
  // once in wanted and typed kUnknown; in the second pass declared holds SQLite's answer, and an
  // empty declared type still gives kUnknown.
  Kind reference(int& p) {
    QString name, last;
    for (;;) {
      last = t[p].text;
      name += quoted(last);
      ++p;
      // Stops unless a dot is followed by a word or quoted name, so "t.*" is left for selectCore.
      if (!op(p, ".") || (t[p + 1].kind != Tok::Word && t[p + 1].kind != Tok::Name)) break;
      name += '.';
      ++p;
    }
    if (last == QLatin1String("ROWID") || last == QLatin1String("OID") || last == QLatin1String("_ROWID_"))
      return kInteger;
    if (!declared.contains(name)) {
      if (!wanted.contains(name)) wanted << name;
      return kUnknown;
    }
    return kindOfType(declared.value(name));
  }

  // Types each argument, skipping DISTINCT and count's lone "*", an ORDER BY inside the argument
  // list, and any FILTER or OVER clause; the result kind then depends on the name.
  Kind function(const QString& name, int& p) {
    ++p;  // (
    QVector<Kind> args;
    if (word(p, "DISTINCT")) ++p;
    if (op(p, "*")) ++p;
    while (!op(p, ")") && t[p].kind != Tok::End) {
      args << expr(p);
      if (word(p, "ORDER")) {  // group_concat(x ORDER BY y)
        while (!op(p, ")") && t[p].kind != Tok::End) {
          if (op(p, "(")) skipGroup(p);
          else ++p;
        }
        break;
      }
      if (!op(p, ",")) break;
      ++p;
    }
    if (op(p, ")")) ++p;
    if (word(p, "FILTER") && op(p + 1, "(")) {
      ++p;
      skipGroup(p);
    }
    if (word(p, "OVER")) {
      ++p;
      if (op(p, "(")) skipGroup(p);
      else ++p;
    }
    auto first = [&] { return args.isEmpty() ? kUnknown : args.first(); };
    auto all = [&](int from) {
      Kind k = kNull;
      for (int i = from; i < args.size(); ++i) k = merge(k, args[i]);
      return args.size() > from ? k : kUnknown;
    };
    static const QSet<QString> integers{"COUNT", "LENGTH", "OCTET_LENGTH", "INSTR", "UNICODE", "RANDOM", "CHANGES",
                                        "TOTAL_CHANGES", "LAST_INSERT_ROWID", "SIGN", "ROW_NUMBER", "RANK",
                                        "DENSE_RANK", "NTILE", "UNIXEPOCH", "GLOB", "LIKE"};
    static const QSet<QString> reals{"AVG", "TOTAL", "JULIANDAY", "ROUND", "PERCENT_RANK", "CUME_DIST", "PI",
                                     "SQRT", "EXP", "LN", "LOG", "LOG10", "LOG2", "POW", "POWER", "SIN", "COS",
                                     "TAN", "ASIN", "ACOS", "ATAN", "ATAN2", "DEGREES", "RADIANS", "CEIL",
                                     "CEILING", "FLOOR", "MOD", "TRUNC", "AF_YASLANDIRMATOPLAMI"};
    static const QSet<QString> texts{"LOWER", "UPPER", "TRIM", "LTRIM", "RTRIM", "SUBSTR", "SUBSTRING", "REPLACE",
                                     "PRINTF", "FORMAT", "QUOTE", "CHAR", "HEX", "GROUP_CONCAT", "STRING_AGG",
                                     "TYPEOF", "SOUNDEX", "TIME", "STRFTIME", "CONCAT", "CONCAT_WS", "AF_ENGCHANGE",
                                     "SQL_RIGHT", "AF_EBELGE", "JSON", "JSON_ARRAY", "JSON_OBJECT",
                                     "JSON_EXTRACT", "JSON_GROUP_ARRAY", "JSON_GROUP_OBJECT", "JSON_QUOTE",
                                     "SQLITE_VERSION", "LTRIM", "RTRIM"};
    static const QSet<QString> blobs{"ZEROBLOB", "RANDOMBLOB", "UNHEX"};
    static const QSet<QString> widest{"MIN", "MAX", "COALESCE", "IFNULL", "FIRST_VALUE", "LAST_VALUE",
                                      "NTH_VALUE", "LIKELY", "UNLIKELY", "LIKELIHOOD", "NULLIF", "LAG", "LEAD"};
    // A name found in none of the sets, such as a function defined by the application, falls to
    // kUnknown at the end.
    if (integers.contains(name)) return kInteger;
    if (reals.contains(name)) return kReal;
    if (texts.contains(name)) return kText;
    if (blobs.contains(name)) return kBlob;
    if (name == QLatin1String("DATE")) return kDate;
    if (name == QLatin1String("DATETIME") || name == QLatin1String("SQL_GETDATE")) return kDateTime;
    // Follows the first argument: SUM over a REAL column gives kReal, a NULL argument gives
    // kInteger, and a text argument gives kNumeric.
    if (name == QLatin1String("SUM") || name == QLatin1String("ABS")) {
      const Kind k = first();
      return k == kNull ? kInteger : (isNumber(k) ? k : (k == kUnknown ? kUnknown : kNumeric));
    }
    // The condition, argument 0, is left out; only the two branches are merged.
    if (name == QLatin1String("IIF")) return all(1);
    // These names also appear in widest, but are tested first, so they take their first argument's
    // kind instead of merging all arguments.
    if (name == QLatin1String("NULLIF") || name == QLatin1String("LAG") || name == QLatin1String("LEAD") ||
        name == QLatin1String("NTH_VALUE") || name == QLatin1String("LIKELIHOOD"))
      return first();
    if (widest.contains(name)) return all(0);
    return kUnknown;
  }

  // Unary minus or plus keeps a number's kind and turns text into kNumeric. NOT parses its operand
  // at 3, so NOT a = b AND c negates a = b only.
  Kind unary(int& p) {
    const Tok& k = t[p];
    if (k.kind == Tok::Op && (k.text == QLatin1String("-") || k.text == QLatin1String("+"))) {
      ++p;
      const Kind v = expr(p, 12);
      return isNumber(v) || v == kNull || v == kUnknown ? v : kNumeric;
    }
    if (k.kind == Tok::Op && k.text == QLatin1String("~")) {
      ++p;
      expr(p, 12);
      return kInteger;
    }
    if (k.kind == Tok::Word && k.text == QLatin1String("NOT")) {
      ++p;
      expr(p, 3);
      return kInteger;
    }
    return primary(p);
  }

  Kind primary(int& p) {
    const Tok& k = t[p];
    switch (k.kind) {
      case Tok::Number: ++p; return k.text == QLatin1String("R") ? kReal : kInteger;
      case Tok::String: ++p; return kText;
      case Tok::Blob: ++p; return kBlob;
      case Tok::Param: {
        int index = 0;
        // The index counts Param tokens from the statement's start, so ?, :name and @name share
        // one numbering by position, and a name used twice takes two places. An empty entry means
        // a NULL was bound.
        for (int i = 0; i < p; ++i) index += t[i].kind == Tok::Param ? 1 : 0;
        ++p;
        if (index >= parameters.size()) return kUnknown;
        return parameters[index].isEmpty() ? kNull : kindOfType(parameters[index]);
      }
      case Tok::End: return kUnknown;
      case Tok::Op:
        if (k.text == QLatin1String("(")) {
          ++p;
          if (word(p, "SELECT") || word(p, "WITH") || word(p, "VALUES")) {
            // a scalar subquery: the kind of its one column, its names looked up in its own FROM
            const QVector<Kind> kinds = typeSelect(db, t, text, withEnd, p, nullptr, nullptr, &parameters);
            if (op(p, ")")) ++p;
            return kinds.isEmpty() ? kUnknown : kinds.first();
          }
          Kind v = expr(p);
          // A row value such as (a, b) has no single kind.
          if (op(p, ",")) {  // a row value
            while (!op(p, ")") && t[p].kind != Tok::End) ++p;
            v = kUnknown;
          }
          if (op(p, ")")) ++p;
          return v;
        }
        // Any other operator token here is skipped, so parsing moves on instead of stalling.
        ++p;
        return kUnknown;
      case Tok::Word: {
        const QString& w = k.text;
        if (w == QLatin1String("NULL")) { ++p; return kNull; }
        if (w == QLatin1String("TRUE") || w == QLatin1String("FALSE")) { ++p; return kInteger; }
        if (w == QLatin1String("CURRENT_DATE")) { ++p; return kDate; }
        if (w == QLatin1String("CURRENT_TIMESTAMP")) { ++p; return kDateTime; }
        // CURRENT_TIME is typed as text, since no time-only kind exists here.
        if (w == QLatin1String("CURRENT_TIME")) { ++p; return kText; }
        if (w == QLatin1String("EXISTS") && op(p + 1, "(")) {
          ++p;
          skipGroup(p);
          return kInteger;
        }
        if (w == QLatin1String("CASE")) return caseExpr(p);
        if (w == QLatin1String("CAST") && op(p + 1, "(")) {
          p += 2;
          expr(p);
          if (word(p, "AS")) ++p;
          const int from = t[p].from;
          while (!op(p, ")") && t[p].kind != Tok::End) {
            if (op(p, "(")) skipGroup(p);
            else ++p;
          }
          // The kind comes from the written target type: CAST(x AS DECIMAL(10,2)) gives kNumeric.
          // The precision in parentheses is skipped before the text is cut.
          const Kind v = kindOfType(text.mid(from, t[p].from - from));
          if (op(p, ")")) ++p;
          return v;
        }
        // RAISE yields no value, so it is typed as a null.
        if (w == QLatin1String("RAISE") && op(p + 1, "(")) {
          ++p;
          skipGroup(p);
          return kNull;
        }
        if (op(p + 1, "(")) {
          ++p;
          return function(w, p);
        }
        // A word that is not followed by '(' and is not a literal keyword is a column reference,
        // possibly dotted.
        return reference(p);
      }
      case Tok::Name:
        return reference(p);
    }
    return kUnknown;
  }

  Kind caseExpr(int& p) {
    ++p;  // CASE
    // The base expression of a simple CASE and each WHEN condition are parsed only to move the
    // cursor.
    if (!word(p, "WHEN")) expr(p);
    Kind k = kNull;
    bool any = false;
    while (word(p, "WHEN")) {
      ++p;
      expr(p);
      if (word(p, "THEN")) ++p;
      k = merge(k, expr(p));
      any = true;
    }
    if (word(p, "ELSE")) {
      ++p;
      k = merge(k, expr(p));
    }
    if (word(p, "END")) ++p;
    // A missing ELSE leaves the merge with null neutral: CASE WHEN x THEN 1 ELSE 2.0 END gives
    // kReal. A CASE with no WHEN gives kUnknown.
    return any ? k : kUnknown;
  }

  sqlite3* db;
  const QVector<Tok>& t;
  const QString& text;
};

// The declared types of `refs` (column references valid in the FROM clause of the SELECT the
// typer read), asked of SQLite: a statement that selects just them is prepared, never run.
QHash<QString, QString> declaredTypes(sqlite3* db, const QString& text, const QVector<Tok>& toks, const Typer& typer) {
  QHash<QString, QString> out;
  const QStringList& refs = typer.wanted;
  // Nothing is looked up without references, a FROM clause or a connection; expressionType passes
  // no connection.
  if (refs.isEmpty() || typer.m_from < 0 || !db) return out;
  const QString with = text.left(typer.withEnd);
  const int from = toks[typer.m_from].from;
  const int to = toks[typer.m_fromEnd].from;
  auto probe = [&](const QStringList& names) -> bool {
    // Example: for SELECT s.A + 1 FROM T s WHERE ..., the probe reads SELECT "S"."A" FROM T s,
    // with the leading WITH text in front when there is one.
    const QString sql = with + QStringLiteral(" SELECT ") + names.join(QLatin1String(", ")) + ' ' + text.mid(from, to - from);
    const QByteArray utf8 = sql.toUtf8();
    sqlite3_stmt* st = nullptr;
    // A failed prepare, as when a name does not resolve, still finalizes the statement, which
    // sqlite3_finalize accepts even when it is null.
    if (sqlite3_prepare_v2(db, utf8.constData(), int(utf8.size()), &st, nullptr) != SQLITE_OK || !st) {
      sqlite3_finalize(st);
      return false;
    }
    for (int i = 0; i < names.size() && i < sqlite3_column_count(st); ++i) {
      const char* d = sqlite3_column_decltype(st, i);
      // A column SQLite reports with no declared type is stored as an empty string.
      out.insert(names[i], d ? QString::fromUtf8(d) : QString());
    }
    sqlite3_finalize(st);
    return true;
  };
  if (probe(refs)) return out;
  // Probing each name alone keeps the types of those that resolve when one, such as an outer
  // column of a correlated subquery, makes the joint probe fail.
  for (const QString& r : refs) probe({r});  // one of them does not resolve here (an outer column)
  return out;
}

// Types the SELECT at `p` in two passes: the first finds the columns its expressions name, the
// second types the expressions with their declared types.
QVector<Kind> typeSelect(sqlite3* db, const QVector<Tok>& t, const QString& text, int withEnd, int& p,
                         int* withEndOut, int* starsOut, const QStringList* parameters) {
  Typer first(db, t, text, withEnd);
  if (parameters) first.parameters = *parameters;
  // The first pass reads from a copy of p, so the second pass reads the same tokens, and its end
  // position is the one the caller gets back.
  int q = p;
  first.select(q);
  // Gets the first pass's withEnd, so a top-level WITH found there is put in front of the probes.
  Typer second(db, t, text, first.withEnd);
  second.parameters = first.parameters;
  second.declared = declaredTypes(db, text, t, first);
  const QVector<Kind> kinds = second.select(p);
  if (withEndOut) *withEndOut = first.withEnd;
  if (starsOut) *starsOut = second.stars;
  return kinds;
}

QStringList computeTypes(sqlite3* db, const QString& text, const QStringList& declared, const QStringList& parameters) {
  const int n = int(declared.size());
  // Declared entries are kept; only empty ones are filled from the kinds, by position. kUnknown
  // fills an empty name and kNull fills INTEGER.
  QStringList types = declared;
  const QVector<Tok> toks = tokenize(text);
  int p = 0, stars = 0;
  const QVector<Kind> kinds = typeSelect(db, toks, text, 0, p, nullptr, &stars, &parameters);
  // A table's "*" stands for several declared columns: only a statement without one (or with
  // nothing computed after it) can be matched column by column.
  for (int i = 0; i < n && i < kinds.size(); ++i) {
    // Example: SELECT *, a + 1 FROM t over three columns has four declared entries but two kinds,
    // so nothing is filled. When the counts agree, each "*" stood for a single column.
    if (stars > 0 && kinds.size() != n) break;
    if (types[i].isEmpty()) types[i] = QString::fromLatin1(nameOf(kinds[i]));
  }
  return types;
}

}  // namespace

QStringList resultTypes(sqlite3* db, const QString& sql, const QStringList& declared, const QStringList& parameters) {
  // The cache is keyed by the statement text and the parameter types, joined with a unit
  // separator, so the same text with differently typed bindings is kept apart. A hit counts only
  // when the cached list has as many entries as `declared`.
  if (!declared.contains(QString())) return declared;  // every column a table's
  // The same statements come again and again: their types are kept (the schema is fixed while
  // the server runs).
  static QMutex mutex;
  static QHash<QString, QStringList> cache;
  const QString key = sql + QChar(0x1F) + parameters.join(',');
  {
    QMutexLocker lock(&mutex);
    if (const auto it = cache.constFind(key); it != cache.constEnd() && it->size() == declared.size()) return *it;
  }
  // The lock is released while typing, so two threads may compute the same key; both insert, and
  // the later one overwrites.
  const QStringList types = computeTypes(db, sql, declared, parameters);
  QMutexLocker lock(&mutex);
  // Past 2000 entries the whole cache is dropped rather than trimmed.
  if (cache.size() > 2000) cache.clear();
  cache.insert(key, types);
  return types;
}

namespace {
Kind kindNamed(const QString& name) {
  // An empty name stands for a NULL value, as valueType gives it, and is neutral in merge, unlike
  // kindOfType's kUnknown.
  if (name.isEmpty()) return kNull;
  return kindOfType(name);
}
}  // namespace

QString typeKind(const QString& declared) {
  const Kind k = kindOfType(declared);
  // Example: "VARCHAR(50)" gives "TEXT", "BIGINT" gives "INTEGER", "DECIMAL(18,2)" gives
  // "NUMERIC", and an empty name gives an empty result.
  return k == kUnknown ? QString() : QString::fromLatin1(nameOf(k));
}

QString valueType(const QVariant& v) {
  // An invalid or null value gives an empty name. Booleans count as INTEGER, and strings and all
  // other types not listed count as TEXT.
  if (!v.isValid() || v.isNull()) return {};
  switch (v.typeId()) {
    case QMetaType::Bool: case QMetaType::Int: case QMetaType::UInt: case QMetaType::Short: case QMetaType::UShort:
    case QMetaType::Long: case QMetaType::ULong: case QMetaType::LongLong: case QMetaType::ULongLong:
      return QStringLiteral("INTEGER");
    case QMetaType::Double: case QMetaType::Float: return QStringLiteral("REAL");
    case QMetaType::QByteArray: return QStringLiteral("BLOB");
    case QMetaType::QDate: return QStringLiteral("DATE");
    case QMetaType::QDateTime: return QStringLiteral("DATETIME");
    default: return QStringLiteral("TEXT");
  }
}

QString widerType(const QString& a, const QString& b) {
  // An empty name is a null: widerType("", "REAL") is "REAL" and widerType("INTEGER", "TEXT") is
  // "TEXT". A BLOB with TEXT, or two empty names, give an empty result.
  const Kind k = merge(kindNamed(a), kindNamed(b));
  return k == kNull || k == kUnknown ? QString() : QString::fromLatin1(nameOf(k));
}

QString expressionType(const QString& expression, const QHash<QString, QString>& columnTypes) {
  const QVector<Tok> toks = tokenize(expression);
  Typer typer(nullptr, toks, expression, 0);
  for (auto it = columnTypes.begin(); it != columnTypes.end(); ++it) {
    // Keys are split on '.' and each part quoted, matching the form reference() looks up, so
    // "s.fiyat" becomes "S"."FIYAT".
    QStringList parts = it.key().toUpper().split('.');
    for (QString& part : parts) part = quoted(part);
    typer.declared.insert(parts.join('.'), it.value());
  }
  int p = 0;
  // Only the expression starting at the first token is typed, and the rest of the text is ignored.
  // With {"s.fiyat": "REAL"}, "s.fiyat * 2" gives arithmetic(kReal, kInteger), which is REAL. With
  // no connection, a column missing from columnTypes stays kUnknown and gives an empty name.
  return QString::fromLatin1(nameOf(typer.expr(p)));
}

}  // namespace standin
