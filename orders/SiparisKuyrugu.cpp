/*
 * Reads the approval queue and its three-number signature through stored statements. It also
 * decides when a refreshed queue rings, and with what text.
 */
#include "orders/SiparisKuyrugu.h"

#include "core/SunucuNesnesi.h"
#include "core/db/Query.h"
#include "orders/KuyrukSql.h"

namespace siparis {

namespace {
// With the box checked, KILIT is bound to "H"; otherwise it is bound as null.
QVariant kilitFiltresi(bool kilitlilerGelmesin) {
  return kilitlilerGelmesin ? QVariant(QStringLiteral("H")) : QVariant();
}
}  // namespace

std::optional<KuyrukImzasi> kuyrukImzasi(db::Connection& conn, bool kilitlilerGelmesin) {
  db::Query q(conn, sql::kuyruk::BekleyenSiparisImza);
  q.bind(QStringLiteral("KILIT"), kilitFiltresi(kilitlilerGelmesin));
  try {
    q.open();
  } catch (const db::DbError& e) {
    // Only an error naming the missing signature procedure becomes nullopt; any other database
    // error is rethrown.
    if (!sunucu::eksikNesne(e, QStringLiteral("ap_BekleyenSiparisImza")).isEmpty()) return std::nullopt;
    throw;
  }
  KuyrukImzasi imza;
  // An empty result leaves all three numbers at zero.
  if (q.next()) {
    imza.adet = q.integer(QStringLiteral("ADET"));
    imza.sonNo = q.integer(QStringLiteral("SON_NO"));
    imza.degisiklik = q.value(QStringLiteral("DEGISIKLIK")).toLongLong();
  }
  // Any further rows are drained and ignored; only the first row is read.
  while (q.next()) {
  }
  return imza;
}

db::RowSetPtr kuyrukOku(db::Connection& conn, bool kilitlilerGelmesin) {
  db::Query q(conn, sql::kuyruk::BekleyenSiparis);
  q.bind(QStringLiteral("KILIT"), kilitFiltresi(kilitlilerGelmesin));
  q.open();
  db::RowSetPtr rows = q.rowSet();
  rows->fetchAll();
  return rows;
}

bool uyariGerekir(const UyariDurumu& d) {
  if (!d.degisti || d.satirSayisi <= 0) return false;
  return !(d.programAktif && d.kuyrukGorunur);
}

QString uyariMetni(const db::RowSet& kuyruk) {
  // The text comes from the last fetched row; an empty queue yields an empty string.
  const int son = kuyruk.fetchedCount() - 1;
  if (son < 0) return {};
  return db::value::str(kuyruk.value(son, kuyruk.columnIndex(QStringLiteral("cari_kodu")))) + QLatin1Char(' ') +
         db::value::str(kuyruk.value(son, kuyruk.columnIndex(QStringLiteral("cari_isim"))));
}

}  // namespace siparis
