/*
 * Sets up the process-wide state each login test runs against and tears it down afterwards. This
 * covers a settings folder inside the test's temporary directory, fresh TProperties, TProgramUser
 * and data-module objects registered in App(), and a scripted prompter. The helpers write the
 * workstation profile and the enciphered server address into that folder's Ayarlar.ini, so SetUp
 * must run first. deger and calistir run statements on the fixture's own connection, not on the
 * data module's.
 */
#include "tests/login/GirisFixture.h"

#include "core/AyarKonumlari.h"
#include "core/Cipher.h"
#include "core/Utilities.h"

#include <QSettings>

namespace testsupport {

void GirisTestBase::SetUp() {
  StandinTest::SetUp();
  // Cleared so a workstation picked through this variable, as the profile test does, cannot carry
  // over into the next test.
  qunsetenv("KAVLENA_ISTASYON");
  setProgramFolder(ayarlar.path());
  // Each test is a user of its own, on a machine without /etc/kavlena.
  m_oncekiKullanici = KullaniciAyarKlasoru();
  setKullaniciAyarKlasoru(ayarlar.filePath(QStringLiteral("kullanici")));
  setSistemAyarKlasoru(ayarlar.filePath(QStringLiteral("etc")));
  // Built after the folders are set because TProperties reads its settings file only when it is
  // constructed.
  props = std::make_unique<TProperties>(ayarlar.path());
  user = std::make_unique<TProgramUser>();
  data = std::make_unique<TDataListeModul>();
  prompter = std::make_unique<ScriptedPrompter>();
  // Starts from a default-constructed context so nothing an earlier test set on it survives.
  App() = AppContext{};
  App().props = props.get();
  App().user = user.get();
  App().data = data.get();
  // The company connection goes to this test's database, named as the login names it; no
  // public-address service is asked.
  data->setBaglantiAcici([this](db::Connection& c, const db::DataSource& s) {
    c.open(database.source(s.applicationName));
  });
  data->setDisIpServisi(QStringLiteral(""));
}

void GirisTestBase::TearDown() {
  // Cleared before the objects it points to are destroyed, so App() never holds dangling pointers.
  App() = AppContext{};
  data.reset();
  prompter.reset();
  setProgramFolder(QString());
  setKullaniciAyarKlasoru(m_oncekiKullanici);
}

void GirisTestBase::istasyon(int girisSekli, int terminal, const QString& kod) {
  IniYaz(QStringLiteral("Ayarlar.ini"), QStringLiteral("Istasyon"), QStringLiteral("GirisSekli"), QString::number(girisSekli));
  IniYaz(QStringLiteral("Ayarlar.ini"), QStringLiteral("Istasyon"), QStringLiteral("Terminal"), QString::number(terminal));
  IniYaz(QStringLiteral("Ayarlar.ini"), QStringLiteral("Istasyon"), QStringLiteral("KullaniciKodu"), kod);
}

void GirisTestBase::sunucu(const QString& host, int port) {
  const QByteArray key = props->settingsKey();
  IniYaz(QStringLiteral("Ayarlar.ini"), QStringLiteral("Connect"), QStringLiteral("Host"), cipher::aesEncrypt(host, key));
  IniYaz(QStringLiteral("Ayarlar.ini"), QStringLiteral("Connect"), QStringLiteral("Port"),
         cipher::aesEncrypt(QString::number(port), key));
  // The program reads its settings file once, when it starts.
  props = std::make_unique<TProperties>(ayarlar.path());
  // The assignment above destroyed the old TProperties, so App() must be pointed at the new one.
  App().props = props.get();
}

QString GirisTestBase::ini(const QString& section, const QString& key) const {
  return HatirlananOku(section, key);
}

// Binds each parameter by name, then returns the named column of the first row, or a null QVariant
// when the query yields no row.
QVariant GirisTestBase::deger(const db::Statement& s, const QVariantMap& params, const QString& column) {
  db::Query q(conn, s);
  for (auto it = params.cbegin(); it != params.cend(); ++it) q.bind(it.key(), it.value());
  q.open();
  return q.next() ? q.value(column) : QVariant();
}

// Returns whatever q.exec() reports.
int GirisTestBase::calistir(const db::Statement& s, const QVariantMap& params) {
  db::Query q(conn, s);
  for (auto it = params.cbegin(); it != params.cend(); ++it) q.bind(it.key(), it.value());
  return q.exec();
}

}  // namespace testsupport
