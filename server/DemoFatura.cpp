// Demo invoices behind the statements: every sales invoice ('B') and return invoice ('C') of the
// account movements gets its ERP document — header, lines with their discounts, extra texts —
// whose grand total is the movement's amount. The demo customer's headers carry the time of day
// they were written, as the ERP's do. The salesman's visits and collections of this month.
#include "core/db/DbError.h"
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
  double fiyat;
};

// Products of the random bulk with plenty in the main warehouse, so a few invoice lines never
// empty one.
QVector<Urun> urunler(QSqlDatabase& db) {
  QSqlQuery q = prepareDemo(db, QStringLiteral("SELECT s.STOK_KODU, s.LISTE_FIAT FROM TB_STOKSABIT s"
                                               " JOIN TB_STOKBAKIYE b ON b.STOK_KODU = s.STOK_KODU"
                                               " WHERE s.rowid > 12 AND b.STOK_BAKIYE >= 20 AND s.LISTE_FIAT > 0"
                                               " ORDER BY b.STOK_BAKIYE DESC, s.rowid LIMIT 400"));
  if (!q.exec()) throw db::DbError("TB_STOKSABIT", q.lastError().databaseText());
  QVector<Urun> out;
  while (q.next()) out.append({q.value(0).toString(), q.value(1).toDouble()});
  return out;
}

void faturalar(QSqlDatabase& db, Rng& rng) {
  const QVector<Urun> stok = urunler(db);
  if (stok.isEmpty()) return;
  // The statements of the first customers (all of them in the demo's size).
  QSqlQuery har = prepareDemo(db, QStringLiteral(
      "SELECT h.CARI_KOD, h.TARIH, h.VADE_TARIHI, h.BELGE_NO, h.HKA, IFNULL(h.BORC, 0) + IFNULL(h.ALACAK, 0),"
      " IFNULL(c.KOSUL_KODU, ''), IFNULL(c.PLASIYER_KODU, '')"
      " FROM TBLCAHAR h JOIN tb_carisabit c ON c.CARI_KOD = h.CARI_KOD"
      " WHERE h.HKA IN ('B', 'C') AND h.CARI_KOD IN (SELECT CARI_KOD FROM tb_carisabit ORDER BY CARI_KOD LIMIT 500)"
      " ORDER BY h.INC_KEY_NUMBER"));
  if (!har.exec()) throw db::DbError("TBLCAHAR", har.lastError().databaseText());
  QSqlQuery ust = prepareDemo(db, QStringLiteral(
      "INSERT OR IGNORE INTO TBLFATUIRS (FATIRS_NO, FTIRSIP, CARI_KODU, TARIH, TIPI, ACIKLAMA, SUBE_KODU, KOD1, KOD2,"
      " PLA_KODU, KDV_DAHILMI, KAYITTARIHI, KAYITYAPANKUL, KOSULKODU, FATKALEM_ADEDI, BRUTTUTAR, SAT_ISKT, KDV,"
      " GENELTOPLAM, ODEMEGUNU, ODEMETARIHI) VALUES (?,?,?,?,?,?,0,?,?,?,'H',?,'NETSIS',?,?,?,?,?,?,?,?)"));
  QSqlQuery satir = prepareDemo(db, QStringLiteral(
      "INSERT INTO TBLSTHAR (STOK_KODU, FISNO, STHAR_FTIRSIP, STHAR_GCKOD, STHAR_HTUR, STHAR_GCMIK, STHAR_TARIH,"
      " STHAR_CARIKOD, STHAR_ACIKLAMA, DEPO_KODU, SUBE_KODU, STHAR_FIYAT, STHAR_BF, STHAR_NF, STHAR_KDV, STHAR_SATISK,"
      " STHAR_SATISK2, STRA_SATISK3, SIRA) VALUES (?,?,?,?,'H',?,?,?,?,0,0,?,?,?,20,?,?,0,?)"));
  QSqlQuery ek = prepareDemo(db, QStringLiteral(
      "INSERT OR IGNORE INTO TBLFATUEK (FATIRSNO, FKOD, CKOD, SUBE_KODU, ACIK1, ACIK2, ACIK3, ACIK4)"
      " VALUES (?,?,?,0,?,?,?,?)"));
  const char* const kargolar[] = {"MNG Kargo", "Yurtiçi Kargo", "Aras Kargo", "Firma Aracı"};
  const int iskontolar[] = {0, 5, 10, 15, 20};
  const QString demoMusteri = QString::fromLatin1(demo::kCustomer);

  while (har.next()) {
    const QString cari = har.value(0).toString(), no = har.value(3).toString();
    const bool iade = har.value(4).toString() == QLatin1String("C");
    const double genel = kurus(har.value(5).toDouble());
    if (genel <= 0 || no.isEmpty()) continue;
    const QDate gun = QDate::fromString(har.value(1).toString().left(10), Qt::ISODate);
    // The ERP writes its headers with the time of day; the statement shows only the day.
    const QString tarih = cari == demoMusteri
                              ? QDateTime(gun, QTime(9 + rng.between(0, 8), rng.between(0, 59))).toString(
                                    QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"))
                              : gun.toString(Qt::ISODate);
    const double net = kurus(genel / 1.2), kdv = kurus(genel - net);
    const QString ftirsip = iade ? QStringLiteral("2") : QStringLiteral("1");

    // Lines whose net amounts add up to the invoice's net; the last one takes the remainder.
    const int n = rng.between(2, 5);
    double kalan = net, brut = 0, adet = 0;
    for (int i = 1; i <= n; ++i) {
      const Urun& u = stok[int(rng.next() % quint32(stok.size()))];
      const int isk1 = rng.pick(iskontolar), isk2 = rng.chance(30) ? 5 : 0;
      const double carpan = (1 - isk1 / 100.0) * (1 - isk2 / 100.0);
      int miktar;
      double nf;
      if (i < n) {
        const double pay = kurus(net * rng.real(0.1, 0.8 / n));
        miktar = rng.between(1, 5);
        nf = kurus(pay / miktar);
      } else {
        miktar = 1;
        nf = kurus(kalan);
      }
      if (nf <= 0) continue;
      kalan = kurus(kalan - nf * miktar);
      const double bf = kurus(nf / carpan);
      brut += bf * miktar;
      adet += miktar;
      runDemo(satir,
              {u.kod, no, ftirsip, iade ? QStringLiteral("G") : QStringLiteral("C"), miktar, tarih, cari, cari,
               u.fiyat, bf, nf, isk1 / 100000.0, isk2, i},
              "TBLSTHAR");
    }
    brut = kurus(brut);
    runDemo(ust,
            {no, ftirsip, cari, tarih, iade ? 4 : 2, iade ? QStringLiteral("İade Faturası") : QStringLiteral("Satış Faturası"),
             har.value(7).toString(), QStringLiteral("B2B"), har.value(7).toString(), tarih, har.value(6).toString(), adet,
             brut, kurus(brut - net), kdv, genel, iade ? 0 : 60,
             har.value(2).isNull() ? QVariant() : QVariant(har.value(2).toString().left(10))},
            "TBLFATUIRS");
    runDemo(ek,
            {no, ftirsip, cari, QString::number(rng.between(1, 6)), QString::fromUtf8(rng.pick(kargolar)),
             rng.chance(20) ? QStringLiteral("E") : QStringLiteral("H"),
             rng.chance(50) ? QStringLiteral("Hemen") : QStringLiteral("Sabah İlk Araç")},
            "TBLFATUEK");
  }
}

// The demo salesman's visits of this month to his customers, most with a collection or two.
void ziyaretler(QSqlDatabase& db, Rng& rng) {
  QSqlQuery cariler = prepareDemo(db, QStringLiteral("SELECT CARI_KOD FROM tb_carisabit WHERE PLASIYER_KODU = ?"
                                                     " ORDER BY CARI_KOD LIMIT 8"));
  runDemo(cariler, {QString::fromLatin1(demo::kSalesman)}, "tb_carisabit");
  QSqlQuery ziyaret = prepareDemo(db, QStringLiteral(
      "INSERT OR IGNORE INTO TB_ZIYARET (cari_kod, tarih, giristarih, cikistarih, notlar) VALUES (?,?,?,?,?)"));
  QSqlQuery tahsilat = prepareDemo(db, QStringLiteral(
      "INSERT INTO TB_TAHSILATLISTESI (TL_CARIKOD, TL_TARIH, TL_TAHSILATSEKLI, TL_VADE, TL_MIKTAR, TL_NOT,"
      " TL_KAYDEDEN) VALUES (?,?,?,?,?,?,?)"));
  const char* const sekiller[] = {"Nakit", "Çek", "Senet", "Havale", "K.Kartı"};
  const char* const notlar[] = {"Sipariş konuşuldu", "Kampanya anlatıldı", "Yeni katalog bırakıldı", ""};
  const QDate bugun = QDate::currentDate();
  QStringList kodlar;
  while (cariler.next()) kodlar << cariler.value(0).toString();
  int i = 0;
  for (const QString& kod : kodlar) {
    const QDate gun = bugun.addDays(-(i * 3 % qMax(1, bugun.day())));  // within this month
    ++i;
    const QDateTime giris(gun, QTime(9 + i % 7, 15));
    runDemo(ziyaret,
            {kod, gun.toString(Qt::ISODate), giris.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz")),
             giris.addSecs(45 * 60).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz")), QString::fromUtf8(rng.pick(notlar))},
            "TB_ZIYARET");
    const int adet = rng.between(0, 2);
    for (int k = 0; k < adet; ++k) {
      const QString sekil = QString::fromUtf8(rng.pick(sekiller));
      const bool vadeli = sekil == QStringLiteral("Çek") || sekil == QLatin1String("Senet");
      runDemo(tahsilat,
              {kod, gun.toString(Qt::ISODate), sekil, (vadeli ? gun.addDays(rng.between(15, 90)) : gun).toString(Qt::ISODate),
               kurus(rng.real(500, 15000)), QString(), QString::fromLatin1(demo::kSalesman)},
              "TB_TAHSILATLISTESI");
    }
  }
}

}  // namespace

void createDemoInvoices(QSqlDatabase& db, const DemoOptions& o) {
  Rng rng(o.seed ^ 0x5A17F00Du);  // its own stream: the other demo parts stay as they were
  faturalar(db, rng);
  ziyaretler(db, rng);
}

}  // namespace standin
