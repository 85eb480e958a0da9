// The customer's "Onaylanmamış Siparişler" and "Onaylanmış Siparişler": only the session's own
// orders (or a salesman's customers'), the focused order's lines, and no line query without
// headers.
#include "core/db/DbError.h"
#include "core/db/Query.h"
#include "orders/KuyrukSql.h"
#include "orders/MusteriSiparisleri.h"
#include "server/DemoData.h"
#include "server/Stats.h"
#include "tests/orders/SiparisTestOrtak.h"
#include "tests/support/StandinFixture.h"
#include "ui/common/grid/Grid.h"

namespace {

using namespace siparistest;

class MusteriSiparisleriTest : public testsupport::StandinTest {
 protected:
  QList<int> basliklar(siparis::TMusteriSiparisSayfasi& s) {
    QList<int> l;
    // Order numbers are collected in grid order, so comparing lists also checks the row order.
    for (int r = 0; r < s.grdSiparis()->rowCount(); ++r) l << s.grdSiparis()->model()->row(r).integer("siparis_no");
    return l;
  }
  int satirSayisi(int no) {
    // The count comes straight from the table, independent of the page's own line query.
    db::Query q(conn, db::Statement{"test.satir", "select count(*) as n from tb_siparisdetay where siparis_no=:NO"});
    q.bind("NO", no);
    q.open();
    q.next();
    return q.integer("n");
  }
};

TEST_F(MusteriSiparisleriTest, TheCustomerSeesOnlyHisOwnOrdersWithTheFocusedOrdersLines) {
  const QString kod = QString::fromLatin1(standin::demo::kCustomer);
  oturumAc(conn, Kim::Musteri, kod);
  yeniSiparis(conn, "120.01.0007");  // someone else's order must not appear
  struct Sekme {
    bool onaylanmis;
    QStringList durumlar;
  } const sekmeler[] = {{false, {"H", "X"}}, {true, {"E"}}};
  for (const Sekme& s : sekmeler) {
    SCOPED_TRACE(s.onaylanmis);
    siparis::TMusteriSiparisSayfasi sayfa(s.onaylanmis, nullptr);
    sayfa.yukle(conn, kod);
    // The expected numbers come from the database for this customer and these states. An empty
    // list would leave the row loop checking nothing, hence the ASSERT.
    const QList<int> beklenen = siparisler(conn, kod, s.durumlar);
    ASSERT_FALSE(beklenen.isEmpty());
    EXPECT_EQ(basliklar(sayfa), beklenen);
    for (int r = 0; r < beklenen.size(); ++r) {
      // Moving the current cell to row r is what is expected to fill grdStokBilgileri with that
      // order's lines.
      sayfa.grdSiparis()->setCurrentCell(r, "siparis_no");
      grid::Grid* satirlar = sayfa.grdStokBilgileri();
      EXPECT_EQ(satirlar->rowCount(), satirSayisi(beklenen[r]));
      // The lines add up to the order's total, general discounts included.
      double toplam = 0;
      for (int i = 0; i < satirlar->rowCount(); ++i) toplam += satirlar->model()->row(i).real("kdvnettutar");
      // Half a cent of tolerance absorbs rounding in the summed line amounts.
      EXPECT_NEAR(toplam, sayfa.grdSiparis()->model()->row(r).real("genel_toplam"), 0.005);
    }
  }
  // Another customer's lists are refused to this session.
  for (const db::Statement& st : {sql::kuyruk::Siparis, sql::kuyruk::SiparisDetay}) {
    // With another customer's code bound on this customer's session, the server must refuse at
    // open.
    db::Query q(conn, st);
    q.bind("CARIKOD", "120.01.0007").bind("ONAY", "H");
    EXPECT_THROW(q.open(), db::DbError);
  }
}

TEST_F(MusteriSiparisleriTest, ARestrictedSalesmanSeesOnlyHisCustomersOrders) {
  oturumAc(conn, Kim::Plasiyer, QString::fromLatin1(standin::demo::kSalesman));
  // Finds one customer card served by the demo salesman and one served by someone else; the test
  // means nothing unless both exist.
  db::Query kart(conn, db::Statement{"test.kart", "select cari_kod, plasiyer_kodu from tb_carisabit order by cari_kod"});
  kart.open();
  QString kendi, baska;
  while (kart.next()) {
    // hedef refers to kendi or baska, and the isEmpty check keeps only the first match of each
    // kind.
    QString& hedef = kart.str("plasiyer_kodu") == QLatin1String(standin::demo::kSalesman) ? kendi : baska;
    if (hedef.isEmpty()) hedef = kart.str("cari_kod");
  }
  ASSERT_FALSE(kendi.isEmpty());
  ASSERT_FALSE(baska.isEmpty());
  siparis::TMusteriSiparisSayfasi sayfa(false, nullptr);
  EXPECT_NO_THROW(sayfa.yukle(conn, kendi));
  // The server's refusal for a foreign customer surfaces from yukle as a DbError.
  EXPECT_THROW(sayfa.yukle(conn, baska), db::DbError);
}

TEST_F(MusteriSiparisleriTest, WithoutHeadersTheLinesAreNotAskedFor) {
  const QString kod = QStringLiteral("120.01.0009");
  destekOturumu(conn);
  // The chosen customer must have no orders in any state, so the page gets no headers.
  ASSERT_TRUE(siparisler(conn, kod, {"H", "X", "E"}).isEmpty());
  siparis::TMusteriSiparisSayfasi sayfa(false, nullptr);
  // The counter is reset just before yukle, so the single call counted is the header query, with
  // the line query skipped.
  standin::stats::resetCalls();
  sayfa.yukle(conn, kod);
  EXPECT_EQ(standin::stats::calls(), 1);
  EXPECT_EQ(sayfa.grdSiparis()->rowCount(), 0);
  EXPECT_EQ(sayfa.grdStokBilgileri()->rowCount(), 0);
  // No line set is held at all, not even an empty one.
  EXPECT_EQ(sayfa.tumSatirlar(), nullptr);
}

}  // namespace
