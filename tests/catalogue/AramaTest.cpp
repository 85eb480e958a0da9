// The product search against the stand-in: each criterion alone and combined, compared with an
// independent reading of the catalogue; the rules of the criteria boxes; the log row.
#include "catalogue/Arama.h"
#include "core/db/Query.h"
#include "tests/support/StandinFixture.h"

#include <QLocale>
#include <QRegularExpression>
#include <QSet>
#include <functional>

namespace {

using katalog::AramaKriterleri;

// Reads every product in rowid order, so urunler.first() is the first product stored. The LEFT
// JOINs keep products that have no balance or campaign row, and IFNULL turns a missing campaign
// into 0. OEMLER joins all of a product's OEM codes with spaces so the word check can search them
// as one text, and ARAMA_KODU is the search code of the product's stock state.
const db::Statement kUrunler{
    "test.urunler",
    "SELECT s.STOK_KODU, s.STOK_ADI, s.URETICI_KODU, s.MARKA, s.ANA_GRUP, s.ALT_GRUP1, s.ALT_GRUP2, s.ARAC_MARKA,"
    " s.ARAC_MODEL, s.YENI, s.MUADILID, b.STOK_DURUM, IFNULL(k.KAMPANYA, 0) AS KAMPANYA,"
    " (SELECT group_concat(o.OEM_KODU, ' ') FROM TB_STOKOEM o WHERE o.STOK_KODU = s.STOK_KODU) AS OEMLER,"
    " (SELECT d.ARAMA_KODU FROM TB_STOKDURUM d WHERE d.STOK_DURUM = b.STOK_DURUM) AS ARAMA_KODU"
    " FROM TB_STOKSABIT s LEFT JOIN TB_STOKBAKIYE b ON b.STOK_KODU = s.STOK_KODU"
    " LEFT JOIN TB_KAMPANYA k ON k.STOK_KODU = s.STOK_KODU ORDER BY s.rowid"};
// Each row pairs a word as typed (y_kelime, possibly several words) with the word it stands for
// (d_kelime); SetUp keys the map by each typed word.
const db::Statement kSozluk{"test.sozluk", "SELECT d_kelime, y_kelime FROM tb_robot"};
// Reads back the columns that the log-row test checks.
const db::Statement kGunluk{"test.gunluk", "SELECT KULLID, TERMINALNO, KISIT1, SONUC, AKTIFSURE, LOGINID FROM TB_ARAMA"};

// Upper case by Turkish rules, Turkish letters made plain: written here without the server's code.
QString sade(const QString& s) {
  // The Turkish locale maps i to İ and ı to I, so a lower-case Turkish word and its plain upper
  // form meet: "ön fren balatası" becomes "ÖN FREN BALATASI", then "ON FREN BALATASI".
  QString u = QLocale(QLocale::Turkish).toUpper(s);
  const QString tr = QString::fromUtf8("ÇĞİÖŞÜ"), en = QStringLiteral("CGIOSU");
  // Each of the six Turkish capitals is swapped for the plain letter at the same index in en.
  for (int i = 0; i < tr.size(); ++i) u.replace(tr[i], en[i]);
  return u;
}

// One product as the catalogue query returned it. metin() is the plain upper-case text (code,
// name, manufacturer code and every OEM code) that the word criterion is checked against.
struct Urun {
  QString kod, ad, oem, marka, ana, alt1, alt2, aracMarka, aracModel, durumKodu, oemler;
  bool yeni;
  int muadil, kampanya;
  QString metin() const { return sade(kod + ' ' + ad + ' ' + oem + ' ' + oemler); }
};

class AramaTest : public testsupport::StandinTest {
 protected:
  // The base fixture's setup runs before any table is read or cleared.
  void SetUp() override {
    StandinTest::SetUp();
    // The demo's search log is left out: these tests read the rows their searches write.
    db::Query(conn, db::Statement{"test.gunlukBosalt", "DELETE FROM TB_ARAMA"}).exec();
    db::Query q(conn, kUrunler);
    q.open();
    while (q.next())
      urunler.append({q.str("STOK_KODU"), q.str("STOK_ADI"), q.str("URETICI_KODU"), q.str("MARKA"), q.str("ANA_GRUP"),
                      q.str("ALT_GRUP1"), q.str("ALT_GRUP2"), q.str("ARAC_MARKA"), q.str("ARAC_MODEL"),
                      q.str("ARAMA_KODU"), q.str("OEMLER"), q.boolean("YENI"), q.integer("MUADILID"),
                      q.integer("KAMPANYA")});
    db::Query s(conn, kSozluk);
    s.open();
    // A typed word found in several rows gathers all of their d_kelime values under one key, and
    // any one of them can satisfy the word.
    while (s.next())
      for (const QString& y : sade(s.str("y_kelime")).split(' ', Qt::SkipEmptyParts))
        sozluk[y] << sade(s.str("d_kelime"));
  }

  // What the search must find, read from the products without the server's matching.
  QStringList beklenen(const AramaKriterleri& k) const {
    QStringList out;
    // Only STOKDURUM is taken from the parameters, so the stock state is compared in the coded
    // form the server receives.
    const QVariantMap p = k.parametreler();
    for (const Urun& u : urunler) {
      bool ok = true;
      // Every word must match, either directly or through one of its dictionary words. Because the
      // words are joined with AND, their order does not matter ("balata ÖN"). Empty text gives no
      // words, so ok stays true.
      for (const QString& w : sade(k.metin).split(QRegularExpression("\\s+"), Qt::SkipEmptyParts)) {
        bool kelime = u.metin().contains(w);
        for (const QString& d : sozluk.value(w)) kelime = kelime || u.metin().contains(d);
        ok = ok && kelime;
      }
      // An empty criterion passes every product. Otherwise both sides are made plain first, so
      // case and Turkish letters are ignored.
      auto esit = [&](const QString& a, const QString& b) { return b.isEmpty() || sade(a) == sade(b); };
      // The main category matches by prefix, like the "01%" the parameters send. An equivalence id
      // of 0 never matches. Campaign needs a value above 0, and new needs the YENI flag.
      ok = ok && esit(u.marka, k.marka) && esit(u.aracMarka, k.aracMarka) && esit(u.aracModel, k.aracModel) &&
           esit(u.alt1, k.alt1Kod) && esit(u.alt2, k.alt2Kod) && (k.anaKod.isEmpty() || u.ana.startsWith(k.anaKod)) &&
           (k.muadil.isEmpty() || (u.muadil != 0 && QString::number(u.muadil) == k.muadil)) &&
           (p["STOKDURUM"].toString().isEmpty() || u.durumKodu == p["STOKDURUM"].toString()) &&
           (!k.kampanya || u.kampanya > 0) && (!k.yeni || u.yeni);
      if (ok) out << u.kod;
    }
    // Sorted so that the comparison with bulunan ignores the order of rows.
    out.sort();
    return out;
  }

  // Runs the real search for the demo customer, in picture view when resimli is true. It fetches
  // every row before reading stok_kodu so that fetchedCount covers the whole result.
  QStringList bulunan(const AramaKriterleri& k, bool resimli = false) {
    const db::RowSetPtr rows = katalog::stokAra(conn, resimli, k.parametreler(), standin::demo::kCustomer, false);
    rows->fetchAll();
    QStringList out;
    const int c = rows->columnIndex("stok_kodu");
    for (int r = 0; r < rows->fetchedCount(); ++r) out << rows->value(r, c).toString();
    out.sort();  // the order is the server's choice
    return out;
  }

  QVector<Urun> urunler;
  QHash<QString, QStringList> sozluk;
};

TEST_F(AramaTest, EveryCriterionAloneAndCombinedFindsWhatTheCatalogueHolds) {
  // The cases below draw codes, words and groups from the first product and need a catalogue of a
  // dozen or more.
  ASSERT_GE(urunler.size(), 12);
  const Urun& ilk = urunler.first();  // the showcase front brake pads of a FIAT DOBLO
  QString kelime;  // a word of the first product's name
  // Keeps the longest word of the name. Because the comparison is a strict >, the first of equally
  // long words wins.
  for (const QString& w : ilk.ad.split(' ', Qt::SkipEmptyParts))
    if (w.size() > kelime.size()) kelime = w;
  // One named case: kur fills the criteria, and bosOlabilir marks the cases that may find nothing,
  // such as special characters and narrow combinations.
  struct Durum {
    const char* ad;
    std::function<void(AramaKriterleri&)> kur;
    bool bosOlabilir = false;
  };
  const Durum durumlar[] = {
      {"code", [&](AramaKriterleri& k) { k.metin = ilk.kod; }},
      {"part of a code", [&](AramaKriterleri& k) { k.metin = ilk.kod.mid(1, 4).toLower(); }},
      {"two letters of a code", [&](AramaKriterleri& k) { k.metin = ilk.kod.left(2); }},
      {"OEM code", [&](AramaKriterleri& k) { k.metin = ilk.oem; }},
      {"word in lower case", [&](AramaKriterleri& k) { k.metin = QLocale(QLocale::Turkish).toLower(kelime); }},
      {"Turkish letters typed plain", [&](AramaKriterleri& k) { k.metin = sade(ilk.ad); }},
      {"Turkish letters in lower case", [&](AramaKriterleri& k) { k.metin = QString::fromUtf8("ön fren balatası"); }},
      {"two words in another order", [&](AramaKriterleri& k) { k.metin = QString::fromUtf8("balata ÖN"); }},
      {"misspelt word", [&](AramaKriterleri& k) { k.metin = QStringLiteral("palata"); }},
      {"supplier brand", [&](AramaKriterleri& k) { k.marka = ilk.marka; }},
      {"brand and word", [&](AramaKriterleri& k) { k.marka = ilk.marka; k.metin = kelime; }},
      {"vehicle brand", [&](AramaKriterleri& k) { k.aracMarka = ilk.aracMarka; }},
      {"vehicle brand and model", [&](AramaKriterleri& k) { k.aracMarka = ilk.aracMarka; k.aracModel = ilk.aracModel; }},
      {"main category", [&](AramaKriterleri& k) { k.anaKod = ilk.ana; }},
      {"sub-category", [&](AramaKriterleri& k) { k.alt1Kod = ilk.alt1; }},
      {"second sub-group", [&](AramaKriterleri& k) { k.alt2Kod = ilk.alt2; }},
      {"category and vehicle", [&](AramaKriterleri& k) { k.anaKod = ilk.ana; k.aracMarka = ilk.aracMarka; }},
      {"stock state Var", [&](AramaKriterleri& k) { k.durum = 1; }},
      {"stock state Fabrikada var", [&](AramaKriterleri& k) { k.durum = 8; }},
      {"stock state and brand", [&](AramaKriterleri& k) { k.durum = 1; k.marka = ilk.marka; }, true},
      {"campaign", [&](AramaKriterleri& k) { k.kampanya = true; }},
      {"new", [&](AramaKriterleri& k) { k.yeni = true; }},
      {"campaign and new", [&](AramaKriterleri& k) { k.kampanya = true; k.yeni = true; }, true},
      {"equivalence code", [&](AramaKriterleri& k) { k.muadil = QString::number(ilk.muadil); }},
      {"blank stock state only: everything", [&](AramaKriterleri& k) { k.durum = 0; }},
      {"quote", [&](AramaKriterleri& k) { k.metin = QStringLiteral("FREN\"'"); }, true},
      {"percent", [&](AramaKriterleri& k) { k.metin = QStringLiteral("%"); }, true},
      {"underscore", [&](AramaKriterleri& k) { k.metin = QStringLiteral("_"); }, true},
      {"percent between words", [&](AramaKriterleri& k) { k.metin = QStringLiteral("FR%N"); }, true},
      {"very long text", [&](AramaKriterleri& k) { k.metin = QString(300, 'A') + QStringLiteral(" ÇĞİÖŞÜ"); }, true},
  };
  // Each case must count as a criterion, and the server's codes must equal the independent
  // reading. Cases not marked bosOlabilir must also find at least one product, or they would test
  // nothing.
  for (const Durum& d : durumlar) {
    AramaKriterleri k;
    d.kur(k);
    ASSERT_TRUE(k.kriterVar()) << d.ad;
    const QStringList b = beklenen(k);
    EXPECT_EQ(bulunan(k).join(' '), b.join(' ')) << d.ad;
    if (!d.bosOlabilir) EXPECT_FALSE(b.isEmpty()) << d.ad << ": the case finds nothing and tests nothing";
  }
  // A blank stock state alone is a criterion yet filters nothing, so every product comes back.
  AramaKriterleri k;
  k.durum = 0;
  EXPECT_EQ(bulunan(k).size(), urunler.size()) << "the blank stock state entry filters nothing";
  // k keeps its blank stock state while dogru has none. The results can still be equal only
  // because that entry filters nothing.
  k.metin = QStringLiteral("PALATA");
  AramaKriterleri dogru;
  dogru.metin = QStringLiteral("BALATA");
  EXPECT_EQ(bulunan(k), bulunan(dogru)) << "a misspelling finds what its correct form finds";
}

TEST_F(AramaTest, PictureViewReturnsTheSameRowsWithTheirPictures) {
  AramaKriterleri k;
  k.metin = urunler.first().kod;
  const db::RowSetPtr rows = katalog::stokAra(conn, true, k.parametreler(), standin::demo::kCustomer, false);
  // fetchMore(10) returning 1 means the code search found exactly one product.
  ASSERT_EQ(rows->fetchMore(10), 1);
  EXPECT_FALSE(rows->value(0, rows->columnIndex("STOK_IMG")).toByteArray().isEmpty());
  // The picture view must change only the columns, not which products are found.
  EXPECT_EQ(bulunan(k, true), bulunan(k));
}

TEST_F(AramaTest, SearchIndexFollowsProductChanges) {
  const db::Statement yeniAd{"test.yeniAd", "UPDATE TB_STOKSABIT SET STOK_ADI = 'ZİLYANT KOLTUK' WHERE STOK_KODU = :K"};
  const db::Statement oem{"test.oem", "INSERT INTO TB_STOKOEM (STOK_KODU, OEM_KODU) VALUES (:K, 'QX-77123')"};
  const db::Statement sil{"test.sil", "DELETE FROM TB_STOKSABIT WHERE STOK_KODU = :K"};
  const QString kod = urunler[5].kod;
  AramaKriterleri k;
  // The word is not in the demo catalogue, so the first search must be empty and the later hits
  // can come only from the changes made here.
  k.metin = QStringLiteral("zilyant");
  EXPECT_TRUE(bulunan(k).isEmpty());
  // After renaming, the lower-case plain "zilyant" must find the name written with İ.
  db::Query(conn, yeniAd).bind("K", kod).exec();
  EXPECT_EQ(bulunan(k), QStringList{kod});
  // The lower-case code with a hyphen must find the upper-case OEM code that was just added to the
  // product.
  k.metin = QStringLiteral("qx-77123");
  db::Query(conn, oem).bind("K", kod).exec();
  EXPECT_EQ(bulunan(k), QStringList{kod});
  // Once the product row is deleted, the search finds nothing, even though its OEM row was
  // inserted above.
  db::Query(conn, sil).bind("K", kod).exec();
  EXPECT_TRUE(bulunan(k).isEmpty());
}

// The criteria boxes' own rules.
TEST(AramaKriterleri, ParametersCriteriaTextAndNoResultMessage) {
  AramaKriterleri k;
  EXPECT_FALSE(k.kriterVar());
  k.durum = 0;
  EXPECT_TRUE(k.kriterVar()) << "the blank stock state entry counts as a criterion";
  EXPECT_EQ(k.parametreler()["STOKDURUM"].toString(), QString());
  EXPECT_EQ(k.kisitMetni(), QString()) << "the blank entry is no criterion text";

  // The main category becomes a prefix pattern ("01%"), the sub-category is sent unchanged, and
  // stock state 3 becomes "S3".
  k.anaKod = "01";
  k.alt1Kod = "0101";
  k.durum = 3;
  const QVariantMap p = k.parametreler();
  EXPECT_EQ(p["ANAGRUP"].toString(), "01%");
  EXPECT_EQ(p["ALTGRUP1"].toString(), "0101");
  EXPECT_EQ(p["STOKDURUM"].toString(), "S3");

  // Each set criterion becomes "[label]->{value} " with a trailing space, in a fixed order that is
  // not the order of assignment. Stock state 1 reads "Var" and the campaign flag reads "x".
  AramaKriterleri t;
  t.metin = "BALATA";
  t.aracMarka = "FIAT";
  t.durum = 1;
  t.marka = "KORFEN";
  t.anaMetin = QString::fromUtf8("FREN SİSTEMİ");
  t.kampanya = true;
  t.muadil = "12";
  EXPECT_EQ(t.kisitMetni(), QString::fromUtf8("[Hızlı Arama]->{BALATA} [Araç Marka]->{FIAT} [Stok Durumu]->{Var} "
                                              "[Tedarikçi]->{KORFEN} [Ana Ürün Grubu]->{FREN SİSTEMİ} "
                                              "[Kampanya]->{x} [Muadil]->{12} "));

  // The expected messages keep their double spaces and leading blanks exactly, because the
  // comparison is exact.
  struct Mesaj {
    QString marka, metin;
    bool kmp, yeni;
    QString beklenen;
  };
  const Mesaj mesajlar[] = {
      {"KORFEN", "", false, false, QString::fromUtf8("KORFEN Markalı  ürün bulunamadı.. ")},
      {"", "DİSK", true, false, QString::fromUtf8(" Kampanyalı  DİSK aramalı  ürün bulunamadı.. ")},
      {"", "", false, true, QString::fromUtf8(" Yeni  ürün bulunamadı.. ")},
      {"", "", false, false, QString()},
  };
  for (const Mesaj& m : mesajlar) {
    AramaKriterleri a;
    a.marka = m.marka;
    a.metin = m.metin;
    a.kampanya = m.kmp;
    a.yeni = m.yeni;
    // anaKod is set in every case, and the last case expects an empty message, so the main
    // category alone adds nothing to the message.
    a.anaKod = "01";
    EXPECT_EQ(a.sonucYokMesaji(), m.beklenen);
  }

  // Edition rules move the hidden boxes into the category parameters.
  AramaKriterleri e;
  e.orjinalKodu = "OEM1";
  e.grupKodu = "G1";
  e.ldYedek = true;
  // Builds the parameters under a given edition rule.
  auto kural = [&](katalog::AramaKurali r) { return e.parametreler(r); };
  // Under OemVeGrupKategoriye, the OEM box goes into ANAGRUP and the group box into ALTGRUP1.
  EXPECT_EQ(kural(katalog::AramaKurali::OemVeGrupKategoriye)["ANAGRUP"].toString(), "OEM1");
  EXPECT_EQ(kural(katalog::AramaKurali::OemVeGrupKategoriye)["ALTGRUP1"].toString(), "G1");
  EXPECT_EQ(kural(katalog::AramaKurali::YedekAltGrup2)["ALTGRUP2"].toString(), "E");
  // Under YedekAltGrup1GrupAlt2, both sub-group parameters read "E" even though grupKodu is set.
  EXPECT_EQ(kural(katalog::AramaKurali::YedekAltGrup1GrupAlt2)["ALTGRUP1"].toString(), "E");
  EXPECT_EQ(kural(katalog::AramaKurali::YedekAltGrup1GrupAlt2)["ALTGRUP2"].toString(), "E");
}

TEST(AramaGecmisi, KeepsTheLast21AndCyclesBackwards) {
  katalog::AramaGecmisi g;
  // 25 entries go into a history that keeps 21, so entries 0 to 3 drop out and the oldest kept one
  // is "4".
  for (int i = 0; i < 25; ++i) {
    katalog::AramaKriterleri k;
    k.metin = QString::number(i);
    g.ekle(katalog::AramaGecmisi::girisOf(k));
  }
  EXPECT_EQ(g.giris(0).metin, "4") << "the oldest four are gone";
  EXPECT_EQ(g.giris(20).metin, "24");
  QStringList okunan;
  // onceki walks backwards from the newest entry: 21 steps go from "24" down to "4" and end at
  // position 0, and one more step wraps to position 20.
  for (int i = 0; i < 21; ++i) okunan << g.onceki().metin;
  EXPECT_EQ(okunan.first(), "24");
  EXPECT_EQ(okunan.last(), "4");
  EXPECT_EQ(g.konum(), 0);
  EXPECT_EQ(g.onceki().metin, "24") << "from 0 back to 20";
}

TEST_F(AramaTest, LogRowBindsTheCriteriaAndCountsMinutes) {
  // The criteria text holds an apostrophe, which must reach the table unchanged. The active time
  // is 3 h 25 min 59 s, which is 12359 seconds.
  katalog::aramaGunluguYaz(conn, {"120.01.0001", 3, "[Hızlı Arama]->{O'NEIL} ", 7, 3 * 3600 + 25 * 60 + 59, 42});
  db::Query q(conn, kGunluk);
  q.open();
  ASSERT_TRUE(q.next());
  EXPECT_EQ(q.str("KULLID"), "120.01.0001");
  EXPECT_EQ(q.integer("TERMINALNO"), 3);
  EXPECT_EQ(q.str("KISIT1"), QString::fromUtf8("[Hızlı Arama]->{O'NEIL} "));
  EXPECT_EQ(q.integer("SONUC"), 7);
  // Seconds are dropped rather than rounded: 12359 seconds is stored as 205 minutes.
  EXPECT_EQ(q.integer("AKTIFSURE"), 3 * 60 + 25);
  EXPECT_EQ(q.integer("LOGINID"), 42);
}

}  // namespace
