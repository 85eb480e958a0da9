// The balance lists as each kind of user sees them, the salesman's marks, and the dispatch note
// that follows a single transfer.
#include "core/db/DbError.h"
#include "core/db/Query.h"
#include "orders/BakiyeSql.h"
#include "orders/SiparisBakiyeIslem.h"
#include "tests/orders/BakiyeFixture.h"

#include <QSet>
#include <functional>

namespace {

using namespace testsupport;

class BakiyeListeTest : public BakiyeTest {
 protected:
  // The rows of a list on `c`, as "FISNO/line-or-product" keys (duplicates kept).
  static QStringList liste(db::Connection& c, const db::Statement& st, const QVariantMap& p, const char* fis,
                           const char* stok) {
    db::Query q(c, st);
    for (auto it = p.cbegin(); it != p.cend(); ++it) q.bind(it.key(), it.value());
    q.open();
    QStringList out;
    while (q.next()) out << q.str(fis).trimmed() + '/' + q.str(stok).trimmed();
    return out;
  }
  static QVariantMap bakiyeParametreleri(const QString& cari) {
    return {{"CARKODS", cari},
            {"ILKTARIH", QDateTime(QDate(1900, 1, 1), QTime(0, 0))},
            {"SONTARIH", QDateTime(QDate(2100, 1, 1), QTime(0, 0))}};
  }
};

TEST_F(BakiyeListeTest, EachUserSeesOnlyHisListsAndEachLineOnce) {
  // Staff: the marks, the lines ready to ship (the marked one says so), those that cannot ship.
  EXPECT_EQ(liste(conn, sql::bakiye::SiparisBakiyeIslemleri, {}, "siparis_no", "stok_kodu").size(), 3);
  const QStringList hazir = liste(conn, sql::bakiye::SevkeHazirStok, {}, "fisno", "STOK_KODU");
  EXPECT_FALSE(hazir.isEmpty());
  EXPECT_FALSE(liste(conn, sql::bakiye::SevkEdilemeyenStok, {}, "fisno", "STOK_KODU").isEmpty());
  EXPECT_EQ(deger("select islem from tb_siparisbakiyeislem where islem='SEVK'", {}, "islem").toString(), "SEVK");
  {
    db::Query q(conn, sql::bakiye::SevkeHazirStok);
    q.open();
    int sevk = 0;
    while (q.next()) sevk += q.str("durumu") == QLatin1String("SEVK") ? 1 : 0;
    EXPECT_EQ(sevk, 1);  // one line, though marked twice
  }

  // The customer: his own balances, each line once (one product on two lines is two lines).
  db::Connection musteri;
  musteri.open(database.source(QStringLiteral("musteri")));
  ASSERT_EQ(standin::demo::girisYap(musteri, kBakiyeCarisi, false).sonuc, 0);
  const QStringList kendi = liste(musteri, sql::bakiye::MSiparisBak, bakiyeParametreleri(kBakiyeCarisi), "FISNO", "stok_kodu");
  EXPECT_EQ(kendi.size(), acikSatirlar().size());  // every open line, also those without stock
  EXPECT_EQ(QSet<QString>(kendi.begin(), kendi.end()).size(), kendi.size() - 1);  // one product is on two lines
  for (const db::Statement* st : {&sql::bakiye::SevkeHazirStok, &sql::bakiye::SiparisBakiyeIslemleri,
                                  &sql::bakiye::SevkEdilemeyenStok}) {
    SCOPED_TRACE(st->name);
    EXPECT_THROW(liste(musteri, *st, {}, "fisno", "STOK_KODU"), db::DbError);
  }
  EXPECT_THROW(liste(musteri, sql::bakiye::MSiparisBak, bakiyeParametreleri("120.01.0005"), "FISNO", "stok_kodu"),
               db::DbError);
  EXPECT_THROW(liste(musteri, sql::bakiye::PlsSiparisBakiye, {{"PLASIYERKODU", QVariant()}, {"SUBEKODU", QVariant()}},
                     "fisno", "STOK_KODU"),
               db::DbError);

  // The salesman: his customers' balances only, whatever code he sends.
  db::Connection plasiyer;
  plasiyer.open(database.source(QStringLiteral("plasiyer")));
  ASSERT_EQ(standin::demo::girisYap(plasiyer, "PLS01", true).sonuc, 0);
  db::Query q(plasiyer, sql::bakiye::PlsSiparisBakiye);
  q.bind("PLASIYERKODU", "PLS02").bind("SUBEKODU", QVariant());
  q.open();
  int satir = 0;
  while (q.next()) {
    ++satir;
    EXPECT_EQ(q.str("PLASIYER_KODU"), "PLS01");
  }
  EXPECT_GT(satir, 0);
  EXPECT_FALSE(liste(plasiyer, sql::bakiye::PlsIrsaliye, {{"PLASIYERKODU", QVariant()}}, "IRSALIYE_NO", "CARI_KOD").isEmpty());
  const QString urun = deger("select STOK_KODU from TBLSIPATRA where FISNO=:f and STRA_SIPKONT=2", {{"f", kIlkSiparis}},
                             "STOK_KODU")
                           .toString();
  EXPECT_FALSE(
      liste(plasiyer, sql::bakiye::StokMusteriSiparis, {{"STOKKODU", urun}, {"SUBEKODU", 0}}, "FISNO", "STOK_KODU").isEmpty());
  EXPECT_THROW(liste(plasiyer, sql::bakiye::SevkeHazirStok, {}, "fisno", "STOK_KODU"), db::DbError);
}

TEST_F(BakiyeListeTest, SalesmanMarksNeedAChoiceAndANote) {
  db::Query q(conn, sql::bakiye::MSiparisBak);
  const QVariantMap p = bakiyeParametreleri(kBakiyeCarisi);
  for (auto it = p.cbegin(); it != p.cend(); ++it) q.bind(it.key(), it.value());
  q.open();
  q.rowSet()->fetchAll();
  QVector<bakiye::IsaretSatiri> satirlar = bakiye::isaretSatirlari(*q.rowSet());
  ASSERT_GE(satirlar.size(), 3);
  EXPECT_EQ(bakiye::isaretSorunu(satirlar), "En az bir sipariş için işlem seçmelisiniz...");
  satirlar[1].islem = "SEVK";
  EXPECT_EQ(bakiye::isaretSorunu(satirlar), "Açıklama kısmını doldurmalısınız...");
  satirlar[1].aciklama = "Acil";
  satirlar[2].islem = "IPTAL";  // a later mark without a note is written with an empty one
  EXPECT_EQ(bakiye::isaretSorunu(satirlar), "");
  EXPECT_DOUBLE_EQ(bakiye::sevkTutari(satirlar), satirlar[1].netTutar);

  TProgramUser pls;
  pls.CariKodu = kBakiyeCarisi;
  pls.Plasiyermi = "E";
  pls.PlasiyerKodu = "PLS01";
  pls.TerninalNo = 7;
  const double once = sayi("select count(*) from tb_siparisbakiyeislem where durum='A'");
  EXPECT_EQ(bakiye::isaretleriKaydet(conn, pls, satirlar), 2);
  EXPECT_EQ(sayi("select count(*) from tb_siparisbakiyeislem where durum='A'"), once + 2);
  EXPECT_EQ(sayi("select count(*) from tb_siparisbakiyeislem where KAYITID='PLS01' and TERMINALNO=7 and ACIKLAMA='Acil'"
                 " and islem='SEVK' and stok_kodu=:s",
                 {{"s", satirlar[1].stokKodu}}),
            1);
}

// The marks are written with plain statements, so the table itself refuses what the user may not:
// a customer marks only his own and his linked accounts, a salesman only his customers and closes
// nothing, nobody writes before logging in, and sales support does everything.
TEST_F(BakiyeListeTest, MarksAreWrittenOnlyByThoseWhoMayEvenWithoutTheWindow) {
  const double acik = sayi("select inc_key_no from tb_siparisbakiyeislem where durum='A' order by inc_key_no");
  const auto isaretle = [](db::Connection& c, const char* cari) {
    db::Query q(c, sql::bakiye::IslemEkle);
    q.bind("cari_kod", cari).bind("islem_tarih", QDate::currentDate()).bind("stok_kodu", "X1")
        .bind("siparis_no", kIlkSiparis).bind("kalan_miktar", 1).bind("islem", "SEVK").bind("durum", "A")
        .bind("ACIKLAMA", "not").bind("KAYITID", cari).bind("TERMINALNO", 1);
    q.exec();
  };
  const auto kapat = [&](db::Connection& c) {
    db::Query q(c, sql::bakiye::IslemKapat);
    q.bind("kapatan_kullanici", "X").bind("inc_key_no", qint64(acik));
    q.exec();
  };
  // 120.01.0001 and 0002 are one customer's linked accounts; PLS01 serves 0001 and 0005 only.
  const char* const hesaplar[] = {kBakiyeCarisi, "120.01.0002", "120.01.0005"};
  const struct {
    const char* kod;  // empty: nobody logged in
    bool plasiyer;
    bool isaretler[3];  // may mark each of `hesaplar`
    bool kapatir;
  } durumlar[] = {
      {kBakiyeCarisi, false, {true, true, false}, false},
      {"PLS01", true, {true, false, true}, false},
      {"", false, {false, false, false}, false},
      {standin::demo::kSupport, true, {true, true, true}, true},
  };
  for (const auto& d : durumlar) {
    SCOPED_TRACE(d.kod);
    db::Connection c;
    c.open(database.source(QStringLiteral("yazan")));
    if (*d.kod) ASSERT_EQ(standin::demo::girisYap(c, d.kod, d.plasiyer).sonuc, 0);
    const auto dene = [](const std::function<void()>& yaz) {
      try {
        yaz();
        return true;
      } catch (const db::DbError& e) {
        EXPECT_TRUE(e.serverText().contains(QStringLiteral("yetkiniz"))) << e.serverText().toStdString();
        return false;
      }
    };
    for (int i = 0; i < 3; ++i) {
      const double once = sayi("select count(*) from tb_siparisbakiyeislem");
      EXPECT_EQ(dene([&] { isaretle(c, hesaplar[i]); }), d.isaretler[i]) << hesaplar[i];
      EXPECT_EQ(sayi("select count(*) from tb_siparisbakiyeislem"), once + (d.isaretler[i] ? 1 : 0));
    }
    EXPECT_EQ(dene([&] { kapat(c); }), d.kapatir);
    EXPECT_EQ(sayi("select count(*) from tb_siparisbakiyeislem where durum='K' and inc_key_no=:k", {{"k", acik}}),
              d.kapatir ? 1 : 0);
  }
}

TEST_F(BakiyeListeTest, DispatchNoteAfterATransferIsForTheErpOrdersCustomer) {
  const int no = bekleyenSiparisler(database, {1, 3, true})[0];
  // The order was written for a linked account: the ERP order is that account's.
  calistir("update tb_siparis set kayit_carikodu='120.01.0002' where siparis_no=:no", {{"no", no}});
  calistir("update TB_STOKBAKIYE set STOK_BAKIYE=50,STOK_BAKIYE1=50,STOK_BAKIYE2=50 where STOK_KODU in"
           " (select STOK_KODU from tb_siparisdetay where SIPARIS_NO=:no)",
           {{"no", no}});
  props.IsIrsaliye = true;
  QString acilan;
  aktarim->irsaliyeyeCevir = [&](const QString& cari) { acilan = cari; };
  DetayPenceresi p(conn, no);
  prompter.answers({true, true});
  EXPECT_TRUE(aktarim->netsiseAktar(p));
  EXPECT_EQ(prompter.questions().value(1), "Siparişi ve bakiyeleri irsaliyeye çevirmek istiyormusunuz?");
  ASSERT_EQ(acilan, "120.01.0002");

  const int sube = deger("select SUBE_KODU from tb_siparis where siparis_no=:no", {{"no", no}}, "SUBE_KODU").toInt();
  const QString erpNo = deger("select FATIRS_NO from TBLSIPAMAS where FTIRSIP='6' and ACIKLAMA=:a",
                              {{"a", QString::number(no)}}, "FATIRS_NO")
                            .toString();
  auto buSiparis = [&] {
    QVector<bakiye::AcikSatir> out;
    for (const bakiye::AcikSatir& s : acikSatirlar(acilan, sube))
      if (s.fisNo == erpNo) out << s;
    return out;
  };
  const QVector<bakiye::AcikSatir> satirlar = buSiparis();
  ASSERT_EQ(satirlar.size(), 3);
  bakiye::IrsaliyeOlusturucu o(conn, props, user);
  bakiye::IrsaliyeGirdi g;
  g.cariKod = acilan;
  g.sube = sube;
  const auto r = o.olustur(satirlar, g);
  ASSERT_EQ(r.durum, bakiye::IrsaliyeSonucu::Olusturuldu) << r.mesaj.toStdString();
  EXPECT_EQ(r.kalemSayisi, 3);
  EXPECT_TRUE(buSiparis().isEmpty());  // everything delivered

  // Answered no: nothing opens.
  const int ikinci = bekleyenSiparisler(database, {1, 2, true})[0];
  acilan.clear();
  DetayPenceresi p2(conn, ikinci);
  prompter.answers({true, false});
  EXPECT_TRUE(aktarim->netsiseAktar(p2));
  EXPECT_TRUE(acilan.isEmpty());
}

}  // namespace
