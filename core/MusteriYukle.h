#pragma once
// Loading the customer the program works for into TProgramUser, and the one place where the
// windows that show something of the customer hook in: the status bar and the name bar listen to
// musteriYuklendi; the basket and search pages give their hooks to CalismaAlani; the account
// statement page listens to hesapEkstresiTemizlenmeli.
#include <QObject>
#include <QString>
#include <functional>

class TProgramUser;
namespace db {
class Connection;
}

// Tells the windows that a customer was loaded. One instance for the process.
class CariBildirim : public QObject {
  Q_OBJECT
 public:
  static CariBildirim& instance();

  // How the work area follows a new customer. A page sets the hooks it owns when it is built and
  // clears them when it goes; a hook left empty counts as absent.
  struct CalismaAlani {
    std::function<bool()> sepetAktif;       // the basket page is the one shown
    std::function<void()> sepetAc;          // reopen the basket for the new customer
    std::function<bool()> aramaKriteriVar;  // a search criterion is filled
    std::function<void()> aramaYap;         // run the search again
    std::function<void()> aramaTemizle;     // clear the stock list
  };
  CalismaAlani calismaAlani;

  // If the basket page is shown, reopens the basket; and runs the search again when a criterion is
  // filled, otherwise clears the stock list.
  void CalismaAlaniniYenile();

  // Asks the account statement page to forget what it shows (grid emptied, totals 0).
  void HesapEkstresiTemizle() { emit hesapEkstresiTemizlenmeli(); }

 signals:
  // TProgramUser holds the new customer (CariKodu, Cariisim, ..., KosulKodu).
  void musteriYuklendi();
  void hesapEkstresiTemizlenmeli();
};

// Reads the customer card from VW_CARI into `user`: the given code becomes CariKodu even when the
// view does not know it (then the texts are empty and the shipping limit is off). Emits
// musteriYuklendi, then refreshes the work area. Query errors reach the caller as db::DbError.
void MusteriYukle(db::Connection& connection, TProgramUser& user, const QString& kod);
// The same on the company connection and the process-wide user context.
void MusteriYukle(const QString& kod);
