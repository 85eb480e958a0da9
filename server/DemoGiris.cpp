/*
 * Logs a demo user in by running the core login query with the demo password's digest, terminal 1
 * and empty machine fields. It reads the first result row into a Giris, deciphering the stored ERP
 * password, and personelGirisi copies that into a TProgramUser for the sales-support code.
 */
#include "server/DemoGiris.h"

#include "core/CoreSql.h"
#include "core/Utilities.h"
#include "core/db/Query.h"
#include "server/DemoData.h"

#include <stdexcept>

namespace standin::demo {

Giris girisYap(db::Connection& conn, const QString& kod, bool plasiyer) {
  db::Query q(conn, sql::core::LoginKontrol);
  q.bind("GIRISKODU", kod)
      .bind("PASS", SifreOzeti(QString::fromLatin1(kPassword)))
      .bind("TERMINALNO", 1)
      .bind("ISPLASIYER", plasiyer)
      .bind("ISKONTROL", false)
      .bind("HDDID", QString())
      .bind("CPUID", QString())
      .bind("PRODUCTID", QString())
      .bind("WANIP", QString())
      .bind("LANIP", QString());
  q.open();
  Giris g;
  if (q.next()) {
    g.sonuc = q.integer("SONUC");
    g.kullaniciTipi = q.integer("KULLANICITIPI");
    g.erpKullanici = q.str("NETSISADI");
    g.erpSifre = MetinCoz(q.str("NETSISFIFRE"));
  }
  // Only the first row is used; any further rows are read through and dropped.
  while (q.next()) {
  }
  return g;
}

void personelGirisi(db::Connection& conn, TProgramUser& user) {
  const QString kod = QString::fromLatin1(kSupport);
  const Giris g = girisYap(conn, kod, true);
  // Any nonzero result code counts as refused, and `user` is left untouched.
  if (g.sonuc != 0) throw std::runtime_error("the demo's sales-support login was refused");
  user.KullaniciTipi = g.kullaniciTipi;
  user.KullaniciKodu = user.GirisKodu = user.PlasiyerKodu = kod;
  user.Plasiyermi = QStringLiteral("E");
  user.TicarisetUser = g.erpKullanici;
  user.TicarisetPassword = g.erpSifre;
}

}  // namespace standin::demo
