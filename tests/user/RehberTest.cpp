// The lookup dialog: every kind finds its rows by a text typed in either letter case with
// Turkish letters and returns its column; typed wildcards keep their meaning, quotes are data; a
// restriction limits the rows; a dialog left without a choice returns nothing.
#include "core/AppContext.h"
#include "core/db/Query.h"
#include "tests/support/StandinFixture.h"
#include "ui/common/Rehber.h"
#include "ui/common/grid/Grid.h"

#include <QLineEdit>
#include <QSet>
#include <QTableView>
#include <QTest>

namespace {

class RehberTest : public testsupport::StandinTest {
 protected:
  void SetUp() override {
    StandinTest::SetUp();
    App() = AppContext{};
  }
  void calistir(const char* sql, const QVariantMap& p = {}) {
    db::Query q(conn, db::Statement{"test.Rehber", sql});
    for (auto it = p.cbegin(); it != p.cend(); ++it) q.bind(it.key(), it.value());
    q.exec();
  }
  void cari(const QString& kod, const QString& isim, const QString& il = QString::fromUtf8("ÇANAKKALE")) {
    calistir("INSERT INTO tb_carisabit (CARI_KOD, CARI_ISIM, IL, ILCE, PLASIYER_KODU, GRUP_KODU, KOSUL_KODU)"
             " VALUES (:KOD, :ISIM, :IL, 'Merkez', 'PLS02', :KOD, 'K9')",
             {{"KOD", kod}, {"ISIM", isim}, {"IL", il}});
  }
  // Runs a search of `tur` with the given boxes filled; the dialog stays for further steps.
  std::unique_ptr<TBaseRehberForm> ara(TRehberListType tur, const QList<QPair<QString, QString>>& kutular,
                                       const RehberKisiti& kisit = {}) {
    auto frm = std::make_unique<TBaseRehberForm>(conn);
    frm->KisitEkle(kisit);
    frm->TuruUygula(tur);
    for (const auto& [alan, metin] : kutular) {
      QLineEdit* kutu = frm->bulKutusu(alan);
      EXPECT_NE(kutu, nullptr) << alan.toStdString();
      if (kutu) kutu->setText(metin);
    }
    frm->btnBulClick();
    return frm;
  }
  static QSet<QString> sutun(TBaseRehberForm& frm, const QString& alan) {
    QSet<QString> out;
    frm.grdRehber()->model()->fetchAll();
    for (int r = 0; r < frm.grdRehber()->rowCount(); ++r) out << frm.grdRehber()->model()->row(r).str(alan);
    return out;
  }
};

TEST_F(RehberTest, EveryKindFindsWithTurkishLettersAndReturnsItsColumn) {
  cari("TST.0001", QString::fromUtf8("ÇAĞLAYAN IŞIKLAR ŞİMŞEK OTO"));
  calistir("INSERT INTO tb_sepet (cari_kodu, stok_kodu, miktar, plasiyermi, plasiyer_kodu, terminal_no, kayit_id)"
           " SELECT 'TST.0001', STOK_KODU, 3, 'E', 'PLS02', 1, 'PLS02' FROM TB_STOKSABIT LIMIT 2");
  calistir("INSERT INTO TB_STOKSABIT (STOK_KODU, STOK_ADI, MARKA, ANA_GRUP, ALT_GRUP1, MUADILID)"
           " VALUES ('TST-ŞĞ-01', 'ŞANZIMAN YAĞ KEÇESİ ÖZEL', 'ÖZGÜLER ŞAFT', '01', '0101', 9901)");
  calistir("INSERT INTO tb_tamamlayici_urun (tamamlayici_id, aciklama) VALUES (9902, 'ÇİFT ŞANZIMAN KEÇE SETİ')");
  calistir("INSERT INTO TB_MARKA (MARKA, MARKA_KODU) VALUES ('ÖZGÜLER ŞAFT', 'OZG')");
  calistir("INSERT INTO TBLSIPAMAS (FATIRS_NO, FTIRSIP, CARI_KODU, TARIH)"
           " VALUES ('S-TST-0001', '6', 'TST.0001', '2026-01-05')");

  struct Tur {
    TRehberListType tur;
    const char* kaynak;
    const char* donus;
    const char* alan;   // the box typed into
    const char* yazi;   // typed in another letter case than stored
    const char* bekle;  // the value the chosen row gives back
  };
  const Tur turler[] = {
      {rbCari, "VW_CARIBAKIYE where 1=1", "cari_kod", "cari_isim", "çağlayan ışıklar şimşek", "TST.0001"},
      {rbStok, "vw_liste where 1=1", "stok_kodu", "stok_adi", "şanzıman yağ keçesi", "TST-ŞĞ-01"},
      {rbPlsAcikSepet, "vw_pls_aciksepet where 1=1", "cari_kodu", "cari_isim", "çağlayan ışık", "TST.0001"},
      {rbTumAcikSepet, "vw_pls_aciksepet where 1=1", "cari_kodu", "il", "çanakkale", "TST.0001"},
      {rbMusteriAcikSepet, "vw_musteri_aciksepet where 1=1", "cari_kodu", "cari_isim", "ışıklar şimşek", "TST.0001"},
      {rbBekleyenSip, "VW_SIPARIS_TESLIM where 1=1", "sipno", "cari_isim", "Çağlayan Işıklar", "S-TST-0001"},
      {rbMusteriSiparis, "VW_MUSTERI_SIPARIS where 1=1", "FATIRS_NO", "CARI_ISIM", "çağlayan", "S-TST-0001"},
      {rbMuadil, "vw_liste where 1=1", "MUADIL_GRUP", "stok_adi", "ŞANZIMAN YAĞ KEÇESİ ÖZEL", "9901"},
      {rbTamamlayici, "TB_TAMAMLAYICI_URUN WHERE 1=1", "TAMAMLAYICI_ID", "ACIKLAMA", "çift şanzıman", "9902"},
      {rbMusteri, "VW_CARI where 1=1", "cari_kod", "cari_isim", "ışıklar şimşek oto", "TST.0001"},
      {rbMarka, "VW_MARKA where 1=1", "MARKA", "MARKA", "özgüler şaft", "ÖZGÜLER ŞAFT"},
  };
  ASSERT_EQ(int(std::size(turler)), RehberTurleri().size()) << "one case per kind";
  for (const Tur& t : turler) {
    const QString ad = RehberTuruBilgisi(t.tur).baslik + QStringLiteral(" (%1)").arg(int(t.tur));
    auto frm = ara(t.tur, {{QString::fromUtf8(t.alan), QString::fromUtf8(t.yazi)}});
    EXPECT_EQ(frm->TableName, QString::fromUtf8(t.kaynak)) << ad.toStdString();
    EXPECT_EQ(frm->ReturnField, QString::fromUtf8(t.donus)) << ad.toStdString();
    ASSERT_EQ(frm->grdRehber()->rowCount(), 1) << ad.toStdString();
    frm->btnEvetClick();
    EXPECT_EQ(frm->result(), QDialog::Accepted) << ad.toStdString();
    EXPECT_EQ(frm->ReturnValue, QString::fromUtf8(t.bekle)) << ad.toStdString();
  }
}

// Typed wildcards keep their meaning (users type "BOSCH%FİLTRE" on purpose), while a quote is
// only a character: the text is a bound value. The code box (a second, AND-ed condition) keeps
// the search to the test's customers.
TEST_F(RehberTest, TypedWildcardsWorkAndQuotesAreData) {
  const char* const isimler[] = {"AHMET'İN OTO", "AHMETIN OTO", "%50 İNDİRİM OTO", "150 İNDİRİM OTO",
                                 "FREN_SET OTO", "FRENXSET OTO", "ÖZEL OTO"};
  for (int i = 0; i < int(std::size(isimler)); ++i)
    cari(QStringLiteral("TSTX.%1").arg(i), QString::fromUtf8(isimler[i]));
  struct Durum {
    const char* yazi;
    QSet<QString> bekle;
  };
  const Durum durumlar[] = {
      {"ahmet'in", {"AHMET'İN OTO"}},
      {"ahmet%oto", {"AHMET'İN OTO", "AHMETIN OTO"}},
      {"%50 i", {"%50 İNDİRİM OTO", "150 İNDİRİM OTO"}},
      {"fren_set", {"FREN_SET OTO", "FRENXSET OTO"}},
      {"frenxset", {"FRENXSET OTO"}},
      {"' or 1=1 --", {}},
  };
  for (const Durum& d : durumlar) {
    auto frm = ara(rbCari, {{"cari_kod", "TSTX."}, {"cari_isim", QString::fromUtf8(d.yazi)}});
    EXPECT_EQ(sutun(*frm, "cari_isim"), d.bekle) << d.yazi;
  }
}

// The restriction lines follow the find conditions; two lines never run together.
TEST_F(RehberTest, RestrictionLimitsTheRows) {
  const RehberKisiti kisit{{"AND PLASIYER_KODU = 'PLS03'", "AND IL = 'ANKARA'"}, {}};
  auto frm = ara(rbCari, {}, kisit);
  const QSet<QString> pls = sutun(*frm, "PLASIYER_KODU");
  const QSet<QString> il = sutun(*frm, "il");
  ASSERT_FALSE(pls.isEmpty());
  EXPECT_EQ(pls, QSet<QString>{"PLS03"});
  EXPECT_EQ(il, QSet<QString>{"ANKARA"});
}

// "Tamam" before a search or on an empty result keeps the dialog open; "İptal" returns nothing.
TEST_F(RehberTest, NoChoiceReturnsNothing) {
  TBaseRehberForm frm(conn);
  frm.TuruUygula(rbMarka);
  frm.btnEvetClick();
  EXPECT_EQ(frm.result(), 0) << "no query yet";
  frm.bulKutusu("MARKA")->setText(QStringLiteral("böyle bir marka yok"));
  frm.btnBulClick();
  EXPECT_TRUE(frm.sorguAcik());
  frm.btnEvetClick();
  EXPECT_EQ(frm.result(), 0) << "an empty result";
  frm.btnHayirClick();
  EXPECT_EQ(frm.result(), QDialog::Rejected);
  EXPECT_TRUE(frm.ReturnValue.isEmpty());
}

// Enter in a find box searches ("Bul" is the default button); Enter in the grid chooses the
// focused row.
TEST_F(RehberTest, EnterSearchesInABoxAndChoosesInTheGrid) {
  TBaseRehberForm frm(conn);
  frm.TuruUygula(rbMarka);
  frm.show();
  QLineEdit* kutu = frm.bulKutusu("MARKA");
  kutu->setFocus();
  QTest::keyClicks(kutu, QStringLiteral("a"));
  QTest::keyClick(kutu, Qt::Key_Return);
  ASSERT_TRUE(frm.sorguAcik());
  ASSERT_GT(frm.grdRehber()->rowCount(), 0);
  EXPECT_TRUE(frm.isVisible());
  frm.grdRehber()->setCurrentCell(frm.grdRehber()->rowCount() - 1, "MARKA");
  const QString secilen = frm.grdRehber()->currentRowData().str("MARKA");
  QTest::keyClick(frm.grdRehber()->view(), Qt::Key_Return);
  EXPECT_EQ(frm.result(), QDialog::Accepted);
  EXPECT_EQ(frm.ReturnValue, secilen);
}

}  // namespace
