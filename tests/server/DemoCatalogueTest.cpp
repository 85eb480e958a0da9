#include "core/db/Query.h"
#include "server/DemoData.h"
#include "server/SqlFunctions.h"
#include "server/StandinDb.h"
#include "tests/support/StandinFixture.h"

#include <QImage>
#include <QSet>
#include <QSqlQuery>
#include <QSqlRecord>

namespace {

using testsupport::StandinDatabase;
using testsupport::StandinTest;

// The catalogue's rows as one text (dates left out: they follow the day of creation).
QString catalogueDump(const QString& file) {
  // Every row of each listed table is dumped in rowid order, which keeps the text stable between
  // builds. TB_STOKSABIT names its columns to leave the dated ones out, and hex(BILGI) turns
  // picture bytes into text.
  static const char* const kTables[] = {
      "SELECT STOK_KODU, STOK_ADI, URETICI_KODU, MARKA, ANA_GRUP, ALT_GRUP1, ALT_GRUP2, ARAC_MARKA, ARAC_MODEL,"
      " ACIKLAMA, ACIKLAMA1, ACIKLAMA2, OLCU_BR1, BR1_PAYDA, BR2_PAYDA, RAF_KODU, LISTE_FIAT, DOV_FIAT,"
      " DOVIZ_TIPI, ALIS_FIAT1, ONCEKI_FIAT, ORAN4, ORAN6, KISIT, MUADILID, IMG, YENI, RENK, PUAN, UYARI"
      " FROM TB_STOKSABIT ORDER BY rowid",
      "SELECT * FROM TB_STOKBAKIYE ORDER BY rowid",
      "SELECT * FROM TB_STOKOEM ORDER BY rowid",
      "SELECT STOK_KODU, KAMPANYA, KAMPANYA_FIAT, KAMPANYA_ORAN, KMP_ACIKLAMA FROM TB_KAMPANYA ORDER BY rowid",
      "SELECT * FROM tb_tamamlayici_urundetay ORDER BY rowid",
      "SELECT KOD, DOSYAADI, hex(BILGI) FROM TBLEVRAK ORDER BY rowid",
      "SELECT * FROM TB_ISKONTO ORDER BY rowid",
  };
  // Opens the file directly rather than using a fixture connection, so any database file built by
  // StandinDatabase can be read.
  QSqlDatabase db = standin::openDatabase(file, false);
  QString out;
  {
    QSqlQuery q(db);
    for (const char* sql : kTables) {
      EXPECT_TRUE(q.exec(QString::fromLatin1(sql))) << sql;
      while (q.next()) {
        // Values are joined with '|' and each row ends with a newline, so the newline count is the
        // number of rows across all tables.
        for (int i = 0; i < q.record().count(); ++i) out += q.value(i).toString() + '|';
        out += '\n';
      }
    }
  }
  standin::closeDatabase(db);
  return out;
}

// Two databases built from the same options must dump identically, and raising the seed by one
// must change the rows.
TEST(DemoCatalogue, SameSeedGivesSameRowsAnotherSeedOthers) {
  standin::DemoOptions o = StandinDatabase::small();
  const QString first = catalogueDump(StandinDatabase(o).file());
  const QString again = catalogueDump(StandinDatabase(o).file());
  o.seed += 1;
  const QString other = catalogueDump(StandinDatabase(o).file());
  // TB_STOKSABIT and TB_STOKBAKIYE each hold one row per product, so all rows together outnumber
  // the products.
  EXPECT_GT(first.count('\n'), StandinDatabase::small().products);
  EXPECT_EQ(first, again);
  EXPECT_NE(first, other);
}

// Each entry is a rule name and a query counting its violations, so a failure names the rule that
// broke.
TEST_F(StandinTest, CatalogueRowsReferToEachOther) {
  struct C { const char* rule; const char* violations; };
  // The balance-row rule adds products without a balance row to the difference in row counts,
  // which catches both missing and extra rows. The first warehouse lists eight states, so 8 minus
  // the distinct count is zero only when every state occurs. (STOK_BAKIYE > 0) <> (…) compares two
  // truth values, flagging stock on hand outside 1VAR and 2KRT, and the reverse.
  const C cases[] = {
      {"codes unique",
       "SELECT COUNT(*) - COUNT(DISTINCT STOK_KODU) FROM TB_STOKSABIT"},
      {"brand exists",
       "SELECT COUNT(*) FROM TB_STOKSABIT s WHERE NOT EXISTS (SELECT 1 FROM VW_MARKA m WHERE m.MARKA = s.MARKA)"},
      {"equivalence group has two or more products",
       "SELECT COUNT(*) FROM (SELECT MUADILID FROM TB_STOKSABIT WHERE MUADILID <> 0 GROUP BY MUADILID"
       " HAVING COUNT(*) < 2)"},
      {"one balance row per product",
       "SELECT (SELECT COUNT(*) FROM TB_STOKSABIT s WHERE NOT EXISTS"
       "   (SELECT 1 FROM TB_STOKBAKIYE b WHERE b.STOK_KODU = s.STOK_KODU))"
       " + ABS((SELECT COUNT(*) FROM TB_STOKBAKIYE) - (SELECT COUNT(*) FROM TB_STOKSABIT))"},
      {"stock states among the codes (factory stock only in the first warehouse)",
       "SELECT COUNT(*) FROM TB_STOKBAKIYE"
       " WHERE STOK_DURUM NOT IN ('1VAR','2KRT','3YOL','4SU','5YOK','3ARA','3MAL','3TOP')"
       "    OR STOK_DURUM1 NOT IN ('1VAR','2KRT','3YOL','4SU','5YOK','3ARA','3MAL')"
       "    OR STOK_DURUM2 NOT IN ('1VAR','2KRT','3YOL','4SU','5YOK','3ARA','3MAL')"},
      {"every state of the first warehouse occurs",
       "SELECT 8 - COUNT(DISTINCT STOK_DURUM) FROM TB_STOKBAKIYE"},
      {"balance only where the state says in stock or critical",
       "SELECT COUNT(*) FROM TB_STOKBAKIYE WHERE (STOK_BAKIYE > 0) <> (STOK_DURUM IN ('1VAR','2KRT'))"
       " OR (STOK_BAKIYE1 > 0) <> (STOK_DURUM1 IN ('1VAR','2KRT'))"
       " OR (STOK_BAKIYE2 > 0) <> (STOK_DURUM2 IN ('1VAR','2KRT'))"},
      {"vehicle in the vehicle list",
       "SELECT COUNT(*) FROM TB_STOKSABIT s WHERE s.ARAC_MARKA IS NOT NULL AND NOT EXISTS"
       " (SELECT 1 FROM TB_ARAC a WHERE a.ARAC_MARKA = s.ARAC_MARKA AND a.ARAC_MODEL = s.ARAC_MODEL)"},
      {"categories exist at their levels and nest",
       "SELECT COUNT(*) FROM TB_STOKSABIT s WHERE substr(s.ALT_GRUP1, 1, 2) <> s.ANA_GRUP"
       " OR NOT EXISTS (SELECT 1 FROM TB_KATEGORI k WHERE k.SEVIYE = 1 AND k.KATEGORI_KODU = s.ANA_GRUP)"
       " OR NOT EXISTS (SELECT 1 FROM TB_KATEGORI k WHERE k.SEVIYE = 2 AND k.KATEGORI_KODU = s.ALT_GRUP1)"
       " OR NOT EXISTS (SELECT 1 FROM TB_KATEGORI k WHERE k.SEVIYE = 3 AND k.KATEGORI_KODU = s.ALT_GRUP2)"},
      {"complement members are products",
       "SELECT COUNT(*) FROM tb_tamamlayici_urundetay d WHERE NOT EXISTS"
       " (SELECT 1 FROM TB_STOKSABIT s WHERE s.STOK_KODU = d.stok_kodu)"},
      {"complement group has two or more products",
       "SELECT COUNT(*) FROM tb_tamamlayici_urun u WHERE (SELECT COUNT(*) FROM tb_tamamlayici_urundetay d"
       " WHERE d.tamamlayici_id = u.tamamlayici_id) < 2"},
      {"picture flag agrees with the pictures",
       "SELECT COUNT(*) FROM TB_STOKSABIT s WHERE s.IMG <> EXISTS (SELECT 1 FROM TBLEVRAK e WHERE e.KOD = s.STOK_KODU)"},
      {"OEM numbers, campaigns and notes belong to products",
       "SELECT (SELECT COUNT(*) FROM TB_STOKOEM o WHERE o.STOK_KODU NOT IN (SELECT STOK_KODU FROM TB_STOKSABIT))"
       " + (SELECT COUNT(*) FROM TB_KAMPANYA k WHERE k.STOK_KODU NOT IN (SELECT STOK_KODU FROM TB_STOKSABIT))"
       " + (SELECT COUNT(*) FROM TBLSTOKBIL b WHERE b.STOK_KODU NOT IN (SELECT STOK_KODU FROM TB_STOKSABIT))"},
      {"foreign-currency prices convert at the rate",
       "SELECT COUNT(*) FROM TB_STOKSABIT s JOIN TB_DOVIZ d ON d.DOVIZ_ID = s.DOVIZ_TIPI"
       " WHERE s.DOVIZ_TIPI <> 0 AND ABS(s.DOV_FIAT * d.DOVIZ_DEGER - s.LISTE_FIAT) > 0.01"},
      {"every customer discount group has discounts for every brand",
       "SELECT COUNT(*) FROM tb_carisabit c JOIN VW_MARKA m WHERE c.ISKONTO_GRUBU <> '' AND NOT EXISTS"
       " (SELECT 1 FROM TB_ISKONTO i WHERE i.ISKONTO_GRUBU = c.ISKONTO_GRUBU AND i.MARKA = m.MARKA)"},
  };
  for (const C& c : cases) {
    // Wrapping each query as SELECT (…) AS V gives every rule one row with one named column.
    const QByteArray sql = QByteArray("SELECT (") + c.violations + ") AS V";
    db::Query q(conn, db::Statement{"test.catalogue.rule", sql.constData()});
    q.open();
    ASSERT_TRUE(q.next()) << c.rule;
    EXPECT_EQ(q.integer(QStringLiteral("V")), 0) << c.rule;
  }
}

TEST_F(StandinTest, ProductNamesMatchWithTurkishLetterCase) {
  const db::Statement kNames{"test.catalogue.names",
                             "SELECT DISTINCT STOK_ADI FROM TB_STOKSABIT WHERE STOK_ADI LIKE :P"};
  struct C { const char* pattern; const char* name; bool found; };
  const C cases[] = {
      {"%balata%", "ÖN FREN BALATASI", true},
      {"ön fren%", "ÖN FREN BALATASI", true},
      {"%diski", "ÖN FREN DİSKİ", true},   // i is the small letter of İ
      {"%DISKI", "ÖN FREN DİSKİ", false},  // I is not İ
      {"%fişi", "BALATA FİŞİ", true},
      {"%fisi", "BALATA FİŞİ", false},     // s is not ş: folding to plain letters is af_EngChange's job
  };
  // Every distinct matching name is collected; the check asks only whether the expected name is
  // among them.
  for (const C& c : cases) {
    db::Query q(conn, kNames);
    q.bind("P", QString::fromUtf8(c.pattern));
    q.open();
    QSet<QString> names;
    while (q.next()) names.insert(q.str("STOK_ADI"));
    EXPECT_EQ(names.contains(QString::fromUtf8(c.name)), c.found) << c.pattern;
  }
  // Brands and vehicles compare in any letter case.
  const db::Statement kBrand{"test.catalogue.brand",
                             "SELECT COUNT(*) AS N FROM TB_STOKSABIT WHERE MARKA = :M OR ARAC_MARKA = :A"};
  db::Query b(conn, kBrand);
  // Lower case with trailing blanks on the brand must count the same rows as the upper-case
  // spelling.
  b.bind("M", QString::fromUtf8("çelikfren  ")).bind("A", QString::fromUtf8("tofaş"));
  b.open();
  ASSERT_TRUE(b.next());
  db::Query upper(conn, kBrand);
  upper.bind("M", QString::fromUtf8("ÇELİKFREN")).bind("A", QString::fromUtf8("TOFAŞ"));
  upper.open();
  ASSERT_TRUE(upper.next());
  // A positive count shows the upper-case spelling matches at all, so the equality below is not
  // two zeros.
  EXPECT_GT(upper.integer("N"), 0);
  EXPECT_EQ(b.integer("N"), upper.integer("N"));
}

// Sorting and the indexes follow the same order as the collation's reference comparison.
TEST_F(StandinTest, CatalogueSortsInCollationOrder) {
  // ORDER BY on the name and the forced unique index ux_stoksabit_kod must both return rows in the
  // order compareTurkish gives.
  const db::Statement kByName{"test.catalogue.byname", "SELECT STOK_ADI AS T FROM TB_STOKSABIT ORDER BY STOK_ADI"};
  const db::Statement kByCode{"test.catalogue.bycode",
                              "SELECT STOK_KODU AS T FROM TB_STOKSABIT INDEXED BY ux_stoksabit_kod ORDER BY STOK_KODU"};
  for (const db::Statement& s : {kByName, kByCode}) {
    db::Query q(conn, s);
    q.open();
    QString previous;
    int rows = 0;
    while (q.next()) {
      const QString t = q.str("T");
      EXPECT_LE(standin::compareTurkish(previous, t), 0) << s.name << ": " << previous.toStdString() << " > "
                                                          << t.toStdString();
      previous = t;
      ++rows;
    }
    // Every product must come back, so the order check covered the whole table.
    EXPECT_EQ(rows, StandinDatabase::small().products) << s.name;
  }
}

TEST_F(StandinTest, PicturesAreReadableImages) {
  // The extension is the last three letters of DOSYAADI in upper case, and it tells QImage the
  // format of BILGI.
  const db::Statement kPictures{"test.catalogue.pictures",
                                "SELECT UPPER(RIGHT(DOSYAADI,3)) AS UZANTI,BILGI FROM TBLEVRAK  WHERE KOD=:KOD"};
  const db::Statement kFirst{"test.catalogue.first", "SELECT STOK_KODU FROM TB_STOKSABIT WHERE rowid = 1"};
  db::Query first(conn, kFirst);
  first.open();
  ASSERT_TRUE(first.next());
  db::Query q(conn, kPictures);
  q.bind("KOD", first.str("STOK_KODU"));
  q.open();
  QStringList kinds;
  while (q.next()) {
    const QString kind = q.str("UZANTI");
    kinds << kind;
    const QImage image = QImage::fromData(q.value("BILGI").toByteArray(), kind.toLatin1().constData());
    if (kind != QLatin1String("TIF")) {  // a format the viewer does not read, on purpose
      EXPECT_FALSE(image.isNull()) << kind.toStdString();
    }
  }
  // The first product's pictures come back in PNG, BMP, TIF order; the TIF one is stored but not
  // checked for decoding.
  EXPECT_EQ(kinds, (QStringList{"PNG", "BMP", "TIF"}));
}

}  // namespace
