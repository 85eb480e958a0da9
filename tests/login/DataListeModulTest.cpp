// The data module around the login: the session and its logout, the salesman's restriction,
// a customer's permissions, the connection check, and the presence channel against a peer on
// 127.0.0.1.
#include "tests/login/GirisFixture.h"

#include "catalogue/Arama.h"
#include "core/Utilities.h"
#include "core/db/Query.h"
#include "server/Procedures.h"

#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <functional>

using namespace testsupport;

namespace {

constexpr db::Statement kOturum{"test.Oturum", "select PROGRAM_NAME, AKTIF from tb_oturum where BAGLANTIID=:id"};
constexpr db::Statement kYetkiSil{"test.YetkiSil", "delete from TB_CARIYETKI where CARI_KOD=:kod"};
constexpr db::Statement kYetkiYaz{
    "test.YetkiYaz",
    "insert into TB_CARIYETKI (CARI_KOD, TERMINALNO, SIPARIS_GECME, ARAMA_YAPSIN, MIKTAR_GOSTERME, POS_KULLANIM)"
    " values (:kod, 0, 0, 1, 1, 0)"};

constexpr db::Statement kOturumTipi{"test.OturumTipi", "SELECT oturum_tipi() AS TIP"};
constexpr db::Statement kAnahtar{"test.Anahtar", "EXEC ap_OturumAnahtari :BAGLANTIID"};
constexpr db::Statement kDevam{"test.Devam", "EXEC ap_OturumDevam :BAGLANTIID,:ANAHTAR"};
constexpr db::Statement kIlkUrun{"test.IlkUrun", "SELECT STOK_KODU FROM TB_STOKSABIT ORDER BY STOK_KODU LIMIT 1"};
constexpr db::Statement kPlasiyerCarpani{"test.PlasiyerCarpani",
                                         "UPDATE tb_plasiyer SET kl_carpan = :C WHERE plasiyer_giris_kodu = :K"};

// The user kind the server sees on a connection (-1: nobody logged in).
int oturumTipi(db::Connection& c) {
  db::Query q(c, kOturumTipi);
  q.open();
  return q.next() ? q.integer(QStringLiteral("TIP")) : -99;
}

class DataListeModulTest : public GirisTestBase {};

// The session the login opened carries the application name code.tN.vX and ends at the logout.
TEST_F(DataListeModulTest, OturumLogoutIleBiter) {
  user->TerninalNo = 1;
  ASSERT_EQ(data->KullaniciGirisTest(QStringLiteral("120.01.0001"), QStringLiteral("1234"), 1, false), 0);
  const QVariantMap id{{"id", data->fBaglantiID}};
  EXPECT_EQ(deger(kOturum, id, QStringLiteral("PROGRAM_NAME")).toString(),
            QStringLiteral("120.01.0001.t1.v") + ProgramVersiyonu());
  EXPECT_EQ(deger(kOturum, id, QStringLiteral("AKTIF")).toInt(), 1);
  data->Logout();
  EXPECT_EQ(deger(kOturum, id, QStringLiteral("AKTIF")).toInt(), 0);
}

// Every login test of a salesman starts his restriction list afresh.
TEST_F(DataListeModulTest, PlasiyerKisitiBirikmez) {
  for (const char* sifre : {"yanlis", "1234", "1234"})
    data->KullaniciGirisTest(QStringLiteral("PLS01"), QString::fromLatin1(sifre), 0, false);
  EXPECT_EQ(user->PlasiyerCariKisit, QStringList{QStringLiteral("AND PLASIYER_KODU = 'PLS01'")});
}

// A server that sends the ERP login with a refusal: the program takes it only from a successful
// login, and a refused try after a successful one leaves nothing of it behind.
TEST_F(DataListeModulTest, ErpSifresiYalnizBasariliGiristeAlinir) {
  user->TicarisetUser = QStringLiteral("onceki");
  user->TicarisetPassword = QStringLiteral("onceki");
  standin::ProcRegistry::instance().add(
      {"ap_LoginKontrolNew",
       {"GIRISKODU", "PASS", {"TERMINALNO", db::ftInteger}, {"ISPLASIYER", db::ftBoolean},
        {"ISKONTROL", db::ftBoolean}, "HDDID", "CPUID", "PRODUCTID", "WANIP", "LANIP"},
       [](standin::ProcContext&) -> db::RowSetPtr {
         auto r = std::make_shared<db::MemoryRowSet>(QStringList{
             "SONUC", "CARIDURUM", "PLSKODU", "IS_KARGOLIMIT", "BYEDEK", "FYEDEK", "SYEDEK", "IADEYETKI",
             "BAGLANTIID", "NETSISADI", "NETSISFIFRE", "KULLANICITIPI", "PLSKISIT", "ISK_ISACTIVE",
             "ISKKISIT_ISACTIVE", "SIPARIS_MESSAGE", "POS_MESSAGE", "ISOZELFIYAT"});
         QVector<QVariant> row(r->columnCount());
         row[0] = 7;
         row[9] = "erp";
         row[10] = MetinKodla("gizli");
         row[11] = 1;
         r->addRow(row);
         return r;
       }});
  EXPECT_EQ(data->KullaniciGirisTest(QStringLiteral("PLS01"), QStringLiteral("yanlis"), 0, false), 7);
  EXPECT_TRUE(user->TicarisetUser.isEmpty());
  EXPECT_TRUE(user->TicarisetPassword.isEmpty());
  standin::registerLoginProcs(standin::ProcRegistry::instance());  // the real login for the next tests
}

// Permissions: no row leaves everything allowed; a row is applied as the server says.
TEST_F(DataListeModulTest, YetkiYukle) {
  const QString kod = QStringLiteral("120.01.0001");
  ASSERT_EQ(data->KullaniciGirisTest(kod, QStringLiteral("1234"), 1, false), 0);
  calistir(kYetkiSil, {{"kod", kod}});
  user->SiparisGecebilme = user->Aramayapsin = false;
  auto y = data->YetkiYukle(kod, 1);
  EXPECT_FALSE(y.found);
  EXPECT_TRUE(user->SiparisGecebilme && user->Aramayapsin && y.POS_KULLANIM && y.MUADIL_GOSTER);
  EXPECT_FALSE(y.MIKTAR_GOSTERME);

  calistir(kYetkiYaz, {{"kod", kod}});
  y = data->YetkiYukle(kod, 1);
  EXPECT_TRUE(y.found);
  EXPECT_FALSE(user->SiparisGecebilme);
  EXPECT_TRUE(user->Aramayapsin);
  EXPECT_FALSE(y.POS_KULLANIM);
  EXPECT_TRUE(y.MIKTAR_GOSTERME);
}

// The server knows who logged in by the session the login ran on. The company connection's later
// sessions carry the login: opened again (before a change of customer, after a lost link) it is
// still sales support's. The key behind this is given once and only to the login's own session;
// another connection that shows a wrong key, or any key after the logout, carries nothing.
TEST_F(DataListeModulTest, LaterSessionsOfTheConnectionCarryTheLogin) {
  ASSERT_EQ(data->KullaniciGirisTest(QString::fromLatin1(standin::demo::kSupport), QStringLiteral("1234"), 0, false), 0);
  App().GirisBasarili = true;
  EXPECT_EQ(oturumTipi(data->dbSirket), 2);
  ASSERT_TRUE(data->BaglantiKontrol());
  EXPECT_EQ(oturumTipi(data->dbSirket), 2) << "the reopened connection is still the login's";
  data->dbSirket.reopen();
  EXPECT_EQ(oturumTipi(data->dbSirket), 2);

  const QVariantMap id{{"BAGLANTIID", data->fBaglantiID}};
  EXPECT_FALSE(deger(kAnahtar, id, QStringLiteral("ANAHTAR")).isValid()) << "another connection gets no key";
  {
    db::Query q(data->dbSirket, kAnahtar);
    q.bind(QStringLiteral("BAGLANTIID"), data->fBaglantiID).open();
    EXPECT_FALSE(q.next()) << "the key is given once";
  }
  calistir(kDevam, {{"BAGLANTIID", data->fBaglantiID}, {"ANAHTAR", QStringLiteral("00")}});
  EXPECT_EQ(oturumTipi(conn), -1) << "a wrong key carries nothing";

  data->Logout();
  data->dbSirket.reopen();
  EXPECT_EQ(oturumTipi(data->dbSirket), -1) << "after the logout nothing is carried";
}

// A long list is read on a session of its own over SQL Server; it is priced for the salesman who
// logged in (his resale multiplier), as the statements on the connection itself are.
TEST_F(DataListeModulTest, ALongListIsPricedForTheSalesmanWhoLoggedIn) {
  const QString plasiyer = QString::fromLatin1(standin::demo::kSalesman);
  ASSERT_EQ(data->KullaniciGirisTest(plasiyer, QStringLiteral("1234"), 0, false), 0);
  katalog::AramaKriterleri k;
  k.metin = deger(kIlkUrun, {}, QStringLiteral("STOK_KODU")).toString();
  auto fiyat = [&](double carpan) {
    calistir(kPlasiyerCarpani, {{"C", carpan}, {"K", plasiyer}});
    const db::RowSetPtr r = katalog::stokAra(data->dbSirket, false, k.parametreler(),
                                             QString::fromLatin1(standin::demo::kCustomer), true);
    r->fetchMore(1);
    return r->fetchedCount() > 0 ? r->value(0, r->columnIndex(QStringLiteral("sizin_fiat"))).toDouble() : 0.0;
  };
  const double bir = fiyat(1);
  ASSERT_GT(bir, 0);
  EXPECT_NEAR(fiyat(2), 2 * bir, 0.011);
}

// A connection that cannot be reopened ends the program: the login flag is cleared and the main
// window is asked to close (the window tells the user; the data module opens no window).
TEST_F(DataListeModulTest, BaglantiKontrolKopukBaglanti) {
  ASSERT_EQ(data->KullaniciGirisTest(QStringLiteral("120.01.0001"), QStringLiteral("1234"), 1, false), 0);
  App().GirisBasarili = true;
  EXPECT_TRUE(data->BaglantiKontrol());
  EXPECT_TRUE(prompter->messages().isEmpty());

  db::DataSource yok = database.source();
  yok.file = ayarlar.filePath(QStringLiteral("yok.sqlite"));
  yok.port = 1;  // on the SQL Server route: nothing listens there on 127.0.0.1
  data->setBaglantiAcici([&](db::Connection& c, const db::DataSource&) { c.open(yok); });
  ASSERT_EQ(data->KullaniciGirisTest(QStringLiteral("120.01.0001"), QStringLiteral("1234"), 1, false), 1);
  QSignalSpy son(data.get(), &TDataListeModul::programSonlanmali);
  App().GirisBasarili = true;
  EXPECT_FALSE(data->BaglantiKontrol());
  EXPECT_TRUE(prompter->messages().isEmpty());
  EXPECT_FALSE(App().GirisBasarili);
  EXPECT_EQ(son.count(), 1);
}

class VarlikKanaliTest : public GirisTestBase {
 protected:
  void SetUp() override {
    GirisTestBase::SetUp();
    ASSERT_TRUE(peer.listen(QHostAddress::LocalHost, 0));
    sunucu(QStringLiteral("127.0.0.1"), 2500);
    props->ZEMTAHost = false;
    data->setVarlikPortu(peer.serverPort());
    user->CariKodu = QStringLiteral("120.01.0001");
    user->TerninalNo = 3;
  }
  // The next line the peer receives on `s`; empty when none came within the bound.
  static QByteArray satir(QTcpSocket* s) {
    if (!s || !QTest::qWaitFor([s] { return s->canReadLine(); }, kSinir)) return {};
    return s->readLine();
  }
  static bool bekle(const std::function<bool()>& kosul) { return QTest::qWaitFor(kosul, kSinir); }
  static constexpr int kSinir = 10000;  // bound of every wait: a failure, never a measurement
  QTcpServer peer;
};

TEST_F(VarlikKanaliTest, SatirVePNG) {
  data->AppUserKontrol();
  ASSERT_TRUE(bekle([&] { return peer.hasPendingConnections(); }));
  QTcpSocket* s = peer.nextPendingConnection();
  EXPECT_EQ(satir(s), "120.01.0001.t3.v" + ProgramVersiyonu().toLatin1() + "\r\n");
  data->tmrKontrolTimer();
  EXPECT_EQ(satir(s), QByteArray("PNG\r\n"));

  // The peer goes away: the next tick finds the channel closed and announces the user again.
  s->abort();
  ASSERT_TRUE(bekle([&] { return data->TCPClient.state() == QAbstractSocket::UnconnectedState; }));
  data->tmrKontrolTimer();
  ASSERT_TRUE(bekle([&] { return peer.hasPendingConnections(); }));
  EXPECT_EQ(satir(peer.nextPendingConnection()).left(12), QByteArray("120.01.0001."));
}

// A salesman announces his own code.
TEST_F(VarlikKanaliTest, PlasiyerKendiKodu) {
  user->Plasiyermi = QStringLiteral("E");
  user->PlasiyerKodu = QStringLiteral("PLS01");
  user->TerninalNo = 1;
  EXPECT_EQ(data->varlikSatiri(), QStringLiteral("PLS01.t1.v") + ProgramVersiyonu());
}

// A peer that takes the connection but never reads nor answers holds nothing up: the keep-alive
// returns at once and the line waits in the peer's queue.
TEST_F(VarlikKanaliTest, CevapVermeyenEsBeklemez) {
  data->AppUserKontrol();
  for (int i = 0; i < 3; ++i) data->tmrKontrolTimer();
  ASSERT_TRUE(bekle([&] { return data->TCPClient.state() == QAbstractSocket::ConnectedState; }));
  data->tmrKontrolTimer();
  EXPECT_EQ(data->TCPClient.state(), QAbstractSocket::ConnectedState);
}

// Nobody listens on the port: the channel stays closed, no error reaches the user, and the
// keep-alive simply tries again.
TEST_F(VarlikKanaliTest, KapaliPortSessizce) {
  peer.close();
  data->AppUserKontrol();
  ASSERT_TRUE(bekle([&] { return data->TCPClient.state() == QAbstractSocket::UnconnectedState; }));
  data->tmrKontrolTimer();
  ASSERT_TRUE(bekle([&] { return data->TCPClient.state() == QAbstractSocket::UnconnectedState; }));
  EXPECT_TRUE(prompter->messages().isEmpty());
}

// With the presence service switched off (ZEMTAHost) nothing is opened at all.
TEST_F(VarlikKanaliTest, ZemtaHostIkenKanalYok) {
  props->ZEMTAHost = true;
  data->AppUserKontrol();
  data->tmrKontrolTimer();
  EXPECT_EQ(data->TCPClient.state(), QAbstractSocket::UnconnectedState);
  EXPECT_FALSE(peer.hasPendingConnections());
}

}  // namespace
