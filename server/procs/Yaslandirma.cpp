/*
 * Applies the aging rule of the header. acikBorclar lays the rounded balance over the debits from
 * the newest back and returns the open parts oldest first. ozet weights their days past due by
 * amount, and kova buckets a day count.
 */
#include "server/procs/Yaslandirma.h"

#include <algorithm>
#include <cmath>

namespace standin::yaslandirma {

double kurus(double v) { return std::round(v * 100.0) / 100.0; }

QVector<AcikBorc> acikBorclar(const QVector<Borc>& newestFirst, double bakiye, const QDate& bugun) {
  QVector<AcikBorc> out;
  double kalan = kurus(bakiye);
  for (const Borc& b : newestFirst) {
    if (kalan <= 0) break;
    const double tutar = kurus(b.tutar);
    if (tutar <= 0) continue;
    AcikBorc a;
    a.borc = b;
    a.acik = std::min(tutar, kalan);
    a.vade = b.vade.isValid() ? b.vade : b.tarih;
    a.gun = a.vade.isValid() ? int(a.vade.daysTo(bugun)) : 0;
    // Rounding after each subtraction keeps floating error from leaving a tiny remainder that
    // would open one more debit.
    kalan = kurus(kalan - a.acik);
    out.append(a);
  }
  std::reverse(out.begin(), out.end());
  return out;
}

Ozet ozet(const QVector<AcikBorc>& acik, const QDate& bugun) {
  Ozet o;
  double adat = 0;
  for (const AcikBorc& a : acik) {
    o.toplam += a.acik;
    adat += a.acik * a.gun;
  }
  o.toplam = kurus(o.toplam);
  if (o.toplam <= 0) return o;
  o.gecikmeGun = int(std::lround(adat / o.toplam));
  o.odemeVade = bugun.addDays(-o.gecikmeGun);
  return o;
}

int kova(int gun) {
  if (gun <= 0) return 1;
  if (gun <= 15) return 2;
  if (gun <= 30) return 3;
  if (gun <= 45) return 4;
  if (gun <= 90) return 5;
  return 6;
}

}  // namespace standin::yaslandirma
