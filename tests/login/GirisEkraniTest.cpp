// The login window over the login test: every result code, what the user is told, whether the
// window stays for another try, and what a success leaves behind.
#include "tests/login/GirisFixture.h"

#include "core/AyarKonumlari.h"
#include "core/IstasyonProfili.h"
#include "core/db/DbError.h"
#include "ui/common/GirisEkrani.h"
#include "core/Utilities.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTcpServer>

using namespace testsupport;

namespace {

// Sessions of the demo logins (the demo database has sessions of other customers online).
constexpr db::Statement kOturumSayisi{"test.OturumSayisi",
                                      "select count(*) as ADET from tb_oturum where KULLANICI_KODU in ('120.01.0001', 'PLS01')"};
constexpr db::Statement kSifreYaz2{"test.SifreYaz2", "update tb_carisabit set sifre2=:sifre where cari_kod=:kod"};

// A server that takes the connection and answers nothing at all.
class SessizSunucu : public db::Backend {
 public:
  void open(const db::DataSource&) override { m_open = true; }
  void close() override { m_open = false; }
  bool isOpen() const override { return m_open; }
  db::Result exec(const db::Request&) override { return {}; }
  db::Result call(const db::Request&) override { return {}; }
  void begin() override {}
  void commit() override {}
  void rollback() override {}

 private:
  bool m_open = true;  // installed already connected
};

int kapaliPort() {
  QTcpServer s;
  s.listen(QHostAddress::LocalHost, 0);
  const int port = s.serverPort();
  s.close();
  return port;
}

enum Sunucu { Normal, DosyaYok, Sessiz, PortKapali };

struct Durum {
  const char* ad;
  int girisSekli, terminal;
  const char* kod;
  const char* sifre;
  Sunucu sunucu;
  const char* kayitliSifre;  // set as the terminal's password before the login (nullptr: as created)
  int sonuc;
  const char* mesaj;  // nullptr: no message
  bool acikKalir;
};

const Durum kDurumlar[] = {
    {"musteri", 1, 1, "120.01.0001", "1234", Normal, nullptr, 0, nullptr, false},
    {"plasiyer", 0, 1, "PLS01", "1234", Normal, nullptr, 0, nullptr, false},
    {"turkce_sifre", 1, 2, "120.01.0004", "Çağrı Şİ", Normal, "Çağrı Şİ", 0, nullptr, false},
    {"ulasilamaz", 1, 1, "120.01.0001", "1234", DosyaYok, nullptr, 1,
     "Veritabanına bağlanılamadı,Daha sonra tekrar deneyiniz...", true},
    {"tanimsiz", 1, 1, "120.99.9999", "1234", Normal, nullptr, 2,
     "Tanımlamalarınızla ilgili bir problem var. Satıcınızı arayın", false},
    {"port_kapali", 1, 1, "120.01.0001", "1234", PortKapali, nullptr, 3,
     "Ana makinaya ulaşılamadı... Internet bağlantınızı kontrol edin,yada Satıcı firma ile görüşünüz..", false},
    {"sifre_yanlis", 1, 1, "120.01.0001", "12345", Normal, nullptr, 7, "Şifreniz yanlış tekrar deneyiniz...", true},
    {"buyuk_harf", 1, 2, "120.01.0004", "ABC", Normal, "abc", 7, "Şifreniz yanlış tekrar deneyiniz...", true},
    {"terminal_yok", 1, 5, "120.01.0001", "1234", Normal, nullptr, 8, "Terminal Ayarları bulunamadı...", false},
    {"sessiz_sunucu", 1, 1, "120.01.0001", "1234", Sessiz, nullptr, 8, "Terminal Ayarları bulunamadı...", false},
};

void PrintTo(const Durum& d, std::ostream* os) { *os << d.ad; }

class GirisSonucTest : public GirisTestBase, public ::testing::WithParamInterface<Durum> {};

TEST_P(GirisSonucTest, SonucMesajVePencere) {
  const Durum& d = GetParam();
  istasyon(d.girisSekli, d.terminal, QString::fromUtf8(d.kod));
  if (d.kayitliSifre) {  // terminal 2's password
    calistir(kSifreYaz2, {{"sifre", SifreOzeti(QString::fromUtf8(d.kayitliSifre))}, {"kod", QString::fromUtf8(d.kod)}});
  }
  switch (d.sunucu) {
    case DosyaYok:
      data->setBaglantiAcici([this](db::Connection& c, const db::DataSource& s) {
        db::DataSource yok = database.source(s.applicationName);
        yok.file = ayarlar.filePath(QStringLiteral("yok.sqlite"));
        c.open(yok);
      });
      break;
    case Sessiz:
      data->setBaglantiAcici(
          [](db::Connection& c, const db::DataSource&) { c.setBackendForTest(std::make_unique<SessizSunucu>()); });
      break;
    case PortKapali:
      sunucu(QStringLiteral("127.0.0.1"), kapaliPort());
      props->ZEMTAHost = false;
      break;
    case Normal:
      break;
  }

  TfrmGirisEkrani frm(*data);
  QString kasa;
  frm.setSifreKasasi(std::make_unique<SahteKasa>(false, &kasa));
  frm.show();
  auto* kod = frm.findChild<QLineEdit*>(QStringLiteral("edtKullaniciKodu"));
  kod->setText(QString::fromUtf8(d.kod));
  frm.findChild<QLineEdit*>(QStringLiteral("edtKullaniciSifre"))->setText(QString::fromUtf8(d.sifre));
  frm.findChild<QPushButton*>(QStringLiteral("btnGiris"))->click();

  EXPECT_EQ(frm.sonSonuc(), d.sonuc);
  EXPECT_EQ(prompter->messages(), d.mesaj ? QStringList{QString::fromUtf8(d.mesaj)} : QStringList{});
  if (d.mesaj) EXPECT_EQ(prompter->messageKinds(), QList<int>{1});
  EXPECT_EQ(frm.isVisible(), d.acikKalir);
  EXPECT_EQ(kod->text(), QString::fromUtf8(d.kod));  // the code is never lost
  EXPECT_EQ(App().GirisBasarili, d.sonuc == 0);
  if (d.sonuc == 0) {
    EXPECT_EQ(ini(QStringLiteral("Giris"), QStringLiteral("bayi_kodu")), QString::fromUtf8(d.kod));
    EXPECT_EQ(ini(QStringLiteral("Giris"), QStringLiteral("Terminal")), QString::number(d.terminal));
    EXPECT_GT(data->fBaglantiID, 0);
    EXPECT_EQ(user->GirisKodu, QString::fromUtf8(d.kod));
    if (d.girisSekli == 1) {
      EXPECT_EQ(user->CariKodu, QString::fromUtf8(d.kod));  // the customer is loaded
      EXPECT_FALSE(user->Cariisim.isEmpty());
      EXPECT_EQ(user->Plasiyermi, QStringLiteral("H"));
    } else {
      EXPECT_EQ(user->Plasiyermi, QStringLiteral("E"));
      EXPECT_EQ(user->PlasiyerKodu, QString::fromUtf8(d.kod));
    }
  } else {
    EXPECT_TRUE(ini(QStringLiteral("Giris"), QStringLiteral("bayi_kodu")).isEmpty());
  }
  EXPECT_FALSE(App().SifreDegistirilmeli);
}

INSTANTIATE_TEST_SUITE_P(Giris, GirisSonucTest, ::testing::ValuesIn(kDurumlar),
                         [](const auto& info) { return std::string(info.param.ad); });

class GirisEkraniTest : public GirisTestBase {};

// After a refused try the same window logs in with a new login test.
TEST_F(GirisEkraniTest, YanlisSifredenSonraYeniDeneme) {
  istasyon(1, 1, QStringLiteral("120.01.0001"));
  TfrmGirisEkrani frm(*data);
  QString kasa;
  frm.setSifreKasasi(std::make_unique<SahteKasa>(false, &kasa));
  frm.show();
  frm.findChild<QLineEdit*>(QStringLiteral("edtKullaniciKodu"))->setText(QStringLiteral("120.01.0001"));
  auto* sifre = frm.findChild<QLineEdit*>(QStringLiteral("edtKullaniciSifre"));
  sifre->setText(QStringLiteral("yanlis"));
  auto* giris = frm.findChild<QPushButton*>(QStringLiteral("btnGiris"));
  giris->click();
  ASSERT_TRUE(frm.isVisible());
  sifre->setText(QStringLiteral("1234"));
  giris->click();
  EXPECT_EQ(frm.sonSonuc(), 0);
  EXPECT_FALSE(frm.isVisible());
  EXPECT_TRUE(App().GirisBasarili);
}

// A second "Giriş" while the login test runs (the wait window lets events through) does nothing:
// one login test, one session.
TEST_F(GirisEkraniTest, CalisirkenIkinciGirisHicbirSeyYapmaz) {
  istasyon(1, 1, QStringLiteral("120.01.0001"));
  QPushButton* giris = nullptr;
  QList<bool> bekleme;
  TfrmGirisEkrani frm(*data, [&](bool goster) {
    bekleme << goster;
    if (goster) giris->click();
  });
  QString kasa;
  frm.setSifreKasasi(std::make_unique<SahteKasa>(false, &kasa));
  frm.show();
  giris = frm.findChild<QPushButton*>(QStringLiteral("btnGiris"));
  frm.findChild<QLineEdit*>(QStringLiteral("edtKullaniciKodu"))->setText(QStringLiteral("120.01.0001"));
  frm.findChild<QLineEdit*>(QStringLiteral("edtKullaniciSifre"))->setText(QStringLiteral("1234"));
  giris->click();
  EXPECT_EQ(bekleme, (QList<bool>{true, false}));
  EXPECT_EQ(deger(kOturumSayisi, {}, QStringLiteral("ADET")).toInt(), 1);
  EXPECT_FALSE(frm.isVisible());
  EXPECT_TRUE(App().GirisBasarili);
}

// "Vazgeç" ends without a login test; the settings of the boxes are still written.
TEST_F(GirisEkraniTest, VazgecGirisYapmaz) {
  istasyon(0, 1, QStringLiteral("PLS01"));
  TfrmGirisEkrani frm(*data);
  QString kasa;
  frm.setSifreKasasi(std::make_unique<SahteKasa>(false, &kasa));
  frm.show();
  frm.findChild<QCheckBox*>(QStringLiteral("chkLocal"))->setChecked(true);
  frm.findChild<QPushButton*>(QStringLiteral("btnVazgec"))->click();
  EXPECT_FALSE(frm.isVisible());
  EXPECT_EQ(frm.sonSonuc(), -1);
  EXPECT_FALSE(App().GirisBasarili);
  EXPECT_EQ(ini(QStringLiteral("Giris"), QStringLiteral("local")), QStringLiteral("-1"));
  EXPECT_EQ(deger(kOturumSayisi, {}, QStringLiteral("ADET")).toInt(), 0);
}

// "Şifremi Hatırla": the password goes to the credential store only, comes back at the next
// start, and is forgotten when the box is cleared. Ayarlar.ini never holds it.
TEST_F(GirisEkraniTest, SifremiHatirlaKasayaYazar) {
  istasyon(1, 1, QStringLiteral("120.01.0001"));
  QString kasa;
  auto giris = [&](bool hatirla, const QString& sifre) {
    TfrmGirisEkrani frm(*data);
    frm.setSifreKasasi(std::make_unique<SahteKasa>(true, &kasa));
    frm.show();
    auto* kutu = frm.findChild<QCheckBox*>(QStringLiteral("chkSifre"));
    auto* edt = frm.findChild<QLineEdit*>(QStringLiteral("edtKullaniciSifre"));
    const QString gelen = edt->text();
    EXPECT_TRUE(kutu->isEnabled());
    kutu->setChecked(hatirla);
    if (!sifre.isNull()) edt->setText(sifre);
    frm.findChild<QPushButton*>(QStringLiteral("btnGiris"))->click();
    EXPECT_EQ(frm.sonSonuc(), 0);
    return gelen;
  };
  EXPECT_EQ(giris(true, QStringLiteral("1234")), QString());
  EXPECT_EQ(kasa, QStringLiteral("1234"));
  EXPECT_EQ(ini(QStringLiteral("Giris"), QStringLiteral("PassChk")), QStringLiteral("-1"));
  EXPECT_EQ(giris(false, QString()), QStringLiteral("1234"));  // remembered, then forgotten
  EXPECT_TRUE(kasa.isEmpty());
  EXPECT_EQ(ini(QStringLiteral("Giris"), QStringLiteral("PassChk")), QStringLiteral("0"));
  EXPECT_TRUE(ini(QStringLiteral("Giris"), QStringLiteral("Pass")).isEmpty());
}

// Without a credential store the box cannot be ticked and says why; nothing is remembered.
TEST_F(GirisEkraniTest, KasaYoksaSifreHatirlanmaz) {
  istasyon(1, 1, QStringLiteral("120.01.0001"));
  IniYaz(QStringLiteral("Ayarlar.ini"), QStringLiteral("Giris"), QStringLiteral("PassChk"), QStringLiteral("-1"));
  IniYaz(QStringLiteral("Ayarlar.ini"), QStringLiteral("Giris"), QStringLiteral("Pass"), MetinKodla(QStringLiteral("1234")));
  TfrmGirisEkrani frm(*data);
  QString kasa;
  frm.setSifreKasasi(std::make_unique<SahteKasa>(false, &kasa));
  frm.show();
  auto* kutu = frm.findChild<QCheckBox*>(QStringLiteral("chkSifre"));
  EXPECT_FALSE(kutu->isEnabled());
  EXPECT_FALSE(kutu->isChecked());
  EXPECT_FALSE(kutu->toolTip().isEmpty());
  EXPECT_TRUE(frm.findChild<QLineEdit*>(QStringLiteral("edtKullaniciSifre"))->text().isEmpty());
  frm.findChild<QPushButton*>(QStringLiteral("btnVazgec"))->click();
  EXPECT_TRUE(ini(QStringLiteral("Giris"), QStringLiteral("Pass")).isEmpty());  // the old encoded value is gone
  EXPECT_EQ(ini(QStringLiteral("Giris"), QStringLiteral("PassChk")), QStringLiteral("0"));
}

// The workstation profile: the demo database starts as the customer workstation, the
// environment picks another demo workstation, a real server needs its profile.
TEST_F(GirisEkraniTest, IstasyonProfili) {
  auto demo = IstasyonProfili::Oku(true);
  ASSERT_TRUE(demo);
  EXPECT_EQ(demo->GirisSekli, 1);
  EXPECT_EQ(demo->KullaniciKodu, QStringLiteral("120.01.0001"));
  EXPECT_FALSE(IstasyonProfili::Oku(false));

  qputenv("KAVLENA_ISTASYON", "destek");
  auto destek = IstasyonProfili::Oku(false);
  qunsetenv("KAVLENA_ISTASYON");
  ASSERT_TRUE(destek);
  EXPECT_EQ(destek->GirisSekli, 0);
  EXPECT_EQ(destek->KullaniciKodu, QStringLiteral("DESTEK"));

  istasyon(1, 13, QStringLiteral("120.01.0001"));  // a corrupt profile is no profile
  EXPECT_FALSE(IstasyonProfili::Oku(true));
  istasyon(1, 12, QStringLiteral("120.01.0001"));
  EXPECT_EQ(IstasyonProfili::Oku(false)->Terminal, 12);
}

// Without a profile the window says so and ends; the program cannot start.
TEST_F(GirisEkraniTest, ProfilYoksaPencereAcilmaz) {
  sunucu(QStringLiteral("127.0.0.1"), kapaliPort());  // a real server, no profile
  TfrmGirisEkrani frm(*data);
  ASSERT_FALSE(frm.profilVar());
  EXPECT_EQ(frm.exec(), int(QDialog::Rejected));
  EXPECT_EQ(prompter->messages(), QStringList{TfrmGirisEkrani::kProfilYok});
  EXPECT_FALSE(App().GirisBasarili);
}

// The login window's choices are the user's: they go to the user's configuration folder and the
// installation's Ayarlar.ini is left as it is (it may be shared, or read-only). Choices an older
// version remembered in Ayarlar.ini are still offered until the user's own replace them.
TEST_F(GirisEkraniTest, HatirlananlarKullanicininKlasorunde) {
  istasyon(1, 1, QStringLiteral("120.01.0001"));
  IniYaz(QStringLiteral("Ayarlar.ini"), QStringLiteral("Giris"), QStringLiteral("bayi_kodu"), QStringLiteral("120.01.0003"));
  const QString kurulum = QDir(ayarlar.path()).filePath(QStringLiteral("Ayarlar.ini"));
  auto icerik = [](const QString& dosya) {
    QFile f(dosya);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  };
  const QByteArray once = icerik(kurulum);
  auto pencere = [&](const QString& kod) {
    TfrmGirisEkrani frm(*data);
    QString kasa;
    frm.setSifreKasasi(std::make_unique<SahteKasa>(false, &kasa));
    frm.show();
    auto* edt = frm.findChild<QLineEdit*>(QStringLiteral("edtKullaniciKodu"));
    const QString gelen = edt->text();
    if (!kod.isEmpty()) {
      edt->setText(kod);
      frm.findChild<QLineEdit*>(QStringLiteral("edtKullaniciSifre"))->setText(QStringLiteral("1234"));
      frm.findChild<QPushButton*>(QStringLiteral("btnGiris"))->click();
      EXPECT_EQ(frm.sonSonuc(), 0);
    }
    return gelen;
  };

  EXPECT_EQ(pencere(QStringLiteral("120.01.0001")), QStringLiteral("120.01.0003"));  // the older file's choice
  EXPECT_EQ(icerik(kurulum), once);
  const QString kullanici = KullaniciAyarDosyasi();
  EXPECT_EQ(IniOku(kullanici, QStringLiteral("Giris"), QStringLiteral("bayi_kodu")), QStringLiteral("120.01.0001"));
  EXPECT_EQ(IniOku(kullanici, QStringLiteral("Giris"), QStringLiteral("Terminal")), QStringLiteral("1"));
  EXPECT_EQ(IniOku(kullanici, QStringLiteral("Giris"), QStringLiteral("PassChk")), QStringLiteral("0"));
  EXPECT_EQ(pencere(QString()), QStringLiteral("120.01.0001"));

  // Another user of the machine sees none of it.
  const QString birinci = KullaniciAyarKlasoru();
  setKullaniciAyarKlasoru(ayarlar.filePath(QStringLiteral("ikinci")));
  EXPECT_EQ(pencere(QString()), QStringLiteral("120.01.0003"));
  setKullaniciAyarKlasoru(birinci);
}

// A packaged installation keeps its settings in /etc/kavlena; a file beside the program (a copy
// in a folder of its own) comes first.
TEST_F(GirisEkraniTest, KurulumAyarlariEtcKlasorunden) {
  QDir().mkpath(SistemAyarKlasoru());
  const QString sistem = QDir(SistemAyarKlasoru()).filePath(QStringLiteral("Ayarlar.ini"));
  const QString yaninda = QDir(ayarlar.path()).filePath(QStringLiteral("Ayarlar.ini"));
  IniYaz(sistem, QStringLiteral("Istasyon"), QStringLiteral("GirisSekli"), QStringLiteral("0"));
  IniYaz(sistem, QStringLiteral("Istasyon"), QStringLiteral("KullaniciKodu"), QStringLiteral("PLS01"));
  IniYaz(sistem, QStringLiteral("Edition"), QStringLiteral("Firma"), QStringLiteral("Deneme"));
  QFile::remove(yaninda);

  EXPECT_EQ(KurulumAyarDosyasi(), sistem);
  EXPECT_EQ(TProperties(ayarlar.path()).FCompanyBr, QStringLiteral("Deneme"));
  const auto profil = IstasyonProfili::Oku(false);
  ASSERT_TRUE(profil);
  EXPECT_EQ(profil->GirisSekli, 0);
  EXPECT_EQ(profil->KullaniciKodu, QStringLiteral("PLS01"));

  istasyon(1, 2, QStringLiteral("120.01.0001"));
  EXPECT_EQ(KurulumAyarDosyasi(), yaninda);
  EXPECT_EQ(TProperties(ayarlar.path()).FCompanyBr, QStringLiteral("Selvik"));
  EXPECT_EQ(IstasyonProfili::Oku(false)->Terminal, 2);
}

}  // namespace
