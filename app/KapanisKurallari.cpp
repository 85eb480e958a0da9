/*
 * Decides what happens when the program closes. A failed login closes without asking, a basket
 * with rows asks whether to leave without sending, and otherwise a plain confirmation is asked.
 */
#include "app/KapanisKurallari.h"

#include "app/AppSql.h"
#include "core/Properties.h"
#include "core/db/DbError.h"
#include "core/db/Query.h"
#include "ui/common/Prompter.h"

bool SepetDoluMu(db::Connection& conn, const QString& cariKodu) {
  try {
    db::Query q(conn, sql::app::SepetDolu);
    q.bind(QStringLiteral("CARI_KODU"), cariKodu);
    q.open();
    return q.next();
  } catch (const std::exception&) {
    return false;
  }
}

KapanisKarari KapanisSorgusu(bool girisBasarili, const TProperties& props, const SepetDoluMuFn& sepetDoluMu) {
  if (!girisBasarili) return KapanisKarari::Sorusuz;
  // The basket is checked only when IsSepetSorgu is set and a check function was given. Refusing
  // the basket question gives SepeteGit, not Vazgec.
  if (props.IsSepetSorgu && sepetDoluMu && sepetDoluMu()) {
    if (!OnayAl(QString::fromUtf8("Sepetinizde ürün bulunmaktadır. Göndermeden çıkmak istiyormusunuz.")))
      return KapanisKarari::SepeteGit;
    return KapanisKarari::Kapat;
  }
  if (!OnayAl(QString::fromUtf8("Programdan çıkılacak eminmisiniz?."))) return KapanisKarari::Vazgec;
  return KapanisKarari::Kapat;
}
