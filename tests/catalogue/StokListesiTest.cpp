// The stock list's colours, row styles and hints over a few rows, and the hint cache.
#include "catalogue/StokListesi.h"
#include "core/db/Query.h"
#include "tests/support/StandinFixture.h"
#include "ui/common/grid/GridModel.h"
#include "ui/common/grid/GridStyle.h"

#include <QTableView>

namespace {

using katalog::StokIpuclari;

// Builds an in-memory row set from the given columns and rows and fetches it completely, so row 0
// can be read at once.
std::shared_ptr<db::MemoryRowSet> satirlar(const QStringList& kolonlar, const QVector<QVector<QVariant>>& rows) {
  auto r = std::make_shared<db::MemoryRowSet>(kolonlar);
  for (const auto& row : rows) r->addRow(row);
  r->fetchAll();
  return r;
}

// The colours are given as Windows colour integers and converted the same way the style code
// compares them.
TEST(StokListesi, BalanceColoursAndRowStyles) {
  const QColor yesil = grid::GridStyle::fromWinColor(7995257), mavi = grid::GridStyle::fromWinColor(15309321),
               kirmizi = grid::GridStyle::fromWinColor(5987327);
  struct Durum {
    QVariant bakiye;
    int fabrika;
    bool ilk;
    QColor zemin, yazi;
  };
  // A positive balance gives green with black text, and zero or negative gives red with white.
  // Factory stock (TSTOKDURUM 1) turns a zero balance blue only when ilk is true, and leaves a
  // positive balance green.
  const Durum durumlar[] = {
      {5.0, 0, true, yesil, Qt::black},   {0.0, 0, true, kirmizi, Qt::white}, {-2.0, 0, true, kirmizi, Qt::white},
      {0.0, 1, true, mavi, Qt::black},    {0.0, 1, false, kirmizi, Qt::white}, {3.0, 1, false, yesil, Qt::black},
      {QVariant(), 0, true, kirmizi, Qt::white},  // NULL reads as 0
  };
  for (const Durum& d : durumlar) {
    auto rows = satirlar({"stok_bakiye", "TSTOKDURUM"}, {{d.bakiye, d.fabrika}});
    // bakiyeStili reads the balance from the named column and the factory flag from TSTOKDURUM.
    const grid::CellStyle s = katalog::bakiyeStili(grid::GridRow(rows.get(), 0), "stok_bakiye", d.ilk);
    EXPECT_EQ(s.background, d.zemin) << d.bakiye.toDouble() << ' ' << d.fabrika << ' ' << d.ilk;
    EXPECT_EQ(s.foreground, d.yazi);
  }
  struct Stil {
    QVariant kampanya, renk;
    QString beklenen;
  };
  // Any positive KAMPANYA gives the campaign style, and RENK1 values 2 and 3 give "renk2" and
  // "renk3". With both set, RENK1 2 wins ({1, 2} gives "renk2"). RENK1 4 and all-NULL rows get no
  // style.
  const Stil stiller[] = {{0, 0, ""},       {1, 0, grid::kCampaignStyle}, {2, 0, grid::kCampaignStyle},
                          {1, 2, "renk2"},  {0, 3, "renk3"},              {0, 4, ""},
                          {QVariant(), QVariant(), ""}};
  for (const Stil& s : stiller) {
    auto rows = satirlar({"KAMPANYA", "RENK1"}, {{s.kampanya, s.renk}});
    EXPECT_EQ(katalog::satirStili(grid::GridRow(rows.get(), 0)), s.beklenen) << s.kampanya.toInt() << s.renk.toInt();
  }
}

TEST(StokListesi, LocalHints) {
  // Seven discount rates, then the net cost and the net cost with VAT.
  const QStringList oranlar{"oran1", "oran2", "oran3", "oran4", "ORAN5", "ORAN6", "ORAN7", "netmaliyet", "KDVNETMALIYET"};
  struct Fiyat {
    QVector<QVariant> degerler;
    QString ilkSatir;
  };
  // Each expected first line pins the exact joining of the rates, including the empty slot in
  // "%10++2", the trailing "+" after 2.5 and the bare "%" for all NULLs. Rates keep a decimal
  // point, unlike the money lines.
  const Fiyat fiyatlar[] = {
      {{10, 5, 0, 3, 0, 0, 0, 1234.5, 1481.4}, "İskonto : %10+5+3"},
      {{10, 0, 0, 0, 2, 0, 0, 100.0, 120.0}, "İskonto : %10++2"},
      {{1, 2, 3, 4, 5, 6, 7, 1.0, 1.2}, "İskonto : %1+2+3+4+5+6+7"},
      {{2.5, 0, 0, 0, 0, 0, 0, 1.0, 1.2}, "İskonto : %2.5+"},
      {{QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), QVariant()},
       "İskonto : %"},
  };
  for (const Fiyat& f : fiyatlar) {
    auto rows = satirlar(oranlar, {f.degerler});
    const QStringList satirlar = katalog::listeFiyatIpucu(grid::GridRow(rows.get(), 0)).split('\n');
    // The hint always has four lines, and the second one is not checked.
    ASSERT_EQ(satirlar.size(), 4);
    EXPECT_EQ(satirlar[0], f.ilkSatir);
    EXPECT_TRUE(satirlar[2].startsWith("Net Fiyat : ") && satirlar[2].endsWith(" TL"));
    EXPECT_TRUE(satirlar[3].startsWith("KDV'li Net Fiyat : ") && satirlar[3].endsWith(" TL"));
  }
  auto rows = satirlar(oranlar, {{0, 0, 0, 0, 0, 0, 0, 1234.5, 1481.4}});
  // section('\n', 2) keeps the third line through to the end. Money is shown with a Turkish
  // thousands dot and decimal comma: 1234.5 becomes "1.234,50 TL".
  EXPECT_EQ(katalog::listeFiyatIpucu(grid::GridRow(rows.get(), 0)).section('\n', 2),
            "Net Fiyat : 1.234,50 TL\nKDV'li Net Fiyat : 1.481,40 TL");

  struct DurumIpucu {
    const char* kod;
    bool ilk;
    QString ipucu;
  };
  // "3ARA" shows the supply text passed in as the second argument. "3TOP" gives a hint only for
  // the first kind of list. Unknown and empty codes give none.
  const DurumIpucu durumlar[] = {{"1VAR", true, "Stok Var"}, {"5YOK", false, "Stok Yok"},
                                 {"3ARA", true, "2 Güne Tedarik"}, {"3TOP", true, "Fabrikada var."},
                                 {"3TOP", false, ""}, {"9XYZ", true, ""}, {"", true, ""}};
  for (const DurumIpucu& d : durumlar)
    EXPECT_EQ(katalog::stokDurumIpucu(d.kod, "2 Güne Tedarik", d.ilk), d.ipucu) << d.kod;

  // The icon code's digits select the parts of the message. "234" gives no hint at all, although
  // "1234" gives one.
  EXPECT_EQ(katalog::stokIconIpucu("14", "3"), "Bu Sene almış ve farklı sepetlerde 3 adet  var");
  EXPECT_EQ(katalog::stokIconIpucu("1234", "2"), "Bu Sene, geçen sene almış,sepette var ve farklı sepetlerde 2 adet  var");
  EXPECT_EQ(katalog::stokIconIpucu("234", "2"), "");
  EXPECT_EQ(katalog::muadilIpucu(1, false), katalog::muadilIpucu(2, false)) << "without the option both say the same";
  EXPECT_EQ(katalog::muadilIpucu(2, true), "Muadili var, stokta mevcut değil");
  EXPECT_EQ(katalog::kampanyaIpucu(2), "Yüzde Kampanyası");
}

// A row with NULL in every column paints: the model answers every role of every column.
TEST(StokListesi, RowOfNullsPaints) {
  // Uses every column the real stock list shows, so each field name and its styler are exercised.
  QVector<grid::GridColumn> kolonlar = katalog::stokListesiKolonlari();
  QStringList adlar;
  for (const auto& c : kolonlar) adlar << c.field;
  // A QVector of default QVariants makes every cell NULL.
  auto rows = satirlar(adlar, {QVector<QVariant>(adlar.size())});
  grid::GridModel model;
  model.setColumns(kolonlar);
  model.setRowSet(rows);
  model.setRowStyler(&katalog::satirStili);
  QTableView view;
  view.setModel(&model);
  view.resize(2000, 200);
  ASSERT_EQ(model.rowCount(), 1);
  // Asks each column for every role directly, then grab() paints the view through the same model.
  for (int c = 0; c < model.columnCount(); ++c)
    for (int role : {int(Qt::DisplayRole), int(Qt::BackgroundRole), int(Qt::ForegroundRole), int(Qt::FontRole),
                     int(Qt::DecorationRole), int(Qt::ToolTipRole), int(grid::GridModel::StateRole)})
      model.data(model.index(0, c), role);
  EXPECT_FALSE(view.grab().isNull());
}

class StokIpucuTest : public testsupport::StandinTest {};

// Hints that ask the server ask once per product while the answer is kept.
TEST_F(StokIpucuTest, ServerHintsAreCachedPerProduct) {
  // Two other customers hold 4 and 3 of the product, and the icon hint reports the 7 in total.
  const db::Statement sepet{"test.sepet",
                            "INSERT INTO tb_sepet (cari_kodu, stok_kodu, miktar) VALUES ('120.01.0009', :K, 4),"
                            " ('120.01.0010', :K, 3)"};
  const db::Statement urun{"test.urun", "SELECT STOK_KODU FROM TB_STOKSABIT WHERE rowid = 2"};
  db::Query u(conn, urun);
  u.open();
  ASSERT_TRUE(u.next());
  const QString kod = u.str("STOK_KODU");
  db::Query(conn, sepet).bind("K", kod).exec();
  StokIpuclari::Baglam b;
  b.cariKod = standin::demo::kCustomer;
  StokIpuclari ip(conn, b);
  // STOKICON "4" selects the other-baskets hint, and TSTOKDURUM 0 means no factory stock.
  auto rows = satirlar({"stok_kodu", "STOKICON", "STOKNOT", "TSTOKDURUM"}, {{kod, "4", 1, 0}});
  const grid::GridRow r(rows.get(), 0);
  // Five asks for the same product and hint make one server query.
  for (int i = 0; i < 5; ++i) EXPECT_EQ(ip.ipucu("STOKICON", r), "Farklı sepetlerde 7 adet  var");
  EXPECT_EQ(ip.sunucuSorgusu(), 1);
  EXPECT_FALSE(ip.ipucu("STOKNOT", r).isEmpty()) << "product 2 carries an information text";
  // The repeated STOKNOT ask is answered from the cache, so the count stays 2.
  ip.ipucu("STOKNOT", r);
  EXPECT_EQ(ip.sunucuSorgusu(), 2);
  EXPECT_EQ(ip.ipucu("TSTOKDURUM", r), "") << "no factory stock: no server call";
  EXPECT_EQ(ip.sunucuSorgusu(), 2);

  // With a third argument of 0 nothing is kept, so each ask queries the server again.
  StokIpuclari kisa(conn, b, 0);  // nothing kept
  kisa.ipucu("STOKICON", r);
  kisa.ipucu("STOKICON", r);
  EXPECT_EQ(kisa.sunucuSorgusu(), 2);
}

}  // namespace
