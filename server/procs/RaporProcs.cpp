// Procedures of the lists and analyses and of the stock movement windows. Every figure is worked
// out from the stand-in's own rows: stock movements (TBLSTHAR), the program's orders (tb_siparis),
// the customer movements (TBLCAHAR) and the search log (TB_ARAMA).
//
// Rights are the server's: a customer session reads only its own account and its linked
// accounts; a salesman's lists are computed for his own salesman code whatever the client passes
// (another salesman's code is refused); the firm-wide lists belong to sales support.
#include "core/db/DbError.h"
#include "server/Procedures.h"

#include <QDate>

namespace standin {
namespace {

const QString kYetkiYok = QStringLiteral("Bu işlem için yetkiniz bulunmamaktadır.");

// The bonus a salesman earns, in percent of an invoice's amount (returns count against it).
constexpr double kPrimOrani = 2.0;

QString iso(const QDate& d) { return d.toString(Qt::ISODate); }

[[noreturn]] void reddet(const char* proc, const QString& text = kYetkiYok) {
  throw db::DbError(QString::fromLatin1(proc), text);
}

// The customer a customer list is computed for: a customer session may ask only for its own
// account or one linked with it; staff may ask for any.
QString cariKapsami(ProcContext& c, const char* proc) {
  const QString kod = c.str("CARIKOD").trimmed();
  const int tip = c.oturumTipi();
  if (tip == 1 || tip == 2) return kod;
  if (tip != 0) reddet(proc);
  const QString oturum = c.oturumKullanicisi();
  if (kod.compare(oturum, Qt::CaseInsensitive) == 0) return kod;
  const QVariant ayni = c.scalar(QStringLiteral("SELECT COUNT(*) FROM tb_carisabit a JOIN tb_carisabit b"
                                                " ON b.GRUP_KODU = a.GRUP_KODU WHERE a.CARI_KOD = :OTURUM"
                                                " AND b.CARI_KOD = :KOD AND IFNULL(a.GRUP_KODU, '') <> ''"),
                                 {{"OTURUM", oturum}, {"KOD", kod}});
  if (db::value::integer(ayni) == 0) reddet(proc);
  return kod;
}

// The salesman code a salesman's list is computed for (empty: every salesman). Sales support:
// the code passed. A salesman: his own code from his record; passing another salesman's code is
// refused, passing none does not lift his restriction. Customers are refused.
QString plasiyerKapsami(ProcContext& c, const char* proc, const char* param) {
  const QString istenen = c.str(QString::fromLatin1(param)).trimmed();
  const int tip = c.oturumTipi();
  if (tip == 2) return istenen;
  if (tip != 1) reddet(proc);
  const QString kendi = db::value::str(c.scalar(
      QStringLiteral("SELECT PLASIYER_KODU FROM tb_plasiyer WHERE plasiyer_giris_kodu = :KOD"),
      {{"KOD", c.oturumKullanicisi()}})).trimmed();
  if (kendi.isEmpty()) return istenen;
  if (!istenen.isEmpty() && istenen.compare(kendi, Qt::CaseInsensitive) != 0) reddet(proc);
  return kendi;
}

// A day range [first, last] as the half-open text range the stored dates compare by; a reversed
// range, or one longer than `enFazla` days (0: no limit), is refused as the client refuses it.
QVariantMap gunAraligi(ProcContext& c, const char* proc, const char* ilk, const char* son, int enFazla) {
  const QDate a = db::value::date(c.in(QString::fromLatin1(ilk)));
  const QDate b = db::value::date(c.in(QString::fromLatin1(son)));
  if (!a.isValid() || !b.isValid() || b < a)
    reddet(proc, QStringLiteral("Bitiş tarihi başlangıç tarihinden önce olamaz."));
  if (enFazla > 0 && a.daysTo(b) > enFazla)
    reddet(proc, QStringLiteral("En Fazla %1 Gün aralık sorgulayabilirsiniz...").arg(enFazla));
  return {{"BAS", iso(a)}, {"SON", iso(b.addDays(1))}};
}

// Months first..last of this year as a text range; an empty map for a reversed or invalid pair.
QVariantMap ayAraligi(ProcContext& c) {
  const int a = c.integer("STARTMONTH"), b = c.integer("ENDMONTH");
  if (a < 1 || b > 12 || b < a) return {};
  const int yil = QDate::currentDate().year();
  return {{"BAS", iso(QDate(yil, a, 1))}, {"SON", iso(QDate(yil, b, 1).addMonths(1))}};
}

db::RowSetPtr bos(const QStringList& kolonlar) { return std::make_shared<db::MemoryRowSet>(kolonlar); }

// The product columns of the stock lists (s: TB_STOKSABIT, b: TB_STOKBAKIYE). muadil: how many
// other products share the product's equivalence group.
const QString kUrun = QStringLiteral(
    "s.IMG AS IMG, s.STOK_KODU AS stok_kodu, s.STOK_ADI AS stok_adi, s.URETICI_KODU AS uretici_kodu,"
    " CASE WHEN s.MUADILID = 0 THEN 0 ELSE (SELECT COUNT(*) - 1 FROM TB_STOKSABIT m WHERE m.MUADILID = s.MUADILID)"
    " END AS muadil, b.STOK_DURUM AS stok_durum, s.MARKA AS marka, s.ARAC_MARKA AS arac_marka,"
    " s.LISTE_FIAT AS LISTE_FIAT");

// ---- stock page ----

db::RowSetPtr bugunGiren(ProcContext& c) {
  cariKapsami(c, "ap_BUGUNGIREN");
  const QVariantMap p = gunAraligi(c, "ap_BUGUNGIREN", "ILK", "SON", 10);
  return c.select(QStringLiteral("SELECT ") + kUrun + QStringLiteral(
                      ", h.MIK AS STHAR_GCMIK FROM (SELECT STOK_KODU, SUM(STHAR_GCMIK) AS MIK FROM TBLSTHAR"
                      "   WHERE STHAR_TARIH >= :BAS AND STHAR_TARIH < :SON AND STHAR_GCKOD = 'G' AND STHAR_HTUR = 'H'"
                      "   GROUP BY STOK_KODU) h"
                      " JOIN TB_STOKSABIT s ON s.STOK_KODU = h.STOK_KODU LEFT JOIN TB_STOKBAKIYE b ON b.STOK_KODU = s.STOK_KODU"
                      " ORDER BY s.MARKA, s.STOK_KODU"),
                  p);
}

// What was dispatched to the customer in the range, one row per movement line.
db::RowSetPtr bugunCikan(ProcContext& c) {
  QVariantMap p = gunAraligi(c, "ap_BUGUNCIKAN", "ILK", "SON", 30);
  p.insert("CARI", cariKapsami(c, "ap_BUGUNCIKAN"));
  return c.select(QStringLiteral("SELECT h.STHAR_TARIH AS STHAR_TARIH, ") + kUrun + QStringLiteral(
                      ", h.STHAR_GCMIK AS STHAR_GCMIK FROM TBLSTHAR h"
                      " JOIN TB_STOKSABIT s ON s.STOK_KODU = h.STOK_KODU LEFT JOIN TB_STOKBAKIYE b ON b.STOK_KODU = s.STOK_KODU"
                      " WHERE h.STHAR_CARIKOD = :CARI AND h.STHAR_TARIH >= :BAS AND h.STHAR_TARIH < :SON"
                      " AND h.STHAR_GCKOD = 'C' AND h.STHAR_HTUR = 'H'"
                      " ORDER BY h.STHAR_TARIH DESC, h.INCKEYNO"),
                  p);
}

// The firm's hundred best sellers by quantity dispatched in the last 90 days.
db::RowSetPtr cokSatan(ProcContext& c) {
  cariKapsami(c, "ap_CokSatan");
  return c.select(QStringLiteral("SELECT ") + kUrun + QStringLiteral(
                      ", h.MIK AS SATIS_MIK FROM (SELECT STOK_KODU, SUM(STHAR_GCMIK) AS MIK FROM TBLSTHAR"
                      "   WHERE STHAR_TARIH >= :BAS AND STHAR_GCKOD = 'C' AND STHAR_HTUR = 'H'"
                      "   GROUP BY STOK_KODU ORDER BY MIK DESC, STOK_KODU LIMIT 100) h"
                      " JOIN TB_STOKSABIT s ON s.STOK_KODU = h.STOK_KODU LEFT JOIN TB_STOKBAKIYE b ON b.STOK_KODU = s.STOK_KODU"
                      " ORDER BY h.MIK DESC, s.STOK_KODU"),
                  {{"BAS", iso(QDate::currentDate().addDays(-90))}});
}

// Sales of this year's months in amounts (quantity x net price), by brand. The movements are read
// first and their products looked up (CROSS JOIN keeps that order): grouping by brand would
// otherwise walk the whole catalogue in brand order.
const QString kSatisSatirlari = QStringLiteral(
    " FROM TBLSTHAR h CROSS JOIN TB_STOKSABIT s ON s.STOK_KODU = h.STOK_KODU"
    " WHERE h.STHAR_TARIH >= :BAS AND h.STHAR_TARIH < :SON AND h.STHAR_GCKOD = 'C' AND h.STHAR_HTUR = 'H'");

db::RowSetPtr cariMarkaAnaliz(ProcContext& c) {
  QVariantMap p = ayAraligi(c);
  p.insert("CARI", cariKapsami(c, "ap_CariMarkaAnaliz"));
  if (!p.contains("BAS")) return bos({"marka", "satis_tutari"});
  return c.select(QStringLiteral("SELECT s.MARKA AS marka, ROUND(SUM(h.STHAR_GCMIK * h.STHAR_NF), 2) AS satis_tutari") +
                      kSatisSatirlari + QStringLiteral(" AND h.STHAR_CARIKOD = :CARI GROUP BY s.MARKA"
                                                       " ORDER BY satis_tutari DESC, s.MARKA"),
                  p);
}

db::RowSetPtr cariMarkaAnalizDetay(ProcContext& c) {
  QVariantMap p = ayAraligi(c);
  p.insert("CARI", cariKapsami(c, "ap_CariMarkaAnalizDetay"));
  if (!p.contains("BAS")) return bos({"marka", "STOK_KODU", "STOK_ADI", "MIKTAR"});
  return c.select(QStringLiteral("SELECT s.MARKA AS marka, s.STOK_KODU AS STOK_KODU, s.STOK_ADI AS STOK_ADI,"
                                 " SUM(h.STHAR_GCMIK) AS MIKTAR") +
                      kSatisSatirlari + QStringLiteral(" AND h.STHAR_CARIKOD = :CARI GROUP BY s.STOK_KODU"
                                                       " ORDER BY s.MARKA, MIKTAR DESC, s.STOK_KODU"),
                  p);
}

// Everything dispatched to the customer, one row per movement line, the newest first, with the
// line's net amount (the monthly purchases).
db::RowSetPtr alinanUrunler(ProcContext& c) {
  return c.select(QStringLiteral("SELECT ") + kUrun + QStringLiteral(
                      ", h.STHAR_GCMIK AS STHAR_GCMIK, h.STHAR_TARIH AS STHAR_TARIH,"
                      " ROUND(h.STHAR_GCMIK * h.STHAR_NF, 2) AS TUTAR FROM TBLSTHAR h"
                      " JOIN TB_STOKSABIT s ON s.STOK_KODU = h.STOK_KODU LEFT JOIN TB_STOKBAKIYE b ON b.STOK_KODU = s.STOK_KODU"
                      " WHERE h.STHAR_CARIKOD = :CARI AND h.STHAR_GCKOD = 'C' AND h.STHAR_HTUR = 'H'"
                      " ORDER BY h.STHAR_TARIH DESC, h.INCKEYNO"),
                  {{"CARI", cariKapsami(c, "ap_AlinanUrunler")}});
}

// ---- salesman page ----

// The orders of the salesman's customers in the range (every customer's without a code).
const QString kSiparisKapsami = QStringLiteral(
    " FROM tb_siparis o JOIN tb_carisabit c ON c.CARI_KOD = o.CARI_KODU"
    " WHERE o.TARIH >= :BAS AND o.TARIH < :SON AND (:PLS = '' OR c.PLASIYER_KODU = :PLS)");

db::RowSetPtr siparisAnaliz(ProcContext& c) {
  QVariantMap p = gunAraligi(c, "ap_SiparisAnaliz", "BASLANGIC", "BITIS", 0);
  p.insert("PLS", plasiyerKapsami(c, "ap_SiparisAnaliz", "PLASIYERKODU"));
  return c.select(
      QStringLiteral("SELECT IFNULL((SELECT r.KOD_ACIKLAMA FROM TB_BOLGE r WHERE r.IL = c.IL), c.IL) AS KOD1,"
                     " o.SIPARIS_NO AS siparis_no, c.PLASIYER_KODU AS PLSKODU, o.CARI_KODU AS cari_kodu,"
                     " c.CARI_ISIM AS cari_isim, o.TARIH AS tarih, o.SEVKTIPI AS SEVKTIPI, o.SEVKFIRMA AS SEVKFIRMA,"
                     " o.ENTEGRE_NO AS entegre_no, o.ONAYLANMIS AS onaylanmis, o.PLASIYERMI AS plasiyermi,"
                     " o.PLASIYER_KODU AS plasiyer_kodu, o.GENEL_TOPLAM AS genel_toplam, o.SIPARIS_NOT AS siparis_not,"
                     " CASE WHEN IFNULL(o.SIPARIS_NOT, '') <> '' THEN 'E' ELSE 'H' END AS IS_NOT,"
                     " o.SIPARIS_YANIT AS siparis_yanit") +
          kSiparisKapsami + QStringLiteral(" ORDER BY o.TARIH, o.SIPARIS_NO"),
      p);
}

db::RowSetPtr siparisAnalizDetay(ProcContext& c) {
  QVariantMap p = gunAraligi(c, "ap_SiparisAnalizDetay", "BASLANGIC", "BITIS", 0);
  p.insert("PLS", plasiyerKapsami(c, "ap_SiparisAnalizDetay", "PLASIYERKODU"));
  return c.select(
      QStringLiteral("SELECT d.SIPARIS_NO AS siparis_no, d.STOK_KODU AS stok_kodu, s.STOK_ADI AS stok_adi,"
                     " d.CARI_KODU AS cari_kodu, d.MIKTAR AS miktar, b.STOK_DURUM AS stok_durumu,"
                     " d.ISK1 AS ISK1, d.ISK2 AS ISK2, d.ISK3 AS ISK3, d.ISK4 AS ISK4, d.ISK5 AS ISK5, d.ISK6 AS ISK6,"
                     " d.KAYIT_ID AS KAYIT_ID, o.GONDEREN_ID AS GONDEREN_ID, d.NETFIYAT AS net_fiat,"
                     " ROUND(d.MIKTAR * d.NETFIYAT, 2) AS nettutar,"
                     " ROUND(d.MIKTAR * d.NETFIYAT * (1 + d.KDV_ORANI / 100.0), 2) AS kdvnettutar"
                     " FROM tb_siparisdetay d JOIN (SELECT o.SIPARIS_NO, o.GONDEREN_ID") +
          kSiparisKapsami +
          QStringLiteral(") o ON o.SIPARIS_NO = d.SIPARIS_NO LEFT JOIN TB_STOKSABIT s ON s.STOK_KODU = d.STOK_KODU"
                         " LEFT JOIN TB_STOKBAKIYE b ON b.STOK_KODU = d.STOK_KODU ORDER BY d.SIPARIS_NO, d.INCKEYNO"),
      p);
}

// Products in stock that left the warehouse on none of the last DAY days, the largest balances
// first (at most a thousand: the list is for pushing, not for counting).
db::RowSetPtr hareketsizStok(ProcContext& c) {
  cariKapsami(c, "ap_HareketsizStok");
  return c.select(QStringLiteral("SELECT ") + kUrun + QStringLiteral(
                      ", b.STOK_BAKIYE AS stok_bakiye FROM TB_STOKBAKIYE b JOIN TB_STOKSABIT s ON s.STOK_KODU = b.STOK_KODU"
                      " WHERE b.STOK_BAKIYE > 0 AND NOT EXISTS (SELECT 1 FROM TBLSTHAR h WHERE h.STOK_KODU = b.STOK_KODU"
                      "   AND h.STHAR_GCKOD = 'C' AND h.STHAR_HTUR = 'H' AND h.STHAR_TARIH >= :SINIR)"
                      " ORDER BY b.STOK_BAKIYE DESC, s.STOK_KODU LIMIT 1000"),
                  {{"SINIR", iso(QDate::currentDate().addDays(-qMax(0, c.integer("DAY"))))}});
}

db::RowSetPtr fiyatiDegisen(ProcContext& c) {
  cariKapsami(c, "ap_FiyatiDegisen");
  return c.select(QStringLiteral("SELECT ") + kUrun + QStringLiteral(
                      ", s.ONCEKI_FIAT AS FIAT1 FROM TB_STOKSABIT s LEFT JOIN TB_STOKBAKIYE b ON b.STOK_KODU = s.STOK_KODU"
                      " WHERE s.FIYAT_TARIHI IS NOT NULL AND s.FIYAT_TARIHI >= :SINIR"
                      " ORDER BY s.FIYAT_TARIHI DESC, s.STOK_KODU"),
                  {{"SINIR", iso(QDate::currentDate().addDays(-qMax(0, c.integer("DAY"))))}});
}

// The salesman's invoices in the range with his bonus: sales count for him, returns against him.
// The invoice's salesman is the movement's own, or else the customer's.
db::RowSetPtr plasiyerPrim(ProcContext& c) {
  QVariantMap p = gunAraligi(c, "ap_PlasiyerPrim", "BASLAMA", "BITIS", 0);
  p.insert("PLS", plasiyerKapsami(c, "ap_PlasiyerPrim", "PLASIYERKODU"));
  p.insert("ORAN", kPrimOrani / 100.0);
  return c.select(
      QStringLiteral("SELECT CASE h.HKA WHEN 'B' THEN 'Satış Faturası' ELSE 'İade Faturası' END AS TIPI,"
                     " h.BELGE_NO AS BELGE_NO, h.TARIH AS TARIH, h.VADE_TARIHI AS VADE_TARIHI, h.CARI_KOD AS CARI_KOD,"
                     " c.CARI_ISIM AS CARI_ISIM, h.ACIKLAMA AS ACIKLAMA,"
                     " ROUND(IFNULL(h.BORC, 0) - IFNULL(h.ALACAK, 0), 2) AS TUTAR,"
                     " ROUND((IFNULL(h.BORC, 0) - IFNULL(h.ALACAK, 0)) * :ORAN, 2) AS PRIM,"
                     " IFNULL(NULLIF(h.PLASIYER_KODU, ''), c.PLASIYER_KODU) AS PLASIYER_KODU"
                     " FROM TBLCAHAR h JOIN tb_carisabit c ON c.CARI_KOD = h.CARI_KOD"
                     " WHERE h.HKA IN ('B', 'C') AND h.TARIH >= :BAS AND h.TARIH < :SON"
                     " AND (:PLS = '' OR IFNULL(NULLIF(h.PLASIYER_KODU, ''), c.PLASIYER_KODU) = :PLS)"
                     " ORDER BY h.TARIH, h.INC_KEY_NUMBER"),
      p);
}

db::RowSetPtr plsMarkaAnaliz(ProcContext& c) {
  QVariantMap p = ayAraligi(c);
  p.insert("PLS", plasiyerKapsami(c, "ap_PlsMarkaAnaliz", "PLASIYERKODU"));
  if (!p.contains("BAS")) return bos({"marka", "satis_tutari"});
  return c.select(QStringLiteral("SELECT s.MARKA AS marka, ROUND(SUM(h.STHAR_GCMIK * h.STHAR_NF), 2) AS satis_tutari") +
                      kSatisSatirlari + QStringLiteral(" AND (:PLS = '' OR h.PLASIYER_KODU = :PLS) GROUP BY s.MARKA"
                                                       " ORDER BY satis_tutari DESC, s.MARKA"),
                  p);
}

// The searches of the salesman's customers and of the salesman himself in the range.
db::RowSetPtr aramaSorgulama(ProcContext& c) {
  QVariantMap p = gunAraligi(c, "ap_AramaSorgulama", "BASTARIH", "BITTARIH", 0);
  p.insert("PLS", plasiyerKapsami(c, "ap_AramaSorgulama", "PLAKODU"));
  return c.select(QStringLiteral(
                      "SELECT a.KULLID AS KULLID, IFNULL(c.CARI_ISIM, (SELECT p.PLASIYER_ADI FROM tb_plasiyer p"
                      "   WHERE p.PLASIYER_KODU = a.KULLID LIMIT 1)) AS cari_isim, a.TARIH AS ZAMANI,"
                      " a.KISIT1 AS KISIT1, a.SONUC AS SONUC"
                      " FROM TB_ARAMA a LEFT JOIN tb_carisabit c ON c.CARI_KOD = a.KULLID"
                      " WHERE a.TARIH >= :BAS AND a.TARIH < :SON AND (:PLS = '' OR c.PLASIYER_KODU = :PLS OR a.KULLID = :PLS)"
                      " ORDER BY a.TARIH DESC, a.INCKEYNO DESC"),
                  p);
}

// ---- sales support ----

// Products at or below their minimum in the main warehouse, with the open customer and supplier
// order quantities. ALIS_FIAT2 is the purchase price with VAT.
db::RowSetPtr kritikStok(ProcContext& c) {
  c.personelGerekli("ap_KritikStok");
  return c.select(QStringLiteral(
      "SELECT s.STOK_KODU AS STOK_KODU, s.STOK_ADI AS STOK_ADI, s.URETICI_KODU AS URETICI_KODU, s.MARKA AS MARKA,"
      " s.ALT_GRUP1 AS KOD_2, s.ALT_GRUP2 AS KOD_3, b.GIRISMIK AS GIRIS_MIK, b.CIKISMIK AS CIKIS_MIK,"
      " b.STOK_BAKIYE AS STOK_BAKIYE, b.ASGARI_STOK AS asgari_stok, b.AZAMI_STOK AS AZAMI_STOK,"
      " IFNULL((SELECT SUM(t.STHAR_GCMIK - IFNULL(t.FIRMA_DOVTUT, 0)) FROM TBLSIPATRA t WHERE t.STOK_KODU = b.STOK_KODU"
      "   AND t.STHAR_GCKOD = 'C' AND t.STHAR_HTUR = 'H'), 0) AS STOK_MUSSIPMIK,"
      " IFNULL((SELECT SUM(t.STHAR_GCMIK - IFNULL(t.FIRMA_DOVTUT, 0)) FROM TBLSIPATRA t WHERE t.STOK_KODU = b.STOK_KODU"
      "   AND t.STHAR_GCKOD = 'G' AND t.STHAR_HTUR = 'H'), 0) AS stok_satsipmik,"
      " s.LISTE_FIAT AS SATIS_FIAT1, (SELECT k.KAMPANYA_FIAT FROM TB_KAMPANYA k WHERE k.STOK_KODU = b.STOK_KODU"
      "   AND k.KAMPANYA = 1 LIMIT 1) AS SATIS_FIAT2,"
      " s.ALIS_FIAT1 AS ALIS_FIAT1, ROUND(s.ALIS_FIAT1 * (1 + s.KDV_ORANI / 100.0), 2) AS ALIS_FIAT2"
      " FROM TB_STOKBAKIYE b INDEXED BY ix_stokbakiye_kritik JOIN TB_STOKSABIT s ON s.STOK_KODU = b.STOK_KODU"
      " WHERE b.ASGARI_STOK > 0 AND b.STOK_BAKIYE <= b.ASGARI_STOK ORDER BY b.STOK_KODU"));
}

db::RowSetPtr markaAlisAnaliz(ProcContext& c) {
  c.personelGerekli("ap_MarkaAlisAnaliz");
  const QVariantMap p = ayAraligi(c);
  if (!p.contains("BAS")) return bos({"marka", "alis_tutari"});
  return c.select(QStringLiteral("SELECT s.MARKA AS marka, ROUND(SUM(h.STHAR_GCMIK * h.STHAR_NF), 2) AS alis_tutari"
                                 " FROM TBLSTHAR h CROSS JOIN TB_STOKSABIT s ON s.STOK_KODU = h.STOK_KODU"
                                 " WHERE h.STHAR_TARIH >= :BAS AND h.STHAR_TARIH < :SON AND h.STHAR_GCKOD = 'G'"
                                 " AND h.STHAR_HTUR = 'H' GROUP BY s.MARKA ORDER BY alis_tutari DESC, s.MARKA"),
                  p);
}

// ---- stock movements of one year ----

// The year a key of TB_STOKTABLO stands for. A key that is not listed there is refused: it never
// becomes part of a statement.
int stokYili(ProcContext& c, const char* proc) {
  const QVariant yil = c.scalar(QStringLiteral("SELECT YIL FROM TB_STOKTABLO WHERE SIRKET = :KOD"), {{"KOD", c.str("YIL")}});
  if (yil.isNull()) reddet(proc, QStringLiteral("Stok yılı bulunamadı: %1").arg(c.str("YIL").left(40)));
  return db::value::integer(yil);
}

db::RowSetPtr hareketler(ProcContext& c, const char* proc, const QString& cari) {
  const int yil = stokYili(c, proc);
  QString pls = c.str("PLASIYERKODU").trimmed();
  if (c.oturumTipi() == 1) pls = plasiyerKapsami(c, proc, "PLASIYERKODU");
  else if (c.oturumTipi() < 0) reddet(proc);
  return c.select(
      QStringLiteral(
          "SELECT h.STHAR_TARIH AS STHAR_TARIH, h.FISNO AS FISNO, h.STHAR_HTUR AS STHAR_HTUR, h.STHAR_NF AS STHAR_NF,"
          " ROUND(h.STHAR_NF * (1 + h.STHAR_KDV / 100.0), 2) AS KDVLI, h.STHAR_DOVTIP AS STHAR_DOVTIP,"
          " h.STHAR_DOVFIAT AS STHAR_DOVFIAT, h.SUBE_KODU AS SUBE_KODU, h.DEPO_KODU AS DEPO_KODU,"
          " CASE WHEN h.STHAR_GCKOD = 'G' THEN h.STHAR_GCMIK ELSE 0 END AS CLC_GIRIS_MIK,"
          " CASE WHEN h.STHAR_GCKOD = 'G' THEN 0 ELSE h.STHAR_GCMIK END AS CLC_CIKIS_MIK,"
          " SUM(CASE WHEN h.STHAR_GCKOD = 'G' THEN h.STHAR_GCMIK ELSE -h.STHAR_GCMIK END)"
          "   OVER (ORDER BY h.STHAR_TARIH, h.INCKEYNO) AS YBAKIYE,"
          " CASE WHEN h.STHAR_HTUR = 'A' THEN 'Devir' ELSE IFNULL(c.CARI_ISIM, h.STHAR_CARIKOD) END AS ACIKLAMA,"
          " CASE WHEN h.STHAR_GCKOD = 'G' THEN h.STHAR_GCMIK ELSE -h.STHAR_GCMIK END AS BAKIYE,"
          " h.STHAR_GCKOD AS STHAR_GCKOD, h.STHAR_BF AS STHAR_BF, h.STHAR_KDV AS STHAR_KDV,"
          " h.PLASIYER_KODU AS PLASIYER_KODU, h.EKALAN AS STHAR_ACIKLAMA, h.IRSALIYE_NO AS IRSALIYE_NO,"
          " h.IRSALIYE_TARIH AS IRSALIYE_TARIH, h.STHAR_SATISK AS STHAR_SATISK1, h.STHAR_SATISK2 AS STHAR_SATISK2,"
          " h.STRA_SATISK3 AS STRA_SATISK3, h.STRA_SATISK4 AS STRA_SATISK4, h.STRA_SATISK5 AS STRA_SATISK5,"
          " h.STRA_SATISK6 AS STRA_SATISK6, h.STHAR_MALFISK AS STHAR_MALFISK, h.STHAR_ODEGUN AS STHAR_ODEGUN,"
          " h.S_YEDEK2 AS S_YEDEK2"
          " FROM TBLSTHAR h LEFT JOIN tb_carisabit c ON c.CARI_KOD = h.STHAR_CARIKOD"
          " WHERE h.STOK_KODU = :STOK AND h.STHAR_TARIH >= :BAS AND h.STHAR_TARIH < :SON"
          " AND (:CARI = '' OR h.STHAR_CARIKOD = :CARI) AND (:PLS = '' OR h.PLASIYER_KODU = :PLS)"
          " ORDER BY h.STHAR_TARIH, h.INCKEYNO"),
      {{"STOK", c.str("STOKKODU")}, {"BAS", iso(QDate(yil, 1, 1))}, {"SON", iso(QDate(yil + 1, 1, 1))},
       {"CARI", cari}, {"PLS", pls}});
}

db::RowSetPtr cariStokHareket(ProcContext& c) {
  const QString cari = c.oturumTipi() == 0 ? cariKapsami(c, "ap_GetCariStokHareket") : c.str("CARIKOD").trimmed();
  // A customer window without an account would read everybody's movements.
  if (cari.isEmpty()) reddet("ap_GetCariStokHareket");
  return hareketler(c, "ap_GetCariStokHareket", cari);
}

// SUBEKODU 0: every branch, as the general window asks for it.
db::RowSetPtr stokHareket(ProcContext& c) { return hareketler(c, "ap_GetStokHareket", QString()); }

}  // namespace

void registerRaporProcs(ProcRegistry& r) {
  using db::ftDateTime;
  using db::ftInteger;
  r.add({"ap_BUGUNGIREN", {"CARIKOD", {"ILK", ftDateTime}, {"SON", ftDateTime}}, bugunGiren});
  r.add({"ap_BUGUNCIKAN", {"CARIKOD", {"ILK", ftDateTime}, {"SON", ftDateTime}}, bugunCikan});
  r.add({"ap_CokSatan", {"CARIKOD"}, cokSatan});
  r.add({"ap_CariMarkaAnaliz", {"CARIKOD", {"STARTMONTH", ftInteger}, {"ENDMONTH", ftInteger}}, cariMarkaAnaliz});
  r.add({"ap_CariMarkaAnalizDetay", {"CARIKOD", {"STARTMONTH", ftInteger}, {"ENDMONTH", ftInteger}},
         cariMarkaAnalizDetay});
  r.add({"ap_AlinanUrunler", {"CARIKOD"}, alinanUrunler});
  r.add({"ap_SiparisAnaliz", {"PLASIYERKODU", {"BASLANGIC", ftDateTime}, {"BITIS", ftDateTime}}, siparisAnaliz});
  r.add({"ap_SiparisAnalizDetay", {"PLASIYERKODU", {"BASLANGIC", ftDateTime}, {"BITIS", ftDateTime}},
         siparisAnalizDetay});
  r.add({"ap_HareketsizStok", {"CARIKOD", {"DAY", ftInteger}}, hareketsizStok});
  r.add({"ap_FiyatiDegisen", {"CARIKOD", {"DAY", ftInteger}}, fiyatiDegisen});
  r.add({"ap_PlasiyerPrim", {"PLASIYERKODU", {"BASLAMA", ftDateTime}, {"BITIS", ftDateTime}}, plasiyerPrim});
  r.add({"ap_PlsMarkaAnaliz", {"PLASIYERKODU", {"STARTMONTH", ftInteger}, {"ENDMONTH", ftInteger}}, plsMarkaAnaliz});
  r.add({"ap_AramaSorgulama", {"PLAKODU", {"BASTARIH", ftDateTime}, {"BITTARIH", ftDateTime}}, aramaSorgulama});
  r.add({"ap_KritikStok", {}, kritikStok});
  r.add({"ap_MarkaAlisAnaliz", {{"STARTMONTH", ftInteger}, {"ENDMONTH", ftInteger}}, markaAlisAnaliz});
  r.add({"ap_GetCariStokHareket", {"STOKKODU", "CARIKOD", "YIL", "PLASIYERKODU"}, cariStokHareket});
  r.add({"ap_GetStokHareket", {"STOKKODU", {"SUBEKODU", ftInteger}, "YIL", "PLASIYERKODU"}, stokHareket});
}

}  // namespace standin
