// The salesman's customer panel: the restricted list in its modes, the search box with Turkish
// letters and typed wildcards (kept as wildcards), and the choice of a customer from a card.
#include "core/ProgramUser.h"
#include "core/Properties.h"
#include "core/db/Query.h"
#include "tests/support/StandinFixture.h"
#include "ui/common/CariPaneli.h"
#include "ui/common/ScriptedPrompter.h"
#include "ui/common/grid/Grid.h"

#include <QLineEdit>
#include <QSet>
#include <QTemporaryDir>

namespace {

// Every test runs as salesman PLS01. His restriction clause is what limits the panel's lists, and
// the fast-customer option is switched on.
class CariPaneliTest : public testsupport::StandinTest {
 protected:
  void SetUp() override {
    StandinTest::SetUp();
    // The settings are kept under a temporary directory that is deleted with the fixture, so one
    // test's settings never reach another.
    props = std::make_unique<TProperties>(ayarlar.path());
    props->SepetRehber_HizliCari = true;
    props->Vade_GecmisGun = 30;
    user.Plasiyermi = "E";
    user.PlasiyerKodu = "PLS01";
    user.PlasiyerCariKisit = QStringList{"AND PLASIYER_KODU = 'PLS01'"};
  }
  // The SQL must return a column named CARI_KOD. This is why the basket query below aliases
  // cari_kodu.
  QSet<QString> sorgu(const char* sql) {
    db::Query q(conn, db::Statement{"test.Panel", sql});
    q.open();
    QSet<QString> out;
    while (q.next()) out << q.str("CARI_KOD");
    return out;
  }
  // The column name is pasted into the SQL text and only the values are bound. Callers therefore
  // pass fixed column names.
  void guncelle(const char* alan, const QString& kod, const QString& deger) {
    const QByteArray sql = QByteArray("UPDATE tb_carisabit SET ") + alan + " = :D WHERE CARI_KOD = :K";
    db::Query(conn, db::Statement{"test.Guncelle", sql.constData()}).bind("D", deger).bind("K", kod).exec();
  }
  static QSet<QString> liste(TCariPaneli& p) {
    QSet<QString> out;
    for (int r = 0; r < p.grdCari()->rowCount(); ++r) out << p.grdCari()->model()->row(r).str("CARI_KOD");
    return out;
  }

  QTemporaryDir ayarlar;
  std::unique_ptr<TProperties> props;
  TProgramUser user;
  ScriptedPrompter prompter;
};

// Each set below comes from a direct query with the same PLASIYER_KODU filter as the user's
// restriction. The sets are compared with the grid as sets, so row order and repeated codes do not
// count.
TEST_F(CariPaneliTest, RestrictedListInItsModes) {
  TCariPaneli panel(conn, user, *props);
  const QSet<QString> kendi = sorgu("SELECT CARI_KOD FROM tb_carisabit WHERE PLASIYER_KODU = 'PLS01'");
  ASSERT_FALSE(kendi.isEmpty());

  panel.btnTumuClick();
  EXPECT_EQ(liste(panel), kendi);
  // The expected count is the number of distinct codes. With 5 own customers, the text reads
  // "Kayıt 1 / 5".
  EXPECT_EQ(panel.kayitBilgisi(), QStringLiteral("Kayıt 1 / %1").arg(kendi.size()));

  panel.btnSepetClick();
  const QSet<QString> sepetli =
      sorgu("SELECT DISTINCT cari_kodu AS CARI_KOD FROM tb_sepet s JOIN tb_carisabit c ON c.CARI_KOD = s.cari_kodu"
            " WHERE c.PLASIYER_KODU = 'PLS01'");
  ASSERT_FALSE(sepetli.isEmpty()) << "the demo has baskets of the salesman's customers";
  EXPECT_EQ(panel.mod(), CariListeModu::Sepet);
  EXPECT_EQ(liste(panel), sepetli);

  // An empty search box changes neither the mode nor the list.
  panel.btnAraClick();
  EXPECT_EQ(panel.mod(), CariListeModu::Sepet);
  EXPECT_EQ(liste(panel), sepetli);

  // Names and codes are searched with Turkish letters in either case; a typed '_' or '%' is a
  // wildcard; nothing outside the restriction is found.
  guncelle("CARI_ISIM", "120.01.0005", QString::fromUtf8("ŞİRİNLER_OTO %50"));
  guncelle("CARI_ISIM", "120.01.0009", QString::fromUtf8("ŞİRİNLER OTO 150"));
  // This name matches several searches. Since 120.01.0002 belongs to another salesman, its
  // appearance in any result would show the restriction being ignored.
  guncelle("CARI_ISIM", "120.01.0002", QString::fromUtf8("ŞİRİNLER_OTO %50 B"));  // another salesman's
  struct Arama {
    const char* yazi;
    QSet<QString> bekle;
  };
  const Arama aramalar[] = {{"şirinler", {"120.01.0005", "120.01.0009"}},
                            {"ŞİRİNLER_", {"120.01.0005", "120.01.0009"}},
                            {"%50", {"120.01.0005", "120.01.0009"}},
                            {"şirinler%150", {"120.01.0009"}},
                            {"0005şir", {"120.01.0005"}}};
  for (const Arama& a : aramalar) {
    panel.edtAra()->setText(QString::fromUtf8(a.yazi));
    panel.btnAraClick();
    EXPECT_EQ(panel.mod(), CariListeModu::Ara);
    EXPECT_EQ(liste(panel), a.bekle) << a.yazi;
  }

  panel.btnTumuClick();
  EXPECT_EQ(panel.mod(), CariListeModu::Tumu);
  EXPECT_EQ(liste(panel), kendi);
}

TEST_F(CariPaneliTest, NothingWithoutTheOption) {
  // The option is read when the panel is built, so it is turned off before construction.
  props->SepetRehber_HizliCari = false;
  TCariPaneli panel(conn, user, *props);
  panel.btnTumuClick();
  EXPECT_EQ(panel.grdCari()->rowCount(), 0);
}

TEST_F(CariPaneliTest, DoubleClickLoadsTheCustomerAndShowsItsLock) {
  // Status 'C' is the full lock, which produces the message expected below.
  guncelle("CARIDURUM", "120.01.0005", "C");
  TCariPaneli panel(conn, user, *props);
  panel.edtAra()->setText("120.01.0005");
  panel.btnAraClick();
  ASSERT_EQ(panel.grdCari()->rowCount(), 1);
  // A double click loads the customer on that row into the user and passes its lock message to the
  // prompter.
  panel.grdCariCellDblClick(0);
  EXPECT_EQ(user.CariKodu, "120.01.0005");
  EXPECT_EQ(prompter.messages(), QStringList{QString::fromUtf8("Müşteri Tüm işlemlere Kilitli")});
}

}  // namespace
