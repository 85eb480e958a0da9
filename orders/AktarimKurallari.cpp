#include "orders/AktarimKurallari.h"

#include <QRegularExpression>

namespace aktarim {

QString erpStokKodu(const QString& stokKodu) {
  static const QRegularExpression isaret(QStringLiteral("_K[0-9]+$"), QRegularExpression::CaseInsensitiveOption);
  QString kod = stokKodu.trimmed();
  const auto m = isaret.match(kod);
  // A code that would be left empty is the code itself, not a marked variant.
  if (m.hasMatch() && m.capturedStart() > 0) kod.truncate(m.capturedStart());
  return kod;
}

QStringList notParcalari(const QString& siparisNot) {
  constexpr int kParca = 100;
  return {siparisNot.mid(0, kParca), siparisNot.mid(kParca, kParca), siparisNot.mid(2 * kParca, kParca)};
}

}  // namespace aktarim
