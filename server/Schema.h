#pragma once
// The stand-in's schema: the program's tables, views and the ERP tables, kept as SQL files
// (resources under :/standin/schema, run in name order).
#include <QSqlDatabase>

namespace standin {

// Creates every table and view on an empty database; throws db::DbError.
void createSchema(QSqlDatabase& db);
// The version of the schema this build writes: drawn from the schema files themselves and the
// demo generator's own number (kDemoDataVersion), so a file made by an older build is recognised
// without anyone remembering to count. Stamped into each file as PRAGMA user_version.
int schemaVersion();
// The version stamped into an existing file; 0 when none (or the file cannot be read).
int fileSchemaVersion(const QString& file);

// Runs a script of statements separated by ';' at line ends; throws db::DbError.
void runScript(QSqlDatabase& db, const QString& script, const QString& name);

}  // namespace standin
