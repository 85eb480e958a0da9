// The order detail: totals, profit grade, the line dialog's input, the writes that an order moved
// on meanwhile refuses, cancel and approval, and the window's steps of showing.
#include "core/ProgramUser.h"
#include "core/Properties.h"
#include "core/db/DbError.h"
#include "core/db/Query.h"
#include "orders/SepetStokGuncel.h"
#include "orders/SiparisDetay.h"
#include "orders/SiparisDetayIslem.h"
#include "server/DemoGiris.h"
#include "tests/support/StandinFixture.h"
#include "ui/common/ScriptedPrompter.h"
#include "ui/common/grid/Grid.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

using namespace siparis;

// ---------------------------------------------------------------- plain rules

TEST(SiparisDetayKurallari, GeneralDiscountFactorIsAPlainSqlNumber) {
  // The expected texts are the product of (1 − p/100) over the three general discounts, written
  // with a dot: 10 and 5 give 0.9 × 0.95 = 0.855, and a full 100 % gives 0.
  EXPECT_EQ(genelCarpanMetni(0, 0, 0), "1");
  EXPECT_EQ(genelCarpanMetni(10, 0, 0), "0.9");
  EXPECT_EQ(genelCarpanMetni(10, 5, 0), "0.855");
  EXPECT_EQ(genelCarpanMetni(100, 0, 0), "0");
}

TEST(SiparisDetayKurallari, ProfitGradeTable) {
  struct Durum {
    double p;
    const char* harf;
  };
  // Each grade's upper bound is inclusive: 0 and below is H, up to 5 is G, up to 10 is F, and so
  // on up to 30 for B, with anything above 30 an A. 15.5 checks a value inside a band rather than
  // at its edge.
  const Durum tablo[] = {{-12, "H"}, {0, "H"},   {0.01, "G"},  {5, "G"},  {5.01, "F"}, {10, "F"},
                         {10.01, "E"}, {15, "E"}, {15.5, "D"}, {20, "D"}, {20.01, "C"}, {25, "C"},
                         {25.01, "B"}, {30, "B"}, {30.01, "A"}, {90, "A"}};
  // The percentage is streamed on failure, so a wrong boundary names itself.
  for (const Durum& d : tablo) EXPECT_EQ(puanHarfi(d.p), d.harf) << d.p;

  struct Siparis {
    const char* ad;
    double net, alis;
    bool eksik;
    const char* puan;
  };
  // Per these cases the grade is the margin over the net amount, (net − purchase) / net × 100. So
  // 100 against 95 is 5 % (G), 100 against 70 is 30 % (B, the bound being inclusive) and 100
  // against 120 is −20 % (H). A zero net or any line without a purchase price gives no grade at
  // all.
  const Siparis siparisler[] = {
      {"no lines", 0, 0, false, ""},
      {"lines worth nothing", 0, 40, false, ""},
      {"a line without purchase price", 100, 50, true, ""},
      {"5 percent", 100, 95, false, "G"},
      {"30 percent", 100, 70, false, "B"},
      {"sold at a loss", 100, 120, false, "H"},
  };
  for (const Siparis& s : siparisler) EXPECT_EQ(karPuani(s.net, s.alis, s.eksik), s.puan) << s.ad;
}

TEST(SiparisDetayKurallari, LineDialogInput) {
  // The sixth discount has seventeen significant digits, so any rounding on its way through a
  // box's text would break the exact comparison further down.
  SatirDegerleri onceki;
  onceki.miktar = 2;
  onceki.isk = {10, 0, 0, 0.5, 0, 12.345678901234567};
  // Builds the six discount box texts as the dialog would show them from the previous values, then
  // replaces the boxes named in the list.
  auto kutular = [&](std::initializer_list<std::pair<int, const char*>> degisen) {
    std::array<QString, 6> k;
    for (int i = 0; i < 6; ++i) k[i] = kutuMetni(onceki.isk[i]);
    // Box numbers in the list are 1-based, as the dialog's boxes are, so they are shifted into the
    // 0-based array.
    for (auto [i, t] : degisen) k[i - 1] = QString::fromUtf8(t);
    return k;
  };
  struct Red {
    const char* miktar;
    int isk;
    const char* metin;
    int kutu;
  };
  // A `kutu` of 0 means the quantity box is blamed; otherwise it is the discount box number.
  // Refused are a non-number, a negative, zero, a decimal quantity, an empty quantity, a letter, a
  // negative discount, one above 100 and an empty discount box.
  const Red redler[] = {
      {"abc", 0, "", 0},   {"-1", 0, "", 0},  {"0", 0, "", 0},     {"1,5", 0, "", 0}, {"", 0, "", 0},
      {"3", 1, "x", 1},    {"3", 2, "-2", 2}, {"3", 4, "100,5", 4}, {"3", 6, "", 6},
  };
  for (const Red& r : redler) {
    SCOPED_TRACE(std::string(r.miktar) + " / " + r.metin);
    // An `isk` of 0 means only the quantity is under test, so every discount box keeps its
    // previous text.
    const SatirGirdisi g = satirGirdisiOku(onceki, QString::fromUtf8(r.miktar),
                                           r.isk ? kutular({{r.isk, r.metin}}) : kutular({}));
    // A refusal yields no values at all, so nothing half-read can reach a write.
    EXPECT_FALSE(g.degerler);
    EXPECT_EQ(g.kutu, r.kutu);
    EXPECT_FALSE(g.mesaj.isEmpty());
  }
  // Only the quantity changed: every discount keeps its exact value, fractions included.
  const SatirGirdisi m = satirGirdisiOku(onceki, "5", kutular({}));
  ASSERT_TRUE(m.degerler);
  EXPECT_EQ(m.degerler->miktar, 5);
  // Compared as whole arrays with exact equality, so every untouched discount must come back bit
  // for bit.
  EXPECT_EQ(m.degerler->isk, onceki.isk);
  // Typed the Turkish way, 100 allowed.
  const SatirGirdisi t = satirGirdisiOku(onceki, " 2 ", kutular({{2, "7,25"}, {3, "100"}}));
  ASSERT_TRUE(t.degerler);
  // The quantity " 2 " was accepted with its spaces, and "7,25" is read with the comma as the
  // decimal mark.
  EXPECT_EQ(t.degerler->isk[1], 7.25);
  // 100 is the inclusive upper bound; "100,5" was refused above.
  EXPECT_EQ(t.degerler->isk[2], 100);
  // The fourth box was not touched, so it keeps its 0.5.
  EXPECT_EQ(t.degerler->isk[3], 0.5);
}

// ---------------------------------------------------------------- on the database

const db::Statement kUrunler{"test.urunler",
                             "SELECT TOP 2 STOK_KODU FROM TB_STOKSABIT WHERE ALIS_FIAT1 > 0 ORDER BY STOK_KODU"};
// Purchase prices feed the profit grade, so tests set them to get a known margin.
const db::Statement kAlisFiyati{"test.alis", "UPDATE TB_STOKSABIT SET ALIS_FIAT1 = :F WHERE STOK_KODU = :K"};
// `:C` fills both the customer and the registering customer. The status, lock and approver columns
// come from a `Durum`, so an order can be created already transferred, cancelled, locked or
// approved.
const db::Statement kSiparisEkle{
    "test.siparis",
    "INSERT INTO tb_siparis (CARI_KODU, KAYIT_CARIKODU, SUBE_KODU, DEPO_KODU, GENEL_ISK1O, GENEL_ISK2O, GENEL_ISK3O,"
    " SEVKTIPI, SEVKFIRMA, SIPARIS_NOT, ONAYLANMIS, MUHASEBE_ONAY, KILITLI, KILIT_KULLANICI, ONAYLAYAN)"
    " VALUES (:C, :C, 1, 1, :O1, :O2, :O3, 'A', 'KARGO', 'Acil gönderilsin', :D, :M, :K, :KK, :OY)"};
// The highest order number is taken as the one just inserted. This holds only while nothing else
// inserts orders between the two statements.
const db::Statement kSonSiparis{"test.sonsiparis", "SELECT MAX(SIPARIS_NO) AS NO FROM tb_siparis"};
// Only the first and fourth line discounts vary; the others are always inserted as 0.
const db::Statement kSatirEkle{
    "test.satir",
    "INSERT INTO tb_siparisdetay (SIPARIS_NO, CARI_KODU, STOK_KODU, MIKTAR, BRUTFIYAT, NETFIYAT, KDV_ORANI,"
    " ISK1, ISK2, ISK3, ISK4, ISK5, ISK6, GENEL_ISK1, GENEL_ISK2, GENEL_ISK3)"
    " VALUES (:NO, :C, :S, :M, :B, :N, :KDV, :I1, 0, 0, :I4, 0, 0, :O1, :O2, :O3)"};
// Reads the header columns that a refused write must leave untouched.
const db::Statement kSiparisOku{
    "test.siparisoku",
    "SELECT ONAYLANMIS, MUHASEBE_ONAY, ONAYLAYAN, IPTAL_EDEN, IPTAL_TARIH, BRUT_TOPLAM FROM tb_siparis"
    " WHERE SIPARIS_NO = :NO"};
// Ordered by key, so the first row is the first line inserted.
const db::Statement kSatirOku{"test.satiroku",
                              "SELECT INCKEYNO, MIKTAR, ISK1, ISK4 FROM tb_siparisdetay WHERE SIPARIS_NO = :NO"
                              " ORDER BY INCKEYNO"};
const db::Statement kSatirlariSil{"test.satirsil", "DELETE FROM tb_siparisdetay WHERE SIPARIS_NO = :NO"};

// The defaults ("H", nobody) describe a fresh, unapproved, unlocked order. Brace lists override
// the fields in declaration order: transfer status, accounting approval, lock flag, locker,
// approver.
struct Durum {
  const char* onaylanmis = "H";
  const char* muhasebe = "H";
  const char* kilitli = "H";
  const char* kilitleyen = "";
  const char* onaylayan = "";
};

class SiparisDetayTest : public testsupport::StandinTest {
 protected:
  void SetUp() override {
    StandinTest::SetUp();
    // Logs in as the demo staff user, whose codes the write and cancel checks expect.
    standin::demo::personelGirisi(conn, user);
    db::Query u(conn, kUrunler);
    u.open();
    while (u.next()) urunler << u.str("STOK_KODU");
    // Exactly two products are needed, because `siparis` indexes `urunler[0]` and `urunler[1]`.
    ASSERT_EQ(urunler.size(), 2);
  }

  // An order of the demo customer with two lines: 2 x 100 less 10 % (VAT 20 %) and 1 x 50 less a
  // fourth discount of 0.5 % (VAT 10 %); the general discounts are repeated on the lines.
  int siparis(double o1 = 0, double o2 = 0, double o3 = 0, const Durum& d = {}, bool satirli = true) {
    const QString cari = QString::fromLatin1(standin::demo::kCustomer);
    db::Query q(conn, kSiparisEkle);
    q.bind("C", cari).bind("O1", o1).bind("O2", o2).bind("O3", o3).bind("D", d.onaylanmis).bind("M", d.muhasebe);
    q.bind("K", d.kilitli).bind("KK", d.kilitleyen).bind("OY", d.onaylayan);
    q.exec();
    db::Query n(conn, kSonSiparis);
    n.open();
    n.next();
    const int no = n.integer("NO");
    // A header without lines lets the window tests see how its steps differ when there is nothing
    // to list.
    if (!satirli) return no;
    struct Satir {
      double m, b, n, kdv, i1, i4;
    };
    // The net prices carry the line discounts: 100 less 10 % is 90, and 50 less 0.5 % is 49.75.
    const Satir satirlar[] = {{2, 100, 90, 20, 10, 0}, {1, 50, 49.75, 10, 0, 0.5}};
    for (int i = 0; i < 2; ++i) {
      const Satir& s = satirlar[i];
      db::Query l(conn, kSatirEkle);
      l.bind("NO", no).bind("C", cari).bind("S", urunler[i]).bind("M", s.m).bind("B", s.b).bind("N", s.n);
      l.bind("KDV", s.kdv).bind("I1", s.i1).bind("I4", s.i4).bind("O1", o1).bind("O2", o2).bind("O3", o3);
      l.exec();
    }
    return no;
  }

  // Returns the first row keyed by upper-case column name, or an empty map when no row matches.
  // Upper-casing keeps comparisons independent of how the driver spells the columns.
  QVariantMap oku(const db::Statement& s, int no) {
    db::Query q(conn, s);
    q.bind("NO", no);
    q.open();
    QVariantMap m;
    if (q.next())
      for (const QString& k : q.rowSet()->columns()) m.insert(k.toUpper(), q.value(k));
    return m;
  }
  // Line keys in insertion order; `first()` is the 2 × 100 line.
  QList<int> satirlar(int no) {
    db::Query q(conn, kSatirOku);
    q.bind("NO", no);
    q.open();
    QList<int> l;
    while (q.next()) l << q.integer("INCKEYNO");
    return l;
  }

  void alisFiyati(double f1, double f2) {
    db::Query(conn, kAlisFiyati).bind("F", f1).bind("K", urunler[0]).exec();
    db::Query(conn, kAlisFiyati).bind("F", f2).bind("K", urunler[1]).exec();
  }

  SiparisDetayIslem islem() { return SiparisDetayIslem(conn, user.KullaniciKodu); }
  // The report callback records only the second argument, so tests count how many reports the
  // window produced.
  std::unique_ptr<TFrmSiparisDetay> pencere(int no) {
    auto f = std::make_unique<TFrmSiparisDetay>(
        SiparisDetayBaglami{conn, user, props, [this](const report::Report&, const QString& b) { raporlar << b; }},
        no);
    return f;
  }

  TProgramUser user;
  TProperties props;
  QStringList urunler;
  QStringList raporlar;
};

TEST_F(SiparisDetayTest, TotalsFromTheLinesWithAndWithoutGeneralDiscounts) {
  struct Beklenen {
    double o1, o2;
    // worked by hand: line amounts 200 - 20 and 50 - 0.25, VAT 36 and 4.975
    double iskonto, kdv, genelToplam, isk1t, isk2t;
  };
  // With no general discount: discounts 20 + 0.25, net 229.75, VAT 180 × 0.2 + 49.75 × 0.1 =
  // 40.975, total 270.725. With 10 and 5: 22.975 off 229.75, then 10.33875 off the remaining
  // 206.775. The VAT is 40.975 × 0.855.
  const Beklenen durumlar[] = {
      {0, 0, 20.25, 40.975, 270.725, 0, 0},
      // F = 0.9 x 0.95 = 0.855 on 229.75 after the line discounts
      {10, 5, 53.56375, 35.033625, 231.469875, 22.975, 10.33875},
  };
  for (const Beklenen& d : durumlar) {
    SCOPED_TRACE(d.o1);
    const int no = siparis(d.o1, d.o2);
    SiparisDetayIslem is = islem();
    // Totals are computed from a freshly read header and written back; the header is then read
    // again to see what was stored.
    ASSERT_TRUE(is.toplamlariYaz(is.baslikOku(no)).tamam());
    const SiparisBasligi b = is.baslikOku(no);
    EXPECT_DOUBLE_EQ(b.real("brut_toplam"), 250);
    EXPECT_NEAR(b.real("iskonto"), d.iskonto, 1e-9);
    EXPECT_NEAR(b.real("kdv"), d.kdv, 1e-9);
    EXPECT_NEAR(b.real("genel_toplam"), d.genelToplam, 1e-9);
    EXPECT_NEAR(b.real("genel_isk1t"), d.isk1t, 1e-9);
    EXPECT_NEAR(b.real("genel_isk2t"), d.isk2t, 1e-9);
    EXPECT_DOUBLE_EQ(b.real("genel_isk3t"), 0);
    // The header's own computed columns agree: the line discounts and the amount before VAT.
    EXPECT_NEAR(b.real("satir_isk"), 20.25, 1e-9);
    EXPECT_NEAR(b.real("aratoplam"), 250 - d.iskonto, 1e-9);
    // The line procedure's amounts add up to the same order.
    db::RowSetPtr k = is.kalemleriOku(no);
    ASSERT_EQ(k->fetchedCount(), 2);
    double net = 0, kdv = 0;
    for (int i = 0; i < 2; ++i) {
      net += k->value(i, k->columnIndex("iskonto_yapilmis_tutar")).toDouble();
      kdv += k->value(i, k->columnIndex("kdv_tutar")).toDouble();
      EXPECT_EQ(k->value(i, k->columnIndex("SIRA")).toInt(), i + 1);
    }
    // The line amounts already include the general discounts, since their sum matches the header's
    // amount before VAT.
    EXPECT_NEAR(net, 250 - d.iskonto, 1e-9);
    EXPECT_NEAR(kdv, d.kdv, 1e-9);
  }
}

TEST_F(SiparisDetayTest, LinesOnlyForSalesSupport) {
  const int no = siparis();
  db::Connection musteri;
  // A second connection to the same database without a staff user code must not be able to read
  // the lines.
  musteri.open(database.source());
  SiparisDetayIslem is(musteri, QString());
  EXPECT_THROW(is.kalemleriOku(no), db::DbError);
  EXPECT_EQ(islem().kalemleriOku(no)->fetchedCount(), 2);
}

TEST_F(SiparisDetayTest, WritesRefusedOnceTheOrderMovedOn) {
  struct Hal {
    const char* ad;
    Durum durum;
    bool yazilir;
    const char* mesaj;
  };
  const Hal haller[] = {
      {"transferred", {"E"}, false, "Sipariş sisteme aktarılmış tekrar aktaramazsınız.."},
      {"cancelled", {"S"}, false, "Sipariş silinmiş"},
      {"locked by another", {"H", "H", "E", "AYSE"}, false, "Sipariş Kilitlenmiş işlem yapamazsınız... (AYSE)"},
      {"locked by me", {"H", "H", "E", standin::demo::kSupport}, true, ""},
  };
  using Islem = std::function<YazmaSonucu(SiparisDetayIslem&, int no, int satir)>;
  const std::pair<const char*, Islem> islemler[] = {
      {"line change", [](SiparisDetayIslem& is, int no, int s) { return is.satirGuncelle(no, s, {3, {1, 2, 3, 4, 5, 6}}); }},
      {"line delete", [](SiparisDetayIslem& is, int no, int s) { return is.satirSil(no, s); }},
      {"totals", [](SiparisDetayIslem& is, int no, int) { return is.toplamlariYaz(is.baslikOku(no)); }},
      {"cancel", [](SiparisDetayIslem& is, int no, int) { return is.siparisIptal(no); }},
      {"approval", [](SiparisDetayIslem& is, int no, int) { return is.muhasebeOnayla(no); }},
  };
  for (const Hal& h : haller) {
    for (const auto& [ad, calistir] : islemler) {
      SCOPED_TRACE(std::string(h.ad) + " / " + ad);
      // Each state and operation pair gets a fresh order, so one refused or accepted write cannot
      // affect the next case.
      const int no = siparis(0, 0, 0, h.durum);
      const int satir = satirlar(no).first();
      // The header is snapshotted before the write, so a refusal can be checked to leave it
      // exactly as it was.
      const QVariantMap once = oku(kSiparisOku, no);
      SiparisDetayIslem is = islem();
      const YazmaSonucu s = calistir(is, no, satir);
      EXPECT_EQ(s.tamam(), h.yazilir) << s.mesaj.toStdString();
      // Accepted writes change the order, so the unchanged checks apply only to refusals.
      if (h.yazilir) continue;
      EXPECT_EQ(s.tur, YazmaSonucu::Engellendi);
      // Only the message's start is fixed, so it may carry further detail.
      EXPECT_TRUE(s.mesaj.startsWith(QString::fromUtf8(h.mesaj))) << s.mesaj.toStdString();
      EXPECT_EQ(satirlar(no).size(), 2);
      EXPECT_EQ(oku(kSiparisOku, no), once);
    }
  }
}

TEST_F(SiparisDetayTest, LineGoneMeanwhileIsToldNotWritten) {
  const int no = siparis();
  const int satir = satirlar(no).first();
  SiparisDetayIslem is = islem();
  ASSERT_TRUE(is.satirSil(no, satir).tamam());
  // Once the line is gone, both a change and a second delete report the missing line instead of
  // writing.
  for (const YazmaSonucu& s : {is.satirGuncelle(no, satir, {3, {}}), is.satirSil(no, satir)}) {
    EXPECT_EQ(s.tur, YazmaSonucu::SatirYok);
    EXPECT_EQ(s.mesaj, QString::fromUtf8(kSatirBulunamadi));
  }
}

TEST_F(SiparisDetayTest, CancelKeepsTheAccountingApprover) {
  // A cancelled order keeps the accounting approver, while the canceller and cancel date are
  // recorded on it.
  const int no = siparis(0, 0, 0, {"H", "E", "H", "", "MUHASEBE1"});
  ASSERT_TRUE(islem().siparisIptal(no).tamam());
  const QVariantMap s = oku(kSiparisOku, no);
  EXPECT_EQ(s.value("ONAYLANMIS").toString(), "S");
  EXPECT_EQ(s.value("ONAYLAYAN").toString(), "MUHASEBE1");
  EXPECT_EQ(s.value("IPTAL_EDEN").toString(), standin::demo::kSupport);
  EXPECT_FALSE(s.value("IPTAL_TARIH").toString().isEmpty());
}

// ---------------------------------------------------------------- the window

TEST_F(SiparisDetayTest, ShowStepsFollowTheOptionsOnlyWithLines) {
  props.FCompanyBr = "Korvi";
  props.MuhasebeOnay = false;
  props.IsPlasiyerChange = true;
  props.IsPrintCheck = true;
  props.SeriNo = "W";
  // The same options are shown for a header without lines and for one with lines; only the
  // line-dependent steps may differ.
  for (bool satirli : {false, true}) {
    SCOPED_TRACE(satirli);
    ScriptedPrompter pr;
    auto f = pencere(siparis(0, 0, 0, {}, satirli));
    f->FormShow();
    EXPECT_TRUE(pr.messages().isEmpty());
    EXPECT_EQ(f->seri(), "W");
    EXPECT_TRUE(f->basim());
    EXPECT_EQ(f->belgeTarihi(), QDate::currentDate());
    EXPECT_FALSE(f->alanMetni("Cari İsim").isEmpty());
    // With lines the delete and approval buttons are hidden and the salesperson picker is shown;
    // without lines it is the other way round.
    EXPECT_EQ(f->btnSiparisSil()->isHidden(), satirli);
    EXPECT_EQ(f->btnMuhasebeOnay()->isHidden(), satirli);
    EXPECT_EQ(f->cmbPlasiyer()->isHidden(), !satirli);
    EXPECT_EQ(f->lblPlasiyer()->isHidden(), !satirli);
    EXPECT_EQ(f->alanMetni("Borç").isEmpty(), !satirli);
    // The order is always inserted with branch 1, but the branch is only picked up when there are
    // lines.
    EXPECT_EQ(f->fSubeKodu, satirli ? 1 : 0);
    if (satirli) {
      EXPECT_GT(f->cmbPlasiyer()->count(), 1);
      f->cmbPlasiyer()->setCurrentIndex(1);
      EXPECT_EQ(f->plasiyerKodu(), f->cmbPlasiyer()->itemText(1));
      EXPECT_TRUE(f->plasiyerKodu().startsWith("PLS"));
    } else {
      EXPECT_TRUE(f->puan().isEmpty());
      EXPECT_TRUE(f->plasiyerKodu().isEmpty());
    }
  }
}

TEST_F(SiparisDetayTest, LineChangeKeepsTheHalfPercentAndRecomputes) {
  props.SiparisDegisim = true;
  // Purchases become 2 × 60 + 1 × 40 = 160 against a net of 229.75.
  alisFiyati(60, 40);
  const int no = siparis(10, 0, 0);
  ScriptedPrompter pr;
  auto f = pencere(no);
  f->FormShow();
  // A line with a fourth discount is drawn light red; the other is not.
  grid::GridModel* m = f->grdDetay()->model();
  // Only the line with a fourth discount (the second) gets the light red background.
  EXPECT_NE(m->data(m->index(0, 0), Qt::BackgroundRole).value<QColor>(), QColor(0xFF, 0x8A, 0x8A));
  EXPECT_EQ(m->data(m->index(1, 3), Qt::BackgroundRole).value<QColor>(), QColor(0xFF, 0x8A, 0x8A));
  EXPECT_EQ(f->puan(), "A");  // nets 229.75 against purchases of 2 x 60 + 1 x 40: 30.4 %
  alisFiyati(60, 0);
  // A zero purchase price on one product leaves the grade empty.
  EXPECT_TRUE(islem().karPuaniOku(no).isEmpty());  // a purchase price unknown: no grade

  bool gosterildi = false;
  // The hook receives the line dialog instead of showing it modally, so the test types into it and
  // presses its button.
  f->stokGuncelGosterici = [&](TfrmSepetStokGuncel& d) {
    gosterildi = true;
    // The dialog shows the fourth discount with a comma as the decimal mark.
    EXPECT_EQ(d.edtIsk(4)->text(), "0,5");
    d.edtMiktar()->setText("3");
    d.btnGuncelleClick();
  };
  // Double-clicking the quantity cell of the second row opens the dialog for that line.
  f->grdDetayCellDblClick(1, "miktar");
  ASSERT_TRUE(gosterildi);
  EXPECT_TRUE(pr.messages().isEmpty()) << pr.lastMessage().toStdString();
  const QVariantMap satir = [&] {
    db::Query q(conn, kSatirOku);
    q.bind("NO", no);
    q.open();
    q.next();
    q.next();
    return QVariantMap{{"M", q.real("MIKTAR")}, {"I4", q.real("ISK4")}};
  }();
  EXPECT_EQ(satir.value("M").toDouble(), 3);
  EXPECT_EQ(satir.value("I4").toDouble(), 0.5);
  // Totals written back and shown: 2 x 100 + 3 x 50.
  EXPECT_DOUBLE_EQ(oku(kSiparisOku, no).value("BRUT_TOPLAM").toDouble(), 350);
  // Shown in the Turkish number format, with two decimals and a comma.
  EXPECT_EQ(f->alanMetni("Brüt Tutar"), "350,00");

  // Cancelling the dialog still reads the lines again (one was deleted meanwhile).
  islem().satirSil(no, satirlar(no).first());
  f->stokGuncelGosterici = [](TfrmSepetStokGuncel& d) { d.reject(); };
  f->grdDetayCellDblClick(0, "miktar");
  // Even a rejected dialog makes the window read the lines again; only the 3 × 50 line is left.
  EXPECT_EQ(f->grdDetay()->rowCount(), 1);
  EXPECT_EQ(f->alanMetni("Brüt Tutar"), "150,00");
  EXPECT_TRUE(pr.messages().isEmpty());
}

TEST_F(SiparisDetayTest, LineDialogRefusalsAndLockedDiscounts) {
  props.SiparisDegisim = true;
  // With this option all six discount boxes are disabled, so only the quantity can change.
  props.SiparisIskontoDegistiremesin = true;
  const int no = siparis();
  ScriptedPrompter pr;
  auto f = pencere(no);
  f->FormShow();
  f->stokGuncelGosterici = [&](TfrmSepetStokGuncel& d) {
    for (int i = 1; i <= 6; ++i) EXPECT_FALSE(d.edtIsk(i)->isEnabled());
    d.edtMiktar()->setText("iki");
    d.btnGuncelleClick();
    // A refused quantity keeps the dialog open with one message, so the user can correct it.
    EXPECT_EQ(d.result(), 0);  // stays open
    EXPECT_EQ(pr.messages().size(), 1);
    // The line is deleted by someone else before the user presses again.
    islem().satirSil(no, satirlar(no).first());
    d.edtMiktar()->setText("4");
    d.btnGuncelleClick();
  };
  f->grdDetayCellDblClick(0, "miktar");
  // One message for the refused "iki", one for the line deleted before the second press.
  ASSERT_EQ(pr.messages().size(), 2);
  EXPECT_EQ(pr.messages().last(), QString::fromUtf8(kSatirBulunamadi));
  // The window reads the lines again after the failed write, leaving only the surviving line.
  EXPECT_EQ(f->grdDetay()->rowCount(), 1);
}

TEST_F(SiparisDetayTest, FailedLineChangeIsRolledBack) {
  props.SiparisDegisim = true;
  const int no = siparis();
  // The server refuses any change of the order's lines.
  db::Query(conn, {"test.tetik", "CREATE TRIGGER tr_test_red BEFORE UPDATE ON tb_siparisdetay"
                                 " BEGIN SELECT RAISE(ABORT, 'satir degistirilemez'); END"})
      .exec();
  ScriptedPrompter pr;
  auto f = pencere(no);
  f->FormShow();
  f->stokGuncelGosterici = [&](TfrmSepetStokGuncel& d) {
    d.edtMiktar()->setText("7");
    d.btnGuncelleClick();
    // The dialog itself accepts; the failure comes only from the server's trigger during the
    // write.
    EXPECT_EQ(d.result(), int(QDialog::Accepted));
  };
  f->grdDetayCellDblClick(0, "miktar");
  // Only the generic failure message is shown, not the trigger's text.
  EXPECT_EQ(pr.messages(), QStringList{QString::fromUtf8(kIslemTamamlanamadi)});
  // The window must not leave a transaction open after the write fails.
  EXPECT_FALSE(conn.inTransaction());
  db::Query q(conn, kSatirOku);
  q.bind("NO", no);
  q.open();
  ASSERT_TRUE(q.next());
  // The quantity is still the original 2, so the refused update left no trace.
  EXPECT_EQ(q.real("MIKTAR"), 2);
}

TEST_F(SiparisDetayTest, DeleteCancelAndApprovalFromTheWindow) {
  props.MuhasebeOnay = true;
  props.Yaslandirma = true;
  {  // "Satir Sil": asked, deleted, totals again
    const int no = siparis();
    ScriptedPrompter pr;
    pr.answer(true);
    auto f = pencere(no);
    f->FormShow();
    // A current cell is set because the delete menu acts on the selected row.
    f->grdDetay()->setCurrentCell(0, "stok_kodu");
    f->mnSatirSilClick();
    EXPECT_EQ(pr.questions(), QStringList{"Satır silinecek eminmisiniz..."});
    EXPECT_EQ(f->grdDetay()->rowCount(), 1);
    // The totals were recomputed after the delete: only the 1 × 50 line remains.
    EXPECT_EQ(f->alanMetni("Brüt Tutar"), "50,00");
  }
  {  // already approved: nothing at all
    // Already approved by accounting, so pressing approve neither asks, reports nor overwrites the
    // approver.
    const int no = siparis(0, 0, 0, {"H", "E", "H", "", "MUHASEBE1"});
    ScriptedPrompter pr;
    auto f = pencere(no);
    f->FormShow();
    f->btnMuhasebeOnayClick();
    EXPECT_TRUE(pr.entries().isEmpty());
    EXPECT_TRUE(raporlar.isEmpty());
    EXPECT_EQ(oku(kSiparisOku, no).value("ONAYLAYAN").toString(), "MUHASEBE1");
  }
  {  // waiting: aging first, then asked, approved
    const int no = siparis();
    ScriptedPrompter pr;
    pr.answer(true);
    auto f = pencere(no);
    f->FormShow();
    f->btnMuhasebeOnayClick();
    EXPECT_EQ(pr.questions(), QStringList{"Sipariş Carinin Muhasebe problemi yoksa onaylanacak eminmisiniz..."});
    const QVariantMap s = oku(kSiparisOku, no);
    EXPECT_EQ(s.value("MUHASEBE_ONAY").toString(), "E");
    EXPECT_EQ(s.value("ONAYLAYAN").toString(), standin::demo::kSupport);
    // Aging runs before the question and ends either in a report or in a message, exactly one of
    // the two.
    EXPECT_EQ(raporlar.size() + pr.messages().size(), 1);  // the report, or "no debt"
  }
  {  // cancel of an order transferred meanwhile: refused, the window stays
    const int no = siparis();
    ScriptedPrompter pr;
    pr.answer(true);
    auto f = pencere(no);
    f->FormShow();
    // The order is marked transferred after the window loaded it, so the window's view is stale
    // when cancel is pressed.
    db::Query(conn, {"test.aktar", "UPDATE tb_siparis SET ONAYLANMIS = 'E' WHERE SIPARIS_NO = :NO"}).bind("NO", no).exec();
    f->btnSiparisSilClick();
    EXPECT_EQ(pr.questions(), QStringList{"Sipariş Silinecek Eminmisiniz"});
    // The question is still asked, but the write is then refused and the status stays transferred.
    EXPECT_EQ(pr.messages(), QStringList{"Sipariş sisteme aktarılmış tekrar aktaramazsınız.."});
    EXPECT_EQ(oku(kSiparisOku, no).value("ONAYLANMIS").toString(), "E");
  }
}

TEST_F(SiparisDetayTest, OpenedThroughTheQueueHook) {
  const int no = siparis(10, 0, 0);
  // Totals are written first, so the window can show a gross amount of 250.
  islem().toplamlariYaz(islem().baslikOku(no));
  props.IsPlasiyerChange = props.MuhasebeOnay = true;
  ScriptedPrompter pr;
  int gorulen = 0;
  // The hook replaces showing the window; it gets the fully prepared window and checks what it
  // would display.
  setSiparisDetayGosterici([&](TFrmSiparisDetay& f) {
    gorulen = f.SiparisNo;
    EXPECT_EQ(f.grdDetay()->rowCount(), 2);
    EXPECT_EQ(f.alanMetni("Brüt Tutar"), "250,00");
    f.resize(1400, 800);
    // A screenshot is saved only when that environment variable is set.
    if (qEnvironmentVariableIsSet("KAVLENA_SCREENSHOTS")) f.grab().save(QStringLiteral("/tmp/siparis_detay.png"));
  });
  SiparisDetayAc({conn, user, props, {}}, no, nullptr);
  // The hook is cleared, so later tests show the window normally again.
  setSiparisDetayGosterici({});
  EXPECT_EQ(gorulen, no);
}

}  // namespace
