#pragma once
// Turns the T-SQL the client sends into SQLite's dialect, for the constructs the client uses:
// dbo. prefixes, WITH (NOLOCK), ISNULL(, GETDATE(), TOP n, RIGHT(, LEN(, N'' literals.
// String literals and quoted names are left untouched.
#include <QString>

namespace standin {

QString rewriteTsql(const QString& tsql);

}  // namespace standin
