// Demo orders for sales support's queue and the demo customer's order tabs: a plain waiting
// order, one locked by another staff member with a reason, one whose transfer failed, one with
// general discounts, one already in the ERP with its number and reply, and a waiting order of
// another customer. Header totals are worked out from the lines as the placement procedure does,
// with the general discounts applied after the line discounts.
#include "core/db/DbError.h"
#include "core/text/Cp1254.h"
#include "server/DemoData.h"

#include <QDateTime>
#include <QSqlError>
#include <QSqlQuery>

namespace standin {

namespace {

// A stock row for order lines: the product code, its list price used as the gross price, and its
// VAT percentage.
struct DemoSatir {
  QString stokKodu;
  double brut = 0, kdv = 20;
};

// Describes one demo order. satirBas and satirAdet pick a run of rows from stoklar, genel holds
// three general discount percentages, and null text pointers are stored as SQL NULL. onaylanmis
// "E" marks an order already transferred.
struct DemoSiparis {
  const char* cari;
  int gunOnce;
  const char* not_;
  const char* sevkTipi;
  const char* sevkFirma;
  int sube;
  const char* onaylanmis;
  double genel[3];
  int satirBas, satirAdet;
  const char* kilitKullanici;  // null: not locked
  const char* kilitAciklama;
  const char* hata;
  const char* entegreNo;
  const char* yanit;
};

// Returns the first `adet` products with a positive list price, in product-code order. The result
// may hold fewer rows.
QVector<DemoSatir> stoklar(QSqlDatabase& db, int adet) {
  QSqlQuery q = prepareDemo(db, QStringLiteral("SELECT STOK_KODU, LISTE_FIAT, KDV_ORANI FROM TB_STOKSABIT"
                                               " WHERE LISTE_FIAT > 0 ORDER BY STOK_KODU LIMIT ?"));
  runDemo(q, {adet}, "TB_STOKSABIT");
  QVector<DemoSatir> l;
  while (q.next()) l.append({q.value(0).toString(), q.value(1).toDouble(), q.value(2).toDouble()});
  return l;
}

}  // namespace

void createDemoSiparis(QSqlDatabase& db) {
  const QVector<DemoSatir> stok = stoklar(db, 12);
  // The orders use stock rows 0 through 11, so with fewer than twelve products no order is written
  // at all.
  if (stok.size() < 12) return;
  const QString customer = QString::fromLatin1(demo::kCustomer);
  // Each order takes its own run of products (0-1, 2-4, 5-6, 7, 8-10, 11), so no product appears
  // in two orders.
  const DemoSiparis siparisler[] = {
      {demo::kCustomer, 9, "", "", "ANLAŞMALI KARGO", 0, "E", {0, 0, 0}, 0, 2, nullptr, nullptr, nullptr,
       "S00000000000871", "Siparişiniz kargoya verilmiştir, takip numarası SMS ile iletilecektir."},
      {demo::kCustomer, 3, "Acil gönderim rica ederiz.", "BVAR", "ANLAŞMALI KARGO", 0, "H", {0, 0, 0}, 2, 3,
       nullptr, nullptr, nullptr, nullptr, nullptr},
      {demo::kCustomer, 2, "", "BYOK", "AMBAR", 1, "H", {0, 0, 0}, 5, 2, "DESTEK2",
       "Müşteri ile fiyat görüşülüyor, aktarmayınız.", nullptr, nullptr, nullptr},
      {demo::kCustomer, 1, "", "", "GEL AL", 0, "X", {0, 0, 0}, 7, 1, nullptr, nullptr,
       "Netsis Uyari Mesajı: Depo 1 için stok kartının şube tanımı bulunamadı.", nullptr, nullptr},
      {demo::kCustomer, 0, "Kampanya iskontosu uygulanacak.", "BVAR", "ANLAŞMALI KARGO", 2, "H", {5, 2, 0}, 8, 3,
       nullptr, nullptr, nullptr, nullptr, nullptr},
      {"120.01.0003", 0, "", "", "AMBAR", 0, "H", {0, 0, 0}, 11, 1, nullptr, nullptr, nullptr, nullptr, nullptr},
  };
  // KOSUL_KODU is looked up from the customer card by a subquery, and TERMINAL_NO is fixed at 1.
  QSqlQuery baslik = prepareDemo(db, QStringLiteral(
      "INSERT INTO tb_siparis (CARI_KODU, KAYIT_CARIKODU, TARIH, PLASIYERMI, KOSUL_KODU, SIPARIS_NOT, SEVKTIPI,"
      " SEVKFIRMA, SUBE_KODU, DEPO_KODU, BRUT_TOPLAM, ISKONTO, KDV, GENEL_TOPLAM, GENEL_ISK1O, GENEL_ISK2O,"
      " GENEL_ISK3O, GENEL_ISK1T, GENEL_ISK2T, GENEL_ISK3T, ONAYLANMIS, ONAY_TARIH, ONAYLAYAN, AKTARAN, ENTEGRE,"
      " ENTEGRE_NO, SIPARIS_YANIT, MUHASEBE_ONAY, KILITLI, KILIT_SIFRE, KILIT_ACIKLAMA, KILIT_KULLANICI, HATAACK,"
      " TERMINAL_NO, KAYIT_ID, GONDEREN_ID)"
      " VALUES (?, ?, ?, 'H', (SELECT KOSUL_KODU FROM tb_carisabit WHERE CARI_KOD = ?), ?, ?, ?, ?, ?, ?, ?, ?, ?,"
      " ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 1, ?, ?)"));
  QSqlQuery satir = prepareDemo(db, QStringLiteral(
      "INSERT INTO tb_siparisdetay (SIPARIS_NO, CARI_KODU, STOK_KODU, MIKTAR, BRUTFIYAT, NETFIYAT, KDV_ORANI,"
      " ISK1, ISK2, GENEL_ISK1, GENEL_ISK2, GENEL_ISK3, KAYIT_ID) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
  const QDateTime simdi = QDateTime::currentDateTime();
  // Every line gets compound line discounts of 10% and then 5%, so its net price is 0.855 times
  // the gross.
  const double isk1 = 10, isk2 = 5;
  for (const DemoSiparis& s : siparisler) {
    const QString cari = QString::fromLatin1(s.cari);
    // Combines the general discounts into one factor. For example, {5, 2, 0} gives 0.95 * 0.98 =
    // 0.931.
    const double genelCarpan = (1 - s.genel[0] / 100) * (1 - s.genel[1] / 100) * (1 - s.genel[2] / 100);
    double brut = 0, net = 0, kdv = 0, toplam = 0;
    for (int i = 0; i < s.satirAdet; ++i) {
      const DemoSatir& d = stok[s.satirBas + i];
      // Quantities run 2, 4, 6 by line position.
      const double miktar = 2 + 2 * i;
      const double netFiyat = d.brut * (1 - isk1 / 100) * (1 - isk2 / 100);
      brut += d.brut * miktar;
      net += netFiyat * miktar;
      // net excludes the general discounts, but VAT and the total include them. For example, gross
      // 100, VAT 20 and quantity 2 give net 171, kdv 31.8402 and toplam 191.0412 with the 0.931
      // factor.
      kdv += netFiyat * genelCarpan * miktar * d.kdv / 100;
      toplam += netFiyat * genelCarpan * miktar * (1 + d.kdv / 100);
    }
    // Each general discount applies to what the previous ones left. For example, on net 171, g1 =
    // 8.55 and g2 = 2% of 162.45 = 3.249.
    const double g1 = net * s.genel[0] / 100, g2 = (net - g1) * s.genel[1] / 100,
                 g3 = (net - g1 - g2) * s.genel[2] / 100;
    // Only "E" counts as transferred. "H" and the failed "X" get no approval date, approver,
    // transferrer or ENTEGRE flag.
    const bool aktarildi = QLatin1String(s.onaylanmis) == QLatin1String("E");
    // The order time is gunOnce days back and one hour earlier. A transferred order's approval
    // time is one day later than its order day.
    const QString tarih = simdi.addDays(-s.gunOnce).addSecs(-3600).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"));
    const QString gonderen = s.cari == demo::kCustomer ? customer : cari;
    // ISKONTO sums the line discounts and the general discount amounts. Only locked orders get the
    // hashed lock password; the others get an empty string rather than NULL.
    runDemo(baslik,
            {cari, cari, tarih, cari, QString::fromUtf8(s.not_), QString::fromLatin1(s.sevkTipi),
             QString::fromUtf8(s.sevkFirma), s.sube, s.sube, brut, brut - net + g1 + g2 + g3, kdv, toplam,
             s.genel[0], s.genel[1], s.genel[2], g1, g2, g3, QString::fromLatin1(s.onaylanmis),
             aktarildi ? QVariant(simdi.addDays(-s.gunOnce + 1).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz")))
                       : QVariant(),
             aktarildi ? QVariant(QString::fromLatin1(demo::kSupport)) : QVariant(),
             aktarildi ? QVariant(QString::fromLatin1(demo::kSupport)) : QVariant(),
             aktarildi ? QVariant(QStringLiteral("E")) : QVariant(),
             s.entegreNo ? QVariant(QString::fromLatin1(s.entegreNo)) : QVariant(),
             s.yanit ? QVariant(QString::fromUtf8(s.yanit)) : QVariant(), aktarildi ? "E" : "H",
             s.kilitKullanici ? "E" : "H",
             s.kilitKullanici ? QVariant(text::md5Cp1254(QStringLiteral("4321"))) : QVariant(QString()),
             s.kilitAciklama ? QVariant(QString::fromUtf8(s.kilitAciklama)) : QVariant(),
             s.kilitKullanici ? QVariant(QString::fromLatin1(s.kilitKullanici)) : QVariant(),
             s.hata ? QVariant(QString::fromUtf8(s.hata)) : QVariant(), gonderen, gonderen},
            "tb_siparis");
    // The header's generated key becomes SIPARIS_NO of every line, so the lines must be written
    // after the header insert.
    const QVariant no = baslik.lastInsertId();
    for (int i = 0; i < s.satirAdet; ++i) {
      const DemoSatir& d = stok[s.satirBas + i];
      // Each line stores its gross price, its line-discounted net price and the header's general
      // discount percentages, not the discount amounts.
      runDemo(satir,
              {no, cari, d.stokKodu, 2 + 2 * i, d.brut, d.brut * (1 - isk1 / 100) * (1 - isk2 / 100), d.kdv, isk1,
               isk2, s.genel[0], s.genel[1], s.genel[2], gonderen},
              "tb_siparisdetay");
    }
  }
}

}  // namespace standin
