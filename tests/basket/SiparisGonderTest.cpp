// "Sipariş Gönder": the refusal rules, the server's own refusals, the save, the payment road,
// the double-send guard, the shipping dialog and the payment addresses.
#include "basket/OdemeAdresi.h"
#include "basket/PosSayfalari.h"
#include "basket/SepetSayfasi.h"
#include "basket/SiparisBilgi.h"
#include "basket/SiparisGonder.h"
#include "core/IstasyonProfili.h"
#include "core/ProgramUser.h"
#include "core/Properties.h"
#include "core/db/DbError.h"
#include "core/db/Query.h"
#include "tests/support/StandinFixture.h"
#include "ui/common/ScriptedPrompter.h"
#include "ui/common/grid/Grid.h"

#include <QComboBox>
#include <QDateEdit>
#include <QTextEdit>

namespace {

using sepet::TSiparisGonder;
using Sonuc = TSiparisGonder::Sonuc;

// ---------------------------------------------------------------- the client's rules

struct KuralDurumu {
  // One row of the rule table: the first seven fields set up the user, the settings and the
  // basket, and the rest hold what siparisKurallari must return and show for that row.
  const char* ad;
  bool yetki = true;
  bool plasiyer = false;
  bool kargoLimitli = false;
  const char* durum = "";
  bool cokluSube = false;
  double toplam = 1000;
  // Answers queued in order on the prompter, one for each yes/no question the row expects; the
  // test fails if any question arrives with no answer queued.
  std::vector<bool> cevaplar;
  // expected
  bool gecer;
  // Plain messages and yes/no questions are checked separately, each in the order they were shown.
  QStringList mesajlar;
  QStringList sorular;
  // Expected value of the out flag that siparisKurallari sets; only the two rows that answer the
  // cargo question expect it true.
  bool nakliye = false;
  // Whether the callback passed to siparisKurallari ran. The rows show it runs after the right,
  // minimum, cargo and branch checks but before the lock and nothing-ticked checks: the "cargo
  // answered No" row refuses without it, while the lock rows refuse after it.
  bool vadeSoruldu = true;
};

// All rows share a minimum of 500 and a cargo limit of 2500. A total of 400 refuses a customer but
// passes a salesman with no message. A total of 1000 is under the cargo limit, so it asks the
// question, while 3000 skips it. Lock states B and C refuse even a salesman.
TEST(SiparisGonderKurallari, EachRuleRefusesInItsTurn) {
  TProperties p;
  p.SiparisLimitAktif = true;
  p.SiparisLimitTutar = 500;
  p.SiparisLimitMesaj = "Minimum 500";
  p.KargoLimitTutar = 2500;
  p.KargoLimitMesaj = "Kargo limiti altı, gönderilsin mi?";
  // Both locks are on, so account state B trips the invoice lock and state C trips the full lock,
  // each with its own text.
  p.FaturaKilit = p.TumKilit = true;
  p.FaturaMesaj = "Fatura kilidi";
  p.TumMesaj = "Tüm kilit";
  const QString yetkiYok = "Terminal Yetkileri Kısıtlanmış Sipariş Gönderme Hakkınız bulunmamaktadır..";
  const QString sube = "Sipariş Ankara Şube geçilecek eminmisiniz?";
  const QString isaretle = "Sipariş geçmek için en az bir tane stok işaretlemelisiniz...";
  const KuralDurumu durumlar[] = {
      {"no right", false, false, false, "", false, 1000, {}, false, {yetkiYok}, {}, false, false},
      {"customer below minimum", true, false, false, "", false, 400, {}, false, {"Minimum 500"}, {}, false, false},
      {"salesman below minimum", true, true, false, "", false, 400, {}, true, {}, {}, false, true},
      {"cargo answered No", true, false, true, "", false, 1000, {false}, false, {}, {p.KargoLimitMesaj}, true, false},
      {"cargo answered Yes", true, false, true, "", false, 1000, {true}, true, {}, {p.KargoLimitMesaj}, true, true},
      {"cargo above its limit", true, false, true, "", false, 3000, {}, true, {}, {}, false, true},
      {"branch answered No", true, false, false, "", true, 1000, {false}, false, {}, {sube}, false, false},
      {"branch answered Yes", true, false, false, "", true, 1000, {true}, true, {}, {sube}, false, true},
      {"invoice lock", true, false, false, "B", false, 1000, {}, false, {"Fatura kilidi"}, {}, false, true},
      {"full lock", true, true, false, "C", false, 1000, {}, false, {"Tüm kilit"}, {}, false, true},
      {"nothing ticked (salesman)", true, true, false, "", false, 0, {}, false, {isaretle}, {}, false, true},
      {"open", true, false, false, "", false, 1000, {}, true, {}, {}, false, true},
  };
  for (const auto& d : durumlar) {
    SCOPED_TRACE(d.ad);
    ScriptedPrompter pr;
    for (bool c : d.cevaplar) pr.answer(c);
    TProgramUser u;
    u.SiparisGecebilme = d.yetki;
    u.Plasiyermi = d.plasiyer ? "E" : "H";
    u.KargoLimitAktif = d.kargoLimitli;
    u.Durumu = d.durum;
    // The row works on a copy, so the multi-branch flag set for one row does not carry into the
    // next.
    TProperties pp = p;
    pp.IsCokluSube = d.cokluSube;
    sepet::SepetDurumu s;
    s.genelToplam = d.toplam;
    // The branch name goes into the branch question, which is why `sube` reads "Ankara Şube".
    s.sevkiyatBaslik = "Ankara Şube";
    bool vade = false, nakliye = false;
    EXPECT_EQ(sepet::siparisKurallari(u, pp, s, [&] { vade = true; }, nakliye), d.gecer);
    EXPECT_EQ(pr.messages(), d.mesajlar);
    EXPECT_EQ(pr.questions(), d.sorular);
    EXPECT_TRUE(pr.unexpectedQuestions().isEmpty());
    EXPECT_EQ(nakliye, d.nakliye);
    EXPECT_EQ(vade, d.vadeSoruldu);
    // Every message the rules show, refusals included, must be of kind mtDikkat.
    for (int k : pr.messageKinds()) EXPECT_EQ(k, mtDikkat);
  }
}

// With rows in the list, index 0 is the no-choice row and -1 means nothing chosen, and both are
// refused. With an empty list the typed text decides, and an empty or whitespace-only text is
// refused.
TEST(SiparisBilgiKurallari, TheFirstRowIsNoChoiceAndAnEmptyTypedTextIsRefused) {
  struct {
    int satir, secili;
    const char* yazilan;
    bool gecer;
  } const durumlar[] = {{4, 0, "SEÇİNİZ", false}, {4, 1, "AMBAR", true}, {4, 3, "X", true}, {4, -1, "", false},
                        {0, -1, "", false},        {0, -1, "  ", false},  {0, -1, "Yurtiçi", true}};
  for (const auto& d : durumlar)
    EXPECT_EQ(sepet::sevkSecimiGecerli(d.satir, d.secili, d.yazilan), d.gecer) << d.satir << " " << d.secili;
  // With four rows, the starting row depends on the second argument (0 for one value, 1 for the
  // other). With one row it is always 0, and with no rows it is -1.
  EXPECT_EQ(sepet::ilkSevkSatiri(4, "Selvik"), 0);
  EXPECT_EQ(sepet::ilkSevkSatiri(4, "peltaro"), 1);
  EXPECT_EQ(sepet::ilkSevkSatiri(1, "peltaro"), 0);
  EXPECT_EQ(sepet::ilkSevkSatiri(0, "Selvik"), -1);
}

// The page path is appended to the base address whether or not the base ends in a slash, with no
// doubled slash, and the order number goes in SiparisOnNo.
TEST(OdemeAdresi, ValuesAreEncodedAndOnlyWebAddressesComeOut) {
  EXPECT_EQ(sepet::odemeSayfasiAdresi("http://127.0.0.1:8080/odeme/", 42).toString(),
            "http://127.0.0.1:8080/odeme/Home/IndexNewLite?SiparisOnNo=42");
  EXPECT_EQ(sepet::odemeSayfasiAdresi("https://pos.example/odeme", 7).toString(),
            "https://pos.example/odeme/Home/IndexNewLite?SiparisOnNo=7");
  // A code with query characters stays one value.
  const QUrl u = sepet::sanalPos2Adresi("https://pos.example/", "A&B=1", "120 01/ç#");
  EXPECT_EQ(u.toString(QUrl::FullyEncoded),
            "https://pos.example/sanalpos3?Tutar=0&SabitTutar=false&KullId=A%26B%3D1&CariKod=120%2001%2F%C3%A7%23"
            "&SiparisNo=0");
  EXPECT_EQ(sepet::iadeAdresi("http://127.0.0.1:8080/iade", 3).toString(), "http://127.0.0.1:8080/iade?iadegirisid=3");
  // Refused inputs are: empty, non-web schemes, no scheme, and an http address with an empty host.
  // Each gives an invalid QUrl from odemeSayfasiAdresi, and each is rejected by acilabilirAdres.
  for (const char* kotu : {"", "javascript:alert(1)//", "file:///etc/passwd", "ftp://host/x", "127.0.0.1:8080/odeme",
                           "http:///yol", "data:text/html,<b>x</b>"}) {
    SCOPED_TRACE(kotu);
    EXPECT_FALSE(sepet::odemeSayfasiAdresi(kotu, 1).isValid());
    EXPECT_FALSE(sepet::acilabilirAdres(QUrl(kotu)));
  }
}

// ---------------------------------------------------------------- against the stand-in

void calistir(db::Connection& c, const QString& sql, const QVariantMap& p = {}) {
  const QByteArray s = sql.toUtf8();
  db::Query q(c, db::Statement{"test.sql", s.constData()});
  for (auto it = p.cbegin(); it != p.cend(); ++it) q.bind(it.key(), it.value());
  q.exec();
}
// Returns the first column of the first row, or a null QVariant when there is no row. Callers
// convert that null to 0 or an empty string.
QVariant tek(db::Connection& c, const QString& sql, const QVariantMap& p = {}) {
  const QByteArray s = sql.toUtf8();
  db::Query q(c, db::Statement{"test.sql", s.constData()});
  for (auto it = p.cbegin(); it != p.cend(); ++it) q.bind(it.key(), it.value());
  q.open();
  return q.next() ? q.rowSet()->value(0, 0) : QVariant();
}

// Each test starts from a known basket: three products for the demo customer, two ticked and one
// not, with orders, customer rights, account state and pay-first cleared.
class SiparisGonderTest : public testsupport::StandinTest {
 protected:
  // Clearing orders matters because the tests count tb_siparis rows and read the single header
  // directly. The settings switch the minimum and both locks on, so the server enforces them too.
  void SetUp() override {
    StandinTest::SetUp();
    cari = QString::fromLatin1(IstasyonProfili::kDemoMusteri);
    user.CariKodu = user.KullaniciKodu = cari;
    user.Plasiyermi = "H";
    user.TerninalNo = 1;
    props.SanalPosUrl = "http://127.0.0.1:8080/odeme/";
    calistir(conn, "DELETE FROM tb_sepet");
    // The demo's own orders aside: these tests read the order record as the send left it.
    calistir(conn, "DELETE FROM tb_siparisdetay");
    calistir(conn, "DELETE FROM tb_siparis");
    // An empty rights table means no per-customer rule refuses. The server test adds one row to
    // produce "no right".
    calistir(conn, "DELETE FROM TB_CARIYETKI");
    calistir(conn, "UPDATE tb_carisabit SET CARIDURUM = '', POS_ONCE_ODEME = 0");
    calistir(conn, "UPDATE tb_ayarlar SET IS_SIPARISLIMIT = 1, SIPARIS_LIMITTUTAR = 500, FATURA_KILIT = 1,"
                   " TUM_KILIT = 1");
    // A list price above 50 means the 50 ticked units come to more than 2500 at list price, well
    // over the 500 minimum.
    db::Query q(conn, db::Statement{"test.sql", "SELECT STOK_KODU FROM TB_STOKSABIT WHERE LISTE_FIAT > 50"
                                                " ORDER BY rowid LIMIT 3"});
    q.open();
    while (q.next()) urun << q.str("STOK_KODU");
    // The rows below index urun[0..2], so setup stops here if fewer than three products qualify.
    ASSERT_EQ(urun.size(), 3);
    // Two ticked lines and one unticked.
    satir(urun[0], 20, true);
    satir(urun[1], 30, true);
    satir(urun[2], 5, false);
  }
  // Adds one basket line for the customer at terminal 1 as a non-salesman line, with kayit_id set
  // to the customer code; sp_onay 1 marks it ticked.
  void satir(const QString& kod, double miktar, bool onay) {
    calistir(conn, "INSERT INTO tb_sepet (cari_kodu, stok_kodu, miktar, plasiyermi, plasiyer_kodu, terminal_no,"
                   " kayit_id, sp_onay) VALUES (:C, :S, :M, 'H', '', 1, :C, :O)",
             {{"C", cari}, {"S", kod}, {"M", miktar}, {"O", onay ? 1 : 0}});
  }
  // The table name is pasted into the SQL, so only literal names are passed.
  int say(const char* tablo) { return tek(conn, QStringLiteral("SELECT COUNT(*) FROM ") + tablo).toInt(); }
  QStringList sepettekiler() {
    QStringList l;
    db::Query q(conn, db::Statement{"test.sql", "SELECT stok_kodu FROM tb_sepet ORDER BY stok_kodu"});
    q.open();
    while (q.next()) l << q.str("stok_kodu");
    return l;
  }
  // The values SiparisKaydet and OdemeIstekKaydet take directly, without going through the page or
  // the shipping dialog.
  sepet::SiparisDegerleri degerler() {
    sepet::SiparisDegerleri d;
    d.sepet.tumu = true;
    d.sepet.siparisNot = "acele";
    d.sepet.sevkiyatDeger = "11";
    d.sepet.depoKodu = 1;
    d.sevk.sevkTipi = "AMBAR";
    return d;
  }
  // Context for TSiparisGonder. The shipping callback counts its calls in `dialog`, fills in AMBAR
  // and BYOK, and accepts. The tab callback records how many payment requests existed when it ran.
  // The opener collects URLs instead of opening them.
  TSiparisGonder::Baglam baglam() {
    return {conn,
            user,
            props,
            {},
            {},
            [this](sepet::SevkBilgisi& s) {
              ++dialog;
              s.sevkTipi = "AMBAR";
              s.bakiyeTakibi = "BYOK";
              return true;
            },
            [this] { sekme.append(say("tb_odemeistek")); },
            [this](const QUrl& u) { acilan << u; }};
  }

  QString cari;
  TProgramUser user;
  TProperties props;
  QStringList urun;
  ScriptedPrompter prompter;
  int dialog = 0;
  QList<int> sekme;  // requests stored when the payment tab was switched to
  QList<QUrl> acilan;
};

// A full save through the page: one dialog, one order, a success message with its number, only the
// ticked lines as details, and the untouched line left in the basket.
TEST_F(SiparisGonderTest, ASavedOrderTakesTheTickedLinesAndClearsTheNote) {
  sepet::TSepetSayfasi sayfa({conn, user, props, {}});
  sayfa.actSepetOpen();
  sayfa.notlar()->setPlainText("acele olsun");
  TSiparisGonder g(baglam());
  ASSERT_EQ(g.gonder([&] { return sayfa.sepetDurumu(); }), Sonuc::Kaydedildi);
  sayfa.siparisKaydedildi();

  EXPECT_EQ(dialog, 1);
  EXPECT_EQ(say("tb_siparis"), 1);
  // The single header's number, used in the success text and to select its detail lines.
  const int no = tek(conn, "SELECT SIPARIS_NO FROM tb_siparis").toInt();
  EXPECT_EQ(prompter.messages(), QStringList{"Sipariş Başarıyla Kaydedildi . Sipariş No : " + QString::number(no)});
  // The note typed on the page is stored. SEVKFIRMA gets the dialog's AMBAR, SEVKTIPI stays empty,
  // sender and record customer are both the customer code, and the three approval flags are H.
  EXPECT_EQ(tek(conn, "SELECT SIPARIS_NOT || '|' || SEVKFIRMA || '|' || IFNULL(SEVKTIPI, '') || '|' || GONDEREN_ID"
                      " || '|' || ONAYLANMIS || MUHASEBE_ONAY || KILITLI || '|' || KAYIT_CARIKODU FROM tb_siparis")
                .toString(),
            "acele olsun|AMBAR||" + cari + "|HHH|" + cari);  // BakiyeTakibi off: no balance tracking
  // Each line's list price and discounts give the net price the basket showed, and the header's
  // totals are the lines' (VAT on the net amounts).
  EXPECT_EQ(tek(conn, "SELECT COUNT(*) FROM tb_siparisdetay WHERE ABS(BRUTFIYAT * (1 - ISK1 / 100.0) * (1 - ISK2 / 100.0)"
                      " * (1 - ISK3 / 100.0) * (1 - ISK4 / 100.0) * (1 - ISK5 / 100.0) * (1 - ISK6 / 100.0) - NETFIYAT)"
                      " > 0.000001")
                .toInt(),
            0);
  // The header total must match the sum of net price × quantity × (1 + VAT/100) over the lines to
  // within half a cent.
  EXPECT_NEAR(tek(conn, "SELECT GENEL_TOPLAM - (SELECT SUM(NETFIYAT * MIKTAR * (1 + KDV_ORANI / 100.0))"
                        " FROM tb_siparisdetay) FROM tb_siparis")
                  .toDouble(),
              0, 0.005);
  EXPECT_GT(tek(conn, "SELECT GENEL_TOPLAM FROM tb_siparis").toDouble(), 0);
  // SQLite concatenates the REAL quantities as "20.0" and "30.0". The list is sorted to match the
  // query's order by stock code.
  QStringList satirlar{urun[0] + ":20.0", urun[1] + ":30.0"};
  satirlar.sort();
  EXPECT_EQ(tek(conn, "SELECT GROUP_CONCAT(STOK_KODU || ':' || MIKTAR, ',') FROM (SELECT * FROM tb_siparisdetay"
                      " WHERE SIPARIS_NO = :N ORDER BY STOK_KODU)",
                {{"N", no}})
                .toString(),
            satirlar.join(','));
  EXPECT_EQ(sepettekiler(), QStringList{urun[2]});
  EXPECT_TRUE(sayfa.notlar()->toPlainText().isEmpty());
  EXPECT_EQ(say("tb_odemeistek"), 0);
}

// Calls SiparisKaydet directly with each refusal condition in place. Each must raise DbError whose
// text ends with the server's message, and write nothing.
TEST_F(SiparisGonderTest, TheServerRepeatsTheRefusalsAndLeavesTheBasketAsItWas) {
  // The expected texts are read from the settings table, so the test follows whatever the settings
  // hold.
  const QString fatura = tek(conn, "SELECT FATURA_MESAJ FROM tb_ayarlar").toString();
  const QString tum = tek(conn, "SELECT TUM_MESAJ FROM tb_ayarlar").toString();
  const QString limit = tek(conn, "SELECT SIPARIS_LIMITMESAJ FROM tb_ayarlar").toString();
  // `hazirlik` creates the refusing condition and `geri` undoes it before the next row, so each
  // row fails for its own reason only.
  struct {
    const char* ad;
    const char* hazirlik;
    const char* geri;
    QString metin;
  } const durumlar[] = {
      {"no right", "INSERT INTO TB_CARIYETKI (CARI_KOD, TERMINALNO, SIPARIS_GECME) VALUES (:C, 0, 0)",
       "DELETE FROM TB_CARIYETKI", "Sipariş gönderme yetkiniz bulunmamaktadır."},
      {"invoice lock", "UPDATE tb_carisabit SET CARIDURUM = 'B' WHERE CARI_KOD = :C",
       "UPDATE tb_carisabit SET CARIDURUM = ''", fatura},
      {"full lock", "UPDATE tb_carisabit SET CARIDURUM = 'C' WHERE CARI_KOD = :C",
       "UPDATE tb_carisabit SET CARIDURUM = ''", tum},
      {"minimum", "UPDATE tb_ayarlar SET SIPARIS_LIMITTUTAR = 1000000000", "UPDATE tb_ayarlar SET SIPARIS_LIMITTUTAR = 500",
       limit},
      {"nothing ticked", "UPDATE tb_sepet SET sp_onay = 0 WHERE sp_onay = 1 AND cari_kodu = :C",
       "UPDATE tb_sepet SET sp_onay = 1 WHERE stok_kodu <> :S", "Sepette işaretli ürün bulunmamaktadır."},
      {"pays first", "UPDATE tb_carisabit SET POS_ONCE_ODEME = 1 WHERE CARI_KOD = :C",
       "UPDATE tb_carisabit SET POS_ONCE_ODEME = 0", "Bu sipariş için önce Sanal Pos ile ödeme yapılmalıdır."},
  };
  // Binds :C to the customer and :S to the unticked product, but only when the SQL mentions them.
  auto calistirDegerli = [&](const char* sql) {
    const QString metin = QString::fromUtf8(sql);
    QVariantMap p;
    if (metin.contains(":C")) p.insert("C", cari);
    if (metin.contains(":S")) p.insert("S", urun[2]);
    calistir(conn, metin, p);
  };
  const QStringList once = sepettekiler();
  for (const auto& d : durumlar) {
    SCOPED_TRACE(d.ad);
    calistirDegerli(d.hazirlik);
    try {
      sepet::SiparisKaydet(conn, user, degerler());
      ADD_FAILURE() << "saved";
    } catch (const db::DbError& e) {
      // Only the ending is compared, because the error text may carry a prefix before the server's
      // message.
      EXPECT_TRUE(e.message().endsWith(d.metin)) << e.message().toStdString();
    }
    calistirDegerli(d.geri);
    EXPECT_EQ(say("tb_siparis"), 0);
    EXPECT_EQ(say("tb_siparisdetay"), 0);
    EXPECT_EQ(sepettekiler(), once);
  }
  // After all rows have been undone, exactly the two original lines are ticked again.
  EXPECT_EQ(tek(conn, "SELECT COUNT(*) FROM tb_sepet WHERE sp_onay = 1").toInt(), 2);

  // Through "Sipariş Gönder" with a context that has not seen the lock: the server's text.
  calistir(conn, "UPDATE tb_carisabit SET CARIDURUM = 'C' WHERE CARI_KOD = :C", {{"C", cari}});
  TSiparisGonder g(baglam());
  // A 1e6 total with lines present gets past the client's minimum and nothing-ticked checks, so
  // the refusal can only come from the server.
  EXPECT_EQ(g.gonder([&] {
    sepet::SepetDurumu s = degerler().sepet;
    s.genelToplam = 1e6;
    s.satirVar = true;
    return s;
  }),
            Sonuc::Kaydedilemedi);
  EXPECT_EQ(prompter.messages(), QStringList{"Sipariş Kaydedilemedi " + tum});
  EXPECT_EQ(sepettekiler(), once);
}

// The trigger aborts any delete from tb_sepet, which happens after the header and detail rows are
// written; the expected counts show the whole save rolled back.
TEST_F(SiparisGonderTest, AFailureHalfWayLeavesNoPartOfTheOrder) {
  // The basket lines cannot be removed: the header and the lines written before go too.
  calistir(conn, "CREATE TRIGGER tr_sepet_silinmez BEFORE DELETE ON tb_sepet BEGIN SELECT RAISE(ABORT, 'kesildi'); END");
  EXPECT_THROW(sepet::SiparisKaydet(conn, user, degerler()), db::DbError);
  EXPECT_EQ(say("tb_siparis"), 0);
  EXPECT_EQ(say("tb_siparisdetay"), 0);
  EXPECT_EQ(say("tb_sepet"), 3);
}

// For a pay-first customer the send stores one payment request and opens its page instead of
// saving an order. Basket, orders and note are left as they were.
TEST_F(SiparisGonderTest, PaymentFirstStoresOneRequestWithTheServersAmountAndOpensThePage) {
  calistir(conn, "UPDATE tb_carisabit SET POS_ONCE_ODEME = 1 WHERE CARI_KOD = :C", {{"C", cari}});
  sepet::TSepetSayfasi sayfa({conn, user, props, {}});
  sayfa.actSepetOpen();
  sayfa.notlar()->setPlainText("kartla");
  const double toplam = sayfa.sepetDurumu().genelToplam;
  TSiparisGonder g(baglam());
  ASSERT_EQ(g.gonder([&] { return sayfa.sepetDurumu(); }), Sonuc::OdemeyeYonlendirildi);

  EXPECT_EQ(dialog, 0);  // no shipping dialog on the way to the payment
  // The list holds 0 because no request existed yet when the tab callback ran.
  EXPECT_EQ(sekme, QList<int>{0});  // the tab was switched to before the request
  ASSERT_EQ(say("tb_odemeistek"), 1);
  const qint64 no = tek(conn, "SELECT ODEMENO FROM tb_odemeistek").toLongLong();
  EXPECT_EQ(g.sonOdemeNo(), no);
  // The stored amount equals the total the page showed, to within about a cent.
  EXPECT_NEAR(tek(conn, "SELECT TUTAR FROM tb_odemeistek").toDouble(), toplam, 0.011);
  // The note comes from the page, ship type and firm are empty because no dialog ran, and TUMU is
  // 1.
  EXPECT_EQ(tek(conn, "SELECT SIPARIS_NOT || '|' || SEVK_TIPI || '|' || SEVK_FIRMA || '|' || TUMU FROM tb_odemeistek")
                .toString(),
            "kartla|||1");
  EXPECT_EQ(acilan, QList<QUrl>{QUrl("http://127.0.0.1:8080/odeme/Home/IndexNewLite?SiparisOnNo=" + QString::number(no))});
  EXPECT_EQ(prompter.messages(), QStringList{"Ödeme için Sanal pos'a yönlendiriliyorsunuz."});
  EXPECT_EQ(say("tb_sepet"), 3);
  EXPECT_EQ(say("tb_siparis"), 0);
  EXPECT_EQ(sayfa.notlar()->toPlainText(), "kartla");

  // The amount is the server's, whatever the client passes.
  sepet::SiparisDegerleri d = degerler();
  // The 0.01 passed here is not what gets stored: the newest request still carries the basket's
  // real total.
  sepet::OdemeIstekKaydet(conn, user, &d, 0.01);
  EXPECT_NEAR(tek(conn, "SELECT TUTAR FROM tb_odemeistek ORDER BY ODEMENO DESC").toDouble(), toplam, 0.011);
  // A salesman is never sent to the payment.
  user.Plasiyermi = "E";
  // Pay-first is set for this customer, yet a salesman user gets gerekli false.
  EXPECT_FALSE(sepet::OdemeyeYonlendir(conn, user, toplam, false).gerekli);
}

// Pressing the button again while the shipping dialog is open returns Mesgul and starts no second
// save. The first send still finishes and saves one order.
TEST_F(SiparisGonderTest, ASecondSendWhileOneIsRunningDoesNothing) {
  // The pointer is set once the sender exists; the callback reads it only during gonder, so it is
  // already set by then.
  TSiparisGonder* g = nullptr;
  Sonuc ikinci = Sonuc::Reddedildi;
  auto b = baglam();
  b.siparisBilgiAl = [&](sepet::SevkBilgisi& s) {
    // The button pressed again while the dialog is open.
    ikinci = g->gonder([&] { return sepet::SepetDurumu{1e6, true, true, {}, {}, "11", 1}; });
    s.sevkTipi = "AMBAR";
    return true;
  };
  TSiparisGonder gonderici(b);
  g = &gonderici;
  EXPECT_EQ(gonderici.gonder([&] { return sepet::SepetDurumu{1e6, true, true, {}, {}, "11", 1}; }), Sonuc::Kaydedildi);
  EXPECT_EQ(ikinci, Sonuc::Mesgul);
  EXPECT_EQ(say("tb_siparis"), 1);
  // And once it is over, the next press runs again: nothing is ticked any more, so the server refuses.
  EXPECT_EQ(gonderici.gonder([&] { return sepet::SepetDurumu{1e6, true, true, {}, {}, "11", 1}; }),
            Sonuc::Kaydedilemedi);
  EXPECT_EQ(say("tb_siparis"), 1);
}

// When the shipping callback returns false, the result is Vazgecildi: no order is written and all
// three basket lines stay.
TEST_F(SiparisGonderTest, CancellingTheShippingDialogSavesNothing) {
  auto b = baglam();
  b.siparisBilgiAl = [](sepet::SevkBilgisi&) { return false; };
  TSiparisGonder g(b);
  EXPECT_EQ(g.gonder([&] { return sepet::SepetDurumu{1e6, true, true, {}, {}, "11", 1}; }), Sonuc::Vazgecildi);
  EXPECT_EQ(say("tb_siparis"), 0);
  EXPECT_EQ(say("tb_sepet"), 3);
}

// The dialog opens on the no-choice row. Pressing OK there shows a message and does not accept;
// pressing OK on row 2 accepts and returns that row's text as the ship type.
TEST_F(SiparisGonderTest, TheShippingDialogRefusesTheNoChoiceRow) {
  sepet::TfrmSiparisBilgi frm(conn, user, props);
  QComboBox* cmb = frm.cmbSevkSekli();
  ASSERT_GT(cmb->count(), 1);
  // The screenshot is taken only when the variable is set and does not affect the checks.
  if (qEnvironmentVariableIsSet("KAVLENA_SCREENSHOTS")) {
    frm.show();
    frm.grab().save(QStringLiteral("/tmp/siparis_bilgi.png"));
  }
  EXPECT_EQ(cmb->currentIndex(), 0);
  QStringList tipler;
  for (int i = 0; i < cmb->count(); ++i) tipler << cmb->itemText(i);
  EXPECT_FALSE(tipler.contains("PLASİYER TESLİM"));  // the salesman's own type
  frm.btnTamamClick();
  EXPECT_EQ(frm.result(), 0);
  EXPECT_EQ(prompter.messages(), QStringList{"Lüften Sevk Şeklini seçiniz..."});
  cmb->setCurrentIndex(2);
  frm.btnTamamClick();
  EXPECT_EQ(frm.result(), int(QDialog::Accepted));
  EXPECT_EQ(frm.bilgi().sevkTipi, cmb->itemText(2));
  // With BakiyeTakibi off, a customer gets an empty balance-tracking value.
  EXPECT_TRUE(frm.bilgi().bakiyeTakibi.isEmpty());

  // A salesman with BakiyeTakibi on sees the salesman-only type after the no-choice row and gets
  // BVAR.
  user.Plasiyermi = "E";
  props.BakiyeTakibi = true;
  sepet::TfrmSiparisBilgi plasiyer(conn, user, props);
  EXPECT_GT(plasiyer.cmbSevkSekli()->findText("PLASİYER TESLİM"), 0);
  EXPECT_EQ(plasiyer.bilgi().bakiyeTakibi, "BVAR");
}

// Three payments are stored: two for the customer (today and an old date) and one today for
// another customer. Each is reported once, the receipt page lists only the customer's two, and the
// date filter keeps today's two.
TEST_F(SiparisGonderTest, EachCardPaymentIsReportedOnceAndListedForItsCustomer) {
  const QString isim = tek(conn, "SELECT CARI_ISIM FROM tb_carisabit WHERE CARI_KOD = :C", {{"C", cari}}).toString();
  const QString baska = tek(conn, "SELECT CARI_KOD FROM tb_carisabit WHERE CARI_KOD <> :C LIMIT 1", {{"C", cari}}).toString();
  const QString bugun = QDate::currentDate().toString("yyyy-MM-dd");
  calistir(conn, "DELETE FROM tb_sanalpos_odeme");
  // :T fills both TUTAR and KOMISYONLUTUTAR. Dates are stored as text with a fixed 10:00:00 time.
  for (const auto& [k, tutar, gun] : {std::tuple{cari, 1234.5, bugun}, std::tuple{baska, 99.0, bugun},
                                      std::tuple{cari, 10.0, QString("2020-01-02")}})
    calistir(conn, "INSERT INTO tb_sanalpos_odeme (CARI_KOD, ISLEMTARIHI, BANKAADI, TUTAR, KOMISYONLUTUTAR)"
                   " VALUES (:K, :G, 'Banka', :T, :T)",
             {{"K", k}, {"G", gun + " 10:00:00"}, {"T", tutar}});

  // The first report is the customer's 1234.5 payment, with the amount in dot-thousands,
  // comma-decimal form followed by "TL Ödeme".
  const auto ilk = sepet::PosMesajiAl(conn);
  ASSERT_TRUE(ilk);
  EXPECT_EQ(ilk->mesaj, cari + " " + isim);
  EXPECT_EQ(ilk->tutar, "1.234,50 TL Ödeme");
  EXPECT_TRUE(sepet::PosMesajiAl(conn));
  EXPECT_TRUE(sepet::PosMesajiAl(conn));
  EXPECT_FALSE(sepet::PosMesajiAl(conn));  // every payment was reported, none twice

  sepet::TPosMakbuzSayfasi makbuz;
  makbuz.yukle(conn, cari);
  ASSERT_EQ(makbuz.grdPosMakbuz()->rowCount(), 2);
  // The current row is index 1, the customer's newest payment, whose commission amount is 1234.5.
  EXPECT_EQ(makbuz.grdPosMakbuz()->currentRow(), 1);  // the last payment
  EXPECT_EQ(makbuz.grdPosMakbuz()->currentRowData().real("KOMISYONLUTUTAR"), 1234.5);

  sepet::TSanalPosRaporu rapor;
  rapor.baslangic()->setDate(QDate::currentDate());
  rapor.bitis()->setDate(QDate::currentDate());
  // An empty salesman code gives today's payments for every customer.
  rapor.getir(conn, QString());
  EXPECT_EQ(rapor.grid()->rowCount(), 2);  // today's, every customer's
  const QString plasiyer =
      tek(conn, "SELECT IFNULL(PLASIYER_KODU, '') FROM tb_carisabit WHERE CARI_KOD = :C", {{"C", cari}}).toString();
  // "YOK" is passed when the customer has no salesman code. Every row returned must belong to a
  // customer with the same salesman code as the test customer.
  rapor.getir(conn, plasiyer.isEmpty() ? "YOK" : plasiyer);
  for (int i = 0; i < rapor.grid()->rowCount(); ++i)
    EXPECT_EQ(tek(conn, "SELECT IFNULL(PLASIYER_KODU, '') FROM tb_carisabit WHERE CARI_KOD = :C",
                  {{"C", rapor.grid()->model()->row(i).str("CARI_KOD")}})
                  .toString(),
              plasiyer);
}

}  // namespace
