// Procedures of sending an order and paying by card: the shipping types, the question whether
// the order is paid first, the order save, payment and return requests, the card payments
// reported by the payment site, and the staff's notice of a new payment.
//
// The order save repeats the client's refusal rules (rights, minimum amount, customer locks)
// because a client cannot be trusted to have run them; the amount to pay is always worked out
// here from the basket, never taken from the caller.
#include "core/db/DbError.h"
#include "server/Procedures.h"
#include "server/procs/BasketProcs.h"

namespace standin {
namespace {

QString ayar(ProcContext& c, const char* kolon) {
  return db::value::str(
      c.scalar(QStringLiteral("SELECT %1 FROM tb_ayarlar LIMIT 1").arg(QLatin1String(kolon))));
}
bool ayarVar(ProcContext& c, const char* kolon) { return ayar(c, kolon).toInt() != 0; }

// The total with VAT of the ticked lines of the scope described by the call.
double isaretliToplam(ProcContext& c, const QVariantMap& kapsamDegerleri, int* satirSayisi = nullptr) {
  auto r = c.select(QStringLiteral("SELECT IFNULL(SUM(round(NET * miktar * (1 + KDV_ORANI / 100.0), 2)), 0), COUNT(*)"
                                   " FROM (") +
                        sepetSatirlari() + QStringLiteral(") WHERE sp_onay = 1"),
                    kapsamDegerleri);
  r->fetchAll();
  if (satirSayisi) *satirSayisi = r->value(0, 1).toInt();
  return r->value(0, 0).toDouble();
}

bool onceOdemeli(ProcContext& c, const QString& cari) {
  return db::value::integer(c.scalar(QStringLiteral("SELECT POS_ONCE_ODEME FROM tb_carisabit WHERE CARI_KOD = :K"),
                                     {{"K", cari}})) != 0;
}

[[noreturn]] void reddet(const char* proc, const QString& metin) {
  throw db::DbError(QString::fromLatin1(proc), metin);
}

// The refusals of an order: the customer's right to order at the terminal, the customer locks,
// the minimum amount for customer users, and at least one ticked line.
void siparisDenetle(ProcContext& c, const char* proc, const QVariantMap& kapsamDegerleri) {
  const QString cari = kapsamDegerleri.value("C").toString();
  const bool plasiyer = kapsamDegerleri.value("PM").toString() == QLatin1String("E");
  if (!c.scalar(QStringLiteral("SELECT 1 FROM tb_carisabit WHERE CARI_KOD = :K"), {{"K", cari}}).isValid())
    reddet(proc, QStringLiteral("Cari bulunamadı: ") + cari);
  if (!plasiyer) {
    const QVariant yetki = c.scalar(QStringLiteral("SELECT SIPARIS_GECME FROM TB_CARIYETKI WHERE CARI_KOD = :K"
                                                   " AND TERMINALNO IN (:T, 0) ORDER BY TERMINALNO DESC LIMIT 1"),
                                    {{"K", cari}, {"T", kapsamDegerleri.value("T")}});
    if (yetki.isValid() && db::value::integer(yetki) == 0)
      reddet(proc, QStringLiteral("Sipariş gönderme yetkiniz bulunmamaktadır."));
  }
  const QString durum =
      db::value::str(c.scalar(QStringLiteral("SELECT CARIDURUM FROM tb_carisabit WHERE CARI_KOD = :K"), {{"K", cari}}));
  if (ayarVar(c, "FATURA_KILIT") && durum == QLatin1String("B")) reddet(proc, ayar(c, "FATURA_MESAJ"));
  if (ayarVar(c, "TUM_KILIT") && durum == QLatin1String("C")) reddet(proc, ayar(c, "TUM_MESAJ"));
  int satir = 0;
  const double toplam = isaretliToplam(c, kapsamDegerleri, &satir);
  if (satir == 0) reddet(proc, QStringLiteral("Sepette işaretli ürün bulunmamaktadır."));
  if (!plasiyer && ayarVar(c, "IS_SIPARISLIMIT") && toplam < ayar(c, "SIPARIS_LIMITTUTAR").toDouble())
    reddet(proc, ayar(c, "SIPARIS_LIMITMESAJ"));
}

// The shipping types the customer may choose; the first row stands for no choice. SEVK_DETAY
// tells when the customer last ordered with that type.
db::RowSetPtr apCariSepetSevkTipiGetir(ProcContext& c) {
  return c.select(
      QStringLiteral(
          "SELECT SEVK_TIPI, SEVK_ACIKLAMA, SEVK_DETAY FROM ("
          " SELECT 'SEÇİNİZ' AS SEVK_TIPI, 'Sevk tipi seçilmedi' AS SEVK_ACIKLAMA, '' AS SEVK_DETAY, -1 AS SIRA"
          " UNION ALL SELECT t.SEVK_TIPI, t.SEVK_ACIKLAMA,"
          "  IFNULL((SELECT substr(MAX(s.TARIH), 1, 16) FROM tb_siparis s WHERE s.CARI_KODU = :C"
          "          AND s.SEVKFIRMA = t.SEVK_TIPI), ''), t.SIRA"
          "  FROM tb_sevktipi t WHERE :TIP = 1 OR t.PLASIYER_OZEL = 0)"
          " ORDER BY SIRA"),
      {{"C", c.str("CARIKOD").trimmed()}, {"TIP", c.boolean("TIP") ? 1 : 0}});
}

// Whether the customer pays the ticked lines by card before the order is taken, and how much.
db::RowSetPtr apOdemeyeYonlendir(ProcContext& c) {
  const QString cari = c.str("CARIKOD").trimmed();
  const bool gerekli = !c.boolean("PLASIYERMI") && onceOdemeli(c, cari);
  double tutar = 0;
  if (gerekli) {
    QVariantMap k{{"C", cari}, {"TUMU", 1}, {"PM", QString()}, {"PK", QString()}, {"T", 0},
                  {"IG", c.scalar(QStringLiteral("SELECT ISKONTO_GRUBU FROM tb_carisabit WHERE CARI_KOD = :K"),
                                  {{"K", cari}})}};
    tutar = isaretliToplam(c, k);
  }
  return c.select(QStringLiteral("SELECT :G AS ODEME, :TUTAR AS TUTAR"), {{"G", gerekli ? 1 : 0}, {"TUTAR", tutar}});
}

// Turns the ticked lines of the scope into one order and takes them out of the basket. Runs
// under the caller's savepoint: a refusal or a failure leaves no part of the order behind.
db::RowSetPtr apSiparisKaydetDepo(ProcContext& c) {
  const char* proc = "ap_SiparisKaydetDepo";
  const QVariantMap k = kapsam(c);
  siparisDenetle(c, proc, k);
  if (k.value("PM").toString() != QLatin1String("E") && onceOdemeli(c, k.value("C").toString()))
    reddet(proc, QStringLiteral("Bu sipariş için önce Sanal Pos ile ödeme yapılmalıdır."));
  const QString cari = k.value("C").toString();
  const QVariant sube = c.str("SUBEKODU").trimmed().isEmpty() ? QVariant(0) : QVariant(c.str("SUBEKODU").toInt());
  c.exec(QStringLiteral("INSERT INTO tb_siparis (CARI_KODU, KAYIT_CARIKODU, PLASIYERMI, PLASIYER_KODU, KOSUL_KODU,"
                        " TERMINAL_NO, KAYIT_ID, SIPARIS_NOT, SEVKTIPI, SEVKFIRMA, ISNAKLIYE, SUBE_KODU, DEPO_KODU,"
                        " GONDEREN_ID)"
                        " VALUES (:C, :C, :PM, :PK, (SELECT KOSUL_KODU FROM tb_carisabit WHERE CARI_KOD = :C), :T, :ID,"
                        " :NOT, :ST, :SF, :N, :SUBE, :DEPO, :ID)"),
         {{"C", cari}, {"PM", k.value("PM").toString() == QLatin1String("E") ? "E" : "H"}, {"PK", k.value("PK")},
          {"T", k.value("T")}, {"ID", c.str("GONDERENID")}, {"NOT", c.str("SIPARISNOT")}, {"ST", c.str("SEVKTIPI")},
          {"SF", c.str("SEVKFIRMA")}, {"N", c.boolean("NAKLIYE") ? 1 : 0}, {"SUBE", sube},
          {"DEPO", c.integer("DEPOKODU")}});
  const qint64 no = c.lastInsertId();
  QVariantMap p = k;
  p.insert("NO", no);
  // The line keeps the list price and six discounts whose cascade gives the basket's net price:
  // 1-3 the discount group's, 4 the salesman's extra discount, 5 a percent campaign, and 6 what
  // remains (the product's own discounts, the group's seventh and the rounding). A net-price
  // campaign or a special price is all in the sixth.
  c.exec(QStringLiteral(
             "INSERT INTO tb_siparisdetay (SIPARIS_NO, CARI_KODU, STOK_KODU, MIKTAR, BRUTFIYAT, NETFIYAT, KDV_ORANI,"
             " ISK1, ISK2, ISK3, ISK4, ISK5, ISK6, SP_NOT, CEP_ISK, OZELFIYAT, KAYIT_ID)"
             " SELECT :NO, :C, stok_kodu, miktar, BRUT, NET, KDV, I1, I2, I3, I4, I5,"
             "  CASE WHEN BRUT * (1 - I1 / 100.0) * (1 - I2 / 100.0) * (1 - I3 / 100.0) * (1 - I4 / 100.0)"
             "            * (1 - I5 / 100.0) = 0 THEN 0"
             "       ELSE 100.0 * (1 - NET / (BRUT * (1 - I1 / 100.0) * (1 - I2 / 100.0) * (1 - I3 / 100.0)"
             "            * (1 - I4 / 100.0) * (1 - I5 / 100.0))) END,"
             "  sp_not, cep_isk, OZELFIYAT, sepet_kayit"
             " FROM (SELECT *, CASE WHEN IFNULL(Liste_fiat, 0) > 0 THEN Liste_fiat ELSE NET END AS BRUT,"
             "  IFNULL(KDV_ORANI, 0) AS KDV, CASE WHEN SABIT = 1 THEN 0 ELSE ORAN1 END AS I1,"
             "  CASE WHEN SABIT = 1 THEN 0 ELSE ORAN2 END AS I2, CASE WHEN SABIT = 1 THEN 0 ELSE ORAN3 END AS I3,"
             "  CASE WHEN SABIT = 1 THEN 0 ELSE cep_isk END AS I4, CASE WHEN SABIT = 1 THEN 0 ELSE ORAN5 END AS I5"
             "  FROM (SELECT *, CASE WHEN OZELFIYAT > 0 OR KAMPANYA = 1 OR IFNULL(Liste_fiat, 0) <= 0 THEN 1"
             "   ELSE 0 END AS SABIT FROM (") +
             sepetSatirlari() + QStringLiteral(") WHERE sp_onay = 1)) ORDER BY kayit_zamani, INCKEYNO"),
         p);
  // The header's totals as the order detail works them out again after a change: the VAT on
  // the amount after every discount.
  c.exec(QStringLiteral("UPDATE tb_siparis SET"
                        " BRUT_TOPLAM = (SELECT IFNULL(SUM(BRUTFIYAT * MIKTAR), 0) FROM tb_siparisdetay d"
                        "  WHERE d.SIPARIS_NO = :NO),"
                        " ISKONTO = (SELECT IFNULL(SUM((BRUTFIYAT - NETFIYAT) * MIKTAR), 0) FROM tb_siparisdetay d"
                        "  WHERE d.SIPARIS_NO = :NO),"
                        " KDV = (SELECT IFNULL(SUM(NETFIYAT * MIKTAR * KDV_ORANI / 100.0), 0) FROM tb_siparisdetay d"
                        "  WHERE d.SIPARIS_NO = :NO),"
                        " GENEL_TOPLAM = (SELECT IFNULL(SUM(NETFIYAT * MIKTAR * (1 + KDV_ORANI / 100.0)), 0)"
                        "  FROM tb_siparisdetay d WHERE d.SIPARIS_NO = :NO)"
                        " WHERE SIPARIS_NO = :NO"),
         {{"NO", no}});
  c.exec(QStringLiteral("DELETE FROM tb_sepet WHERE inckeyno IN (SELECT INCKEYNO FROM (") + sepetSatirlari() +
             QStringLiteral(") WHERE sp_onay = 1)"),
         k);
  c.setOut("MESAJ", QStringLiteral(" Sipariş No : %1").arg(no));
  return nullptr;
}

// A payment request: from an order (the ticked lines of the scope, amount worked out here) or the
// direct payment page (note "DIREK POS", no amount: the payer types it on the site).
db::RowSetPtr apOdemeIstekKaydet(ProcContext& c) {
  const QVariantMap k = kapsam(c);
  const bool direk = c.str("SIPARISNOT") == QLatin1String("DIREK POS") && !c.boolean("TUMU") &&
                     c.str("SUBEKODU").isEmpty();
  double tutar = 0;
  if (!direk) {
    int satir = 0;
    tutar = isaretliToplam(c, k, &satir);
    if (satir == 0) reddet("ap_OdemeIstekKaydet", QStringLiteral("Sepette işaretli ürün bulunmamaktadır."));
  }
  c.exec(QStringLiteral("INSERT INTO tb_odemeistek (CARI_KOD, PLASIYERMI, PLASIYER_KODU, TERMINAL_NO, TUMU, SIPARIS_NOT,"
                        " SEVK_TIPI, SEVK_FIRMA, GONDEREN_ID, NAKLIYE, SUBE_KODU, DEPO_KODU, TUTAR)"
                        " VALUES (:C, :PM, :PK, :T, :TUMU, :NOT, :ST, :SF, :ID, :N, :SUBE, :DEPO, :TUTAR)"),
         {{"C", k.value("C")}, {"PM", k.value("PM")}, {"PK", k.value("PK")}, {"T", k.value("T")},
          {"TUMU", k.value("TUMU")}, {"NOT", c.str("SIPARISNOT")}, {"ST", c.str("SEVKTIPI")},
          {"SF", c.str("SEVKFIRMA")}, {"ID", c.str("GONDERENID")}, {"N", c.real("NAKLIYE")},
          {"SUBE", c.str("SUBEKODU")}, {"DEPO", c.str("DEPOKODU")}, {"TUTAR", tutar}});
  c.setOut("ODEMENO", c.lastInsertId());
  return nullptr;
}

// The oldest card payment not yet reported to the staff, reported once: it is marked in the same
// call that returns it.
db::RowSetPtr apPosMessage(ProcContext& c) {
  const QVariant no = c.scalar(QStringLiteral("SELECT MIN(ISLEMNO) FROM tb_sanalpos_odeme WHERE BILDIRILDI = 0"));
  if (!no.isValid() || no.isNull())
    return c.select(QStringLiteral("SELECT CARI_KOD, CARI_KOD AS CARI_ISIM, TUTAR FROM tb_sanalpos_odeme WHERE 0"));
  c.exec(QStringLiteral("UPDATE tb_sanalpos_odeme SET BILDIRILDI = 1 WHERE ISLEMNO = :N"), {{"N", no}});
  return c.select(QStringLiteral("SELECT p.CARI_KOD AS CARI_KOD, IFNULL(k.CARI_ISIM, '') AS CARI_ISIM, p.TUTAR AS TUTAR"
                                 " FROM tb_sanalpos_odeme p LEFT JOIN tb_carisabit k ON k.CARI_KOD = p.CARI_KOD"
                                 " WHERE p.ISLEMNO = :N"),
                  {{"N", no}});
}

const char* const kMakbuzKolonlari =
    "SELECT p.ISLEMTARIHI AS ISLEMTARIHI, p.BANKAADI AS BANKAADI, p.TAKSITSAYISI AS TAKSITSAYISI,"
    " p.KARTUZERINDEKIISIM AS KARTUZERINDEKIISIM, p.CepTelefonu AS CepTelefonu, p.ONAYKODU AS ONAYKODU,"
    " p.ISLEMNO AS ISLEMNO, p.KOMISYONLUTUTAR AS KOMISYONLUTUTAR, p.CARI_KOD AS CARI_KOD,"
    " IFNULL(k.CARI_ISIM, '') AS CARI_ISIM, p.KARTNO AS KARTNO, p.TUTAR AS TUTAR, p.IPADRES AS IPADRES"
    " FROM tb_sanalpos_odeme p LEFT JOIN tb_carisabit k ON k.CARI_KOD = p.CARI_KOD";

db::RowSetPtr apBankaMakbuz(ProcContext& c) {
  return c.select(QLatin1String(kMakbuzKolonlari) + QStringLiteral(" WHERE p.CARI_KOD = :K ORDER BY p.ISLEMTARIHI, p.ISLEMNO"),
                  {{"K", c.str("KOD").trimmed()}});
}

// The card payments of a salesman's customers (every customer's without a salesman) between two
// days, both included.
db::RowSetPtr apSanalPOSOdeme(ProcContext& c) {
  const QVariant pk = c.in("PLASIYERKODU");
  return c.select(QLatin1String(kMakbuzKolonlari) +
                      QStringLiteral(" WHERE (:PK IS NULL OR :PK = '' OR k.PLASIYER_KODU = :PK)"
                                     " AND substr(p.ISLEMTARIHI, 1, 10) BETWEEN substr(:B, 1, 10) AND substr(:E, 1, 10)"
                                     " ORDER BY p.ISLEMTARIHI, p.ISLEMNO"),
                  {{"PK", pk.isNull() ? QVariant() : QVariant(db::value::str(pk).trimmed())},
                   {"B", storedForm(c.in("BASLAMA"))},
                   {"E", storedForm(c.in("BITIS"))}});
}

db::RowSetPtr apIadeIstekKaydet(ProcContext& c) {
  c.exec(QStringLiteral("INSERT INTO tb_iadeistek (CARI_KOD, ROLE, KULLID, KULLISIM, PLASIYERMI)"
                        " VALUES (:C, :R, :ID, :AD, :PM)"),
         {{"C", c.str("CARIKOD").trimmed()}, {"R", c.str("ROLE")}, {"ID", c.str("KULLID")}, {"AD", c.str("KULLISIM")},
          {"PM", c.boolean("PLASIYERMI") ? 1 : 0}});
  c.setOut("IADENO", c.lastInsertId());
  return nullptr;
}

}  // namespace

void registerOrderProcs(ProcRegistry& r) {
  using db::ftBoolean, db::ftFloat, db::ftInteger, db::pdOutput;
  r.add({"ap_CariSepetSevkTipiGetir", {"CARIKOD", {"TIP", ftBoolean}}, apCariSepetSevkTipiGetir});
  r.add({"ap_OdemeyeYonlendir",
         {"CARIKOD", {"TUTAR", ftFloat}, {"NAKLIYE", ftBoolean}, {"PLASIYERMI", ftBoolean}},
         apOdemeyeYonlendir});
  r.add({"ap_SiparisKaydetDepo",
         {"CARIKOD", "PLASIYERMI", "PLASIYERKODU", {"TERMINALNO", ftInteger}, {"TUMU", ftBoolean}, "SIPARISNOT",
          "SEVKTIPI", "SEVKFIRMA", {"NAKLIYE", ftBoolean}, "SUBEKODU", {"DEPOKODU", ftInteger},
          {"MESAJ", db::ftString, pdOutput}, "GONDERENID"},
         apSiparisKaydetDepo});
  r.add({"ap_OdemeIstekKaydet",
         {"CARIKOD", "PLASIYERMI", "PLASIYERKODU", {"TERMINALNO", ftInteger}, {"TUMU", ftBoolean}, "SIPARISNOT",
          "SEVKTIPI", "SEVKFIRMA", "GONDERENID", {"NAKLIYE", ftFloat}, "SUBEKODU", "DEPOKODU", {"TUTAR", ftFloat},
          {"ODEMENO", ftInteger, pdOutput}},
         apOdemeIstekKaydet});
  r.add({"ap_PosMessage", {}, apPosMessage});
  r.add({"ap_BankaMakbuz", {"KOD"}, apBankaMakbuz});
  r.add({"ap_SanalPOSOdeme", {"PLASIYERKODU", {"BASLAMA", db::ftDateTime}, {"BITIS", db::ftDateTime}},
         apSanalPOSOdeme});
  r.add({"ap_IadeIstekKaydet",
         {"CARIKOD", "ROLE", "KULLID", "KULLISIM", {"PLASIYERMI", ftBoolean}, {"IADENO", ftInteger, pdOutput}},
         apIadeIstekKaydet});
}

}  // namespace standin
