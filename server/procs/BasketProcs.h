#pragma once
// What the order procedures share with the basket procedures: the basket lines of a scope with
// their prices, and the scope's parameters read from a call.
#include "server/Procedures.h"

namespace standin {

// A SELECT of the basket lines of the customer :C in the scope (:TUMU, :PM, :PK, :T) with the
// net price NET of each line for the discount group :IG.
QString sepetSatirlari();
// The values for sepetSatirlari() from a call's CARIKOD, PLASIYERMI, PLASIYERKODU, TERMINALNO
// and TUMU.
QVariantMap kapsam(ProcContext& c);

}  // namespace standin

namespace standin {

// The customer's prices of product s (TB_STOKSABIT) as the basket sees them: the select list
// "NETMALIYET, KDVNETMALIYET", the joins it needs (balances b, campaign k, discount i for the
// discount group :IG), and that group for a customer.
QString netFiatSecimi();
QString fiyatBirlesimi();
QVariant iskontoGrubuOf(ProcContext& c, const QString& cariKodu);

}  // namespace standin
