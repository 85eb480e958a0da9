/*
 * Runs the lock, unlock and retry as single conditional statements, and lets the changed-row count
 * decide the outcome. Passwords go to the server only as kilitSifresiOzeti's form. When locking
 * changes nothing, the order's write state is read again to tell a missing order from one that is
 * held. The open check reads that same state and leaves the decision to baskasininKilidi.
 */
#include "orders/SiparisKilidi.h"

#include "core/Utilities.h"
#include "core/db/Query.h"
#include "orders/KuyrukSql.h"
#include "orders/SiparisDurumu.h"
#include "orders/SiparisKosulu.h"
#include "orders/SiparisSql.h"

namespace siparis {

QString kilitSifresiOzeti(const QString& sifre) { return SifreOzeti(sifre); }

KilitIslemi kilitle(db::Connection& conn, int siparisNo, const QString& sifre, const QString& aciklama,
                    const QString& kullanici) {
  db::Query q(conn, sql::kuyruk::SiparisKilitle);
  q.bind(QStringLiteral("sifre"), kilitSifresiOzeti(sifre))
      .bind(QStringLiteral("aciklama"), aciklama)
      .bind(QStringLiteral("kullanici"), kullanici)
      .bind(QStringLiteral("siparis_no"), siparisNo);
  // Any changed row means the caller now holds the lock. Otherwise a missing row gives Bulunamadi,
  // and an existing one gives the holder from kilit_kullanici, trimmed, which may be empty.
  if (q.exec() > 0) return {KilitSonucu::Kilitlendi, kullanici};
  db::Query d(conn, sql::orders::SiparisYazmaDurumu);
  d.bind(QStringLiteral("siparis_no"), siparisNo);
  d.open();
  if (!d.next()) return {KilitSonucu::Bulunamadi, {}};
  return {KilitSonucu::BaskasiTutuyor, d.str(QStringLiteral("kilit_kullanici")).trimmed()};
}

KilitIslemi kilidiAc(db::Connection& conn, int siparisNo, const QString& sifre) {
  db::Query q(conn, sql::kuyruk::SiparisKilitAc);
  q.bind(QStringLiteral("siparis_no"), siparisNo).bind(QStringLiteral("sifre"), kilitSifresiOzeti(sifre));
  // Zero changed rows covers both a wrong password and an order that is no longer locked; both
  // come back as SifreHatali.
  return {q.exec() > 0 ? KilitSonucu::Acildi : KilitSonucu::SifreHatali, {}};
}

AcmaEngeli acmaEngeli(db::Connection& conn, int siparisNo, const QString& kullanici) {
  db::Query q(conn, sql::orders::SiparisYazmaDurumu);
  q.bind(QStringLiteral("siparis_no"), siparisNo);
  q.open();
  // A missing order raises no obstacle here.
  if (!q.next()) return {};
  const QString kilitleyen = q.str(QStringLiteral("kilit_kullanici")).trimmed();
  if (!baskasininKilidi(q.str(QStringLiteral("kilitli")), kilitleyen, kullanici)) return {};
  return {true, kilitleyen};
}

bool tekrarDene(db::Connection& conn, int siparisNo) {
  db::Query q(conn, sql::kuyruk::SiparisTekrarDene);
  q.bind(QStringLiteral("SIPARIS_NO"), siparisNo);
  // True when the update changed at least one row.
  return q.exec() > 0;
}

}  // namespace siparis
