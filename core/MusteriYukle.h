#pragma once
// Loading the customer the program works for into TProgramUser. Whoever shows the customer
// (the status bar, the name bar, the pages) listens to CariBildirim::musteriYuklendi.
#include <QObject>
#include <QString>

class TProgramUser;
namespace db {
class Connection;
}

// Tells the windows that a customer was loaded. One instance for the process.
class CariBildirim : public QObject {
  Q_OBJECT
 public:
  static CariBildirim& instance();

 signals:
  // TProgramUser holds the new customer (CariKodu, Cariisim, ..., KosulKodu).
  void musteriYuklendi();
};

// Reads the customer card from VW_CARI into `user`: the given code becomes CariKodu even when the
// view does not know it (then the texts are empty and the shipping limit is off). Emits
// musteriYuklendi. Query errors reach the caller as db::DbError.
void MusteriYukle(db::Connection& connection, TProgramUser& user, const QString& kod);
// The same on the company connection and the process-wide user context.
void MusteriYukle(const QString& kod);
