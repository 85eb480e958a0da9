// The ERP layer against the ERP's tables: numbering, what a save writes and what the order pages
// read back from it, dispatch notes moving stock and delivering order lines, failures half-way
// and the session's messages.
#include "core/Utilities.h"
#include "core/db/Query.h"
#include "orders/erp/ErpAriza.h"
#include "orders/erp/ErpOturumu.h"
#include "orders/erp/ErpSql.h"
#include "tests/support/TestSql.h"
#include "tests/support/PdfText.h"
#include "tests/support/StandinFixture.h"
#include "ui/common/ScriptedPrompter.h"

#include <QTemporaryDir>
#include <cmath>
#include <functional>

namespace {

using erp::ArizaNoktasi;
using erp::BelgeTipi;
using erp::ErpArizasi;
using erp::ErpOturumu;

using testsupport::calistir;
using testsupport::tek;

// The open lines of one ERP order as the closing and merging pages select them.
const char* const kAcikSatirlar =
    "SELECT t.STRA_SIPKONT, t.STOK_KODU, t.STHAR_GCMIK - t.FIRMA_DOVTUT AS KALANMIK"
    " FROM TBLSIPATRA t, TBLSIPAMAS m, VW_LISTE v"
    " WHERE t.SUBE_KODU = :SUBE AND t.STHAR_HTUR = 'H' AND ISNULL(m.UPDATE_KODU, '') <> 'Y' AND m.TIPI NOT IN (1, 3)"
    " AND t.STOK_KODU = v.STOK_KODU AND t.STHAR_GCKOD = 'C'"
    " AND (((t.STHAR_GCMIK > t.FIRMA_DOVTUT OR t.STHAR_MALFISK <> t.FIRMA_DOVMAL) AND t.L_YEDEK9 <> -1)"
    "   OR ((t.STHAR_GCMIK2 <> t.FIRMA_DOVTUT OR t.KKMALF <> t.FIRMA_DOVMAL) AND t.L_YEDEK9 = -1))"
    " AND t.FISNO = m.FATIRS_NO AND t.STHAR_FTIRSIP = m.FTIRSIP AND t.STHAR_ACIKLAMA = m.CARI_KODU"
    " AND ISNULL(t.C_YEDEK6, '') <> 'P' AND t.FISNO = :FISNO ORDER BY t.STRA_SIPKONT";

// One line of an order to save: a stock code and its quantity.
struct Satir {
  QString stok;
  double miktar;
};

// Fixture that reads the ERP login from the demo records and picks the first customer and three
// stocked products. The helpers below save orders and dispatch notes through ErpOturumu and read
// balances and row counts back.
class ErpTestBase : public testsupport::StandinTest {
 protected:
  void SetUp() override {
    StandinTest::SetUp();
    // The ERP login the demo's sales-support record hands the program.
    giris.vtAdi = tek(conn, "SELECT vtsunucu_dbase FROM tb_ayarlar").toString();
    // The login comes from the plasiyer row with KULLANICITIPI 2. Its stored password passes
    // through MetinCoz before use.
    auto r = calistir(conn, "SELECT NETSISADI, NETSISFIFRE FROM tb_plasiyer WHERE KULLANICITIPI = 2");
    giris.kullanici = r->value(0, 0).toString();
    giris.sifre = MetinCoz(r->value(0, 1).toString());
    cari = tek(conn, "SELECT CARI_KOD FROM tb_carisabit ORDER BY CARI_KOD").toString();
    // Products need a list price and a balance of at least 10. The dispatches in these tests take
    // at most 5 from one product.
    auto u = calistir(conn,
                      "SELECT s.STOK_KODU FROM TB_STOKSABIT s JOIN TB_STOKBAKIYE b ON b.STOK_KODU = s.STOK_KODU"
                      " WHERE s.LISTE_FIAT > 0 AND b.STOK_BAKIYE >= 10 ORDER BY s.rowid LIMIT 3");
    for (int i = 0; i < u->fetchedCount(); ++i) urun << u->value(i, 0).toString();
    // The tests index urun[0] to urun[2], so exactly three products are required.
    ASSERT_EQ(urun.size(), 3);
  }

  // A customer order of `satirlar` saved under `no` (empty: the ERP numbers it); the number kept.
  QString siparis(const QString& no, const QList<Satir>& satirlar) {
    ErpOturumu o(conn, giris);
    auto b = o.yeniBelge(BelgeTipi::MusteriSiparisi);
    b->ust().belgeNo = no;
    b->ust().cariKod = cari;
    b->ust().tarih = QDateTime::currentDateTime();
    // yeniKalem returns a reference to the new line, and its quantity is set through that
    // reference.
    for (const Satir& s : satirlar) b->yeniKalem(s.stok).miktar = s.miktar;
    b->kaydet();
    return b->ust().belgeNo;
  }

  // A dispatch note delivering `miktar` of line `sira` of order `sipNo`.
  void irsaliye(const QString& no, const QString& sipNo, int sira, const QString& stok, double miktar) {
    ErpOturumu o(conn, giris);
    auto b = o.yeniBelge(BelgeTipi::Irsaliye);
    b->ust().belgeNo = no;
    b->ust().cariKod = cari;
    b->ust().tarih = QDateTime::currentDateTime();
    // Description 4 is read back as ACIK4 from the dispatch note's control-sheet query.
    b->ust().setAcik(4, "kargo");
    erp::IFatKalem& k = b->yeniKalem(stok);
    k.miktar = miktar;
    // Linking the line to an order line makes the save deliver it: FIRMA_DOVTUT of that order line
    // grows by `miktar`.
    k.siparisNo = sipNo;
    k.siparisSira = sira;
    b->kaydet();
  }

  double bakiye(const QString& stok) {
    return tek(conn, "SELECT STOK_BAKIYE FROM VW_LISTE WHERE STOK_KODU = :K", {{"K", stok}}).toDouble();
  }
  int adet(const QString& tablo, const QString& kosul, const QVariantMap& p) {
    // The table and condition are pasted into the SQL text, so only fixed strings from these tests
    // are passed; values go in through `p`.
    return tek(conn, "SELECT COUNT(*) FROM " + tablo + " WHERE " + kosul, p).toInt();
  }

  ScriptedPrompter prompter;
  erp::ErpGiris giris;
  QString cari;
  QStringList urun;
};

// ---------------------------------------------------------------- numbering

class ErpNumaraTest : public ErpTestBase {};

// The next number is one more than the highest number of the same document kind whose prefix is
// the series and whose tail is all digits. The result is padded to the full document-number
// length.
TEST_F(ErpNumaraTest, SeriVeTurBasinaBirFazlasi) {
  // Orders and dispatch notes of series "T" and "AB", digits-only numbers, and numbers that only
  // look like the series (other length, letters in the tail).
  calistir(conn, "INSERT INTO TBLSIPAMAS (FATIRS_NO, FTIRSIP, CARI_KODU) VALUES ('T00000000000007', '6', :C),"
                 " ('T00000000000012', '6', :C), ('T0000000000099X', '6', :C), ('T000000000099', '6', :C),"
                 " ('TA0000000000500', '6', :C), ('000000000000041', '6', :C), ('AB0000000000999', '6', :C)",
           {{"C", cari}});
  calistir(conn, "INSERT INTO TBLFATUIRS (FATIRS_NO, FTIRSIP, CARI_KODU) VALUES ('T00000000000030', '3', :C),"
                 " ('T00000000000090', '1', :C)",
           {{"C", cari}});
  struct Case {
    BelgeTipi tip;
    QString seri, beklenen;
  };
  // For "T", T…07 and T…12 are orders, while T…99X (letter), the 13-character T…099 and TA…500
  // (letter after T) are skipped, so 12 + 1 gives T00000000000013. AB's 999 becomes 1000 inside
  // the same width.
  const Case cases[] = {
      {BelgeTipi::MusteriSiparisi, "T", "T00000000000013"},
      {BelgeTipi::Irsaliye, "T", "T00000000000031"},   // the invoice of kind '1' does not count
      {BelgeTipi::MusteriSiparisi, "TA", "TA0000000000501"},
      {BelgeTipi::MusteriSiparisi, "AB", "AB0000000001000"},
      {BelgeTipi::Irsaliye, "AB", "AB0000000000001"},  // the series of another kind
      {BelgeTipi::MusteriSiparisi, "Z", "Z00000000000001"},
      {BelgeTipi::MusteriSiparisi, "", "000000000000042"},
      {BelgeTipi::Irsaliye, "", "000000000000001"},
  };
  ErpOturumu o(conn, giris);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.seri.toStdString());
    const QString no = o.sonrakiNumara(c.tip, c.seri);
    EXPECT_EQ(no, c.beklenen);
    // Every expected number has 15 characters, the length the padding keeps.
    EXPECT_EQ(no.size(), erp::kBelgeNoUzunlugu);
  }
  // A series that leaves no room for digits, and a full series.
  EXPECT_THROW(o.sonrakiNumara(BelgeTipi::MusteriSiparisi, "ABCDEFGHIJKLMNO"), erp::NetOpenXHatasi);
  calistir(conn, "INSERT INTO TBLSIPAMAS (FATIRS_NO, FTIRSIP, CARI_KODU) VALUES ('Q99999999999999', '6', :C)",
           {{"C", cari}});
  // Q followed by 14 nines is the last number of series Q, so the next one cannot be made.
  EXPECT_THROW(o.sonrakiNumara(BelgeTipi::MusteriSiparisi, "Q"), erp::NetOpenXHatasi);
}

TEST_F(ErpNumaraTest, HataMesajiTureGore) {
  ErpOturumu o(conn, giris);
  const struct {
    BelgeTipi tip;
    const char* kalip;
  } cases[] = {{BelgeTipi::MusteriSiparisi, erp::kNumaraHatasiSiparis}, {BelgeTipi::Irsaliye, erp::kNumaraHatasiIrsaliye}};
  for (const auto& c : cases) {
    // Constructed inside the loop, so each document kind meets its own fault carrying the text
    // "seri kilitli".
    ErpArizasi ariza(ArizaNoktasi::NumaraAl, 0, QStringLiteral("seri kilitli"));
    try {
      o.sonrakiNumara(c.tip, "T");
      ADD_FAILURE() << "no error";
    } catch (const erp::NetOpenXHatasi& e) {
      // The expected message is the kind's own template with %s replaced by the fault's text.
      EXPECT_EQ(e.mesaj(), QString::fromUtf8(c.kalip).replace("%s", "seri kilitli"));
    }
  }
}

// ---------------------------------------------------------------- saving

class ErpKayitTest : public ErpTestBase {};

// Saves an order with every header field and two lines, then reads back the header totals, the
// lines as the open-line query sees them, and the 14 extra descriptions.
TEST_F(ErpKayitTest, SiparisinYazdiklariOkunduguGibi) {
  ErpOturumu o(conn, giris);
  auto b = o.yeniBelge(BelgeTipi::MusteriSiparisi);
  erp::IFatUst& u = b->ust();
  const QString no = o.sonrakiNumara(BelgeTipi::MusteriSiparisi, "K");
  u.belgeNo = no;
  u.cariKod = cari;
  u.tarih = QDateTime(QDate(2026, 12, 1), QTime(10, 0));
  u.teslimTarihi = u.kayitTarihi = u.duzeltmeTarihi = u.fiiliTarih = u.tarih;
  u.plasiyerKodu = "PLS02";
  u.aciklama = "4711";
  u.projeKodu = "P1";
  u.kod1 = "E";
  u.nakliyeTutari = 35;
  // The general discounts apply one after the other: 10 % first, then 5 % of what is left.
  u.genelIskonto = {10, 5, 0};
  for (int n = 1; n <= 14; ++n) u.setAcik(n, QStringLiteral("açıklama %1").arg(n));
  erp::IFatKalem& k1 = b->yeniKalem(urun[0]);
  k1.miktar = 2;
  k1.brutFiyat = 100;
  k1.iskonto = {10, 0, 0, 0, 0, 0};
  k1.kdvOrani = 20;
  k1.depoKodu = 1;
  k1.aciklama = "acele";
  erp::IFatKalem& k2 = b->yeniKalem(urun[1]);
  k2.miktar = 1;
  k2.brutFiyat = 50;
  k2.iskonto = {0, 0, 0, 0, 0, 0};
  k2.kdvOrani = 20;
  b->kaydet();
  EXPECT_EQ(u.belgeNo, no);

  // Header: the general discounts one after the other on the lines' net, VAT on what is left.
  const double net = 2 * 100 * 0.9 + 50;
  // net = 2·100·0.9 + 50 = 230, and kalan = 230·0.9·0.95 = 196.65.
  const double kalan = net * 0.9 * 0.95;
  auto m = calistir(conn, "SELECT CARI_KODU, ACIKLAMA, PLA_KODU, PROJE_KODU, KOD1, NAKLIYE_TUTAR, BRUTTUTAR, SAT_ISKT,"
                          " GEN_ISK1T, GEN_ISK2T, KDV, GENELTOPLAM, SUBE_KODU FROM TBLSIPAMAS"
                          " WHERE FATIRS_NO = :N AND FTIRSIP = '6'",
                    {{"N", no}});
  ASSERT_EQ(m->fetchedCount(), 1);
  EXPECT_EQ(m->value(0, 0).toString(), cari);
  EXPECT_EQ(m->value(0, 1).toString(), "4711");
  EXPECT_EQ(m->value(0, 2).toString(), "PLS02");
  EXPECT_EQ(m->value(0, 3).toString(), "P1");
  EXPECT_EQ(m->value(0, 4).toString(), "E");
  EXPECT_DOUBLE_EQ(m->value(0, 5).toDouble(), 35);
  // Gross is 2·100 + 50 = 250, so the line discount is 250 − 230 = 20. The general discounts are
  // 23 and 230·0.9·0.05 = 10.35.
  EXPECT_DOUBLE_EQ(m->value(0, 6).toDouble(), 250);
  EXPECT_NEAR(m->value(0, 7).toDouble(), 250 - net, 1e-9);
  EXPECT_NEAR(m->value(0, 8).toDouble(), net * 0.1, 1e-9);
  EXPECT_NEAR(m->value(0, 9).toDouble(), net * 0.9 * 0.05, 1e-9);
  EXPECT_NEAR(m->value(0, 10).toDouble(), kalan * 0.2, 1e-9);
  // VAT is 20 % of 196.65 = 39.33, giving a total of 235.98. The freight of 35 is stored
  // separately and is not in this total.
  EXPECT_NEAR(m->value(0, 11).toDouble(), kalan * 1.2, 1e-9);
  EXPECT_EQ(m->value(0, 12).toInt(), giris.sube);

  // Lines, as the closing and merging pages select them, with what the transfer set.
  auto acik = calistir(conn, kAcikSatirlar, {{"SUBE", giris.sube}, {"FISNO", no}});
  ASSERT_EQ(acik->fetchedCount(), 2);
  EXPECT_EQ(acik->value(0, 0).toInt(), 1);
  EXPECT_EQ(acik->value(0, 1).toString(), urun[0]);
  // KALANMIK is ordered − delivered = 2 − 0.
  EXPECT_DOUBLE_EQ(acik->value(0, 2).toDouble(), 2);
  EXPECT_EQ(acik->value(1, 1).toString(), urun[1]);
  auto t = calistir(conn, "SELECT STHAR_BF, STHAR_NF, STHAR_SATISK, DEPO_KODU, EKALAN1, STHAR_KDV, STHAR_CARIKOD"
                          " FROM TBLSIPATRA WHERE FISNO = :N AND STRA_SIPKONT = 1",
                    {{"N", no}});
  EXPECT_DOUBLE_EQ(t->value(0, 0).toDouble(), 100);
  // Net price 90 is the gross 100 less the 10 % line discount; STHAR_SATISK holds that first rate,
  // 10.
  EXPECT_DOUBLE_EQ(t->value(0, 1).toDouble(), 90);
  EXPECT_DOUBLE_EQ(t->value(0, 2).toDouble(), 10);
  EXPECT_EQ(t->value(0, 3).toInt(), 1);
  EXPECT_EQ(t->value(0, 4).toString(), "acele");
  EXPECT_DOUBLE_EQ(t->value(0, 5).toDouble(), 20);
  EXPECT_EQ(t->value(0, 6).toString(), cari);

  // The extra descriptions as the dispatch note copies them from the order.
  auto ek = calistir(conn, "SELECT ACIK1,ACIK2,ACIK3,ACIK4,ACIK5,ACIK6,ACIK7,ACIK8,ACIK9,ACIK10,ACIK11,ACIK12,ACIK13,"
                           "ACIK14 FROM TBLFATUEK WHERE FATIRSNO=:FATIRSNO AND CKOD=:CKOD AND FKOD = '6'",
                     {{"FATIRSNO", no}, {"CKOD", cari}});
  ASSERT_EQ(ek->fetchedCount(), 1);
  for (int n = 1; n <= 14; ++n) EXPECT_EQ(ek->value(0, n - 1).toString(), QStringLiteral("açıklama %1").arg(n));
}

// Saving without a number takes the next free one. A duplicate number or one over the length is
// refused.
TEST_F(ErpKayitTest, NumaraTekrariReddedilirSonNumaraBildirilir) {
  const QString ilk = siparis(QString(), {{urun[0], 1}});
  EXPECT_EQ(ilk.size(), erp::kBelgeNoUzunlugu);
  EXPECT_EQ(adet("TBLSIPAMAS", "FATIRS_NO = :N", {{"N", ilk}}), 1);
  // The next empty-numbered save takes the number after it.
  ErpOturumu o(conn, giris);
  // Asked just before the second save, so that save must take exactly this number.
  const QString beklenen = o.sonrakiNumara(BelgeTipi::MusteriSiparisi, QString());
  EXPECT_EQ(siparis(QString(), {{urun[1], 1}}), beklenen);
  // The same number again is refused and writes nothing; the header keeps the number tried.
  auto b = o.yeniBelge(BelgeTipi::MusteriSiparisi);
  b->ust().belgeNo = ilk;
  b->ust().cariKod = cari;
  b->yeniKalem(urun[2]).miktar = 3;
  EXPECT_THROW(b->kaydet(), erp::NetOpenXHatasi);
  EXPECT_EQ(b->ust().belgeNo, ilk);
  // The refused save adds nothing, so the first order still has its single line.
  EXPECT_EQ(adet("TBLSIPATRA", "FISNO = :N", {{"N", ilk}}), 1);
  // A number longer than a document number is refused too.
  b->ust().belgeNo = ilk + "1";
  EXPECT_THROW(b->kaydet(), erp::NetOpenXHatasi);
}

// A dispatch note lowers stock and delivers its order line. A quantity above what is still open is
// refused whole, and the closing's statements then empty the open lines.
TEST_F(ErpKayitTest, IrsaliyeStokDusurSiparisiTeslimEder) {
  const double once = bakiye(urun[0]);
  const QString sip = siparis("S10000000000001", {{urun[0], 5}, {urun[1], 2}});
  EXPECT_DOUBLE_EQ(bakiye(urun[0]), once);  // an order moves no stock

  irsaliye("I10000000000001", sip, 1, urun[0], 3);
  EXPECT_DOUBLE_EQ(bakiye(urun[0]), once - 3);
  EXPECT_EQ(tek(conn, "SELECT FIRMA_DOVTUT FROM TBLSIPATRA WHERE FISNO = :N AND STRA_SIPKONT = 1", {{"N", sip}}).toDouble(), 3);
  // The dispatch writes one out ('C') movement of kind '3' that carries the order number.
  EXPECT_EQ(adet("TBLSTHAR", "FISNO = :N AND STHAR_FTIRSIP = '3' AND STHAR_GCKOD = 'C' AND STHAR_SIPNUM = :S",
                 {{"N", "I10000000000001"}, {"S", sip}}),
            1);
  auto acik = calistir(conn, kAcikSatirlar, {{"SUBE", giris.sube}, {"FISNO", sip}});
  ASSERT_EQ(acik->fetchedCount(), 2);
  EXPECT_DOUBLE_EQ(acik->value(0, 2).toDouble(), 2);
  // The dispatch note's header as its control sheet reads it.
  auto ust = calistir(conn, "SELECT F.GENELTOPLAM, E.ACIK4, C.CARI_ISIM FROM TBLFATUIRS F"
                            " LEFT OUTER JOIN TBLFATUEK E ON F.FTIRSIP = E.FKOD AND F.CARI_KODU = E.CKOD"
                            "  AND F.FATIRS_NO = E.FATIRSNO"
                            " LEFT OUTER JOIN TBLCASABIT C ON F.CARI_KODU = C.CARI_KOD"
                            " WHERE F.FTIRSIP = '3' AND F.FATIRS_NO = :N AND F.CARI_KODU = :C",
                      {{"N", "I10000000000001"}, {"C", cari}});
  ASSERT_EQ(ust->fetchedCount(), 1);
  EXPECT_GT(ust->value(0, 0).toDouble(), 0);
  EXPECT_EQ(ust->value(0, 1).toString(), "kargo");
  EXPECT_FALSE(ust->value(0, 2).toString().isEmpty());

  // More than is left open (another dispatch took it meanwhile): refused, nothing written.
  EXPECT_THROW(irsaliye("I10000000000002", sip, 1, urun[0], 3), erp::NetOpenXHatasi);
  EXPECT_DOUBLE_EQ(bakiye(urun[0]), once - 3);
  EXPECT_EQ(adet("TBLFATUIRS", "FATIRS_NO = :N", {{"N", "I10000000000002"}}), 0);
  EXPECT_EQ(adet("TBLSTHAR", "FISNO = :N", {{"N", "I10000000000002"}}), 0);

  // The rest: the line leaves the open lines.
  irsaliye("I10000000000003", sip, 1, urun[0], 2);
  acik = calistir(conn, kAcikSatirlar, {{"SUBE", giris.sube}, {"FISNO", sip}});
  ASSERT_EQ(acik->fetchedCount(), 1);
  EXPECT_EQ(acik->value(0, 1).toString(), urun[1]);

  // The order closing's statements close a line and mark its movements.
  ErpOturumu o(conn, giris);
  auto q = o.yeniSorgu();
  q->calistir(db::Statement{"test.kapat", "UPDATE SIPATRA SET STHAR_HTUR = 'K',YEDEK17 = GETDATE() WHERE FISNO = :F"
                                          " AND STOK_KODU = :S AND STRA_SIPKONT = :K AND STHAR_ACIKLAMA = :C"
                                          " AND STHAR_GCKOD = 'C'"},
              {{"F", sip}, {"S", urun[1]}, {"K", 2}, {"C", cari}});
  q->calistir(db::Statement{"test.isaret", "UPDATE STHAR SET STHAR_SIP_TURU = 'K' WHERE STHAR_SIPNUM = :F"
                                           " AND STOK_KODU = :S AND STRA_SIPKONT = :K AND STHAR_GCKOD = 'C'"},
              {{"F", sip}, {"S", urun[0]}, {"K", 1}});
  EXPECT_EQ(calistir(conn, kAcikSatirlar, {{"SUBE", giris.sube}, {"FISNO", sip}})->fetchedCount(), 0);
  EXPECT_EQ(adet("TBLSTHAR", "STHAR_SIPNUM = :S AND STHAR_SIP_TURU = 'K'", {{"S", sip}}), 2);
}

TEST_F(ErpKayitTest, DemoBakiyeleriHareketlerinToplami) {
  // Every warehouse's balance is what its movements add up to, before and after a dispatch.
  const char* const farklar =
      "SELECT COUNT(*) FROM TB_STOKBAKIYE b WHERE ABS(b.STOK_BAKIYE - IFNULL((SELECT SUM(CASE WHEN h.STHAR_GCKOD = 'G'"
      " THEN h.STHAR_GCMIK ELSE -h.STHAR_GCMIK END) FROM TBLSTHAR h WHERE h.STOK_KODU = b.STOK_KODU AND h.DEPO_KODU = 0),"
      " 0)) > 0.0001 OR ABS(b.STOK_BAKIYE1 - IFNULL((SELECT SUM(CASE WHEN h.STHAR_GCKOD = 'G' THEN h.STHAR_GCMIK"
      " ELSE -h.STHAR_GCMIK END) FROM TBLSTHAR h WHERE h.STOK_KODU = b.STOK_KODU AND h.DEPO_KODU = 1), 0)) > 0.0001";
  EXPECT_EQ(tek(conn, farklar).toInt(), 0);
  // Makes sure the balance check above did not pass only because there were no movements.
  EXPECT_GT(tek(conn, "SELECT COUNT(*) FROM TBLSTHAR").toInt(), 0);
  const QString sip = siparis("S50000000000001", {{urun[2], 2}});
  irsaliye("I50000000000001", sip, 1, urun[2], 2);
  EXPECT_EQ(tek(conn, farklar).toInt(), 0);
  // The demo's transferred orders are in the ERP under their number, with the program's order
  // number in the description.
  EXPECT_EQ(tek(conn, "SELECT COUNT(*) FROM tb_siparis s WHERE s.ENTEGRE = 'E' AND NOT EXISTS (SELECT 1 FROM TBLSIPAMAS m"
                      " WHERE m.FATIRS_NO = s.ENTEGRE_NO AND m.FTIRSIP = '6' AND m.ACIKLAMA = CAST(s.SIPARIS_NO AS TEXT)"
                      " AND EXISTS (SELECT 1 FROM TBLSIPATRA t WHERE t.FISNO = m.FATIRS_NO))")
                .toInt(),
            0);
}

// A save that fails part-way, for orders and for dispatch notes, leaves nothing in any table and
// delivers nothing.
TEST_F(ErpKayitTest, YarimKalanKayitHicbirSeyBirakmaz) {
  const QString sip = siparis("S20000000000001", {{urun[0], 5}, {urun[1], 5}});
  const double once = bakiye(urun[0]);
  for (BelgeTipi tip : {BelgeTipi::MusteriSiparisi, BelgeTipi::Irsaliye}) {
    // Repeats each kind's failing save with the fault's second argument set to 0, 1 and 2.
    for (int sonra : {0, 1, 2}) {
      SCOPED_TRACE(sonra);
      ErpOturumu o(conn, giris);
      auto b = o.yeniBelge(tip);
      // Every attempt reuses the same number, and the table counts afterwards check that no
      // attempt left any row behind.
      b->ust().belgeNo = "Y20000000000001";
      b->ust().cariKod = cari;
      b->ust().setAcik(1, "x");
      for (int i = 0; i < 2; ++i) {
        erp::IFatKalem& k = b->yeniKalem(urun[i]);
        k.miktar = 1;
        k.siparisNo = sip;
        k.siparisSira = i + 1;
      }
      ErpArizasi ariza(ArizaNoktasi::Kaydet, sonra);
      EXPECT_THROW(b->kaydet(), erp::NetOpenXHatasi);
      EXPECT_FALSE(b->kaydedildi());
    }
  }
  for (const char* tablo : {"TBLSIPAMAS", "TBLFATUIRS"})
    EXPECT_EQ(adet(tablo, "FATIRS_NO = :N", {{"N", "Y20000000000001"}}), 0) << tablo;
  EXPECT_EQ(adet("TBLSIPATRA", "FISNO = :N", {{"N", "Y20000000000001"}}), 0);
  EXPECT_EQ(adet("TBLSTHAR", "FISNO = :N", {{"N", "Y20000000000001"}}), 0);
  EXPECT_EQ(adet("TBLFATUEK", "FATIRSNO = :N", {{"N", "Y20000000000001"}}), 0);
  EXPECT_DOUBLE_EQ(bakiye(urun[0]), once);
  EXPECT_EQ(tek(conn, "SELECT SUM(FIRMA_DOVTUT) FROM TBLSIPATRA WHERE FISNO = :N", {{"N", sip}}).toDouble(), 0);
}

TEST_F(ErpKayitTest, CagiraninIslemiIcindeKaydeder) {
  // The transaction is opened before the save. The save leaves it open and its rows visible, and
  // the rollback removes both header and lines.
  conn.begin();
  const QString no = siparis("S30000000000001", {{urun[0], 1}});
  EXPECT_TRUE(conn.inTransaction());
  EXPECT_EQ(adet("TBLSIPAMAS", "FATIRS_NO = :N", {{"N", no}}), 1);
  conn.rollback();
  EXPECT_EQ(adet("TBLSIPAMAS", "FATIRS_NO = :N", {{"N", no}}), 0);
  EXPECT_EQ(adet("TBLSIPATRA", "FISNO = :N", {{"N", no}}), 0);
}

// A customer with a condition code gets the condition price, a due date of the document date plus
// ODEGUN, and price type 2. A product without a condition keeps the list price with type 1.
TEST_F(ErpKayitTest, KosulluFiyat) {
  // A customer with a condition code, a product with a condition price and one without.
  auto k = calistir(conn, "SELECT c.CARI_KOD, f.STOK_KODU, f.FIYAT, f.ODEGUN FROM tb_carisabit c"
                          " JOIN TBLKOSULFIYAT f ON f.KOSUL_KODU = c.KOSUL_KODU ORDER BY c.CARI_KOD LIMIT 1");
  ASSERT_EQ(k->fetchedCount(), 1);
  const QString kosulsuzUrun = tek(conn, "SELECT STOK_KODU FROM TB_STOKSABIT WHERE STOK_KODU NOT IN"
                                         " (SELECT STOK_KODU FROM TBLKOSULFIYAT) ORDER BY rowid").toString();
  const double liste = tek(conn, "SELECT LISTE_FIAT FROM TB_STOKSABIT WHERE STOK_KODU = :K", {{"K", kosulsuzUrun}}).toDouble();
  // Branch 1 is a condition branch and branch 0 is not, as the next two checks show.
  giris.sube = 1;
  ErpOturumu o(conn, giris);
  EXPECT_TRUE(o.subeKosulluMu(1));
  EXPECT_FALSE(o.subeKosulluMu(0));
  auto b = o.yeniBelge(BelgeTipi::MusteriSiparisi);
  b->ust().cariKod = k->value(0, 0).toString();
  b->ust().tarih = QDateTime(QDate(2026, 12, 1), QTime(9, 0));
  b->kosulHazirla();
  b->kosulFiyatla();
  b->yeniKalem(k->value(0, 1).toString()).miktar = 2;
  b->yeniKalem(kosulsuzUrun).miktar = 1;
  const erp::IFatKalem& r0 = b->kosulluKalem(0);
  EXPECT_DOUBLE_EQ(r0.fiyat, k->value(0, 2).toDouble());
  EXPECT_EQ(r0.fiyatTipi, 2);
  EXPECT_EQ(r0.odemeGunu, k->value(0, 3).toInt());
  // The due date is 1 December plus the condition row's ODEGUN days.
  EXPECT_EQ(r0.vadeTarihi.date(), QDate(2026, 12, 1).addDays(k->value(0, 3).toInt()));
  const erp::IFatKalem& r1 = b->kosulluKalem(1);
  EXPECT_DOUBLE_EQ(r1.fiyat, liste);
  EXPECT_EQ(r1.fiyatTipi, 1);
  EXPECT_EQ(r1.odemeGunu, 0);
  // Only two lines exist, so index 2 throws.
  EXPECT_THROW(b->kosulluKalem(2), erp::NetOpenXHatasi);
  // The no-condition switch keeps the card's price.
  b->kosulsuz = true;
  // Even the product that has a condition price falls back to type 1 with kosulsuz set.
  EXPECT_EQ(b->kosulluKalem(0).fiyatTipi, 1);
}

// ---------------------------------------------------------------- session and messages

class ErpOturumTest : public ErpTestBase {};

TEST_F(ErpOturumTest, HataTablosununMesajlari) {
  // The kernel cannot be created: told once, the action ends silently.
  {
    ErpArizasi ariza(ArizaNoktasi::KernelOlustur, 0, "COM sınıfı kayıtlı değil");
    // A failure to create the kernel is shown once, as a kind-1 message, and the constructor then
    // throws ErpSessizSon.
    EXPECT_THROW({ ErpOturumu o(conn, giris); }, erp::ErpSessizSon);
  }
  EXPECT_EQ(prompter.messages(), QStringList{QStringLiteral("NetopenX ayarları bulunamıyor...COM sınıfı kayıtlı değil")});
  EXPECT_EQ(prompter.messageKinds(), QList<int>{1});

  // The company cannot be opened (a fault, a wrong password, an unknown company or branch): told,
  // the session goes on and the next ERP call fails.
  struct Case {
    const char* ad;
    std::function<void(erp::ErpGiris&)> boz;
    QString mesaj;
  };
  const Case cases[] = {
      {"sifre", [](erp::ErpGiris& g) { g.sifre += "x"; }, "Netsis Hata : Kullanıcı adı veya şifre hatalı"},
      {"kullanici", [](erp::ErpGiris& g) { g.kullanici = "YOK"; }, "Netsis Hata : Kullanıcı adı veya şifre hatalı"},
      {"sirket", [](erp::ErpGiris& g) { g.vtAdi = "BASKA"; }, "Netsis Hata : Şirket bulunamadı: BASKA"},
      {"sube", [](erp::ErpGiris& g) { g.sube = 77; }, "Netsis Hata : Şube parametreleri bulunamadı: 77"},
  };
  // Each case breaks one login field on a copy, so `giris` stays valid for the cases that follow.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ad);
    prompter.clear();
    erp::ErpGiris g = giris;
    c.boz(g);
    ErpOturumu o(conn, g);
    // The constructor does not throw here: it shows "Netsis Hata : …" and leaves the company
    // closed.
    EXPECT_FALSE(o.sirketAcik());
    EXPECT_EQ(prompter.messages(), QStringList{c.mesaj});
    EXPECT_THROW(o.yeniBelge(BelgeTipi::MusteriSiparisi), erp::NetOpenXHatasi);
  }
  {
    prompter.clear();
    ErpArizasi ariza(ArizaNoktasi::SirketAc, 0, "lisans yok");
    ErpOturumu o(conn, giris);
    EXPECT_EQ(prompter.messages(), QStringList{QStringLiteral("Netsis Hata : lisans yok")});
  }

  // Closing the kernel fails: told, on every way out of the action, also after an error.
  prompter.clear();
  {
    ErpArizasi ariza(ArizaNoktasi::KernelKapat, 0, "kapanmadı");
    // The 16-letter series throws inside the block. Only the kernel close failure is shown, and it
    // is shown while the session ends during that exception.
    EXPECT_THROW(
        {
          ErpOturumu o(conn, giris);
          o.sonrakiNumara(BelgeTipi::MusteriSiparisi, "ABCDEFGHIJKLMNOP");
        },
        erp::NetOpenXHatasi);
  }
  EXPECT_EQ(prompter.messages(), QStringList{QStringLiteral("NetopenX Hata...kapanmadı")});

  // The print fails: told, the caller goes on.
  prompter.clear();
  {
    ErpOturumu o(conn, giris);
    // The fault is set after the session opened, so only the print meets it.
    ErpArizasi ariza(ArizaNoktasi::Basim, 0, "yazıcı hatası");
    // A failed print returns false instead of throwing.
    EXPECT_FALSE(o.yazdir(BelgeTipi::MusteriSiparisi, "S00000000000001", cari));
  }
  EXPECT_EQ(prompter.messages(), QStringList{QStringLiteral("Hata: yazıcı hatası")});
  // No question was asked that the script did not expect.
  EXPECT_TRUE(prompter.unexpectedQuestions().isEmpty());
}

TEST_F(ErpOturumTest, KapaninNesneleriCalismaz) {
  ErpOturumu o(conn, giris);
  auto q = o.yeniSorgu();
  // Reads one field from a statement run through the session. Asking for a field the row lacks
  // throws.
  q->ac(sql::erp::SubeKosul, {{"SUBE_KODU", 0}});
  EXPECT_EQ(q->alan("C_YEDEK16"), "H");
  EXPECT_THROW(q->alan("YOK"), erp::NetOpenXHatasi);
  // After kapat, the session makes no new statements, and closing shows no message.
  o.kapat();
  EXPECT_FALSE(o.sirketAcik());
  EXPECT_THROW(o.yeniSorgu(), erp::NetOpenXHatasi);
  EXPECT_TRUE(prompter.messages().isEmpty());
}

TEST_F(ErpOturumTest, BasimPdfYazar) {
  const QString sip = siparis("S40000000000001", {{urun[0], 4}});
  irsaliye("I40000000000001", sip, 1, urun[0], 4);
  QTemporaryDir klasor;
  ErpOturumu o(conn, giris);
  o.setYaziciKullan(false);  // a test never prints on the machine's printer
  for (BelgeTipi tip : {BelgeTipi::MusteriSiparisi, BelgeTipi::Irsaliye}) {
    const QString no = tip == BelgeTipi::MusteriSiparisi ? sip : QStringLiteral("I40000000000001");
    // Prints each document to a PDF in the folder; sonBasim gives the last output, which is then
    // read back as text.
    ASSERT_TRUE(o.yazdir(tip, no, cari, klasor.path()));
    const QString metin = testsupport::pdfText(o.sonBasim());
    EXPECT_TRUE(metin.contains(no)) << metin.toStdString();
    EXPECT_TRUE(metin.contains(urun[0])) << metin.toStdString();
  }
  // A document that does not exist is told as a print failure.
  EXPECT_FALSE(o.yazdir(BelgeTipi::Irsaliye, "I49999999999999", cari, klasor.path()));
  // The missing document is the only message in the whole test, shown with the print-failure
  // prefix "Hata: ".
  EXPECT_EQ(prompter.messages(), QStringList{QStringLiteral("Hata: Belge bulunamadı: I49999999999999")});
}

}  // namespace
