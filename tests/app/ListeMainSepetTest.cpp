// The main window's basket: the page on tabSepet beside the customer panel, the search page's
// pick going through SiparisEkle, the basket page opened for a customer who was loaded.
#include "basket/SepetKontrolcu.h"
#include "catalogue/AramaKontrolcu.h"
#include "ui/common/CariKontrolcu.h"
#include "app/ListeMain.h"
#include "basket/SepetSayfasi.h"
#include "catalogue/AramaSayfasi.h"
#include "core/AppContext.h"
#include "core/DataListeModul.h"
#include "core/GorunurlukKurallari.h"
#include "core/MusteriYukle.h"
#include "core/Oturum.h"
#include "core/ProgramUser.h"
#include "core/db/Query.h"
#include "tests/support/AnaPencere.h"
#include "tests/support/StandinFixture.h"
#include "ui/common/CariPaneli.h"
#include "ui/common/Rehber.h"
#include "ui/common/ScriptedPrompter.h"
#include "ui/common/grid/Grid.h"

#include <QTemporaryDir>

namespace {

// Exercises the basket side of the main window. It checks where the basket page sits, how the
// search page's product pick is handled, the open-basket pickers for different user types, and how
// the basket grid follows column and permission settings. The first test logs the customer in by
// hand so it can check the layout before login. The second uses the base fixture's musteriGirisi.
// calistir runs one statement with named parameters against the test connection.
class ListeMainSepetTest : public testsupport::AnaPencereTest {
 protected:
  void calistir(const char* sql, const QVariantMap& p) {
    db::Query q(conn, db::Statement{"test.sepet", sql});
    // Binds each map entry under its own key. Every parameter the statement uses must be in the
    // map.
    for (auto it = p.cbegin(); it != p.cend(); ++it) q.bind(it.key(), it.value());
    q.exec();
  }
};

TEST_F(ListeMainSepetTest, BasketPageAndThePickOfTheSearch) {
  QTemporaryDir klasor;
  TfrmListeMain frm(nullptr, klasor.path());
  TDataListeModul data;
  testsupport::anaPencereyiBagla(frm, data, database);
  ASSERT_NE(frm.kontrolcu<sepet::TSepetKontrolcu>()->sepetSayfasi(), nullptr);
  QWidget* tabSepet = frm.findChild<QWidget*>(QStringLiteral("tabSepet"));
  // The basket page and the customer panel share the tabSepet page as their parent.
  EXPECT_EQ(frm.kontrolcu<sepet::TSepetKontrolcu>()->sepetSayfasi()->parentWidget(), tabSepet);
  EXPECT_EQ(frm.kontrolcu<TCariKontrolcu>()->cariPaneli()->parentWidget(), tabSepet);

  const QString kod = QString::fromLatin1(standin::demo::kCustomer);
  App().user->TerninalNo = 1;
  ASSERT_EQ(data.KullaniciGirisTest(kod, QString::fromLatin1(standin::demo::kPassword), 1, false), 0);
  MusteriYukle(data.dbSirket, *App().user, kod);
  App().GirisBasarili = true;
  // Adds up to three products the customer does not already have in his basket, each with quantity
  // 2.
  db::Query ekle(conn, db::Statement{"test.ekle", "INSERT INTO tb_sepet (cari_kodu, stok_kodu, miktar, plasiyermi,"
                                                  " terminal_no) SELECT :C, STOK_KODU, 2, 'H', 1 FROM TB_STOKSABIT"
                                                  " WHERE STOK_KODU NOT IN (SELECT stok_kodu FROM tb_sepet WHERE"
                                                  " cari_kodu = :C) LIMIT 3"});
  ekle.bind("C", kod).exec();
  frm.actSepetExecute();
  db::Query n(conn, db::Statement{"test.n", "SELECT COUNT(*) AS N FROM tb_sepet WHERE cari_kodu = :C"});
  n.bind("C", kod).open();
  n.next();
  // At least three rows are expected: the ones just inserted plus any the customer already had.
  ASSERT_GE(n.integer("N"), 3);
  // After actSepetExecute, the grid must show as many rows as the database holds for the customer.
  EXPECT_EQ(frm.kontrolcu<sepet::TSepetKontrolcu>()->sepetSayfasi()->grdSepet()->rowCount(), n.integer("N"));
  if (qEnvironmentVariableIsSet("KAVLENA_SCREENSHOTS")) {
    frm.resize(1400, 800);
    frm.show();
    frm.grab().save(QStringLiteral("/tmp/ana_sepet.png"));
  }

  // A product the server does not know never opens the dialog.
  ScriptedPrompter prompter;
  // The pick travels as a signal from the search page. An unknown stock code only shows this
  // message, and no dialog opens.
  emit frm.kontrolcu<katalog::TAramaKontrolcu>()->aramaSayfasi()->sepeteEkle("YOK-BOYLE-BIR-URUN", "liste");
  EXPECT_EQ(prompter.lastMessage(), QStringLiteral("Stok bilgisi bulunamadı : YOK-BOYLE-BIR-URUN"));

  // The open-basket pickers: whose, with which restriction (the salesman's code bound, not typed
  // into the text), and for whom at all.
  QList<TRehberListType> turler;
  RehberKisiti son;
  TRehber::setSecici([&](TRehberListType t, bool, const RehberKisiti& k) {
    turler << t;
    son = k;
    return QString();
  });
  // For a customer user the action asks for no list at all, so the recorded list stays empty.
  frm.findChild<QAction*>("ackSepetSecim")->trigger();  // a customer user: nothing
  EXPECT_TRUE(turler.isEmpty());
  // Switches the same user to a salesman with a restriction line that contains his code as literal
  // text.
  App().user->Plasiyermi = "E";
  App().user->KullaniciTipi = 1;
  App().user->KullaniciKodu = "PLS01";
  App().user->PlasiyerCariKisit = QStringList{"AND PLASIYER_KODU = 'PLS01'"};
  frm.findChild<QAction*>("ackSepetSecim")->trigger();
  // The salesman's own list gets a bound parameter line, not the text of PlasiyerCariKisit;
  // PLSKODU carries "PLS01".
  EXPECT_EQ(son.satirlar, QStringList{"and plasiyer_kodu=:PLSKODU"});
  EXPECT_EQ(son.parametreler.value("PLSKODU").toString(), "PLS01");
  frm.findChild<QAction*>("ackTumSepetSecim")->trigger();  // sales support only
  frm.findChild<QAction*>("ackMusteriSepetSecim")->trigger();
  // The customer list reuses the PlasiyerCariKisit lines exactly as they are.
  EXPECT_EQ(son.satirlar, App().user->PlasiyerCariKisit);
  // Only two requests are recorded, in this order, so the sales-support-only action asked for
  // nothing.
  EXPECT_EQ(turler, (QList<TRehberListType>{rbPlsAcikSepet, rbMusteriAcikSepet}));
  // Clear the picker so later code uses the real one.
  TRehber::setSecici({});
  App().GirisBasarili = false;
  frm.ProgramClose();
  App().data = nullptr;
}

// The basket grid follows the column settings the user saves from the stock list ("Alan
// Ayarları"), and the customer's picture and quantity permissions as the main window applies them.
TEST_F(ListeMainSepetTest, BasketGridFollowsTheStockListsColumnSettingsAndThePermissions) {
  QTemporaryDir klasor;
  TfrmListeMain frm(nullptr, klasor.path());
  TDataListeModul data;
  const QString kod = QString::fromLatin1(standin::demo::kCustomer);
  musteriGirisi(frm, data);
  auto* sepet = frm.kontrolcu<sepet::TSepetKontrolcu>();
  Gorunurluk g = GorunurlukHesapla(frm.oturum().props(), frm.oturum().user(), nullptr, false);
  // Picture and balance columns are turned off before applying, so both must come out locked.
  g.resimKolonlari = false;
  g.bakiyeKolonlari = false;
  sepet->gorunurlukUygula(g);
  grid::Grid* grd = sepet->sepetSayfasi()->grdSepet();
  for (const char* alan : {"IMG", "STOK_BAKIYE"}) EXPECT_TRUE(grd->isColumnLocked(alan)) << alan;
  for (int raf : {0, 1}) {
    // With kl_rafkodu 0, raf_kodu stays hidden after the signal; with 1, it becomes visible.
    calistir("UPDATE tb_carisabit SET kl_rafkodu = :R WHERE CARI_KOD = :K", {{"R", raf}, {"K", kod}});
    // The grid reads the column settings again only when this signal is emitted.
    emit frm.kontrolcu<katalog::TAramaKontrolcu>()->aramaSayfasi()->kolonAyarlariDegisti();
    EXPECT_EQ(grd->isColumnVisible("raf_kodu"), raf == 1);
  }
  kapat(frm);
}

}  // namespace
