/*
 * Asks ap_VadeKontrolSistemi for the current customer's overdue amount, passing Vade_GecmisGun as
 * VADE, and shows a warning when that amount exceeds Vade_AltLimit.
 */
#include "basket/VadeUyarisi.h"

#include "core/ProgramUser.h"
#include "core/Properties.h"
#include "core/db/DbError.h"
#include "core/db/Query.h"
#include "ui/common/Formats.h"
#include "ui/common/Prompter.h"

namespace sepet {

namespace {
constexpr db::Statement kVadeKontrolSistemi{"basket.VadeKontrolSistemi", "EXEC ap_VadeKontrolSistemi :CARIKOD,:VADE"};
}

void VadeKontrol(db::Connection& conn, const TProgramUser& u, const TProperties& p) {
  if (!p.Vade_UyariSistemi) return;
  double tutar = 0;
  try {
    db::Query q(conn, kVadeKontrolSistemi);
    q.bind(QStringLiteral("CARIKOD"), u.CariKodu);
    q.bind(QStringLiteral("VADE"), p.Vade_GecmisGun);
    q.open();
    if (!q.next()) return;
    tutar = q.real(QStringLiteral("S1"));
  } catch (const db::DbError& e) {
    if (e.connectionLost()) throw;
    return;
  }
  // Written as a negated comparison, so an amount equal to the limit shows nothing.
  if (!(tutar > p.Vade_AltLimit)) return;
  MesajGoster(QStringLiteral("Vadesi Geçmiş Ödenmeyen Borç Tutarınız ") + fmt::mask(tutar, QStringLiteral("###,##0.00")) +
                  QStringLiteral(" TL Dir.") + p.Vade_Mesaj,
              mtDikkat);
}

}  // namespace sepet
