/*
 * Turns a stored processing-state letter into the queue's caption. The letter is trimmed and
 * upper-cased before the comparison, so " e" shows as "Aktarildi"; any other value comes back
 * exactly as it was passed in.
 */
#include "orders/SiparisDurumu.h"

namespace siparis {

QString durumBasligi(const QString& onaylanmis) {
  const QString d = onaylanmis.trimmed().toUpper();
  if (d == QLatin1String("H")) return QStringLiteral("Beklemede");
  if (d == QLatin1String("E")) return QStringLiteral("Aktarildi");
  if (d == QLatin1String("X")) return QStringLiteral("Hata Aktarılamadı");
  if (d == QLatin1String("S")) return QStringLiteral("Silindi");
  if (d == QLatin1String("A")) return QStringLiteral("Aktarılıyor");
  return onaylanmis;
}

}  // namespace siparis
