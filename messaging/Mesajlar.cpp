/*
 * Turns the logged-in user into the parameters of the message procedures and reads one
 * notification message per call, taking only the first row of the result. Both channels share
 * ilkSatir, passing it the names of their type and key columns. After a window is closed,
 * gosterimKaydet inserts a display record or stamps its display time, but only for periodic
 * messages.
 */
#include "messaging/Mesajlar.h"

#include "core/ProgramUser.h"
#include "core/db/Query.h"
#include "messaging/MessagingSql.h"

MesajHedefi MesajHedefi::kullanicidan(const TProgramUser& u) {
  MesajHedefi h;
  // A salesman sends only PLAKODU and a customer only CARIKOD; the other stays empty.
  if (u.isSalesman()) {
    h.PLAKODU = u.PlasiyerKodu;
  } else {
    h.CARIKOD = u.CariKodu;
  }
  h.TERMINALNO = u.TerninalNo;
  h.musteriId = u.isSalesman() ? u.PlasiyerKodu : u.CariKodu;
  return h;
}

namespace mesaj {
namespace {

// Everything is read from the row before a window opens, so the query is free again.
std::optional<BildirimMesaji> ilkSatir(db::Query& q, const char* tipAlani, const char* keyAlani) {
  q.open();
  // An empty result means no message is due; nullopt tells the caller to show nothing.
  if (!q.next()) return std::nullopt;
  BildirimMesaji m;
  // The type is trimmed, so a padded "R " still matches the picture check below.
  m.tip = q.str(QLatin1String(tipAlani)).trimmed();
  m.mesaj = q.str(QStringLiteral("ACIKLAMA"));
  m.inckeyno = q.integer(QLatin1String(keyAlani));
  // The picture is read only for "R" rows and only when the result has a RESIM column.
  if (m.tip == QLatin1String("R") && q.hasColumn(QStringLiteral("RESIM")))
    m.resim = q.value(QStringLiteral("RESIM")).toByteArray();
  return m;
}

}  // namespace

std::optional<BildirimMesaji> oku(db::Connection& conn, const MesajHedefi& h, const QString& yeri) {
  db::Query q(conn, sql::messaging::Mesaj);
  q.bind(QStringLiteral("PLAKODU"), h.PLAKODU)
      .bind(QStringLiteral("CARIKOD"), h.CARIKOD)
      .bind(QStringLiteral("TERMINALNO"), h.TERMINALNO)
      .bind(QStringLiteral("YERI"), yeri);
  return ilkSatir(q, "TIP", "INCKEYNO");
}

std::optional<BildirimMesaji> oku2(db::Connection& conn, const MesajHedefi& h) {
  db::Query q(conn, sql::messaging::Mesaj2);
  q.bind(QStringLiteral("PLAKODU"), h.PLAKODU)
      .bind(QStringLiteral("CARIKOD"), h.CARIKOD)
      .bind(QStringLiteral("TERMINALNO"), h.TERMINALNO);
  return ilkSatir(q, "tip", "inckeyno");
}

void gosterimKaydet(db::Connection& conn, const MesajHedefi& h, const QString& yeri, const QString& islem,
                    int inckeyno) {
  // Only periodic messages (yeri "P") are recorded; the login message returns here with nothing
  // written.
  if (yeri != QLatin1String("P")) return;
  // Any islem other than "INSERT" takes the update path, which sets GOSTERIM_ZAMANI on the rows
  // for this key, terminal and customer.
  if (islem == QLatin1String("INSERT")) {
    db::Query q(conn, sql::messaging::ReklamDetayEkle);
    q.bind(QStringLiteral("reklam_id"), inckeyno)
        .bind(QStringLiteral("terminal_no"), h.TERMINALNO)
        .bind(QStringLiteral("musteri_id"), h.musteriId);
    q.exec();
  } else {
    db::Query q(conn, sql::messaging::ReklamDetayGuncelle);
    q.bind(QStringLiteral("REKLAM_ID"), inckeyno)
        .bind(QStringLiteral("TERMINAL_NO"), h.TERMINALNO)
        .bind(QStringLiteral("MUSTERI_ID"), h.musteriId);
    q.exec();
  }
}

}  // namespace mesaj
