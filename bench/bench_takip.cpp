// The follow-up list on a large catalogue: the hourly arrival check of a customer who follows
// 200 products, and the salesman's "Takip Listesi Kontrol" over 500 customers (five entries
// each), over the SQL Server route (Qt ODBC + FreeTDS against the stand-in served over TDS,
// round trips counted by the server) and over the in-process stand-in. Each action runs five
// times; the table shows the median.
//   bench_takip [products] [tds|standin]     (defaults: 1000000 products, both routes)
#include "basket/TakipListesi.h"
#include "basket/TakipSql.h"
#include "bench/ortak/Rotalar.h"
#include "core/ProgramUser.h"
#include "core/Properties.h"
#include "core/db/Query.h"
#include "server/DemoData.h"
#include "server/StandinBackend.h"
#include "server/StandinDb.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>

namespace {

constexpr int kTakipEden = 200;      // entries of the customer of the hourly check
constexpr int kMusteri = 500;        // customers of the salesman
constexpr int kMusteriBasina = 5;    // entries of each of them

// The salesman's customers and everybody's follow-up entries; about half of the products listed
// have stock (they are the arrivals).
void takipListeleri(const QString& file, const QString& cari) {
  QSqlDatabase db = standin::openDatabase(file, false);
  db.transaction();
  QSqlQuery q(db);
  q.exec(QStringLiteral("DELETE FROM tb_stoktakiplistesi"));
  QStringList urunler;
  q.exec(QStringLiteral("SELECT STOK_KODU FROM TB_STOKSABIT ORDER BY rowid DESC LIMIT %1").arg(kTakipEden));
  while (q.next()) urunler << q.value(0).toString();
  QSqlQuery durum(db);
  durum.prepare(QStringLiteral("UPDATE TB_STOKBAKIYE SET STOK_DURUM = ? WHERE STOK_KODU = ?"));
  QSqlQuery ekle(db);
  ekle.prepare(QStringLiteral("INSERT INTO tb_stoktakiplistesi (CARI_KODU, STOK_KODU, MIKTAR) VALUES (?, ?, 1)"));
  for (int i = 0; i < urunler.size(); ++i) {
    durum.addBindValue(i % 2 ? QStringLiteral("1VAR") : QStringLiteral("5YOK"));
    durum.addBindValue(urunler[i]);
    durum.exec();
    ekle.addBindValue(cari);
    ekle.addBindValue(urunler[i]);
    ekle.exec();
  }
  QSqlQuery kur(db);
  kur.prepare(QStringLiteral("INSERT OR IGNORE INTO tb_carisabit (CARI_KOD, CARI_ISIM, PLASIYER_KODU) VALUES (?, ?, 'PLS01')"));
  for (int m = 0; m < kMusteri; ++m) {
    const QString kod = QStringLiteral("120.09.%1").arg(m, 4, 10, QChar('0'));
    kur.addBindValue(kod);
    kur.addBindValue(QStringLiteral("TAKİP MÜŞTERİSİ %1").arg(m));
    kur.exec();
    for (int e = 0; e < kMusteriBasina; ++e) {
      ekle.addBindValue(kod);
      ekle.addBindValue(urunler[(m * kMusteriBasina + e) % urunler.size()]);
      ekle.exec();
    }
  }
  db.commit();
  standin::closeDatabase(db);
}

struct Olcum {
  double ms = 0;
  qint64 tur = 0;
  int satir = 0;
};

Olcum medyan(std::vector<Olcum> v) {
  std::sort(v.begin(), v.end(), [](const Olcum& a, const Olcum& b) { return a.ms < b.ms; });
  return v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  standin::registerBackend();
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  const int urun = argc > 1 ? std::max(1000, std::atoi(argv[1])) : 1000000;
  const QString yalniz = argc > 2 ? QString::fromLatin1(argv[2]) : QString();

  QTemporaryDir dir;
  const QString file = dir.filePath(QStringLiteral("bench.sqlite"));
  standin::DemoOptions o;
  o.products = urun;
  o.customers = 60;
  QElapsedTimer hazirlik;
  hazirlik.start();
  standin::createDemoDatabase(file, o);
  const QString cari = QString::fromLatin1(standin::demo::kCustomer);
  takipListeleri(file, cari);
  std::printf("%d products; made in %.0f s\n", urun, double(hazirlik.elapsed()) / 1000);

  bench::IkiRota iki(file);
  if (!iki.baslat("bench_takip")) return 1;
  const std::vector<bench::Rota> rotalar = iki.rotalar(120);

  std::printf("hourly check: %d entries of one customer; salesman's check: %d customers x %d entries\n\n", kTakipEden,
              kMusteri, kMusteriBasina);
  std::printf("%-24s %-16s %8s %10s %8s\n", "route", "action", "rows", "median ms", "trips");
  for (const bench::Rota& r : rotalar) {
    if (!bench::IkiRota::secildi(r, yalniz)) continue;
    db::Connection conn;
    conn.open(r.kaynak(QStringLiteral("bench-takip")));
    TProgramUser user;
    user.CariKodu = cari;
    user.Plasiyermi = QStringLiteral("H");
    TProperties props;
    sepet::TTakipListesi liste(conn, user, props);
    std::vector<Olcum> saat, plasiyer;
    for (int i = 0; i < 5; ++i) {
      Olcum s;
      qint64 once = r.sayac();
      QElapsedTimer t;
      t.start();
      s.satir = liste.gelenler()->fetchedCount();
      s.ms = double(t.nsecsElapsed()) / 1e6;
      s.tur = r.sayac() - once;
      saat.push_back(s);

      Olcum p;
      once = r.sayac();
      t.restart();
      db::Query q(conn, sql::takip::TakipListesiTum);
      q.bind(QStringLiteral("PLASIYERKODU"), QStringLiteral("PLS01"));
      q.open();
      q.rowSet()->fetchAll();
      p.satir = q.rowSet()->fetchedCount();
      p.ms = double(t.nsecsElapsed()) / 1e6;
      p.tur = r.sayac() - once;
      plasiyer.push_back(p);
    }
    const Olcum s = medyan(saat), p = medyan(plasiyer);
    std::printf("%-24s %-16s %8d %10.1f %8lld\n", r.ad, "hourly check", s.satir, s.ms, static_cast<long long>(s.tur));
    std::printf("%-24s %-16s %8d %10.1f %8lld\n", r.ad, "salesman check", p.satir, p.ms, static_cast<long long>(p.tur));
    std::fflush(stdout);
  }
  return 0;
}
