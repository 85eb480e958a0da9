// The stand-in's TDS server as any ODBC client sees it (here the ODBC interface itself, as
// Python's pyodbc and other third-party programs use it over FreeTDS, with no layer of the
// program's own in between): typed columns that never round a value, dates as dates, every
// result of a batch, SQL Server's error numbers and texts, rows that leave while the statement
// still reads.
#include "tests/support/StandinFixture.h"

#include <QElapsedTimer>
#include <sql.h>
#include <sqlext.h>
#include <thread>

namespace {

// A bare ODBC connection through FreeTDS. Every call's outcome is checked by the test.
class OdbcClient {
 public:
  explicit OdbcClient(const db::DataSource& s) {
    SQLAllocHandle(SQL_HANDLE_ENV, SQL_NULL_HANDLE, &m_env);
    SQLSetEnvAttr(m_env, SQL_ATTR_ODBC_VERSION, reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0);
    SQLAllocHandle(SQL_HANDLE_DBC, m_env, &m_dbc);
    const QString dsn = QStringLiteral("DRIVER={%1};SERVER=%2;PORT=%3;DATABASE=%4;UID=%5;PWD=%6;TDS_Version=7.4;"
                                       "ClientCharset=UTF-8")
                            .arg(s.odbcDriver, s.host, QString::number(s.port), s.database, s.user, s.password);
    const QByteArray d = dsn.toUtf8();
    m_open = SQL_SUCCEEDED(SQLDriverConnect(m_dbc, nullptr, (SQLCHAR*)d.constData(), SQL_NTS, nullptr, 0, nullptr,
                                            SQL_DRIVER_NOPROMPT));
    if (m_open) SQLAllocHandle(SQL_HANDLE_STMT, m_dbc, &m_st);
  }
  ~OdbcClient() {
    if (m_st) SQLFreeHandle(SQL_HANDLE_STMT, m_st);
    if (m_open) SQLDisconnect(m_dbc);
    SQLFreeHandle(SQL_HANDLE_DBC, m_dbc);
    SQLFreeHandle(SQL_HANDLE_ENV, m_env);
  }
  bool isOpen() const { return m_open; }

  // Runs `sql`; false with the server's error number and text when it fails.
  bool exec(const QString& sql) {
    SQLFreeStmt(m_st, SQL_CLOSE);
    const QByteArray t = sql.toUtf8();
    return check(SQLExecDirect(m_st, (SQLCHAR*)t.constData(), SQL_NTS));
  }
  bool check(SQLRETURN rc) {
    if (SQL_SUCCEEDED(rc) || rc == SQL_NO_DATA) return true;
    SQLCHAR state[6] = {0}, text[1024] = {0};
    SQLINTEGER native = 0;
    SQLSMALLINT length = 0;
    SQLGetDiagRec(SQL_HANDLE_STMT, m_st, 1, state, &native, text, sizeof text, &length);
    errorNumber = native;
    errorText = QString::fromUtf8(reinterpret_cast<const char*>(text));
    return false;
  }
  SQLSMALLINT columnType(int column) {
    SQLSMALLINT type = 0, digits = 0, nullable = 0, nameLength = 0;
    SQLULEN size = 0;
    SQLCHAR name[128];
    SQLDescribeCol(m_st, SQLUSMALLINT(column), name, sizeof name, &nameLength, &type, &size, &digits, &nullable);
    return type;
  }
  bool fetch() {
    const SQLRETURN rc = SQLFetch(m_st);
    if (rc == SQL_ERROR) check(rc);
    return SQL_SUCCEEDED(rc);
  }
  QString text(int column) {
    char buffer[512] = {0};
    SQLLEN ind = 0;
    if (!SQL_SUCCEEDED(SQLGetData(m_st, SQLUSMALLINT(column), SQL_C_CHAR, buffer, sizeof buffer, &ind)) ||
        ind == SQL_NULL_DATA)
      return {};
    return QString::fromUtf8(buffer);
  }
  double real(int column) {
    double v = 0;
    SQLLEN ind = 0;
    SQLGetData(m_st, SQLUSMALLINT(column), SQL_C_DOUBLE, &v, 0, &ind);
    return v;
  }
  bool moreResults() { return SQLMoreResults(m_st) == SQL_SUCCESS; }
  void cancel() { SQLCancel(m_st); }

  int errorNumber = 0;
  QString errorText;

 private:
  SQLHENV m_env = nullptr;
  SQLHDBC m_dbc = nullptr;
  SQLHSTMT m_st = nullptr;
  bool m_open = false;
};

class TdsServer : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(client.isOpen()); }
  testsupport::StandinDatabase database;
  OdbcClient client{database.tdsSource()};
};

// 20 000 rows of a computed column whose only fraction comes last: typed from its first rows it
// would be an integer, and 7.5 would arrive as 8.
TEST_F(TdsServer, ComputedColumnsKeepTheirFractionsWhereverTheyAppear) {
  const char* const kinds[] = {
      "CASE WHEN i = 20000 THEN 7.5 ELSE 0 END",
      "IFNULL(CASE WHEN i = 20000 THEN 7.5 END, 0)",
      "CASE WHEN i = 20000 THEN i / 10000.0 + 5.5 ELSE 0 END",
      "CASE WHEN i < 20000 THEN 0 ELSE (SELECT 7.5) END",
  };
  for (const char* expression : kinds) {
    ASSERT_TRUE(client.exec(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 20000)"
                                           " SELECT i, %1 AS V FROM n")
                                .arg(QLatin1String(expression))))
        << client.errorText.toStdString();
    EXPECT_EQ(client.columnType(2), SQL_DOUBLE) << expression;
    double last = -1;
    while (client.fetch()) last = client.real(2);
    EXPECT_EQ(last, 7.5) << expression;
  }
}

TEST_F(TdsServer, ColumnsComeWithTheirDeclaredTypes) {
  struct Case {
    const char* select;
    SQLSMALLINT type;
    const char* firstValue;  // as text, empty: not checked
  };
  const Case cases[] = {
      {"SELECT TARIH FROM TBLCAHAR ORDER BY TARIH", SQL_TYPE_TIMESTAMP, ""},
      {"SELECT date('2026-03-04') AS D", SQL_TYPE_DATE, "2026-03-04"},
      {"SELECT datetime('2026-03-04 10:11:12') AS D", SQL_TYPE_TIMESTAMP, "2026-03-04 10:11:12"},
      {"SELECT COUNT(*) AS N FROM tb_carisabit", SQL_BIGINT, ""},
      {"SELECT STOK_KODU FROM TB_STOKSABIT LIMIT 1", SQL_WVARCHAR, ""},
      {"SELECT round(LISTE_FIAT * 1.2, 2) AS F FROM TB_STOKSABIT LIMIT 1", SQL_DOUBLE, ""},
      {"SELECT 'a' || 1 AS T", SQL_WVARCHAR, "a1"},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(client.exec(QString::fromLatin1(c.select))) << c.select << ": " << client.errorText.toStdString();
    EXPECT_EQ(client.columnType(1), c.type) << c.select;
    ASSERT_TRUE(client.fetch()) << c.select;
    if (*c.firstValue) EXPECT_TRUE(client.text(1).startsWith(QLatin1String(c.firstValue))) << c.select << ": " << client.text(1).toStdString();
  }
}

TEST_F(TdsServer, EveryResultOfABatchIsReturned) {
  ASSERT_TRUE(client.exec(QStringLiteral("SELECT 1 AS A; SELECT 'iki' AS B; SELECT 3 AS C WHERE 1 = 0")));
  ASSERT_TRUE(client.fetch());
  EXPECT_EQ(client.text(1), "1");
  EXPECT_FALSE(client.fetch());
  ASSERT_TRUE(client.moreResults());
  ASSERT_TRUE(client.fetch()) << client.errorText.toStdString();
  EXPECT_EQ(client.text(1), "iki");
  EXPECT_FALSE(client.fetch());
  ASSERT_TRUE(client.moreResults());
  EXPECT_FALSE(client.fetch());
  EXPECT_FALSE(client.moreResults());
}

TEST_F(TdsServer, ErrorsCarrySqlServersNumbersAndTexts) {
  ASSERT_TRUE(client.exec(QStringLiteral(
      "CREATE TEMP TABLE t_hata (K INTEGER PRIMARY KEY, AD TEXT NOT NULL, ADET INTEGER CHECK (ADET > 0), TARIH DATETIME);"
      " INSERT INTO t_hata VALUES (1, 'bir', 1, 'yarın')")))
      << client.errorText.toStdString();
  struct Case {
    const char* sql;
    int number;
    const char* text;
  };
  const Case cases[] = {
      {"SELECT * FROM yok_tablo", 208, "Invalid object name 'yok_tablo'."},
      {"SELECT yok_kolon FROM tb_carisabit", 207, "Invalid column name 'yok_kolon'."},
      {"SELECT x.yok FROM tb_carisabit x", 4104, "The multi-part identifier \"x.yok\" could not be bound."},
      {"SELEC 1", 102, "Incorrect syntax near 'SELEC'."},
      {"INSERT INTO t_hata VALUES (1, 'yine', 1, NULL)", 2627, "Violation of UNIQUE KEY constraint"},
      {"INSERT INTO t_hata VALUES (2, NULL, 1, NULL)", 515, "Cannot insert the value NULL into column 'AD'"},
      {"INSERT INTO t_hata VALUES (3, 'üç', 0, NULL)", 547, "conflicted with the CHECK constraint"},
      {"SELECT TARIH FROM t_hata", 241, "Conversion failed when converting date and/or time from character string."},
      {"SELECT yok_fonksiyon(1)", 195, "'yok_fonksiyon' is not a recognized built-in function name."},
  };
  for (const Case& c : cases) {
    client.errorNumber = 0;
    const bool ok = client.exec(QString::fromUtf8(c.sql));
    while (ok && client.fetch()) {  // an error half-way through the rows comes with a fetch
    }
    EXPECT_EQ(client.errorNumber, c.number) << c.sql << ": " << client.errorText.toStdString();
    EXPECT_TRUE(client.errorText.contains(QString::fromUtf8(c.text))) << c.sql << ": " << client.errorText.toStdString();
  }
}

// A result whose second row is minutes away: its first row arrives now, and a cancel ends it.
TEST_F(TdsServer, FirstRowsLeaveWhileTheStatementStillReads) {
  ASSERT_TRUE(client.exec(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 2000000000)"
                                         " SELECT i FROM n WHERE i % 1000000000 = 1")));
  std::atomic<bool> fetched{false};
  std::thread guard([&] {  // a server that reads to the end first never answers: cancel it
    for (int i = 0; i < 300 && !fetched; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(50));
    if (!fetched) client.cancel();
  });
  const bool first = client.fetch();
  fetched = true;
  guard.join();
  ASSERT_TRUE(first) << "no first row within 15 s";
  EXPECT_EQ(client.text(1), "1");
  client.cancel();
  ASSERT_TRUE(client.exec(QStringLiteral("SELECT 2 AS B")));  // the connection goes on
  ASSERT_TRUE(client.fetch());
  EXPECT_EQ(client.text(1), "2");
}

}  // namespace
