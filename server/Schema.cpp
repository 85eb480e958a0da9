#include "server/Schema.h"

#include "core/db/DbError.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>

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
    if (line.endsWith(';') && !raw.contains(QLatin1String("; --"))) {
      QSqlQuery q(db);
      if (!q.exec(current)) throw db::DbError(name, q.lastError().databaseText() + " in: " + current.left(200));
      current.clear();
    }
  }
  if (!current.trimmed().isEmpty()) {
    QSqlQuery q(db);
    if (!q.exec(current)) throw db::DbError(name, q.lastError().databaseText());
  }
}

void createSchema(QSqlDatabase& db) {
  initStandinResources();
  QDir dir(QStringLiteral(":/standin/schema"));
  const QStringList files = dir.entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name);
  for (const QString& f : files) {
    QFile file(dir.filePath(f));
    if (!file.open(QIODevice::ReadOnly)) throw db::DbError(f, QStringLiteral("cannot read schema"));
    runScript(db, QString::fromUtf8(file.readAll()), f);
  }
}

}  // namespace standin
