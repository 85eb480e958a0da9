/*
 * Checks and defaults for the report range boxes. Each check returns empty text to allow the
 * query, or the message to show.
 */
#include "reports/RaporKurallari.h"

namespace rapor {

QString TarihAraligiKontrol(const QDate& ilk, const QDate& son, int enFazlaGun) {
  if (!ilk.isValid() || !son.isValid() || son < ilk)
    return QStringLiteral("Bitiş tarihi başlangıç tarihinden önce olamaz...");
  // Example: 1 to 12 March is 11 days, which is over a limit of 10, so it is refused. A limit of 0
  // or less switches the check off.
  if (enFazlaGun > 0 && ilk.daysTo(son) > enFazlaGun)
    return QStringLiteral("En Fazla %1 Gün aralık sorgulayabilirsiniz...").arg(enFazlaGun);
  return {};
}

QString AyAraligiKontrol(int ilkAy, int sonAy) {
  // Every bad month pair gets the reversed-range message, including a start below 1 or an end
  // above 12.
  if (ilkAy < 1 || sonAy > 12 || sonAy < ilkAy) return QStringLiteral("Bitiş ayı başlangıç ayından önce olamaz...");
  return {};
}

const QStringList& AyAdlari() {
  static const QStringList ad{QStringLiteral("Ocak"),   QStringLiteral("Şubat"),   QStringLiteral("Mart"),
                              QStringLiteral("Nisan"),  QStringLiteral("Mayıs"),   QStringLiteral("Haziran"),
                              QStringLiteral("Temmuz"), QStringLiteral("Ağustos"), QStringLiteral("Eylül"),
                              QStringLiteral("Ekim"),   QStringLiteral("Kasım"),   QStringLiteral("Aralık")};
  return ad;
}

TarihAraligi BugunAraligi(const QDate& bugun) { return {bugun, bugun}; }
TarihAraligi YilAraligi(const QDate& bugun) { return {QDate(bugun.year(), 1, 1), QDate(bugun.year(), 12, 31)}; }

}  // namespace rapor
