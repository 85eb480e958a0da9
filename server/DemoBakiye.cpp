// Demo rows of open order balances: ERP customer orders of a few customers (the demo customer
// among them) whose lines are partly delivered, some of products in stock and some not, one
// product on two lines of one order; the demo salesman's marks on them (one line marked twice);
// the scratch rows of the products still to be picked; a dispatch note not yet invoiced.
#include "core/db/DbError.h"
#include "server/DemoData.h"

#include <QDate>
#include <QSqlError>
#include <QSqlQuery>

namespace standin {

void createDemoBakiye(QSqlDatabase& db) {
  // Products with stock and without, from the catalogue's last ones (the first ones are the
  // tests' plain products).
  auto urunler = [&](const char* kosul) {
    QStringList out;
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("SELECT s.STOK_KODU FROM TB_STOKSABIT s JOIN TB_STOKBAKIYE b ON b.STOK_KODU = s.STOK_KODU"
                               " WHERE s.LISTE_FIAT > 0 AND ") +
                QLatin1String(kosul) + QStringLiteral(" ORDER BY s.rowid DESC LIMIT 40")))
      throw db::DbError(QStringLiteral("demo bakiye"), q.lastError().databaseText());
    while (q.next()) out << q.value(0).toString();
    return out;
  };
  const QStringList stoklu = urunler("b.STOK_BAKIYE >= 3");
  const QStringList stoksuz = urunler("b.STOK_BAKIYE <= 0");
  if (stoklu.size() < 12 || stoksuz.size() < 4) return;

  QSqlQuery ust = prepareDemo(db, QStringLiteral(
      "INSERT INTO TBLSIPAMAS (FATIRS_NO, FTIRSIP, CARI_KODU, TARIH, TIPI, ACIKLAMA, SUBE_KODU, PLA_KODU, KAYITTARIHI,"
      " KAYITYAPANKUL) SELECT ?, '6', CARI_KOD, ?, 2, ?, 0, PLASIYER_KODU, ?, 'NETSIS' FROM tb_carisabit WHERE CARI_KOD = ?"));
  QSqlQuery ek = prepareDemo(db, QStringLiteral(
      "INSERT INTO TBLFATUEK (FATIRSNO, FKOD, CKOD, ACIK3, ACIK4, ACIK8, ACIK11) VALUES (?, '6', ?, 'BVAR', ?, ?, ?)"));
  QSqlQuery kalem = prepareDemo(db, QStringLiteral(
      "INSERT INTO TBLSIPATRA (FISNO, STOK_KODU, STHAR_ACIKLAMA, STHAR_CARIKOD, STHAR_TARIH, STHAR_GCKOD, STHAR_HTUR,"
      " STHAR_GCMIK, STHAR_GCMIK2, FIRMA_DOVTUT, SUBE_KODU, STHAR_FTIRSIP, STRA_SIPKONT, DEPO_KODU, STHAR_FIYAT,"
      " STHAR_BF, STHAR_NF, STHAR_KDV, STHAR_SATISK, STHAR_TESTAR)"
      " SELECT ?, STOK_KODU, ?, ?, ?, 'C', 'H', ?, ?, ?, 0, '6', ?, 0, LISTE_FIAT, LISTE_FIAT,"
      " ROUND(LISTE_FIAT * 0.9, 2), KDV_ORANI, 10, ? FROM TB_STOKSABIT WHERE STOK_KODU = ?"));
  QSqlQuery temp = prepareDemo(db, QStringLiteral(
      "INSERT INTO tb_siparis_temp (siparis_no, stok_kodu, miktar, kayit_tarihi) VALUES (?, ?, ?, ?)"));
  QSqlQuery irsUst = prepareDemo(db, QStringLiteral(
      "INSERT INTO TBLFATUIRS (FATIRS_NO, FTIRSIP, CARI_KODU, TARIH, TIPI, SUBE_KODU, KAYITYAPANKUL, GENELTOPLAM)"
      " VALUES (?, '3', ?, ?, 2, 0, 'NETSIS', ?)"));
  QSqlQuery irsKalem = prepareDemo(db, QStringLiteral(
      "INSERT INTO TBLSTHAR (STOK_KODU, FISNO, STHAR_FTIRSIP, STHAR_GCKOD, STHAR_HTUR, STHAR_GCMIK, STHAR_TARIH,"
      " STHAR_CARIKOD, STHAR_ACIKLAMA, STHAR_SIPNUM, STRA_SIPKONT, DEPO_KODU, SUBE_KODU, STHAR_BF, STHAR_NF)"
      " SELECT STOK_KODU, ?, '3', 'C', 'H', ?, ?, ?, ?, ?, ?, 0, 0, LISTE_FIAT, ROUND(LISTE_FIAT * 0.9, 2)"
      " FROM TB_STOKSABIT WHERE STOK_KODU = ?"));
  QSqlQuery isaret = prepareDemo(db, QStringLiteral(
      "INSERT INTO tb_siparisbakiyeislem (cari_kod, islem_tarih, stok_kodu, siparis_no, kalan_miktar, islem, durum,"
      " ACIKLAMA, KAYITID, TERMINALNO) VALUES (?, ?, ?, ?, ?, ?, 'A', ?, 'PLS01', 1)"));

  // Customers 1, 5, 9, 13 are the demo salesman's; 2 and 6 another's.
  const int cariler[] = {1, 5, 9, 13, 2, 6};
  const QDate bugun = QDate::currentDate();
  int siparis = 0, stokSira = 0, irsaliye = 0;
  for (int c = 0; c < int(std::size(cariler)); ++c) {
    const QString cari = QStringLiteral("120.01.%1").arg(cariler[c], 4, 10, QChar('0'));
    for (int o = 0; o < 2; ++o) {
      ++siparis;
      const QString fis = QStringLiteral("B%1").arg(siparis, 14, 10, QChar('0'));
      const QString tarih = bugun.addDays(-(3 + 7 * o + c)).toString(Qt::ISODate);
      const QString programNo = QString::number(90000 + siparis);
      runDemo(ust, {fis, tarih, programNo, tarih, cari}, "TBLSIPAMAS");
      runDemo(ek, {fis, cari, QStringLiteral("Aras Kargo"), QStringLiteral("Sabah teslim"), cari}, "TBLFATUEK");
      // Four lines: three in stock (the first partly delivered), one out of stock; the demo
      // customer's first order has its first product on a second line too.
      QStringList satirlar = {stoklu[stokSira % stoklu.size()], stoklu[(stokSira + 1) % stoklu.size()],
                              stoklu[(stokSira + 2) % stoklu.size()], stoksuz[siparis % stoksuz.size()]};
      stokSira += 3;
      if (c == 0 && o == 0) satirlar << satirlar.first();
      for (int i = 0; i < satirlar.size(); ++i) {
        const double miktar = 2 + (siparis + i) % 5;
        const double teslim = i == 0 ? 1 : 0;
        runDemo(kalem, {fis, cari, cari, tarih, miktar, miktar, teslim, i + 1, bugun.addDays(7).toString(Qt::ISODate),
                        satirlar[i]}, "TBLSIPATRA");
        if (i < 3) runDemo(temp, {programNo.toInt(), satirlar[i], miktar - teslim, tarih}, "tb_siparis_temp");
        if (teslim > 0) {
          const QString irs = QStringLiteral("I%1").arg(++irsaliye, 14, 10, QChar('0'));
          runDemo(irsUst, {irs, cari, tarih, 0.0}, "TBLFATUIRS");
          runDemo(irsKalem, {irs, teslim, tarih, cari, cari, fis, i + 1, satirlar[i]}, "TBLSTHAR");
        }
      }
      if (c == 0 && o == 0) {
        const QString gun = bugun.addDays(-1).toString(Qt::ISODate);
        runDemo(isaret, {cari, gun, satirlar[1], fis, 3.0, QStringLiteral("SEVK"), QStringLiteral("Müşteri acil istiyor")},
                "tb_siparisbakiyeislem");
        runDemo(isaret, {cari, gun, satirlar[1], fis, 3.0, QStringLiteral("SEVK"), QStringLiteral("Tekrar hatırlatıldı")},
                "tb_siparisbakiyeislem");
        runDemo(isaret, {cari, gun, satirlar[3], fis, 2.0, QStringLiteral("IPTAL"), QStringLiteral("Müşteri vazgeçti")},
                "tb_siparisbakiyeislem");
      }
    }
  }
}

}  // namespace standin
