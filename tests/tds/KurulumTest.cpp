// The demo as scripts/run starts it: the settings file written by kavlena-ayarlar names the
// stand-in served over TDS, and each demo user logs in through the program's SQL Server route.
#include "TestYollari.h"
#include "tests/login/GirisFixture.h"

#include "server/DemoData.h"

#include <QProcess>

using namespace testsupport;

namespace {

TEST_F(GirisTestBase, DemoUsersLogInOverTdsWithTheInstallationsSettings) {
  const db::DataSource tds = database.tdsSource();
  QProcess ayarlarYaz;
  ayarlarYaz.setStandardOutputFile(ayarlar.filePath(QStringLiteral("Ayarlar.ini")));
  ayarlarYaz.start(QStringLiteral(KAVLENA_AYARLAR_TOOL),
                   {"--program-key", "DEMO-ANAHTAR", "--host", tds.host, "--host-local", tds.host, "--port",
                    QString::number(tds.port), "--user", tds.user, "--database", tds.database});
  ASSERT_TRUE(ayarlarYaz.waitForStarted(10000));
  ayarlarYaz.write((tds.password + "\n").toUtf8());
  ayarlarYaz.closeWriteChannel();
  ASSERT_TRUE(ayarlarYaz.waitForFinished(10000));
  ASSERT_EQ(ayarlarYaz.exitCode(), 0);

  // The program reads its settings when it starts; the company connection opens on them.
  props = std::make_unique<TProperties>(ayarlar.path());
  App().props = props.get();
  data->setBaglantiAcici([](db::Connection& c, const db::DataSource& s) { c.open(s); });
  struct Kullanici {
    const char* kod;
    int tip;
  };
  for (const Kullanici k : {Kullanici{standin::demo::kCustomer, 1}, Kullanici{standin::demo::kSalesman, 0},
                            Kullanici{IstasyonProfili::kDemoDestek, 0}}) {
    EXPECT_EQ(data->KullaniciGirisTest(QString::fromLatin1(k.kod), QString::fromLatin1(standin::demo::kPassword),
                                       k.tip, false),
              TDataListeModul::grBasarili)
        << k.kod;
    EXPECT_EQ(data->dbSirket.source().kind, db::DataSource::MsSql) << k.kod;
    data->Logout();
  }
}

}  // namespace
