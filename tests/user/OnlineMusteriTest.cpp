// Who is online: after two customers logged in and one logged out, the salesman's list and the
// customer panel's "Online" mode hold the one still logged in.
#include "tests/login/GirisFixture.h"
#include "ui/common/CariPaneli.h"
#include "ui/common/OnlineMusteri.h"
#include "ui/common/grid/Grid.h"

#include <QPushButton>
#include <QSet>

using namespace testsupport;

namespace {

class OnlineMusteriTest : public GirisTestBase {
 protected:
  // Logs the customer in on a data module of its own (its own connection and session).
  std::unique_ptr<TDataListeModul> giris(const QString& kod) {
    auto d = std::make_unique<TDataListeModul>();
    d->setBaglantiAcici(
        [this](db::Connection& c, const db::DataSource& s) { c.open(database.source(s.applicationName)); });
    d->setDisIpServisi(QString(""));
    user->TerninalNo = 1;
    EXPECT_EQ(d->KullaniciGirisTest(kod, QStringLiteral("1234"), 1, false), 0) << kod.toStdString();
    return d;
  }
  static QSet<QString> kodlar(const db::RowSetPtr& rows, const char* alan) {
    QSet<QString> out;
    rows->fetchAll();
    for (int r = 0; r < rows->fetchedCount(); ++r) out << db::value::str(rows->value(r, rows->columnIndex(alan)));
    return out;
  }
  QString plasiyeri(const QString& kod) {
    return deger(db::Statement{"test.Pls", "SELECT PLASIYER_KODU FROM tb_carisabit WHERE CARI_KOD = :K"}, {{"K", kod}},
                 "PLASIYER_KODU")
        .toString();
  }
};

TEST_F(OnlineMusteriTest, TwoLoginsOneLogout) {
  const QString kalan = QStringLiteral("120.01.0001"), cikan = QStringLiteral("120.01.0004");
  auto birinci = giris(kalan);
  auto ikinci = giris(cikan);
  ikinci->Logout();

  const QString firma = props->FCompanyBr;
  const QSet<QString> hepsi = kodlar(OnlineMusteriler(conn, QString(), firma), "cari_kod");
  EXPECT_TRUE(hepsi.contains(kalan));
  EXPECT_FALSE(hepsi.contains(cikan));
  const db::RowSetPtr satirlar = OnlineMusteriler(conn, QString(), firma);
  satirlar->fetchAll();
  for (int r = 0; r < satirlar->fetchedCount(); ++r) {
    if (db::value::str(satirlar->value(r, satirlar->columnIndex("cari_kod"))) != kalan) continue;
    EXPECT_EQ(db::value::integer(satirlar->value(r, satirlar->columnIndex("UTERM"))), 1);
    EXPECT_FALSE(db::value::str(satirlar->value(r, satirlar->columnIndex("UVERSIYON"))).isEmpty());
  }

  // Only the salesman's own customers, and nothing for a firm this database does not serve.
  EXPECT_TRUE(kodlar(OnlineMusteriler(conn, plasiyeri(kalan), firma), "cari_kod").contains(kalan));
  EXPECT_FALSE(kodlar(OnlineMusteriler(conn, QStringLiteral("PLS-YOK"), firma), "cari_kod").contains(kalan));
  EXPECT_TRUE(kodlar(OnlineMusteriler(conn, QString(), QStringLiteral("BaskaFirma")), "cari_kod").isEmpty());

  // The salesman's page: "Yenile" asks again, for the salesman of that moment.
  QString plasiyer = plasiyeri(kalan);
  TOnlineMusteriSayfasi sayfa(conn, [&] { return plasiyer; }, [&] { return firma; });
  auto sayfada = [&] {
    sayfa.findChild<QPushButton*>(QStringLiteral("btnYenile"))->click();
    QSet<QString> out;
    for (int r = 0; r < sayfa.grdOnline()->rowCount(); ++r) out << sayfa.grdOnline()->model()->row(r).str("cari_kod");
    return out;
  };
  const QSet<QString> ilk = sayfada();
  EXPECT_TRUE(ilk.contains(kalan));
  EXPECT_FALSE(ilk.contains(cikan));
  plasiyer = QStringLiteral("PLS-YOK");
  EXPECT_FALSE(sayfada().contains(kalan));

  // The customer panel's "Online" mode reads the same sessions.
  props->SepetRehber_HizliCari = true;
  TCariPaneli panel(conn, *user, *props);
  panel.btnOnlineClick();
  QSet<QString> panelde;
  for (int r = 0; r < panel.grdCari()->rowCount(); ++r) panelde << panel.grdCari()->model()->row(r).str("CARI_KOD");
  EXPECT_TRUE(panelde.contains(kalan));
  EXPECT_FALSE(panelde.contains(cikan));
  birinci->Logout();
}

}  // namespace
