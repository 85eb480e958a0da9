#include "server/SqlFunctions.h"

#include <QDateTime>
#include <sqlite3.h>
#include <string>
#include <vector>

namespace standin {
namespace {

// Decodes one UTF-8 code point; advances p. Invalid bytes are taken as Latin-1.
char32_t decode(const unsigned char*& p, const unsigned char* end) {
  const unsigned char c = *p++;
  if (c < 0x80) return c;
  int extra = (c >= 0xF0) ? 3 : (c >= 0xE0) ? 2 : (c >= 0xC0) ? 1 : 0;
  if (extra == 0 || end - p < extra) return c;
  char32_t cp = c & (0x3F >> extra);
  for (int i = 0; i < extra; ++i) {
    if ((p[i] & 0xC0) != 0x80) return c;
    cp = (cp << 6) | (p[i] & 0x3F);
  }
  p += extra;
  return cp;
}

void encode(char32_t cp, std::string& out) {
  if (cp < 0x80) {
    out += char(cp);
  } else if (cp < 0x800) {
    out += char(0xC0 | (cp >> 6));
    out += char(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += char(0xE0 | (cp >> 12));
    out += char(0x80 | ((cp >> 6) & 0x3F));
    out += char(0x80 | (cp & 0x3F));
  } else {
    out += char(0xF0 | (cp >> 18));
    out += char(0x80 | ((cp >> 12) & 0x3F));
    out += char(0x80 | ((cp >> 6) & 0x3F));
    out += char(0x80 | (cp & 0x3F));
  }
}

// Upper case by Turkish rules.
char32_t foldCp(char32_t c) {
  if (c < 0x80) {
    if (c == 'i') return 0x130;
    if (c >= 'a' && c <= 'z') return c - 32;
    return c;
  }
  if (c == 0x131) return 'I';
  // The server keeps Turkish letters as code-page-1254 bytes, which read as these Latin-1
  // look-alikes; they are the same letters.
  if (c == 0xDE || c == 0xFE) return 0x15E;  // Þ þ = Ş ş
  if (c == 0xDD) return 0x130;               // Ý = İ
  if (c == 0xFD) return 'I';                 // ý = ı
  if (c == 0xD0 || c == 0xF0) return 0x11E;  // Ð ð = Ğ ğ
  if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 32;  // Latin-1 small letters
  if (c == 0xFF) return 0x178;
  if (c >= 0x100 && c <= 0x17F) {
    // Latin Extended-A: pairs of capital (even) and small (odd), shifted by one in 0x139-0x148
    // and 0x179-0x17E.
    if ((c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E)) return (c & 1) ? c : c - 1;
    if (c == 0x130 || c == 0x138 || c == 0x149 || c == 0x17F) return c;
    return (c & 1) ? c - 1 : c;
  }
  return c;
}

// Plain Latin letter for a folded Turkish one (and the code-page-1254 look-alikes).
char32_t plainCp(char32_t c) {
  switch (c) {
    case 0xC7: return 'C';   // Ç
    case 0x11E: return 'G';  // Ğ
    case 0x130: return 'I';  // İ
    case 0xD6: return 'O';   // Ö
    case 0x15E: return 'S';  // Ş
    case 0xDC: return 'U';   // Ü
    case 0xDE: return 'S';   // Þ
    case 0xDD: return 'I';   // Ý
    case 0xD0: return 'G';   // Ð
    default: return c;
  }
}

using Cps = std::vector<char32_t>;

void foldUtf8(const unsigned char* s, int n, Cps& out, bool plain, bool trimTrailing) {
  out.clear();
  const unsigned char* end = s + n;
  while (s < end) {
    char32_t c = foldCp(decode(s, end));
    out.push_back(plain ? plainCp(c) : c);
  }
  if (trimTrailing)
    while (!out.empty() && out.back() == ' ') out.pop_back();
}

Cps fromQString(const QString& s, bool plain, bool trimTrailing) {
  const QByteArray u = s.toUtf8();
  Cps out;
  foldUtf8(reinterpret_cast<const unsigned char*>(u.constData()), u.size(), out, plain, trimTrailing);
  return out;
}

QString toQString(const Cps& cps) {
  std::string s;
  for (char32_t c : cps) encode(c, s);
  return QString::fromStdString(s);
}

// Where a folded letter sorts: the Turkish alphabet (A B C Ç D E F G Ğ H I İ J ... O Ö P ... S Ş
// T U Ü V ... Z) as the distributor's Turkish collation orders it, with the Latin letters it lacks
// in their usual places. Characters before 'A' keep their places; everything else after Z. One
// weight per character, so equality is unchanged.
char32_t sortWeight(char32_t c) {
  // Places in the alphabet of A to Z (A B C | D E F G | H I | J ... O | P Q R S | T U | V ... Z),
  // leaving room for Ç, Ğ, İ, Ö, Ş and Ü after C, G, I, O, S and U.
  static constexpr unsigned char kLatin[26] = {0,  1,  2,  4,  5,  6,  7,  9,  10, 12, 13, 14, 15,
                                               16, 17, 19, 20, 21, 22, 24, 25, 27, 28, 29, 30, 31};
  if (c < 'A') return c;
  if (c <= 'Z') return 'A' + kLatin[c - 'A'];
  switch (c) {
    case 0xC7: return 'A' + 3;    // Ç
    case 0x11E: return 'A' + 8;   // Ğ
    case 0x130: return 'A' + 11;  // İ
    case 0xD6: return 'A' + 18;   // Ö
    case 0x15E: return 'A' + 23;  // Ş
    case 0xDC: return 'A' + 26;   // Ü
    default: return c + 0x100;
  }
}

int compareCps(const Cps& a, const Cps& b) {
  const size_t n = std::min(a.size(), b.size());
  for (size_t i = 0; i < n; ++i)
    if (a[i] != b[i]) return sortWeight(a[i]) < sortWeight(b[i]) ? -1 : 1;
  return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

// Matches one pattern element at p against c; sets `next` to the element's end. -1: malformed.
bool matchOne(const Cps& pat, size_t p, char32_t c, char32_t esc, size_t& next) {
  if (esc && pat[p] == esc && p + 1 < pat.size()) {
    next = p + 2;
    return pat[p + 1] == c;
  }
  if (pat[p] == '_') {
    next = p + 1;
    return true;
  }
  if (pat[p] == '[') {
    size_t q = p + 1;
    bool negate = false;
    if (q < pat.size() && pat[q] == '^') {
      negate = true;
      ++q;
    }
    bool found = false;
    size_t start = q;
    while (q < pat.size() && (pat[q] != ']' || q == start)) {
      if (q + 2 < pat.size() && pat[q + 1] == '-' && pat[q + 2] != ']') {
        if (c >= pat[q] && c <= pat[q + 2]) found = true;
        q += 3;
      } else {
        if (pat[q] == c) found = true;
        ++q;
      }
    }
    if (q >= pat.size()) {  // no closing bracket: a literal '['
      next = p + 1;
      return c == '[';
    }
    next = q + 1;
    return found != negate;
  }
  next = p + 1;
  return pat[p] == c;
}

bool likeCps(const Cps& pat, const Cps& txt, char32_t esc) {
  size_t p = 0, t = 0;
  size_t starP = std::string::npos, starT = 0;
  while (t < txt.size()) {
    size_t next = 0;
    if (p < pat.size() && pat[p] == '%') {
      starP = ++p;
      starT = t;
      continue;
    }
    if (p < pat.size() && matchOne(pat, p, txt[t], esc, next)) {
      p = next;
      ++t;
      continue;
    }
    if (starP != std::string::npos) {
      p = starP;
      t = ++starT;
      continue;
    }
    return false;
  }
  while (p < pat.size() && pat[p] == '%') ++p;
  return p == pat.size();
}

// Compares code point by code point without building the folded texts: index builds call this
// tens of millions of times. The order is that of compareCps on the folded, right-trimmed texts
// (a trailing 0x20 byte is always a blank of its own in UTF-8, and only a blank folds to one).
int collateTrci(void*, int n1, const void* s1, int n2, const void* s2) {
  const unsigned char* p = static_cast<const unsigned char*>(s1);
  const unsigned char* q = static_cast<const unsigned char*>(s2);
  const unsigned char* e1 = p + n1;
  const unsigned char* e2 = q + n2;
  while (e1 > p && e1[-1] == ' ') --e1;
  while (e2 > q && e2[-1] == ' ') --e2;
  while (p < e1 && q < e2) {
    const char32_t a = foldCp(*p < 0x80 ? *p++ : decode(p, e1));
    const char32_t b = foldCp(*q < 0x80 ? *q++ : decode(q, e2));
    if (a != b) return sortWeight(a) < sortWeight(b) ? -1 : 1;
  }
  return p < e1 ? 1 : (q < e2 ? -1 : 0);
}

Cps argCps(sqlite3_value* v, bool plain, bool trim) {
  Cps out;
  foldUtf8(sqlite3_value_text(v), sqlite3_value_bytes(v), out, plain, trim);
  return out;
}

void fnLike(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
  if (sqlite3_value_type(argv[0]) == SQLITE_NULL || sqlite3_value_type(argv[1]) == SQLITE_NULL) {
    sqlite3_result_null(ctx);
    return;
  }
  char32_t esc = 0;
  if (argc == 3 && sqlite3_value_type(argv[2]) != SQLITE_NULL) {
    Cps e = argCps(argv[2], false, false);
    if (!e.empty()) esc = e[0];
  }
  thread_local Cps pat, txt;
  foldUtf8(sqlite3_value_text(argv[0]), sqlite3_value_bytes(argv[0]), pat, false, false);
  foldUtf8(sqlite3_value_text(argv[1]), sqlite3_value_bytes(argv[1]), txt, false, false);
  sqlite3_result_int(ctx, likeCps(pat, txt, esc) ? 1 : 0);
}

void resultCps(sqlite3_context* ctx, const Cps& cps) {
  std::string s;
  s.reserve(cps.size());
  for (char32_t c : cps) encode(c, s);
  sqlite3_result_text(ctx, s.data(), int(s.size()), SQLITE_TRANSIENT);
}

void fnEngChange(sqlite3_context* ctx, int, sqlite3_value** argv) {
  if (sqlite3_value_type(argv[0]) == SQLITE_NULL) {
    sqlite3_result_null(ctx);
    return;
  }
  resultCps(ctx, argCps(argv[0], true, false));
}

void fnUpper(sqlite3_context* ctx, int, sqlite3_value** argv) {
  if (sqlite3_value_type(argv[0]) == SQLITE_NULL) {
    sqlite3_result_null(ctx);
    return;
  }
  resultCps(ctx, argCps(argv[0], false, false));
}

void fnRight(sqlite3_context* ctx, int, sqlite3_value** argv) {
  if (sqlite3_value_type(argv[0]) == SQLITE_NULL) {
    sqlite3_result_null(ctx);
    return;
  }
  const QString s = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_value_text(argv[0])),
                                      sqlite3_value_bytes(argv[0]));
  const int n = qMax(0, sqlite3_value_int(argv[1]));
  const QByteArray r = s.right(n).toUtf8();
  sqlite3_result_text(ctx, r.constData(), r.size(), SQLITE_TRANSIENT);
}

void fnGetDate(sqlite3_context* ctx, int, sqlite3_value**) {
  const QByteArray now = QDateTime::currentDateTime().toString("yyyy-MM-dd HH:mm:ss.zzz").toUtf8();
  sqlite3_result_text(ctx, now.constData(), now.size(), SQLITE_TRANSIENT);
}

// Runs a one-value query on the same connection: null when it returns nothing, and an error of
// the calling statement when it fails (a function that answers 0 for a broken query would pass a
// fault off as a figure).
void scalarQuery(sqlite3_context* ctx, const char* sql, int argc, sqlite3_value** argv) {
  sqlite3* db = sqlite3_context_db_handle(ctx);
  sqlite3_stmt* st = nullptr;
  if (sqlite3_prepare_v2(db, sql, -1, &st, nullptr) != SQLITE_OK) {
    sqlite3_result_error(ctx, sqlite3_errmsg(db), -1);
    sqlite3_finalize(st);
    return;
  }
  for (int i = 0; i < argc && i < sqlite3_bind_parameter_count(st); ++i) sqlite3_bind_value(st, i + 1, argv[i]);
  const int rc = sqlite3_step(st);
  if (rc == SQLITE_ROW)
    sqlite3_result_value(ctx, sqlite3_column_value(st, 0));
  else if (rc == SQLITE_DONE)
    sqlite3_result_null(ctx);
  else
    sqlite3_result_error(ctx, sqlite3_errmsg(db), -1);
  sqlite3_finalize(st);
}

// The overdue part of a balance: debts of the account whose due date passed more than `days`
// days ago and less than `horizon` days ago, never more than the balance itself.
void fnYaslandirma(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
  static const char* const kSql =
      "SELECT MAX(0, MIN(?2, IFNULL((SELECT SUM(BORC) - SUM(ALACAK) FROM TBLCAHAR "
      " WHERE CARI_KOD = ?1 AND VADE_TARIHI < date('now','localtime', '-' || IFNULL(?3,0) || ' days')"
      "   AND VADE_TARIHI >= date('now','localtime', '-' || IFNULL(?4,720) || ' days')), 0)))";
  scalarQuery(ctx, kSql, argc, argv);
}

// Greater than 0 when an electronic document exists for the invoice.
void fnEBelge(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
  scalarQuery(ctx, "SELECT COUNT(*) FROM TB_EBELGE WHERE BELGE_NO = ?1 AND CARI_KOD = ?2", argc, argv);
}

// Who is writing: a connection that belongs to no client session (the server's own, which loads
// and repairs data) answers NULL; a client session replaces these with its login.
void fnOturumYok(sqlite3_context* ctx, int, sqlite3_value**) { sqlite3_result_null(ctx); }

}  // namespace

void registerFunctions(sqlite3* db) {
  const int utf8 = SQLITE_UTF8 | SQLITE_DETERMINISTIC;
  sqlite3_create_collation(db, "TRCI", SQLITE_UTF8, nullptr, collateTrci);
  sqlite3_create_function(db, "like", 2, utf8, nullptr, fnLike, nullptr, nullptr);
  sqlite3_create_function(db, "like", 3, utf8, nullptr, fnLike, nullptr, nullptr);
  sqlite3_create_function(db, "af_EngChange", 2, utf8, nullptr, fnEngChange, nullptr, nullptr);
  sqlite3_create_function(db, "af_EngChange", 1, utf8, nullptr, fnEngChange, nullptr, nullptr);
  sqlite3_create_function(db, "upper", 1, utf8, nullptr, fnUpper, nullptr, nullptr);
  sqlite3_create_function(db, "SQL_RIGHT", 2, utf8, nullptr, fnRight, nullptr, nullptr);
  sqlite3_create_function(db, "SQL_GETDATE", 0, SQLITE_UTF8, nullptr, fnGetDate, nullptr, nullptr);
  sqlite3_create_function(db, "af_YaslandirmaToplami", 4, SQLITE_UTF8, nullptr, fnYaslandirma, nullptr, nullptr);
  sqlite3_create_function(db, "af_EBelge", 2, SQLITE_UTF8, nullptr, fnEBelge, nullptr, nullptr);
  sqlite3_create_function(db, "oturum_tipi", 0, SQLITE_UTF8, nullptr, fnOturumYok, nullptr, nullptr);
  sqlite3_create_function(db, "oturum_kullanicisi", 0, SQLITE_UTF8, nullptr, fnOturumYok, nullptr, nullptr);
}

QString foldTurkish(const QString& text) { return toQString(fromQString(text, false, true)); }
QString engChange(const QString& text) { return toQString(fromQString(text, true, false)); }

bool likeMatch(const QString& pattern, const QString& text, QChar escape) {
  char32_t esc = 0;
  if (!escape.isNull()) esc = foldCp(escape.unicode());
  return likeCps(fromQString(pattern, false, false), fromQString(text, false, false), esc);
}

int compareTurkish(const QString& a, const QString& b) {
  return compareCps(fromQString(a, false, true), fromQString(b, false, true));
}

}  // namespace standin
