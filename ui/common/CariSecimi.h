#pragma once
// Choosing the customer the program works for (the action ackCariSecim, "Cari Rehber", Ctrl+F1 and
// Ctrl+1): a salesman picks one of the customers his restriction allows, a customer whose account
// is one of a group of linked accounts picks another account of the group. The steps around the
// choice that belong to other pages (search criteria, account statement, overdue warnings) are
// hooks, so that the class runs without a window.
#include "ui/common/RehberTurleri.h"

#include <QString>
#include <functional>

class TProgramUser;
class TProperties;
namespace db {
class Connection;
}

class TCariSecimi {
 public:
  struct Kancalar {
    std::function<void()> aramaKriterleriniTemizle;  // the search page's "Temizle"
    std::function<bool()> baglantiKontrol;           // reopens the connection; false: the program ends
    std::function<void()> uyariKontrol;              // overdue payment and cheque warnings
  };

  TCariSecimi(db::Connection& baglanti, TProgramUser& user, const TProperties& props, Kancalar kancalar = {});

  // The whole choice; true when a customer was loaded. A salesman sees his lookup of kind rbCari
  // with his restriction; whether he chose or not, the account statement page is cleared and the
  // lock message of the (new or kept) customer is shown, then the warnings run. A customer with
  // option CokluCari sees the accounts of his group (rbMusteri). Nothing else has a choice.
  bool Calistir();

  // What follows a salesman's choice, also the double-click on a card of the customer panel: the
  // account statement page forgets the old customer, the lock message is shown.
  static void SecimSonrasi(const TProgramUser& user);
  // "Müşteri Fatura işlemlerine kilitli" for state "B", "Müşteri Tüm işlemlere Kilitli" for "C".
  static void DurumMesajiGoster(const TProgramUser& user);
  // The restriction of the linked-account lookup: the accounts sharing the group key.
  static RehberKisiti AyniCariKisiti(const QString& ayniCari);

 private:
  db::Connection& m_baglanti;
  TProgramUser& m_user;
  const TProperties& m_props;
  Kancalar m_kancalar;
};
