#pragma once
// The printed aging report of any customer (ap_GetYaslandirma): his open debts with their due
// dates, days past due and running total, the weighted delay and the acceptable payment date.
// How the server ages a debt is its own rule; the client only prints it.
#include "ui/common/report/Report.h"

#include <functional>
#include <optional>

namespace db {
class Connection;
}

inline constexpr const char* kBorcYok = "Müşterinin borcu bulunmamaktadır.";

// Nothing when the customer has no open debt. `plasiyer`: the payment-terms code is printed
// ("Koşul :") only for a salesman. Throws db::DbError.
std::optional<report::Report> YaslandirmaRaporuHazirla(db::Connection& conn, const QString& cariKod,
                                                       const QString& firmaUnvan, bool plasiyer);

class TProperties;
class TProgramUser;
// How a report window is shown (the preview normally; tests keep the report instead).
using RaporGosterici = std::function<void(const report::Report&, const QString& baslik)>;
// "Yaşlandırma Hesapla", the regional list's "Yaşlandırma Göster" and the order and collection
// windows: the aging report of `cariKod`, or "Müşterinin borcu bulunmamaktadır." (kind 0).
void YaslandirmaRaporu(db::Connection& conn, const QString& cariKod, const TProperties& props,
                       const TProgramUser& user, const RaporGosterici& goster);
