#include "support/VersiyonKontrol.h"

#include "core/db/Query.h"
#include "support/SupportSql.h"

bool VersiyonFarkli(const QString& gereken, const QString& programVersiyonu) {
  return gereken.trimmed() != programVersiyonu.trimmed();
}

QString GerekenVersiyon(db::Connection& conn) {
  db::Query q(conn, sql::support::Versiyon);
  q.open();
  return q.next() ? q.str(QStringLiteral("VERSIYON")) : QString();
}
