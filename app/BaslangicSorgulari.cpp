/*
 * Runs the start-up checks of the main window, each on its own db::Query, and turns the rows into
 * plain values. The last two functions touch no database.
 */
#include "app/BaslangicSorgulari.h"

#include "app/AppSql.h"
#include "core/db/Query.h"
#include "support/VersiyonKontrol.h"

#include <QUrl>
#include <QUrlQuery>

PasifDurum ProgramPasifMi(db::Connection& conn, int kullaniciTipi) {
  PasifDurum d;
  // Kind 2 returns before any query is run. Kinds other than 0, 1 and 2 read the row but set
  // nothing, so they are never switched off either.
  if (kullaniciTipi == 2) return d;
  db::Query q(conn, sql::app::ProgramAktifMi);
  q.open();
  // No settings row means the program is not switched off.
  if (!q.next()) return d;
  if (kullaniciTipi == 0)
    d.pasif = q.boolean(QStringLiteral("PROGRAMMUSTERI_ISPASSIVE"));
  else if (kullaniciTipi == 1)
    d.pasif = q.boolean(QStringLiteral("PROGRAMPLASIYER_ISPASSIVE"));
  // The message is read only when switched off, so mesaj stays empty otherwise.
  if (d.pasif) d.mesaj = q.str(QStringLiteral("PROGRAMPASSIVE_MESSAGE"));
  return d;
}

QStringList PlasiyerListesi(db::Connection& conn) {
  db::Query q(conn, sql::app::PlasiyerListesi);
  q.open();
  QStringList kodlar;
  while (q.next()) kodlar << q.str(QStringLiteral("PLASIYER_KODU"));
  return kodlar;
}

bool CokluCariVarMi(db::Connection& conn, const QString& ayniCari) {
  db::Query q(conn, sql::app::CokluCari);
  q.bind(QStringLiteral("AYNIKOD"), ayniCari);
  q.open();
  // Example: ADET 1 (the customer alone) gives false and 2 gives true; no row at all gives false.
  return q.next() && q.integer(QStringLiteral("ADET")) > 1;
}

std::optional<Temsilci> TemsilciOku(db::Connection& conn, const QString& plasiyerKodu) {
  db::Query q(conn, sql::app::Temsilci);
  q.bind(QStringLiteral("KOD"), plasiyerKodu);
  q.open();
  if (!q.next()) return std::nullopt;
  return Temsilci{q.str(QStringLiteral("ACIKLAMA")), q.str(QStringLiteral("CEPTEL")), q.str(QStringLiteral("EMAIL"))};
}

QString TemsilciMesajAdresi(const QString& cepTel) {
  QString numara = cepTel;
  numara.remove(QLatin1Char(' '));
  QUrl url(QStringLiteral("https://api.whatsapp.com/send"));
  QUrlQuery query;
  // Spaces are removed first, then '9' is put before the number: "532 111 22 33" becomes
  // phone=95321112233.
  query.addQueryItem(QStringLiteral("phone"), QLatin1Char('9') + numara);
  url.setQuery(query);
  return url.toString();
}

bool GuncellemeGerekli(const QString& gerekenVersiyon, const QString& programVersiyonu) {
  return VersiyonFarkli(gerekenVersiyon, programVersiyonu);
}
