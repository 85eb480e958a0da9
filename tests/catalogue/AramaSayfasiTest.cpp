// The search page as the user works it: messages, the log row, the basket hook, the history,
// the column settings and the edition profiles.
#include "catalogue/AramaSayfasi.h"
#include "catalogue/KolonAyar.h"
#include "core/ProgramUser.h"
#include "core/Properties.h"
#include "core/db/Query.h"
#include "tests/support/StandinFixture.h"
#include "ui/common/ScriptedPrompter.h"
#include "ui/common/grid/Grid.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QListWidget>
#include <QGroupBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QSignalSpy>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>

namespace {

using katalog::TAramaSayfasi;

// Rows come back in the order they were written, so index 0 is the first search a test logged;
// gunluk() flattens each row to user|criteria|result count.
const db::Statement kGunluk{"test.gunluk", "SELECT KULLID, KISIT1, SONUC FROM TB_ARAMA ORDER BY INCKEYNO"};
// Sets a mix the column test checks: kl_marka 0 hides the brand, kl_stok_adi 2 is the locked value
// (the test expects that column hidden, left out of the chooser and kept after a save), kl_bakiye
// and kl_stok_durumu 1 show their columns, and kl_baslik becomes the price column's caption.
const db::Statement kAyar{"test.ayar",
                          "UPDATE tb_carisabit SET kl_marka = 0, kl_stok_adi = 2, kl_bakiye = 1, kl_stok_durumu = 1,"
                          " kl_carpan = 2, kl_baslik = 'BAYİ FİYATI' WHERE CARI_KOD = :K"};
// Read back after the settings window saves, to check the newly checked brand, the kept lock and
// the discount multiplier typed in the window.
const db::Statement kAyarOku{"test.ayarOku", "SELECT kl_marka, kl_stok_adi, kl_iskcarpan FROM tb_carisabit WHERE CARI_KOD = :K"};
// Rewritten for each row of the multiplier table, so the same search is priced again with new
// values.
const db::Statement kCarpanlar{"test.carpanlar", "UPDATE tb_carisabit SET kl_carpan = :C, kl_iskcarpan = :I WHERE CARI_KOD = :K"};
// The list price and VAT rate from which the test recomputes the price it expects the server to
// show.
const db::Statement kFiyat{"test.fiyat", "SELECT LISTE_FIAT, KDV_ORANI FROM TB_STOKSABIT WHERE STOK_KODU = :S"};
// Row 1 of the catalogue supplies the product code most tests search for; ilk() reads any of these
// three columns from it.
const db::Statement kIlkUrun{"test.ilkUrun", "SELECT STOK_KODU, MARKA, MUADILID FROM TB_STOKSABIT WHERE rowid = 1"};
// Counts third-level categories; the first edition profile expects its second sub-group box to
// list exactly this many entries.
const db::Statement kSeviye3{"test.seviye3", "SELECT COUNT(*) AS N FROM TB_KATEGORI WHERE SEVIYE = 3"};

// Each test starts from an empty search log, a properties store in its own temporary directory, a
// user set up as the demo customer, and a scripted prompter whose messages and questions the tests
// read back.
class AramaSayfasiTest : public testsupport::StandinTest {
 protected:
  void SetUp() override {
    StandinTest::SetUp();
    // The demo's search log is left out: these tests read the rows their searches write.
    db::Query(conn, db::Statement{"test.gunlukBosalt", "DELETE FROM TB_ARAMA"}).exec();
    // The properties live in the temporary directory, so whatever a test saves there goes away
    // with it.
    props = std::make_unique<TProperties>(dir.path());
    // The column test overrides this with 1, under which only the first stock-state column is
    // shown.
    props->StokDurum = 3;
    // The column-setting statements bind CariKodu, so the settings they write are the ones this
    // user's page reads.
    user.CariKodu = standin::demo::kCustomer;
    user.KullaniciKodu = standin::demo::kCustomer;
    user.TerninalNo = 1;
  }
  // Builds a page with the active-seconds and login-id callbacks pinned to fixed values so
  // anything derived from them repeats, then loads the pickers and grid columns before handing it
  // over.
  std::unique_ptr<TAramaSayfasi> sayfa() {
    katalog::AramaSayfasiBaglami b{conn, user, *props};
    b.aktifSaniye = [] { return qint64(125); };
    b.loginId = [] { return qint64(7); };
    auto s = std::make_unique<TAramaSayfasi>(std::move(b));
    s->resize(1400, 800);
    s->AramaSecicileriYukle();
    s->GetGridValues();
    return s;
  }
  QStringList gunluk() {
    db::Query q(conn, kGunluk);
    q.open();
    QStringList out;
    while (q.next()) out << q.str("KULLID") + '|' + q.str("KISIT1") + '|' + q.str("SONUC");
    return out;
  }
  // Assumes the demo catalogue has a row with rowid 1; the result of next() is not checked.
  QString ilk(const char* kolon) {
    db::Query q(conn, kIlkUrun);
    q.open();
    q.next();
    return q.str(kolon);
  }

  QTemporaryDir dir;
  std::unique_ptr<TProperties> props;
  TProgramUser user;
  ScriptedPrompter prompter;
};

// The cases share one page and run in order; each starts from a cleared page and prompter and
// compares the message, whether rows appeared and how many log rows were added.
TEST_F(AramaSayfasiTest, MessagesAndLogRowOfASearch) {
  auto s = sayfa();
  struct Durum {
    const char* ad;
    std::function<void()> kur;
    QString mesaj;
    bool satirVar;
    bool gunluk;
  };
  // Only searches that reach the server add a log row: the empty criteria and the refused
  // permission add none, while a miss adds one whose result is 0.
  const Durum durumlar[] = {
      {"nothing filled", [] {}, "En az bir kriter seçmelisiniz...", false, false},
      {"brand and text without result",
       [&] {
         s->cmbMarka()->setEditText("KORFEN");
         s->edtHizliArama()->setText("ZZQX");
       },
       "KORFEN Markalı  ZZQX aramalı  ürün bulunamadı.. ", false, true},
      {"code found", [&] { s->edtHizliArama()->setText(ilk("STOK_KODU")); }, "", true, true},
      {"no search permission",
       [&] {
         user.Aramayapsin = false;
         s->edtHizliArama()->setText(ilk("STOK_KODU"));
       },
       "Arama yapma yetkiniz bulunmamaktadır", false, false},
  };
  for (const Durum& d : durumlar) {
    // Clearing first keeps the previous case's criteria out of the next search.
    s->actTemizleExecute();
    prompter.clear();
    const int once = gunluk().size();
    d.kur();
    s->actBulExecute();
    EXPECT_EQ(prompter.lastMessage(), d.mesaj) << d.ad;
    EXPECT_EQ(s->grdArama()->rowCount() > 0, d.satirVar) << d.ad;
    EXPECT_EQ(gunluk().size() - once, d.gunluk ? 1 : 0) << d.ad;
    // The search button must be enabled again after every path, the refused ones included.
    EXPECT_TRUE(s->btnBul()->isEnabled()) << d.ad;
    // The permission is put back after each case, so only the case that turns it off runs without
    // it.
    user.Aramayapsin = true;
  }
  // Two rows were logged, the miss and then the found code; the criteria text ends each part with
  // a space and the result field holds the row count.
  const QStringList g = gunluk();
  EXPECT_EQ(g[0], QString::fromUtf8("120.01.0001|[Hızlı Arama]->{ZZQX} [Tedarikçi]->{KORFEN} |0"));
  EXPECT_EQ(g[1], QString::fromUtf8("120.01.0001|[Hızlı Arama]->{") + ilk("STOK_KODU") + "} |1");
}

// A result longer than one block is shown light: 40 rows read. Its log row is written at the
// search (nothing is lost if the program ends there) and takes the number of rows once the
// result has been read to its end.
TEST_F(AramaSayfasiTest, BlankStockStateShowsEverythingInBlocks) {
  auto s = sayfa();
  // Index 0 is the blank stock state, which gives the full result the block test reads.
  s->cmbDurum()->setCurrentIndex(0);
  s->actBulExecute();
  EXPECT_TRUE(prompter.messages().isEmpty());
  // Only the first block is read at the search; the rest waits until the grid asks for it.
  EXPECT_EQ(s->grdArama()->rowCount(), 40);
  // The log row already exists after the first block, carrying 40 as its result.
  ASSERT_EQ(gunluk().size(), 1);
  EXPECT_TRUE(gunluk()[0].endsWith("|40"));
  // Reading to the end updates that same row to the full count of 300 rather than adding a second
  // one.
  s->grdArama()->model()->fetchAll();
  ASSERT_EQ(gunluk().size(), 1);
  EXPECT_TRUE(gunluk()[0].endsWith("|300"));
}

TEST_F(AramaSayfasiTest, PickersFilledFromTheServerAndEmptyWhenItHasNothing) {
  {
    auto s = sayfa();
    EXPECT_GT(s->cmbMarka()->count(), 1);
    // The brand box keeps a blank line first, so "no brand" can be chosen.
    EXPECT_EQ(s->cmbMarka()->itemText(0), QString()) << "an empty first line";
    EXPECT_GT(s->cmbAna()->count(), 1);
    // Choosing a vehicle brand refills the model box with that brand's models.
    s->cmbAracMarka()->setCurrentIndex(s->cmbAracMarka()->findText("FIAT"));
    EXPECT_GT(s->cmbModel()->count(), 0) << "the models of the chosen vehicle brand";
    // Every first sub-group offered has data beginning with the chosen main category's data, so
    // the sub-groups follow the main choice.
    s->cmbAna()->setCurrentIndex(1);
    ASSERT_GT(s->cmbAlt1()->count(), 0);
    for (int i = 0; i < s->cmbAlt1()->count(); ++i)
      EXPECT_TRUE(s->cmbAlt1()->itemData(i).toString().startsWith(s->cmbAna()->currentData().toString()));
  }
  const db::Statement bosalt{"test.bosalt", "DELETE FROM TB_MARKA"};
  const db::Statement bosalt2{"test.bosalt2", "DELETE FROM TB_KATEGORI"};
  // With both tables emptied the page still builds, leaving at most the blank brand line and only
  // the blank main category.
  db::Query(conn, bosalt).exec();
  db::Query(conn, bosalt2).exec();
  auto s = sayfa();
  EXPECT_LE(s->cmbMarka()->count(), 1);
  EXPECT_EQ(s->cmbMarka()->currentText(), QString());
  EXPECT_EQ(s->cmbAna()->count(), 1) << "only the blank entry";
}

TEST_F(AramaSayfasiTest, DoubleClickAndEnterHandTheProductToTheBasket) {
  auto s = sayfa();
  s->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(s.get()));
  s->edtHizliArama()->setText(ilk("STOK_KODU"));
  // Return in the search box runs the search because Bul is the panel's default button.
  QTest::keyClick(s->edtHizliArama(), Qt::Key_Return);  // "Bul" is the panel's default button
  ASSERT_EQ(s->grdArama()->rowCount(), 1);
  QSignalSpy sepet(s.get(), &TAramaSayfasi::sepeteEkle);
  QTableView* v = s->grdArama()->view();
  const int kodKolonu = s->grdArama()->columnIndex("stok_kodu");
  const QRect hucre = v->visualRect(v->model()->index(0, kodKolonu));
  // The cell's centre must lie inside the viewport, otherwise the mouse events below would land
  // nowhere.
  ASSERT_TRUE(v->viewport()->rect().contains(hucre.center()));
  // A single click makes the row current before the double-click.
  QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, hucre.center());
  QTest::mouseDClick(v->viewport(), Qt::LeftButton, {}, hucre.center());
  EXPECT_EQ(sepet.size(), 1) << "double-click";
  // Enter on the view with a current cell also emits sepeteEkle; both emissions carry the product
  // code and "liste".
  s->grdArama()->setCurrentCell(0, "stok_kodu");
  QTest::keyClick(v, Qt::Key_Return);
  ASSERT_EQ(sepet.size(), 2) << "Enter";
  for (const auto& args : sepet) {
    EXPECT_EQ(args[0].toString(), ilk("STOK_KODU"));
    EXPECT_EQ(args[1].toString(), "liste");
  }
}

// F12: the information panel follows the focused row once it rests; the view switch reads the
// pictures.
TEST_F(AramaSayfasiTest, InformationPanelAndPictureView) {
  auto s = sayfa();
  s->show();
  s->cmbDurum()->setCurrentIndex(0);
  s->actBulExecute();
  // Opens the information panel whose text follows the focused row.
  s->ackIskontoExecute();
  ASSERT_TRUE(s->pnlIskonto()->isVisible());
  grid::Grid* g = s->grdArama();
  // Product 2 carries an information text; passing over the rows before it queries nothing.
  for (int r = 0; r <= 1; ++r) g->setCurrentCell(r, "stok_kodu");
  EXPECT_TRUE(s->memoBilgi()->toPlainText().isEmpty());
  QTRY_VERIFY_WITH_TIMEOUT(!s->memoBilgi()->toPlainText().isEmpty(), 2000);
  // The row still current when the text arrives is row 1, so the panel shows the row that rested.
  EXPECT_EQ(g->currentRowData().str("stok_kodu"), g->rowSet()->value(1, g->rowSet()->columnIndex("stok_kodu")));
  // The text is not for copying, and typing in it leaves what the user copied elsewhere alone.
  QApplication::clipboard()->setText(QStringLiteral("başka yerden"));
  s->memoBilgi()->setFocus();
  QTest::keyClick(s->memoBilgi(), Qt::Key_Down);
  QTest::keyClick(s->memoBilgi(), Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(s->memoBilgi(), Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("başka yerden"));

  // The page opens in list view; one press switches to pictures and renames the button.
  EXPECT_FALSE(s->resimliGorunum());
  s->btnGorunumClick();
  EXPECT_TRUE(s->resimliGorunum());
  EXPECT_EQ(s->btnGorunum()->text(), QString::fromUtf8("Liste Görünüm"));
  // In picture view the picture column is shown and the IMG column hidden.
  EXPECT_TRUE(g->isColumnVisible("STOK_IMG"));
  EXPECT_FALSE(g->isColumnVisible("IMG"));
  EXPECT_GE(g->rowSet()->columnIndex("STOK_IMG"), 0) << "the picture view runs ap_ListeNew";
  // After clearing, the switch finds nothing to search, gives the empty-criteria message and keeps
  // picture view.
  s->actTemizleExecute();
  prompter.clear();
  s->btnGorunumClick();
  EXPECT_EQ(prompter.lastMessage(), QString::fromUtf8("En az bir kriter seçmelisiniz..."));
  EXPECT_TRUE(s->resimliGorunum()) << "nothing to search: the view stays";
}

TEST_F(AramaSayfasiTest, EquivalentColumnSearchesTheGroupOutsideTheHistory) {
  auto s = sayfa();
  s->edtHizliArama()->setText(ilk("STOK_KODU"));
  s->actBulExecute();
  QSignalSpy sepet(s.get(), &TAramaSayfasi::sepeteEkle);
  // A double-click on the equivalence column runs a group search instead of adding to the basket.
  emit s->grdArama()->cellDoubleClicked(0, "muadil");
  EXPECT_TRUE(sepet.isEmpty());
  EXPECT_EQ(s->grdArama()->rowCount(), 3) << "the showcase product is in an equivalence group of three";
  EXPECT_TRUE(s->edtHizliArama()->text().isEmpty());
  // History slot 20 still holds the code typed last and slot 19 stays empty, so the group search
  // was not pushed; btnOnceki then brings the code back.
  EXPECT_EQ(s->gecmis().giris(20).metin, ilk("STOK_KODU")) << "the equivalence search is not remembered";
  EXPECT_TRUE(s->gecmis().giris(19).metin.isEmpty());
  s->btnOncekiClick();
  EXPECT_EQ(s->edtHizliArama()->text(), ilk("STOK_KODU"));
}

TEST_F(AramaSayfasiTest, ColumnSettingsShownHiddenLockedAndMissing) {
  // The mixed settings and a single stock state are set before the page is built, so its first
  // column load applies them.
  db::Query(conn, kAyar).bind("K", user.CariKodu).exec();
  props->StokDurum = 1;
  auto s = sayfa();
  grid::Grid* g = s->grdArama();
  EXPECT_FALSE(g->isColumnVisible("Marka"));
  EXPECT_FALSE(g->isColumnVisible("stok_adi"));
  EXPECT_TRUE(g->isColumnVisible("stok_bakiye"));
  EXPECT_TRUE(g->isColumnVisible("stok_durum"));
  EXPECT_FALSE(g->isColumnVisible("stok_durum1")) << "with one warehouse only the first state shows";
  EXPECT_FALSE(g->isColumnVisible("stok_bakiye1"));
  EXPECT_EQ(g->model()->headerData(g->columnIndex("sizin_fiat"), Qt::Horizontal).toString(),
            QString::fromUtf8("BAYİ FİYATI"));
  // The user's multipliers are priced in once, by the server; the column shows its price as it
  // comes (0 multiplies by one).
  const struct {
    // Each row holds the two stored multipliers and the factor expected in the price: 2 and 0 give
    // 2, 0 and 0 give 1 (0 counts as one), 1.5 and 0.9 give 1.35.
    double carpan, iskCarpan, kat;
  } carpanlar[] = {{2, 0, 2}, {0, 0, 1}, {1.5, 0.9, 1.35}};
  const int c = g->columnIndex("sizin_fiat");
  for (const auto& d : carpanlar) {
    SCOPED_TRACE(d.kat);
    db::Query(conn, kCarpanlar).bind("C", d.carpan).bind("I", d.iskCarpan).bind("K", user.CariKodu).exec();
    s->edtHizliArama()->setText(ilk("STOK_KODU"));
    s->actBulExecute();
    ASSERT_GT(g->rowCount(), 0);
    db::Query f(conn, kFiyat);
    f.bind("S", g->model()->row(0).str("stok_kodu")).open();
    ASSERT_TRUE(f.next());
    // List price with VAT times the factor, rounded to cents: 100 at 20 percent with factor 1.35
    // gives 162.00; the 0.011 tolerance allows one cent of rounding difference with the server.
    const double beklenen = std::round(f.real("LISTE_FIAT") * (1 + f.real("KDV_ORANI") / 100) * d.kat * 100) / 100;
    const double sunucu = g->rowSet()->value(0, g->rowSet()->columnIndex("sizin_fiat")).toDouble();
    EXPECT_NEAR(sunucu, beklenen, 0.011);
    // The grid shows the server's value as it came, so the multipliers are not applied a second
    // time on the page.
    EXPECT_DOUBLE_EQ(g->model()->rawValue(0, c).toDouble(), sunucu);
  }
  // Puts back the first row's multipliers before the settings window opens.
  db::Query(conn, kCarpanlar).bind("C", 2).bind("I", 0).bind("K", user.CariKodu).exec();

  {
    // The window is scoped so it is gone before the saved row is read back.
    TfrmKolonAyar frm(conn, user, *props);
    QListWidget* l = frm.satirlar();
    QListWidgetItem *marka = nullptr, *ad = nullptr;
    for (int i = 0; i < l->count(); ++i) {
      if (l->item(i)->text() == "Marka") marka = l->item(i);
      if (l->item(i)->text() == QString::fromUtf8("Ürün Adı")) ad = l->item(i);
    }
    ASSERT_TRUE(marka && ad);
    EXPECT_EQ(marka->checkState(), Qt::Unchecked);
    EXPECT_TRUE(ad->isHidden()) << "a locked column is not offered";
    marka->setCheckState(Qt::Checked);
    frm.edtIskCarpan()->setValue(1.25);
    frm.btnKaydetClick();
  }
  db::Query q(conn, kAyarOku);
  q.bind("K", user.CariKodu).open();
  ASSERT_TRUE(q.next());
  EXPECT_EQ(q.integer("kl_marka"), 1);
  // Saving keeps the locked value 2 although the window never offered that column.
  EXPECT_EQ(q.integer("kl_stok_adi"), 2) << "saving keeps the lock";
  EXPECT_DOUBLE_EQ(q.real("kl_iskcarpan"), 1.25);
  // Reloading the settings shows the brand that was checked; the locked name column stays hidden.
  s->GetGridValues();
  EXPECT_TRUE(g->isColumnVisible("Marka"));
  EXPECT_FALSE(g->isColumnVisible("stok_adi"));

  // A customer's permissions win over the settings, also after a save.
  katalog::SayfaGorunurlugu izin;
  izin.bakiye = false;
  izin.muadil = false;
  // Permissions hide the balance column and the equivalence menu; the following reload must not
  // bring the balance back while it still applies the brand setting.
  s->gorunurlukUygula(izin);
  EXPECT_FALSE(g->isColumnVisible("stok_bakiye"));
  EXPECT_FALSE(s->menuItem("mnMuadil")->isVisible());
  s->GetGridValues();
  EXPECT_FALSE(g->isColumnVisible("stok_bakiye"));
  EXPECT_TRUE(g->isColumnVisible("Marka"));

  // The column chooser offers only what the user may see: not the balance he is barred from, not
  // the locked setting, not the warehouse the firm does not have; neither the chooser's path nor
  // a remembered layout brings them back.
  auto baslikOf = [g](const char* alan) { return g->model()->headerData(g->columnIndex(alan), Qt::Horizontal).toString(); };
  // For each barred column the chooser leaves out its caption, and a direct setColumnVisible is
  // refused as well.
  const QStringList sunulan = g->chooserCaptions();
  EXPECT_TRUE(sunulan.contains(baslikOf("Marka")));
  for (const char* alan : {"stok_bakiye", "stok_adi", "stok_durum1", "muadil"}) {
    SCOPED_TRACE(alan);
    EXPECT_FALSE(sunulan.contains(baslikOf(alan)));
    g->setColumnVisible(alan, true);
    EXPECT_FALSE(g->isColumnVisible(alan));
  }
  // A remembered layout that marks the balance visible must not show it when restored.
  QSettings hatira(dir.filePath("hatira.ini"), QSettings::IniFormat);
  hatira.setValue("grdArama/stok_bakiye/Visible", true);
  g->restoreLayout(hatira, "grdArama");
  EXPECT_FALSE(g->isColumnVisible("stok_bakiye"));

  // A customer code with no settings row reads as 0 for every setting, which hides even the code
  // and list price columns.
  user.CariKodu = "YOK.KAYIT";  // no row: 0 everywhere
  s->GetGridValues();
  EXPECT_FALSE(g->isColumnVisible("stok_kodu"));
  EXPECT_FALSE(g->isColumnVisible("LISTE_FIAT"));
}

TEST_F(AramaSayfasiTest, EditionProfiles) {
  // Read once before the loop; only the first profile's check uses it.
  db::Query n(conn, kSeviye3);
  n.open();
  n.next();
  struct Profil {
    const char* firma;
    bool plasiyer;
    std::function<void(TAramaSayfasi&)> dogrula;
  };
  auto etiket = [](TAramaSayfasi& s, const char* ad) { return qobject_cast<QLabel*>(s.kontrol(ad))->text(); };
  auto baslik = [](TAramaSayfasi& s, const char* alan) {
    grid::Grid* g = s.grdArama();
    return g->model()->headerData(g->columnIndex(alan), Qt::Horizontal).toString();
  };
  // Each profile names a firm identifier, whether the user is a salesman, and the checks run on a
  // page built for that pair.
  const Profil profiller[] = {
      {"Selvik", false,
       [&](TAramaSayfasi& s) {
         EXPECT_EQ(etiket(s, "lblAracMarka"), QString::fromUtf8("Traktör Marka"));
         EXPECT_EQ(etiket(s, "lblAlt2"), "Aksamlar");
         EXPECT_EQ(s.cmbAlt2()->count(), n.integer("N")) << "the second sub-groups listed";
         EXPECT_TRUE(s.btnGorunum()->isVisibleTo(&s));
         // The free-text box is 400 pixels wide where there is room; at 1366 pixels it gives way
         // so that every criterion and button stays in view without scrolling.
         s.resize(1900, 700);
         s.show();
         QApplication::processEvents();
         EXPECT_EQ(s.edtHizliArama()->width(), 400);
         s.resize(1366, 700);
         QApplication::processEvents();
         EXPECT_LT(s.edtHizliArama()->width(), 400);
         EXPECT_GE(s.edtHizliArama()->width(), 160);
         auto* kriterler = s.findChild<QScrollArea*>("scrSearchNew");
         ASSERT_TRUE(kriterler);
         // At 1366 pixels the criteria area needs no horizontal scroll bar.
         EXPECT_FALSE(kriterler->horizontalScrollBar()->isVisible());
         s.hide();
         // The list price shown is SATIS1.
         s.edtHizliArama()->setText(QStringLiteral("BALATA"));
         s.actBulExecute();
         grid::Grid* g = s.grdArama();
         ASSERT_GT(g->rowCount(), 0);
         for (int r = 0; r < g->rowCount(); ++r)
           EXPECT_EQ(g->model()->rawValue(r, g->columnIndex("LISTE_FIAT")), g->rowSet()->value(r, g->rowSet()->columnIndex("SATIS1")));
       }},
      {"selvik", false,
       [&](TAramaSayfasi& s) {
         // The same identifier in small letters matches no profile, so the default label stays.
         EXPECT_EQ(etiket(s, "lblAracMarka"), QString::fromUtf8("Araç Marka")) << "identifiers compare with letter case";
         EXPECT_FALSE(s.btnGorunum()->isVisibleTo(&s));
       }},
      {"Hestov", true,
       [&](TAramaSayfasi& s) {
         EXPECT_EQ(baslik(s, "stok_durum"), "MERKEZ");
         EXPECT_EQ(baslik(s, "stok_bakiye1"), QString::fromUtf8("ŞUBE"));
         EXPECT_EQ(baslik(s, "ACIKLAMA"), QString::fromUtf8("Ş.Raf Kodu"));
         EXPECT_TRUE(s.grdArama()->isColumnVisible("ACIKLAMA"));
         EXPECT_EQ(s.grdArama()->columnIndex("ACIKLAMA"), 37);
         EXPECT_TRUE(s.grdArama()->isColumnVisible("stok_bakiye1")) << "a salesman sees the second balance";
       }},
      {"Morbis", false,
       [&](TAramaSayfasi& s) {
         EXPECT_FALSE(s.cmbAna()->isVisibleTo(&s));
         EXPECT_EQ(etiket(s, "lblAlt1"), "Orjinal Kodu");
         EXPECT_TRUE(s.kontrol("edtOrjinalKodu")->isVisibleTo(&s));
         // The OEM code box goes out as the main category.
         qobject_cast<QLineEdit*>(s.kontrol("edtOrjinalKodu"))->setText("01%");
         s.actBulExecute();
         EXPECT_GT(s.grdArama()->rowCount(), 0);
       }},
      {"Gundar", true,
       [&](TAramaSayfasi& s) {
         EXPECT_FALSE(s.menuItem("mnStokHareket")->isVisible()) << "only user kind 2";
         EXPECT_FALSE(s.menuItem("mnExcel")->isVisible());
         EXPECT_EQ(s.grdArama()->columnWidth("ACIKLAMA"), 100);
       }},
  };
  // Each profile sets the firm, the salesman flag and the user kind (1 for a salesman, 0
  // otherwise) before a fresh page is built and the profile applied.
  for (const Profil& p : profiller) {
    props->FCompanyBr = p.firma;
    user.Plasiyermi = p.plasiyer ? "E" : "H";
    user.KullaniciTipi = p.plasiyer ? 1 : 0;
    auto s = sayfa();
    s->SurumProfiliUygula();
    SCOPED_TRACE(p.firma);
    p.dogrula(*s);
  }
}

TEST(SurumProfili, EveryProfileIsListedOnceAndKindTwoGetsItsItems) {
  // Each firm identifier may appear in one profile only, fifty in all; the later checks show the
  // user kind in the second field deciding whether the movement menu is shown, and an unknown firm
  // yielding no effects.
  QSet<QString> firmalar;
  for (const auto& p : katalog::surumProfilleri())
    for (const QString& f : p.firmalar) {
      EXPECT_FALSE(firmalar.contains(f)) << f.toStdString();
      firmalar.insert(f);
    }
  EXPECT_EQ(firmalar.size(), 50);
  auto goster = [](const QVector<katalog::Etki>& etkiler, const QString& ad) {
    for (const auto& e : etkiler)
      if (e.tur == katalog::EtkiTuru::Goster && e.ad == ad) return true;
    return false;
  };
  EXPECT_TRUE(goster(katalog::profilEtkileri("DAMLOK", {false, 2, false}), "mnStokHareket"));
  EXPECT_FALSE(goster(katalog::profilEtkileri("DAMLOK", {true, 1, false}), "mnStokHareket"));
  EXPECT_TRUE(goster(katalog::profilEtkileri("Pelmon", {true, 1, false}), "mnExcel"));
  EXPECT_TRUE(katalog::profilEtkileri("Yok", {}).isEmpty());
}

}  // namespace

namespace {

// Every entry the user sees does something: entries whose windows this program does not have
// stay hidden (shortcuts included) until a feature listens for them, "Ürün Sepet Müşteri Listesi"
// is there once, and a double-click on a picture or complement cell without its window is an
// ordinary double-click (the add dialog).
TEST_F(AramaSayfasiTest, EveryVisibleMenuEntryDoesSomething) {
  user.Plasiyermi = "E";
  user.KullaniciTipi = 1;
  auto s = sayfa();
  katalog::SayfaGorunurlugu g;
  g.siparisBakiyeMenuleri = true;
  g.urunSepetMenusu = true;
  s->gorunurlukUygula(g);
  s->show();
  // With nothing connected yet, entries without a window stay hidden, the basket customer list
  // included, while field settings is shown.
  for (const char* ad : {"mnTakip", "mnCariStokHareket", "mnStokHareket", "mnSiparisBakiyeStok", "mnSiparisBakiyeCari",
                         "mnTamamlayici", "mnUrunSepetMusteri"})
    EXPECT_FALSE(s->menuItem(ad)->isVisible()) << ad;
  EXPECT_TRUE(s->menuItem("mnAlanAyarlari")->isVisible());

  QStringList istenen;
  // Connecting a listener and applying the visibility again makes the list entry appear, and only
  // once in the context menu.
  QObject::connect(s.get(), &TAramaSayfasi::urunSepetMusteriListesi, s.get(), [&](const QString& k) { istenen << k; });
  s->gorunurlukUygula(g);
  QAction* liste = s->menuItem("mnUrunSepetMusteri");
  EXPECT_TRUE(liste->isVisible());
  int ayni = 0;
  for (QAction* a : s->grdArama()->contextMenu()->actions()) ayni += a->text() == QString::fromUtf8("Ürün Sepet Müşteri Listesi");
  EXPECT_EQ(ayni, 1);
  s->edtHizliArama()->setText(ilk("STOK_KODU"));
  s->actBulExecute();
  ASSERT_GT(s->grdArama()->rowCount(), 0);
  s->grdArama()->setCurrentCell(0, "stok_kodu");
  // Triggering the entry emits the current row's product code to the listener.
  liste->trigger();
  EXPECT_EQ(istenen, QStringList{ilk("STOK_KODU")});

  QSignalSpy sepet(s.get(), &TAramaSayfasi::sepeteEkle);
  // Double-clicks on the picture and complement cells fall back to the ordinary add, so both reach
  // sepeteEkle.
  emit s->grdArama()->cellDoubleClicked(0, "IMG");
  emit s->grdArama()->cellDoubleClicked(0, "tamamlayici");
  EXPECT_EQ(sepet.size(), 2);
}

}  // namespace
