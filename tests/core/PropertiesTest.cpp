#include "core/Cipher.h"
#include "core/Properties.h"
#include "core/db/Query.h"
#include "tests/support/StandinFixture.h"
#include "core/Utilities.h"

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

namespace {

TEST(Cipher, RoundTripsAndRejectsForeignText) {
  const QByteArray key = cipher::cipherKey(cipher::keyString(QStringLiteral("program-anahtarı")));
  ASSERT_EQ(key.size(), 16);
  EXPECT_EQ(cipher::keyString("a").size(), 16);
  EXPECT_NE(cipher::keyString("a"), cipher::keyString("b"));
  // The empty string is included, so a round trip must hold for no text as well.
  for (const QString& plain : {QStringLiteral("db.selvik.example"), QStringLiteral("Şifre-İçerik 123"), QString()}) {
    EXPECT_EQ(cipher::aesDecrypt(cipher::aesEncrypt(plain, key), key), plain);
    EXPECT_EQ(cipher::tdesDecrypt(cipher::tdesEncrypt(plain, key), key), plain);
  }
  // ECB over whole blocks: 16 characters take two AES blocks (padding), as Base64 44 characters.
  EXPECT_EQ(cipher::aesEncrypt(QStringLiteral("0123456789abcdef"), key).size(), 44);
  const QByteArray other = cipher::cipherKey(cipher::keyString(QStringLiteral("başka")));
  // A wrong key and text that is not Base64 both decrypt to an empty string, not an exception.
  EXPECT_TRUE(cipher::aesDecrypt(cipher::aesEncrypt("gizli", key), other).isEmpty());
  EXPECT_TRUE(cipher::aesDecrypt(QStringLiteral("not base64 !!"), key).isEmpty());
}

class PropertiesFile : public ::testing::Test {
 protected:
  void write(const QString& text) {
    QFile f(dir.filePath("Ayarlar.ini"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text.toUtf8());
  }
  // Uses the same two-step derivation as the cipher test: keyString first, then cipherKey.
  QByteArray keyFor(const QString& programKey) { return cipher::cipherKey(cipher::keyString(programKey)); }
  QTemporaryDir dir;
};

// The demo database is used only when it is asked for; a workstation without a server in its
// settings must not start silently on invented data.
TEST_F(PropertiesFile, DemoDatabaseOnlyWhenAskedFor) {
  struct Case {
    const char* ad;
    const char* ini;
    bool demoOption;
    const char* env;
    bool standin;
    QString file;
  };
  const QString envFile = dir.filePath("env.sqlite"), iniFile = dir.filePath("ini.sqlite");
  // Each case asks for the demo database in at most one way: the setDemoIstendi option, the
  // KAVLENA_DEMO_DB variable, or StandinFile in [Connect]. The "--demo" case expects
  // kavlena-demo.sqlite inside the settings folder.
  const Case cases[] = {
      {"no settings file", nullptr, false, nullptr, false, {}},
      {"file without a server", "[Giris]\nbayi_kodu=1\n", false, nullptr, false, {}},
      {"--demo", nullptr, true, nullptr, true, dir.filePath("kavlena-demo.sqlite")},
      {"KAVLENA_DEMO_DB", nullptr, false, "env", true, envFile},
      {"StandinFile", "[Connect]\nStandinFile=INI\n", false, nullptr, true, iniFile},
  };
  for (const Case& c : cases) {
    QFile::remove(dir.filePath("Ayarlar.ini"));
    // "INI" is a marker in the case text that is replaced with the real path of the file.
    if (c.ini) write(QString::fromLatin1(c.ini).replace("INI", iniFile));
    TProperties::setDemoIstendi(c.demoOption);
    if (c.env) qputenv("KAVLENA_DEMO_DB", envFile.toLocal8Bit());
    TProperties p(dir.path());
    const db::DataSource s = p.companyDataSource("X.t1.v1");
    const bool standin = p.usesStandin();
    // The demo option and the environment variable are process-wide, so they are cleared before
    // the checks; the next case then does not inherit them.
    TProperties::setDemoIstendi(false);
    qunsetenv("KAVLENA_DEMO_DB");
    EXPECT_EQ(standin, c.standin) << c.ad;
    EXPECT_EQ(s.kind, c.standin ? db::DataSource::Standin : db::DataSource::MsSql) << c.ad;
    EXPECT_EQ(s.applicationName, "X.t1.v1") << c.ad;
    if (c.standin) EXPECT_EQ(s.file, c.file) << c.ad;
    else EXPECT_TRUE(s.host.isEmpty()) << c.ad;
  }
}

// A file that cannot be read is reported once by the program; reading it key by key must not
// throw or ask again.
TEST_F(PropertiesFile, BrokenSettingsFileLeavesEmptyValues) {
  // The section header lacks its closing bracket, which makes the file unreadable.
  write(QStringLiteral("[Connect\nHost=abc\n"));
  TProperties p(dir.path());
  EXPECT_TRUE(p.iniHatasi());
  EXPECT_FALSE(p.usesStandin());
  EXPECT_TRUE(p.GetHostName().isEmpty());
  // When the file cannot be read, the port falls back to kDefaultPort instead of zero.
  EXPECT_EQ(p.GetPort(), TProperties::kDefaultPort);
  EXPECT_TRUE(p.companyDataSource("X").host.isEmpty());
  // An empty folder has no file at all, and a missing file is not reported as a broken one.
  EXPECT_FALSE(TProperties(QTemporaryDir().path()).iniHatasi());
}

TEST_F(PropertiesFile, EncipheredConnectionAndEditionSecrets) {
  const QString programKey = QStringLiteral("KV-2026-anahtar");
  const QByteArray key = keyFor(programKey);
  // [Connect] values are AES-enciphered and [Edition] values TDES-enciphered, both with the key
  // derived from programKey, which is itself stored through MetinKodla.
  write(QStringLiteral("[Connect]\nHost=%1\nHost_Local=%2\nPort=%3\n[Edition]\nUserName=%4\nPassword=%5\nDatabase=%6\nProgramKey=%7\n")
            .arg(cipher::aesEncrypt("db.selvik.example", key), cipher::aesEncrypt("192.168.1.10", key),
                 cipher::aesEncrypt("1433", key), cipher::tdesEncrypt("kavlena", key),
                 cipher::tdesEncrypt("s3cret", key), cipher::tdesEncrypt("SIRKET", key), MetinKodla(programKey)));
  TProperties p(dir.path());
  EXPECT_FALSE(p.usesStandin());
  EXPECT_EQ(p.GetHostName(), "db.selvik.example");
  // Switching to the local connection makes both the host name and the service host read
  // Host_Local.
  p.SetLocalConnection(true);
  EXPECT_EQ(p.GetHostName(), "192.168.1.10");
  EXPECT_EQ(p.GetServisHost(), "192.168.1.10");
  EXPECT_EQ(p.GetPort(), 1433);
  const db::DataSource s = p.companyDataSource("A.t1.v1");
  EXPECT_EQ(s.kind, db::DataSource::MsSql);
  EXPECT_EQ(s.user, "kavlena");
  EXPECT_EQ(s.password, "s3cret");
  EXPECT_EQ(s.database, "SIRKET");
  EXPECT_EQ(s.host, "192.168.1.10");
}

TEST_F(PropertiesFile, FormerServerAddressIsMovedToTheCurrentOne) {
  const QByteArray key = keyFor(QString());
  write(QStringLiteral("[Connect]\nHost=%1\n").arg(cipher::aesEncrypt("eski.selvik.example", key)));
  TProperties p(dir.path());
  // The former address read from the file comes back as the current one. The second TProperties
  // below reads it again from the file, which shows it was written back.
  EXPECT_EQ(p.GetHostName(), "vt.selvik.example");
  EXPECT_EQ(TProperties(dir.path()).GetHostName(), "vt.selvik.example");  // written back
}

class AyarYukleTest : public testsupport::StandinTest {
 protected:
  void set(const char* column, const QVariant& v) {
    // There is no WHERE clause, so the column is set in every row of tb_ayarlar.
    const QByteArray text = QByteArray("UPDATE tb_ayarlar SET ") + column + " = :V";
    db::Statement st{"test.ayar", text.constData()};
    db::Query q(conn, st);
    q.bind("V", v);
    q.exec();
  }
};

TEST_F(AyarYukleTest, RepeatCountsHaveAFloorOf100) {
  // Worked values: stored 0, 50 and 99 all read as 100, while 150 stays 150; all three repeat
  // counts follow the same floor.
  for (auto [stored, expected] : {std::pair{0, 100}, {50, 100}, {99, 100}, {150, 150}}) {
    set("BANNER_TEKRAR", stored);
    // A fresh TProperties on each pass keeps one stored value from carrying into the next check.
    TProperties p(database.folder());
    p.AyarYukle(conn);
    EXPECT_EQ(p.BannerLeftTekrar, expected) << stored;
    EXPECT_EQ(p.BannerRightTekrar, expected);
    EXPECT_EQ(p.FootherTekrar, expected);
  }
}

TEST_F(AyarYukleTest, OnlyCapitalECountsAsYes) {
  for (auto [stored, expected] : {std::pair{"E", true}, {"e", false}, {"Evet", false}, {"H", false}, {"", false}}) {
    set("MUSTERIISIM", QString::fromLatin1(stored));
    TProperties p(database.folder());
    p.AyarYukle(conn);
    EXPECT_EQ(p.MusteriIsim, expected) << stored;
  }
}

TEST_F(AyarYukleTest, ReadsOptionsAndLeavesDefaultsOnAnEmptyTable) {
  TProperties p(database.folder());
  p.AyarYukle(conn);
  EXPECT_EQ(p.Versiyon, KAVLENA_VERSION);
  EXPECT_EQ(p.Company, "Selvik Otomotiv B2B");
  EXPECT_TRUE(p.CokluCari);
  EXPECT_EQ(p.StokDurum, 3);
  // A NULL colour leaves StyleRenk1 as an invalid QColor.
  EXPECT_FALSE(p.StyleRenk1.isValid());  // NULL colour: none

  // With every option row deleted, AyarYukle leaves the values as they were before it. Company
  // keeps the caller's own text, Versiyon stays empty and CokluCari stays false.
  const db::Statement del{"test.del", "DELETE FROM tb_ayarlar"};
  db::Query(conn, del).exec();
  TProperties empty(database.folder());
  empty.Company = "kendi başlığı";
  empty.AyarYukle(conn);
  EXPECT_EQ(empty.Company, "kendi başlığı");
  EXPECT_TRUE(empty.Versiyon.isEmpty());
  EXPECT_FALSE(empty.CokluCari);
}

}  // namespace
