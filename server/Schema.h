#pragma once
// The stand-in's schema: the program's tables, views and the ERP tables, kept as SQL files
// (resources under :/standin/schema, run in name order).
#include <QSqlDatabase>

namespace standin {

// Creates every table and view on an empty database; throws db::DbError.
void createSchema(QSqlDatabase& db);
// Runs a script of statements separated by ';' at line ends; throws db::DbError.
void runScript(QSqlDatabase& db, const QString& script, const QString& name);

}  // namespace standin
