#pragma once
// Objects the program needs on the distributor's server beyond the server contract (a procedure,
// a column, a table) ship in one upgrade script for the database administrator. A server that
// lacks one answers with its own error; these functions recognise it, so that the program can
// fall back to the contract's behaviour or tell the administrator exactly what is missing.
#include "core/db/DbError.h"

#include <QString>

namespace sunucu {

// The script the administrator runs (the repository's path; shipped beside the program).
inline constexpr const char* kGuncellemeBetigi = "server/sqlserver/upgrade.sql";

// The missing object's name when `e` says that a procedure, table, view or column does not
// exist (SQL Server's texts and the stand-in's); empty otherwise. With `ad` given, only a
// missing object of that name counts.
QString eksikNesne(const db::DbError& e, const QString& ad = {});

// The message for the user: which object the server lacks and what the administrator does.
QString eksikNesneMesaji(const QString& nesne);

}  // namespace sunucu
