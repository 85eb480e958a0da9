#pragma once
// Waiting orders as customers place them, as many as asked, for the tests and benchmarks of the
// transfer into the ERP.
#include <QSqlDatabase>
#include <QVector>
#include <QtGlobal>

namespace standin {

struct BekleyenSiparisSecenekleri {
  int adet = 12;               // orders
  int kalem = 5;               // lines per order
  bool muhasebeOnayli = true;  // accounting approval already given
  quint32 seed = 20261213;
};

// Writes waiting orders (state "H", not locked) with their lines and the header totals the
// placement writes, for customers of the demo in turn, from products that have a list price.
// Returns their order numbers. Throws db::DbError.
QVector<int> createWaitingOrders(QSqlDatabase& db, const BekleyenSiparisSecenekleri& o);

}  // namespace standin
