// The types of a statement's computed columns, known before any row is read.
#include "core/db/Query.h"
#include "server/ResultTypes.h"
#include "tests/support/StandinFixture.h"

#include <gtest/gtest.h>

namespace {

// Each expression is typed by standin::expressionType from the column types alone, with no
// statement run; a mismatch prints its expression so a failure names its case.
TEST(ResultTypes, ExpressionsHaveTheTypeOfTheirKind) {
  // The keys are the names as the expressions write them, qualified by alias (i.ORAN1) or bare
  // (K), and the values are their declared types.
  const QHash<QString, QString> columns{
      {"i.ORAN1", "REAL"}, {"s.ADET", "INTEGER"}, {"s.AD", "TEXT"}, {"s.TARIH", "DATETIME"}, {"K", "INTEGER"}};
  struct Case {
    const char* expression;
    const char* type;
  };
  // As the cases expect, a CASE with a REAL branch and an integer 0 is REAL, a NULL branch leaves
  // the other branch's TEXT, and a bare NULL is INTEGER. A parameter or an unknown function gives
  // an empty type, and IFNULL of a real with a text fallback is TEXT.
  const Case cases[] = {
      {"IFNULL(i.ORAN1, 0)", "REAL"},
      {"CASE WHEN s.ADET = 2 THEN i.ORAN1 ELSE 0 END", "REAL"},
      {"CASE WHEN K = 1 THEN 7.5 ELSE 0 END", "REAL"},
      {"s.ADET * 2 + 1", "INTEGER"},
      {"s.ADET / 100.0", "REAL"},
      {"round(s.ADET * 1.18, 2)", "REAL"},
      {"COUNT(*)", "INTEGER"},
      {"SUM(s.ADET)", "INTEGER"},
      {"SUM(i.ORAN1)", "REAL"},
      {"AVG(s.ADET)", "REAL"},
      {"MAX(s.TARIH)", "DATETIME"},
      {"date(s.TARIH)", "DATE"},
      {"s.AD || ' ' || s.ADET", "TEXT"},
      {"upper(substr(s.AD, 1, 3))", "TEXT"},
      {"CASE WHEN s.ADET > 0 THEN '1' ELSE '' END", "TEXT"},
      {"CAST(s.AD AS REAL)", "REAL"},
      {"CAST(s.ADET AS TEXT)", "TEXT"},
      {"CAST(s.AD AS DECIMAL(18, 2))", "NUMERIC"},
      {"CASE WHEN s.ADET = 0 THEN NULL ELSE s.AD END", "TEXT"},
      {"EXISTS (SELECT 1 FROM x)", "INTEGER"},
      {"s.ADET > 3 AND s.AD LIKE 'A%'", "INTEGER"},
      {"-i.ORAN1", "REAL"},
      {"NULL", "INTEGER"},
      {":PARAM", ""},
      {"bilinmeyen_fonksiyon(s.ADET)", ""},
      {"IFNULL(i.ORAN1, 'yok')", "TEXT"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(standin::expressionType(QString::fromUtf8(c.expression), columns), QString::fromLatin1(c.type))
        << c.expression;
}

// The product search's computed columns, named through its joins and subqueries, as SQLite
// prepares it: the discounts are reals even where a customer has none (IFNULL(x, 0)).
TEST(ResultTypes, StatementColumnsAreTypedThroughTheirTables) {
  // A fresh demo database; the connection opens on fileSource, so this test runs in process
  // whatever the route.
  testsupport::StandinDatabase database;
  db::Connection conn;
  conn.open(database.fileSource());
  const db::Statement s{
      "test.types",
      "WITH t(K) AS (SELECT 1) SELECT s.STOK_KODU, IFNULL(i.ORAN1, 0) AS oran1, b.STOK_BAKIYE * 2 AS iki,"
      " (SELECT MAX(a.TARIH) FROM TB_STOKALIM a WHERE a.STOK_KODU = s.STOK_KODU) AS son, t.K + 1 AS k,"
      " CASE WHEN s.DOVIZ_TIPI = 0 THEN NULL ELSE 'x' END AS d"
      " FROM TB_STOKSABIT s JOIN t LEFT JOIN TB_STOKBAKIYE b ON b.STOK_KODU = s.STOK_KODU"
      " LEFT JOIN TB_ISKONTO i ON i.ISKONTO_GRUBU = :IG AND i.MARKA = s.MARKA WHERE s.STOK_KODU <> :K"};
  db::Query q(conn, s);
  // Both named parameters are bound before open; K gets an empty string, so the filter keeps every
  // product.
  q.bind("IG", "A").bind("K", "");
  q.open();
  // The types are read from the row set after open, before any row is fetched.
  const db::RowSetPtr rows = q.rowSet();
  ASSERT_TRUE(rows);
  // A WITH table's computed column is a number of either kind.
  const char* const expected[] = {"TEXT", "REAL", "REAL", "DATETIME", "NUMERIC", "TEXT"};
  // typeKind folds each declared type into one of the kinds above, column by column in select
  // order; the message names the column that differs.
  for (int c = 0; c < 6; ++c)
    EXPECT_EQ(standin::typeKind(rows->declaredType(c)), QString::fromLatin1(expected[c])) << rows->columns().at(c).toStdString();
}

}  // namespace
