#pragma once
// The server's aging rule, shared by the aging report, the overdue check, the monthly debt and
// the regional aging list.
//
// A customer's open debt is his balance (debits minus credits of all his movements) when it is
// positive. Payments are taken to settle the oldest debts first, so what is still open are the
// newest debits: the balance is laid over the debit movements from the newest backwards (by
// date, then by entry order) until it is used up; the last debit reached may be open only in
// part. Older debits count as paid. A credit balance (or zero) leaves nothing open.
//
// Each open part is due on its movement's due date (a movement without one is due on its own
// date) and is `gun` days past due on the given day: negative while it is not due yet. The
// delay of the whole debt is the average of those days weighted by the open amounts, rounded to
// whole days; the acceptable payment date is that many days before the day of the calculation
// (the due date the open debt has on average). Amounts are kept to the kuruş.
#include <QDate>
#include <QString>
#include <QVector>

namespace standin::yaslandirma {

// A debit movement of the customer.
struct Borc {
  QString belgeNo, aciklama;
  QDate tarih, vade;  // vade may be null
  double tutar = 0;
};

// What is still open of a debit.
struct AcikBorc {
  Borc borc;
  double acik = 0;  // the open part, 0 < acik <= tutar
  QDate vade;       // the due date in force
  int gun = 0;      // days past due (negative: not due yet)
};

// The open parts of `newestFirst` (debits ordered from the newest to the oldest) for the
// balance `bakiye`, returned oldest first as the aging report lists them.
QVector<AcikBorc> acikBorclar(const QVector<Borc>& newestFirst, double bakiye, const QDate& bugun);

struct Ozet {
  double toplam = 0;   // open debt
  int gecikmeGun = 0;  // amount-weighted days past due
  QDate odemeVade;     // acceptable payment date; null without open debt
};
Ozet ozet(const QVector<AcikBorc>& acik, const QDate& bugun);

// The bucket of the regional aging list a number of days past due falls into:
// 1 "[-60..0]" (everything not yet overdue, also further ahead than 60 days), 2 "[1..15]",
// 3 "[16..30]", 4 "[31..45]", 5 "[46..90]", 6 "[91..9999]" (and beyond).
int kova(int gun);

// Rounded to the kuruş, half away from zero.
double kurus(double v);

}  // namespace standin::yaslandirma
