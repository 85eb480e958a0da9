#pragma once
// A test's own statements: setting up rows and reading what the code under test wrote.
#include "core/db/Query.h"

#include <QString>
#include <QVariantMap>

namespace testsupport {

// Runs `metin` with `p` bound; a SELECT's rows are read to their end and returned.
inline db::RowSetPtr calistir(db::Connection& c, const QString& metin, const QVariantMap& p = {}) {
  const QByteArray sql = metin.toUtf8();
  db::Query q(c, db::Statement{"test.sql", sql.constData()});
  for (auto it = p.cbegin(); it != p.cend(); ++it) q.bind(it.key(), it.value());
  if (metin.trimmed().startsWith(QLatin1String("SELECT"), Qt::CaseInsensitive)) {
    q.open();
    q.rowSet()->fetchAll();
    return q.rowSet();
  }
  q.exec();
  return nullptr;
}

// The first value of a SELECT, or null when it has no row.
inline QVariant tek(db::Connection& c, const QString& metin, const QVariantMap& p = {}) {
  auto r = calistir(c, metin, p);
  return r->fetchedCount() ? r->value(0, 0) : QVariant();
}

}  // namespace testsupport
