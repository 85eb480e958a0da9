#include "core/Cipher.h"
#include "core/Properties.h"
#include "core/db/Query.h"
#include "tests/support/StandinFixture.h"
#include "ui/common/Utilities.h"

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

namespace {

TEST(Cipher, RoundTripsAndRejectsForeignText) {
  const QByteArray key = cipher::cipherKey(cipher::keyString(QStringLiteral("program-anahtarı")));
  ASSERT_EQ(key.size(), 16);
  EXPECT_EQ(cipher::keyString("a").size(), 16);
  EXPECT_NE(cipher::keyString("a"), cipher::keyString("b"));
  for (const QString& plain : {QStringLiteral("db.selvik.example"), QStringLiteral("Şifre-İçerik 123"), QString()}) {
    EXPECT_EQ(cipher::aesDecrypt(cipher::aesEncrypt(plain, key), key), plain);
    EXPECT_EQ(cipher::tdesDecrypt(cipher::tdesEncrypt(plain, key), key), plain);
  }
  // ECB over whole blocks: 16 characters take two AES blocks (padding), as Base64 44 characters.
  EXPECT_EQ(cipher::aesEncrypt(QStringLiteral("0123456789abcdef"), key).size(), 44);
  const QByteArray other = cipher::cipherKey(cipher::keyString(QStringLiteral("başka")));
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
  QByteArray keyFor(const QString& programKey) { return cipher::cipherKey(cipher::keyString(programKey)); }
  QTemporaryDir dir;
};

TEST_F(PropertiesFile, NoSettingsFileMeansTheDemoDatabase) {
  TProperties p(dir.path());
  EXPECT_TRUE(p.usesStandin());
  const db::DataSource s = p.companyDataSource("X.t1.v1");
  EXPECT_EQ(s.kind, db::DataSource::Standin);
  EXPECT_EQ(s.applicationName, "X.t1.v1");
  EXPECT_EQ(p.GetPort(), TProperties::kDefaultPort);
}

TEST_F(PropertiesFile, EncipheredConnectionAndEditionSecrets) {
  const QString programKey = QStringLiteral("KV-2026-anahtar");
  const QByteArray key = keyFor(programKey);
  write(QStringLiteral("[Connect]\nHost=%1\nHost_Local=%2\nPort=%3\n[Edition]\nUserName=%4\nPassword=%5\nDatabase=%6\nProgramKey=%7\n")
            .arg(cipher::aesEncrypt("db.selvik.example", key), cipher::aesEncrypt("192.168.1.10", key),
                 cipher::aesEncrypt("1433", key), cipher::tdesEncrypt("kavlena", key),
                 cipher::tdesEncrypt("s3cret", key), cipher::tdesEncrypt("SIRKET", key), MetinKodla(programKey)));
  TProperties p(dir.path());
  EXPECT_FALSE(p.usesStandin());
  EXPECT_EQ(p.GetHostName(), "db.selvik.example");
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
  EXPECT_EQ(p.GetHostName(), "vt.selvik.example");
  EXPECT_EQ(TProperties(dir.path()).GetHostName(), "vt.selvik.example");  // written back
}

class AyarYukleTest : public testsupport::StandinTest {
 protected:
  void set(const char* column, const QVariant& v) {
    const QByteArray text = QByteArray("UPDATE tb_ayarlar SET ") + column + " = :V";
    db::Statement st{"test.ayar", text.constData()};
    db::Query q(conn, st);
    q.bind("V", v);
    q.exec();
  }
};

TEST_F(AyarYukleTest, RepeatCountsHaveAFloorOf100) {
  for (auto [stored, expected] : {std::pair{0, 100}, {50, 100}, {99, 100}, {150, 150}}) {
    set("BANNER_TEKRAR", stored);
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
  EXPECT_FALSE(p.StyleRenk1.isValid());  // NULL colour: none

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
