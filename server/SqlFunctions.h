#pragma once
// The server-side functions and the Turkish case-insensitive collation of the stand-in, registered
// on each SQLite connection it opens.
#include <QString>

struct sqlite3;

namespace standin {

// Registers TRCI (the collation every text column uses), LIKE with SQL Server's wildcards
// (% _ [set] [^set]) under Turkish case folding, and the functions af_EngChange, SQL_RIGHT,
// SQL_GETDATE, upper, af_YaslandirmaToplami and af_EBelge.
void registerFunctions(sqlite3* db);

// Turkish upper-case folding as the collation applies it (i -> İ, ı -> I), trailing blanks dropped.
QString foldTurkish(const QString& text);
// What af_EngChange returns: the folded text with the Turkish letters (and their code-page-1254
// look-alikes) replaced by their plain Latin letters.
QString engChange(const QString& text);
// SQL Server LIKE under Turkish case folding.
bool likeMatch(const QString& pattern, const QString& text, QChar escape = QChar());
// Collation compare: <0, 0, >0.
int compareTurkish(const QString& a, const QString& b);

}  // namespace standin
