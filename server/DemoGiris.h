#pragma once
// A demo user's login on a connection, made as the login window makes it (the demo password),
// so that the server knows the session's user and kind: what tests and benchmarks of the staff
// features do before they call a staff procedure.
#include "core/ProgramUser.h"
#include "core/db/Connection.h"

#include <QString>

namespace standin::demo {

struct Giris {
  int sonuc = -1;  // the login's result code; 0 accepted
  int kullaniciTipi = 0;
  QString erpKullanici, erpSifre;  // the ERP login of a staff user, deciphered
};

// Runs the login procedure for `kod` (a salesman or staff login when `plasiyer`) on `conn`.
Giris girisYap(db::Connection& conn, const QString& kod, bool plasiyer);

// The demo's sales-support user logged in on `conn`, with what the staff features read filled
// into `user` (codes, kind, ERP login). Throws std::runtime_error when the login is refused.
void personelGirisi(db::Connection& conn, TProgramUser& user);

}  // namespace standin::demo
