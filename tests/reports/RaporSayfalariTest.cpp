// The lists as the user meets them: the guards of the range boxes, one list end to end through
// its declaration, a chart following its grid's rows, and the stock movement windows.
#include "core/AppContext.h"
#include "core/ProgramUser.h"
#include "core/Properties.h"
#include "core/db/Query.h"
#include "core/text/Cp1254.h"
#include "reports/RaporKurallari.h"
#include "reports/RaporSayfalari.h"
#include "reports/StokHareket.h"
#include "server/DemoGiris.h"
#include "tests/support/StandinFixture.h"
#include "tests/support/XlsxMetni.h"
#include "ui/common/ScriptedPrompter.h"
#include "ui/common/grid/ExcelExport.h"
#include "ui/common/grid/Grid.h"

#include <QAction>
#include <QChartView>
#include <QValueAxis>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSet>
#include <QTabWidget>
#include <QTemporaryDir>

namespace {

using testsupport::StandinTest;

// Each case pairs a start, an end and a day limit with the expected message, where empty means
// accepted. 1 to 11 March is ten days and passes a limit of 10, while 1 to 12 March is eleven days
// and fails. A limit of 0 lets a whole year through but still refuses a reversed range. 31
// December to 10 January counts across a year, and an invalid start date gets the reversed-range
// message.
TEST(RaporKurallariTest, RangeGuards) {
  const QString on = QStringLiteral("En Fazla 10 Gün aralık sorgulayabilirsiniz...");
  const QString otuz = QStringLiteral("En Fazla 30 Gün aralık sorgulayabilirsiniz...");
  const QString ters = QStringLiteral("Bitiş tarihi başlangıç tarihinden önce olamaz...");
  struct Durum {
    QDate ilk, son;
    int enFazla;
    QString beklenen;
  };
  const Durum durumlar[] = {
      {QDate(2026, 3, 1), QDate(2026, 3, 11), 10, {}},    {QDate(2026, 3, 1), QDate(2026, 3, 12), 10, on},
      {QDate(2026, 3, 1), QDate(2026, 3, 1), 10, {}},     {QDate(2026, 3, 1), QDate(2026, 3, 31), 30, {}},
      {QDate(2026, 3, 1), QDate(2026, 4, 1), 30, otuz},   {QDate(2026, 3, 5), QDate(2026, 3, 4), 10, ters},
      {QDate(2026, 3, 5), QDate(2026, 3, 4), 0, ters},    {QDate(2026, 1, 1), QDate(2026, 12, 31), 0, {}},
      {QDate(2025, 12, 31), QDate(2026, 1, 10), 10, {}},  {QDate(), QDate(2026, 1, 10), 10, ters},
  };
  for (const Durum& d : durumlar)
    EXPECT_EQ(rapor::TarihAraligiKontrol(d.ilk, d.son, d.enFazla), d.beklenen) << qPrintable(d.ilk.toString() + d.son.toString());
  // Month bounds are checked only for order: equal months pass, and a start of 0 gets the same
  // reversed-month message as 5 to 4.
  const QString tersAy = QStringLiteral("Bitiş ayı başlangıç ayından önce olamaz...");
  EXPECT_EQ(rapor::AyAraligiKontrol(1, 12), QString());
  EXPECT_EQ(rapor::AyAraligiKontrol(3, 3), QString());
  EXPECT_EQ(rapor::AyAraligiKontrol(5, 4), tersAy);
  EXPECT_EQ(rapor::AyAraligiKontrol(0, 4), tersAy);
  // The month names run in calendar order, so the twelfth and last is "Aralık".
  EXPECT_EQ(rapor::AyAdlari().size(), 12);
  EXPECT_EQ(rapor::AyAdlari().last(), QStringLiteral("Aralık"));
}

class RaporSayfalariTest : public StandinTest {
 protected:
  void SetUp() override {
    StandinTest::SetUp();
    // The order of this list fixes the indexes that kur reads back with widget(0) to widget(3).
    for (const char* ad : {"tabBugunGiren", "tabEnCokSatan", "tabMarkaSatis", "tabAlinanUrunler"})
      pgcStok.addTab(sekme(ad), QString::fromLatin1(ad));
    pgcPlasiyer.addTab(sekme("tabPlasiyerSiparisAnaliz"), QStringLiteral("Plasiyer Sipariş Analiz"));
    // Marks the application as logged in while the pages exist; TearDown clears the flag again.
    App().GirisBasarili = true;
  }
  void TearDown() override {
    // The pages are destroyed first, while the tab widgets and the user they were built with still
    // exist.
    raporlar.reset();
    App().GirisBasarili = false;
  }
  QWidget* sekme(const char* ad) {
    // The widget is created without a parent; addTab in SetUp hands it to the tab widget, which
    // deletes it.
    auto* w = new QWidget;
    w->setObjectName(QString::fromLatin1(ad));
    return w;
  }
  // Fields set on user before this call decide what the pages are built for; pgcSatisDestek is
  // passed with no tabs.
  void kur() {
    RaporSekmeleri s;
    s.pgcStok = &pgcStok;
    s.tabBugunGiren = pgcStok.widget(0);
    s.tabEnCokSatan = pgcStok.widget(1);
    s.tabMarkaSatis = pgcStok.widget(2);
    s.tabAlinanUrunler = pgcStok.widget(3);
    s.pgcPlasiyer = &pgcPlasiyer;
    s.tabPlasiyerSiparisAnaliz = pgcPlasiyer.widget(0);
    s.pgcSatisDestek = &pgcSatisDestek;
    raporlar = std::make_unique<TRaporSayfalari>(conn, user, s);
    raporlar->girisSonrasi({true, true}, {QStringLiteral("PLS01"), QStringLiteral("PLS02")});
  }
  void sql(const char* text, const QVariantMap& p = {}) {
    db::Query q(conn, db::Statement{"test.sql", text});
    // Binds every map entry under its key, so a text can use :S, :T and similar names with values
    // of any type.
    for (auto it = p.cbegin(); it != p.cend(); ++it) q.bind(it.key(), it.value());
    q.exec();
  }
  QTabWidget pgcStok, pgcPlasiyer, pgcSatisDestek;
  TProgramUser user;
  ScriptedPrompter prompter;
  std::unique_ptr<TRaporSayfalari> raporlar;
  // Taken once when the fixture is built. The invoice dates and the golden file's YYYY are made
  // relative to it, so the expected rows do not depend on the calendar year.
  const int yil = QDate::currentDate().year();
};

// "Plasiyer Prim Hesabı" of a salesman with three invoices this year: the page binds his code and
// this year's range, shows the declared columns and the footer totals, exports what it shows, and
// refuses a reversed range with a message, leaving the rows as they were.
TEST_F(RaporSayfalariTest, BonusListEndToEnd) {
  // Adds the salesman PLS09 and the customer TST.9001 assigned to him; the invoices below all
  // belong to that customer.
  sql("INSERT INTO tb_plasiyer (plasiyer_giris_kodu, PLASIYER_KODU, PLASIYER_ADI, sifre, KULLANICITIPI, AKTIF)"
      " VALUES ('PLS09', 'PLS09', 'Deneme Plasiyer', :S, 1, 1)",
      {{"S", text::md5Cp1254(QStringLiteral("1234"))}});
  sql("INSERT INTO tb_carisabit (CARI_KOD, CARI_ISIM, IL, PLASIYER_KODU) VALUES ('TST.9001', 'DENEME OTO', 'ANKARA', 'PLS09')");
  struct Fatura {
    const char* no;
    QDate tarih, vade;
    const char* hka;
    double borc, alacak;
  };
  // F0 is dated last year and falls outside this year's range. The grid's three rows and its
  // 2.034,5 total fit only F1, F2 and I1, with I1's 200 credit counted as minus: 1000 + 1234.5 −
  // 200 = 2034.5. So A1 (HKA "A") is not listed.
  const Fatura faturalar[] = {{"F0", QDate(yil - 1, 12, 20), QDate(yil, 2, 20), "B", 999, 0},
                              {"F1", QDate(yil, 2, 10), QDate(yil, 4, 10), "B", 1000, 0},
                              {"F2", QDate(yil, 3, 5), QDate(yil, 5, 5), "B", 1234.5, 0},
                              {"A1", QDate(yil, 3, 6), QDate(yil, 3, 6), "A", 0, 500},
                              {"I1", QDate(yil, 3, 20), QDate(yil, 5, 20), "C", 0, 200}};
  for (const Fatura& f : faturalar)
    sql("INSERT INTO TBLCAHAR (CARI_KOD, TARIH, VADE_TARIHI, BELGE_NO, ACIKLAMA, HKA, BORC, ALACAK)"
        " VALUES ('TST.9001', :T, :V, :B, :A, :H, :BO, :AL)",
        {{"T", f.tarih.toString(Qt::ISODate)}, {"V", f.vade.toString(Qt::ISODate)},
         {"B", f.no}, {"A", QStringLiteral("Fatura ") + f.no}, {"H", f.hka}, {"BO", f.borc}, {"AL", f.alacak}});
  // A sonuc of 0 is what these tests take as a successful login.
  ASSERT_EQ(standin::demo::girisYap(conn, QStringLiteral("PLS09"), true).sonuc, 0);
  // Plasiyermi "E" together with CariPlasiyerKodu makes the user the salesman PLS09 whose invoices
  // were inserted.
  user.Plasiyermi = QStringLiteral("E");
  user.CariPlasiyerKodu = QStringLiteral("PLS09");
  kur();

  ListPage* l = raporlar->liste(QStringLiteral("grdPlasiyerPrim"));
  ASSERT_NE(l, nullptr);
  // Both date boxes default to the whole current calendar year, 1 January to 31 December.
  EXPECT_EQ(raporlar->tarihKutusu(QStringLiteral("edtPrimIlk"))->date(), QDate(yil, 1, 1));
  EXPECT_EQ(raporlar->tarihKutusu(QStringLiteral("edtPrimSon"))->date(), QDate(yil, 12, 31));
  // The page's button runs the query; the same button runs the range check at the end of the test.
  l->button()->click();
  grid::Grid* g = l->grid();
  ASSERT_EQ(g->rowCount(), 3);
  QStringList basliklar;
  for (const grid::GridColumn& c : g->columns()) basliklar << c.caption;
  EXPECT_EQ(basliklar, (QStringList{"Tipi", "Belge No", "Tarih", "Vade", "Cari Kod", QString::fromUtf8("Cari İsim"),
                                    QString::fromUtf8("Açıklama"), "Tutar", "Prim"}));
  // Footers use Turkish number format, with a dot for thousands and a comma for decimals; 40,69 is
  // exactly 2% of 2.034,5.
  EXPECT_EQ(g->footerText(QStringLiteral("TUTAR")), QStringLiteral("Toplam 2.034,5"));
  EXPECT_EQ(g->footerText(QStringLiteral("PRIM")), QStringLiteral("Toplam 40,69"));

  QTemporaryDir dir;
  const QString file = dir.filePath(QStringLiteral("prim.xlsx"));
  // The export writes what the grid shows, and the golden CSV carries YYYY wherever the year of
  // the dates goes.
  ASSERT_TRUE(grid::ExcelExport::write(*g, file).ok);
  const QString csv = testsupport::sheetAsCsv(file);
  EXPECT_EQ(csv, testsupport::golden(QStringLiteral("rapor_prim.csv")).replace(QStringLiteral("YYYY"), QString::number(yil)))
      << qPrintable(csv);

  // A bonus row opens its invoice only once the invoice window is there.
  QStringList acilan;
  // Row 1 is F2, the invoice of 5 March. Before faturaPenceresiHazir this double click opens
  // nothing and the menu item stays hidden.
  raporlar->primCiftTiklama(l, 1);
  auto* menu = g->contextMenu()->findChild<QAction*>(QStringLiteral("mnFaturaAc"));
  ASSERT_NE(menu, nullptr);
  EXPECT_FALSE(menu->isVisible());
  // Registering the opener makes the menu item visible; the callback receives document number,
  // customer code, date and customer name.
  raporlar->faturaPenceresiHazir([&](const QString& belge, const QString& cari, const QDate& tarih, const QString& isim) {
    acilan << belge + '/' + cari + '/' + tarih.toString(Qt::ISODate) + '/' + isim;
  });
  EXPECT_TRUE(menu->isVisible());
  raporlar->primCiftTiklama(l, 1);
  // Only the second double click reached the callback, so acilan holds exactly one entry.
  EXPECT_EQ(acilan, QStringList{QStringLiteral("F2/TST.9001/%1-03-05/DENEME OTO").arg(yil)});

  // A reversed range: the message, and the rows stay.
  raporlar->tarihKutusu(QStringLiteral("edtPrimSon"))->setDate(QDate(yil - 1, 6, 1));
  // The end date now lies before 1 January of this year, so TarihAraligiKontrol's reversed-range
  // text goes to the prompter and the grid keeps its three rows.
  l->button()->click();
  EXPECT_EQ(prompter.messages(), QStringList{QString::fromUtf8("Bitiş tarihi başlangıç tarihinden önce olamaz...")});
  EXPECT_EQ(g->rowCount(), 3);
}

// The stock page's brand analysis as the demo customer: the chart draws the grid's rows (the ten
// largest brands and the rest together) and follows a narrower range; the detail shows the
// focused brand's products.
TEST_F(RaporSayfalariTest, TheChartFollowsTheGridsRows) {
  // Logs in as the demo customer, whose sales fill the brand analysis.
  ASSERT_EQ(standin::demo::girisYap(conn, QStringLiteral("120.01.0001"), false).sonuc, 0);
  user.CariKodu = QStringLiteral("120.01.0001");
  kur();
  ListPage* l = raporlar->liste(QStringLiteral("grdMarkaSatis"));
  ASSERT_NE(l, nullptr);
  ASSERT_NE(l->chart(), nullptr);
  // Returns the grid's row count after checking the chart against the grid. The first series must
  // sum to the grid's satis_tutari, and there is one category per row up to ten. A final "Diğer"
  // gathers the rest, so 14 rows give 11 categories and the last bar carries rows 11 to 14
  // together.
  auto kontrol = [&] {
    // Processing pending events lets the chart catch up with the grid before it is read.
    QCoreApplication::processEvents();
    grid::GridModel* m = l->grid()->model();
    const ListChartData& d = l->chart()->data();
    double grafik = 0, liste = 0;
    for (double v : d.series.value(0)) grafik += v;
    for (int r = 0; r < m->rowCount(); ++r) liste += m->row(r).real(QStringLiteral("satis_tutari"));
    EXPECT_NEAR(grafik, liste, 0.001);
    // With 10 rows there is no "Diğer"; with 11 rows the eleventh becomes "Diğer" on its own.
    EXPECT_EQ(d.categories.size(), std::min(m->rowCount(), 11));
    for (int r = 0; r < std::min(m->rowCount(), 10); ++r)
      EXPECT_EQ(d.categories.value(r), m->row(r).str(QStringLiteral("marka")));  // the largest first
    if (m->rowCount() > 10) EXPECT_EQ(d.categories.last(), QString::fromUtf8("Diğer"));
    return m->rowCount();
  };
  l->load();
  const int yillik = kontrol();
  ASSERT_GT(yillik, 0);
  ASSERT_NE(l->detailGrid(), nullptr);
  // The detail grid shows the focused brand's products, so a year with rows must give it rows too.
  EXPECT_GT(l->detailGrid()->rowCount(), 0);

  const int ay = QDate::currentDate().month();
  // Index ay−1 selects the current month in both boxes, narrowing the range to this month alone.
  // That month's rows can only be as many as the year's, or fewer.
  raporlar->secici(QStringLiteral("cmbMarkaSatisIlk"))->setCurrentIndex(ay - 1);
  raporlar->secici(QStringLiteral("cmbMarkaSatisSon"))->setCurrentIndex(ay - 1);
  l->load();
  EXPECT_LE(kontrol(), yillik);
  // The value axis's labels, as the chart writes them.
  auto etiketler = [&] {
    QStringList out;
    auto* y = qobject_cast<QValueAxis*>(l->chart()->findChild<QChartView*>()->chart()->axes(Qt::Vertical).value(0));
    // Returns an empty list when the chart has no value axis.
    if (!y) return out;
    const int n = y->tickCount();
    for (int i = 0; i < n; ++i)
      out << QString::asprintf(y->labelFormat().toLatin1().constData(), y->min() + (y->max() - y->min()) * i / (n - 1));
    return out;
  };
  // A format with decimals would write the first label as 0.0 or 0.00 rather than 0.
  EXPECT_EQ(etiketler().value(0), QStringLiteral("0")) << "amounts in whole numbers";
  // After clear the chart has no categories, but it still draws an image and an axis.
  l->clear();
  QCoreApplication::processEvents();
  EXPECT_TRUE(l->chart()->data().categories.isEmpty());
  EXPECT_FALSE(l->chart()->image().isNull());
  const QStringList bos = etiketler();
  ASSERT_GE(bos.size(), 2);
  // On an empty chart the labels must all differ; a whole-number format over a range such as 0 to
  // 1 would repeat 0 and 1.
  EXPECT_EQ(QSet<QString>(bos.begin(), bos.end()).size(), bos.size()) << bos.join(' ').toStdString();
}

// A product list's picture column opens the viewer on the list it was clicked in, so that the
// viewer's "İleri" and "Geri" step through that list's products.
TEST_F(RaporSayfalariTest, APicturesViewerStepsThroughTheListItWasOpenedFrom) {
  // The grid's rows are replaced by an in-memory set of three products, where IMG "1" marks a
  // product that has pictures.
  kur();
  ListPage* l = raporlar->liste(QStringLiteral("grdBugunGiren"));
  ASSERT_NE(l, nullptr);
  auto rows = std::make_shared<db::MemoryRowSet>(QStringList{"stok_kodu", "stok_adi", "IMG"});
  rows->addRow({QStringLiteral("A1"), QStringLiteral("BİRİNCİ"), QStringLiteral("1")});
  rows->addRow({QStringLiteral("B2"), QStringLiteral("İKİNCİ"), QStringLiteral("0")});
  rows->addRow({QStringLiteral("C3"), QStringLiteral("ÜÇÜNCÜ"), QStringLiteral("1")});
  l->grid()->setRowSet(rows);
  QStringList acilan;
  grid::Grid* liste = nullptr;
  // Replaces the viewer opener so the test can capture the product code and the grid it receives.
  raporlar->resimGoster = [&](const QString& kod, grid::Grid* g) {
    acilan << kod;
    liste = g;
  };
  // Row 2 is C3, which has a picture; the viewer gets the grid itself, so its next and previous
  // steps walk these rows.
  emit l->grid()->cellDoubleClicked(2, QStringLiteral("IMG"));
  emit l->grid()->cellDoubleClicked(1, QStringLiteral("IMG"));  // no picture: nothing opens
  EXPECT_EQ(acilan, QStringList{QStringLiteral("C3")});
  EXPECT_EQ(liste, l->grid());
}

// Logs in as the demo customer and picks that customer's first outgoing movement ('C') since 1
// January of this year, in INCKEYNO order. Its stock code feeds the windows and its salesman code
// becomes the user's. A customer with no such movement stops every test in SetUp.
class StokHareketTest : public StandinTest {
 protected:
  void SetUp() override {
    StandinTest::SetUp();
    ASSERT_EQ(standin::demo::girisYap(conn, QStringLiteral("120.01.0001"), false).sonuc, 0);
    // Settings are kept in a temporary directory that is removed with the fixture.
    props = std::make_unique<TProperties>(ayarlar.path());
    user.CariKodu = QStringLiteral("120.01.0001");
    user.AyniCari = QStringLiteral("GRP-0001");
    user.Cariisim = QStringLiteral("BİRİNCİ");
    db::Query q(conn, db::Statement{"test.stok", "SELECT STOK_KODU, PLASIYER_KODU FROM TBLSTHAR"
                                                 " WHERE STHAR_CARIKOD = :CARI AND STHAR_GCKOD = 'C' AND STHAR_TARIH >= :BAS"
                                                 " ORDER BY INCKEYNO"});
    q.bind("CARI", user.CariKodu).bind("BAS", QDate(QDate::currentDate().year(), 1, 1).toString(Qt::ISODate)).open();
    ASSERT_TRUE(q.next());
    stok = q.str("STOK_KODU");
    user.CariPlasiyerKodu = q.str("PLASIYER_KODU");
  }
  QTemporaryDir ayarlar;
  std::unique_ptr<TProperties> props;
  TProgramUser user;
  QString stok;
};

TEST_F(StokHareketTest, CustomerWindowAccountsYearsAndDetail) {
  // FormShow reads fStokKodu and fStokAdi, so both are set before it runs.
  TfrmStokHareket frm(conn, user, *props);
  frm.fStokKodu = stok;
  frm.fStokAdi = QStringLiteral("Ürün");
  int detay = 0;
  frm.detayAc = [&](const grid::GridRow&) { ++detay; };
  // FormShow fills the account and year boxes, selects the current year and loads the selected
  // account's movements.
  frm.FormShow();
  EXPECT_EQ(frm.windowTitle(), QStringLiteral("Cari Bazda Stok Hareket"));
  QStringList hesaplar;
  for (int i = 0; i < frm.cmbCariKod()->count(); ++i) hesaplar << frm.cmbCariKod()->itemText(i);
  // The demo customer's own account comes first, followed by 120.01.0002.
  EXPECT_EQ(hesaplar, (QStringList{"120.01.0001", "120.01.0002"}));
  EXPECT_EQ(frm.edtCariIsim()->text(), user.Cariisim);
  EXPECT_EQ(frm.cmbYil()->count(), frm.yillar().size());
  EXPECT_EQ(frm.cmbYil()->currentText(), QString::number(QDate::currentDate().year()));
  ASSERT_GT(frm.grid()->rowCount(), 0);

  // The name box follows the account picked.
  frm.cmbCariKod()->setCurrentIndex(1);
  // cmbCariKodClick refreshes the name box from the account now selected; the test compares it
  // with the name in tb_carisabit.
  frm.cmbCariKodClick();
  db::Query q(conn, db::Statement{"test.isim", "SELECT CARI_ISIM FROM tb_carisabit WHERE CARI_KOD = '120.01.0002'"});
  q.open();
  ASSERT_TRUE(q.next());
  EXPECT_EQ(frm.edtCariIsim()->text(), q.str("CARI_ISIM"));

  // The detail is for salesmen only.
  frm.cmbCariKod()->setCurrentIndex(0);
  frm.cmbCariKodClick();
  // The window reads Plasiyermi at the double click, so changing the fixture's user after FormShow
  // decides whether detayAc runs.
  frm.grdHareketDblClick();
  EXPECT_EQ(detay, 0);
  user.Plasiyermi = QStringLiteral("E");
  frm.grdHareketDblClick();
  EXPECT_EQ(detay, 1);

  // No previous code: the switch changes nothing.
  if (frm.edtOncekiKod()->text().isEmpty()) {
    frm.btnOncekiKodClick();
    EXPECT_TRUE(frm.fGercekKod);
  }
}

TEST_F(StokHareketTest, GeneralWindowColoursAndTheDetailWindow) {
  // The general window is built for a user with no salesman code.
  user.CariPlasiyerKodu.clear();
  TfrmTumStokHareket frm(conn, user);
  frm.fStokKodu = stok;
  frm.FormShow();
  grid::Grid* g = frm.grid();
  ASSERT_GT(g->rowCount(), 1);
  const int gc = g->columnIndex(QStringLiteral("FISNO"));
  bool giris = false, cikis = false;
  // Each row's FISNO cell is styled by its movement code. G is an entry, with state giris and
  // background (255,191,191); anything else is an exit, with cikis and (193,255,193). The loop
  // also records which kinds it saw.
  for (int r = 0; r < g->rowCount(); ++r) {
    const bool g_ = g->model()->row(r).str(QStringLiteral("STHAR_GCKOD")) == QLatin1String("G");
    const grid::CellStyle s = g->model()->cellStyle(r, gc);
    EXPECT_EQ(s.state, g_ ? QStringLiteral("giris") : QStringLiteral("cikis"));
    EXPECT_EQ(s.background, g_ ? QColor(255, 191, 191) : QColor(193, 255, 193));
    (g_ ? giris : cikis) = true;
  }
  // The colour check means something only if the stock has both entries and exits.
  EXPECT_TRUE(giris && cikis);

  // The detail window takes a grid row and shows that row's fields by column name.
  TFrmStokHareketDetay detay(g->model()->row(0));
  EXPECT_EQ(detay.windowTitle(), QStringLiteral("Stok Hareket Detay"));
  EXPECT_EQ(detay.alan(QStringLiteral("FISNO")), g->model()->row(0).str(QStringLiteral("FISNO")));
  EXPECT_FALSE(detay.alan(QStringLiteral("STHAR_NF")).isEmpty());
}

}  // namespace
