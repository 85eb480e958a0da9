/*
 * Helpers the order tests share. Each one runs a single statement or login through db::Query or
 * the demo login on a connection the caller supplies. The shared state is only the database behind
 * that connection. Log in first, because the other helpers read and write tb_siparis under the
 * session's rights.
 */
#include "tests/orders/SiparisTestOrtak.h"

#include "core/Utilities.h"
#include "core/db/Query.h"
#include "server/DemoData.h"
#include "server/DemoGiris.h"

#include <gtest/gtest.h>

namespace siparistest {

void oturumAc(db::Connection& conn, Kim kim, const QString& kod) {
  // A failed fatal assertion returns only from this helper. The calling test goes on and is marked
  // failed.
  ASSERT_EQ(standin::demo::girisYap(conn, kod, kim != Kim::Musteri).sonuc, 0) << qPrintable(kod);
}

void destekOturumu(db::Connection& conn) { oturumAc(conn, Kim::Destek, QString::fromLatin1(standin::demo::kSupport)); }

void yaz(db::Connection& conn, const char* sql, int no, const QVariant& deger) {
  db::Query q(conn, db::Statement{"test.yaz", sql});
  q.bind("NO", no);
  // A default, invalid QVariant binds no :V, so statements without that parameter also work.
  if (deger.isValid()) q.bind("V", deger);
  q.exec();
}

QString alan(db::Connection& conn, int no, const char* kolon) {
  db::Query q(conn, db::Statement{"test.alan", "select * from tb_siparis where siparis_no=:NO"});
  q.bind("NO", no);
  q.open();
  // Returns an empty string when no order has this number.
  if (!q.next()) return {};
  const QString v = q.str(QLatin1String(kolon));
  while (q.next()) {
  }
  return v;
}

QList<int> siparisler(db::Connection& conn, const QString& cari, const QStringList& durumlar) {
  db::Query q(conn, db::Statement{"test.siparisler",
                                  "select siparis_no, onaylanmis from tb_siparis where cari_kodu=:C order by siparis_no"});
  q.bind("C", cari);
  q.open();
  QList<int> l;
  while (q.next())
    if (durumlar.contains(q.str("onaylanmis"))) l << q.integer("siparis_no");
  return l;
}

int yeniSiparis(db::Connection& conn, const QString& cari) {
  db::Query q(conn, db::Statement{"test.yeniSiparis", "insert into tb_siparis (cari_kodu, genel_toplam) values (:C, 100)"});
  q.bind("C", cari);
  q.exec();
  // The new order's number is read back as the highest siparis_no.
  db::Query n(conn, db::Statement{"test.sonSiparis", "select max(siparis_no) as no from tb_siparis"});
  n.open();
  n.next();
  return n.integer("no");
}

}  // namespace siparistest
