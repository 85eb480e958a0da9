// Changing the customer: the salesman's choice with the lock messages, the kept customer when he
// chooses none, a code the server no longer knows, and the linked accounts of a customer.
#include "app/BaslangicSorgulari.h"
#include "core/MusteriYukle.h"
#include "core/ProgramUser.h"
#include "core/Properties.h"
#include "core/db/Query.h"
#include "tests/support/StandinFixture.h"
#include "ui/common/CariSecimi.h"
#include "ui/common/Rehber.h"
#include "ui/common/ScriptedPrompter.h"
#include "ui/common/grid/Grid.h"

#include <QSet>
#include <QSignalSpy>
#include <QTemporaryDir>

namespace {

class CariSecimiTest : public testsupport::StandinTest {
 protected:
  void SetUp() override {
    StandinTest::SetUp();
    props = std::make_unique<TProperties>(ayarlar.path());
  }
  void TearDown() override { TRehber::setSecici({}); }
  void durum(const QString& kod, const char* durum) {
    db::Query q(conn, db::Statement{"test.Durum", "UPDATE tb_carisabit SET CARIDURUM = :D WHERE CARI_KOD = :K"});
    q.bind("D", QString::fromLatin1(durum)).bind("K", kod).exec();
  }

  QTemporaryDir ayarlar;
  std::unique_ptr<TProperties> props;
  TProgramUser user;
  ScriptedPrompter prompter;
};

const QString kFaturaKilidi = QString::fromUtf8("Müşteri Fatura işlemlerine kilitli");
const QString kTumKilit = QString::fromUtf8("Müşteri Tüm işlemlere Kilitli");

// After every choice of a salesman, also an empty one, the statement page is cleared and the lock
// message of the customer he then works for is shown; the warnings run last.
TEST_F(CariSecimiTest, SalesmanSwitchShowsTheLockOfTheCustomerHeWorksFor) {
  user.Plasiyermi = "E";
  user.PlasiyerKodu = "PLS01";
  user.PlasiyerCariKisit = QStringList{"AND PLASIYER_KODU = 'PLS01'"};
  durum("120.01.0005", "B");
  durum("120.01.0009", "C");
  durum("120.01.0013", "");
  MusteriYukle(conn, user, "120.01.0005");

  struct Durum {
    const char* secilen;  // "" : the lookup was closed without a choice
    const char* sonraki;  // the customer worked for afterwards
    QStringList mesajlar;
  };
  const Durum durumlar[] = {
      {"120.01.0009", "120.01.0009", {kTumKilit}},
      {"", "120.01.0009", {kTumKilit}},
      {"120.01.0005", "120.01.0005", {kFaturaKilidi}},
      {"120.01.0013", "120.01.0013", {}},
  };
  for (const Durum& d : durumlar) {
    QList<QPair<TRehberListType, QStringList>> sorulan;
    TRehber::setSecici([&](TRehberListType t, bool, const RehberKisiti& k) {
      sorulan.append({t, k.satirlar});
      return QString::fromLatin1(d.secilen);
    });
    QStringList adimlar;
    TCariSecimi secim(conn, user, *props,
                      {[&] { adimlar << "temizle"; }, [&] { adimlar << "baglanti"; return true; },
                       [&] { adimlar << "uyari"; }});
    QSignalSpy ekstre(&CariBildirim::instance(), &CariBildirim::hesapEkstresiTemizlenmeli);
    prompter.clear();

    EXPECT_EQ(secim.Calistir(), *d.secilen != 0) << d.secilen;
    EXPECT_EQ(user.CariKodu, QString::fromLatin1(d.sonraki)) << d.secilen;
    EXPECT_EQ(prompter.messages(), d.mesajlar) << d.secilen;
    for (int kind : prompter.messageKinds()) EXPECT_EQ(kind, mtDikkat);
    EXPECT_EQ(ekstre.count(), 1) << d.secilen;
    EXPECT_EQ(adimlar, QStringList({"temizle", "baglanti", "uyari"})) << d.secilen;
    ASSERT_EQ(sorulan.size(), 1);
    EXPECT_EQ(sorulan[0].first, rbCari);
    EXPECT_EQ(sorulan[0].second, user.PlasiyerCariKisit);
  }
}

// A failed connection check ends the choice before any lookup.
TEST_F(CariSecimiTest, NoLookupWhenTheConnectionIsLost) {
  user.Plasiyermi = "E";
  bool soruldu = false;
  TRehber::setSecici([&](TRehberListType, bool, const RehberKisiti&) {
    soruldu = true;
    return QStringLiteral("120.01.0005");
  });
  TCariSecimi secim(conn, user, *props, {{}, [] { return false; }, {}});
  EXPECT_FALSE(secim.Calistir());
  EXPECT_FALSE(soruldu);
}

TEST_F(CariSecimiTest, UnknownCodeLoadsAsEmptyTexts) {
  MusteriYukle(conn, user, "120.01.0001");
  ASSERT_FALSE(user.Cariisim.isEmpty());
  MusteriYukle(conn, user, "ARTIK.YOK.01");
  EXPECT_EQ(user.CariKodu, "ARTIK.YOK.01");
  EXPECT_TRUE(user.Cariisim.isEmpty() && user.CariAdres.isEmpty() && user.CariTel.isEmpty() && user.Durumu.isEmpty() &&
              user.AyniCari.isEmpty() && user.KosulKodu.isEmpty());
  EXPECT_FALSE(user.KargoLimitAktif);
}

// A customer with linked accounts chooses among the accounts of his group, and only a group of
// more than one account gives him the choice.
TEST_F(CariSecimiTest, LinkedAccountsOnlyWhenTheGroupHoldsMoreThanOne) {
  const QString demo = QString::fromLatin1(standin::demo::kCustomer);
  const QString bagli = QString::fromLatin1(standin::demo::kCustomerLinked);
  MusteriYukle(conn, user, demo);
  ASSERT_FALSE(user.AyniCari.isEmpty());
  EXPECT_TRUE(CokluCariVarMi(conn, user.AyniCari));

  // The lookup the customer gets lists his group.
  TBaseRehberForm frm(conn);
  frm.KisitEkle(TCariSecimi::AyniCariKisiti(user.AyniCari));
  frm.TuruUygula(rbMusteri);
  frm.btnBulClick();
  QSet<QString> hesaplar;
  for (int r = 0; r < frm.grdRehber()->rowCount(); ++r) hesaplar << frm.grdRehber()->model()->row(r).str("cari_kod");
  EXPECT_EQ(hesaplar, QSet<QString>({demo, bagli}));

  // Choosing the other account loads it.
  props->CokluCari = true;
  TRehber::setSecici([&](TRehberListType t, bool, const RehberKisiti& k) {
    EXPECT_EQ(t, rbMusteri);
    EXPECT_EQ(k.parametreler.value("AYNIKOD").toString(), user.AyniCari);
    return bagli;
  });
  EXPECT_TRUE(TCariSecimi(conn, user, *props).Calistir());
  EXPECT_EQ(user.CariKodu, bagli);

  // A customer alone in his group has no choice.
  MusteriYukle(conn, user, "120.01.0007");
  EXPECT_FALSE(CokluCariVarMi(conn, user.AyniCari));
  EXPECT_FALSE(CokluCariVarMi(conn, QString()));
}

}  // namespace
