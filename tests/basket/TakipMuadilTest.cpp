// The follow-up list's move of arrivals into the basket, the equivalents window's add, the
// complement search by group and the picture viewer's reading of stored pictures, against the
// stand-in.
#include "basket/MuadilSiparis.h"
#include "basket/TakipFormlari.h"
#include "catalogue/AramaKontrolcu.h"
#include "catalogue/AramaSayfasi.h"
#include "ui/common/ListPage.h"
#include "basket/StokBilgi.h"
#include "basket/TakipKontrolcu.h"
#include "basket/TakipListesi.h"
#include "catalogue/Arama.h"
#include "catalogue/TamamlayiciUrun.h"
#include "core/IstasyonProfili.h"
#include "core/MusteriYukle.h"
#include "core/ProgramUser.h"
#include "core/Properties.h"
#include "core/db/Connection.h"
#include "core/db/Query.h"
#include "orders/BakiyeSql.h"
#include "tests/support/TestSql.h"
#include "tests/support/AnaPencere.h"
#include "tests/support/Erisilebilirlik.h"
#include "tests/support/StandinFixture.h"
#include "ui/common/Resim.h"
#include "ui/common/ScriptedPrompter.h"
#include "ui/common/grid/Grid.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDateTime>
#include <QImage>
#include <QLineEdit>
#include <QLabel>
#include <QTabWidget>
#include <QTemporaryDir>
#include <functional>
#include <utility>

namespace {

using testsupport::calistir;
using testsupport::tek;

// Fixture for the follow-up list, equivalents, complements and picture tests. Each test starts
// with an empty basket and an empty follow-up list. It also gets up to six priced products, every
// product with a minimum of 1 and stock present. As a result, only the rules a test sets itself
// can refuse an order.
class TakipMuadilTest : public testsupport::StandinTest {
 protected:
  // The base SetUp runs first because every step below uses its connection.
  void SetUp() override {
    StandinTest::SetUp();
    // The user is a customer (Plasiyermi "H", terminal 1) whose user code equals the customer
    // code. Basket rows inserted by the tests use the same 'H' and terminal 1 so that they count
    // as this user's lines.
    user.CariKodu = QString::fromLatin1(IstasyonProfili::kDemoMusteri);
    user.KullaniciKodu = user.CariKodu;
    user.Plasiyermi = "H";
    user.TerninalNo = 1;
    calistir(conn, "DELETE FROM tb_sepet");
    calistir(conn, "DELETE FROM tb_stoktakiplistesi");
    // Takes up to six products with a positive list price, in insertion order. The tests index
    // urun[0] to urun[5], so the data must hold at least six such products.
    auto r = calistir(conn, "SELECT STOK_KODU FROM TB_STOKSABIT WHERE LISTE_FIAT > 0 ORDER BY rowid LIMIT 6");
    for (int i = 0; i < r->fetchedCount(); ++i) urun << r->value(i, 0).toString();
    // BR1_PAYDA = 1 switches off the minimum-multiple rule for every product; single tests later
    // set it to 3 or 4 on one product to provoke that refusal. UYARI is also cleared on every
    // product.
    calistir(conn, "UPDATE TB_STOKSABIT SET BR1_PAYDA = 1, BR2_PAYDA = 1, UYARI = NULL");
    // Every product gets status '1VAR' with a balance of 10, so every followed product counts as
    // arrived. The first test sets '3YOL' on one product to keep it out of the arrivals.
    calistir(conn, "UPDATE TB_STOKBAKIYE SET STOK_DURUM = '1VAR', STOK_BAKIYE = 10");
  }
  // Inserts a follow-up row for the customer (the fixture user when none is given) and returns its
  // key. The key is read back by customer and product, so this relies on there being one row per
  // pair, which is the unique key the simultaneous-add test runs into.
  int takipEkle(const QString& kod, double miktar, const QString& cari = QString()) {
    calistir(conn, "INSERT INTO tb_stoktakiplistesi (CARI_KODU, STOK_KODU, MIKTAR) VALUES (:C, :S, :M)",
             {{"C", cari.isEmpty() ? user.CariKodu : cari}, {"S", kod}, {"M", miktar}});
    return tek(conn, "SELECT INCKEYNO FROM tb_stoktakiplistesi WHERE CARI_KODU = :C AND STOK_KODU = :S",
               {{"C", cari.isEmpty() ? user.CariKodu : cari}, {"S", kod}})
        .toInt();
  }
  // Quantities come back in key order, so a test can tell one line holding 2 from two separate
  // lines.
  QVariantList sepet(const QString& kod) {  // the customer's lines of a product: their quantities
    auto r = calistir(conn, "SELECT miktar FROM tb_sepet WHERE cari_kodu = :C AND stok_kodu = :S ORDER BY inckeyno",
                      {{"C", user.CariKodu}, {"S", kod}});
    QVariantList out;
    for (int i = 0; i < r->fetchedCount(); ++i) out << r->value(i, 0).toDouble();
    return out;
  }
  // Only this customer's entries are counted, so rows added for another customer leave the count
  // unchanged.
  int takipSayisi() {
    return tek(conn, "SELECT COUNT(*) FROM tb_stoktakiplistesi WHERE CARI_KODU = :C", {{"C", user.CariKodu}}).toInt();
  }

  TProgramUser user;
  TProperties props;
  TStokBilgi bilgi;
  QStringList urun;
  ScriptedPrompter prompter;
};

// A already has a basket line with quantity 5, discount 3 and a note; B is new; C is not ticked; D
// is on the way.
TEST_F(TakipMuadilTest, TickedArrivalsMoveIntoTheBasketOnTheirOwnLinesAllOrNothing) {
  sepet::TTakipListesi liste(conn, user, props);
  // A: already in the basket with its own discount and note; B: new; C: not ticked; D: on the way.
  calistir(conn, "INSERT INTO tb_sepet (cari_kodu, stok_kodu, miktar, cep_isk, sp_not, plasiyermi, terminal_no)"
                 " VALUES (:C, :S, 5, 3, 'not', 'H', 1)", {{"C", user.CariKodu}, {"S", urun[0]}});
  // A and B keep their keys because only those two are ticked; C and D are added without keeping
  // keys.
  const int a = takipEkle(urun[0], 2), b = takipEkle(urun[1], 3);
  takipEkle(urun[2], 4);
  takipEkle(urun[3], 1);
  // '3YOL' marks D as not yet arrived, so of the four entries only A, B and C are arrivals.
  calistir(conn, "UPDATE TB_STOKBAKIYE SET STOK_DURUM = '3YOL' WHERE STOK_KODU = :S", {{"S", urun[3]}});
  EXPECT_EQ(liste.gelenler()->fetchedCount(), 3);

  // With nothing ticked the move returns false and only asks the user to confirm rows.
  EXPECT_FALSE(liste.sepeteAktar(bilgi));  // nothing ticked
  EXPECT_EQ(prompter.lastMessage(), QStringLiteral("Sepete ekleme istediğiniz satırları Onaylamalısınız..."));

  liste.onayla(a, true);
  liste.onayla(b, true);
  ASSERT_TRUE(liste.sepeteAktar(bilgi));
  EXPECT_EQ(prompter.lastMessage(), QStringLiteral("Takip listesindeki ürünler sepete eklendi..."));
  // A had 5 in the basket and 2 followed. The result is one line of 2, not 7 and not two lines, so
  // the arrival replaces the quantity.
  EXPECT_EQ(sepet(urun[0]), QVariantList{2.0});  // one line, its discount and note kept
  EXPECT_EQ(tek(conn, "SELECT cep_isk || '/' || sp_not FROM tb_sepet WHERE stok_kodu = :S", {{"S", urun[0]}}).toString(),
            QStringLiteral("3.0/not"));
  EXPECT_EQ(sepet(urun[1]), QVariantList{3.0});
  // A and B leave the list after the move; C (not ticked) and D (not arrived) stay.
  EXPECT_EQ(takipSayisi(), 2);  // C and D stay listed

  // A ticked arrival the basket's rules refuse stops the whole move: nothing is written.
  struct Durum {
    const char* ad;
    const char* bozan;  // breaks product :S
    QString mesaj;
  } durumlar[] = {
      {"fiyatsız", "UPDATE TB_STOKSABIT SET LISTE_FIAT = 0 WHERE STOK_KODU = :S",
       QStringLiteral("Fiyatı Sıfır olan ürün sipariş geçilemez. Bilgi almak için Telefonla arayınız.")},
      {"minimumun katı değil", "UPDATE TB_STOKSABIT SET BR1_PAYDA = 3 WHERE STOK_KODU = :S",
       QStringLiteral("Sipariş miktarı minimum adedin katları olmak zorunda")},
  };
  // Both tables are emptied so that every refusal case below starts from nothing.
  calistir(conn, "DELETE FROM tb_stoktakiplistesi");
  calistir(conn, "DELETE FROM tb_sepet");
  for (const Durum& d : durumlar) {
    SCOPED_TRACE(d.ad);
    // urun[4] stays valid while urun[5] is broken by the case's statement. The break happens after
    // ticking, so the refusal happens during the move itself.
    const int iyi = takipEkle(urun[4], 2), kotu = takipEkle(urun[5], 4);
    liste.onayla(iyi, true);
    liste.onayla(kotu, true);
    calistir(conn, QString::fromUtf8(d.bozan), {{"S", urun[5]}});
    EXPECT_FALSE(liste.sepeteAktar(bilgi));
    // Each case here carries a message, and the check only looks for it among all shown messages.
    if (!d.mesaj.isEmpty()) EXPECT_TRUE(prompter.messages().contains(d.mesaj));
    // urun[4] was valid but did not go in either: one refused row stops the move for every ticked
    // row.
    EXPECT_TRUE(sepet(urun[4]).isEmpty());
    EXPECT_EQ(tek(conn, "SELECT COUNT(*) FROM tb_sepet").toInt(), 0);
    // The entries are removed and urun[5] is restored to price 10 and minimum 1. The next case can
    // then insert the same customer and product pairs again without hitting the unique key,
    // starting from valid products.
    calistir(conn, "DELETE FROM tb_stoktakiplistesi");
    calistir(conn, "UPDATE TB_STOKSABIT SET LISTE_FIAT = 10, BR1_PAYDA = 1 WHERE STOK_KODU = :S", {{"S", urun[5]}});
  }
  // A product that left the catalogue is no arrival any more: it stays listed, the others move.
  const int iyi = takipEkle(urun[4], 2), gitmis = takipEkle(urun[5], 4);
  liste.onayla(iyi, true);
  liste.onayla(gitmis, true);
  // urun[5] is deleted from the catalogue after being ticked, so it is missing only when the move
  // runs.
  calistir(conn, "DELETE FROM TB_STOKSABIT WHERE STOK_KODU = :S", {{"S", urun[5]}});
  // Unlike a refusal, a product missing from the catalogue does not stop the move: urun[4] goes in
  // with 2 and only the deleted product's entry stays listed.
  EXPECT_TRUE(liste.sepeteAktar(bilgi));
  EXPECT_EQ(sepet(urun[4]), QVariantList{2.0});
  EXPECT_EQ(takipSayisi(), 1);
}

TEST_F(TakipMuadilTest, AddingAndDeletingEntriesOfTheCurrentCustomerOnly) {
  sepet::TTakipListesi liste(conn, user, props);
  using E = sepet::TTakipListesi::Ekleme;
  // Zero, a negative number, letters, a comma decimal and an empty text are each refused as a bad
  // quantity before anything is written.
  for (const char* kotu : {"0", "-3", "abc", "2,5", ""}) EXPECT_EQ(liste.ekle(urun[0], QString::fromUtf8(kotu)), E::MiktarHatali) << kotu;
  EXPECT_EQ(liste.ekle(urun[0], "4"), E::Eklendi);
  // A second add of the same product is refused with a message even though the quantity differs;
  // the first entry of 4 stays the only one.
  EXPECT_EQ(liste.ekle(urun[0], "9"), E::ZatenVar);
  EXPECT_EQ(prompter.lastMessage(), QStringLiteral("Daha önce Takip listesine eklemişsiniz."));
  EXPECT_EQ(takipSayisi(), 1);

  // Another customer's key deletes nothing, even with the question answered Yes.
  const int baskasi = takipEkle(urun[1], 1, QStringLiteral("120.01.0002"));
  // Both questions are answered Yes, so a false result can only come from the customer filter, not
  // from the user declining.
  prompter.answers({true, true});
  EXPECT_FALSE(liste.sil(baskasi));
  EXPECT_EQ(tek(conn, "SELECT COUNT(*) FROM tb_stoktakiplistesi WHERE INCKEYNO = :K", {{"K", baskasi}}).toInt(), 1);
  // The customer's own entry is found by customer code and deleted.
  EXPECT_TRUE(liste.sil(tek(conn, "SELECT INCKEYNO FROM tb_stoktakiplistesi WHERE CARI_KODU = :C",
                            {{"C", user.CariKodu}}).toInt()));
  EXPECT_EQ(takipSayisi(), 0);
}

// Two windows of the customer list the same product at once: the one that comes second past the
// check meets the list's unique key and says what the check says, not a server error.
TEST_F(TakipMuadilTest, TheSecondOfTwoSimultaneousAddsIsToldItIsListed) {
  // A connection on which the other window's row lands just before this one's.
  class ArayaGiren : public db::Backend {
   public:
    // Wraps a real backend and passes every call through to it. The only extra behaviour is the
    // one-time hook in exec.
    ArayaGiren(std::unique_ptr<db::Backend> ic, std::function<void()> once) : m_ic(std::move(ic)), m_once(std::move(once)) {}
    void open(const db::DataSource& s) override { m_ic->open(s); }
    void close() override { m_ic->close(); }
    bool isOpen() const override { return m_ic->isOpen(); }
    db::Result exec(const db::Request& r) override {
      // std::exchange clears m_once before calling it, so the other window's row is inserted just
      // once, right before the first takip.TakipEkle statement.
      if (r.statementName == QLatin1String("takip.TakipEkle") && m_once) std::exchange(m_once, nullptr)();
      return m_ic->exec(r);
    }
    db::Result call(const db::Request& r) override { return m_ic->call(r); }
    void begin() override { m_ic->begin(); }
    void commit() override { m_ic->commit(); }
    void rollback() override { m_ic->rollback(); }

   private:
    std::unique_ptr<db::Backend> m_ic;
    std::function<void()> m_once;
  };
  // A second connection to the same database: this add runs on it, while the hook inserts through
  // the fixture's conn.
  auto ic = db::makeBackend(database.source().kind);
  ic->open(database.source());
  db::Connection ikinci;
  // The hook inserts quantity 3 for urun[0], so this add's own check has already passed when its
  // insert meets the existing row.
  ikinci.setBackendForTest(std::make_unique<ArayaGiren>(std::move(ic), [&] { takipEkle(urun[0], 3); }));

  sepet::TTakipListesi liste(ikinci, user, props);
  // The key clash is reported as ZatenVar with the usual message, and the row of 3 from the first
  // window is left as it is.
  EXPECT_EQ(liste.ekle(urun[0], "4"), sepet::TTakipListesi::Ekleme::ZatenVar);
  EXPECT_EQ(prompter.lastMessage(), QStringLiteral("Daha önce Takip listesine eklemişsiniz."));
  EXPECT_EQ(tek(conn, "SELECT MIKTAR FROM tb_stoktakiplistesi WHERE CARI_KODU = :C AND STOK_KODU = :S",
                {{"C", user.CariKodu}, {"S", urun[0]}}).toDouble(), 3.0) << "the first one's row stands";
}

TEST_F(TakipMuadilTest, EquivalentsAddThroughTheBasketRules) {
  // A group of three: the first has a line of 5 pieces in the basket already.
  calistir(conn, "UPDATE TB_STOKSABIT SET MUADILID = 990001 WHERE STOK_KODU IN (:A, :B, :C)",
           {{"A", urun[0]}, {"B", urun[1]}, {"C", urun[2]}});
  calistir(conn, "INSERT INTO tb_sepet (cari_kodu, stok_kodu, miktar, cep_isk, plasiyermi, terminal_no)"
                 " VALUES (:C, :S, 5, 2, 'H', 1)", {{"C", user.CariKodu}, {"S", urun[0]}});
  // A minimum of 4 on urun[1] makes 6 a refusal and 8 an accepted quantity; the zero price on
  // urun[2] makes any quantity a refusal.
  calistir(conn, "UPDATE TB_STOKSABIT SET BR1_PAYDA = 4 WHERE STOK_KODU = :S", {{"S", urun[1]}});
  calistir(conn, "UPDATE TB_STOKSABIT SET LISTE_FIAT = 0 WHERE STOK_KODU = :S", {{"S", urun[2]}});

  // Each call builds and shows a new window for group 990001, so no typed quantity carries over
  // from one case to the next.
  auto pencere = [&] {
    auto m = std::make_unique<sepet::TfrmMuadilSiparis>(conn, user, props, bilgi);
    m->fMuadilID = QStringLiteral("990001");
    m->FormShow();
    return m;
  };
  // Finds a product's row by code, because the test does not rely on the grid's order; it returns
  // -1 when the code is absent.
  auto satir = [](sepet::TfrmMuadilSiparis& m, const QString& kod) {
    for (int i = 0; i < m.grdMuadil()->rowCount(); ++i)
      if (m.grdMuadil()->model()->row(i).str("STOK_KODU") == kod) return i;
    return -1;
  };
  {
    auto m = pencere();
    ASSERT_EQ(m->grdMuadil()->rowCount(), 3);
    // The first row shows a positive NETMALIYET computed for the customer.
    EXPECT_GT(m->grdMuadil()->model()->row(0).real("NETMALIYET"), 0);
  }
  struct Durum {
    int urun;
    const char* miktar;
    QString mesaj;  // empty: refused without a message
  } reddedilen[] = {
      {0, "0", {}}, {0, "abc", {}}, {0, "-2", {}},
      {1, "6", QStringLiteral("Sipariş miktarı minimum adedin katları olmak zorunda")},
      {2, "1", QStringLiteral("Fiyatı Sıfır olan ürün sipariş geçilemez. Bilgi almak için Telefonla arayınız.")},
  };
  for (const Durum& d : reddedilen) {
    SCOPED_TRACE(d.miktar);
    auto m = pencere();
    // The message count is noted first, so the check can tell whether a refusal added exactly one
    // message or none.
    const int n = prompter.messages().size();
    const int row = satir(*m, urun[d.urun]);
    m->miktarKutusu(row)->setText(QString::fromUtf8(d.miktar));
    EXPECT_FALSE(m->ekleClick(row));
    EXPECT_EQ(prompter.messages().size(), n + (d.mesaj.isEmpty() ? 0 : 1));
    if (!d.mesaj.isEmpty()) EXPECT_EQ(prompter.lastMessage(), d.mesaj);
  }
  // After all the refusals the existing line of 5 is untouched and urun[1] has no line.
  EXPECT_EQ(sepet(urun[0]), QVariantList{5.0});
  EXPECT_TRUE(sepet(urun[1]).isEmpty());

  // Already in the basket with 5: one line with 3, its discount kept; a multiple of the minimum
  // goes in as a new line.
  for (const auto& [u, miktar] : {std::pair{0, "3"}, std::pair{1, "8"}}) {
    // urun[0] with 3 replaces its line of 5 and keeps discount 2; urun[1] with 8, which is two
    // times its minimum of 4, goes in as a new line.
    auto m = pencere();
    const int row = satir(*m, urun[u]);
    m->miktarKutusu(row)->setText(QString::fromUtf8(miktar));
    EXPECT_TRUE(m->ekleClick(row));
  }
  EXPECT_EQ(sepet(urun[0]), QVariantList{3.0});
  EXPECT_EQ(tek(conn, "SELECT cep_isk FROM tb_sepet WHERE stok_kodu = :S", {{"S", urun[0]}}).toDouble(), 2.0);
  EXPECT_EQ(sepet(urun[1]), QVariantList{8.0});

  // The product left the catalogue while the window was open.
  auto m = pencere();
  // The row is found while the product still exists. The deletion then happens with the window
  // open, so the add must re-read the catalogue and report the code it could not find.
  const int row = satir(*m, urun[0]);
  calistir(conn, "DELETE FROM TB_STOKSABIT WHERE STOK_KODU = :S", {{"S", urun[0]}});
  m->miktarKutusu(row)->setText("1");
  EXPECT_FALSE(m->ekleClick(row));
  EXPECT_EQ(prompter.lastMessage(), QStringLiteral("Stok bilgisi bulunamadı : ") + urun[0]);
}

// The code holding a quote and the code that reads like SQL check that the search is given only
// the numeric group id.
TEST_F(TakipMuadilTest, ComplementSearchSendsTheGroupNotTheCodes) {
  // A product whose code holds a quote, a code that reads like SQL, and an empty group.
  const QString tirnakli = QStringLiteral("AB'C-1");
  // The product is renamed in both the catalogue and the balance table, so its stock row follows
  // the new code.
  calistir(conn, "UPDATE TB_STOKSABIT SET STOK_KODU = :Y WHERE STOK_KODU = :S", {{"Y", tirnakli}, {"S", urun[0]}});
  calistir(conn, "UPDATE TB_STOKBAKIYE SET STOK_KODU = :Y WHERE STOK_KODU = :S", {{"Y", tirnakli}, {"S", urun[0]}});
  // Group 990002 gets one detail row that is deleted right away, which leaves it empty.
  calistir(conn, "INSERT INTO tb_tamamlayici_urun (tamamlayici_id, aciklama) VALUES (990001, 'SET'), (990002, 'BOŞ')");
  for (const QString& kod : {tirnakli, urun[1], QStringLiteral("') OR 1=1 --")})
    calistir(conn, "INSERT INTO tb_tamamlayici_urundetay (tamamlayici_id, stok_kodu) VALUES (990001, :S)", {{"S", kod}});
  calistir(conn, "INSERT INTO tb_tamamlayici_urundetay (tamamlayici_id, stok_kodu) VALUES (990002, 'YOK-URUN')");
  calistir(conn, "DELETE FROM tb_tamamlayici_urundetay WHERE tamamlayici_id = 990002");

  // Only group 990001 contains the quoted code, so the window opened for that code lists one
  // group.
  katalog::TfrmTamamlayiciUrun w(conn, tirnakli);
  w.FormShow();
  ASSERT_EQ(w.grdTamamlayici()->rowCount(), 1);
  ASSERT_TRUE(w.grupSec(0));
  EXPECT_EQ(w.secilenGrup(), 990001);

  katalog::AramaKriterleri k;
  k.tamamlayici = QString::number(w.secilenGrup());
  // The two catalogued members come back. The SQL-looking code has no catalogue row and is never
  // interpreted as SQL, so it does not widen the result.
  auto r = katalog::stokAra(conn, false, k.parametreler(), user.CariKodu, false);
  r->fetchAll();
  QStringList kodlar;
  for (int i = 0; i < r->fetchedCount(); ++i) kodlar << r->value(i, r->columnIndex("stok_kodu")).toString();
  kodlar.sort();
  QStringList beklenen{tirnakli, urun[1]};
  beklenen.sort();
  EXPECT_EQ(kodlar, beklenen);
  // A criterion that is not a group number finds nothing rather than everything.
  k.tamamlayici = QStringLiteral("') OR 1=1 --");
  r = katalog::stokAra(conn, false, k.parametreler(), user.CariKodu, false);
  r->fetchAll();
  EXPECT_EQ(r->fetchedCount(), 0);
}

TEST_F(TakipMuadilTest, PicturesThatCannotBeShownAreMissingPages) {
  QImage kucuk(8, 6, QImage::Format_RGB32);
  kucuk.fill(Qt::red);
  // Encodes the 8x6 red image in the given format into memory, giving valid bytes for each case.
  auto bayt = [&](const char* bicim) {
    QByteArray b;
    QBuffer buf(&b);
    buf.open(QIODevice::WriteOnly);
    kucuk.save(&buf, bicim);
    return b;
  };
  // A BMP header that claims 60000 x 60000 pixels.
  QByteArray dev = bayt("BMP");
  const qint32 kenar = 60000;
  // Overwrites the BMP header's width and height fields, at byte offsets 18 and 22, with 60000.
  // The decoder must refuse the picture instead of allocating it.
  memcpy(dev.data() + 18, &kenar, 4);
  memcpy(dev.data() + 22, &kenar, 4);
  // Cases: a lower-case extension is accepted, while unreadable bytes, an extension that does not
  // match the content, and empty data are refused.
  struct Durum {
    const char* uzanti;
    QByteArray bilgi;
    bool gorunur;
  } durumlar[] = {
      {"PNG", bayt("PNG"), true},           {"png", bayt("PNG"), true},
      {"BMP", bayt("BMP"), true},           {"JPG", bayt("JPG"), true},
      {"TIF", QByteArray("II*\0\x08\0\0\0", 8), false},
      {"PNG", QByteArray("not a picture"), false},
      {"JPG", bayt("PNG"), false},         {"BMP", dev, false},
      {"PNG", QByteArray(), false},
  };
  for (const Durum& d : durumlar)
    EXPECT_EQ(!resimCoz(QLatin1String(d.uzanti), d.bilgi).isNull(), d.gorunur) << d.uzanti << " " << d.bilgi.size();

  // The viewer: one page per stored picture, a broken one empty; stepping follows the list.
  calistir(conn, "DELETE FROM TBLEVRAK WHERE KOD IN (:A, :B)", {{"A", urun[0]}, {"B", urun[1]}});
  // urun[0] gets a good PNG, a broken PNG and a GIF; urun[1] gets one BMP.
  for (const auto& [kod, ad, bilgi] : {std::tuple{urun[0], "a.PNG", bayt("PNG")}, std::tuple{urun[0], "b.PNG", QByteArray("x")},
                                       std::tuple{urun[0], "c.GIF", bayt("GIF")}, std::tuple{urun[1], "d.BMP", bayt("BMP")}})
    calistir(conn, "INSERT INTO TBLEVRAK (KOD, DOSYAADI, BILGI) VALUES (:K, :D, :B)", {{"K", kod}, {"D", ad}, {"B", bilgi}});
  grid::Grid liste;
  liste.setColumns({{"stok_kodu", "Stok Kodu", 80}, {"stok_adi", "Stok Adı", 80}});
  // ORDER BY STOK_KODU = :B sorts false before true, so urun[0] is row 0 and urun[1] is row 1.
  liste.setRowSet(calistir(conn, "SELECT STOK_KODU AS stok_kodu, STOK_ADI AS stok_adi FROM TB_STOKSABIT"
                                 " WHERE STOK_KODU IN (:A, :B) ORDER BY STOK_KODU = :B",
                           {{"A", urun[0]}, {"B", urun[1]}}));
  liste.setCurrentCell(0, "stok_kodu");
  TfrmResim r(conn, urun[0], QString(), &liste);
  r.FormShow();
  // urun[0] has three pages, the broken PNG included as an empty page. Tab texts and page names
  // count from 1, so index 1 is "Page2" and index 2 is "Resim 3".
  ASSERT_EQ(r.pgcResim->count(), 3);
  EXPECT_EQ(r.pgcResim->tabText(2), QStringLiteral("Resim 3"));
  EXPECT_EQ(r.pgcResim->widget(1)->objectName(), QStringLiteral("Page2"));
  // Next moves the list to its following row and reloads the viewer with that product's single
  // picture.
  r.btnIleriClick();
  EXPECT_EQ(r.edtStokKodu->text(), urun[1]);
  EXPECT_EQ(r.pgcResim->count(), 1);
  // On the last row, next stays on the same product instead of wrapping around.
  r.btnIleriClick();  // the last row: the same product again
  EXPECT_EQ(r.edtStokKodu->text(), urun[1]);
  // Back returns to urun[0] and moves the list's current row with it.
  r.btnGeriClick();
  EXPECT_EQ(r.edtStokKodu->text(), urun[0]);
  EXPECT_EQ(liste.currentRow(), 0);
}

// These tests run with a logged-in main window instead of the plain connection fixture.
class TakipKontrolcuTest : public testsupport::AnaPencereTest {};

TEST_F(TakipKontrolcuTest, AFailingCheckSaysSoOnceAndKeepsItsTimer) {
  QTemporaryDir klasor;
  TfrmListeMain frm(nullptr, klasor.path());
  TDataListeModul data;
  const QString kod = QString::fromLatin1(standin::demo::kCustomer);
  girisYap(frm, data, kod, 1);
  MusteriYukle(data.dbSirket, *App().user, kod);
  auto* t = frm.kontrolcu<sepet::TTakipKontrolcu>();
  ASSERT_NE(t, nullptr);
  ScriptedPrompter prompter;
  // Dropping the table makes every check the timer runs fail.
  calistir(conn, "DROP TABLE tb_stoktakiplistesi");
  // Two failing ticks give one message, so a broken check does not repeat its message every tick.
  t->tmrTakipListesiTimer();
  t->tmrTakipListesiTimer();
  EXPECT_EQ(prompter.messages().size(), 1);
  EXPECT_TRUE(prompter.lastMessage().startsWith(QStringLiteral("Takip listesi denetlenemedi : ")));
  // The timer keeps running after the failure, with its interval of 3600000 ms (one hour).
  EXPECT_TRUE(t->tmrTakipListesi().isActive());
  EXPECT_EQ(t->tmrTakipListesi().interval(), 3600000);
  kapat(frm);
}

// Every window of the follow-up list, the equivalents, the complements and the pictures fits the
// smallest screen the program runs on; with KAVLENA_SCREENSHOTS each is saved as a picture.
TEST_F(TakipKontrolcuTest, WindowsFitTheScreen) {
  QTemporaryDir klasor;
  TfrmListeMain frm(nullptr, klasor.path());
  TDataListeModul data;
  const QString kod = QString::fromLatin1(standin::demo::kCustomer);
  girisYap(frm, data, kod, 1);
  MusteriYukle(data.dbSirket, *App().user, kod);
  // Screenshots are saved only when KAVLENA_SCREENSHOTS is set; otherwise only sizes and names are
  // checked.
  const bool kaydet = qEnvironmentVariableIsSet("KAVLENA_SCREENSHOTS");
  TProperties props;
  TStokBilgi bilgi;
  ScriptedPrompter prompter;
  // The main window is not shown (its first showing starts the login); dialogs are.
  auto bak = [&](QWidget& w, const char* ad) {
    const bool goster = &w != &frm;
    if (goster) w.show();
    QCoreApplication::processEvents();
    const QSize boy = goster ? w.frameGeometry().size() : w.size();
    EXPECT_LE(boy.width(), 1366) << ad;
    EXPECT_LE(boy.height(), 768) << ad;
    if (goster) EXPECT_EQ(testsupport::adsizKontroller(&w).join(", ").toStdString(), "") << ad << ": what a screen reader cannot name";
    if (kaydet) w.grab().save(QStringLiteral("/tmp/takip_%1.png").arg(QLatin1String(ad)));
    if (goster) w.hide();
  };
  // The main window is sized to the limit itself, so each of its tabs must fit inside it.
  frm.resize(1366, 768);
  frm.btnSiparisClick();
  auto* pgc = frm.findChild<QTabWidget*>("pgcSiparis");
  pgc->setCurrentWidget(frm.findChild<QWidget*>("tabTakipListesi"));
  auto* t = frm.kontrolcu<sepet::TTakipKontrolcu>();
  t->takipListesi()->load();
  // The demo customer has three follow-up entries, and one of them has arrived.
  EXPECT_EQ(t->takipListesi()->grid()->rowCount(), 3);  // the demo customer's entries
  bak(frm, "sekme");

  sepet::TTakipListesi liste(conn, *App().user, props);
  sepet::TfrmTakipListesi gelen(liste, bilgi, liste.gelenler(), &frm);
  EXPECT_EQ(gelen.grdTakip()->rowCount(), 1);  // the one that came in
  bak(gelen, "gelenler");
  sepet::TfrmTakipListesiEkle ekle(liste, QStringLiteral("KOD"), QStringLiteral("Ürün"), &frm);
  bak(ekle, "ekle");

  // Picks an equivalence group with at least three products from the demo data, so the grid has
  // rows to lay out.
  const QString grup = tek(conn, "SELECT MUADILID FROM TB_STOKSABIT WHERE MUADILID <> 0 GROUP BY MUADILID"
                                 " HAVING COUNT(*) >= 3 LIMIT 1").toString();
  sepet::TfrmMuadilSiparis muadil(conn, *App().user, props, bilgi, &frm);
  muadil.fMuadilID = grup;
  muadil.fStokBakiyeVisible = true;
  bak(muadil, "muadil");
  EXPECT_GE(muadil.grdMuadil()->rowCount(), 3);

  // Picks a product with exactly three stored pictures, so three pages are expected.
  const QString resimli = tek(conn, "SELECT KOD FROM TBLEVRAK GROUP BY KOD HAVING COUNT(*) = 3 LIMIT 1").toString();
  TfrmResim resim(conn, resimli, QStringLiteral("Vitrin"), nullptr, &frm);
  bak(resim, "resim");
  EXPECT_EQ(resim.pgcResim->count(), 3);

  const QString tamamlayan = tek(conn, "SELECT stok_kodu FROM vw_tamamlayici_grupstok LIMIT 1").toString();
  katalog::TfrmTamamlayiciUrun tamamlayici(conn, tamamlayan, &frm);
  bak(tamamlayici, "tamamlayici");
  EXPECT_GE(tamamlayici.grdTamamlayici()->rowCount(), 1);

  // The OEM tab beside the stock list, for the focused product.
  katalog::TAramaSayfasi* arama = frm.kontrolcu<katalog::TAramaKontrolcu>()->aramaSayfasi();
  // The quick search for "fren" must find rows. The last tab of pgcArama is the OEM tab, whose
  // label shows the focused row's stock code.
  frm.sayfayaGec(frm.findChild<QWidget*>("tabArama"));
  arama->edtHizliArama()->setText(QStringLiteral("fren"));
  arama->actBulExecute();
  ASSERT_GT(arama->grdArama()->rowCount(), 0);
  auto* pgcArama = arama->findChild<QTabWidget*>("pgcArama");
  pgcArama->setCurrentIndex(pgcArama->count() - 1);
  EXPECT_EQ(arama->findChild<QLabel*>("pnlOemStokKodu")->text(), arama->grdArama()->currentRowData().str("stok_kodu"));
  bak(frm, "oem");
  // Switches back to the first search tab before the main window is closed.
  pgcArama->setCurrentIndex(0);
  kapat(frm);
}

// An order balance line says whether its product has equivalents, and names the group.
TEST_F(TakipKontrolcuTest, BalanceLinesTellTheirEquivalenceGroup) {
  QTemporaryDir klasor;
  TfrmListeMain frm(nullptr, klasor.path());
  TDataListeModul data;
  const QString kod = QString::fromLatin1(standin::demo::kCustomer);
  girisYap(frm, data, kod, 1);
  // The date range from 2000 to 2100 takes in every order balance line of the demo customer.
  db::Query q(data.dbSirket, sql::bakiye::MSiparisBak);
  q.bind("CARKODS", kod).bind("ILKTARIH", QDateTime(QDate(2000, 1, 1), QTime())).bind("SONTARIH",
                                                                                     QDateTime(QDate(2100, 1, 1), QTime()));
  q.open();
  int satir = 0, muadilli = 0;
  while (q.next()) {
    ++satir;
    // Each line's muadil flag is "1" exactly when the product's MUADILID is non-zero, and
    // muadil_kod carries that same id.
    const int grup = tek(conn, "SELECT MUADILID FROM TB_STOKSABIT WHERE STOK_KODU = :S", {{"S", q.str("stok_kodu")}}).toInt();
    EXPECT_EQ(q.str("muadil"), grup != 0 ? QStringLiteral("1") : QStringLiteral("0")) << q.str("stok_kodu").toStdString();
    EXPECT_EQ(q.value("muadil_kod").toInt(), grup);
    muadilli += grup != 0;
  }
  // Together with the check below, this requires lines both with and without a group, so both flag
  // values are tested.
  EXPECT_GT(satir, muadilli);  // the demo's lines are of both kinds
  EXPECT_GT(muadilli, 0);
  kapat(frm);
}

}  // namespace
