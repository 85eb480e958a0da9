// Each page that relies on an object beyond the server contract, on a server that lacks them all
// (as a distributor's server is before its administrator runs the upgrade script): it falls back
// to the contract's behaviour or names the missing object; it never fails in silence.
#include "catalogue/Arama.h"
#include "core/Properties.h"
#include "core/SunucuNesnesi.h"
#include "core/db/Query.h"
#include "orders/SiparisAktarim.h"
#include "orders/SiparisDetayIslem.h"
#include "orders/SiparisKuyrugu.h"
#include "orders/SiparisOnaySayfasi.h"
#include "server/DemoData.h"
#include "server/SozlesmeDisi.h"
#include "tests/orders/AktarimFixture.h"
#include "tests/orders/SiparisTestOrtak.h"
#include "ui/common/ScriptedPrompter.h"
#include "ui/common/grid/Grid.h"

#include <QCheckBox>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class SozlesmeDisiSunucuTest : public ::testing::Test {
 protected:
  void SetUp() override {
    standin::sozlesmeDisiNesneleriKaldir(database.file());
    conn.open(database.source());
  }
  QVariant deger(const char* sql, const QVariantMap& p, const char* kolon) {
    db::Query q(conn, db::Statement{"test.sozlesmeDisi.deger", sql});
    for (auto it = p.cbegin(); it != p.cend(); ++it) q.bind(it.key(), it.value());
    q.open();
    return q.next() ? q.value(QString::fromLatin1(kolon)) : QVariant();
  }

  testsupport::StandinDatabase database;
  db::Connection conn;
  ScriptedPrompter prompter;
};

// The approval queue without its change signature reads the queue every minute, as the contract
// has it: a new order shows at the next tick.
TEST_F(SozlesmeDisiSunucuTest, ApprovalQueueReadsTheQueueEveryTime) {
  siparistest::destekOturumu(conn);
  TProgramUser user;
  user.KullaniciTipi = 2;
  user.KullaniciKodu = QString::fromLatin1(standin::demo::kSupport);
  EXPECT_FALSE(siparis::kuyrukImzasi(conn, false).has_value());
  siparis::TSiparisOnaySayfasi sayfa(conn, user, nullptr);
  sayfa.chkKilitliGelmesin()->setChecked(false);
  sayfa.kuyruguAc();
  const int once = sayfa.grdSiparisOnay()->rowCount();
  siparistest::yeniSiparis(conn, "120.01.0005");
  sayfa.tmrSiparisOnayTimer();
  EXPECT_EQ(sayfa.grdSiparisOnay()->rowCount(), once + 1);
  EXPECT_TRUE(prompter.messages().isEmpty()) << prompter.messages().join('|').toStdString();
}

// Cancelling an order records the canceller where the contract does (ONAYLAYAN).
TEST_F(SozlesmeDisiSunucuTest, OrderCancelFallsBackToTheContractsRecord) {
  const int no = testsupport::bekleyenSiparisler(database, {1, 2, true})[0];
  siparis::SiparisDetayIslem islem(conn, QStringLiteral("DESTEK"));
  EXPECT_TRUE(islem.siparisIptal(no).tamam());
  EXPECT_EQ(deger("select onaylanmis from tb_siparis where siparis_no=:no", {{"no", no}}, "onaylanmis").toString(), "S");
  EXPECT_EQ(deger("select onaylayan from tb_siparis where siparis_no=:no", {{"no", no}}, "onaylayan").toString(), "DESTEK");
}

// The transfer without the ERP layer's tables names the missing table and the script for the
// administrator, and leaves the order waiting.
TEST_F(SozlesmeDisiSunucuTest, TransferNamesTheMissingErpTable) {
  const int no = testsupport::bekleyenSiparisler(database, {1, 2, true})[0];
  TProgramUser user;
  testsupport::personelGirisi(conn, user);
  TProperties props;
  props.AyarYukle(conn);
  aktarim::SiparisAktarim a(conn, props, user);
  aktarim::Girdi g;
  g.tarih = QDate::currentDate();
  const aktarim::Sonuc s = a.aktar(no, g);
  EXPECT_EQ(s.durum, aktarim::Durum::Hata);
  const QString gosterilen = prompter.messages().join('|');
  EXPECT_TRUE(gosterilen.contains(QStringLiteral("TBLERPSIRKET")) && gosterilen.contains(QStringLiteral("upgrade.sql")))
      << gosterilen.toStdString();
  EXPECT_EQ(deger("select onaylanmis from tb_siparis where siparis_no=:no", {{"no", no}}, "onaylanmis").toString(), "H");
}

// The settings without the e-document portal's column load, with no portal address (the page
// then names the setting); the search log without its key keeps the row written at the search.
TEST_F(SozlesmeDisiSunucuTest, SettingsAndSearchLogWorkWithoutTheirColumns) {
  QTemporaryDir dir;
  TProperties props(dir.path());
  props.AyarYukle(conn);
  EXPECT_TRUE(props.EBelgeAdres.isEmpty());
  EXPECT_FALSE(props.Company.isEmpty());

  katalog::AramaGunlugu g{"120.01.0001", 1, "[Hızlı Arama]->{FREN}", 40, 600, 7};
  katalog::aramaGunluguYaz(conn, g);
  g.sonuc = 300;
  EXPECT_NO_THROW(katalog::aramaGunluguGuncelle(conn, g));
  EXPECT_EQ(deger("select SONUC from TB_ARAMA where LOGINID=:L", {{"L", 7}}, "SONUC").toInt(), 40);
}

TEST(SunucuNesnesi, MissingObjectsAreNamedFromEitherServersText) {
  const struct {
    const char* metin;
    const char* nesne;
  } durumlar[] = {
      {"[FreeTDS][SQL Server]Could not find stored procedure 'ap_BekleyenSiparisImza'.", "ap_BekleyenSiparisImza"},
      {"[FreeTDS][SQL Server]Invalid column name 'IPTAL_EDEN'.", "IPTAL_EDEN"},
      {"Invalid object name 'dbo.TBLERPSIRKET'.", "TBLERPSIRKET"},
      {"no such table: TBLERPKULLANICI", "TBLERPKULLANICI"},
      {"no such column: s.DEGISIKLIK", "DEGISIKLIK"},
      {"table tb_siparis has no column named IPTAL_TARIH", "IPTAL_TARIH"},
      {"Violation of PRIMARY KEY constraint 'PK_X'.", ""},
      {"Login failed for user 'kavlena'.", ""},
  };
  for (const auto& d : durumlar)
    EXPECT_EQ(sunucu::eksikNesne(db::DbError("test", QString::fromUtf8(d.metin))), QString::fromUtf8(d.nesne)) << d.metin;
  EXPECT_TRUE(sunucu::eksikNesne(db::DbError("test", "Invalid column name 'IPTAL_EDEN'."), "IPTAL_TARIH").isEmpty());
}

}  // namespace

namespace {

// Every object the stand-in has beyond the contract is in the administrator's script, which is
// laid out in numbered sections (others are appended at its end).
TEST(SozlesmeDisiSunucu, UpgradeScriptCarriesEveryObjectInNumberedSections) {
  QFile f(QStringLiteral(KAVLENA_SOURCE_DIR "/server/sqlserver/upgrade.sql"));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QString betik = QString::fromUtf8(f.readAll());
  QStringList nesneler = standin::sozlesmeDisiProsedurler();
  nesneler << "DEGISIKLIK" << "IPTAL_EDEN" << "IPTAL_TARIH" << "kilit_sifre" << "TBLERPSIRKET" << "TBLERPKULLANICI"
           << "INCKEYNO" << "EBELGE_ADRES";
  for (const QString& n : nesneler) EXPECT_TRUE(betik.contains(n)) << n.toStdString();
  static const QRegularExpression bolum(QStringLiteral("^-- ==== (\\d+)\\. "), QRegularExpression::MultilineOption);
  int onceki = 0;
  for (auto it = bolum.globalMatch(betik); it.hasNext();) {
    const int n = it.next().captured(1).toInt();
    EXPECT_EQ(n, onceki + 1);
    onceki = n;
  }
  EXPECT_GE(onceki, 7);
  // Every rule line belongs to a section's heading (two rules around its numbered line).
  static const QRegularExpression cizgi(QStringLiteral("^-- ={20,}"), QRegularExpression::MultilineOption);
  int cizgiler = 0;
  for (auto it = cizgi.globalMatch(betik); it.hasNext(); it.next()) ++cizgiler;
  EXPECT_EQ(cizgiler, 2 * onceki);
}

}  // namespace
