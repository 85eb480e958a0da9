/*
 * Closes the selected open ERP order lines inside one ERP session, and in a transaction of its own
 * when the connection has none open yet. For each line the order-line update runs first. Only when
 * it changed exactly one row are the stock movements closed, and the "IPTAL" marks too when asked.
 * The result counts the closed lines and names the skipped ones; any error makes it a failure with
 * zero closed.
 */
#include "orders/SiparisKapat.h"

#include "core/ProgramUser.h"
#include "core/Properties.h"
#include "core/db/DbError.h"
#include "core/db/Query.h"
#include "orders/BakiyeSql.h"
#include "orders/erp/ErpOturumu.h"

#include <optional>

namespace bakiye {

SiparisKapatici::SiparisKapatici(db::Connection& conn, const TProperties& props, const TProgramUser& user)
    : m_conn(conn), m_props(props), m_user(user) {}

KapatmaSonucu SiparisKapatici::kapat(const QVector<AcikSatir>& secili, int sube, bool isaretler) {
  KapatmaSonucu r;
  // The session outlives the transaction: what it says on closing comes after the rollback, not
  // while the lines are held.
  std::optional<erp::ErpOturumu> oturum;
  // Left empty when a transaction is already open, so inside a caller's transaction the commit or
  // rollback stays with the caller.
  std::optional<db::Transaction> tx;
  try {
    oturum.emplace(m_conn, erp::ErpGiris::kullanicidan(m_props, m_user, sube));
    auto sorgu = oturum->yeniSorgu();
    if (!m_conn.inTransaction()) tx.emplace(m_conn);
    for (const AcikSatir& s : secili) {
      const int n = sorgu->calistir(sql::bakiye::SatirKapat, {{QStringLiteral("FISNO"), s.fisNo},
                                                              {QStringLiteral("STOK_KODU"), s.stokKodu},
                                                              {QStringLiteral("STRA_SIPKONT"), s.sira},
                                                              {QStringLiteral("STHAR_ACIKLAMA"), s.cari},
                                                              {QStringLiteral("SUBE_KODU"), sube}});
      // n is the number of changed order-line rows. 0 means the line no longer matches and is only
      // reported as "FISNO / sira (stok)". More than 1 stops the whole close with an error, so no
      // line is committed.
      if (n != 1) {
        if (n > 1) throw erp::NetOpenXHatasi(QStringLiteral("%1 siparişinin %2. satırı birden çok satırı değiştirirdi")
                                                  .arg(s.fisNo).arg(s.sira));
        r.kapanmayanlar << QStringLiteral("%1 / %2 (%3)").arg(s.fisNo).arg(s.sira).arg(s.stokKodu);
        continue;
      }
      sorgu->calistir(sql::bakiye::HareketKapat, {{QStringLiteral("FISNO"), s.fisNo},
                                                  {QStringLiteral("STOK_KODU"), s.stokKodu},
                                                  {QStringLiteral("STRA_SIPKONT"), s.sira}});
      if (isaretler) satirIsaretleriniKapat(m_conn, m_user.PlasiyerKodu, QStringLiteral("IPTAL"), s);
      ++r.kapanan;
    }
    if (tx) tx->commit();
    tx.reset();
  } catch (const erp::ErpSessizSon&) {
    r.durum = KapatmaSonucu::SessizSon;
    r.kapanan = 0;
    return r;
  } catch (const erp::NetOpenXHatasi& e) {
    tx.reset();
    r.durum = KapatmaSonucu::Hata;
    r.kapanan = 0;
    r.mesaj = e.mesaj();
    return r;
  } catch (const db::DbError& e) {
    tx.reset();
    r.durum = KapatmaSonucu::Hata;
    r.kapanan = 0;
    r.mesaj = e.message();
    return r;
  }
  // Kismen whenever at least one line was skipped, even if kapanan is 0 because every selected
  // line was skipped.
  r.durum = r.kapanmayanlar.isEmpty() ? KapatmaSonucu::Tamam : KapatmaSonucu::Kismen;
  return r;
}

}  // namespace bakiye
