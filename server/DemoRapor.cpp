// Demo rows behind the lists and analyses and the stock movement windows:
// - the years of stock data (TB_STOKTABLO), one key per year the movements reach;
// - the stock movements of every sales invoice of the customer movements that has no ERP lines
//   yet (its number, day, customer and the customer's salesman), each preceded by the supplier
//   receipt of the same quantity in the same year, so that every year's movements of a product add
//   up to nothing and the balances and stock states stay those of the catalogue; every dispatch
//   carries the salesman of its customer;
// - today's arrivals and today's dispatches of them to the first customers (the demo customer's
//   among them), for the lists whose range starts today;
// - searches of the last weeks by customers and salesmen (the search log).
#include "core/db/DbError.h"
#include "core/db/RowSet.h"
#include "server/DemoData.h"

#include <QDate>
#include <QDateTime>
#include <QSqlError>
#include <QSqlQuery>
#include <cmath>

namespace standin {
namespace {

double kurus(double v) { return std::round(v * 100) / 100; }

struct Urun {
  QString kod;
  double liste = 0, alis = 0, kdv = 20;
};

class Hareketler {
 public:
  Hareketler(QSqlDatabase& db, const DemoOptions& o)
      : m_urun(prepareDemo(db, QStringLiteral("SELECT STOK_KODU, LISTE_FIAT, ALIS_FIAT1, KDV_ORANI FROM TB_STOKSABIT"
                                              " WHERE rowid = ?"))),
        m_ekle(prepareDemo(db, QStringLiteral(
            "INSERT INTO TBLSTHAR (STOK_KODU, FISNO, STHAR_FTIRSIP, STHAR_GCKOD, STHAR_HTUR, STHAR_GCMIK, STHAR_TARIH,"
            " STHAR_CARIKOD, DEPO_KODU, SUBE_KODU, STHAR_FIYAT, STHAR_BF, STHAR_NF, STHAR_KDV, STHAR_SATISK,"
            " STHAR_SATISK2, STHAR_ODEGUN, VADE_TARIHI, PLASIYER_KODU, IRSALIYE_NO, IRSALIYE_TARIH, S_YEDEK2, EKALAN)"
            " VALUES (?, ?, ?, ?, 'H', ?, ?, ?, 0, 0, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"))),
        m_urunSayisi(qMax(1, o.products)) {}

  // A product of the bulk (the first ones are the catalogue's showcase).
  Urun urun(Rng& rng) {
    const int ilk = m_urunSayisi > 200 ? 100 : 1;
    runDemo(m_urun, {rng.between(ilk, m_urunSayisi)}, "TB_STOKSABIT");
    Urun u;
    if (m_urun.next())
      u = {m_urun.value(0).toString(), m_urun.value(1).toDouble(), m_urun.value(2).toDouble(), m_urun.value(3).toDouble()};
    m_urun.finish();
    return u;
  }

  // The supplier receipt and the dispatch to the customer of `miktar` pieces.
  void satis(const Urun& u, double miktar, const QDate& alis, const QDate& satis, const QString& fisNo,
             const QString& cari, const QString& plasiyer) {
    const double net = kurus(u.liste * 0.75), alisFiyat = u.alis > 0 ? u.alis : kurus(u.liste * 0.6);
    const QString alisNo = QStringLiteral("ALS%1").arg(++m_alis, 8, 10, QChar('0'));
    runDemo(m_ekle,
            {u.kod, alisNo, "2", "G", miktar, alis.toString(Qt::ISODate), QStringLiteral("320.01.0001"), alisFiyat,
             alisFiyat, alisFiyat, u.kdv, 0.0, 0.0, 0, QVariant(), QVariant(), alisNo, alis.toString(Qt::ISODate),
             QVariant(), QStringLiteral("Tedarikçi girişi")},
            "TBLSTHAR");
    runDemo(m_ekle,
            {u.kod, fisNo, "1", "C", miktar, satis.toString(Qt::ISODate), cari, u.liste, u.liste, net, u.kdv, 20.0,
             kurus((1 - 0.75 / 0.8) * 100), 60, satis.addDays(60).toString(Qt::ISODate), plasiyer,
             QStringLiteral("IRS%1").arg(++m_irsaliye, 8, 10, QChar('0')), satis.toString(Qt::ISODate),
             QStringLiteral("DGT01"), QVariant()},
            "TBLSTHAR");
  }

 private:
  QSqlQuery m_urun, m_ekle;
  int m_urunSayisi;
  int m_alis = 0, m_irsaliye = 0;
};

}  // namespace

void createDemoRapor(QSqlDatabase& db, const DemoOptions& o) {
  Rng rng(o.seed ^ 0x52A90Du);
  const QDate bugun = QDate::currentDate();
  Hareketler h(db, o);

  // The lines of every sales invoice; the receipt comes a few days earlier, in the same year.
  QSqlQuery faturalar(db);
  if (!faturalar.exec(QStringLiteral("SELECT f.CARI_KOD, f.TARIH, f.BELGE_NO, IFNULL(NULLIF(f.PLASIYER_KODU, ''),"
                                     " c.PLASIYER_KODU) FROM TBLCAHAR f JOIN tb_carisabit c ON c.CARI_KOD = f.CARI_KOD"
                                     " WHERE f.HKA = 'B' AND NOT EXISTS (SELECT 1 FROM TBLSTHAR x WHERE x.FISNO = f.BELGE_NO"
                                     "   AND x.STHAR_CARIKOD = f.CARI_KOD) ORDER BY f.INC_KEY_NUMBER")))
    throw db::DbError(QStringLiteral("TBLCAHAR"), faturalar.lastError().databaseText());
  struct Fatura {
    QString cari, no, plasiyer;
    QDate tarih;
  };
  QVector<Fatura> liste;
  while (faturalar.next())
    liste.append({faturalar.value(0).toString(), faturalar.value(2).toString(), faturalar.value(3).toString(),
                  db::value::date(faturalar.value(1))});
  faturalar.finish();
  for (const Fatura& f : liste) {
    if (!f.tarih.isValid()) continue;
    const int satir = rng.between(1, 3);
    for (int i = 0; i < satir; ++i) {
      const Urun u = h.urun(rng);
      if (u.kod.isEmpty()) continue;
      QDate alis = f.tarih.addDays(-rng.between(0, 4));
      if (alis.year() != f.tarih.year()) alis = f.tarih;
      h.satis(u, rng.between(1, 8), alis, f.tarih, f.no, f.cari, f.plasiyer);
    }
  }

  // Today's arrivals, dispatched today to the first customers in turn.
  QSqlQuery cariler(db);
  cariler.exec(QStringLiteral("SELECT CARI_KOD, PLASIYER_KODU FROM tb_carisabit ORDER BY CARI_KOD LIMIT 6"));
  QVector<QPair<QString, QString>> ilkler;
  while (cariler.next()) ilkler.append({cariler.value(0).toString(), cariler.value(1).toString()});
  cariler.finish();
  for (int i = 0; i < 24 && !ilkler.isEmpty(); ++i) {
    const Urun u = h.urun(rng);
    if (u.kod.isEmpty()) continue;
    const auto& c = ilkler[i % ilkler.size()];
    h.satis(u, rng.between(2, 12), bugun, bugun, QStringLiteral("IRS-%1-%2").arg(bugun.toString("yyyyMMdd")).arg(i % ilkler.size() + 1),
            c.first, c.second);
  }

  // Dispatches written without their salesman (the invoices' own documents) get the customer's.
  QSqlQuery pls(db);
  if (!pls.exec(QStringLiteral("UPDATE TBLSTHAR SET PLASIYER_KODU = (SELECT c.PLASIYER_KODU FROM tb_carisabit c"
                               " WHERE c.CARI_KOD = TBLSTHAR.STHAR_CARIKOD) WHERE STHAR_GCKOD = 'C'"
                               " AND IFNULL(PLASIYER_KODU, '') = ''")))
    throw db::DbError(QStringLiteral("TBLSTHAR"), pls.lastError().databaseText());

  // The years the movements reach, newest first in the windows; the key names the year's data.
  QSqlQuery yillar(db);
  if (!yillar.exec(QStringLiteral("INSERT INTO TB_STOKTABLO (SIRKET, YIL)"
                                  " SELECT DISTINCT 'SELVIK' || substr(STHAR_TARIH, 1, 4), CAST(substr(STHAR_TARIH, 1, 4) AS INTEGER)"
                                  " FROM TBLSTHAR WHERE STHAR_TARIH IS NOT NULL")))
    throw db::DbError(QStringLiteral("TB_STOKTABLO"), yillar.lastError().databaseText());

  // The search log of the last six weeks: customers of every salesman, and the salesmen.
  const char* const aramalar[] = {"FREN BALATA", "AMORTİSÖR", "YAĞ FİLTRESİ", "DEBRİYAJ SETİ", "BUJİ",
                                  "TRİGER SETİ", "RADYATÖR", "MARKA: BOSCH", "ROTBAŞI", "SU POMPASI"};
  QSqlQuery arama = prepareDemo(db, QStringLiteral(
      "INSERT INTO TB_ARAMA (KULLID, TERMINALNO, KISIT1, SONUC, AKTIFSURE, LOGINID, TARIH) VALUES (?, 1, ?, ?, ?, 0, ?)"));
  const int musteri = qMax(4, o.customers);
  for (int i = 0; i < 80; ++i) {
    const bool plasiyer = i % 5 == 4;
    const QString kim = plasiyer ? QStringLiteral("PLS0%1").arg(i % 4 + 1)
                                 : QStringLiteral("120.01.%1").arg(i % qMin(musteri, 12) + 1, 4, 10, QChar('0'));
    const int gunOnce = i < 10 ? 0 : rng.between(0, 40);
    const QString zaman = QDateTime(bugun.addDays(-gunOnce), QTime(8, 0).addSecs(60 * rng.between(0, 600)))
                              .toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"));
    runDemo(arama, {kim, QString::fromUtf8(rng.pick(aramalar)), rng.between(0, 400), rng.between(1, 240), zaman},
            "TB_ARAMA");
  }
}

}  // namespace standin
