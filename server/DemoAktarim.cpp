/*
 * Fills the demo database with waiting orders. It reads the customer codes, and the products that
 * have a list price, then writes each order in three steps: a header copied from a customer's row,
 * the requested number of lines priced from list prices through three discounts, and the header
 * totals summed from those lines. Customers are taken in turn. Notes, shipment, discounts and
 * quantities come from an Rng seeded with the options' seed. The returned vector holds the new
 * order numbers in creation order.
 */
#include "server/DemoAktarim.h"

#include "server/DemoData.h"

#include <QSqlQuery>
#include <QStringList>
#include <QVariant>

namespace standin {
namespace {

// Runs the statement with no bound values and collects the first column of every row as text, in
// the query's order.
QStringList column(QSqlDatabase& db, const QString& sql) {
  QSqlQuery q = prepareDemo(db, sql);
  runDemo(q, {}, "waiting orders");
  QStringList out;
  while (q.next()) out << q.value(0).toString();
  return out;
}

const char* const kNotlar[] = {
    "Acil sevk rica olunur.",
    "Faturayı firmamızın merkez adresine kesiniz. Paketler koli bandı ile sağlam kapatılsın, eksik gelen "
    "ürünler ayrıca bildirilecektir. Teslimatı hafta içi mesai saatlerinde yapınız; cumartesi dükkan "
    "kapalıdır. Ödeme vadesi cari hesap şartlarımıza göredir.",
    "",
    "Kampanya fiyatlarından yararlanmak istiyoruz.",
};
const char* const kSevkFirmalari[] = {"ARAS KARGO", "YURTİÇİ KARGO", "ŞUBEDEN TESLİM", "MNG KARGO"};

}  // namespace

QVector<int> createWaitingOrders(QSqlDatabase& db, const BekleyenSiparisSecenekleri& o) {
  Rng rng(o.seed);
  const QStringList cariler = column(db, QStringLiteral("SELECT CARI_KOD FROM tb_carisabit ORDER BY CARI_KOD"));
  const QStringList stoklar = column(
      db, QStringLiteral("SELECT STOK_KODU FROM TB_STOKSABIT WHERE LISTE_FIAT > 0 ORDER BY STOK_KODU"));
  // With no customer, or no product with a list price, no order is written and the vector is
  // empty.
  if (cariler.isEmpty() || stoklar.isEmpty()) return {};

  // The header is an INSERT ... SELECT from the customer's own row, so its condition code comes
  // from there. The last time value is a SQLite modifier that moves the timestamp back from now.
  QSqlQuery baslik = prepareDemo(db, QStringLiteral(
      "INSERT INTO tb_siparis (CARI_KODU, KAYIT_CARIKODU, PLASIYERMI, PLASIYER_KODU, KOSUL_KODU, SIPARIS_NOT,"
      " SEVKTIPI, SEVKFIRMA, ISNAKLIYE, SUBE_KODU, DEPO_KODU, MUHASEBE_ONAY, KAYIT_ID, GONDEREN_ID, TARIH)"
      " SELECT CARI_KOD, CARI_KOD, 'H', NULL, KOSUL_KODU, ?, ?, ?, 0, 0, 0, ?, CARI_KOD, CARI_KOD,"
      "  strftime('%Y-%m-%d %H:%M:%f', 'now', 'localtime', ?)"
      " FROM tb_carisabit WHERE CARI_KOD = ?"));
  // The net price applies the three discounts one after another: a list price of 100 with 10, 5
  // and 5 gives 100 × 0.9 × 0.95 × 0.95 = 81.225. The discounts are bound twice, once for this
  // product and once for the ISK columns.
  QSqlQuery kalem = prepareDemo(db, QStringLiteral(
      "INSERT INTO tb_siparisdetay (SIPARIS_NO, CARI_KODU, STOK_KODU, MIKTAR, BRUTFIYAT, NETFIYAT, KDV_ORANI,"
      " ISK1, ISK2, ISK3, SP_NOT, KAYIT_ID)"
      " SELECT ?, ?, STOK_KODU, ?, LISTE_FIAT, LISTE_FIAT * (1 - ? / 100.0) * (1 - ? / 100.0) * (1 - ? / 100.0),"
      "  KDV_ORANI, ?, ?, ?, ?, ? FROM TB_STOKSABIT WHERE STOK_KODU = ?"));
  // The totals as the placement writes them: VAT on the amount after every discount.
  QSqlQuery toplam = prepareDemo(db, QStringLiteral(
      "UPDATE tb_siparis SET"
      " BRUT_TOPLAM = (SELECT SUM(BRUTFIYAT * MIKTAR) FROM tb_siparisdetay d WHERE d.SIPARIS_NO = tb_siparis.SIPARIS_NO),"
      " ISKONTO = (SELECT SUM((BRUTFIYAT - NETFIYAT) * MIKTAR) FROM tb_siparisdetay d"
      "  WHERE d.SIPARIS_NO = tb_siparis.SIPARIS_NO),"
      " KDV = (SELECT SUM(NETFIYAT * MIKTAR * KDV_ORANI / 100.0) FROM tb_siparisdetay d"
      "  WHERE d.SIPARIS_NO = tb_siparis.SIPARIS_NO),"
      " GENEL_TOPLAM = (SELECT SUM(NETFIYAT * MIKTAR * (1 + KDV_ORANI / 100.0)) FROM tb_siparisdetay d"
      "  WHERE d.SIPARIS_NO = tb_siparis.SIPARIS_NO)"
      " WHERE SIPARIS_NO = ?"));

  static const double kIskontolar[] = {0, 5, 10, 15, 20};
  QVector<int> nolar;
  for (int n = 0; n < o.adet; ++n) {
    // Customers repeat round-robin: with 4 customers, order n = 5 takes index 5 % 4 = 1, the
    // second customer again.
    const QString cari = cariler[n % cariler.size()];
    runDemo(baslik,
            {QString::fromUtf8(rng.pick(kNotlar)), rng.chance(50) ? "BVAR" : "BYOK",
             QString::fromUtf8(rng.pick(kSevkFirmalari)), o.muhasebeOnayli ? "E" : "H",
             QStringLiteral("-%1 minutes").arg((o.adet - n) * 7), cari},
            "tb_siparis");
    // The order number is the row id produced by the header insert; the lines and the totals are
    // keyed by it.
    const int no = baslik.lastInsertId().toInt();
    // Lines start at a random product and step 7 products each, wrapping around the list: from
    // product 3 of 40, five lines take 3, 10, 17, 24 and 31.
    const int ilk = rng.between(0, int(stoklar.size()) - 1);
    for (int i = 0; i < o.kalem; ++i) {
      const double i1 = rng.pick(kIskontolar), i2 = rng.pick(kIskontolar), i3 = rng.chance(30) ? 5 : 0;
      runDemo(kalem,
              {no, cari, rng.between(1, 12), i1, i2, i3, i1, i2, i3,
               rng.chance(20) ? QStringLiteral("Orijinal ambalajında") : QString(),
               cari, stoklar[(ilk + i * 7) % stoklar.size()]},
              "tb_siparisdetay");
    }
    // For one line of 2 at list price 100, net 81.225 and VAT 20, this gives gross 200, discount
    // 37.55, VAT 32.49 and total 194.94.
    runDemo(toplam, {no}, "tb_siparis totals");
    nolar << no;
  }
  return nolar;
}

}  // namespace standin
