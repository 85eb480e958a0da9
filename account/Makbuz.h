#pragma once
// The credit card receipt of one card payment: an A5 landscape page with the payment's date,
// transaction and authorisation numbers, the customer, the card holder, the masked card number,
// the amount and the closing sentence.
#include "ui/common/grid/GridColumn.h"
#include "ui/common/report/Report.h"

// The card number as it may be shown or printed: the first six and the last four digits, every
// other digit a '*', blanks kept. A number already masked stays as it is; a text with fewer
// than ten card positions keeps only its last four.
QString KartNoMaskele(const QString& kartNo);

// The receipt of the payment `satir` of ap_BankaMakbuz.
report::Report MakbuzRaporu(const grid::GridRow& satir);
