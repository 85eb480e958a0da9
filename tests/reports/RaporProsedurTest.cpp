// The procedures of the lists and of the stock movement windows against the stand-in's own rows,
// and the rights the server applies to them.
#include "core/db/DbError.h"
#include "core/db/Query.h"
#include "reports/RaporSql.h"
#include "reports/StokHareket.h"
#include "server/DemoGiris.h"
#include "tests/support/StandinFixture.h"

#include <QDate>
#include <stdexcept>

namespace {

using testsupport::StandinTest;
const QString kCari = QStringLiteral("120.01.0001");

// Fixture on StandinTest, which supplies conn and database; liste runs a report and deger runs one
// figure query, both on the connection that aktif points to, so each list is checked against the
// same data it read.
class RaporProsedurTest : public StandinTest {
 protected:
  // Logs the fixture connection in through the demo login; a nonzero sonuc fails the assertion and
  // prints the code that was tried.
  void giris(const char* kod, bool plasiyer) {
    ASSERT_EQ(standin::demo::girisYap(conn, QString::fromLatin1(kod), plasiyer).sonuc, 0) << kod;
  }
  // Every row of a list.
  db::RowSetPtr liste(const db::Statement& st, const QVariantMap& p) {
    // Binds every map entry by name and then opens, so all parameters must be in the map before
    // the call.
    db::Query q(*aktif, st);
    for (auto it = p.cbegin(); it != p.cend(); ++it) q.bind(it.key(), it.value());
    q.open();
    db::RowSetPtr r = q.rowSet();
    // fetchAll is needed so that fetchedCount gives the full row count rather than only the rows
    // read so far.
    r->fetchAll();
    return r;
  }
  // Sums one named column over all fetched rows, looking up the index once; for example TUTAR
  // values 10.5 and 4.25 give 14.75.
  static double toplam(const db::RowSetPtr& r, const char* alan) {
    double t = 0;
    const int c = r->columnIndex(QString::fromLatin1(alan));
    for (int i = 0; i < r->fetchedCount(); ++i) t += db::value::real(r->value(i, c));
    return t;
  }
  // One figure of the stand-in's own rows.
  double deger(const char* sql, const QVariantMap& p = {}) {
    // Runs ad hoc SQL on aktif and reads column T of the first row, returning 0 when there is no
    // row; the whole map is bound, even names the SQL does not use.
    db::Query q(*aktif, db::Statement{"test.deger", sql});
    for (auto it = p.cbegin(); it != p.cend(); ++it) q.bind(it.key(), it.value());
    q.open();
    return q.next() ? q.real(QStringLiteral("T")) : 0;
  }
  // Changing this sends both liste and deger to another session; the first test points it at a
  // salesman's connection and then back.
  db::Connection* aktif = &conn;  // the session the lists run on
  QDate bugun = QDate::currentDate();
  // Year bounds as ISO text, which sorts in date order; yilSonu is January 1 of next year, so
  // TARIH < :SON still includes December 31.
  QString yilBasi = QDate(bugun.year(), 1, 1).toString(Qt::ISODate);
  QString yilSonu = QDate(bugun.year() + 1, 1, 1).toString(Qt::ISODate);
  QString yarin = bugun.addDays(1).toString(Qt::ISODate);
};

// The demo customer's figures as each list shows them, against his movements, his statement and
// his salesman's orders.
TEST_F(RaporProsedurTest, FiguresAgreeWithTheStandinsOwnRows) {
  // BUGUN and YARIN form a half-open day, [today, tomorrow), so rows with a time part today still
  // count.
  const QString buGun = bugun.toString(Qt::ISODate);
  giris("120.01.0001", false);
  // One parameter map serves every comparison query of the customer's lists.
  const QVariantMap cari{{"CARI", kCari}, {"BAS", yilBasi}, {"SON", yilSonu}, {"BUGUN", buGun}, {"YARIN", yarin}};

  auto alinan = liste(sql::rapor::AlinanUrunler, {{"CARIKOD", kCari}});
  ASSERT_GT(alinan->fetchedCount(), 0);
  // The row count matches outgoing rows of type H only, but the total below sums every outgoing
  // row, each rounded to cents, within half a cent.
  EXPECT_EQ(alinan->fetchedCount(), int(deger("SELECT COUNT(*) AS T FROM TBLSTHAR WHERE STHAR_CARIKOD = :CARI"
                                               " AND STHAR_GCKOD = 'C' AND STHAR_HTUR = 'H'", cari)));
  EXPECT_NEAR(toplam(alinan, "TUTAR"), deger("SELECT SUM(ROUND(STHAR_GCMIK * STHAR_NF, 2)) AS T FROM TBLSTHAR"
                                             " WHERE STHAR_CARIKOD = :CARI AND STHAR_GCKOD = 'C'", cari), 0.005);

  auto marka = liste(sql::rapor::CariMarkaAnaliz, {{"CARIKOD", kCari}, {"STARTMONTH", 1}, {"ENDMONTH", 12}});
  auto detay = liste(sql::rapor::CariMarkaAnalizDetay, {{"CARIKOD", kCari}, {"STARTMONTH", 1}, {"ENDMONTH", 12}});
  ASSERT_GT(marka->fetchedCount(), 0);
  // Tolerance grows by one cent per brand row, since each row may round its own sum; quantities
  // below must match exactly.
  EXPECT_NEAR(toplam(marka, "satis_tutari"),
              deger("SELECT SUM(STHAR_GCMIK * STHAR_NF) AS T FROM TBLSTHAR WHERE STHAR_CARIKOD = :CARI"
                    " AND STHAR_GCKOD = 'C' AND STHAR_HTUR = 'H' AND STHAR_TARIH >= :BAS AND STHAR_TARIH < :SON", cari),
              0.01 * marka->fetchedCount());
  EXPECT_DOUBLE_EQ(toplam(detay, "MIKTAR"),
                   deger("SELECT SUM(STHAR_GCMIK) AS T FROM TBLSTHAR WHERE STHAR_CARIKOD = :CARI AND STHAR_GCKOD = 'C'"
                         " AND STHAR_HTUR = 'H' AND STHAR_TARIH >= :BAS AND STHAR_TARIH < :SON", cari));

  // ILK and SON are both today, which gives a one-day window that matches the half-open
  // BUGUN–YARIN range.
  auto cikan = liste(sql::rapor::BugunCikan, {{"CARIKOD", kCari}, {"ILK", bugun}, {"SON", bugun}});
  EXPECT_GT(cikan->fetchedCount(), 0);
  EXPECT_DOUBLE_EQ(toplam(cikan, "STHAR_GCMIK"),
                   deger("SELECT SUM(STHAR_GCMIK) AS T FROM TBLSTHAR WHERE STHAR_CARIKOD = :CARI AND STHAR_GCKOD = 'C'"
                         " AND STHAR_TARIH >= :BUGUN AND STHAR_TARIH < :YARIN", cari));
  auto giren = liste(sql::rapor::BugunGiren, {{"CARIKOD", kCari}, {"ILK", bugun}, {"SON", bugun}});
  EXPECT_GT(giren->fetchedCount(), 0);
  // The incoming total is checked against all of today's incoming H rows, with no customer filter,
  // even though CARIKOD is passed.
  EXPECT_DOUBLE_EQ(toplam(giren, "STHAR_GCMIK"),
                   deger("SELECT SUM(STHAR_GCMIK) AS T FROM TBLSTHAR WHERE STHAR_GCKOD = 'G' AND STHAR_HTUR = 'H'"
                         " AND STHAR_TARIH >= :BUGUN AND STHAR_TARIH < :YARIN", cari));

  auto cok = liste(sql::rapor::CokSatan, {{"CARIKOD", kCari}});
  EXPECT_GT(cok->fetchedCount(), 0);
  EXPECT_LE(cok->fetchedCount(), 100);
  auto degisen = liste(sql::rapor::FiyatiDegisen, {{"CARIKOD", kCari}, {"DAY", 10}});
  // With DAY 10 the list must hold exactly the stock cards whose price date falls on or after
  // today minus ten days.
  EXPECT_EQ(degisen->fetchedCount(), int(deger("SELECT COUNT(*) AS T FROM TB_STOKSABIT WHERE FIYAT_TARIHI >= :G",
                                                {{"G", bugun.addDays(-10).toString(Qt::ISODate)}})));
  auto hareketsiz = liste(sql::rapor::HareketsizStok, {{"CARIKOD", kCari}, {"DAY", 30}});
  EXPECT_GT(hareketsiz->fetchedCount(), 0);

  // His salesman's lists: the bonus rows are his statement's invoices of the year.
  db::Connection pls;
  // Uses a separate connection so that the salesman login does not replace the customer session on
  // conn.
  pls.open(database.source());
  ASSERT_EQ(standin::demo::girisYap(pls, QStringLiteral("PLS01"), true).sonuc, 0);
  aktif = &pls;
  // A null PLASIYERKODU leaves it to the server to apply the logged-in salesman's own code.
  auto prim = liste(sql::rapor::PlasiyerPrim, {{"PLASIYERKODU", QVariant()}, {"BASLAMA", QDate(bugun.year(), 1, 1)},
                                               {"BITIS", QDate(bugun.year(), 12, 31)}});
  double tutar = 0, primToplam = 0;
  for (int i = 0; i < prim->fetchedCount(); ++i) {
    if (db::value::str(prim->value(i, prim->columnIndex("CARI_KOD"))) != kCari) continue;
    tutar += db::value::real(prim->value(i, prim->columnIndex("TUTAR")));
    primToplam += db::value::real(prim->value(i, prim->columnIndex("PRIM")));
  }
  // Debit minus credit of the year's B and C statement rows; rows with an empty or null salesman
  // code count as PLS01's.
  const double ekstre = deger("SELECT SUM(BORC) - SUM(ALACAK) AS T FROM TBLCAHAR WHERE CARI_KOD = :CARI"
                              " AND HKA IN ('B', 'C') AND TARIH >= :BAS AND TARIH < :SON"
                              " AND IFNULL(NULLIF(PLASIYER_KODU, ''), 'PLS01') = 'PLS01'", cari);
  EXPECT_NEAR(tutar, ekstre, 0.01);
  // Bonus is expected to be 2% of the statement amount; tolerance is one cent per row plus one, so
  // 5 rows allow 0.06.
  EXPECT_NEAR(primToplam, ekstre * 0.02, 0.01 * prim->fetchedCount() + 0.01);

  const QDate ayOnce = bugun.addDays(-30);
  auto siparis = liste(sql::rapor::SiparisAnaliz, {{"PLASIYERKODU", "PLS01"}, {"BASLANGIC", ayOnce}, {"BITIS", bugun}});
  auto satirlar = liste(sql::rapor::SiparisAnalizDetay, {{"PLASIYERKODU", "PLS01"}, {"BASLANGIC", ayOnce}, {"BITIS", bugun}});
  // A 30-day window that ends at tomorrow, exclusive, so that today's orders count.
  const QVariantMap ay{{"CARI", kCari}, {"BAS", ayOnce.toString(Qt::ISODate)}, {"SON", yarin}};
  double siparisToplam = 0;
  for (int i = 0; i < siparis->fetchedCount(); ++i)
    if (db::value::str(siparis->value(i, siparis->columnIndex("cari_kodu"))) == kCari)
      siparisToplam += db::value::real(siparis->value(i, siparis->columnIndex("genel_toplam")));
  EXPECT_GT(siparisToplam, 0);
  EXPECT_NEAR(siparisToplam,
              deger("SELECT SUM(GENEL_TOPLAM) AS T FROM tb_siparis WHERE CARI_KODU = :CARI AND TARIH >= :BAS AND TARIH < :SON", ay),
              0.01);
  // Detail rows must equal the order lines of every PLS01 customer in the window, not just
  // kCari's.
  EXPECT_EQ(satirlar->fetchedCount(),
            int(deger("SELECT COUNT(*) AS T FROM tb_siparisdetay d JOIN tb_siparis o ON o.SIPARIS_NO = d.SIPARIS_NO"
                      " JOIN tb_carisabit c ON c.CARI_KOD = o.CARI_KODU WHERE c.PLASIYER_KODU = 'PLS01'"
                      " AND o.TARIH >= :BAS AND o.TARIH < :SON", ay)));

  auto arama = liste(sql::rapor::AramaSorgulama, {{"PLAKODU", "PLS01"}, {"BASTARIH", ayOnce}, {"BITTARIH", bugun}});
  EXPECT_GT(arama->fetchedCount(), 0);
  // The left join keeps calls whose KULLID is the salesman code itself and not a customer; those
  // calls count too.
  EXPECT_EQ(arama->fetchedCount(),
            int(deger("SELECT COUNT(*) AS T FROM TB_ARAMA a LEFT JOIN tb_carisabit c ON c.CARI_KOD = a.KULLID"
                      " WHERE a.TARIH >= :BAS AND a.TARIH < :SON AND (c.PLASIYER_KODU = 'PLS01' OR a.KULLID = 'PLS01')", ay)));
  auto plsMarka = liste(sql::rapor::PlsMarkaAnaliz, {{"PLASIYERKODU", "PLS01"}, {"STARTMONTH", 1}, {"ENDMONTH", 12}});
  EXPECT_NEAR(toplam(plsMarka, "satis_tutari"),
              deger("SELECT SUM(STHAR_GCMIK * STHAR_NF) AS T FROM TBLSTHAR WHERE PLASIYER_KODU = 'PLS01'"
                    " AND STHAR_GCKOD = 'C' AND STHAR_HTUR = 'H' AND STHAR_TARIH >= :BAS AND STHAR_TARIH < :SON", cari),
              0.01 * plsMarka->fetchedCount());

  // Sales support: critical stock and purchases by brand.
  aktif = &conn;
  // Back on conn, the support user logs in with the salesman flag set.
  giris("DESTEK", true);
  auto kritik = liste(sql::rapor::KritikStok, {});
  EXPECT_GT(kritik->fetchedCount(), 0);
  // Critical means a positive minimum with the balance at or below it; stock with no minimum is
  // excluded, and each row is checked one by one below.
  EXPECT_EQ(kritik->fetchedCount(),
            int(deger("SELECT COUNT(*) AS T FROM TB_STOKBAKIYE WHERE ASGARI_STOK > 0 AND STOK_BAKIYE <= ASGARI_STOK")));
  for (int i = 0; i < kritik->fetchedCount(); ++i)
    EXPECT_LE(db::value::real(kritik->value(i, kritik->columnIndex("STOK_BAKIYE"))),
              db::value::real(kritik->value(i, kritik->columnIndex("asgari_stok"))));
  auto alis = liste(sql::rapor::MarkaAlisAnaliz, {{"STARTMONTH", 1}, {"ENDMONTH", 12}});
  // Purchases by brand are checked against every incoming H row of the year, with a one-cent
  // tolerance per row.
  EXPECT_NEAR(toplam(alis, "alis_tutari"),
              deger("SELECT SUM(STHAR_GCMIK * STHAR_NF) AS T FROM TBLSTHAR WHERE STHAR_GCKOD = 'G' AND STHAR_HTUR = 'H'"
                    " AND STHAR_TARIH >= :BAS AND STHAR_TARIH < :SON", cari),
              0.01 * alis->fetchedCount());
}

// Each movement of a year is one row; the running balance ends at the year's in less out.
TEST_F(RaporProsedurTest, MovementsOfOneYearAndTheYearKey) {
  giris("120.01.0001", false);
  // The year list must not be empty, and its first entry must be the current year; that entry's
  // sirket key is used below.
  const QVector<stokhareket::Yil> yillar = stokhareket::Yillar(conn);
  ASSERT_FALSE(yillar.isEmpty());
  EXPECT_EQ(yillar.first().yil, bugun.year());
  // Chooses a stock that the customer bought this year, so its movements are known to include
  // kCari rows.
  db::Query q(conn, db::Statement{"test.stok", "SELECT STOK_KODU FROM TBLSTHAR WHERE STHAR_CARIKOD = :CARI"
                                               " AND STHAR_GCKOD = 'C' AND STHAR_TARIH >= :BAS"});
  q.bind("CARI", kCari).bind("BAS", yilBasi).open();
  ASSERT_TRUE(q.next());
  const QString stok = q.str("STOK_KODU");

  // Empty cari means all customers; the year key comes from the list that Yillar returned.
  auto tum = stokhareket::Hareketler(conn, stok, QString(), yillar.first().sirket, yillar, QString());
  tum->fetchAll();
  ASSERT_GT(tum->fetchedCount(), 0);
  const int son = tum->fetchedCount() - 1;
  // The running YBAKIYE on the last row must equal the sum of BAKIYE, and that sum must be in
  // minus out; for example in 5 and out 2 give rows of 5 and −2, ending at 3.
  EXPECT_DOUBLE_EQ(db::value::real(tum->value(son, tum->columnIndex("YBAKIYE"))), toplam(tum, "BAKIYE"));
  EXPECT_DOUBLE_EQ(toplam(tum, "CLC_GIRIS_MIK") - toplam(tum, "CLC_CIKIS_MIK"), toplam(tum, "BAKIYE"));
  auto cari = stokhareket::Hareketler(conn, stok, kCari, yillar.first().sirket, yillar, QString());
  cari->fetchAll();
  EXPECT_GT(cari->fetchedCount(), 0);
  // Filtering by customer must drop rows, so the test data needs other customers' movements of the
  // same stock.
  EXPECT_LT(cari->fetchedCount(), tum->fetchedCount());

  // A key the year list does not hold is never sent, and the server refuses it all the same.
  EXPECT_THROW(stokhareket::Hareketler(conn, stok, QString(), QStringLiteral("TBLSTHAR"), yillar, QString()),
               std::invalid_argument);
  // Binding YIL straight to StokHareket skips that client check; the server must still raise
  // DbError for a table name, an unknown year, or text with a second statement.
  for (const char* anahtar : {"TBLSTHAR", "SELVIK1999", "TBLSTHAR; DROP TABLE TBLSTHAR"}) {
    db::Query h(conn, sql::rapor::StokHareket);
    h.bind("STOKKODU", stok).bind("SUBEKODU", 0).bind("YIL", QString::fromLatin1(anahtar)).bind("PLASIYERKODU", QVariant());
    EXPECT_THROW(h.open(), db::DbError) << anahtar;
  }
}

// Rights are the server's: other users' sessions are refused, a salesman's own code is applied
// whatever the client passes, a reversed or too long range is refused.
TEST_F(RaporProsedurTest, TheServerAppliesRightsAndRanges) {
  // One rights case: who logs in (or nobody), the salesman flag, the statement, its parameters,
  // and whether open must throw.
  struct Durum {
    const char* kullanici;  // nullptr: nobody logged in
    bool plasiyer;
    const db::Statement* st;
    QVariantMap p;
    bool reddedilir;
  };
  const QDate yb(bugun.year(), 1, 1), ys(bugun.year(), 12, 31);
  const QVariantMap prim{{"PLASIYERKODU", QVariant()}, {"BASLAMA", yb}, {"BITIS", ys}};
  // The last four cases show that the limits differ per list: BugunGiren refuses a reversed range
  // and a start 11 days back, while BugunCikan accepts 30 days back but refuses 31.
  const Durum durumlar[] = {
      {nullptr, false, &sql::rapor::AlinanUrunler, {{"CARIKOD", kCari}}, true},
      {"120.01.0001", false, &sql::rapor::AlinanUrunler, {{"CARIKOD", kCari}}, false},
      {"120.01.0001", false, &sql::rapor::AlinanUrunler, {{"CARIKOD", "120.01.0002"}}, false},  // linked
      {"120.01.0001", false, &sql::rapor::AlinanUrunler, {{"CARIKOD", "120.01.0005"}}, true},
      {"120.01.0001", false, &sql::rapor::PlasiyerPrim, prim, true},
      {"120.01.0001", false, &sql::rapor::KritikStok, {}, true},
      {"PLS01", true, &sql::rapor::PlasiyerPrim, {{"PLASIYERKODU", "PLS02"}, {"BASLAMA", yb}, {"BITIS", ys}}, true},
      {"PLS01", true, &sql::rapor::KritikStok, {}, true},
      {"PLS01", true, &sql::rapor::MarkaAlisAnaliz, {{"STARTMONTH", 1}, {"ENDMONTH", 12}}, true},
      {"DESTEK", true, &sql::rapor::PlasiyerPrim, {{"PLASIYERKODU", "PLS02"}, {"BASLAMA", yb}, {"BITIS", ys}}, false},
      {"120.01.0001", false, &sql::rapor::BugunGiren, {{"CARIKOD", kCari}, {"ILK", bugun}, {"SON", bugun.addDays(-1)}}, true},
      {"120.01.0001", false, &sql::rapor::BugunGiren, {{"CARIKOD", kCari}, {"ILK", bugun.addDays(-11)}, {"SON", bugun}}, true},
      {"120.01.0001", false, &sql::rapor::BugunCikan, {{"CARIKOD", kCari}, {"ILK", bugun.addDays(-30)}, {"SON", bugun}}, false},
      {"120.01.0001", false, &sql::rapor::BugunCikan, {{"CARIKOD", kCari}, {"ILK", bugun.addDays(-31)}, {"SON", bugun}}, true},
  };
  for (const Durum& d : durumlar) {
    // Each case uses a fresh connection, so no login carries over from an earlier case; a null
    // user skips the login.
    db::Connection c;
    c.open(database.source());
    if (d.kullanici) ASSERT_EQ(standin::demo::girisYap(c, QString::fromLatin1(d.kullanici), d.plasiyer).sonuc, 0);
    db::Query q(c, *d.st);
    for (auto it = d.p.cbegin(); it != d.p.cend(); ++it) q.bind(it.key(), it.value());
    // The failure message names the user, or "-", and the statement, so a failing case can be
    // found.
    if (d.reddedilir) EXPECT_THROW(q.open(), db::DbError) << (d.kullanici ? d.kullanici : "-") << ' ' << d.st->name;
    else EXPECT_NO_THROW(q.open()) << (d.kullanici ? d.kullanici : "-") << ' ' << d.st->name;
  }

  // A restricted salesman who passes no code gets his own customers' invoices only.
  giris("PLS01", true);
  auto r = liste(sql::rapor::PlasiyerPrim, prim);
  ASSERT_GT(r->fetchedCount(), 0);
  // With no code passed, every returned row must carry PLS01, which shows the server filtered on
  // the session's own code.
  for (int i = 0; i < r->fetchedCount(); ++i)
    EXPECT_EQ(db::value::str(r->value(i, r->columnIndex("PLASIYER_KODU"))), QStringLiteral("PLS01"));
}

}  // namespace
