/*
 * Seeds the account tests' database after the base setup: two customers in tb_carisabit and their
 * movements in TBLCAHAR. Dates count from bugun, so the statement's order and due months hold on
 * any day. hareket writes one movement; cekSenet writes one cheque or note row.
 */
#include "tests/account/HesapFixture.h"

namespace testsupport {

void HesapTest::SetUp() {
  StandinTest::SetUp();
  db::Query cari(conn, db::Statement{"test.cari",
                                     "INSERT INTO tb_carisabit (CARI_KOD, CARI_ISIM, ADRES1, IL, ILCE, TELEFON1, KOSUL_KODU,"
                                     " PLASIYER_KODU) VALUES (:K, :I, 'Sanayi Sitesi 1. Blok', 'ANKARA', 'Ostim',"
                                     " '0312 555 11 22', 'K9', 'PLS09')"});
  // The same statement is rebound and run again for the second customer, who shares the address,
  // city and codes.
  cari.bind("K", "TST.0001").bind("I", QString::fromUtf8("TEST OTOMOTİV")).exec();
  cari.bind("K", "TST.0002").bind("I", QString::fromUtf8("İKİNCİ OTO")).exec();

  const QString iso = QStringLiteral("yyyy-MM-dd");
  // X1 carries no amounts, so the running balances are 1000, 600, 1100, 1350, 1350, with totals of
  // 1750 debit and 400 credit.
  hareket("TST.0001", bugun.addDays(-100), bugun.addDays(-70).toString(iso), "F1", "B", 1000.0, 0.0);
  hareket("TST.0001", bugun.addDays(-80), bugun.addDays(-80).toString(iso), "A1", "A", 0.0, 400.0);
  hareket("TST.0001", bugun.addDays(-40), bugun.addDays(-10).toString(iso), "F2", "B", 500.0, 0.0);
  hareket("TST.0001", bugun.addDays(-20), QVariant(), "F3", "B", 250.0, 0.0);
  hareket("TST.0001", bugun.addDays(-5), QVariant(), "X1", "A", QVariant(), QVariant());

  const int yil = bugun.year();
  // P1 falls in last December, so the previous year shows only P1 at 300. This year carries 300
  // forward: 300 + 1234.50 - 1000 = 534.50.
  hareket("TST.0002", QDate(yil - 1, 12, 15), QDate(yil - 1, 12, 15).toString(iso), "P1", "B", 300.0, 0.0);
  hareket("TST.0002", QDate(yil, 1, 2), QDate(yil, 3, 2).toString(iso), "Y1", "B", 1234.5, 0.0);
  hareket("TST.0002", QDate(yil, 1, 3), QDate(yil, 1, 3).toString(iso), "Y2", "A", 0.0, 1000.0);
}

void HesapTest::hareket(const QString& kod, const QDate& tarih, const QVariant& vade, const QString& belge,
                        const char* tur, const QVariant& borc, const QVariant& alacak) {
  db::Query q(conn, db::Statement{"test.hareket",
                                  "INSERT INTO TBLCAHAR (CARI_KOD, TARIH, VADE_TARIHI, BELGE_NO, ACIKLAMA, HKA, BORC, ALACAK)"
                                  " VALUES (:K, :T, :V, :B, :A, :H, :BO, :AL)"});
  // The date goes in as ISO text, and vade is bound as given, so an empty QVariant leaves
  // VADE_TARIHI null.
  q.bind("K", kod).bind("T", tarih.toString(Qt::ISODate)).bind("V", vade).bind("B", belge);
  q.bind("A", QStringLiteral("Hareket ") + belge).bind("H", QString::fromLatin1(tur)).bind("BO", borc).bind("AL", alacak);
  q.exec();
}

void HesapTest::cekSenet(const QString& kod, const QString& tip, const QString& no, const QDate& vade, double tutar) {
  db::Query q(conn, db::Statement{"test.cek",
                                  "INSERT INTO TBLCEK (CARI_KOD, EVRAK_TIPI, EVRAKNO, VADETARIH, TUTAR, TAHSIL)"
                                  " VALUES (:K, :T, :N, :V, :TU, 0)"});
  q.bind("K", kod).bind("T", tip).bind("N", no).bind("V", vade.toString(Qt::ISODate)).bind("TU", tutar).exec();
}

}  // namespace testsupport
