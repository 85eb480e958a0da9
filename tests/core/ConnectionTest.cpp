#include "core/db/DbError.h"
#include "core/db/Query.h"
#include "core/text/Cp1254.h"
#include "server/DemoData.h"
#include "server/Procedures.h"
#include "tests/support/StandinFixture.h"

namespace {

using testsupport::StandinTest;

const db::Statement kCari{"test.cari", "SELECT TOP 1 CARI_KOD, cari_isim, KOSUL_KODU FROM dbo.TB_CARISABIT WITH (NOLOCK) WHERE CARI_KOD = :KOD"};
const db::Statement kPlsLike{"test.plslike", "SELECT PLASIYER_ADI FROM tb_plasiyer WHERE PLASIYER_ADI LIKE :P ORDER BY 1"};
const db::Statement kBad{"test.bad", "SELECT NOPE FROM tb_carisabit WHERE CARI_KOD = :KOD"};
const db::Statement kUpdate{"test.update", "UPDATE tb_carisabit SET TELEFON1 = :TEL WHERE CARI_KOD = :KOD"};
const db::Statement kTel{"test.tel", "SELECT ISNULL(TELEFON1,'') AS TEL FROM tb_carisabit WHERE CARI_KOD = :KOD"};
const db::Statement kLogin{"test.login", "EXEC ap_LoginKontrolNew :GIRISKODU,:PASS,:TERMINALNO,:ISPLASIYER,:ISKONTROL,:HDDID,:CPUID,:PRODUCTID,:WANIP,:LANIP"};
const db::Statement kLogout{"test.logout", "ap_Logout"};
const db::Statement kYetki{"test.yetki", "ap_CariYetkiGetir"};

TEST_F(StandinTest, NamedParametersAndColumnsInAnyLetterCase) {
  db::Query q(conn, kCari);
  q.bind("kod", QString::fromLatin1(standin::demo::kCustomer));  // name case differs from the text
  q.open();
  ASSERT_TRUE(q.next());
  EXPECT_EQ(q.str("cari_kod"), standin::demo::kCustomer);
  EXPECT_FALSE(q.str("CARI_ISIM").isEmpty());
  // NULL reads as the type's empty value; a column the statement does not return is an error
  // that names it and the statement, unless the reader asked first.
  EXPECT_EQ(q.str("KOSUL_KODU"), QString());
  EXPECT_FALSE(q.hasColumn("NO_SUCH_COLUMN"));
  try {
    q.integer("NO_SUCH_COLUMN");
    ADD_FAILURE() << "a missing column read as a value";
  } catch (const db::DbError& e) {
    EXPECT_EQ(e.statement(), "test.cari");
    EXPECT_TRUE(e.serverText().contains("NO_SUCH_COLUMN"));
    EXPECT_FALSE(e.connectionLost());
  }
  EXPECT_FALSE(q.next());
}

TEST_F(StandinTest, CodesCompareCaseInsensitivelyWithoutTrailingBlanks) {
  const db::Statement s{"test.pls", "SELECT PLASIYER_KODU FROM tb_plasiyer WHERE plasiyer_giris_kodu = :KOD"};
  for (const char* typed : {"PLS01", "pls01", "Pls01   "}) {
    db::Query q(conn, s);
    q.bind("KOD", QString::fromLatin1(typed));
    q.open();
    EXPECT_TRUE(q.next()) << typed;
    EXPECT_EQ(q.str("PLASIYER_KODU"), "PLS01");
  }
}

TEST_F(StandinTest, QuotesAndWildcardsInBoundValuesAreData) {
  db::Query q(conn, kPlsLike);
  q.bind("P", QStringLiteral("%' OR 1=1 --%"));
  q.open();
  EXPECT_TRUE(q.isEmpty());
  db::Query t(conn, kPlsLike);
  t.bind("P", QString::fromUtf8("%çakır%"));  // Turkish letters, other case
  t.open();
  ASSERT_TRUE(t.next());
  EXPECT_EQ(t.str("PLASIYER_ADI"), QString::fromUtf8("Hüseyin Çakır"));
}

TEST_F(StandinTest, ErrorCarriesStatementValuesAndServerText) {
  db::Query q(conn, kBad);
  q.bind("KOD", "X1");
  try {
    q.open();
    FAIL() << "no error";
  } catch (const db::DbError& e) {
    EXPECT_EQ(e.statement(), "test.bad");
    EXPECT_TRUE(e.serverText().contains("NOPE")) << e.serverText().toStdString();
    EXPECT_EQ(e.boundValues().value("KOD").toString(), "X1");
    EXPECT_FALSE(e.connectionLost());
  }
  db::Query next(conn, kCari);  // the connection goes on after a statement's error
  next.bind("KOD", QString::fromLatin1(standin::demo::kCustomer));
  next.open();
  EXPECT_TRUE(next.next());
}

TEST_F(StandinTest, ClosedOrMissingDatabaseIsAConnectionLoss) {
  conn.close();
  db::Query q(conn, kCari);
  try {
    q.open();
    FAIL();
  } catch (const db::DbError& e) {
    EXPECT_TRUE(e.connectionLost());
  }
  db::DataSource missing = database.source();
  if (missing.kind == db::DataSource::Standin)
    missing.file += ".gone";
  else
    missing.database += "_YOK";
  try {
    conn.open(missing);
    FAIL();
  } catch (const db::DbError& e) {
    EXPECT_TRUE(e.connectionLost());
  }
}

TEST_F(StandinTest, TransactionRollsBackUnlessCommitted) {
  auto tel = [&] {
    db::Query q(conn, kTel);
    q.bind("KOD", standin::demo::kCustomer);
    q.open();
    q.next();
    return q.str("TEL");
  };
  const QString before = tel();
  {
    db::Transaction t(conn);
    db::Query u(conn, kUpdate);
    u.bind("TEL", "111").bind("KOD", standin::demo::kCustomer);
    EXPECT_EQ(u.exec(), 1);
  }
  EXPECT_EQ(tel(), before);
  {
    db::Transaction t(conn);
    db::Query u(conn, kUpdate);
    u.bind("TEL", "222").bind("KOD", standin::demo::kCustomer);
    u.exec();
    t.commit();
  }
  EXPECT_EQ(tel(), "222");
}

TEST_F(StandinTest, ExecStatementAndStoredProcReachTheSameHandler) {
  conn.close();
  db::DataSource s = database.source(QStringLiteral("PLS01.t1.v1.0.0.1"));
  conn.open(s);
  db::Query q(conn, kLogin);
  q.bind("GIRISKODU", standin::demo::kSalesman).bind("PASS", text::md5Cp1254(standin::demo::kPassword));
  q.bind("TERMINALNO", 1).bind("ISPLASIYER", true).bind("ISKONTROL", false);
  for (const char* p : {"HDDID", "CPUID", "PRODUCTID", "WANIP", "LANIP"}) q.bind(p, QString());
  q.open();
  ASSERT_TRUE(q.next());
  EXPECT_EQ(q.integer("SONUC"), 0);
  const int id = q.integer("BAGLANTIID");
  EXPECT_GT(id, 0);

  const db::Statement active{"test.active", "SELECT AKTIF, PROGRAM_NAME FROM tb_oturum WHERE BAGLANTIID = :ID"};
  auto state = [&] {
    db::Query a(conn, active);
    a.bind("ID", id);
    a.open();
    a.next();
    return std::make_pair(a.integer("AKTIF"), a.str("PROGRAM_NAME"));
  };
  EXPECT_EQ(state(), std::make_pair(1, QStringLiteral("PLS01.t1.v1.0.0.1")));

  db::StoredProc sp(conn, kLogout);
  sp.addParam("@ID", db::ftInteger, db::pdInput, id);
  sp.execProc();
  EXPECT_EQ(state().first, 0);
}

TEST_F(StandinTest, StoredProcWithRowSetAndUnknownProcedure) {
  db::StoredProc sp(conn, kYetki);
  sp.addParam("@CARIKOD", db::ftString, db::pdInput, "120.01.0008");
  sp.addParam("@TERMINALNO", db::ftInteger, db::pdInput, 1);
  sp.execProc();
  ASSERT_TRUE(sp.next());
  EXPECT_EQ(sp.boolean("SIPARIS_GECME"), false);

  const db::Statement unknown{"test.unknown", "EXEC ap_YokBoyle :A"};
  db::Query q(conn, unknown);
  q.bind("A", 1);
  EXPECT_THROW(q.open(), db::DbError);
}

}  // namespace

namespace {

// A list must never come up short in silence: a row that fails to arrive is an error, and so is
// reading on after the connection was reopened.
TEST_F(StandinTest, FailedOrOrphanedFetchIsAnErrorNotTheEnd) {
  // Rows past the 45th call a function whose table is gone: the failure comes mid-read.
  const db::Statement kRows{"test.rows",
                            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 100)"
                            " SELECT i, CASE WHEN i > 45 THEN af_EBelge('X', 'Y') END AS E FROM n"};
  const db::Statement kDrop{"test.drop", "DROP TABLE TB_EBELGE"};
  db::Query(conn, kDrop).exec();
  // In process the rows before the failure arrive first; over TDS the server reads a block ahead,
  // so the failure may already come with the opening. Either way it is an error, never an end.
  int gelen = 0;
  try {
    db::Query q(conn, kRows);
    q.open();
    db::RowSetPtr rows = q.rowSet();
    for (int n; (n = rows->fetchMore(40)) > 0;) gelen += n;
    ADD_FAILURE() << "the failing rows read as an end after " << gelen;
  } catch (const db::DbError& e) {
    EXPECT_EQ(e.statement(), "test.rows");
  }
  EXPECT_LE(gelen, 45);
  if (testsupport::route() == testsupport::Route::InProcess) EXPECT_EQ(gelen, 40);

  // A long list read in part when its own side closes the connection: an error that says
  // "closed", not a lost link (nothing to reconnect), and the list is ended.
  const db::Statement kList{"test.list", "SELECT STOK_KODU FROM TB_STOKSABIT ORDER BY STOK_KODU"};
  db::Query l(conn, kList);
  l.setLongList();
  l.open();
  ASSERT_TRUE(l.next());
  conn.reopen();
  try {
    while (l.next()) {
    }
    ADD_FAILURE() << "the rows of the closed session read as an end";
  } catch (const db::DbError& e) {
    EXPECT_EQ(e.statement(), "test.list");
    EXPECT_TRUE(e.serverText().contains("closed")) << e.serverText().toStdString();
    EXPECT_FALSE(e.connectionLost());
  }
  EXPECT_TRUE(l.rowSet()->atEnd());
  EXPECT_FALSE(l.next());
}

// A procedure that returns rows and outputs, as the basket totals do. SQL Server sends the
// outputs after the rows; the values passed in for them must not come back.
TEST_F(StandinTest, ProcedureWithRowsAndOutputsGivesTheOutputsItSet) {
  standin::ProcRegistry::instance().add(
      {"ap_TestSepetToplam",
       {{"CARIKOD"}, {"TOPLAM", db::ftFloat, db::pdOutput}, {"ADET", db::ftInteger, db::pdOutput},
        {"ACIKLAMA", db::ftString, db::pdOutput}, {"TARIH", db::ftDateTime, db::pdOutput}},
       [](standin::ProcContext& c) {
         auto rows = c.select(QStringLiteral("SELECT STOK_KODU FROM TB_STOKSABIT ORDER BY STOK_KODU LIMIT 5"));
         c.setOut("TOPLAM", 1234.5);
         c.setOut("ADET", 5);
         c.setOut("ACIKLAMA", QString::fromUtf8("Şirket ") + c.str("CARIKOD"));
         c.setOut("TARIH", QStringLiteral("2024-02-29 13:45:30.250"));  // the stand-in keeps dates as text
         return rows;
       }});
  const db::Statement proc{"test.toplam", "ap_TestSepetToplam"};
  db::StoredProc sp(conn, proc);
  sp.addParam("@CARIKOD", db::ftString, db::pdInput, standin::demo::kCustomer);
  sp.addParam("@TOPLAM", db::ftFloat, db::pdOutput, 0.0);
  sp.addParam("@ADET", db::ftInteger, db::pdOutput, 0);
  sp.addParam("@ACIKLAMA", db::ftString, db::pdOutput, QStringLiteral("eski"));
  sp.addParam("@TARIH", db::ftDateTime, db::pdOutput, QDateTime(QDate(2000, 1, 1), QTime(0, 0)));
  sp.execProc();
  int rows = 0;
  while (sp.next()) ++rows;
  EXPECT_EQ(rows, 5);
  EXPECT_DOUBLE_EQ(db::value::real(sp.output("TOPLAM")), 1234.5);
  EXPECT_EQ(db::value::integer(sp.output("ADET")), 5);
  EXPECT_EQ(db::value::str(sp.output("ACIKLAMA")), QString::fromUtf8("Şirket ") + standin::demo::kCustomer);
  EXPECT_EQ(db::value::dateTime(sp.output("TARIH")), QDateTime(QDate(2024, 2, 29), QTime(13, 45, 30, 250)));
}

// Every kind of value the client binds comes back as it went: integers (also past 32 bits),
// floats, Booleans, Turkish text, date and time, a picture-sized binary value and NULL; what
// looks like a placeholder inside a literal stays text.
TEST_F(StandinTest, BoundValuesOfEveryKindComeBackUnchanged) {
  const db::Statement echo{"test.echo", "SELECT :I AS I, :BUYUK AS BUYUK, :F AS F, :B AS B, :S AS S, :T AS T, "
                                        ":RESIM AS RESIM, :BOS AS BOS, '@P1 :S' AS L"};
  QByteArray resim(20000, Qt::Uninitialized);
  for (int i = 0; i < resim.size(); ++i) resim[i] = char((i * 7919) % 251);
  const QString metin = QString::fromUtf8("ÇĞİÖŞÜ çğıöşü 'tırnak'");
  const QDateTime zaman(QDate(2024, 2, 29), QTime(13, 45, 30, 250));
  db::Query q(conn, echo);
  q.bind("I", 42).bind("BUYUK", qlonglong(50000000000)).bind("F", 1234.5678).bind("B", true);
  q.bind("S", metin).bind("T", zaman).bind("RESIM", resim).bind("BOS", QVariant());
  q.open();
  ASSERT_TRUE(q.next());
  EXPECT_EQ(q.integer("I"), 42);
  EXPECT_EQ(db::value::int64(q.value("BUYUK")), 50000000000);
  EXPECT_DOUBLE_EQ(q.real("F"), 1234.5678);
  EXPECT_TRUE(q.boolean("B"));
  EXPECT_EQ(q.str("S"), metin);
  EXPECT_EQ(q.dateTime("T"), zaman);
  EXPECT_EQ(q.value("RESIM").toByteArray(), resim);
  EXPECT_TRUE(q.value("BOS").isNull());
  EXPECT_EQ(q.str("L"), "@P1 :S");  // placeholders inside a literal are text
}

}  // namespace
