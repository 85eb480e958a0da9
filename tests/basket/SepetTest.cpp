// The stock information, the basket line writes and the basket operations against the stand-in.
#include "basket/BasketSql.h"
#include "basket/Sepet.h"
#include "basket/StokBilgi.h"
#include "catalogue/CatalogueSql.h"
#include "core/IstasyonProfili.h"
#include "core/ProgramUser.h"
#include "core/Properties.h"
#include "core/db/Query.h"
#include "server/DemoGiris.h"
#include "server/Stats.h"
#include "tests/support/TestSql.h"
#include "tests/support/StandinFixture.h"
#include "ui/common/ScriptedPrompter.h"

#include <cmath>

namespace {

using sepet::TSepet;

using testsupport::calistir;
using testsupport::tek;

// Two users on the same customer: the customer user itself and the salesman PLS01, restricted to
// the customers he serves.
class SepetTest : public testsupport::StandinTest {
 protected:
  void SetUp() override {
    StandinTest::SetUp();
    musteri.CariKodu = QString::fromLatin1(IstasyonProfili::kDemoMusteri);
    musteri.KullaniciKodu = musteri.CariKodu;
    musteri.Plasiyermi = "H";
    musteri.TerninalNo = 1;
    plasiyer.CariKodu = musteri.CariKodu;
    plasiyer.KullaniciKodu = plasiyer.PlasiyerKodu = QString::fromLatin1(IstasyonProfili::kDemoPlasiyer);
    plasiyer.Plasiyermi = "E";
    plasiyer.TerninalNo = 1;
    plasiyer.PlasiyerCariKisit << QStringLiteral("AND PLASIYER_KODU = 'PLS01'");
    calistir(conn, "DELETE FROM tb_sepet");
    {
      // The demo salesman's marks; only sales support may remove marks.
      db::Connection destek;
      // Deleting the marks needs a support login on its own connection; a result of 0 means the
      // login succeeded.
      destek.open(database.source(QStringLiteral("destek")));
      ASSERT_EQ(standin::demo::girisYap(destek, IstasyonProfili::kDemoDestek, true).sonuc, 0);
      calistir(destek, "DELETE FROM tb_siparisbakiyeislem");
    }
    // Four ordinary products with a price, minimum 1 and no case.
    auto r = calistir(conn, "SELECT STOK_KODU FROM TB_STOKSABIT WHERE LISTE_FIAT > 0 ORDER BY rowid LIMIT 4");
    // The tests index urun[0] to urun[3].
    for (int i = 0; i < r->fetchedCount(); ++i) urun << r->value(i, 0).toString();
    // No WHERE clause: every product gets minimum 1 and case 1 and loses its warning, so no
    // quantity is refused or rounded and no warning is asked.
    calistir(conn, "UPDATE TB_STOKSABIT SET BR1_PAYDA = 1, BR2_PAYDA = 1, UYARI = NULL");
  }

  // Writes a line as the dialog does.
  void ekle(const TProgramUser& u, const QString& kod, double miktar, db::Connection* c = nullptr) {
    // Writes on conn unless another connection is given.
    db::Connection& cc = c ? *c : conn;
    TStokBilgi b;
    b.StokKodu = kod;
    b.GonderimYeri = "sepet";
    // SepetKotrol decides insert or change mode; the "sepet" origin keeps it from showing a
    // notice.
    b.SepetKotrol(cc, u.CariKodu);
    sepet::SepetSatiriYaz(cc, u, b, {kod, miktar, 0, QString(), 0});
  }
  int satirSayisi(const QString& cari) {
    return tek(conn, "SELECT COUNT(*) FROM tb_sepet WHERE cari_kodu = :C", {{"C", cari}}).toInt();
  }

  TProgramUser musteri, plasiyer;
  TProperties props;
  QStringList urun;
  ScriptedPrompter prompter;
};

TEST_F(SepetTest, StockInformationAgreesWithTheSearchAndForgetsAnUnknownProduct) {
  // Products of every price kind: each campaign kind and none.
  auto r = calistir(conn,
                    "SELECT s.STOK_KODU FROM TB_STOKSABIT s LEFT JOIN TB_KAMPANYA k ON k.STOK_KODU = s.STOK_KODU"
                    " GROUP BY IFNULL(k.KAMPANYA, 0), s.MARKA ORDER BY s.rowid LIMIT 12");
  ASSERT_GT(r->fetchedCount(), 3);
  for (int i = 0; i < r->fetchedCount(); ++i) {
    TStokBilgi b;
    b.StokKodu = r->value(i, 0).toString();
    ASSERT_TRUE(b.BilgiGetir(conn, musteri.CariKodu));
    db::Query l(conn, sql::catalogue::Liste);
    // All text filters are bound empty first and METIN is then set to the code, so the search
    // narrows by code alone.
    for (const char* p : {"METIN", "MARKA", "ANAGRUP", "ALTGRUP1", "ALTGRUP2", "ARACMARKA", "ARACMODEL", "MUADIL",
                          "TAMAMLAYICI", "STOKDURUM"})
      l.bind(p, QString());
    l.bind("METIN", b.StokKodu);
    l.bind("CARIKOD", musteri.CariKodu);
    // Customer view: no campaign, new-product or salesman filter.
    l.bind("KMP", false);
    l.bind("YENI", false);
    l.bind("ISPLASIYER", false);
    l.open();
    bool bulundu = false;
    while (l.next()) {
      // The search can return other matching products; only the exact code, compared without case,
      // is checked.
      if (l.str("stok_kodu").compare(b.StokKodu, Qt::CaseInsensitive) != 0) continue;
      bulundu = true;
      EXPECT_DOUBLE_EQ(b.ListeFiat, l.real("LISTE_FIAT")) << qPrintable(b.StokKodu);
      EXPECT_DOUBLE_EQ(b.NetFiat, l.real("netmaliyet")) << qPrintable(b.StokKodu);
      EXPECT_DOUBLE_EQ(b.KdvliNetFiyat, l.real("KDVNETMALIYET")) << qPrintable(b.StokKodu);
      EXPECT_EQ(b.StokDurum, l.str("stok_durum"));
      EXPECT_EQ(b.StokDurum2, l.str("stok_durum2"));
      EXPECT_EQ(b.MinSiparis, l.integer("br1_payda"));
      EXPECT_EQ(b.KoliAdedi, l.integer("br2_payda"));
    }
    EXPECT_TRUE(bulundu) << qPrintable(b.StokKodu);
  }
  TStokBilgi b;
  b.StokKodu = urun[0];
  ASSERT_TRUE(b.BilgiGetir(conn, musteri.CariKodu));
  ASSERT_GT(b.ListeFiat, 0);
  // An unknown product fails with a message and clears b, although b was filled for urun[0] just
  // before.
  EXPECT_FALSE(SiparisEkleHazirla(conn, musteri, props, b, "YOK-BOYLE-BIR-URUN", "liste"));
  EXPECT_EQ(prompter.lastMessage(), QStringLiteral("Stok bilgisi bulunamadı : YOK-BOYLE-BIR-URUN"));
  EXPECT_EQ(b.ListeFiat, 0);
  EXPECT_EQ(b.MinSiparis, 0);
  EXPECT_EQ(b.KoliAdedi, 0);
  EXPECT_TRUE(b.StokAdi.isEmpty());
}

TEST_F(SepetTest, ChecksBeforeTheDialog) {
  TStokBilgi b;
  // Without warning or open orders the dialog opens without a word.
  EXPECT_TRUE(SiparisEkleHazirla(conn, musteri, props, b, urun[0], "liste"));
  EXPECT_TRUE(prompter.entries().isEmpty());
  // The product's warning is asked; No stops.
  calistir(conn, "UPDATE TB_STOKSABIT SET UYARI = 'Bu ürün sadece takım satılır.' WHERE STOK_KODU = :K", {{"K", urun[0]}});
  prompter.answer(false);
  EXPECT_FALSE(SiparisEkleHazirla(conn, musteri, props, b, urun[0], "liste"));
  EXPECT_EQ(prompter.questions(), QStringList{QStringLiteral("Bu ürün sadece takım satılır.")});
  // Open orders: asked only with the option.
  calistir(conn,
           "INSERT INTO TBLSIPATRA (FISNO, STOK_KODU, STHAR_ACIKLAMA, STHAR_TARIH, STHAR_GCKOD, STHAR_HTUR, STHAR_GCMIK,"
           " FIRMA_DOVTUT) VALUES ('S1', :K, :C, '2026-11-02', 'C', 'H', 10, 7.5)",
           {{"K", urun[1]}, {"C", musteri.CariKodu}});
  prompter.clear();
  // Without SiparisUyarisi the open order is not asked about.
  EXPECT_TRUE(SiparisEkleHazirla(conn, musteri, props, b, urun[1], "liste"));
  EXPECT_TRUE(prompter.questions().isEmpty());
  props.SiparisUyarisi = true;
  prompter.answer(false);
  EXPECT_FALSE(SiparisEkleHazirla(conn, musteri, props, b, urun[1], "liste"));
  EXPECT_EQ(prompter.questions().value(0),
            QStringLiteral("Bu stok daha önce sipariş geçilmiş ve bakiyede 2.5 adet bulunmakta. Tekrar sipariş geçmek "
                           "istiyormusunuz..."));
  // A zero list price is refused whatever the net price; a negative one is not refused here.
  calistir(conn, "UPDATE TB_STOKSABIT SET LISTE_FIAT = 0 WHERE STOK_KODU = :K", {{"K", urun[2]}});
  prompter.clear();
  EXPECT_FALSE(SiparisEkleHazirla(conn, musteri, props, b, urun[2], "liste"));
  EXPECT_EQ(prompter.lastMessage(),
            QStringLiteral("Fiyatı Sıfır olan ürün sipariş geçilemez. Bilgi almak için Telefonla arayınız."));
  calistir(conn, "UPDATE TB_STOKSABIT SET LISTE_FIAT = -5 WHERE STOK_KODU = :K", {{"K", urun[2]}});
  EXPECT_TRUE(SiparisEkleHazirla(conn, musteri, props, b, urun[2], "liste"));
}

TEST_F(SepetTest, InsertThenChangeModeWhoeverWroteTheLine) {
  TStokBilgi b;
  b.StokKodu = urun[0];
  b.GonderimYeri = "liste";
  b.SepetKotrol(conn, musteri.CariKodu);
  // No line yet for this product and customer, so insert mode.
  ASSERT_TRUE(b.Yeni);
  // The salesman writes quantity 6, discount 5 and the note "acele".
  sepet::SepetSatiriYaz(conn, plasiyer, b, {urun[0], 6, 5, "acele", 0});
  const int key = tek(conn, "SELECT inckeyno FROM tb_sepet").toInt();
  // The customer user picks the same product from a list: told once, then change mode.
  b.SepetKotrol(conn, musteri.CariKodu);
  EXPECT_FALSE(b.Yeni);
  EXPECT_EQ(b.KayitNumarasi, key);
  EXPECT_EQ(b.SiparisMiktar, 6);
  EXPECT_EQ(b.CepIsk, 5);
  EXPECT_EQ(b.SatirNot, "acele");
  EXPECT_EQ(prompter.messages(), QStringList{QStringLiteral("Bu ürün PLS01 kullanıcı tarafından 6 adet eklenmiş "
                                                            "değiştirmek üzeresiniz..")});
  // From the basket: no message.
  prompter.clear();
  b.GonderimYeri = "sepet";
  b.SepetKotrol(conn, musteri.CariKodu);
  EXPECT_TRUE(prompter.entries().isEmpty());
  // The change keeps the key but takes the writer's fields: plasiyermi H, no salesman code and the
  // customer as kayit_id.
  sepet::SepetSatiriYaz(conn, musteri, b, {urun[0], 8, 5, "acele", 0});
  auto r = calistir(conn, "SELECT inckeyno, miktar, plasiyermi, plasiyer_kodu, kayit_id FROM tb_sepet");
  ASSERT_EQ(r->fetchedCount(), 1);
  EXPECT_EQ(r->value(0, 0).toInt(), key);
  EXPECT_EQ(r->value(0, 1).toDouble(), 8);
  EXPECT_EQ(r->value(0, 2).toString(), "H");
  EXPECT_EQ(r->value(0, 3).toString(), "");
  EXPECT_EQ(r->value(0, 4).toString(), musteri.CariKodu);
  // The line deleted while the dialog was open is written anew, not lost.
  calistir(conn, "DELETE FROM tb_sepet");
  // The line vanished while the dialog was open; the change-mode write inserts it again with 9.
  sepet::SepetSatiriYaz(conn, musteri, b, {urun[0], 9, 0, QString(), 0});
  EXPECT_EQ(tek(conn, "SELECT miktar FROM tb_sepet").toDouble(), 9);
}

TEST_F(SepetTest, TwoUsersAddingTheSameProductAtOnceEndWithOneLine) {
  db::Connection ikinci;
  ikinci.open(database.source());
  TStokBilgi a, b;
  a.StokKodu = b.StokKodu = urun[0];
  a.GonderimYeri = b.GonderimYeri = "liste";
  a.SepetKotrol(conn, musteri.CariKodu);
  // Both reads happen before either write, so both are in insert mode.
  b.SepetKotrol(ikinci, musteri.CariKodu);
  ASSERT_TRUE(a.Yeni && b.Yeni);  // both dialogs open in insert mode
  sepet::SepetSatiriYaz(conn, musteri, a, {urun[0], 3, 0, QString(), 0});
  sepet::SepetSatiriYaz(ikinci, plasiyer, b, {urun[0], 5, 0, QString(), 0});
  // The second insert did not add a row: one line holds the last writer's 5 and PLS01.
  auto r = calistir(conn, "SELECT miktar, kayit_id FROM tb_sepet WHERE stok_kodu = :K", {{"K", urun[0]}});
  ASSERT_EQ(r->fetchedCount(), 1);
  EXPECT_EQ(r->value(0, 0).toDouble(), 5);  // the last writer's quantity
  EXPECT_EQ(r->value(0, 1).toString(), "PLS01");
}

TEST_F(SepetTest, TotalsCountTheTickedLinesOnly) {
  TSepet s(conn, musteri, props);
  s.yukle();
  EXPECT_TRUE(s.bos());
  EXPECT_EQ(s.toplamlar().genelToplam(), 0);
  // Quantities 2, 3 and 4, then a 10 discount on the second and a special price of 1.5 on the
  // third.
  for (int i = 0; i < 3; ++i) ekle(musteri, urun[i], i + 2);
  calistir(conn, "UPDATE tb_sepet SET cep_isk = 10 WHERE stok_kodu = :K", {{"K", urun[1]}});
  calistir(conn, "UPDATE tb_sepet SET OZELFIYAT = 1.5 WHERE stok_kodu = :K", {{"K", urun[2]}});
  s.yukle();
  ASSERT_EQ(s.satirlar()->fetchedCount(), 3);
  EXPECT_EQ(s.toplamlar().brut, 0);  // nothing ticked yet
  const int anahtar0 = tek(conn, "SELECT inckeyno FROM tb_sepet WHERE stok_kodu = :K", {{"K", urun[0]}}).toInt();
  // The first line is ticked through satirOnayla and the third straight in SQL; yukle reloads so
  // both count.
  s.satirOnayla(anahtar0, true);
  calistir(conn, "UPDATE tb_sepet SET sp_onay = 1 WHERE stok_kodu = :K", {{"K", urun[2]}});
  s.yukle();
  // Expected from the lines as shown, for the ticked ones.
  double brut = 0, net = 0, kdvli = 0;
  const auto& r = *s.satirlar();
  // Columns are found by name, so their order in the query does not matter.
  auto kol = [&](const char* ad) { return r.columnIndex(QLatin1String(ad)); };
  for (int i = 0; i < r.fetchedCount(); ++i) {
    if (r.value(i, kol("sp_onay")).toInt() != 1) continue;
    // The gross is list price times quantity, ignoring discount and special price; net and VAT
    // totals come from the row columns.
    brut += r.value(i, kol("Liste_fiat")).toDouble() * r.value(i, kol("miktar")).toDouble();
    net += r.value(i, kol("NETTOPLAM")).toDouble();
    kdvli += r.value(i, kol("KDVLINETTOPLAM")).toDouble();
  }
  // The tolerances widen from gross to grand total.
  EXPECT_NEAR(s.toplamlar().brut, brut, 0.005);
  EXPECT_NEAR(s.toplamlar().araToplam(), net, 0.01);
  EXPECT_NEAR(s.toplamlar().genelToplam(), kdvli, 0.02);
  EXPECT_GT(s.toplamlar().kdv, 0);
}

TEST_F(SepetTest, ScopeRulesOfSelectAllAndDelete) {
  ekle(musteri, urun[0], 1);
  ekle(musteri, urun[1], 1);
  ekle(plasiyer, urun[2], 1);
  TSepet s(conn, musteri, props);
  s.tumu = false;  // "Kullanıcı Sepeti"
  s.yukle();
  // The user scope shows only the customer user's two lines, not the salesman's.
  EXPECT_EQ(s.satirlar()->fetchedCount(), 2);
  // Select-all ticks only the lines in scope: 2.
  EXPECT_TRUE(s.tumunuSec(true));
  EXPECT_EQ(tek(conn, "SELECT SUM(sp_onay) FROM tb_sepet").toInt(), 2);
  prompter.answer(false);
  // No to the question deletes nothing and returns false.
  EXPECT_FALSE(s.tumunuSil());
  EXPECT_EQ(satirSayisi(musteri.CariKodu), 3);
  prompter.answer(true);
  EXPECT_TRUE(s.tumunuSil());
  EXPECT_EQ(satirSayisi(musteri.CariKodu), 1);  // the salesman's line stays
  // Whole-basket scope: the only line left is the salesman's, so select-all ticks 1.
  s.tumu = true;
  s.yukle();
  EXPECT_TRUE(s.tumunuSec(true));
  EXPECT_EQ(tek(conn, "SELECT SUM(sp_onay) FROM tb_sepet").toInt(), 1);
  prompter.answer(true);
  // Deletes by the key read from the first column of row 0, after Yes.
  EXPECT_TRUE(s.satirSil(s.satirlar()->value(0, 0).toInt()));
  EXPECT_EQ(satirSayisi(musteri.CariKodu), 0);
  // An empty basket asks nothing and does nothing.
  s.yukle();
  prompter.clear();
  // On an empty basket both return false and neither asks.
  EXPECT_FALSE(s.tumunuSil());
  EXPECT_FALSE(s.tumunuSec(true));
  EXPECT_TRUE(prompter.questions().isEmpty());
}

TEST_F(SepetTest, MoveTickedLinesMergesIntoTheTargetAndOnlyToAServedCustomer) {
  // hedef is another customer PLS01 serves; yabanci is one he does not.
  const QString hedef =
      tek(conn, "SELECT CARI_KOD FROM tb_carisabit WHERE PLASIYER_KODU = 'PLS01' AND CARI_KOD <> :C ORDER BY CARI_KOD",
          {{"C", musteri.CariKodu}})
          .toString();
  const QString yabanci =
      tek(conn, "SELECT CARI_KOD FROM tb_carisabit WHERE IFNULL(PLASIYER_KODU, '') <> 'PLS01'").toString();
  ASSERT_FALSE(hedef.isEmpty());
  ASSERT_FALSE(yabanci.isEmpty());
  // The target is emptied and given one line of urun[0] with 4, to merge into.
  calistir(conn, "DELETE FROM tb_sepet WHERE cari_kodu = :C", {{"C", hedef}});
  // Three lines of 10 for the current customer, of which urun[0] and urun[1] are ticked.
  for (int i = 0; i < 3; ++i) ekle(plasiyer, urun[i], 10);
  calistir(conn, "UPDATE tb_sepet SET sp_onay = 1 WHERE stok_kodu IN (:A, :B)", {{"A", urun[0]}, {"B", urun[1]}});
  TProgramUser h = plasiyer;
  h.CariKodu = hedef;
  ekle(h, urun[0], 4);

  TSepet s(conn, plasiyer, props);
  s.yukle();
  // Refused: the same customer, an empty code, a customer the salesman does not serve.
  for (const QString& kod : {musteri.CariKodu, QString(), yabanci}) {
    prompter.clear();
    // All three refusals give the same message.
    EXPECT_FALSE(s.cariDegistir(musteri.CariKodu, kod));
    EXPECT_EQ(prompter.lastMessage(), QStringLiteral("Yeni cari Kod girmelisiniz.")) << qPrintable(kod);
  }
  // cariIsmi finds no name for a customer outside the salesman's restriction.
  EXPECT_TRUE(s.cariIsmi(yabanci).isEmpty());
  EXPECT_FALSE(s.cariIsmi(hedef).isEmpty());
  prompter.answer(true);
  EXPECT_TRUE(s.cariDegistir(musteri.CariKodu, hedef));
  EXPECT_EQ(prompter.questions().value(0), QStringLiteral("Seçili ürünleri seçilen Cariye aktarılacak eminmisiniz !!..."));
  auto r = calistir(conn, "SELECT stok_kodu, miktar FROM tb_sepet WHERE cari_kodu = :C ORDER BY stok_kodu",
                    {{"C", hedef}});
  QMap<QString, double> hedefte;
  for (int i = 0; i < r->fetchedCount(); ++i) hedefte[r->value(i, 0).toString()] = r->value(i, 1).toDouble();
  EXPECT_EQ(hedefte.size(), 2);
  // 10 moved onto the 4 already there makes 14; urun[1] becomes a new line of 10.
  EXPECT_EQ(hedefte.value(urun[0]), 14);  // merged onto the line that was there
  EXPECT_EQ(hedefte.value(urun[1]), 10);
  EXPECT_EQ(satirSayisi(musteri.CariKodu), 1);  // the unticked line stays

  // A move that fails on the way leaves both baskets as they were.
  calistir(conn, "UPDATE tb_sepet SET sp_onay = 1");
  // Now urun[2] is ticked and has no line in the target, so the move needs an insert; the trigger
  // aborts it and the counts must stay 1 and 2.
  calistir(conn, "CREATE TRIGGER t_sepet_dolu BEFORE INSERT ON tb_sepet BEGIN SELECT RAISE(ABORT, 'sepet dolu'); END");
  prompter.answer(true);
  EXPECT_ANY_THROW(s.cariDegistir(musteri.CariKodu, hedef));
  EXPECT_EQ(satirSayisi(musteri.CariKodu), 1);
  EXPECT_EQ(satirSayisi(hedef), 2);
}

TEST_F(SepetTest, OrderBalanceCopyWritesBothOrNeither) {
  // The copy records a mark, which only a logged-in user may write.
  ASSERT_EQ(standin::demo::girisYap(conn, musteri.CariKodu, false).sonuc, 0);
  TSepet s(conn, musteri, props);
  const QDate gun(2026, 12, 13);
  prompter.answer(true);
  // Yes adds 7, writes one mark with action IPTAL and state A, and notes the line as coming from
  // the balance.
  ASSERT_TRUE(s.bakiyeyiSepeteEkle(urun[0], "F0001", 7, gun));
  EXPECT_EQ(prompter.lastMessage(), QStringLiteral("Sipariş Bakiyesi ") + urun[0] + " Kodlu stok 7 adet olarak eklendi");
  auto r = calistir(conn, "SELECT cari_kod, islem_tarih, siparis_no, kalan_miktar, islem, durum, ACIKLAMA, KAYITID"
                          " FROM tb_siparisbakiyeislem");
  ASSERT_EQ(r->fetchedCount(), 1);
  // Only the date part is compared, from the day passed in.
  EXPECT_EQ(r->value(0, 1).toString().left(10), "2026-12-13");
  EXPECT_EQ(r->value(0, 4).toString(), "IPTAL");
  EXPECT_EQ(r->value(0, 5).toString(), "A");
  EXPECT_EQ(tek(conn, "SELECT sp_not FROM tb_sepet").toString(), QStringLiteral("Sipariş Bakiyeden"));
  // Already in the basket: nothing is written, not even the record.
  prompter.clear();
  // The product is already in the basket: refused with a message before any question, and no mark
  // is written.
  EXPECT_FALSE(s.bakiyeyiSepeteEkle(urun[0], "F0002", 3, gun));
  EXPECT_EQ(prompter.lastMessage(), QStringLiteral("Bu ürün daha önce sepete eklenmiş.."));
  EXPECT_TRUE(prompter.questions().isEmpty());
  // A basket insert that fails takes the record with it.
  calistir(conn, "CREATE TRIGGER t_sepet_dolu BEFORE INSERT ON tb_sepet BEGIN SELECT RAISE(ABORT, 'sepet dolu'); END");
  prompter.answer(true);
  // The F0003 mark is undone with the failed insert, so only the first mark remains.
  EXPECT_ANY_THROW(s.bakiyeyiSepeteEkle(urun[1], "F0003", 2, gun));
  EXPECT_EQ(tek(conn, "SELECT COUNT(*) FROM tb_siparisbakiyeislem").toInt(), 1);
}

TEST_F(SepetTest, OldOrderCopiedBackIntoTheBasket) {
  // Order 41 has urun[0] × 3 and urun[1] × 2, while the basket already holds urun[0] × 1.
  calistir(conn, "INSERT INTO tb_siparis (SIPARIS_NO, CARI_KODU) VALUES (41, :C)", {{"C", musteri.CariKodu}});
  calistir(conn, "INSERT INTO tb_siparisdetay (SIPARIS_NO, STOK_KODU, MIKTAR) VALUES (41, :A, 3), (41, :B, 2)",
           {{"A", urun[0]}, {"B", urun[1]}});
  ekle(musteri, urun[0], 1);
  // Built for the salesman, whose customer code is the customer user's, so the lines land in that
  // basket.
  TSepet s(conn, plasiyer, props);
  // No leaves the basket at its one line.
  prompter.answer(false);
  EXPECT_FALSE(s.siparisiSepeteEkle(41));
  EXPECT_EQ(satirSayisi(musteri.CariKodu), 1);
  prompter.answer(true);
  EXPECT_TRUE(s.siparisiSepeteEkle(41));
  EXPECT_EQ(prompter.lastMessage(), QStringLiteral("Siparişin tüm kalemleri sepete eklendi"));
  EXPECT_EQ(satirSayisi(musteri.CariKodu), 2);
  // Yes merges 1 + 3 = 4 onto the existing line and adds urun[1] as a second one.
  EXPECT_EQ(tek(conn, "SELECT miktar FROM tb_sepet WHERE stok_kodu = :K", {{"K", urun[0]}}).toDouble(), 4);
}

TEST_F(SepetTest, OrderHintsAndOtherBaskets) {
  // Two G rows of 20 with 5 and 10 with 0, and one C row of 6 with 2.
  calistir(conn,
           "INSERT INTO TBLSIPATRA (FISNO, STOK_KODU, STHAR_TARIH, STHAR_GCKOD, STHAR_HTUR, STHAR_GCMIK, FIRMA_DOVTUT)"
           " VALUES ('T1', :K, '2026-12-01', 'G', 'H', 20, 5), ('T2', :K, '2026-12-05', 'G', 'H', 10, 0),"
           " ('M1', :K, '2026-12-03', 'C', 'H', 6, 2)",
           {{"K", urun[0]}});
  // The G rows give (20 − 5) + (10 − 0) = 25 with the later of their dates.
  EXPECT_EQ(TedarikSiparisGetir(conn, urun[0]), QStringLiteral("Siparis Tarihi:2026-12-05 25 Adet"));
  EXPECT_EQ(TedarikSiparisGetir(conn, urun[1]), QString());
  // The C row gives 6 − 2 = 4, reported only when the flag is true.
  EXPECT_EQ(MusteriSiparisGetir(conn, urun[0], true), QStringLiteral("Müşteri Siparişi :4 Adet"));
  EXPECT_EQ(MusteriSiparisGetir(conn, urun[0], false), QString());
  TProgramUser baska = musteri;
  baska.CariKodu = tek(conn, "SELECT CARI_KOD FROM tb_carisabit WHERE CARI_KOD <> :C", {{"C", musteri.CariKodu}}).toString();
  ekle(baska, urun[0], 7);
  // The count comes back as text: another customer's 7 is seen from this customer, and a basket's
  // own lines are not counted, which gives "0".
  EXPECT_EQ(DigerSepetMiktarGetir(conn, urun[0], musteri.CariKodu), "7");
  EXPECT_EQ(DigerSepetMiktarGetir(conn, urun[0], baska.CariKodu), "0");
}

}  // namespace
