// Procedures of the basket: the stock information of one product for a customer, the basket view
// with its totals, deleting, moving and copying lines, and the small lookups of the stock hints.
//
// Prices follow the search's rules (ap_Liste): the general discounts 1-3 and 7 by the customer's
// discount group and the brand, 4 and 6 from the product, 5 from a percent campaign, and a
// net-price campaign that sets the net price itself. A basket line adds the salesman's extra
// discount (cep_isk) on top of that net price; a special price (OZELFIYAT > 0) replaces it.
#include "server/procs/BasketProcs.h"

#include "server/Procedures.h"

#include "core/db/DbError.h"

namespace standin {
namespace {

// The net price of product s for the discount group :IG (rows: s TB_STOKSABIT, k TB_KAMPANYA,
// i TB_ISKONTO).
#define KAVLENA_NET_FIAT                                                                                     \
  "(CASE WHEN k.KAMPANYA = 1 THEN k.KAMPANYA_FIAT ELSE s.LISTE_FIAT * (1 - IFNULL(i.ORAN1, 0) / 100.0)"         \
  " * (1 - IFNULL(i.ORAN2, 0) / 100.0) * (1 - IFNULL(i.ORAN3, 0) / 100.0) * (1 - s.ORAN4 / 100.0)"            \
  " * (1 - (CASE WHEN k.KAMPANYA = 2 THEN k.KAMPANYA_ORAN ELSE 0 END) / 100.0) * (1 - s.ORAN6 / 100.0)"        \
  " * (1 - IFNULL(i.ORAN7, 0) / 100.0) END)"
const char* const kNetFiat = "round(" KAVLENA_NET_FIAT ", 2)";
// The net price with VAT, rounded once from the unrounded net price.
const char* const kKdvliNetFiat = "round(" KAVLENA_NET_FIAT " * (1 + s.KDV_ORANI / 100.0), 2)";
#undef KAVLENA_NET_FIAT

const char* const kFiyatBirlesim =
    " LEFT JOIN TB_STOKBAKIYE b ON b.STOK_KODU = s.STOK_KODU"
    " LEFT JOIN TB_KAMPANYA k ON k.STOK_KODU = s.STOK_KODU"
    " LEFT JOIN TB_ISKONTO i ON i.ISKONTO_GRUBU = :IG AND i.MARKA = s.MARKA";

QVariant iskontoGrubu(ProcContext& c, const QString& cari) {
  return c.scalar(QStringLiteral("SELECT ISKONTO_GRUBU FROM tb_carisabit WHERE CARI_KOD = :K"), {{"K", cari}});
}

db::RowSetPtr apStokBilgiGetir(ProcContext& c) {
  const QString sql = QStringLiteral(
                          "SELECT s.STOK_ADI AS STOK_ADI, s.LISTE_FIAT AS LISTE_FIAT, %1 AS NETMALIYET,"
                          " %2 AS KDVNETMALIYET,"
                          " b.STOK_DURUM AS STOK_DURUM, b.STOK_DURUM1 AS STOK_DURUM1, b.STOK_DURUM2 AS STOK_DURUM2,"
                          " IFNULL(b.TSTOKDURUM, 0) AS TSTOKDURUM, s.BR1_PAYDA AS BR1_PAYDA, s.BR2_PAYDA AS BR2_PAYDA,"
                          " s.IMG AS IMG, s.OLCU_BR1 AS OLCU_BR1, CAST(s.KISIT AS INTEGER) AS KISIT, s.UYARI AS UYARI"
                          " FROM TB_STOKSABIT s")
                          .arg(QLatin1String(kNetFiat), QLatin1String(kKdvliNetFiat)) +
                      QLatin1String(kFiyatBirlesim) + QStringLiteral(" WHERE s.STOK_KODU = :STOK");
  const QString cari = c.str("CARIKOD").trimmed();
  return c.select(sql, {{"STOK", c.str("STOK_KODU").trimmed()}, {"IG", iskontoGrubu(c, cari)}});
}

}  // namespace

// The lines of the customer :C in the scope (a line whose product left the catalogue stays
// visible, so that it can be deleted) (:TUMU 1: all; else the writer :PM, :PK, :T), with
// the line's net price NET, its VAT rate and the general-discount price ISKFIAT.
QString sepetSatirlari() {
  return QStringLiteral(
             "SELECT t.inckeyno AS INCKEYNO, t.sp_onay AS sp_onay, t.stok_kodu AS stok_kodu, s.STOK_ADI AS STOK_ADI,"
             " s.IMG AS IMG, t.sp_not AS sp_not, t.kayit_id AS sepet_kayit, s.URETICI_KODU AS uretici_kodu,"
             " t.kayit_zamani AS kayit_zamani, s.MARKA AS marka,"
             " CASE WHEN s.MUADILID = 0 THEN '0'"
             "      WHEN EXISTS (SELECT 1 FROM TB_STOKSABIT m JOIN TB_STOKBAKIYE mb ON mb.STOK_KODU = m.STOK_KODU"
             "                   WHERE m.MUADILID = s.MUADILID AND m.rowid <> s.rowid AND mb.STOK_BAKIYE > 0) THEN '1'"
             "      WHEN EXISTS (SELECT 1 FROM TB_STOKSABIT m WHERE m.MUADILID = s.MUADILID AND m.rowid <> s.rowid)"
             "      THEN '2' ELSE '0' END AS muadil, s.MUADILID AS muadil_kod, t.miktar AS miktar,"
             " b.STOK_DURUM AS stok_durum, b.STOK_DURUM1 AS stok_durum1, b.STOK_DURUM2 AS stok_durum2,"
             " NULL AS stok_durum3, IFNULL(b.TSTOKDURUM, 0) AS TSTOKDURUM, IFNULL(b.STOK_BAKIYE, 0) AS STOK_BAKIYE,"
             " IFNULL(b.STOK_BAKIYE1, 0) AS STOK_BAKIYE1, IFNULL(b.STOK_BAKIYE2, 0) AS STOK_BAKIYE2,"
             " IFNULL(b.STOK_BAKIYE3, 0) AS STOK_BAKIYE3, s.OLCU_BR1 AS olcu_br1, s.LISTE_FIAT AS Liste_fiat,"
             " IFNULL(i.ORAN1, 0) AS ORAN1, IFNULL(i.ORAN2, 0) AS ORAN2, IFNULL(i.ORAN3, 0) AS ORAN3,"
             " s.ORAN4 AS ORAN4, CASE WHEN k.KAMPANYA = 2 THEN k.KAMPANYA_ORAN ELSE 0 END AS ORAN5,"
             " s.ORAN6 AS ORAN6, IFNULL(i.ORAN7, 0) AS ORAN7, t.cep_isk AS cep_isk, t.OZELFIYAT AS OZELFIYAT,"
             " CASE WHEN t.OZELFIYAT > 0 THEN t.OZELFIYAT ELSE round(%1 * (1 - t.cep_isk / 100.0), 2) END AS NET,"
             " round(s.LISTE_FIAT * (1 - IFNULL(i.ORAN1, 0) / 100.0) * (1 - IFNULL(i.ORAN2, 0) / 100.0)"
             "   * (1 - IFNULL(i.ORAN3, 0) / 100.0), 2) AS ISKFIAT,"
             " s.KDV_ORANI AS KDV_ORANI, s.RAF_KODU AS raf_kodu, IFNULL(k.KAMPANYA, 0) AS KAMPANYA, s.RENK AS RENK1"
             " FROM tb_sepet t LEFT JOIN TB_STOKSABIT s ON s.STOK_KODU = t.stok_kodu")
             .arg(QLatin1String(kNetFiat)) +
         QLatin1String(kFiyatBirlesim) +
         QStringLiteral(
             " WHERE t.cari_kodu = :C AND (:TUMU = 1 OR (t.plasiyermi = :PM AND IFNULL(t.plasiyer_kodu, '') = :PK"
             " AND t.terminal_no = :T))");
}

QVariantMap kapsam(ProcContext& c) {
  const QString cari = c.str("CARIKOD").trimmed();
  return {{"C", cari},
          {"TUMU", c.boolean("TUMU") ? 1 : 0},
          {"PM", c.str("PLASIYERMI").trimmed()},
          {"PK", c.str("PLASIYERKODU").trimmed()},
          {"T", c.integer("TERMINALNO")},
          {"IG", iskontoGrubu(c, cari)}};
}

namespace {

// The basket view; the outputs are the totals of the ticked lines of the scope.
db::RowSetPtr apSepet(ProcContext& c) {
  const QVariantMap p = kapsam(c);
  const QString satirlar = sepetSatirlari();
  auto toplam = c.select(QStringLiteral("SELECT IFNULL(SUM(Liste_fiat * miktar), 0), IFNULL(SUM(NET * miktar), 0),"
                                        " IFNULL(SUM((ISKFIAT - NET) * miktar), 0),"
                                        " IFNULL(SUM(NET * miktar * KDV_ORANI / 100.0), 0)"
                                        " FROM (") +
                             satirlar + QStringLiteral(") WHERE sp_onay = 1"),
                         p);
  toplam->fetchAll();
  const double brut = toplam->value(0, 0).toDouble(), net = toplam->value(0, 1).toDouble();
  c.setOut("BRUTTUTAR", brut);
  c.setOut("TOPLAMISK", brut - net);
  c.setOut("SATIRISK", toplam->value(0, 2).toDouble());
  c.setOut("KDV", toplam->value(0, 3).toDouble());
  return c.select(QStringLiteral("SELECT *, round(NET, 3) AS NETMALIYET,"
                                 " round(NET * (1 + KDV_ORANI / 100.0), 3) AS KDVNETMALIYET,"
                                 " round(NET * miktar, 2) AS NETTOPLAM,"
                                 " round(NET * miktar * (1 + KDV_ORANI / 100.0), 2) AS KDVLINETTOPLAM FROM (") +
                      satirlar + QStringLiteral(") ORDER BY kayit_zamani, INCKEYNO"),
                  p);
}

// What the current stock can satisfy of the ticked lines of the scope.
db::RowSetPtr apSepetKarsilanabilirTutar(ProcContext& c) {
  return c.select(QStringLiteral("SELECT round(IFNULL(SUM(NET * MIN(miktar, MAX(STOK_BAKIYE, 0))), 0), 2) AS TOPLAMTUTAR,"
                                 " round(IFNULL(SUM(NET * MIN(miktar, MAX(STOK_BAKIYE, 0)) * KDV_ORANI / 100.0), 0), 2)"
                                 " AS KDVTUTAR FROM (") +
                      sepetSatirlari() + QStringLiteral(") WHERE sp_onay = 1"),
                  kapsam(c));
}

db::RowSetPtr apSepetDelete(ProcContext& c) {
  QVariantMap p = kapsam(c);
  p.remove("IG");
  c.exec(QStringLiteral("DELETE FROM tb_sepet WHERE cari_kodu = :C AND (:TUMU = 1 OR (plasiyermi = :PM"
                        " AND IFNULL(plasiyer_kodu, '') = IFNULL(:PK, '') AND terminal_no = :T))"),
         p);
  return nullptr;
}

db::RowSetPtr apSepetDeleteID(ProcContext& c) {
  c.exec(QStringLiteral("DELETE FROM tb_sepet WHERE inckeyno = :K"), {{"K", c.integer("KEY")}});
  return nullptr;
}

// Adds :M pieces of :S to the basket of :C: onto the customer's line of the product when there
// is one (the basket keeps one line per customer and product), else as a new line.
void sepeteKat(ProcContext& c, QVariantMap satir) {
  const int n = c.exec(QStringLiteral("UPDATE tb_sepet SET miktar = miktar + :M WHERE cari_kodu = :C AND stok_kodu = :S"),
                       {{"M", satir.value("M")}, {"C", satir.value("C")}, {"S", satir.value("S")}});
  if (n > 0) return;
  c.exec(QStringLiteral("INSERT INTO tb_sepet (cari_kodu, stok_kodu, miktar, plasiyermi, plasiyer_kodu, terminal_no,"
                        " cep_isk, kayit_id, sp_not, OZELFIYAT, sp_onay)"
                        " VALUES (:C, :S, :M, :PM, :PK, :T, :ISK, :KID, :NOT, :OZ, :ONAY)"),
         satir);
}

// Moves the ticked lines of the old customer (all of them, or those the user :PK wrote) to the
// new customer; a product the new basket already holds takes the moved quantity onto its line.
db::RowSetPtr apSepetCariDegisim(ProcContext& c) {
  const QString eski = c.str("EskiCariKod").trimmed(), yeni = c.str("YeniCariKod").trimmed();
  if (eski.isEmpty() || yeni.isEmpty() || eski.compare(yeni, Qt::CaseInsensitive) == 0) return nullptr;
  if (!c.scalar(QStringLiteral("SELECT 1 FROM tb_carisabit WHERE CARI_KOD = :K"), {{"K", yeni}}).isValid())
    throw db::DbError(QStringLiteral("ap_SepetCariDegisim"), QStringLiteral("Cari bulunamadı: ") + yeni);
  auto rows = c.select(QStringLiteral("SELECT inckeyno, stok_kodu, miktar, plasiyermi, plasiyer_kodu, terminal_no,"
                                      " cep_isk, kayit_id, sp_not, OZELFIYAT FROM tb_sepet"
                                      " WHERE cari_kodu = :C AND sp_onay = 1 AND (:TUMU = 1 OR IFNULL(kayit_id, '') = :PK)"),
                       {{"C", eski}, {"TUMU", c.boolean("TumSepet") ? 1 : 0}, {"PK", c.str("PLASIYERKODU").trimmed()}});
  rows->fetchAll();
  for (int r = 0; r < rows->fetchedCount(); ++r) {
    auto v = [&](int col) { return rows->value(r, col); };
    c.exec(QStringLiteral("DELETE FROM tb_sepet WHERE inckeyno = :K"), {{"K", v(0)}});
    sepeteKat(c, {{"C", yeni}, {"S", v(1)}, {"M", v(2)}, {"PM", v(3)}, {"PK", v(4)}, {"T", v(5)}, {"ISK", v(6)},
                  {"KID", v(7)}, {"NOT", v(8)}, {"OZ", v(9)}, {"ONAY", 1}});
  }
  return nullptr;
}

// Copies the lines of a program order into its customer's basket.
db::RowSetPtr apSiparisToSepet(ProcContext& c) {
  const QVariant cari =
      c.scalar(QStringLiteral("SELECT CARI_KODU FROM tb_siparis WHERE SIPARIS_NO = :N"), {{"N", c.integer("SIPNO")}});
  if (!cari.isValid()) return nullptr;
  auto rows = c.select(QStringLiteral("SELECT STOK_KODU, MIKTAR, CEP_ISK, OZELFIYAT, SP_NOT FROM tb_siparisdetay"
                                      " WHERE SIPARIS_NO = :N ORDER BY INCKEYNO"),
                       {{"N", c.integer("SIPNO")}});
  rows->fetchAll();
  for (int r = 0; r < rows->fetchedCount(); ++r)
    sepeteKat(c, {{"C", cari}, {"S", rows->value(r, 0)}, {"M", rows->value(r, 1)}, {"PM", c.str("PLASIYERMI")},
                  {"PK", c.str("PLASIYERKODU")}, {"T", c.integer("TERMINALNO")}, {"ISK", rows->value(r, 2)},
                  {"KID", c.str("KAYITID")}, {"NOT", rows->value(r, 4)}, {"OZ", rows->value(r, 3)}, {"ONAY", 0}});
  return nullptr;
}

// Every basket line of a product across customers.
db::RowSetPtr apStokSepetListesi(ProcContext& c) {
  return c.select(QStringLiteral("SELECT t.kayit_zamani AS KAYIT_ZAMANI, t.stok_kodu AS STOK_KODU, s.STOK_ADI AS STOK_ADI,"
                                 " k.CARI_ISIM AS CARI_ISIM, t.miktar AS MIKTAR, t.terminal_no AS TERMINAL_NO,"
                                 " t.kayit_id AS KAYIT_ID, t.plasiyermi AS PLASIYERMI, t.sp_not AS SP_NOT"
                                 " FROM tb_sepet t LEFT JOIN TB_STOKSABIT s ON s.STOK_KODU = t.stok_kodu"
                                 " LEFT JOIN tb_carisabit k ON k.CARI_KOD = t.cari_kodu"
                                 " WHERE t.stok_kodu = :K ORDER BY t.kayit_zamani DESC"),
                  {{"K", c.str("STOKKODU").trimmed()}});
}

// The quantity of a product still open on the customer's orders in the ERP.
db::RowSetPtr apBekleyenSiparisMiktar(ProcContext& c) {
  return c.select(QStringLiteral("SELECT IFNULL(SUM(STHAR_GCMIK - FIRMA_DOVTUT), 0) AS MIKTAR FROM TBLSIPATRA"
                                 " WHERE STOK_KODU = :K AND STHAR_ACIKLAMA = :C AND STHAR_GCKOD = 'C'"
                                 " AND STHAR_HTUR = 'H' AND STHAR_GCMIK > FIRMA_DOVTUT"),
                  {{"K", c.str("STOKKODU").trimmed()}, {"C", c.str("CARIKODU").trimmed()}});
}

}  // namespace

void registerBasketProcs(ProcRegistry& r) {
  const QVector<ProcParam> kapsamParams = {"CARIKOD", "PLASIYERMI", "PLASIYERKODU", {"TERMINALNO", db::ftInteger},
                                           {"TUMU", db::ftBoolean}};
  QVector<ProcParam> sepetParams = kapsamParams;
  for (const char* out : {"BRUTTUTAR", "SATIRISK", "TOPLAMISK", "KDV"})
    sepetParams.append({out, db::ftFloat, db::pdOutput});
  r.add({"ap_StokBilgiGetir", {"STOK_KODU", "CARIKOD"}, apStokBilgiGetir});
  r.add({"ap_Sepet", sepetParams, apSepet});
  r.add({"ap_SepetKarsilanabilirTutar", kapsamParams, apSepetKarsilanabilirTutar});
  r.add({"ap_SepetDelete", kapsamParams, apSepetDelete});
  r.add({"ap_SepetDeleteID", {{"KEY", db::ftInteger}}, apSepetDeleteID});
  r.add({"ap_SepetCariDegisim", {"EskiCariKod", "YeniCariKod", "PLASIYERKODU", {"TumSepet", db::ftBoolean}},
         apSepetCariDegisim});
  r.add({"ap_SiparisToSepet",
         {{"SIPNO", db::ftInteger}, "PLASIYERMI", "PLASIYERKODU", {"TERMINALNO", db::ftInteger}, "KAYITID"},
         apSiparisToSepet});
  r.add({"ap_StokSepetListesi", {"STOKKODU"}, apStokSepetListesi});
  r.add({"ap_BekleyenSiparisMiktar", {"STOKKODU", "CARIKODU"}, apBekleyenSiparisMiktar});
}

}  // namespace standin

namespace standin {

QString netFiatSecimi() {
  return QStringLiteral("%1 AS NETMALIYET, %2 AS KDVNETMALIYET").arg(QLatin1String(kNetFiat), QLatin1String(kKdvliNetFiat));
}
QString fiyatBirlesimi() { return QLatin1String(kFiyatBirlesim); }
QVariant iskontoGrubuOf(ProcContext& c, const QString& cariKodu) { return iskontoGrubu(c, cariKodu.trimmed()); }

}  // namespace standin
