// The order balances in the main window: the customer's "Sipariş Bakiyeleri" with its copy into
// the basket, the salesman's marks, the staff's tabs and the dispatch window they open.
#include "app/ListeMain.h"
#include "catalogue/AramaKontrolcu.h"
#include "catalogue/AramaSayfasi.h"
#include "core/AppContext.h"
#include "core/DataListeModul.h"
#include "core/GorunurlukKurallari.h"
#include "core/MusteriYukle.h"
#include "core/Oturum.h"
#include "core/ProgramUser.h"
#include "core/Properties.h"
#include "core/db/Query.h"
#include "orders/BakiyeSayfalari.h"
#include "orders/SiparisBakiyeIslem.h"
#include "orders/SiparisBirlestirme.h"
#include "orders/SiparisKontrolcu.h"
#include "tests/support/AnaPencere.h"
#include "tests/support/StandinFixture.h"
#include "ui/common/ListPage.h"
#include "ui/common/ScriptedPrompter.h"
#include "ui/common/grid/Grid.h"

#include <QAction>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>

namespace {

// Walks the order balance pages of the main window as a customer, a salesman and the sales support
// user, each logged in through the base fixture's helpers. The customer copies a balance line into
// his basket, and the start-up option brings his balance tab forward. The salesman's menus are
// checked for the entries they should offer, and he marks a line for dispatch. The marked line
// must then appear in sales support's ready-to-ship list, so both logins run one after the other
// inside one test. ekran and sayi are small helpers for screenshots and single-number queries.
class ListeMainBakiyeTest : public testsupport::AnaPencereTest {
 protected:
  static void ekran(QWidget& w, const char* dosya) {
    // Screenshots are taken only when KAVLENA_SCREENSHOTS is set; otherwise the helper returns at
    // once.
    if (!qEnvironmentVariableIsSet("KAVLENA_SCREENSHOTS")) return;
    // A fixed size keeps every saved picture the same size: 1366 by 768.
    w.resize(1366, 768);
    w.grab().save(QStringLiteral("/tmp/%1.png").arg(QLatin1String(dosya)));
  }
  int sayi(const char* sql) {
    db::Query q(conn, db::Statement{"test.anabakiye", sql});
    q.open();
    // Reads the first column of the first row as an integer. When the query returns no rows it
    // gives -1.
    return q.next() ? db::value::integer(q.rowSet()->value(0, 0)) : -1;
  }
};

TEST_F(ListeMainBakiyeTest, CustomerSeesHisBalancesAndCopiesOneIntoTheBasket) {
  QTemporaryDir klasor;
  TfrmListeMain frm(nullptr, klasor.path());
  TDataListeModul data;
  const QString kod = QString::fromLatin1(standin::demo::kCustomer);
  musteriGirisi(frm, data);
  auto* d = frm.kontrolcu<siparis::TSiparisKontrolcu>()->bakiyeDenetcisi();
  ASSERT_NE(d, nullptr);
  frm.btnSiparisClick();
  // The balance grid is read only once its tab is current, so the tab is selected before the rows
  // are counted.
  frm.findChild<QTabWidget*>("pgcSiparis")->setCurrentWidget(frm.findChild<QWidget*>("tabSiparisBakiye"));
  grid::Grid* g = d->siparisBakiyeleri()->grid();
  ASSERT_GT(g->rowCount(), 5);
  // isVisibleTo is relative to the window, so the check holds even though the window itself is
  // never shown.
  EXPECT_FALSE(d->btnSiparisIslemleri()->isVisibleTo(&frm));  // salesmen only
  ekran(frm, "siparis_bakiyeleri");

  ScriptedPrompter prompter;
  prompter.answer(true);
  // The stock code of row 0 is kept so the new basket row can be found by customer and stock.
  g->setCurrentCell(0, "stok_kodu");
  const QString stok = g->currentRowData().str("stok_kodu");
  // The queued Yes answers the question this action asks. The message it shows afterwards starts
  // with "Sipariş Bakiyesi ".
  d->mnSepeteEkleClick();
  EXPECT_TRUE(prompter.lastMessage().startsWith("Sipariş Bakiyesi ")) << prompter.lastMessage().toStdString();
  db::Query q(conn, db::Statement{"test.sepet", "select sp_not from tb_sepet where cari_kodu=:c and stok_kodu=:s"});
  q.bind("c", kod).bind("s", stok);
  q.open();
  ASSERT_TRUE(q.next());
  // Lines copied from a balance are stored with this note, which tells them apart from lines added
  // by hand.
  EXPECT_EQ(q.str("sp_not"), "Sipariş Bakiyeden");
  kapat(frm);
}

TEST_F(ListeMainBakiyeTest, StartUpShowsTheCustomersBalancesWhenTheOptionAsks) {
  QTemporaryDir klasor;
  TfrmListeMain frm(nullptr, klasor.path());
  TDataListeModul data;
  musteriGirisi(frm, data);
  auto* k = frm.kontrolcu<siparis::TSiparisKontrolcu>();
  ASSERT_NE(k, nullptr);
  TProperties& p = frm.oturum().props();
  QWidget* sekme = frm.findChild<QWidget*>("tabSiparisBakiye");
  // The search page is opened first so the balance tab starts out hidden. That gives the start-up
  // call something to change.
  frm.btnAramaClick();
  ASSERT_FALSE(frm.sayfaGorunur(sekme));

  // Without the option the start-up leaves the page as it is.
  p.SiparisBakiyeGorunsun = false;
  // baslangicTamam is called twice on the same window, once with the option off and once with it
  // on.
  k->baslangicTamam();
  EXPECT_FALSE(frm.sayfaGorunur(sekme));

  // With it, the balances are read and their tab is brought forward.
  p.SiparisBakiyeGorunsun = true;
  k->baslangicTamam();
  EXPECT_TRUE(frm.sayfaGorunur(sekme));
  EXPECT_EQ(frm.findChild<QTabWidget*>("pgcSiparis")->currentWidget(), sekme);
  EXPECT_GT(k->bakiyeDenetcisi()->siparisBakiyeleri()->grid()->rowCount(), 0);
  // The option is set back to false before the window closes.
  p.SiparisBakiyeGorunsun = false;
  kapat(frm);
}

// The salesman's stock list offers the balance windows, "Ürün Sepet Müşteri Listesi" (once), the
// customer's stock movements, the follow-up list and the complement window, each wired to its
// window; so does the balance list's own menu. (The general movement window is for sales support.)
TEST_F(ListeMainBakiyeTest, MenusOfferOnlyEntriesWhoseWindowExists) {
  QTemporaryDir klasor;
  TfrmListeMain frm(nullptr, klasor.path());
  TDataListeModul data;
  plasiyerGirisi(frm, data);
  frm.kontrolcu<katalog::TAramaKontrolcu>()->gorunurlukUygula(
      GorunurlukHesapla(frm.oturum().props(), frm.oturum().user(), nullptr, false));
  katalog::TAramaSayfasi* arama = frm.kontrolcu<katalog::TAramaKontrolcu>()->aramaSayfasi();
  const struct {
    const char* ad;
    bool gorunur;
  } girdiler[] = {{"mnSiparisBakiyeStok", true}, {"mnSiparisBakiyeCari", true}, {"mnUrunSepetMusteri", true},
                  {"mnTakip", true},             {"mnCariStokHareket", true},   {"mnStokHareket", false},
                  {"mnTamamlayici", true}};
  for (const auto& g : girdiler) {
    ASSERT_NE(arama->menuItem(g.ad), nullptr) << g.ad;
    EXPECT_EQ(arama->menuItem(g.ad)->isVisible(), g.gorunur) << g.ad;
  }
  int liste = 0;
  for (QAction* a : arama->grdArama()->contextMenu()->actions())
    liste += a->text() == QString::fromUtf8("Ürün Sepet Müşteri Listesi");
  EXPECT_EQ(liste, 1);
  auto* takip = frm.kontrolcu<siparis::TSiparisKontrolcu>()->bakiyeDenetcisi()->siparisBakiyeleri()->grid()
                    ->findChild<QAction*>("mnTakip");
  ASSERT_NE(takip, nullptr);
  EXPECT_TRUE(takip->isVisible());
  kapat(frm);
}

TEST_F(ListeMainBakiyeTest, SalesmansShipMarkShowsInSalesSupportsReadyToShipList) {
  {
    QTemporaryDir klasor;
    TfrmListeMain frm(nullptr, klasor.path());
    TDataListeModul data;
    plasiyerGirisi(frm, data);
    auto* d = frm.kontrolcu<siparis::TSiparisKontrolcu>()->bakiyeDenetcisi();
    frm.btnSiparisClick();
    frm.findChild<QTabWidget*>("pgcSiparis")->setCurrentWidget(frm.findChild<QWidget*>("tabSiparisBakiye"));
    ASSERT_TRUE(d->btnSiparisIslemleri()->isVisibleTo(&frm));
    grid::Grid* g = d->siparisBakiyeleri()->grid();
    // All rows are fetched first so the search below sees the whole list and not only a first
    // batch.
    g->model()->fetchAll();
    // The second order's first line is not marked yet.
    int satir = -1;
    for (int r = 0; r < g->rowCount(); ++r)
      if (g->model()->row(r).str("FISNO") == "B00000000000002" && g->model()->row(r).real("STOK_BAKIYE") > 0) satir = r;
    ASSERT_GE(satir, 0);
    const QString stok = g->model()->row(satir).str("stok_kodu");
    // The marking dialog works on the balance grid's own rowSet, so satir refers to the same row
    // in both places.
    bakiye::TfrmSiparisBakiyeIslem isaret(data.dbSirket, *App().user, *g->rowSet(), false);
    ScriptedPrompter prompter;
    // Marking with an empty description makes the save show this message. The save is refused, and
    // the dialog is not accepted.
    isaret.satiriIsaretle(satir, "SEVK", "");
    isaret.btnKaydetClick();
    EXPECT_EQ(prompter.lastMessage(), "Açıklama kısmını doldurmalısınız...");
    isaret.satiriIsaretle(satir, "SEVK", "Pazartesi gönderilsin");
    // Once the row is marked with a description, the selected total is no longer zero.
    EXPECT_NE(isaret.tutarMetni(), "Seçilenlerin Tutarı : 0,00");
    ekran(isaret, "bakiye_isaret");
    prompter.answer(true);
    isaret.btnKaydetClick();
    EXPECT_EQ(isaret.result(), QDialog::Accepted);
    kapat(frm);

    QTemporaryDir klasor2;
    TfrmListeMain destek(nullptr, klasor2.path());
    TDataListeModul data2;
    // The second login is sales support, in its own window and temporary folder. It only runs
    // after the salesman's window is closed.
    girisYap(destek, data2, QString::fromLatin1(standin::demo::kSupport), 0);
    auto* dd = destek.kontrolcu<siparis::TSiparisKontrolcu>()->bakiyeDenetcisi();
    destek.btnSatisDestekClick();
    auto* pgc = destek.findChild<QTabWidget*>("pgcSatisDestek");
    pgc->setCurrentWidget(destek.findChild<QWidget*>("tabSevkeHazir"));
    dd->sevkeHazir()->load();
    grid::Grid* h = dd->sevkeHazir()->grid();
    int bulunan = 0;
    for (int r = 0; r < h->rowCount(); ++r)
      if (h->model()->row(r).str("fisno") == "B00000000000002" && h->model()->row(r).str("STOK_KODU") == stok &&
          h->model()->row(r).str("durumu") == "SEVK")
        ++bulunan;
    EXPECT_EQ(bulunan, 1);
    EXPECT_FALSE(h->footerText("KALANMIK").isEmpty());
    ekran(destek, "sevke_hazir");

    // A double-click opens the dispatch window for the row's customer.
    QString acilan;
    // The hook replaces opening the dispatch window. It records the customer code, and the flag
    // must be false on a double-click.
    dd->irsaliyeAcici = [&](const QString& cari, bool isaret) {
      acilan = cari;
      EXPECT_FALSE(isaret);
    };
    h->setCurrentCell(0, "CARI_KOD");
    dd->grdSevkeHazirDblClick();
    EXPECT_EQ(acilan, h->model()->row(0).str("CARI_KOD"));

    // The marks list: "SEVK" opens the dispatch window with the marks, "İşlemleri Kapat" closes all.
    pgc->setCurrentWidget(destek.findChild<QWidget*>("tabSiparisBakiyeIslem"));
    dd->bakiyeIslemleri()->load();
    // Counts the rows in the marks list once it has been loaded.
    EXPECT_EQ(dd->bakiyeIslemleri()->grid()->rowCount(), 4);
    ekran(destek, "bakiye_islemleri");

    // The merge window is built straight from the support session's database, settings, user and
    // folder, then opened for the demo customer.
    bakiye::TfrmSiparisBirlestirme w({data2.dbSirket, *App().props, *App().user, klasor2.path()});
    w.cariIleAc(QString::fromLatin1(standin::demo::kCustomer), false);
    w.show();
    ekran(w, "siparis_birlestirme");
    EXPECT_GT(w.grdSiparis()->rowCount(), 5);

    prompter.answer(true);
    // The queued Yes confirms the close. Afterwards no row with durum 'A' may remain.
    dd->btnIslemleriKapatClick();
    EXPECT_EQ(prompter.lastMessage(), "İşlemler tamamlandı..");
    EXPECT_EQ(sayi("select count(*) from tb_siparisbakiyeislem where durum='A'"), 0);
    kapat(destek);
  }
}

}  // namespace
