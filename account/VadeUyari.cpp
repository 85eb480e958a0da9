/*
 * Two customer warnings built from queries. The overdue check shows a message when the returned S1
 * exceeds the limit. The due-today check names the document type of its first row. Each does
 * nothing while its option is off.
 */
#include "account/VadeUyari.h"

#include "account/AccountSql.h"
#include "core/Properties.h"
#include "core/db/Query.h"
#include "ui/common/Formats.h"
#include "ui/common/Prompter.h"

std::optional<double> VadeBorcuGetir(db::Connection& conn, const QString& cariKod, int gecmisGun, double altLimit) {
  db::Query q(conn, sql::account::VadeKontrolSistemi);
  q.bind(QStringLiteral("CARIKOD"), cariKod);
  q.bind(QStringLiteral("VADE"), gecmisGun);
  q.open();
  // No row gives no warning, just as an amount at or below the limit does; S1 of 100 against a
  // limit of 100 stays silent.
  if (!q.next()) return std::nullopt;
  const double s1 = q.real(QStringLiteral("S1"));
  if (s1 > altLimit) return s1;
  return std::nullopt;
}

QString VadeUyariMetni(double tutar, const QString& vadeMesaj) {
  return QStringLiteral("Vadesi Geçmiş Ödenmeyen Borç Tutarınız ") + fmt::mask(tutar, QStringLiteral("###,##0.00")) +
         QStringLiteral(" TL Dir.") + vadeMesaj;
}

void VadeKontrol(db::Connection& conn, const TProperties& props, const QString& cariKod) {
  if (!props.Vade_UyariSistemi) return;
  if (const auto tutar = VadeBorcuGetir(conn, cariKod, props.Vade_GecmisGun, props.Vade_AltLimit))
    MesajGoster(VadeUyariMetni(*tutar, props.Vade_Mesaj), mtDikkat);
}

db::RowSetPtr CekSenetBugun(db::Connection& conn, const QString& cariKod) {
  db::Query q(conn, sql::account::CekSenetBuGun);
  q.bind(QStringLiteral("CARIKOD"), cariKod);
  q.open();
  return q.rowSet();
}

QString CekSenetUyariMetni(const QString& evrakTipi) {
  return QStringLiteral("Ödemesi gelen ") + evrakTipi + QStringLiteral(" Bulunmaktadır.") +
         QStringLiteral(" Senet-Çek bilgilerinize  Finans – Beklemedeki evrak listesi bölümünden ulaşabilirsiniz ");
}

void CekSenetUyari(db::Connection& conn, const TProperties& props, const QString& cariKod) {
  if (!props.CekSenetBugunUyari) return;
  db::RowSetPtr rows = CekSenetBugun(conn, cariKod);
  // Reads a single row to decide whether to warn; the message names only this first row's document
  // type.
  if (!rows || rows->fetchMore(1) == 0) return;
  const QString tip = db::value::str(rows->value(0, rows->columnIndex(QStringLiteral("EVRAK_TIPI"))));
  rows->fetchAll();  // the connection is free again before the message waits for the user
  MesajGoster(CekSenetUyariMetni(tip), mtDikkat);
}
