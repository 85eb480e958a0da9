// A salesman's visit with its collections: saved on the window's day, listed, totalled with the
// weighted due date, deleted only by their owner; and the visit list and the analysis.
#include "account/FrmTahsilat.h"
#include "account/TahsilatSayfalari.h"
#include "core/ProgramUser.h"
#include "core/Properties.h"
#include "tests/account/HesapFixture.h"
#include "ui/common/ListPage.h"
#include "ui/common/ScriptedPrompter.h"
#include "ui/common/grid/Grid.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

namespace {

using testsupport::HesapTest;

class TahsilatTest : public HesapTest {
 protected:
  void SetUp() override {
    HesapTest::SetUp();
    props = std::make_unique<TProperties>(ayarlar.path());
    user.Plasiyermi = "E";
    user.PlasiyerKodu = "PLS09";
    user.CariPlasiyerKodu = "PLS09";
  }
  std::unique_ptr<TfrmTahsilat> pencere(const QDate& gun) {
    auto f = std::make_unique<TfrmTahsilat>(conn, user, *props);
    f->fCariKod = "TST.0001";
    f->fCariIsim = QString::fromUtf8("TEST OTOMOTİV");
    f->fdate = gun;
    f->FormShow();
    return f;
  }
  void gir(TfrmTahsilat& f, const char* sekil, const QDate& vade, const char* tutar) {
    f.cmbTahsilatSekli()->setCurrentText(QString::fromUtf8(sekil));
    f.dtVade()->setDate(vade);
    f.numTutar()->setText(QString::fromLatin1(tutar));
    f.btnKaydetClick();
  }
  int adet(const char* sql) {
    db::Query q(conn, db::Statement{"test.adet", sql});
    q.open();
    return q.next() ? q.integer("N") : -1;
  }

  QTemporaryDir ayarlar;
  std::unique_ptr<TProperties> props;
  TProgramUser user;
  ScriptedPrompter prompter;
};

TEST_F(TahsilatTest, CollectionsOfTheWindowsDaySavedListedTotalledDeleted) {
  const QDate dun = bugun.addDays(-1);
  auto f = pencere(dun);
  EXPECT_TRUE(f->ziyaret()->ziyaretYeni());
  gir(*f, "Çek", bugun.addDays(10), "1.000,00");
  gir(*f, "Senet", bugun.addDays(30), "3000");
  // Recorded on the window's day, so both show here although it is not today's window.
  ASSERT_EQ(f->grdTahsilat()->rowCount(), 2);
  EXPECT_EQ(f->belgeAdedi(), "2");
  EXPECT_EQ(f->toplam(), "4000");
  EXPECT_EQ(f->ortalamaVade(), bugun.addDays(25).toString("dd.MM.yyyy"));
  EXPECT_EQ(f->numTutar()->text(), "0,00");  // the entry line is reset
  if (qEnvironmentVariableIsSet("KAVLENA_SCREENSHOTS")) {
    f->show();
    f->grab().save(QStringLiteral("/tmp/tahsilat.png"));
  }
  EXPECT_EQ(f->cmbTahsilatSekli()->currentText(), "Nakit");

  // Bad amounts record nothing: a text that is no number is said, 0 silently refused.
  gir(*f, "Nakit", bugun, "1,2,3");
  EXPECT_EQ(prompter.messages().size(), 1);
  gir(*f, "Nakit", bugun, "0");
  EXPECT_EQ(f->grdTahsilat()->rowCount(), 2);
  f->numTutar()->clear();
  QTest::keyClicks(f->numTutar(), "12ab");
  EXPECT_EQ(f->numTutar()->text(), "12");

  // "Havale" after "Çek": today, locked.
  f->cmbTahsilatSekli()->setCurrentText(QString::fromUtf8("Çek"));
  EXPECT_TRUE(f->dtVade()->isEnabled());
  f->dtVade()->setDate(bugun.addDays(40));
  f->cmbTahsilatSekli()->setCurrentText("Havale");
  EXPECT_FALSE(f->dtVade()->isEnabled());
  EXPECT_EQ(f->dtVade()->date(), bugun);

  f->accept();  // with collections the new visit is saved without asking
  EXPECT_TRUE(prompter.questions().isEmpty());
  EXPECT_EQ(adet("SELECT COUNT(*) AS N FROM TB_ZIYARET WHERE cari_kod = 'TST.0001'"), 1);

  // The visit list of the salesman.
  QTabWidget pgc;
  TTahsilatSayfalari sayfalar(conn, user, *props, &pgc);
  sayfalar.dtBaslangic()->setDate(bugun.addDays(-5));
  sayfalar.dtBitis()->setDate(bugun);
  sayfalar.btnTahsilatGetirClick();
  grid::Grid* liste = sayfalar.tahsilListesi()->grid();
  ASSERT_EQ(liste->rowCount(), 1);
  EXPECT_EQ(liste->model()->row(0).str("CARI_KOD"), "TST.0001");
  EXPECT_EQ(liste->model()->row(0).str("PLASIYER_KODU"), "PLS09");
  EXPECT_DOUBLE_EQ(liste->model()->row(0).real("TAHSILAT"), 4000);
  EXPECT_EQ(liste->footerText("TAHSILAT"), "4.000,00");

  // The same day again from the list: the saved visit and its collections; deleting follows.
  QList<QDate> acilan;
  sayfalar.tahsilatAc = [&](const QString&, const QString&, const QDate& gun) { acilan << gun; };
  sayfalar.grdUListesiViewDblClick(0);
  ASSERT_EQ(acilan, QList<QDate>{dun});
  f = pencere(dun);
  EXPECT_FALSE(f->ziyaret()->ziyaretYeni());
  f->grdTahsilat()->setCurrentCell(0, "TL_MIKTAR");
  prompter.answer(true);
  f->mmKayitSilClick();
  EXPECT_EQ(prompter.questions().last(), QString::fromUtf8("Kayıt silinecek eminmisiniz.."));
  EXPECT_EQ(f->belgeAdedi(), "1");
  EXPECT_EQ(f->toplam(), "3000");
  EXPECT_EQ(f->ortalamaVade(), bugun.addDays(30).toString("dd.MM.yyyy"));
  f->grdTahsilat()->setCurrentCell(0, "TL_MIKTAR");
  prompter.answer(true);
  f->mmKayitSilClick();  // the last one: the status bar empties
  EXPECT_EQ(f->grdTahsilat()->rowCount(), 0);
  EXPECT_EQ(f->belgeAdedi(), "");
  EXPECT_EQ(f->toplam(), "");
  EXPECT_EQ(f->ortalamaVade(), "");
  f->accept();
}

TEST_F(TahsilatTest, OnlyTheOwnerDeletesAndAnEmptyNewVisitIsAskedFor) {
  {
    db::Query q(conn, db::Statement{"test.tahsilat",
                                    "INSERT INTO TB_TAHSILATLISTESI (TL_CARIKOD, TL_TARIH, TL_TAHSILATSEKLI, TL_VADE,"
                                    " TL_MIKTAR, TL_KAYDEDEN) VALUES ('TST.0001', :T, 'Nakit', :T, 500, 'PLS77')"});
    q.bind("T", bugun).exec();
  }
  auto f = pencere(bugun);
  ASSERT_EQ(f->grdTahsilat()->rowCount(), 1);
  f->grdTahsilat()->setCurrentCell(0, "TL_MIKTAR");
  prompter.answer(true);
  f->mmKayitSilClick();
  EXPECT_EQ(f->grdTahsilat()->rowCount(), 1);
  EXPECT_EQ(prompter.lastMessage(), QString::fromUtf8("Bu tahsilatı başka bir plasiyer kaydetmiş; silinemez."));
  // The statement itself refuses another's row, whatever the client asked.
  {
    db::Query q(conn, db::Statement{"test.sil", "delete from tb_tahsilatlistesi where tl_inckeyno=:inckeyno"
                                                " and tl_kaydeden=:kaydeden and tl_tarih=:tarih"});
    q.bind("inckeyno", f->grdTahsilat()->model()->row(0).integer("TL_INCKEYNO")).bind("kaydeden", "PLS09");
    q.bind("tarih", bugun);
    EXPECT_EQ(q.exec(), 0);
  }
  f->reject();
  // A customer without collections of his own on a new day: asked, and nothing saved on "no".
  auto g = pencere(bugun.addDays(-7));
  prompter.answer(false);
  g->reject();
  EXPECT_EQ(prompter.questions().last(), QString::fromUtf8("Ziyaret kaydı oluşturulsun mu?"));
  EXPECT_EQ(adet("SELECT COUNT(*) AS N FROM TB_ZIYARET WHERE cari_kod = 'TST.0001'"), 1);  // the day with PLS77's collection
}

TEST_F(TahsilatTest, AnalysisAgainstTheSales) {
  QTabWidget pgc;
  TTahsilatSayfalari sayfalar(conn, user, *props, &pgc);
  sayfalar.plasiyerleriDoldur({"PLS09"});
  sayfalar.btnTahsilatAnaliziClick();
  grid::Grid* g = sayfalar.analiz()->grid();
  ASSERT_EQ(g->rowCount(), 3);
  // TST.0001 and TST.0002 (PLS09): sales 1000 + 500 + 250 + 300 + 1234,50, collections 400 + 1000.
  EXPECT_NEAR(g->model()->row(0).real("MIKTAR"), 1400.0 / 3284.5 * 100, 0.01);
  EXPECT_DOUBLE_EQ(g->model()->row(1).real("MIKTAR"), 0);
}

}  // namespace
