#include "server/Schema.h"

#include "core/db/DbError.h"
#include "server/DemoData.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>

// Q_INIT_RESOURCE cannot be used inside a namespace, so this wrapper stays at global scope.
static void initStandinResources() { Q_INIT_RESOURCE(standin); }

namespace standin {

void runScript(QSqlDatabase& db, const QString& script, const QString& name) {
  // Statements end with ';' at the end of a line; "--" comment lines are dropped. Trigger bodies
  // keep their inner ';' by ending those lines with "; --".
  QString current;
  const QStringList lines = script.split('\n');
  for (const QString& raw : lines) {
    const QString line = raw.trimmed();
    if (line.startsWith(QLatin1String("--")) || line.isEmpty()) continue;
    current += raw + '\n';
    // A line containing "; --" marks an inner ';' of a trigger body, so it does not end the
    // statement.
    if (line.endsWith(';') && !raw.contains(QLatin1String("; --"))) {
      QSqlQuery q(db);
      if (!q.exec(current)) throw db::DbError(name, q.lastError().databaseText() + " in: " + current.left(200));
      current.clear();
    }
  }
  // Text left after the last ';' is still run as a final statement.
  if (!current.trimmed().isEmpty()) {
    QSqlQuery q(db);
    if (!q.exec(current)) throw db::DbError(name, q.lastError().databaseText());
  }
}

namespace {
QStringList schemaTexts() {
  initStandinResources();
  QDir dir(QStringLiteral(":/standin/schema"));
  QStringList texts;
  for (const QString& f : dir.entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name)) {
    QFile file(dir.filePath(f));
    if (!file.open(QIODevice::ReadOnly)) throw db::DbError(f, QStringLiteral("cannot read schema"));
    texts << QString::fromUtf8(file.readAll());
  }
  return texts;
}
}  // namespace

int schemaVersion() {
  QCryptographicHash h(QCryptographicHash::Sha1);
  for (const QString& t : schemaTexts()) h.addData(t.toUtf8());
  h.addData(QByteArray::number(kDemoDataVersion));
  const QByteArray d = h.result();
  // The first four digest bytes are read big-endian, from most significant to least.
  const quint32 v = (quint32(quint8(d[0])) << 24) | (quint32(quint8(d[1])) << 16) | (quint32(quint8(d[2])) << 8) |
                    quint32(quint8(d[3]));
  // Masking clears the sign bit, and OR 1 makes the value odd. For example, a leading byte of 0x80
  // with three zero bytes gives 0 after the mask and 1 after the OR.
  return int(v & 0x7FFFFFFF) | 1;  // positive and never 0 (0: no stamp)
}

int fileSchemaVersion(const QString& file) {
  // A missing file reads as 0, the same as an unstamped one.
  if (!QFileInfo::exists(file)) return 0;
  const QString name = QStringLiteral("kavlena-version-%1").arg(quintptr(&file));
  int version = 0;
  {
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
    db.setDatabaseName(file);
    db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
    if (db.open()) {
      QSqlQuery q(db);
      if (q.exec(QStringLiteral("PRAGMA user_version")) && q.next()) version = q.value(0).toInt();
    }
    db.close();
  }
  QSqlDatabase::removeDatabase(name);
  return version;
}

void createSchema(QSqlDatabase& db) {
  int n = 0;
  for (const QString& t : schemaTexts()) runScript(db, t, QStringLiteral("schema %1").arg(++n));
}

}  // namespace standin
