/*
 * Explains why a conditional write on an order was refused. yazmaEngeli reads the order's state
 * and lock in one query and checks them in a fixed order; engelMesaji turns the result into the
 * user's text.
 */
#include "orders/SiparisKosulu.h"

#include "core/db/Query.h"
#include "orders/SiparisDurumu.h"
#include "orders/SiparisSql.h"

namespace siparis {

bool baskasininKilidi(const QString& kilitDegeri, const QString& kilitleyen, const QString& kullanici) {
  // kilitli() decides whether the value counts as a lock at all. A lock with a blank holder is
  // treated as someone else's, because it cannot be matched to the user.
  if (!kilitli(kilitDegeri)) return false;
  const QString tutan = kilitleyen.trimmed();
  return tutan.isEmpty() || tutan.compare(kullanici.trimmed(), Qt::CaseInsensitive) != 0;
}

YazmaDurumu yazmaEngeli(db::Connection& conn, int siparisNo, const QString& kullanici) {
  db::Query q(conn, sql::orders::SiparisYazmaDurumu);
  q.bind("siparis_no", siparisNo);
  q.open();
  if (!q.next()) return {Engel::Bulunamadi, {}};
  // The state is trimmed and upper-cased before comparing, so " e" counts as "E". States are
  // checked before the lock, so an order that is both transferred and locked reports Aktarilmis,
  // not Kilitli.
  const QString durum = q.str("onaylanmis").trimmed().toUpper();
  if (durum == QLatin1String("E")) return {Engel::Aktarilmis, {}};
  if (durum == QLatin1String("S")) return {Engel::Silinmis, {}};
  if (durum == QLatin1String("X")) return {Engel::Aktarilamadi, {}};
  const QString kilitleyen = q.str("kilit_kullanici").trimmed();
  if (baskasininKilidi(q.str("kilitli"), kilitleyen, kullanici)) return {Engel::Kilitli, kilitleyen};
  return {};
}

QString engelMesaji(const YazmaDurumu& d) {
  switch (d.engel) {
    case Engel::Yok: return {};
    case Engel::Bulunamadi: return QStringLiteral("Sipariş bulunamadı.");
    case Engel::Aktarilmis: return QStringLiteral("Sipariş sisteme aktarılmış tekrar aktaramazsınız..");
    case Engel::Silinmis: return QStringLiteral("Sipariş silinmiş, işlem yapamazsınız.");
    case Engel::Aktarilamadi:
      return QStringLiteral("Siparişin aktarımı hatalı; önce \"Tekrar Dene\" ile bekleyen siparişlere alınmalı.");
    case Engel::Kilitli:
      return d.kilitleyen.isEmpty() ? QStringLiteral("Sipariş Kilitlenmiş işlem yapamazsınız...")
                                    : QStringLiteral("Sipariş Kilitlenmiş işlem yapamazsınız... (%1)").arg(d.kilitleyen);
  }
  return {};
}

}  // namespace siparis
