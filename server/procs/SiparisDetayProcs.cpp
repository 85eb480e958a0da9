// Procedures of the order detail: the lines of one program order with the catalogue's data and
// the amounts of each line, and the salesmen a transferred order may be written for.
#include "server/Procedures.h"

namespace standin {
namespace {

// One order's lines in the order they were placed. netfiyat is the net unit price before the
// order's general discounts; iskonto_yapilmis_tutar the line's amount after every discount, the
// general ones included, on which kdv_tutar is charged. Staff only: a customer reads his orders
// through his own procedures.
db::RowSetPtr apSiparisDetayKalem(ProcContext& c) {
  c.personelGerekli("ap_SiparisDetayKalem");
  return c.select(
      QStringLiteral(
          "SELECT d.INCKEYNO AS inckeyno, ROW_NUMBER() OVER (ORDER BY d.INCKEYNO) AS SIRA,"
          " d.STOK_KODU AS stok_kodu, s.STOK_ADI AS stok_adi, d.SP_NOT AS sp_not, s.MARKA AS marka,"
          " s.URETICI_KODU AS URETICI_KODU, s.RAF_KODU AS RAF_KODU, d.BRUTFIYAT AS brutfiyat, d.MIKTAR AS miktar,"
          " d.GENEL_ISK1 AS genel_isk1, d.GENEL_ISK2 AS genel_isk2, d.GENEL_ISK3 AS genel_isk3,"
          " d.ISK1 AS isk1, d.ISK2 AS isk2, d.ISK3 AS isk3, d.ISK4 AS isk4, d.ISK5 AS isk5, d.ISK6 AS isk6,"
          " d.NETFIYAT AS netfiyat, d.NETFIYAT * d.MIKTAR AS nettoplam, IFNULL(b.STOK_BAKIYE, 0) AS stok_bakiye,"
          " IFNULL(s.BR1_PAYDA, 1) AS br1_payda, d.KDV_ORANI AS KDV_ORANI, h.DEPO_KODU AS DEPO_KODU,"
          " d.BRUTFIYAT * d.MIKTAR AS tutar, d.NET AS iskonto_yapilmis_tutar, d.NET * d.KDV_ORANI / 100.0 AS kdv_tutar"
          " FROM (SELECT *, MIKTAR * BRUTFIYAT * (1 - GENEL_ISK1 / 100.0) * (1 - GENEL_ISK2 / 100.0)"
          "        * (1 - GENEL_ISK3 / 100.0) * (1 - ISK1 / 100.0) * (1 - ISK2 / 100.0) * (1 - ISK3 / 100.0)"
          "        * (1 - ISK4 / 100.0) * (1 - ISK5 / 100.0) * (1 - ISK6 / 100.0) AS NET"
          "       FROM tb_siparisdetay WHERE SIPARIS_NO = :NO) d"
          " JOIN tb_siparis h ON h.SIPARIS_NO = d.SIPARIS_NO"
          " LEFT JOIN TB_STOKSABIT s ON s.STOK_KODU = d.STOK_KODU"
          " LEFT JOIN TB_STOKBAKIYE b ON b.STOK_KODU = d.STOK_KODU"
          " ORDER BY d.INCKEYNO"),
      {{"NO", c.integer("siparis_no")}});
}

// The active salesmen (sales-support users are not salesmen).
db::RowSetPtr apGetPlasiyer(ProcContext& c) {
  return c.select(QStringLiteral("SELECT PLASIYER_KODU, PLASIYER_ADI AS PLASIYER_ACIKLAMA FROM tb_plasiyer"
                                 " WHERE KULLANICITIPI = 1 AND AKTIF = 1 ORDER BY PLASIYER_KODU"));
}

}  // namespace

void registerSiparisDetayProcs(ProcRegistry& r) {
  r.add({"ap_SiparisDetayKalem", {{"siparis_no", db::ftInteger}}, apSiparisDetayKalem});
  r.add({"ap_GetPlasiyer", {}, apGetPlasiyer});
}

}  // namespace standin
