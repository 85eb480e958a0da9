#include "server/StandinDb.h"

#include "core/db/DbError.h"
#include "server/SqlFunctions.h"

#include <QAtomicInt>
#include <QFileInfo>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <sqlite3.h>

namespace standin {

static QAtomicInt g_counter;

QSqlDatabase openDatabase(const QString& file, bool create, int busyTimeoutMs) {
  // SQLite creates a missing file on open, so this check is what turns a missing file into a
  // connection error when `create` is false.
  if (!create && !QFileInfo::exists(file))
    throw db::DbError(QStringLiteral("CONNECT"), QStringLiteral("unable to open database file: ") + file, {}, true);
  const QString name = QStringLiteral("kavlena-standin-%1").arg(g_counter.fetchAndAddRelaxed(1));
  QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
  db.setDatabaseName(file);
  db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(busyTimeoutMs));
  if (!db.open()) {
    const QString text = db.lastError().text();
    // The handle is dropped before removeDatabase, because Qt warns when a named connection is
    // removed while a QSqlDatabase still refers to it.
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase(name);
    throw db::DbError(QStringLiteral("CONNECT"), text, {}, true);
  }
  const QVariant h = db.driver()->handle();
  // The functions are registered only when the driver hands back a non-null sqlite3* handle;
  // otherwise the database opens without them.
  if (h.isValid() && qstrcmp(h.typeName(), "sqlite3*") == 0) {
    if (sqlite3* handle = *static_cast<sqlite3* const*>(h.constData())) registerFunctions(handle);
  }
  QSqlQuery q(db);
  q.exec(QStringLiteral("PRAGMA journal_mode=WAL"));
  q.exec(QStringLiteral("PRAGMA synchronous=NORMAL"));
  q.exec(QStringLiteral("PRAGMA foreign_keys=OFF"));
  return db;
}

void closeDatabase(QSqlDatabase& db) {
  const QString name = db.connectionName();
  // A default-constructed handle has an empty name and is left alone, so a second call on the same
  // handle does nothing.
  if (name.isEmpty()) return;
  db.close();
  db = QSqlDatabase();
  QSqlDatabase::removeDatabase(name);
}

}  // namespace standin
