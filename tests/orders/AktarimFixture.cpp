#include "tests/orders/AktarimFixture.h"

#include "core/IstasyonProfili.h"
#include "core/Utilities.h"
#include "core/db/Query.h"
#include "server/DemoData.h"
#include "server/StandinDb.h"

#include <QSqlDatabase>

namespace testsupport {

QVector<int> bekleyenSiparisler(const StandinDatabase& database, const standin::BekleyenSiparisSecenekleri& o) {
  // Orders are seeded through a direct handle on the file and committed together, not through the
  // test's connection.
  QSqlDatabase db = standin::openDatabase(database.file(), false);
  db.transaction();
  const QVector<int> nolar = standin::createWaitingOrders(db, o);
  db.commit();
  standin::closeDatabase(db);
  return nolar;
}

void AktarimTest::SetUp() {
  StandinTest::SetUp();
  personelGirisi(conn, user);
  props.AyarYukle(conn);
  // Built only after the login and the settings load, which fill the user and props it is given.
  aktarim = std::make_unique<aktarim::SiparisAktarim>(conn, props, user);
  aktarim->setBasimKlasoru(basim.path());
}

QVariant AktarimTest::deger(const char* sql, const QVariantMap& params, const char* column) {
  db::Query q(conn, db::Statement{"test.aktarim.deger", sql});
  for (auto it = params.cbegin(); it != params.cend(); ++it) q.bind(it.key(), it.value());
  q.open();
  // Only the first row is read. No row gives an invalid QVariant, which erpSiparisSayisi turns
  // into 0 through toInt().
  return q.next() ? q.value(QString::fromLatin1(column)) : QVariant();
}

int AktarimTest::calistir(const char* sql, const QVariantMap& params) {
  db::Query q(conn, db::Statement{"test.aktarim.calistir", sql});
  for (auto it = params.cbegin(); it != params.cend(); ++it) q.bind(it.key(), it.value());
  return q.exec();
}

int AktarimTest::erpSiparisSayisi(int siparisNo) {
  return deger("select count(*) as adet from TBLSIPAMAS where FTIRSIP='6' and ACIKLAMA=:aciklama",
               {{"aciklama", QString::number(siparisNo)}}, "adet")
      .toInt();
}

DetayPenceresi::DetayPenceresi(db::Connection& conn, int siparis) : no(siparis) {
  db::Query q(conn, db::Statement{"test.aktarim.pencere",
                                  "select cari_kodu,muhasebe_onay,SUBE_KODU,"
                                  "(select count(*) from tb_siparisdetay d where d.siparis_no=s.siparis_no) as kalem"
                                  " from tb_siparis s where siparis_no=:no"});
  q.bind("no", siparis);
  q.open();
  // An unknown order leaves baslik false and every field at its default, so the window reports no
  // header.
  if (!q.next()) return;
  baslik = true;
  cari = q.str("cari_kodu");
  muhasebe = q.str("muhasebe_onay");
  sube = q.integer("SUBE_KODU");
  kalem = q.integer("kalem");
}

}  // namespace testsupport
