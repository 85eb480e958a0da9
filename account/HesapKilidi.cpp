/*
 * Checks the statement-tab password in two queries: first that the user code has a customer card,
 * then that the server finds a row for the code, the terminal and the digest of the typed text. A
 * separate predicate decides whether the check is asked at all.
 */
#include "account/HesapKilidi.h"

#include "account/AccountSql.h"
#include "core/ProgramUser.h"
#include "core/Properties.h"
#include "core/db/Query.h"
#include "core/Utilities.h"

namespace {
// Reads ADET from the first row and takes 0 when the query returns no row.
int adet(db::Query& q) { return q.next() ? q.integer(QStringLiteral("ADET")) : 0; }
}  // namespace

KilitSonucu HesapSifresiKontrol(db::Connection& conn, const QString& kullaniciKodu, int terminalNo,
                                const QString& sifre) {
  {
    db::Query kart(conn, sql::account::HesapKartiVar);
    kart.bind(QStringLiteral("cari_kod"), kullaniciKodu);
    kart.open();
    if (adet(kart) == 0) return KilitSonucu::KartYok;
  }
  // A terminal out of range gives Yanlis without a query, but only after the card check, so a
  // missing card still reports KartYok.
  if (terminalNo < 1 || terminalNo > 12) return KilitSonucu::Yanlis;
  db::Query q(conn, sql::account::HesapSifreKontrol);
  q.bind(QStringLiteral("cari_kod"), kullaniciKodu);
  q.bind(QStringLiteral("terminal"), terminalNo);
  q.bind(QStringLiteral("sifre"), SifreOzeti(sifre));
  q.open();
  return adet(q) > 0 ? KilitSonucu::Dogru : KilitSonucu::Yanlis;
}

bool HesapKilidiSorulur(const TProgramUser& user, const TProperties& props, bool kilitli) {
  return user.Plasiyermi == QLatin1String("H") && props.IsHesapPassword && kilitli;
}
