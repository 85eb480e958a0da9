// The demo's purchase history, which the search marks with the purchase icons: the demo customer
// bought showcase product 1 this year, 2 last year and 3 in both years; every customer bought a
// few products of the bulk in each of the two years.
#include "server/DemoData.h"

#include "core/db/DbError.h"

#include <QDate>
#include <QSqlError>
#include <QSqlQuery>

namespace standin {

void createDemoPurchases(QSqlDatabase& db, const DemoOptions& o) {
  QSqlQuery ekle(db);
  if (!ekle.prepare(QStringLiteral("INSERT INTO TB_STOKALIM (CARI_KOD, STOK_KODU, TARIH, MIKTAR)"
                                   " SELECT ?, STOK_KODU, ?, ? FROM TB_STOKSABIT WHERE rowid = ?")))
    throw db::DbError(QStringLiteral("TB_STOKALIM"), ekle.lastError().databaseText());
  const QDate bugun = QDate::currentDate();
  const QString buYil = QDate(bugun.year(), 1, 2).toString(Qt::ISODate);
  const QString gecenYil = QDate(bugun.year() - 1, 6, 15).toString(Qt::ISODate);
  auto alim = [&](const QString& cari, const QString& tarih, int urun, int miktar) {
    ekle.addBindValue(cari);
    ekle.addBindValue(tarih);
    ekle.addBindValue(miktar);
    ekle.addBindValue(urun);
    if (!ekle.exec()) throw db::DbError(QStringLiteral("TB_STOKALIM"), ekle.lastError().databaseText());
  };
  const QString demoCari = QString::fromLatin1(demo::kCustomer);
  alim(demoCari, buYil, 1, 4);
  alim(demoCari, gecenYil, 2, 2);
  alim(demoCari, buYil, 3, 1);
  alim(demoCari, gecenYil, 3, 6);

  QSqlQuery cariler(db);
  cariler.exec(QStringLiteral("SELECT CARI_KOD FROM tb_carisabit ORDER BY CARI_KOD"));
  Rng rng(o.seed ^ 0x5EA2C4u);
  const int urun = qMax(1, o.products);
  QStringList kodlar;
  while (cariler.next()) kodlar << cariler.value(0).toString();
  for (const QString& cari : kodlar)
    for (int i = 0; i < 3; ++i) {
      alim(cari, buYil, rng.between(1, urun), rng.between(1, 10));
      alim(cari, gecenYil, rng.between(1, urun), rng.between(1, 10));
    }
}

}  // namespace standin
