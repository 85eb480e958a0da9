// Demo rows of the follow-up list: the demo customer waits for two products without stock, and
// for one that has come in meanwhile (the arrivals dialog offers it). And a goods receipt of one
// product, for a demo of an arrival by hand.
#include "core/db/DbError.h"
#include "server/DemoData.h"
#include "server/StandinDb.h"

#include <QDateTime>
#include <QSqlError>
#include <QSqlQuery>

namespace standin {

namespace {

QStringList urunler(QSqlDatabase& db, const char* kosul, int sayi) {
  QSqlQuery q(db);
  if (!q.exec(QStringLiteral("SELECT s.STOK_KODU FROM TB_STOKSABIT s JOIN TB_STOKBAKIYE b ON b.STOK_KODU = s.STOK_KODU"
                             " WHERE s.LISTE_FIAT > 0 AND s.BR1_PAYDA <= 1 AND IFNULL(s.UYARI, '') = '' AND ") +
              QLatin1String(kosul) + QStringLiteral(" ORDER BY s.rowid DESC LIMIT %1").arg(sayi)))
    throw db::DbError(QStringLiteral("demo takip"), q.lastError().databaseText());
  QStringList out;
  while (q.next()) out << q.value(0).toString();
  return out;
}

}  // namespace

void createDemoTakip(QSqlDatabase& db) {
  const QStringList stoksuz = urunler(db, "b.STOK_DURUM = '5YOK'", 2);
  const QStringList gelen = urunler(db, "b.STOK_DURUM = '1VAR' AND b.STOK_BAKIYE >= 5", 1);
  QSqlQuery q = prepareDemo(db, QStringLiteral("INSERT INTO tb_stoktakiplistesi (CARI_KODU, STOK_KODU, MIKTAR) VALUES (?, ?, ?)"));
  int miktar = 2;
  for (const QString& kod : stoksuz + gelen)
    runDemo(q, {QString::fromLatin1(demo::kCustomer), kod, miktar++}, "demo takip");
}

void stokGirisi(const QString& file, const QString& stokKodu, double miktar) {
  QSqlDatabase db = openDatabase(file, false);
  QSqlQuery q(db);
  q.prepare(QStringLiteral("INSERT INTO TBLSTHAR (STOK_KODU, FISNO, STHAR_FTIRSIP, STHAR_GCKOD, STHAR_GCMIK,"
                           " STHAR_TARIH, STHAR_ACIKLAMA, DEPO_KODU) VALUES (?, 'MAL-KABUL', '4', 'G', ?, ?, 'Mal kabul', 0)"));
  q.addBindValue(stokKodu);
  q.addBindValue(miktar);
  q.addBindValue(QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
  const bool ok = q.exec();
  const QString hata = q.lastError().databaseText();
  q = QSqlQuery();
  closeDatabase(db);
  if (!ok) throw db::DbError(QStringLiteral("stok girisi"), hata);
}

}  // namespace standin
