// Procedures of the invoice detail and of the salesmen's visits: the electronic document of an
// invoice, the visits and collections of a date range, and the collections and returns against
// the sales of a range of salesmen.
#include "server/Procedures.h"

#include <cmath>

namespace standin {
namespace {

db::RowSetPtr eBelgeBilgi(ProcContext& c) {
  return c.select(QStringLiteral("SELECT TIPI AS TIP, UUID FROM TB_EBELGE WHERE BELGE_NO = :B ORDER BY rowid LIMIT 1"),
                  {{"B", c.str("BELGENO").trimmed()}});
}

// Every customer and day with a visit or a collection, with the day's collected amount. The
// salesman is the customer's; without one asked for, every salesman's.
db::RowSetPtr ziyaretListesi(ProcContext& c) {
  const QVariant pk = c.in("PLSKODU");
  return c.select(
      QStringLiteral(
          "WITH g AS (SELECT cari_kod AS K, date(tarih) AS T FROM TB_ZIYARET"
          "           UNION SELECT TL_CARIKOD, date(TL_TARIH) FROM TB_TAHSILATLISTESI)"
          " SELECT c.PLASIYER_KODU AS PLASIYER_KODU, g.T AS TARIH, g.K AS CARI_KOD, c.CARI_ISIM AS CARI_ISIM,"
          "   c.IL AS IL, c.ILCE AS ILCE,"
          "   ROUND(IFNULL((SELECT SUM(t.TL_MIKTAR) FROM TB_TAHSILATLISTESI t"
          "                 WHERE t.TL_CARIKOD = g.K AND date(t.TL_TARIH) = g.T), 0), 2) AS TAHSILAT"
          " FROM g LEFT JOIN tb_carisabit c ON c.CARI_KOD = g.K"
          " WHERE g.T BETWEEN date(:B) AND date(:E) AND (:PK IS NULL OR c.PLASIYER_KODU = :PK)"
          " ORDER BY g.T, g.K"),
      {{"PK", pk.isNull() || c.str("PLSKODU").trimmed().isEmpty() ? QVariant() : QVariant(c.str("PLSKODU").trimmed())},
       {"B", storedForm(c.in("BAS"))},
       {"E", storedForm(c.in("BIT"))}});
}

// Collections (payments, cheques and bonds received) and returns as a percent of the sales of
// the customers of the salesmen from BAS to BIT; no sales, no percent (0).
db::RowSetPtr plsOdemeAnalizi(ProcContext& c) {
  auto kod = [&](const char* n) {
    const QString s = c.str(QString::fromLatin1(n)).trimmed();
    return s.isEmpty() ? QVariant() : QVariant(s);
  };
  auto t = c.select(
      QStringLiteral("SELECT IFNULL(SUM(CASE WHEN h.HKA = 'B' THEN h.BORC END), 0) AS S,"
                     " IFNULL(SUM(CASE WHEN h.HKA = 'C' THEN h.ALACAK END), 0) AS I,"
                     " IFNULL(SUM(CASE WHEN h.HKA IN ('A', 'D') THEN h.ALACAK END), 0) AS T"
                     " FROM TBLCAHAR h JOIN tb_carisabit c ON c.CARI_KOD = h.CARI_KOD"
                     " WHERE (:PK IS NULL OR c.PLASIYER_KODU = :PK) AND (:B IS NULL OR c.PLASIYER_KODU >= :B)"
                     " AND (:E IS NULL OR c.PLASIYER_KODU <= :E)"),
      {{"PK", kod("PLASIYERKODU")}, {"B", kod("BAS")}, {"E", kod("BIT")}});
  t->fetchMore(1);
  const double satis = db::value::real(t->value(0, 0)), iade = db::value::real(t->value(0, 1)),
               tahsilat = db::value::real(t->value(0, 2));
  auto yuzde = [&](double v) { return satis > 0 ? std::round(v / satis * 10000.0) / 100.0 : 0.0; };
  auto out = std::make_shared<db::MemoryRowSet>(QStringList{QStringLiteral("ISLEM"), QStringLiteral("MIKTAR")});
  out->addRow({QStringLiteral("Tahsilatın Toplam Satışa Oranı"), yuzde(tahsilat)});
  out->addRow({QStringLiteral("İadenin Toplam Satışa Oranı"), yuzde(iade)});
  out->addRow({QStringLiteral("Tahsilat ve İadenin Toplam Satışa Oranı"), yuzde(tahsilat + iade)});
  return out;
}

}  // namespace

void registerFaturaTahsilatProcs(ProcRegistry& r) {
  r.add({"ap_eBelgeBilgi", {"BELGENO"}, eBelgeBilgi});
  r.add({"ap_ZiyaretListesi", {"PLSKODU", {"BAS", db::ftDate}, {"BIT", db::ftDate}}, ziyaretListesi});
  r.add({"ap_PlsOdemeAnalizi", {"PLASIYERKODU", "BAS", "BIT"}, plsOdemeAnalizi});
}

}  // namespace standin
