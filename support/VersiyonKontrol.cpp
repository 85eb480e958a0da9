#include "support/VersiyonKontrol.h"

#include "core/AyarKonumlari.h"

#include "core/db/Query.h"
#include "support/SupportSql.h"

bool VersiyonFarkli(const QString& gereken, const QString& programVersiyonu) {
  // An empty required version (an empty settings table) asks for nothing: otherwise every user
  // would be sent to an update that does not exist. The login and the timer follow this one rule.
  const QString g = gereken.trimmed();
  return !g.isEmpty() && g != programVersiyonu.trimmed();
}

QString GerekenVersiyon(db::Connection& conn) {
  db::Query q(conn, sql::support::Versiyon);
  q.open();
  return q.next() ? q.str(QStringLiteral("VERSIYON")) : QString();
}

bool YoneticiGuncellemesi(const QString& programKlasoru) {
  return KurulumTuruBul(programKlasoru) == KurulumTuru::PaketKurulumu;
}

QString YoneticiGuncellemesiMesaji(const QString& yeniVersiyon, const QString& programVersiyonu) {
  return QStringLiteral("Programın yeni sürümü (%1) sistem yöneticinizin kurmasını bekliyor.\n"
                        "Bu bilgisayarda kurulu sürüm: %2")
      .arg(yeniVersiyon.trimmed().isEmpty() ? QStringLiteral("?") : yeniVersiyon.trimmed(), programVersiyonu);
}
