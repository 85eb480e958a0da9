// Procedures of the follow-up list, the equivalents and the OEM numbers: a customer's follow-up
// entries with the product's state, every customer's entries for the salesmen, the products of an
// equivalence group with the customer's prices, and a product's further OEM numbers.
#include "server/Procedures.h"
#include "server/procs/BasketProcs.h"

namespace standin {
namespace {

// The customer's entries; a product that left the catalogue stays listed (it can be deleted).
db::RowSetPtr apTakipListesi(ProcContext& c) {
  return c.select(QStringLiteral(
                      "SELECT t.INCKEYNO AS INCKEYNO, t.STOK_KODU AS stok_kodu, s.STOK_ADI AS stok_Adi,"
                      " s.MARKA AS MARKA, s.URETICI_KODU AS URETICI_KODU, t.MIKTAR AS miktar,"
                      " b.STOK_DURUM AS stok_durum"
                      " FROM tb_stoktakiplistesi t LEFT JOIN TB_STOKSABIT s ON s.STOK_KODU = t.STOK_KODU"
                      " LEFT JOIN TB_STOKBAKIYE b ON b.STOK_KODU = t.STOK_KODU"
                      " WHERE t.CARI_KODU = :C ORDER BY t.INCKEYNO"),
                  {{"C", c.str("CARIKOD").trimmed()}});
}

// Every customer's entries, or those of the salesman's customers when a code is given.
db::RowSetPtr apTakipListesiTum(ProcContext& c) {
  const QString pk = c.str("PLASIYERKODU").trimmed();
  return c.select(QStringLiteral(
                      "SELECT t.CARI_KODU AS cari_kod, k.CARI_ISIM AS cari_isim, t.STOK_KODU AS stok_kodu,"
                      " s.STOK_ADI AS stok_adi, s.URETICI_KODU AS URETICI_KODU, k.PLASIYER_KODU AS PLASIYER_KODU,"
                      " t.KAYIT_ZAMANI AS KAYIT_ZAMANI, s.MARKA AS marka, b.STOK_BAKIYE AS STOK_BAKIYE,"
                      " s.LISTE_FIAT AS LISTE_FIAT, t.MIKTAR AS miktar"
                      " FROM tb_stoktakiplistesi t JOIN tb_carisabit k ON k.CARI_KOD = t.CARI_KODU"
                      " LEFT JOIN TB_STOKSABIT s ON s.STOK_KODU = t.STOK_KODU"
                      " LEFT JOIN TB_STOKBAKIYE b ON b.STOK_KODU = t.STOK_KODU"
                      " WHERE (:PK = '' OR k.PLASIYER_KODU = :PK) ORDER BY t.CARI_KODU, t.INCKEYNO"),
                  {{"PK", pk}});
}

// The products of the equivalence group :M with the customer's prices, those in stock first.
db::RowSetPtr apMuadilStok(ProcContext& c) {
  const QString grup = c.str("MUADILID").trimmed();
  bool sayi = false;
  const qint64 id = grup.toLongLong(&sayi);
  if (!sayi || id == 0) return c.select(QStringLiteral("SELECT NULL AS STOK_KODU WHERE 0"));
  const QString cari = c.str("CARIKOD").trimmed();
  const QString sql =
      QStringLiteral(
          "SELECT s.IMG AS IMG, s.STOK_KODU AS STOK_KODU, s.STOK_ADI AS STOK_ADI, s.MARKA AS MARKA,"
          " s.URETICI_KODU AS URETICI_KODU, s.BR1_PAYDA AS br1_payda, s.BR2_PAYDA AS br2_payda,"
          " (CASE WHEN EXISTS (SELECT 1 FROM tb_sepet x WHERE x.cari_kodu = :C AND x.stok_kodu = s.STOK_KODU)"
          "   THEN '3' ELSE '' END) AS STOKICON,"
          " b.STOK_DURUM AS STOK_DURUM, b.STOK_DURUM1 AS STOK_DURUM1, b.STOK_DURUM2 AS STOK_DURUM2,"
          " b.STOK_BAKIYE AS STOK_BAKIYE, b.STOK_BAKIYE1 AS STOK_BAKIYE1, b.STOK_BAKIYE2 AS STOK_BAKIYE2, ") +
      netFiatSecimi() + QStringLiteral(" FROM TB_STOKSABIT s") + fiyatBirlesimi() +
      QStringLiteral(" WHERE s.MUADILID = :M ORDER BY IFNULL(b.STOK_BAKIYE, 0) > 0 DESC, s.STOK_KODU");
  return c.select(sql, {{"C", cari}, {"M", id}, {"IG", iskontoGrubuOf(c, cari)}});
}

// The product's OEM numbers, its own first, one per row.
db::RowSetPtr apGetStokOEM(ProcContext& c) {
  return c.select(QStringLiteral("SELECT URETICI_KODU AS BILGI FROM TB_STOKSABIT WHERE STOK_KODU = :S"
                                 " AND IFNULL(URETICI_KODU, '') <> ''"
                                 " UNION ALL SELECT OEM_KODU FROM TB_STOKOEM WHERE STOK_KODU = :S"),
                  {{"S", c.str("STOKKODU").trimmed()}});
}

}  // namespace

void registerTakipProcs(ProcRegistry& r) {
  r.add({"ap_TakipListesi", {"CARIKOD"}, apTakipListesi});
  r.add({"ap_TakipListesiTum", {"PLASIYERKODU"}, apTakipListesiTum});
  r.add({"ap_MuadilStok", {"CARIKOD", "MUADILID", {"ISPLASIYER", db::ftInteger}}, apMuadilStok});
  r.add({"ap_GetStokOEM", {"STOKKODU"}, apGetStokOEM});
}

}  // namespace standin
