// Procedures of the customer context: the customers who are online now.
#include "server/Procedures.h"

namespace standin {
namespace {

// The open sessions of customers: a session belongs to the customer whose code is the part of
// its program name before the first ".t" (every terminal of a customer counts for him).
// PLASIYERKODU null or empty: customers of every salesman; COMPANY: a firm of TB_FIRMA, any other
// name lists nothing.
db::RowSetPtr onlineMusteri(ProcContext& c) {
  return c.select(QStringLiteral(
                      "SELECT c.CARI_KOD AS cari_kod, c.CARI_ISIM AS cari_isim,"
                      "  COALESCE(NULLIF(o.WANIP, ''), o.LANIP, '') AS UIP, o.TERMINALNO AS UTERM,"
                      "  substr(o.PROGRAM_NAME, instr(o.PROGRAM_NAME, '.v') + 2) AS UVERSIYON,"
                      "  IFNULL(o.SORGU_SAYISI, 0) AS SORGU_SAYISI,"
                      "  d.DK AS AKTIF_SURE, o.GIRIS_TARIHI AS UTIME,"
                      "  printf('%02d:%02d', d.DK / 60, d.DK % 60) AS PERIOD"
                      " FROM tb_oturum o"
                      " JOIN tb_carisabit c ON c.CARI_KOD = substr(o.PROGRAM_NAME, 1, instr(o.PROGRAM_NAME, '.t') - 1)"
                      " JOIN (SELECT BAGLANTIID AS ID, MAX(0, CAST((julianday('now', 'localtime')"
                      "         - julianday(GIRIS_TARIHI)) * 1440 AS INTEGER)) AS DK FROM tb_oturum WHERE AKTIF = 1) d"
                      "   ON d.ID = o.BAGLANTIID"
                      " WHERE o.AKTIF = 1 AND instr(o.PROGRAM_NAME, '.t') > 1"
                      "   AND (IFNULL(:PLS, '') = '' OR c.PLASIYER_KODU = :PLS)"
                      "   AND EXISTS (SELECT 1 FROM TB_FIRMA WHERE FIRMA = :FIRMA)"
                      " ORDER BY c.CARI_KOD, o.TERMINALNO"),
                  {{"PLS", c.in("PLASIYERKODU")}, {"FIRMA", c.str("COMPANY")}});
}

}  // namespace

void registerUserProcs(ProcRegistry& r) { r.add({"ap_OnlineMusteri", {"PLASIYERKODU", "COMPANY"}, onlineMusteri}); }

}  // namespace standin
