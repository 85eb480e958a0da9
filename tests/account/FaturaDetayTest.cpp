// The invoice detail window opened from a statement row: header, lines with their discounts,
// extra texts, totals, its e-document and its print on the firm's form.
#include "account/CariHareketSayfasi.h"
#include "account/FrmFaturaDetay.h"
#include "core/ProgramUser.h"
#include "core/Properties.h"
#include "tests/account/HesapFixture.h"
#include "tests/support/PdfText.h"
#include "ui/common/ScriptedPrompter.h"
#include "ui/common/grid/Grid.h"
#include "ui/common/report/ReportOutput.h"

#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QUrlQuery>

namespace {

using testsupport::HesapTest;

class FaturaDetayTest : public HesapTest {
 protected:
  void SetUp() override {
    HesapTest::SetUp();
    props = std::make_unique<TProperties>(ayarlar.path());
    user.CariKodu = "TST.0001";
    user.Cariisim = QString::fromUtf8("TEST OTOMOTİV");
    // Two products of the catalogue for the lines.
    db::Query u(conn, db::Statement{"test.urun", "SELECT STOK_KODU, STOK_ADI FROM TB_STOKSABIT ORDER BY rowid LIMIT 2"});
    u.open();
    while (u.next()) urunler << u.str("STOK_KODU");
    ASSERT_EQ(urunler.size(), 2);

    // F2 of the statement (40 days ago) as the ERP keeps it: written at 14:25, two lines, a
    // general discount, its extra texts and an electronic document.
    const QString tarih = bugun.addDays(-40).toString(Qt::ISODate) + QStringLiteral(" 14:25:00.000");
    calistir("INSERT INTO TBLFATUIRS (FATIRS_NO, FTIRSIP, CARI_KODU, TARIH, TIPI, ACIKLAMA, SUBE_KODU, KOD1, KOD2,"
             " KDV_DAHILMI, KAYITTARIHI, KOSULKODU, FATKALEM_ADEDI, BRUTTUTAR, SAT_ISKT, GEN_ISK1O, GEN_ISK1T, KDV,"
             " GENELTOPLAM, ODEMEGUNU, ODEMETARIHI) VALUES ('F2', '1', 'TST.0001', :T, 2, 'Satış Faturası', 0, 'PLS09',"
             " 'B2B', 'H', :T, 'K9', 7, 1250, 205, 5, 52.25, 198.55, 1191.30, 30, :V)",
             {{"T", tarih}, {"V", bugun.addDays(-10).toString(Qt::ISODate)}});
    satir("F2", "1", "C", 0, urunler[0], 2, 400, 320, 0.0002, 1);
    satir("F2", "1", "C", 0, urunler[1], 5, 90, 81, 0.0001, 2);
    calistir("INSERT INTO TBLFATUEK (FATIRSNO, FKOD, CKOD, SUBE_KODU, ACIK1, ACIK2, ACIK3, ACIK4)"
             " VALUES ('F2', '1', 'TST.0001', 0, '3', 'MNG Kargo', 'H', 'Hemen')");
    calistir("INSERT INTO TB_EBELGE (BELGE_NO, CARI_KOD, TIPI, UUID) VALUES ('F2', 'TST.0001', 'EFATURA', 'u-1-2')");
    // A return (purchase kind) with an electronic document: it has no page on the portal.
    hareket("TST.0001", bugun.addDays(-3), QVariant(), "R1", "C", 0.0, 120.0);
    calistir("INSERT INTO TBLFATUIRS (FATIRS_NO, FTIRSIP, CARI_KODU, TARIH, TIPI, SUBE_KODU, BRUTTUTAR, KDV, GENELTOPLAM)"
             " VALUES ('R1', '2', 'TST.0001', :T, 4, 0, 100, 20, 120)",
             {{"T", bugun.addDays(-3).toString(Qt::ISODate)}});
    satir("R1", "2", "G", 0, urunler[0], 1, 100, 100, 0, 1);
    calistir("INSERT INTO TB_EBELGE (BELGE_NO, CARI_KOD, TIPI, UUID) VALUES ('R1', 'TST.0001', 'EFATURA', 'u-9')");

    sayfa = std::make_unique<TCariHareketSayfasi>(conn, user, *props, nullptr);
    sayfa->faturaDetayAc = [this](const FaturaAcma& f) {
      frm = std::make_unique<TFrmFaturaDetay>(conn, *props);
      frm->FaturaNo = f.belgeNo;
      frm->CariKodu = f.cariKod;
      frm->fTarih = f.tarih;
      frm->setCariIsim(f.cariAdi);
      frm->raporGoster = [this](const report::Report& r, const QString&) { raporlar.push_back(r); };
      frm->adresAc = [this](const QUrl& u) { adresler << u; };
      frm->FormShow();
    };
    props->AylikBorcGoster = false;
    sayfa->btnCariHesapClick();
  }
  void calistir(const char* sql, const QVariantMap& p = {}) {
    db::Query q(conn, db::Statement{"test.fatura", sql});
    for (auto it = p.cbegin(); it != p.cend(); ++it) q.bind(it.key(), it.value());
    q.exec();
  }
  void satir(const char* no, const char* tur, const char* gc, int sube, const QString& stok, double miktar, double bf,
             double nf, double isk1, int sira) {
    db::Query q(conn, db::Statement{"test.fatura.satir",
                                    "INSERT INTO TBLSTHAR (STOK_KODU, FISNO, STHAR_FTIRSIP, STHAR_GCKOD, STHAR_GCMIK,"
                                    " STHAR_CARIKOD, STHAR_ACIKLAMA, SUBE_KODU, STHAR_BF, STHAR_NF, STHAR_SATISK, SIRA)"
                                    " VALUES (:S, :F, :T, :G, :M, 'TST.0001', 'TST.0001', :SB, :BF, :NF, :I, :SR)"});
    q.bind("S", stok).bind("F", no).bind("T", tur).bind("G", gc).bind("M", miktar).bind("SB", sube);
    q.bind("BF", bf).bind("NF", nf).bind("I", isk1).bind("SR", sira).exec();
  }
  // Double-clicks the "Açıklama" cell of the statement row of `belge`.
  void ac(const QString& belge) {
    grid::Grid* g = sayfa->grdCarihareket();
    g->model()->fetchAll();
    for (int i = 0; i < g->rowCount(); ++i)
      if (g->model()->row(i).str("BELGE_NO") == belge) sayfa->grdCarihareketViewCellDblClick(i, "ACIKLAMA");
  }

  QTemporaryDir ayarlar;
  std::unique_ptr<TProperties> props;
  TProgramUser user;
  ScriptedPrompter prompter;
  std::unique_ptr<TCariHareketSayfasi> sayfa;
  std::unique_ptr<TFrmFaturaDetay> frm;
  QStringList urunler;
  std::vector<report::Report> raporlar;
  QList<QUrl> adresler;
};

TEST_F(FaturaDetayTest, StatementRowOpensTheWholeInvoiceAndPrintsIt) {
  ac("F2");
  ASSERT_TRUE(frm);
  EXPECT_TRUE(prompter.messages().isEmpty()) << prompter.lastMessage().toStdString();
  // The header, though its date carries a time of day and the statement's only the day.
  EXPECT_EQ(frm->kutu("FATIRS_NO"), "F2");
  EXPECT_EQ(frm->kutu("TARIH"), bugun.addDays(-40).toString("dd.MM.yyyy"));
  EXPECT_EQ(frm->kutu("CARI_KODU"), "TST.0001");
  EXPECT_EQ(frm->kutu("cxDBTextEdit4"), QString::fromUtf8("TEST OTOMOTİV"));
  EXPECT_EQ(frm->kutu("TIPI"), QString::fromUtf8("Açık"));
  EXPECT_EQ(frm->kutu("KOSULKODU"), "K9");
  EXPECT_EQ(frm->kutu("ACIK2"), "MNG Kargo");
  EXPECT_EQ(frm->kutu("ACIK4"), "Hemen");
  // Totals: "Ara Toplam" is the grand total less the VAT.
  EXPECT_EQ(frm->kutu("BRUTTUTAR"), "1.250,00");
  EXPECT_EQ(frm->kutu("SAT_ISKT"), "205,00");
  EXPECT_EQ(frm->kutu("GEN_ISK1O"), "5,00");
  EXPECT_EQ(frm->kutu("ARATOPLAM"), "992,75");
  EXPECT_EQ(frm->kutu("KDV"), "198,55");
  EXPECT_EQ(frm->kutu("GENELTOPLAM"), "1.191,30");
  EXPECT_EQ(frm->kutu("ODEMEGUNU"), "30");
  EXPECT_EQ(frm->kutu("serit_FATKALEM_ADEDI"), "7");
  // Lines in their order, the first discount from the ERP's scale, gross and net amounts.
  grid::Grid* g = frm->grdFaturaSatir();
  ASSERT_EQ(g->rowCount(), 2);
  const struct {
    double isk1, brut, net;
  } beklenen[] = {{20, 800, 640}, {10, 450, 405}};
  for (int i = 0; i < 2; ++i) {
    const grid::GridRow r = g->model()->row(i);
    EXPECT_EQ(r.str("STOK_KODU"), urunler[i]);
    EXPECT_NEAR(r.real("ISK1"), beklenen[i].isk1, 1e-9);
    EXPECT_DOUBLE_EQ(r.real("BRUT_TUTAR"), beklenen[i].brut);
    EXPECT_DOUBLE_EQ(r.real("NETTUTAR"), beklenen[i].net);
  }
  EXPECT_EQ(g->model()->data(g->model()->index(0, g->columnIndex("ISK1"))).toString(), "20,00");

  // The e-document of a sales invoice opens on the portal of the server's settings with its
  // identifier; without a portal address the user is told which setting is missing.
  EXPECT_FALSE(frm->btnEBelge()->isHidden());
  props->EBelgeAdres.clear();
  frm->btnEBelgeClick();
  EXPECT_TRUE(adresler.isEmpty());
  EXPECT_EQ(prompter.lastMessage(), QString::fromUtf8(kEBelgeAdresiYok));
  props->EBelgeAdres = "https://ebelge.ornek.test/portal";
  frm->btnEBelgeClick();
  ASSERT_EQ(adresler.size(), 1);
  EXPECT_EQ(adresler[0].host(), "ebelge.ornek.test");
  const QUrlQuery q(adresler[0]);
  EXPECT_EQ(q.queryItemValue("uuid"), "u-1-2");
  EXPECT_EQ(q.queryItemValue("Tip"), "EFATURA");
  EXPECT_EQ(q.queryItemValue("MusteriId"), props->MusteriID);

  // The print on the firm's form, read back from the PDF.
  frm->btnBasimClick();
  ASSERT_EQ(raporlar.size(), 1u);
  QTemporaryDir dir;
  const QString pdf = dir.filePath("fatura.pdf");
  ASSERT_TRUE(report::writePdf(raporlar[0], pdf));
  const QString text = testsupport::pdfText(pdf);
  if (qEnvironmentVariableIsSet("KAVLENA_SCREENSHOTS")) QFile::copy(pdf, QStringLiteral("/tmp/fatura.pdf"));
  for (const char* parca : {"TST.0001", "TEST OTOMOTİV", "Sanayi Sitesi 1. Blok", "Ostim / ANKARA", "F2",
                            "YALNIZ : BİNYÜZDOKSANBİR.TL / OTUZ.KR", "BRÜT TOPLAM", "1.250,00", "SATIR İSKONTO",
                            "205,00", "52,25", "ARA TOPLAM", "992,75", "K.D.V.", "198,55", "GENEL TOPLAM", "1.191,30",
                            "800,00", "450,00", "20,00", "P09-FROI", "Sayfa 1 / 1"})
    EXPECT_TRUE(text.contains(QString::fromUtf8(parca))) << parca << "\n" << text.toStdString();
  EXPECT_TRUE(text.contains(urunler[0])) << text.toStdString();
}

TEST_F(FaturaDetayTest, ReturnHasNoPortalPageAndAMissingNumberIsSaid) {
  ac("R1");
  ASSERT_TRUE(frm);
  EXPECT_EQ(frm->kutu("TIPI"), QString::fromUtf8("İade"));
  ASSERT_EQ(frm->grdFaturaSatir()->rowCount(), 1);  // a return's lines come in: G/F
  EXPECT_TRUE(frm->btnEBelge()->isHidden());
  frm->btnEBelgeClick();
  EXPECT_TRUE(adresler.isEmpty());

  // F1 is in the statement but the ERP has no such document (any more).
  frm.reset();
  ac("F1");
  ASSERT_TRUE(frm);
  EXPECT_EQ(frm->kutu("FATIRS_NO"), "");
  EXPECT_EQ(frm->grdFaturaSatir()->rowCount(), 0);
  EXPECT_TRUE(frm->btnEBelge()->isHidden());
  ASSERT_EQ(prompter.messages().size(), 1);
  EXPECT_TRUE(prompter.lastMessage().startsWith(QString::fromUtf8("F1 numaralı belge bulunamadı.")));
  frm->btnBasimClick();
  EXPECT_TRUE(raporlar.empty());
}

}  // namespace
