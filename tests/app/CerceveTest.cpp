// The main window as a frame: the stock list follows the customer, the window fits the smallest
// screen it is used on, the toolbar works through the accessibility interface, and "Çıkış" of the
// error report ends the program cleanly from inside a page's dialog.
#include "account/FinansKontrolcu.h"
#include "account/FinansSayfasi.h"
#include "app/ListeMain.h"
#include "basket/SepetKontrolcu.h"
#include "basket/SepetSayfasi.h"
#include "catalogue/AramaKontrolcu.h"
#include "catalogue/AramaSayfasi.h"
#include "core/AppContext.h"
#include "core/DataListeModul.h"
#include "core/MusteriYukle.h"
#include "core/ProgramUser.h"
#include "core/Properties.h"
#include "core/db/Query.h"
#include "messaging/MesajKontrolcu.h"
#include "messaging/BannerPaneli.h"
#include "messaging/Mesajlasma.h"
#include "messaging/WebSayfalari.h"
#include "support/Hata.h"
#include "tests/support/AnaPencere.h"
#include "tests/support/Erisilebilirlik.h"
#include "tests/support/StandinFixture.h"
#include "ui/common/CariKontrolcu.h"
#include "ui/common/Prompter.h"
#include "ui/common/Rehber.h"
#include "ui/common/ScriptedPrompter.h"
#include "ui/common/grid/Grid.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDateTimeEdit>
#include <QDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTableView>
#include <QTimer>
#include <QToolButton>

namespace {

const db::Statement kIlkUrun{"test.ilkUrun", "SELECT STOK_KODU FROM TB_STOKSABIT ORDER BY STOK_KODU LIMIT 1"};
const db::Statement kSepeteKoy{"test.sepeteKoy",
                               "INSERT INTO tb_sepet (cari_kodu, stok_kodu, miktar, plasiyermi, terminal_no)"
                               " VALUES (:C, :S, 1, 'E', 1)"};
const db::Statement kSepettenSil{"test.sepettenSil", "DELETE FROM tb_sepet WHERE stok_kodu = :S"};
const db::Statement kOturum{"test.oturum", "SELECT AKTIF FROM tb_oturum WHERE BAGLANTIID = :ID"};

// A logged-in main window on the test's database.
class CerceveTest : public testsupport::StandinTest {
 protected:
  void SetUp() override {
    StandinTest::SetUp();
    frm = std::make_unique<TfrmListeMain>(nullptr, klasor.path());
    testsupport::anaPencereyiBagla(*frm, data, database);
  }
  void TearDown() override {
    TRehber::setSecici({});
    App().GirisBasarili = false;
    frm.reset();
    App().data = nullptr;
  }
  void girisYap(const char* kod, int girisSekli) {
    App().user->TerninalNo = 1;
    ASSERT_EQ(data.KullaniciGirisTest(QString::fromLatin1(kod), QString::fromLatin1(standin::demo::kPassword),
                                      girisSekli, false),
              0);
    App().GirisBasarili = true;
  }

  QTemporaryDir klasor;
  TDataListeModul data;
  std::unique_ptr<TfrmListeMain> frm;
};

// The basket mark of `stokKodu` in the stock list ("3" in STOKICON: in the current customer's
// basket); empty when the list does not show the product.
QString sepetIsareti(grid::Grid* g, const QString& stokKodu) {
  for (int r = 0; r < g->rowCount(); ++r) {
    const grid::GridRow row = g->model()->row(r);
    if (row.str(QStringLiteral("stok_kodu")) == stokKodu)
      return row.str(QStringLiteral("STOKICON")).contains(QLatin1Char('3')) ? QStringLiteral("sepette")
                                                                              : QStringLiteral("yok");
  }
  return {};
}

// Every way of changing the customer ends in the stock list searched again for the new customer
// (or emptied when the criteria went with the old one): it never keeps the old one's basket marks
// and prices.
TEST_F(CerceveTest, CustomerChangeRefreshesTheStockList) {
  girisYap(standin::demo::kSalesman, 0);
  ASSERT_TRUE(App().user->isSalesman());
  const QString a = QString::fromLatin1(standin::demo::kCustomer);
  const QString b = QString::fromLatin1(standin::demo::kCustomerLinked);
  db::Query ilk(conn, kIlkUrun);
  ilk.open();
  ASSERT_TRUE(ilk.next());
  const QString urun = ilk.str("STOK_KODU");
  db::Query(conn, kSepettenSil).bind("S", urun).exec();
  db::Query(conn, kSepeteKoy).bind("C", a).bind("S", urun).exec();
  MusteriYukle(data.dbSirket, *App().user, a);

  ScriptedPrompter prompter;
  prompter.answers({true, true, true, true, true, true});
  katalog::TAramaSayfasi* arama = frm->kontrolcu<katalog::TAramaKontrolcu>()->aramaSayfasi();
  grid::Grid* liste = arama->grdArama();
  auto ara = [&] {
    arama->edtHizliArama()->setText(urun);
    arama->actBulExecute();
  };
  ara();
  ASSERT_EQ(sepetIsareti(liste, urun), "sepette");

  QString secilecek;
  TRehber::setSecici([&](TRehberListType, bool, const RehberKisiti&) { return secilecek; });
  frm->findChild<QAction*>("ackCariSecim")->setEnabled(true);
  struct Yol {
    const char* eylem;
    const char* aciklama;
    bool kriterGider;  // the customer selection clears the criteria first
  };
  const Yol yollar[] = {
      {"ackSepetSecim", "Ctrl+M", false},
      {"ackMusteriSepetSecim", "Ctrl+B", false},
      {"ackCariSecim", "Ctrl+1", true},
  };
  for (const Yol& y : yollar) {
    for (const QString& yeni : {b, a}) {
      if (y.kriterGider && arama->edtHizliArama()->text().isEmpty()) ara();
      secilecek = yeni;
      frm->findChild<QAction*>(y.eylem)->trigger();
      ASSERT_EQ(App().user->CariKodu, yeni) << y.aciklama;
      if (y.kriterGider) {
        EXPECT_EQ(liste->rowCount(), 0) << y.aciklama << ": the old customer's list is emptied";
        continue;
      }
      EXPECT_EQ(sepetIsareti(liste, urun), yeni == a ? "sepette" : "yok") << y.aciklama << " to " << yeni.toStdString();
    }
  }
  // The salesman's side panel and the basket page: the list follows behind the basket too.
  ara();
  frm->actSepetExecute();
  MusteriYukle(data.dbSirket, *App().user, b);
  EXPECT_EQ(sepetIsareti(liste, urun), "yok") << "behind the basket page";
}

// At every workstation profile the window, with every page it may show, fits a 1366 x 768
// screen (a frame's title bar and a task bar take about 40 pixels of its height), and a screen
// reader can name every control on its pages.
TEST_F(CerceveTest, WindowFitsA1366By768ScreenAtEveryProfile) {
  struct Profil {
    const char* ad;
    const char* kod;
    int girisSekli;
  } const profiller[] = {{"customer", standin::demo::kCustomer, 1},
                         {"salesman", standin::demo::kSalesman, 0},
                         {"sales support", standin::demo::kSupport, 0}};
  for (const Profil& p : profiller) {
    SCOPED_TRACE(p.ad);
    if (frm) {
      App().GirisBasarili = false;
      frm.reset();
      App().data = nullptr;
      frm = std::make_unique<TfrmListeMain>(nullptr, klasor.path());
      testsupport::anaPencereyiBagla(*frm, data, database);
    }
    girisYap(p.kod, p.girisSekli);
    if (p.girisSekli == 1) MusteriYukle(data.dbSirket, *App().user, QString::fromLatin1(p.kod));
    TRehber::setSecici([](TRehberListType, bool, const RehberKisiti&) {
      return QString::fromLatin1(standin::demo::kCustomer);
    });
    ScriptedPrompter prompter;
    prompter.answers({true, true, true, true});
    frm->kontrolcu<TMesajKontrolcu>()->mesajlasma()->setGosterici([](TfrmBildirim&) {});
    frm->GirisSonrasi();
    ASSERT_TRUE(App().GirisBasarili);
    // The work area's minimum is that of its largest page, so this holds for every page.
    const QSize enAz = frm->minimumSizeHint().expandedTo(frm->minimumSize());
    // What each page and bar asks for, to name the one that does not fit.
    QStringList olcular;
    for (QWidget* w : frm->findChild<QStackedWidget*>(QStringLiteral("pgcWorkArea"))->findChildren<QWidget*>(
             Qt::FindDirectChildrenOnly))
      olcular << QStringLiteral("%1 %2x%3").arg(w->objectName()).arg(w->minimumSizeHint().width()).arg(w->minimumSizeHint().height());
    // Below a page that is too wide: its widgets that are.
    for (QWidget* w : frm->findChild<QStackedWidget*>(QStringLiteral("pgcWorkArea"))->findChildren<QWidget*>())
      if (w->isVisibleTo(frm.get()) && w->minimumSizeHint().width() > 1366 && !w->objectName().isEmpty())
        olcular << QStringLiteral("%1 %2x%3").arg(w->objectName()).arg(w->minimumSizeHint().width()).arg(w->minimumSizeHint().height());
    for (const char* ad : {"pnlUst", "pnlCariIsim", "pnlYuruyenYazi", "pnlFooter", "StBarMain"})
      if (auto* w = frm->findChild<QWidget*>(QLatin1String(ad)); w && w->isVisibleTo(frm.get()))
        olcular << QStringLiteral("%1 %2x%3").arg(ad).arg(w->minimumSizeHint().width()).arg(w->minimumSizeHint().height());
    const std::string ayrinti = olcular.join(QStringLiteral(", ")).toStdString();
    // Dates are written the Turkish way on every page, whatever the system's language.
    for (QDateTimeEdit* d : frm->findChildren<QDateTimeEdit*>())
      EXPECT_TRUE(d->displayFormat().startsWith(QLatin1String("dd.MM.yyyy"))) << d->displayFormat().toStdString();
    // Every control a user can reach on every page has a name a screen reader can say.
    frm->show();
    for (const char* sayfa : {"tabArama", "tabSepet", "tabSiparis", "tabStok", "tabFinans", "tabSatisDestek", "tabPlasiyer"}) {
      frm->sayfayaGec(frm->findChild<QWidget*>(QLatin1String(sayfa)));
      QApplication::processEvents();
      EXPECT_EQ(testsupport::adsizKontroller(frm.get()).join(", ").toStdString(), "") << sayfa;
    }
    // The search criteria and their buttons are all in view at 1366 pixels, not scrolled.
    frm->resize(1366, 728);
    frm->sayfayaGec(frm->findChild<QWidget*>(QStringLiteral("tabArama")));
    QApplication::processEvents();
    auto* kriterler = frm->findChild<QScrollArea*>(QStringLiteral("scrSearchNew"));
    ASSERT_TRUE(kriterler);
    EXPECT_FALSE(kriterler->horizontalScrollBar()->isVisible())
        << kriterler->widget()->minimumSizeHint().width() << " in " << kriterler->viewport()->width();
    frm->hide();
    EXPECT_LE(enAz.width(), 1366) << enAz.width() << " x " << enAz.height() << ": " << ayrinti;
    EXPECT_LE(enAz.height(), 728) << enAz.width() << " x " << enAz.height() << ": " << ayrinti;
    if (qEnvironmentVariableIsSet("KAVLENA_SCREENSHOTS")) {
      frm->resize(1366, 728);
      frm->show();
      for (const char* sayfa : {"tabArama", "tabSepet", "tabSiparis", "tabStok", "tabSatisDestek", "tabPlasiyer"}) {
        frm->sayfayaGec(frm->findChild<QWidget*>(QLatin1String(sayfa)));
        frm->grab().save(QStringLiteral("/tmp/cerceve_%1_%2.png").arg(QString::fromLatin1(p.kod).replace('.', '_'),
                                                                       QLatin1String(sayfa)));
      }
      frm->hide();
    }
  }
}

// On a short screen the stock list keeps room for its rows whatever sits above it: the top
// banners shrink into what is left in their own proportions, go when too little is, and come back
// at full size when the window grows again.
TEST_F(CerceveTest, TheBannersGiveWayToTheStockListOnAShortScreen) {
  girisYap(standin::demo::kCustomer, 1);
  MusteriYukle(data.dbSirket, *App().user, QString::fromLatin1(standin::demo::kCustomer));
  ScriptedPrompter prompter;
  prompter.answers({true, true, true, true});
  frm->kontrolcu<TMesajKontrolcu>()->mesajlasma()->setGosterici([](TfrmBildirim&) {});
  frm->GirisSonrasi();
  ASSERT_TRUE(App().GirisBasarili);
  TBannerPaneli* banner = frm->kontrolcu<TMesajKontrolcu>()->mesajlasma()->banner();
  grid::Grid* liste = frm->kontrolcu<katalog::TAramaKontrolcu>()->aramaSayfasi()->grdArama();
  frm->show();
  QWidget* tabArama = frm->findChild<QWidget*>(QStringLiteral("tabArama"));
  auto boyut = [&](int yukseklik) {
    frm->resize(1366, yukseklik);
    QApplication::processEvents();
    frm->sayfayaGec(tabArama);  // the start-up's answered questions may have opened another page
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
  };
  auto satirlar = [&] { return liste->view()->viewport()->height() / liste->view()->verticalHeader()->defaultSectionSize(); };

  QSignalSpy yuklendi(banner, &TBannerPaneli::yuklendi);
  for (int i = 0; i < 100 && !(banner->seridi(BannerKonum::Sol).gecerli() && banner->seridi(BannerKonum::Sag).gecerli()); ++i)
    yuklendi.wait(50);
  ASSERT_TRUE(banner->seridi(BannerKonum::Sol).gecerli() && banner->seridi(BannerKonum::Sag).gecerli());
  QLabel* sol = banner->resim(BannerKonum::Sol);
  QLabel* sag = banner->resim(BannerKonum::Sag);

  enum Banner { Tam, Kucuk, Yok };
  const struct {
    int yukseklik;
    Banner banner;
  } durumlar[] = {{1000, Tam}, {768, Kucuk}, {700, Yok}, {1000, Tam}};
  for (const auto& d : durumlar) {
    SCOPED_TRACE(d.yukseklik);
    boyut(d.yukseklik);
    EXPECT_GE(satirlar(), 6) << "the stock list keeps its rows";
    EXPECT_TRUE(banner->pnlBanner()->isVisible()) << "the panel keeps its place, to come back";
    switch (d.banner) {
      case Tam:
        EXPECT_EQ(sol->size(), QSize(345, 152));
        EXPECT_EQ(sag->size(), QSize(345, 152));
        EXPECT_TRUE(sol->isVisible() && sag->isVisible());
        break;
      case Kucuk:
        EXPECT_TRUE(sol->isVisible() && sag->isVisible());
        EXPECT_LT(sol->height(), 152);
        EXPECT_GE(banner->pnlBanner()->height(), TBannerPaneli::kUstEnAz);
        EXPECT_NEAR(sol->width(), sol->height() * 345 / 152, 1) << "the pictures keep their shape";
        EXPECT_EQ(sag->size(), sol->size());
        break;
      case Yok:
        EXPECT_FALSE(sol->isVisible() || sag->isVisible() || banner->btnNext()->isVisible());
        EXPECT_LT(banner->pnlBanner()->height(), TBannerPaneli::kUstEnAz);
        break;
    }
  }
}

// An assistive technology presses the page buttons through the accessibility interface: each
// press shows the button's page, as a click does.
TEST_F(CerceveTest, ToolbarButtonsSwitchPagesThroughTheAccessibilityInterface) {
  girisYap(standin::demo::kCustomer, 1);
  const std::pair<const char*, const char*> dugmeler[] = {
      {"btnSepet", "tabSepet"},           {"btnSiparis", "tabSiparis"},   {"btnStok", "tabStok"},
      {"btnKampanya", "tabKampanya"},     {"btnFinans", "tabFinans"},     {"btnSanalPos", "tabSanalPOS"},
      {"btnKatalog", "tabKatalog"},       {"btnPlasiyer", "tabPlasiyer"}, {"btnSatisDestek", "tabSatisDestek"},
      {"btnIade", "TabIade"},             {"btnTaccat", "tabTeccat"},     {"btnArama", "tabArama"},
  };
  MusteriYukle(data.dbSirket, *App().user, QString::fromLatin1(standin::demo::kCustomer));
  TWebSayfasi::setTarayiciKullan(false);
  frm->kontrolcu<TFinansKontrolcu>()->finansSayfasi()->IslemSorgu = [] { return true; };
  QStringList hatalar;
  frm->hataIsleyici().gunlukDosyasi = klasor.filePath("hata.log");
  frm->hataIsleyici().raporGoster = [&](const HataRaporu& r) { hatalar << r.metin; };
  ScriptedPrompter prompter;
  for (const QString& eylem : {QAccessibleActionInterface::toggleAction(), QAccessibleActionInterface::pressAction()}) {
    for (const auto& [dugme, sayfa] : dugmeler) {
      frm->btnAramaClick();
      if (QLatin1String(dugme) == QLatin1String("btnArama")) frm->btnStokClick();
      auto* b = frm->findChild<QToolButton*>(QLatin1String(dugme));
      QAccessibleInterface* ai = QAccessible::queryAccessibleInterface(b);
      ASSERT_NE(ai, nullptr) << dugme;
      QAccessibleActionInterface* ei = ai->actionInterface();
      ASSERT_NE(ei, nullptr) << dugme;
      if (!ei->actionNames().contains(eylem)) continue;
      ei->doAction(eylem);
      EXPECT_TRUE(QTest::qWaitFor([&] { return frm->aktifSayfa()->objectName() == QLatin1String(sayfa); }, 1000))
          << dugme << " through " << eylem.toStdString() << ": " << frm->aktifSayfa()->objectName().toStdString();
      EXPECT_TRUE(b->isChecked()) << dugme;
    }
  }
  EXPECT_TRUE(hatalar.isEmpty()) << hatalar.join(QLatin1Char('|')).toStdString();
  // The basket's "Tümünü Seç" acts on the toggle as well: ticked and unticked again, the basket's
  // lines are all unticked and the box says so.
  db::Query ilk(conn, kIlkUrun);
  ilk.open();
  ASSERT_TRUE(ilk.next());
  db::Query(conn, kSepettenSil).bind("S", ilk.str("STOK_KODU")).exec();
  db::Query(conn, kSepeteKoy).bind("C", App().user->CariKodu).bind("S", ilk.str("STOK_KODU")).exec();
  frm->actSepetExecute();
  QCheckBox* tumu = frm->findChild<QCheckBox*>(QStringLiteral("chkSepetOnay"));
  ASSERT_NE(tumu, nullptr);
  QAccessibleActionInterface* kutu = QAccessible::queryAccessibleInterface(tumu)->actionInterface();
  kutu->doAction(QAccessibleActionInterface::toggleAction());
  kutu->doAction(QAccessibleActionInterface::toggleAction());
  EXPECT_FALSE(tumu->isChecked());
  EXPECT_EQ(tumu->text(), QString::fromUtf8("Tümünü Boşalt"));
}

// "Çıkış" pressed in the error report that an error inside a page's dialog opened: the session
// is logged out, the dialog returns, and only then do the pages (and the dialog's parent) go.
TEST_F(CerceveTest, ExitFromTheErrorReportOfAPagesDialogEndsCleanly) {
  girisYap(standin::demo::kCustomer, 1);
  MusteriYukle(data.dbSirket, *App().user, QString::fromLatin1(standin::demo::kCustomer));
  const int oturum = data.fBaglantiID;
  frm->hataIsleyici().gunlukDosyasi = klasor.filePath("hata.log");

  // A dialog of the basket page, made and run the way a page's handler does it.
  QWidget* sayfa = frm->kontrolcu<sepet::TSepetKontrolcu>()->sepetSayfasi();
  bool raporAcildi = false, sayfalarDuruyor = false;
  int sonuc = -1;
  {
    QDialog dlg(sayfa);
    QTimer::singleShot(0, &dlg, [&] {
      QTimer::singleShot(0, [&] {
        auto* rapor = qobject_cast<TfrmHata*>(QApplication::activeModalWidget());
        raporAcildi = rapor != nullptr;
        if (rapor) rapor->btnExitClick();
      });
      frm->UygulamaHatasi(&dlg, std::runtime_error("deneme hatası"));
    });
    sonuc = execModal(dlg);
    sayfalarDuruyor = frm->kontrolcu<sepet::TSepetKontrolcu>() != nullptr;
  }
  ASSERT_TRUE(raporAcildi);
  EXPECT_EQ(sonuc, QDialog::Rejected);
  EXPECT_TRUE(sayfalarDuruyor) << "the pages stay while their dialog runs";
  EXPECT_FALSE(App().GirisBasarili);

  EXPECT_TRUE(QTest::qWaitFor([&] { return frm->kontrolcu<sepet::TSepetKontrolcu>() == nullptr; }, 2000))
      << "the program ends once the dialog returned";
  db::Query q(conn, kOturum);
  q.bind("ID", oturum).open();
  ASSERT_TRUE(q.next());
  EXPECT_FALSE(q.boolean("AKTIF")) << "the session was logged out";
  // Dialogs open again after the end (a test process goes on).
  QDialog sonraki;
  QTimer::singleShot(0, &sonraki, [&] { sonraki.accept(); });
  EXPECT_EQ(execModal(sonraki), QDialog::Accepted);
}

}  // namespace
