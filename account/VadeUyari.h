#pragma once
// The warnings when a customer becomes current (login, customer change, before an order):
// overdue debt above the limit, and cheques or bonds due today. They only inform.
#include "core/db/RowSet.h"

#include <QString>
#include <optional>

class TProperties;
namespace db {
class Connection;
}

// The overdue amount (ap_VadeKontrolSistemi, more than `gecmisGun` days past due) when it is
// strictly greater than `altLimit`; nothing otherwise.
std::optional<double> VadeBorcuGetir(db::Connection& conn, const QString& cariKod, int gecmisGun, double altLimit);
// "Vadesi Geçmiş Ödenmeyen Borç Tutarınız 1.234,50 TL Dir." followed by the option text.
QString VadeUyariMetni(double tutar, const QString& vadeMesaj);
// The overdue warning of the current customer (option Vade_UyariSistemi), through MesajGoster.
void VadeKontrol(db::Connection& conn, const TProperties& props, const QString& cariKod);

// The customer's cheques and bonds due today (ap_CekSenet_BuGun).
db::RowSetPtr CekSenetBugun(db::Connection& conn, const QString& cariKod);
QString CekSenetUyariMetni(const QString& evrakTipi);
// The due-today warning (option CekSenetBugunUyari), through MesajGoster. It reads its own rows:
// the pending list keeps what it showed.
void CekSenetUyari(db::Connection& conn, const TProperties& props, const QString& cariKod);
