/*
 * Query helpers for the open-balance tests, all on the fixture's connection. acikSatirlar uses the
 * dispatch window's own statement, and sayi returns the first column of the first row as a real,
 * or -1 without a row; teslim and stok build on sayi.
 */
#include "tests/orders/BakiyeFixture.h"

#include "core/db/Query.h"
#include "orders/BakiyeSql.h"

namespace testsupport {

QVector<bakiye::AcikSatir> BakiyeTest::acikSatirlar(const QString& cari, int sube) {
  db::Query q(conn, sql::bakiye::IrsaliyeCari);
  q.bind("SUBE_KODU", sube).bind("CKOD1", cari).bind("CKOD2", cari);
  q.open();
  QVector<bakiye::AcikSatir> out;
  const db::RowSetPtr rows = q.rowSet();
  // All rows are fetched first, because the loop runs only up to fetchedCount.
  rows->fetchAll();
  for (int r = 0; r < rows->fetchedCount(); ++r) out << bakiye::satirOku(*rows, r);
  return out;
}

double BakiyeTest::sayi(const char* sql, const QVariantMap& params) {
  db::Query q(conn, db::Statement{"test.bakiye.sayi", sql});
  for (auto it = params.cbegin(); it != params.cend(); ++it) q.bind(it.key(), it.value());
  q.open();
  return q.next() ? db::value::real(q.rowSet()->value(0, 0)) : -1;
}

double BakiyeTest::teslim(const QString& fis, int sira) {
  return sayi("select FIRMA_DOVTUT from TBLSIPATRA where FISNO=:f and STRA_SIPKONT=:s", {{"f", fis}, {"s", sira}});
}

double BakiyeTest::stok(const QString& stokKodu) {
  return sayi("select STOK_BAKIYE from TB_STOKBAKIYE where STOK_KODU=:s", {{"s", stokKodu}});
}

}  // namespace testsupport
