// Procedures of the open order balances: the ERP's customer-order lines with something left to
// deliver, as customers, salesmen and sales support see them, and the salesmen's marks on them.
//
// Every list has one row per order line (a line marked twice is still one row). A customer sees
// his own balances, a salesman those of the customers he serves, sales support every customer's;
// the staff lists refuse everyone else, the salesman lists everyone but salesmen and staff.
#include "core/db/DbError.h"
#include "server/Procedures.h"

namespace standin {
namespace {

[[noreturn]] void reddet(const char* proc) {
  throw db::DbError(QString::fromLatin1(proc), QStringLiteral("Bu işlem için yetkiniz bulunmamaktadır."));
}

// The open customer-order lines with their order, customer, product and the stock of the line's
// warehouse (BAKIYE).
const char* const kAcikSatirlar =
    " FROM TBLSIPATRA t JOIN TBLSIPAMAS m ON m.FATIRS_NO = t.FISNO AND m.FTIRSIP = t.STHAR_FTIRSIP"
    "  AND m.CARI_KODU = t.STHAR_ACIKLAMA"
    " LEFT JOIN tb_carisabit k ON k.CARI_KOD = m.CARI_KODU"
    " LEFT JOIN TB_STOKSABIT s ON s.STOK_KODU = t.STOK_KODU"
    " LEFT JOIN TB_STOKBAKIYE b ON b.STOK_KODU = t.STOK_KODU"
    " LEFT JOIN TB_BOLGE r ON r.IL = k.IL"
    " WHERE t.STHAR_GCKOD = 'C' AND t.STHAR_HTUR = 'H' AND t.STHAR_GCMIK > t.FIRMA_DOVTUT"
    " AND IFNULL(m.UPDATE_KODU, '') <> 'Y'";
const char* const kDepoStogu =
    "(CASE t.DEPO_KODU WHEN 1 THEN IFNULL(b.STOK_BAKIYE1, 0) WHEN 2 THEN IFNULL(b.STOK_BAKIYE2, 0)"
    " ELSE IFNULL(b.STOK_BAKIYE, 0) END)";

// The salesman's own code when a salesman is logged in; empty for sales support; refused
// otherwise.
QString plasiyerOturumu(ProcContext& c, const char* proc) {
  if (c.oturumTipi() == 2) return {};
  if (c.oturumTipi() != 1) reddet(proc);
  const QString kod = db::value::str(c.scalar(
      QStringLiteral("SELECT PLASIYER_KODU FROM tb_plasiyer WHERE plasiyer_giris_kodu = :KIM"),
      {{"KIM", c.oturumKullanicisi()}})).trimmed();
  if (kod.isEmpty()) reddet(proc);
  return kod;
}

// The customer's open balances between two dates.
db::RowSetPtr apMSiparisBak(ProcContext& c) {
  const QString cari = c.str("CARKODS").trimmed();
  cariGerekli(c, "ap_MSiparisBak", cari);
  return c.select(
      QStringLiteral("SELECT t.FISNO AS FISNO, t.STHAR_TARIH AS sthar_tarih, t.STOK_KODU AS stok_kodu,"
                     " s.STOK_ADI AS stok_Adi, s.URETICI_KODU AS URETICI_KODU, s.MARKA AS MARKA,"
                     " CASE WHEN IFNULL(s.MUADILID, 0) = 0 THEN '0' ELSE '1' END AS muadil, s.MUADILID AS muadil_kod,"
                     " b.STOK_DURUM AS STOK_DURUM, b.STOK_BAKIYE AS STOK_BAKIYE, t.STHAR_GCMIK AS STHAR_GCMIK,"
                     " t.FIRMA_DOVTUT AS TESLIMMIK, t.STHAR_GCMIK - t.FIRMA_DOVTUT AS KALANMIK,"
                     " (t.STHAR_GCMIK - t.FIRMA_DOVTUT) * t.STHAR_NF AS NETTUTAR") +
          QLatin1String(kAcikSatirlar) +
          QStringLiteral(" AND m.CARI_KODU = :CARI AND substr(t.STHAR_TARIH, 1, 10) >= substr(:ILK, 1, 10)"
                         " AND substr(t.STHAR_TARIH, 1, 10) <= substr(:SON, 1, 10)"
                         " ORDER BY t.STHAR_TARIH DESC, t.FISNO, t.STRA_SIPKONT"),
      {{"CARI", cari},
       {"ILK", db::value::dateTime(c.in("ILKTARIH")).toString(Qt::ISODate)},
       {"SON", db::value::dateTime(c.in("SONTARIH")).toString(Qt::ISODate)}});
}

// The open marks, with what is still open of their line.
db::RowSetPtr apSiparisBakiyeIslemleri(ProcContext& c) {
  c.personelGerekli("ap_SiparisBakiyeIslemleri");
  return c.select(QStringLiteral(
      "SELECT i.inc_key_no AS inc_key_no, i.cari_kod AS cari_kod, k.CARI_ISIM AS cari_isim,"
      " i.islem_tarih AS islem_tarih, i.stok_kodu AS stok_kodu, s.STOK_ADI AS stok_adi, i.siparis_no AS siparis_no,"
      " i.kalan_miktar AS kalan_miktar, i.islem AS islem, i.ACIKLAMA AS ACIKLAMA, i.KAYITID AS KAYITID"
      " FROM tb_siparisbakiyeislem i LEFT JOIN tb_carisabit k ON k.CARI_KOD = i.cari_kod"
      " LEFT JOIN TB_STOKSABIT s ON s.STOK_KODU = i.stok_kodu"
      " WHERE i.durum = 'A' ORDER BY i.islem_tarih, i.inc_key_no"));
}

// The staff's two shipping lists share their columns; `kosul` chooses the lines.
db::RowSetPtr sevkListesi(ProcContext& c, const char* kosul) {
  return c.select(
      QStringLiteral("SELECT IFNULL(r.KOD_ACIKLAMA, k.IL) AS kod1, k.PLASIYER_KODU AS PLASIYER_KODU,"
                     " m.CARI_KODU AS CARI_KOD, k.CARI_ISIM AS CARI_ISIM, t.FISNO AS fisno, t.STHAR_TARIH AS TARIH,"
                     " t.STOK_KODU AS STOK_KODU, s.STOK_ADI AS STOK_ADI, s.URETICI_KODU AS URETICI_KODU,"
                     " s.MARKA AS MARKA, s.MARKA AS GRUP_KODU, s.ANA_GRUP AS KOD_1, s.ALT_GRUP1 AS KOD_2,"
                     " s.ALT_GRUP2 AS KOD_3,"
                     // A line a salesman marked for dispatch says so; the others their stock state.
                     " CASE WHEN EXISTS (SELECT 1 FROM tb_siparisbakiyeislem i WHERE i.durum = 'A'"
                     "  AND i.islem = 'SEVK' AND i.cari_kod = m.CARI_KODU AND i.stok_kodu = t.STOK_KODU"
                     "  AND i.siparis_no = t.FISNO) THEN 'SEVK' ELSE IFNULL(b.STOK_DURUM, '') END AS durumu,") +
          QLatin1String(kDepoStogu) +
          QStringLiteral(" AS BAKIYE, t.STHAR_GCMIK AS miktar, t.FIRMA_DOVTUT AS TESLIMMIK,"
                         " t.STHAR_GCMIK - t.FIRMA_DOVTUT AS KALANMIK,"
                         " (SELECT IFNULL(SUM(g.STHAR_GCMIK - g.FIRMA_DOVTUT), 0) FROM TBLSIPATRA g"
                         "  WHERE g.STOK_KODU = t.STOK_KODU AND g.STHAR_GCKOD = 'G' AND g.STHAR_HTUR = 'H')"
                         "  AS stok_satsipmik,"
                         " (t.STHAR_GCMIK - t.FIRMA_DOVTUT) * t.STHAR_NF AS kalantutar") +
          QLatin1String(kAcikSatirlar) + QLatin1String(kosul) +
          QStringLiteral(" ORDER BY k.PLASIYER_KODU, m.CARI_KODU, t.FISNO, t.STRA_SIPKONT"));
}

// Lines whose warehouse holds stock to ship.
db::RowSetPtr apSevkeHazirStok(ProcContext& c) {
  c.personelGerekli("ap_SevkeHazirStok");
  return sevkListesi(c, " AND (CASE t.DEPO_KODU WHEN 1 THEN IFNULL(b.STOK_BAKIYE1, 0) WHEN 2 THEN"
                        " IFNULL(b.STOK_BAKIYE2, 0) ELSE IFNULL(b.STOK_BAKIYE, 0) END) > 0");
}

// Lines whose warehouse holds nothing.
db::RowSetPtr apSevkEdilemeyenStok(ProcContext& c) {
  c.personelGerekli("ap_SevkEdilemeyenStok");
  return sevkListesi(c, " AND (CASE t.DEPO_KODU WHEN 1 THEN IFNULL(b.STOK_BAKIYE1, 0) WHEN 2 THEN"
                        " IFNULL(b.STOK_BAKIYE2, 0) ELSE IFNULL(b.STOK_BAKIYE, 0) END) <= 0");
}

// The balances of a salesman's customers (a salesman: always his own; staff: the given salesman,
// or every one without a code), of one branch or of all without a branch.
db::RowSetPtr apPlsSiparisBakiye(ProcContext& c) {
  const QString oturum = plasiyerOturumu(c, "ap_PlsSiparisBakiye");
  const QString pls = oturum.isEmpty() ? c.str("PLASIYERKODU").trimmed() : oturum;
  const QVariant sube = c.in("SUBEKODU");
  return c.select(
      QStringLiteral("SELECT k.PLASIYER_KODU AS PLASIYER_KODU, k.CARI_ISIM AS CARI_ISIM, k.IL AS IL, k.ILCE AS ILCE,"
                     " m.CARI_KODU AS CARI_KOD, t.FISNO AS fisno, t.STHAR_TARIH AS TARIH, t.STOK_KODU AS STOK_KODU,"
                     " s.STOK_ADI AS STOK_ADI, s.URETICI_KODU AS URETICI_KODU, s.MARKA AS MARKA,"
                     " b.STOK_BAKIYE AS STOK_BAKIYE, t.STHAR_GCMIK AS miktar, t.FIRMA_DOVTUT AS TESLIMMIK,"
                     " t.STHAR_GCMIK - t.FIRMA_DOVTUT AS KALANMIK,"
                     " (t.STHAR_GCMIK - t.FIRMA_DOVTUT) * t.STHAR_NF AS kalantutar") +
          QLatin1String(kAcikSatirlar) +
          QStringLiteral(" AND (:PLS = '' OR k.PLASIYER_KODU = :PLS) AND (:SUBE IS NULL OR t.SUBE_KODU = :SUBE)"
                         " ORDER BY k.CARI_ISIM, t.FISNO, t.STRA_SIPKONT"),
      {{"PLS", pls}, {"SUBE", sube.isNull() || db::value::str(sube).trimmed().isEmpty() ? QVariant() : sube}});
}

// Dispatch notes of the salesman's customers not yet invoiced (KOD2 "F" once invoiced).
db::RowSetPtr apPlsIrsaliye(ProcContext& c) {
  const QString oturum = plasiyerOturumu(c, "ap_PlsIrsaliye");
  const QString pls = oturum.isEmpty() ? c.str("PLASIYERKODU").trimmed() : oturum;
  return c.select(
      QStringLiteral("SELECT f.FATIRS_NO AS IRSALIYE_NO, f.TARIH AS TARIH, f.CARI_KODU AS CARI_KOD,"
                     " k.CARI_ISIM AS CARI_ISIM, k.PLASIYER_KODU AS PLASIYER_KODU,"
                     " (SELECT COUNT(*) FROM TBLSTHAR h WHERE h.FISNO = f.FATIRS_NO AND h.STHAR_FTIRSIP = '3'"
                     "  AND h.STHAR_CARIKOD = f.CARI_KODU) AS KALEM_SAYISI,"
                     " f.GENELTOPLAM AS TUTAR"
                     " FROM TBLFATUIRS f LEFT JOIN tb_carisabit k ON k.CARI_KOD = f.CARI_KODU"
                     " WHERE f.FTIRSIP = '3' AND IFNULL(f.KOD2, '') <> 'F' AND (:PLS = '' OR k.PLASIYER_KODU = :PLS)"
                     " ORDER BY f.TARIH DESC, f.FATIRS_NO"),
      {{"PLS", pls}});
}

// Who ordered a product and has not received it all; a restricted salesman sees his customers.
db::RowSetPtr apStokMusteriSiparis(ProcContext& c) {
  const QString oturum = plasiyerOturumu(c, "ap_StokMusteriSiparis");
  QString pls;
  if (!oturum.isEmpty())
    pls = db::value::str(c.scalar(QStringLiteral("SELECT CASE WHEN TRIM(IFNULL(PLSKISIT, '')) = '' THEN ''"
                                                 " ELSE PLASIYER_KODU END FROM tb_plasiyer WHERE PLASIYER_KODU = :P"),
                                  {{"P", oturum}}));
  const int sube = c.integer("SUBEKODU");
  return c.select(QStringLiteral("SELECT t.STHAR_TARIH AS STHAR_TARIH, t.FISNO AS FISNO, t.STOK_KODU AS STOK_KODU,"
                                 " k.CARI_ISIM AS CARI_ISIM, t.STHAR_GCMIK AS STHAR_GCMIK,"
                                 " t.FIRMA_DOVTUT AS TESLIMMIK, t.STHAR_GCMIK - t.FIRMA_DOVTUT AS KALANMIK") +
                      QLatin1String(kAcikSatirlar) +
                      QStringLiteral(" AND t.STOK_KODU = :STOK AND (:SUBE = 0 OR t.SUBE_KODU = :SUBE)"
                                     " AND (:PLS = '' OR k.PLASIYER_KODU = :PLS) ORDER BY t.STHAR_TARIH DESC"),
                  {{"STOK", c.str("STOKKODU").trimmed()}, {"SUBE", sube}, {"PLS", pls}});
}

}  // namespace

void registerSiparisBakiyeProcs(ProcRegistry& r) {
  r.add({"ap_MSiparisBak", {"CARKODS", {"ILKTARIH", db::ftDateTime}, {"SONTARIH", db::ftDateTime}}, apMSiparisBak});
  r.add({"ap_SiparisBakiyeIslemleri", {}, apSiparisBakiyeIslemleri});
  r.add({"ap_SevkeHazirStok", {}, apSevkeHazirStok});
  r.add({"ap_SevkEdilemeyenStok", {}, apSevkEdilemeyenStok});
  r.add({"ap_PlsSiparisBakiye", {"PLASIYERKODU", {"SUBEKODU", db::ftInteger}}, apPlsSiparisBakiye});
  r.add({"ap_PlsIrsaliye", {"PLASIYERKODU"}, apPlsIrsaliye});
  r.add({"ap_StokMusteriSiparis", {"STOKKODU", {"SUBEKODU", db::ftInteger}}, apStokMusteriSiparis});
}

}  // namespace standin
