// The stand-in's procedures keep the server's contract: declared, typed, required parameters, all
// of a procedure's changes or none, and functions that fail loudly.
#include "core/db/DbError.h"
#include "core/db/Query.h"
#include "server/Procedures.h"
#include "tests/support/StandinFixture.h"

namespace {

using testsupport::StandinTest;

const db::Statement kTel{"test.tel", "SELECT TELEFON1 AS TEL FROM tb_carisabit WHERE CARI_KOD = :KOD"};

// Reads the demo customer's TELEFON1; whether a row came back is not checked.
QString tel(db::Connection& conn) {
  db::Query q(conn, kTel);
  q.bind("KOD", standin::demo::kCustomer);
  q.open();
  q.next();
  return q.str("TEL");
}

// A procedure that writes and then fails: nothing of it may stay.
void registerHalfDone() {
  // Registers ap_TestYarim with TEL and an integer ADET. It first writes TEL into the demo
  // customer's phone, and then, for a negative ADET, runs an insert that fails, so its own update
  // has to be undone.
  standin::ProcRegistry::instance().add(
      {"ap_TestYarim", {{"TEL"}, {"ADET", db::ftInteger}}, [](standin::ProcContext& c) -> db::RowSetPtr {
         c.exec("UPDATE tb_carisabit SET TELEFON1 = :T WHERE CARI_KOD = :K", {{"T", c.str("TEL")}, {"K", standin::demo::kCustomer}});
         if (c.integer("ADET") < 0) c.exec("INSERT INTO tablo_yok VALUES (1)");
         return nullptr;
       }});
}

TEST_F(StandinTest, ProcedureParametersAreDeclaredTypedAndRequired) {
  registerHalfDone();
  struct Case {
    const char* ad;
    const char* sql;
    const char* error;  // empty: runs
  };
  // Arguments may be positional, or named with @ in any order. A quoted '4' converts to int, while
  // 'üç' and 2.5 both fail with the server's conversion text.
  const Case cases[] = {
      {"all given", "EXEC ap_TestYarim :TEL, 3", ""},
      {"named, any order", "EXEC ap_TestYarim @ADET='4', @TEL=:TEL", ""},
      {"missing input", "EXEC ap_TestYarim :TEL", "expects parameter '@ADET', which was not supplied"},
      {"unknown name", "EXEC ap_TestYarim @TEL=:TEL, @ADET=1, @FAZLA=2", "'@FAZLA' is not a parameter"},
      {"too many", "EXEC ap_TestYarim :TEL, 1, 2", "too many arguments"},
      {"not a number", "EXEC ap_TestYarim :TEL, 'üç'", "Error converting data type nvarchar to int"},
      {"a fraction", "EXEC ap_TestYarim :TEL, 2.5", "Error converting data type nvarchar to int"},
  };
  for (const Case& c : cases) {
    const db::Statement s{"test.yarim", c.sql};
    db::Query q(conn, s);
    q.bind("TEL", "555");
    // An empty error text means the statement must run without throwing.
    if (!*c.error) {
      EXPECT_NO_THROW(q.exec()) << c.ad;
      continue;
    }
    try {
      q.exec();
      ADD_FAILURE() << c.ad << ": ran";
    } catch (const db::DbError& e) {
      // Errors are matched by a fragment of the server's text and must carry the statement name
      // test.yarim.
      EXPECT_TRUE(e.serverText().contains(QString::fromUtf8(c.error))) << c.ad << ": " << e.serverText().toStdString();
      EXPECT_EQ(e.statement(), "test.yarim");
    }
  }
}

TEST_F(StandinTest, AFailedProcedureLeavesNothingBehind) {
  registerHalfDone();
  const QString before = tel(conn);
  const db::Statement fails{"test.yarim", "EXEC ap_TestYarim '999', -1"};
  // The phone update ran before the failing insert, yet the phone still reads as before.
  EXPECT_THROW(db::Query(conn, fails).exec(), db::DbError);
  EXPECT_EQ(tel(conn), before);

  // Inside the caller's transaction the procedure's own changes go with it, and the caller's stay.
  {
    // The successful call sets 777, the failing call undoes only its own 999, and commit keeps
    // 777.
    db::Transaction t(conn);
    const db::Statement ok{"test.yarim", "EXEC ap_TestYarim '777', 1"};
    db::Query(conn, ok).exec();
    EXPECT_THROW(db::Query(conn, fails).exec(), db::DbError);
    EXPECT_EQ(tel(conn), "777");
    t.commit();
  }
  EXPECT_EQ(tel(conn), "777");
}

TEST_F(StandinTest, AServerFunctionWhoseQueryFailsRaises) {
  const db::Statement fn{"test.fn", "SELECT dbo.af_EBelge('F1', 'C1') AS N"};
  {
    db::Query q(conn, fn);
    q.open();
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.integer("N"), 0);
  }
  // Dropping the table the function reads makes its inner query fail; the error must surface from
  // open or next rather than as a value.
  db::Query(conn, db::Statement{"test.drop", "DROP TABLE TB_EBELGE"}).exec();
  db::Query q(conn, fn);
  EXPECT_THROW({
    q.open();
    q.next();
  }, db::DbError);
}

}  // namespace
