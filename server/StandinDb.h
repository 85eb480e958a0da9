#pragma once
// Opening the stand-in's SQLite file: every connection gets the write-ahead log, a busy time-out
// (several client processes share one file) and the server functions and collation.
#include <QSqlDatabase>
#include <QString>

namespace standin {

// Opens `file` under a new unique connection name; throws db::DbError when it cannot.
// With `create` false a missing file is an error, as an unreachable server would be.
QSqlDatabase openDatabase(const QString& file, bool create, int busyTimeoutMs = 5000);
void closeDatabase(QSqlDatabase& db);

}  // namespace standin
