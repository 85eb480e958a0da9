// Demo rows of the ERP: the company the program transfers into, the ERP user of the sales-support
// staff (the one their login hands the program), branch parameters for every branch, condition
// prices for the customers with a condition code, and opening stock movements whose sums are the
// catalogue's balances.
#include "core/Utilities.h"
#include "core/db/DbError.h"
#include "server/DemoData.h"

#include <QCryptographicHash>
#include <QDate>
#include <QSqlError>
#include <QSqlQuery>

namespace standin {
namespace {

void sql(QSqlDatabase& db, const QString& text) {
  QSqlQuery q(db);
  if (!q.exec(text)) throw db::DbError(text.left(60), q.lastError().databaseText());
}

}  // namespace

void createDemoErp(QSqlDatabase& db, const DemoOptions& o) {
  Rng rng(o.seed ^ 0x4552u);
  sql(db, QStringLiteral("INSERT INTO TBLERPSIRKET (SIRKET, ACIKLAMA)"
                         " SELECT vtsunucu_dbase, 'Demo şirketi' FROM tb_ayarlar WHERE IFNULL(vtsunucu_dbase, '') <> ''"));

  // The staff's ERP login: the user named on their record, with the demo password; the record keeps
  // it enciphered, as the login procedure hands it to the program, the ERP only its digest.
  const QString sifre = QString::fromLatin1(demo::kPassword);
  const QString tuz = QStringLiteral("%1").arg(rng.next(), 8, 16, QChar('0'));
  const QString ozet = QString::fromLatin1(
      QCryptographicHash::hash((tuz + sifre).toUtf8(), QCryptographicHash::Sha256).toHex());
  QSqlQuery kul = prepareDemo(db, QStringLiteral(
      "INSERT INTO TBLERPKULLANICI (KULLANICI, SIFRE_OZET, TUZ, AKTIF)"
      " SELECT DISTINCT NETSISADI, ?, ?, 1 FROM tb_plasiyer WHERE KULLANICITIPI = 2 AND IFNULL(NETSISADI, '') <> ''"));
  runDemo(kul, {ozet, tuz}, "TBLERPKULLANICI");
  QSqlQuery pls = prepareDemo(db, QStringLiteral("UPDATE tb_plasiyer SET NETSISFIFRE = ? WHERE KULLANICITIPI = 2"));
  runDemo(pls, {MetinKodla(sifre)}, "tb_plasiyer");

  // Every branch with its first warehouse; the Ankara branch prices by the customers' conditions.
  sql(db, QStringLiteral("INSERT INTO TBLSFATUPRM (SUBE_KODU, C_YEDEK16, DEPO_KODU)"
                         " SELECT SUBE_KODU, CASE WHEN SUBE_KODU = 1 THEN 'E' ELSE 'H' END, MIN(DEPO_KODU)"
                         " FROM TB_SUBELER GROUP BY SUBE_KODU"));

  // Condition prices: a tenth off and 60 days for every condition code, on every seventh product.
  sql(db, QStringLiteral("INSERT INTO TBLKOSULFIYAT (KOSUL_KODU, STOK_KODU, FIYAT, ODEGUN)"
                         " SELECT k.KOSUL_KODU, s.STOK_KODU, ROUND(s.LISTE_FIAT * 0.9, 2), 60"
                         " FROM (SELECT DISTINCT KOSUL_KODU FROM tb_carisabit WHERE IFNULL(KOSUL_KODU, '') <> '') k"
                         " JOIN TB_STOKSABIT s ON s.rowid % 7 = 1"));

  // The opening movements of the year: one per product and warehouse holding stock, the balance
  // rows' figures (so the balances are what the movements add up to).
  const QString yilBasi = QDate(QDate::currentDate().year(), 1, 1).toString(Qt::ISODate);
  QSqlQuery acilis = prepareDemo(db, QStringLiteral(
      "INSERT INTO TBLSTHAR (STOK_KODU, FISNO, STHAR_GCKOD, STHAR_HTUR, STHAR_GCMIK, STHAR_TARIH, DEPO_KODU, SUBE_KODU)"
      " SELECT STOK_KODU, 'DEVIR', 'G', 'A', STOK_BAKIYE, ?, 0, 0 FROM TB_STOKBAKIYE WHERE STOK_BAKIYE <> 0"
      " UNION ALL SELECT STOK_KODU, 'DEVIR', 'G', 'A', STOK_BAKIYE1, ?, 1, 1 FROM TB_STOKBAKIYE WHERE STOK_BAKIYE1 <> 0"
      " UNION ALL SELECT STOK_KODU, 'DEVIR', 'G', 'A', STOK_BAKIYE2, ?, 2, 2 FROM TB_STOKBAKIYE WHERE STOK_BAKIYE2 <> 0"
      " UNION ALL SELECT STOK_KODU, 'DEVIR', 'G', 'A', STOK_BAKIYE3, ?, 3, 0 FROM TB_STOKBAKIYE WHERE STOK_BAKIYE3 <> 0"));
  runDemo(acilis, {yilBasi, yilBasi, yilBasi, yilBasi}, "TBLSTHAR");
}

}  // namespace standin
