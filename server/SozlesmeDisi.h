#pragma once
// The objects of the stand-in that the program relies on beyond the server contract, as the
// upgrade script for the distributor's server (server/sqlserver/upgrade.sql) adds them. Taking
// them out of a database file gives a server as a distributor has it before running the script,
// so that tests can show what the program does there.
#include <QString>
#include <QStringList>

namespace standin {

// The procedures beyond the contract; on a file without them a call fails as SQL Server's does
// ("Could not find stored procedure").
QStringList sozlesmeDisiProsedurler();

// Removes every object beyond the contract from `file` (columns, triggers, tables, the search
// log's key column) and marks those procedures absent. Throws db::DbError on failure.
void sozlesmeDisiNesneleriKaldir(const QString& file);

// The procedures marked absent in the open database (read once per session).
QStringList kaldirilanProsedurler(const QString& connectionName);

}  // namespace standin
