/*
 * Checks that rewriteTsql turns each T-SQL text into the SQLite text the program runs. Each Case
 * pairs an input with its expected output, and the parameterized suite runs every case as a test
 * of its own. PrintTo lets a failing case show its T-SQL.
 */
#include "server/Rewrite.h"

#include <gtest/gtest.h>

namespace {

struct Case {
  const char* tsql;
  const char* sqlite;
};

// gtest finds PrintTo by argument-dependent lookup in this namespace, so a case is shown as its
// T-SQL text and not as raw bytes.
void PrintTo(const Case& c, std::ostream* os) { *os << c.tsql; }

class RewriteTest : public ::testing::TestWithParam<Case> {};

TEST_P(RewriteTest, TranslatesToSqlite) {
  // Compared as std::string, so a mismatch prints both texts in full.
  EXPECT_EQ(standin::rewriteTsql(QString::fromUtf8(GetParam().tsql)).toStdString(), GetParam().sqlite);
}

// Besides the one-for-one renames, TOP n moves to a LIMIT n at the end, before any semicolon. The
// DATEADD/DATEDIFF idiom on GETDATE() becomes date('now', 'localtime'). The N prefix of a literal
// is dropped. An UPDATE of SIPATRA or STHAR goes to its TBL table and writes UPDATE in capitals,
// while a SELECT keeps the name.
INSTANTIATE_TEST_SUITE_P(
    Cases, RewriteTest,
    ::testing::Values(
        Case{"SELECT * FROM dbo.TB_CARISABIT", "SELECT * FROM TB_CARISABIT"},
        Case{"SELECT X FROM TBLSTHAR WITH (NOLOCK) WHERE A=1", "SELECT X FROM TBLSTHAR WHERE A=1"},
        Case{"SELECT X FROM TBLSTHAR with(nolock), TBLCAHAR (NOLOCK)", "SELECT X FROM TBLSTHAR, TBLCAHAR"},
        Case{"select 1 from tb_sepet with (updlock, holdlock) where a=1", "select 1 from tb_sepet where a=1"},
        Case{"SELECT ISNULL(A,'') FROM T", "SELECT IFNULL(A,'') FROM T"},
        Case{"WHERE isnull (PLASIYER_KODU,'') <> ''", "WHERE IFNULL(PLASIYER_KODU,'') <> ''"},
        Case{"UPDATE T SET D=GETDATE() WHERE 1=1", "UPDATE T SET D=SQL_GETDATE() WHERE 1=1"},
        Case{"WHERE B>=DATEADD(dd, 0, DATEDIFF(dd, 0, GETDATE())) AND A <=GETDATE()",
             "WHERE B>=date('now', 'localtime') AND A <=SQL_GETDATE()"},
        Case{"SELECT TOP 10 A FROM T ORDER BY A", "SELECT A FROM T ORDER BY A LIMIT 10"},
        Case{"select top(5) A from T;", "select A from T LIMIT 5;"},
        Case{"SELECT DISTINCT TOP 3 A FROM T", "SELECT DISTINCT A FROM T LIMIT 3"},
        Case{"SELECT RIGHT(KOD,4) FROM T", "SELECT SQL_RIGHT(KOD,4) FROM T"},
        Case{"SELECT LEN(KOD) FROM T", "SELECT LENGTH(KOD) FROM T"},
        Case{"SELECT A FROM T WHERE B = N'Şişli'", "SELECT A FROM T WHERE B = 'Şişli'"},
        // The ERP's updatable names: their tables (the views do not count changed rows).
        Case{"UPDATE SIPATRA SET STHAR_HTUR = 'K' WHERE FISNO = :F", "UPDATE TBLSIPATRA SET STHAR_HTUR = 'K' WHERE FISNO = :F"},
        Case{"update  STHAR set A=1", "UPDATE TBLSTHAR set A=1"},
        Case{"SELECT * FROM SIPATRA", "SELECT * FROM SIPATRA"},
        // Literals are never touched.
        Case{"SELECT 'dbo.x WITH (NOLOCK) ISNULL( TOP 5' FROM dbo.T",
             "SELECT 'dbo.x WITH (NOLOCK) ISNULL( TOP 5' FROM T"},
        Case{"SELECT 'it''s GETDATE()' AS A", "SELECT 'it''s GETDATE()' AS A"},
        // Names that merely contain a keyword stay.
        Case{"SELECT COPYRIGHT(A), MYISNULL(B) FROM T", "SELECT COPYRIGHT(A), MYISNULL(B) FROM T"}));

}  // namespace
