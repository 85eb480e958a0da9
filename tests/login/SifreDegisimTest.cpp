// The password change window: its checks in order, the account it addresses, and the forced
// change after a login with the initial password.
#include "tests/login/GirisFixture.h"

#include "core/MusteriYukle.h"
#include "core/SifreDegisimi.h"
#include "ui/common/GirisEkrani.h"
#include "ui/common/UserPasswordChange.h"
#include "core/Utilities.h"

#include <QLineEdit>
#include <QPushButton>

using namespace testsupport;

namespace {

constexpr db::Statement kCariSifre{"test.CariSifre",
                                   "select sifre1, sifre2, sifre12 from tb_carisabit where cari_kod=:kod"};
constexpr db::Statement kCariSifre12Yaz{"test.CariSifre12Yaz",
                                        "update tb_carisabit set sifre12=:sifre where cari_kod=:kod"};
constexpr db::Statement kPlasiyerSifre{"test.PlasiyerSifre",
                                       "select sifre from tb_plasiyer where plasiyer_giris_kodu=:kod"};

struct Durum {
  const char* ad;
  bool plasiyer;
  const char* eski;
  const char* yeni;
  const char* tekrar;
  const QString* mesaj;
  const char* odak;  // the field that gets the focus; nullptr: the window closed
};

const Durum kDurumlar[] = {
    {"eski_bos", false, "", "5678", "5678", &SifreDegisimi::kBos, "edtOldPassword"},
    {"yeni_bos", false, "1234", "", "5678", &SifreDegisimi::kBos, "edtNewPassword"},
    {"tekrar_bos", false, "1234", "5678", "", &SifreDegisimi::kBos, "edtConfirmPassword"},
    {"uyusmuyor", false, "1234", "5678", "5679", &SifreDegisimi::kUyusmuyor, "edtConfirmPassword"},
    {"ayni", false, "1234", "1234", "1234", &SifreDegisimi::kAyni, "edtNewPassword"},
    {"eski_yanlis", false, "4321", "5678", "5678", &SifreDegisimi::kEskiYanlis, "edtOldPassword"},
    {"musteri", false, "1234", "5678", "5678", &SifreDegisimi::kBasarili, nullptr},
    {"plasiyer_eski_yanlis", true, "12345", "5678", "5678", &SifreDegisimi::kEskiYanlis, "edtOldPassword"},
    {"plasiyer", true, "1234", "Şifre9", "Şifre9", &SifreDegisimi::kBasarili, nullptr},
};

void PrintTo(const Durum& d, std::ostream* os) { *os << d.ad; }

class SifreDegisimTest : public GirisTestBase, public ::testing::WithParamInterface<Durum> {};

TEST_P(SifreDegisimTest, KontrollerVeKayit) {
  const Durum& d = GetParam();
  const QString kod = d.plasiyer ? QStringLiteral("PLS01") : QStringLiteral("120.01.0001");
  user->KullaniciTipi = d.plasiyer ? 1 : 0;
  user->GirisKodu = kod;
  user->TerninalNo = 1;

  TfrmUserPasswordChange frm(nullptr, &conn, user.get());
  frm.show();
  frm.findChild<QLineEdit*>(QStringLiteral("edtOldPassword"))->setText(QString::fromUtf8(d.eski));
  frm.findChild<QLineEdit*>(QStringLiteral("edtNewPassword"))->setText(QString::fromUtf8(d.yeni));
  frm.findChild<QLineEdit*>(QStringLiteral("edtConfirmPassword"))->setText(QString::fromUtf8(d.tekrar));
  frm.findChild<QPushButton*>(QStringLiteral("btnTamam"))->click();

  EXPECT_EQ(prompter->messages(), QStringList{*d.mesaj});
  EXPECT_EQ(prompter->messageKinds(), QList<int>{d.odak ? 1 : 0});
  EXPECT_EQ(frm.isVisible(), d.odak != nullptr);
  if (d.odak) EXPECT_EQ(frm.focusWidget()->objectName(), QString::fromLatin1(d.odak));
  const QString beklenen = SifreOzeti(d.odak ? QStringLiteral("1234") : QString::fromUtf8(d.yeni));
  const QString kayitli = d.plasiyer ? deger(kPlasiyerSifre, {{"kod", kod}}, QStringLiteral("sifre")).toString()
                                     : deger(kCariSifre, {{"kod", kod}}, QStringLiteral("sifre1")).toString();
  EXPECT_EQ(kayitli, beklenen);
}

INSTANTIATE_TEST_SUITE_P(Sifre, SifreDegisimTest, ::testing::ValuesIn(kDurumlar),
                         [](const auto& info) { return std::string(info.param.ad); });

// A customer on terminal 12 logs in with the initial password: the change is forced, cannot be
// cancelled, and changes only sifre12 of the account that logged in, also after he switched to
// a linked account.
TEST_F(GirisTestBase, IlkSifreDegistirilmeli) {
  const QString kod = QStringLiteral("120.01.0001"), bagli = QStringLiteral("120.01.0002");
  calistir(kCariSifre12Yaz, {{"sifre", SifreOzeti(QStringLiteral("qxv"))}, {"kod", kod}});
  istasyon(1, 12, kod);

  TfrmGirisEkrani giris(*data);
  QString kasa;
  giris.setSifreKasasi(std::make_unique<SahteKasa>(false, &kasa));
  giris.show();
  giris.findChild<QLineEdit*>(QStringLiteral("edtKullaniciKodu"))->setText(kod);
  giris.findChild<QLineEdit*>(QStringLiteral("edtKullaniciSifre"))->setText(QStringLiteral("qxv"));
  giris.findChild<QPushButton*>(QStringLiteral("btnGiris"))->click();
  ASSERT_EQ(giris.sonSonuc(), 0);
  ASSERT_TRUE(App().SifreDegistirilmeli);
  EXPECT_EQ(user->TerninalNo, 12);

  MusteriYukle(bagli);  // the customer switches to his linked account
  ASSERT_EQ(user->CariKodu, bagli);

  TfrmUserPasswordChange frm;
  frm.Zorunlu = true;
  frm.show();
  frm.findChild<QPushButton*>(QStringLiteral("btnIptal"))->click();
  frm.close();
  EXPECT_TRUE(frm.isVisible());
  EXPECT_EQ(prompter->messages(), QStringList(2, SifreDegisimi::kZorunlu));

  prompter->clear();
  frm.findChild<QLineEdit*>(QStringLiteral("edtOldPassword"))->setText(QStringLiteral("qxv"));
  frm.findChild<QLineEdit*>(QStringLiteral("edtNewPassword"))->setText(QStringLiteral("yeni12"));
  frm.findChild<QLineEdit*>(QStringLiteral("edtConfirmPassword"))->setText(QStringLiteral("yeni12"));
  frm.findChild<QPushButton*>(QStringLiteral("btnTamam"))->click();
  EXPECT_EQ(prompter->messages(), QStringList{SifreDegisimi::kBasarili});
  EXPECT_FALSE(frm.isVisible());
  EXPECT_FALSE(frm.Zorunlu);

  EXPECT_EQ(deger(kCariSifre, {{"kod", kod}}, QStringLiteral("sifre12")).toString(), SifreOzeti(QStringLiteral("yeni12")));
  EXPECT_EQ(deger(kCariSifre, {{"kod", kod}}, QStringLiteral("sifre1")).toString(), SifreOzeti(QStringLiteral("1234")));
  EXPECT_TRUE(deger(kCariSifre, {{"kod", bagli}}, QStringLiteral("sifre12")).isNull());
}

}  // namespace

namespace {

// The check and the write are one statement: when no row changed (the account is gone, or its
// password was changed meanwhile) the change is refused, never reported as done.
TEST_F(GirisTestBase, DegisiklikSatirDegismezseBasariliSayilmaz) {
  user->KullaniciTipi = 0;
  user->TerninalNo = 1;
  user->GirisKodu = QStringLiteral("120.99.9999");  // no such account
  auto sorun = SifreDegisimi::Degistir(conn, *user, QStringLiteral("1234"), QStringLiteral("5678"));
  ASSERT_TRUE(sorun);
  EXPECT_EQ(sorun->mesaj, SifreDegisimi::kEskiYanlis);

  user->GirisKodu = QStringLiteral("120.01.0001");
  EXPECT_FALSE(SifreDegisimi::Degistir(conn, *user, QStringLiteral("1234"), QStringLiteral("5678")));
  // The same old password a second time no longer matches what is stored.
  EXPECT_TRUE(SifreDegisimi::Degistir(conn, *user, QStringLiteral("1234"), QStringLiteral("9999")));
}

}  // namespace
