// Procedures of the order approval queue and of the customer's own order lists.
//
// The queue belongs to sales support: it refuses every other session. It lists the orders that
// still need someone (waiting "H" and failed transfers "X") and never hands out the lock's
// password digest; unlocking compares it here, in the update's condition. The queue's signature
// answers the minute timer's question "did anything change?" without reading the queue.
//
// A customer's order lists show only his own orders (or those of an account linked to his); a
// salesman sees the orders of his customers, or of every customer when he is not restricted;
// sales support sees every customer's.
#include "core/db/DbError.h"
#include "server/Procedures.h"

namespace standin {
namespace {

[[noreturn]] void reddet(const char* proc, const QString& metin) {
  throw db::DbError(QString::fromLatin1(proc), metin);
}

// The filter "Kilitliler Gelmesin": KILIT = "H" hides locked orders; no value shows every one.
const char* const kKuyrukKosulu =
    " WHERE s.ONAYLANMIS IN ('H', 'X') AND (:KILIT IS NULL OR TRIM(:KILIT) <> 'H' OR s.KILITLI = 'H')";

db::RowSetPtr apBekleyenSiparis(ProcContext& c) {
  c.personelGerekli("ap_BekleyenSiparis");
  return c.select(
      QStringLiteral(
          "SELECT s.SIPARIS_NO AS siparis_no,"
          " COALESCE(b.SUBE_ADI, (SELECT MIN(x.SUBE_ADI) FROM TB_SUBELER x WHERE x.SUBE_KODU = s.SUBE_KODU), '')"
          "  AS SUBEADI,"
          " s.TARIH AS tarih, s.SEVKTIPI AS SEVKTIPI, s.SEVKFIRMA AS SEVKFIRMA, s.KILITLI AS kilitli,"
          " s.CARI_KODU AS cari_kodu, s.KOSUL_KODU AS KOSUL_KODU,"
          " (SELECT COUNT(*) FROM tb_siparisdetay d WHERE d.SIPARIS_NO = s.SIPARIS_NO) AS KALEMADEDI,"
          " s.PLASIYER_KODU AS PLASIYER_KODU, s.MUHASEBE_ONAY AS muhasebe_onay, k.CARI_ISIM AS cari_isim,"
          " k.ILCE AS ILCE, k.IL AS IL, s.GENEL_TOPLAM AS genel_toplam, s.SIPARIS_NOT AS siparis_not,"
          " CASE WHEN TRIM(IFNULL(s.SIPARIS_NOT, '')) = '' THEN 'H' ELSE 'E' END AS IS_NOT,"
          " s.ONAYLANMIS AS ONAYLANMIS,"
          " CASE WHEN IFNULL(s.KILITLI, '') <> 'H' AND IFNULL(s.KILIT_KULLANICI, '') <> ''"
          "  THEN 'Kilitleyen: ' || s.KILIT_KULLANICI ELSE '' END AS YETKILI,"
          " CASE WHEN IFNULL(s.KILITLI, '') = 'H' THEN ''"
          "  ELSE TRIM(IFNULL(s.KILIT_KULLANICI, '') || ': ' || IFNULL(s.KILIT_ACIKLAMA, ''), ': ') END AS KILIT_SEBEP,"
          " s.KILIT_ACIKLAMA AS KILIT_ACIKLAMA, '' AS kilit_sifre, s.HATAACK AS HATAACK"
          " FROM tb_siparis s LEFT JOIN tb_carisabit k ON k.CARI_KOD = s.CARI_KODU"
          " LEFT JOIN TB_SUBELER b ON b.SUBE_KODU = s.SUBE_KODU AND b.DEPO_KODU = s.DEPO_KODU") +
          QLatin1String(kKuyrukKosulu) + QStringLiteral(" ORDER BY s.SIPARIS_NO"),
      {{"KILIT", c.in("KILIT")}});
}

// What the queue would read, in three numbers: how many orders, the newest order number and the
// highest change stamp of any order (a transfer or a lock elsewhere raises it too).
db::RowSetPtr apBekleyenSiparisImza(ProcContext& c) {
  c.personelGerekli("ap_BekleyenSiparisImza");
  return c.select(QStringLiteral("SELECT COUNT(*) AS ADET, IFNULL(MAX(s.SIPARIS_NO), 0) AS SON_NO,"
                                 " (SELECT IFNULL(MAX(DEGISIKLIK), 0) FROM tb_siparis) AS DEGISIKLIK"
                                 " FROM tb_siparis s") +
                      QLatin1String(kKuyrukKosulu),
                  {{"KILIT", c.in("KILIT")}});
}

}  // namespace

// Whether the session may see the orders of `cari`.
void cariGerekli(ProcContext& c, const char* proc, const QString& cari) {
  // The session's own login decides, through the same view the tables that check their writers use.
  const bool izin = c.oturumTipi() == 2 ||
                    (c.oturumTipi() >= 0 && db::value::integer(c.scalar(QStringLiteral("SELECT COUNT(*) FROM vw_oturum_carileri WHERE CARI_KOD = :CARI"),
                                                {{"CARI", cari.trimmed()}})) > 0);
  if (!izin) reddet(proc, QStringLiteral("Bu işlem için yetkiniz bulunmamaktadır."));
}

namespace {

// ONAY "E": transferred orders; otherwise those not yet transferred (waiting or failed).
const char* const kMusteriKosulu =
    " WHERE s.CARI_KODU = :CARI AND ((:ONAY = 'E' AND s.ONAYLANMIS = 'E')"
    " OR (:ONAY <> 'E' AND s.ONAYLANMIS IN ('H', 'X')))";

db::RowSetPtr apSiparis(ProcContext& c) {
  const QString cari = c.str("CARIKOD").trimmed();
  cariGerekli(c, "ap_Siparis", cari);
  return c.select(QStringLiteral("SELECT s.SIPARIS_NO AS siparis_no, s.TARIH AS tarih, s.GENEL_TOPLAM AS genel_toplam,"
                                 " s.SIPARIS_NOT AS siparis_not, s.ENTEGRE_NO AS ENTEGRE_NO, s.ONAYLAYAN AS ONAYLAYAN,"
                                 " s.AKTARAN AS AKTARAN, s.ONAY_TARIH AS onay_tarih, s.SIPARIS_YANIT AS siparis_yanit"
                                 " FROM tb_siparis s") +
                      QLatin1String(kMusteriKosulu) + QStringLiteral(" ORDER BY s.SIPARIS_NO"),
                  {{"CARI", cari}, {"ONAY", c.str("ONAY").trimmed().toUpper()}});
}

// The lines of those orders; the net price carries the order's general discounts as well.
db::RowSetPtr apSiparisDetay(ProcContext& c) {
  const QString cari = c.str("CARIKOD").trimmed();
  cariGerekli(c, "ap_SiparisDetay", cari);
  return c.select(
      QStringLiteral(
          "SELECT siparis_no, stok_kodu, stok_adi, URETICI_KODU, KAYIT_ID, GONDEREN_ID, miktar, net_fiat,"
          " net_fiat * miktar AS nettutar, net_fiat * miktar * (1 + KDV_ORANI / 100.0) AS kdvnettutar"
          " FROM (SELECT d.SIPARIS_NO AS siparis_no, d.STOK_KODU AS stok_kodu, IFNULL(st.STOK_ADI, '') AS stok_adi,"
          "  IFNULL(st.URETICI_KODU, '') AS URETICI_KODU, d.KAYIT_ID AS KAYIT_ID, s.GONDEREN_ID AS GONDEREN_ID,"
          "  d.MIKTAR AS miktar, d.KDV_ORANI AS KDV_ORANI,"
          "  d.NETFIYAT * (1 - d.GENEL_ISK1 / 100.0) * (1 - d.GENEL_ISK2 / 100.0) * (1 - d.GENEL_ISK3 / 100.0)"
          "   AS net_fiat"
          "  FROM tb_siparisdetay d JOIN tb_siparis s ON s.SIPARIS_NO = d.SIPARIS_NO"
          "  LEFT JOIN TB_STOKSABIT st ON st.STOK_KODU = d.STOK_KODU") +
          QLatin1String(kMusteriKosulu) + QStringLiteral(") ORDER BY siparis_no, stok_adi"),
      {{"CARI", cari}, {"ONAY", c.str("ONAY").trimmed().toUpper()}});
}

}  // namespace

void registerSiparisOnayProcs(ProcRegistry& r) {
  r.add({"ap_BekleyenSiparis", {"KILIT"}, apBekleyenSiparis});
  r.add({"ap_BekleyenSiparisImza", {"KILIT"}, apBekleyenSiparisImza});
  r.add({"ap_Siparis", {"CARIKOD", "ONAY"}, apSiparis});
  r.add({"ap_SiparisDetay", {"CARIKOD", "ONAY"}, apSiparisDetay});
}

}  // namespace standin
