// Demo rows of the ERP: the company the program transfers into, the ERP user of the sales-support
// staff (the one their login hands the program), branch parameters for every branch, condition
// prices for the customers with a condition code, opening stock movements whose sums are the
// catalogue's balances, and the ERP orders of the demo's transferred orders.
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

  // The demo's orders already transferred have their ERP order as the transfer writes it: the
  // program's order number in the description, its shipping details and note in the extra
  // descriptions. They were shipped: every line is delivered.
  const QString aktarilan = QStringLiteral(
      " FROM tb_siparis s WHERE s.ENTEGRE = 'E' AND IFNULL(s.ENTEGRE_NO, '') <> ''"
      " AND NOT EXISTS (SELECT 1 FROM TBLSIPAMAS m WHERE m.FATIRS_NO = s.ENTEGRE_NO AND m.FTIRSIP = '6')");
  sql(db, QStringLiteral(
      "INSERT INTO TBLSIPATRA (FISNO, STOK_KODU, STHAR_ACIKLAMA, STHAR_CARIKOD, STHAR_TARIH, STHAR_GCKOD, STHAR_HTUR,"
      " STHAR_GCMIK, STHAR_GCMIK2, FIRMA_DOVTUT, SUBE_KODU, STHAR_FTIRSIP, STRA_SIPKONT, DEPO_KODU, STHAR_FIYAT,"
      " STHAR_BF, STHAR_NF, STHAR_KDV, STHAR_SATISK, STHAR_SATISK2, STRA_SATISK3, STRA_SATISK4, STRA_SATISK5,"
      " STRA_SATISK6, EKALAN1)"
      " SELECT s.ENTEGRE_NO, d.STOK_KODU, s.KAYIT_CARIKODU, s.KAYIT_CARIKODU, s.ONAY_TARIH, 'C', 'H', d.MIKTAR,"
      " d.MIKTAR, d.MIKTAR, s.SUBE_KODU, '6',"
      " (SELECT COUNT(*) FROM tb_siparisdetay e WHERE e.SIPARIS_NO = d.SIPARIS_NO AND e.INCKEYNO <= d.INCKEYNO),"
      " s.DEPO_KODU, d.BRUTFIYAT, d.BRUTFIYAT, d.NETFIYAT, d.KDV_ORANI, d.ISK1, d.ISK2, d.ISK3, d.ISK4, d.ISK5,"
      " d.ISK6, d.SP_NOT FROM tb_siparisdetay d JOIN (SELECT *") + aktarilan +
      QStringLiteral(") s ON s.SIPARIS_NO = d.SIPARIS_NO"));
  sql(db, QStringLiteral(
      "INSERT INTO TBLFATUEK (FATIRSNO, FKOD, CKOD, ACIK3, ACIK4, ACIK8, ACIK9, ACIK10, ACIK11)"
      " SELECT s.ENTEGRE_NO, '6', s.KAYIT_CARIKODU, s.SEVKTIPI, s.SEVKFIRMA, SUBSTR(IFNULL(s.SIPARIS_NOT, ''), 1, 100),"
      " SUBSTR(IFNULL(s.SIPARIS_NOT, ''), 101, 100), SUBSTR(IFNULL(s.SIPARIS_NOT, ''), 201, 100),"
      " CASE WHEN s.PLASIYERMI = 'E' THEN s.PLASIYER_KODU ELSE s.KAYIT_CARIKODU END") + aktarilan);
  sql(db, QStringLiteral(
      "INSERT INTO TBLSIPAMAS (FATIRS_NO, FTIRSIP, CARI_KODU, TARIH, TIPI, ACIKLAMA, SUBE_KODU, PLA_KODU,"
      " KAYITTARIHI, KAYITYAPANKUL, BRUTTUTAR, SAT_ISKT, KDV, GENELTOPLAM)"
      " SELECT s.ENTEGRE_NO, '6', s.KAYIT_CARIKODU, s.ONAY_TARIH, 2, CAST(s.SIPARIS_NO AS TEXT), s.SUBE_KODU,"
      " (SELECT c.PLASIYER_KODU FROM tb_carisabit c WHERE c.CARI_KOD = s.KAYIT_CARIKODU), s.ONAY_TARIH, 'NETSIS',"
      " s.BRUT_TOPLAM, s.ISKONTO, s.KDV, s.GENEL_TOPLAM") + aktarilan);
}

}  // namespace standin
