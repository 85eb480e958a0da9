// The dispatch note made of open order lines of several orders ("Sipariş Birleştirme"), its
// stock cap across rows and its safety: nothing delivered twice, nothing half-written.
#include "core/db/Query.h"
#include "orders/BakiyeSql.h"
#include "orders/KontrolFisi.h"
#include "orders/SiparisBirlestirme.h"
#include "orders/erp/ErpAriza.h"
#include "tests/orders/BakiyeFixture.h"
#include "ui/common/grid/Grid.h"

#include <QHash>
#include <QLineEdit>
#include <QSet>
#include <QTableView>

namespace {

using namespace testsupport;
using bakiye::AcikSatir;

AcikSatir satir(const char* stok, int depo, double kalan, double bakiye) {
  AcikSatir s;
  s.stokKodu = QString::fromLatin1(stok);
  s.depoKodu = depo;
  s.kalan = kalan;
  s.bakiye = bakiye;
  return s;
}

// The stock of one product in one warehouse is shared by its lines in selection order; each line
// takes at most its open quantity.
TEST(StokPaylariTest, StockIsSharedAcrossRowsOfOneProductAndWarehouse) {
  struct Durum {
    const char* ad;
    QVector<AcikSatir> satirlar;
    QVector<double> paylar;
  };
  const Durum durumlar[] = {
      {"one line, stock short", {satir("A", 0, 5, 3)}, {3}},
      {"one line, stock enough", {satir("A", 0, 2, 9)}, {2}},
      {"two lines of one product, stock 3", {satir("A", 0, 2, 3), satir("A", 0, 2, 3)}, {2, 1}},
      {"two lines, stock 3, first takes all", {satir("A", 0, 5, 3), satir("A", 0, 4, 3)}, {3, 0}},
      {"letter case is one product", {satir("abc", 0, 2, 3), satir("ABC", 0, 2, 3)}, {2, 1}},
      {"another warehouse has its own stock", {satir("A", 0, 3, 3), satir("A", 1, 3, 2)}, {3, 2}},
      {"another product is not touched", {satir("A", 0, 3, 3), satir("B", 0, 3, 3)}, {3, 3}},
      {"no stock, negative stock", {satir("A", 0, 3, 0), satir("B", 0, 3, -4)}, {0, 0}},
      {"nothing open", {satir("A", 0, 0, 5), satir("A", 0, 4, 5)}, {0, 4}},
  };
  for (const Durum& d : durumlar) {
    SCOPED_TRACE(d.ad);
    EXPECT_EQ(bakiye::stokPaylari(d.satirlar), d.paylar);
  }
}

class SiparisBirlestirmeTest : public BakiyeTest {};

TEST_F(SiparisBirlestirmeTest, LinesOfTwoOrdersBecomeOneDispatchNoteCappedByStock) {
  // Scratch rows as the demo writes them, a mark on a line of the first order, some stock short.
  const QVector<AcikSatir> once = acikSatirlar();
  ASSERT_GE(once.size(), 9);
  QHash<QString, double> stokOnce, kesilen;
  QHash<QString, double> teslimOnce;
  for (const AcikSatir& s : once) {
    stokOnce.insert(s.stokKodu, stok(s.stokKodu));
    teslimOnce.insert(s.fisNo + '/' + QString::number(s.sira), teslim(s.fisNo, s.sira));
  }
  const double tempOnce = sayi("select count(*) from tb_siparis_temp");

  bakiye::TfrmSiparisBirlestirme w(baglam());
  w.cariIleAc(kBakiyeCarisi, false);
  ASSERT_EQ(w.grdSiparis()->rowCount(), once.size());
  QVector<int> hepsi;
  for (int r = 0; r < once.size(); ++r) hepsi << r;
  w.satirlariSec(hepsi);
  EXPECT_TRUE(w.secilenTutarMetni().startsWith("Seçilenlerin Tutarı : "));
  w.edtIrsaliyeNo()->setText("IRS000000000001");
  prompter.answer(true);
  w.btnIrsaliyeOlusturClick();
  ASSERT_EQ(w.sonSonuc().durum, bakiye::IrsaliyeSonucu::Olusturuldu) << w.sonSonuc().mesaj.toStdString();
  EXPECT_EQ(prompter.messages().value(0).section('\n', 0, 0), "Sipariş hatasız bir şekilde irsaliyeye çevrildi...");
  EXPECT_TRUE(w.cariKodu().isEmpty());  // the window is reset

  // One note of this customer, with the order's extra descriptions.
  EXPECT_EQ(sayi("select count(*) from TBLFATUIRS where FATIRS_NO='IRS000000000001' and FTIRSIP='3' and CARI_KODU=:c",
                 {{"c", kBakiyeCarisi}}),
            1);
  EXPECT_EQ(deger("select ACIK4 from TBLFATUEK where FATIRSNO='IRS000000000001' and FKOD='3'", {}, "ACIK4").toString(),
            "Aras Kargo");
  // Every note line names its order line; the order line took exactly that; stock fell by it.
  db::Query q(conn, db::Statement{"test.birlestirme.kalem",
                                  "select STOK_KODU,STHAR_SIPNUM,STRA_SIPKONT,STHAR_GCMIK from TBLSTHAR"
                                  " where FISNO='IRS000000000001' and STHAR_FTIRSIP='3'"});
  q.open();
  QSet<QString> siparisler;
  int kalem = 0;
  while (q.next()) {
    ++kalem;
    const QString anahtar = q.str("STHAR_SIPNUM") + '/' + QString::number(q.integer("STRA_SIPKONT"));
    siparisler << q.str("STHAR_SIPNUM");
    EXPECT_DOUBLE_EQ(teslim(q.str("STHAR_SIPNUM"), q.integer("STRA_SIPKONT")) - teslimOnce.value(anahtar),
                     q.real("STHAR_GCMIK"))
        << anahtar.toStdString();
    kesilen[q.str("STOK_KODU")] += q.real("STHAR_GCMIK");
  }
  EXPECT_EQ(siparisler, (QSet<QString>{kIlkSiparis, kIkinciSiparis}));
  EXPECT_LT(kalem, once.size());  // the out-of-stock lines stayed out
  for (auto it = stokOnce.cbegin(); it != stokOnce.cend(); ++it) {
    SCOPED_TRACE(it.key().toStdString());
    EXPECT_LE(kesilen.value(it.key()), std::max(0.0, it.value()));  // never more than the stock
    EXPECT_DOUBLE_EQ(stok(it.key()), it.value() - kesilen.value(it.key()));
  }
  // The scratch rows of the delivered products are gone; the marks were not asked for.
  EXPECT_LT(sayi("select count(*) from tb_siparis_temp"), tempOnce);
  EXPECT_EQ(sayi("select count(*) from tb_siparisbakiyeislem where durum='A' and islem='SEVK'"), 2);
}

TEST_F(SiparisBirlestirmeTest, MarkedLineListsOnceAndItsMarksCloseWithTheDispatch) {
  bakiye::TfrmSiparisBirlestirme w(baglam());
  w.cariIleAc(kBakiyeCarisi, true);
  // Two open "SEVK" marks on one line: one row.
  ASSERT_EQ(w.grdSiparis()->rowCount(), 1);
  w.satirlariSec({0});
  prompter.answer(true);
  w.btnIrsaliyeOlusturClick();
  ASSERT_EQ(w.sonSonuc().durum, bakiye::IrsaliyeSonucu::Olusturuldu) << w.sonSonuc().mesaj.toStdString();
  EXPECT_EQ(sayi("select count(*) from tb_siparisbakiyeislem where durum='A' and islem='SEVK'"), 0);
  EXPECT_EQ(sayi("select count(*) from tb_siparisbakiyeislem where durum='K' and kapatan_kullanici=:k"
                 " and kapatma_tarihi is not null",
                 {{"k", user.PlasiyerKodu}}),
            2);
  EXPECT_EQ(sayi("select count(*) from tb_siparisbakiyeislem where durum='A' and islem='IPTAL'"), 1);
}

TEST_F(SiparisBirlestirmeTest, RefusedInputLeavesEverythingAsItWas) {
  const QVector<AcikSatir> satirlar = acikSatirlar();
  QVector<AcikSatir> stoksuz;
  for (const AcikSatir& s : satirlar)
    if (s.kesilecek <= 0) stoksuz << s;
  ASSERT_FALSE(stoksuz.isEmpty());
  const double notlar = sayi("select count(*) from TBLFATUIRS");

  // Only lines without stock: told before any question.
  bakiye::TfrmSiparisBirlestirme w(baglam());
  w.cariIleAc(kBakiyeCarisi, false);
  QVector<int> sifir;
  for (int r = 0; r < w.grdSiparis()->rowCount(); ++r)
    if (bakiye::satirOku(*w.grdSiparis()->rowSet(), r).kesilecek <= 0) sifir << r;
  w.satirlariSec(sifir);
  w.btnIrsaliyeOlusturClick();
  EXPECT_EQ(prompter.lastMessage(), "Teslim edilecek stok bulunamadı......");
  EXPECT_TRUE(prompter.questions().isEmpty());

  // A typed order number is data: '%' matches no order.
  w.edtSiparisNoKutusu()->setText("%");
  w.btnStoklariGetirClick();
  EXPECT_EQ(w.grdSiparis()->rowCount(), 0);
  EXPECT_EQ(sayi("select count(*) from TBLSIPAMAS where FATIRS_NO like '%'"), sayi("select count(*) from TBLSIPAMAS"));

  // The ERP failing after the first line: no note, no delivery, marks and scratch rows kept.
  QVector<AcikSatir> stoklu;
  for (const AcikSatir& s : satirlar)
    if (s.kesilecek > 0) stoklu << s;
  const double temp = sayi("select count(*) from tb_siparis_temp");
  const double teslimOnce = teslim(stoklu[0].fisNo, stoklu[0].sira);
  {
    erp::ErpArizasi ariza(erp::ArizaNoktasi::Kaydet, 1);
    bakiye::IrsaliyeOlusturucu o(conn, props, user);
    bakiye::IrsaliyeGirdi g;
    g.cariKod = kBakiyeCarisi;
    g.isaretler = true;
    const auto r = o.olustur(stoklu, g);
    EXPECT_EQ(r.durum, bakiye::IrsaliyeSonucu::Hata);
  }
  EXPECT_EQ(sayi("select count(*) from TBLFATUIRS"), notlar);
  EXPECT_EQ(teslim(stoklu[0].fisNo, stoklu[0].sira), teslimOnce);
  EXPECT_EQ(sayi("select count(*) from tb_siparis_temp"), temp);
  EXPECT_EQ(sayi("select count(*) from tb_siparisbakiyeislem where durum='A'"), 3);

  // A branch the ERP user does not serve: refused, nothing written.
  calistir("update TBLERPKULLANICI set SUBELER='1,2'", {});
  bakiye::IrsaliyeOlusturucu o(conn, props, user);
  bakiye::IrsaliyeGirdi g;
  g.cariKod = kBakiyeCarisi;
  const auto r = o.olustur(stoklu, g);
  EXPECT_EQ(r.durum, bakiye::IrsaliyeSonucu::Hata);
  EXPECT_EQ(sayi("select count(*) from TBLFATUIRS"), notlar);
}

TEST_F(SiparisBirlestirmeTest, LinesDeliveredMeanwhileAreTrimmedOrRefused) {
  QVector<AcikSatir> satirlar;
  for (const AcikSatir& s : acikSatirlar())
    if (s.kesilecek > 0 && s.kalan >= 2) satirlar << s;
  ASSERT_GE(satirlar.size(), 2);
  // Another dispatch took all of the first line and one of the second after the list was read.
  calistir("update TBLSIPATRA set FIRMA_DOVTUT=STHAR_GCMIK where FISNO=:f and STRA_SIPKONT=:s",
           {{"f", satirlar[0].fisNo}, {"s", satirlar[0].sira}});
  calistir("update TBLSIPATRA set FIRMA_DOVTUT=FIRMA_DOVTUT+1 where FISNO=:f and STRA_SIPKONT=:s",
           {{"f", satirlar[1].fisNo}, {"s", satirlar[1].sira}});
  const double ikinci = teslim(satirlar[1].fisNo, satirlar[1].sira);
  const double acik = sayi("select STHAR_GCMIK-FIRMA_DOVTUT from TBLSIPATRA where FISNO=:f and STRA_SIPKONT=:s",
                           {{"f", satirlar[1].fisNo}, {"s", satirlar[1].sira}});
  bakiye::IrsaliyeOlusturucu o(conn, props, user);
  bakiye::IrsaliyeGirdi g;
  g.cariKod = kBakiyeCarisi;
  const auto r = o.olustur({satirlar[0], satirlar[1]}, g);
  ASSERT_EQ(r.durum, bakiye::IrsaliyeSonucu::Olusturuldu) << r.mesaj.toStdString();
  EXPECT_EQ(r.kalemSayisi, 1);
  EXPECT_GE(r.degisenler.size(), 1);
  EXPECT_LE(teslim(satirlar[1].fisNo, satirlar[1].sira) - ikinci, acik);
  EXPECT_EQ(sayi("select count(*) from TBLSIPATRA where FIRMA_DOVTUT>STHAR_GCMIK"), 0);

  // Both taken: nothing to deliver, nothing written.
  const double notlar = sayi("select count(*) from TBLFATUIRS");
  const auto r2 = o.olustur({satirlar[0]}, g);
  EXPECT_EQ(r2.durum, bakiye::IrsaliyeSonucu::StokYok);
  EXPECT_EQ(sayi("select count(*) from TBLFATUIRS"), notlar);
}

TEST_F(SiparisBirlestirmeTest, ControlSheetNamesTheNoteItsOrdersAndLines) {
  const QVector<AcikSatir> satirlar = acikSatirlar();
  QVector<AcikSatir> stoklu;
  for (const AcikSatir& s : satirlar)
    if (s.kesilecek > 0) stoklu << s;
  bakiye::IrsaliyeOlusturucu o(conn, props, user);
  bakiye::IrsaliyeGirdi g;
  g.cariKod = kBakiyeCarisi;
  g.belgeNo = "IRS000000000009";
  ASSERT_EQ(o.olustur(stoklu, g).durum, bakiye::IrsaliyeSonucu::Olusturuldu);
  bakiye::KontrolFisi fis;
  ASSERT_TRUE(fis.hazirla(conn, "IRS000000000009", kBakiyeCarisi, "DESTEK"));
  EXPECT_EQ(fis.siparisNumaralari(), QStringLiteral(" %1 %2").arg(kIlkSiparis, kIkinciSiparis));
  EXPECT_EQ(fis.rapor().rowCount("kalem"), stoklu.size());
  const QString html = fis.rapor().html();
  EXPECT_TRUE(html.contains("S İ P A R İ Ş  K O N T R O L  F İ Ş İ"));
  EXPECT_TRUE(html.contains("PLASİYER   :  PLS01"));
  EXPECT_TRUE(html.contains("Aras Kargo"));
  EXPECT_FALSE(bakiye::KontrolFisi().hazirla(conn, "IRS000000000009", "120.01.0002", "DESTEK"));
}

}  // namespace
