// The account statement of a customer with many movements and the regional aging list:
//
//   bench_statement [movements] [customers] [pdf]  (defaults 100000 and 10000; pdf: keep the
//                                                   statement's PDF there to look at)
//
// (a) the statement from the button to its first rows in the grid, beside reading every row
//     first (the naive way); (b) the PDF of this year's printed statement, pages per second;
// (c) the regional aging list over every customer (all regions).
#include "account/CariHesap.h"
#include "account/AccountSql.h"
#include "core/db/Connection.h"
#include "core/db/Query.h"
#include "server/DemoData.h"
#include "server/StandinBackend.h"
#include "server/StandinDb.h"
#include "ui/common/grid/Grid.h"
#include "ui/common/report/ReportOutput.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <cstdio>

namespace {

const QString kCari = QStringLiteral("120.01.0002");

double ms(const QElapsedTimer& t) { return t.nsecsElapsed() / 1e6; }

}  // namespace

int main(int argc, char** argv) {
  std::setvbuf(stdout, nullptr, _IONBF, 0);
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  standin::registerBackend();
  const int hareket = argc > 1 ? atoi(argv[1]) : 100000;
  const int musteri = argc > 2 ? atoi(argv[2]) : 10000;
  QTemporaryDir dir;

  // ---- one customer with many movements ----
  const QString file = dir.filePath("ekstre.sqlite");
  standin::DemoOptions o;
  o.products = 200;
  o.customers = 30;
  standin::createDemoDatabase(file, o);
  {
    QSqlDatabase db = standin::openDatabase(file, false);
    db.transaction();
    standin::addDemoMovements(db, kCari, hareket, 4711);
    db.commit();
    standin::closeDatabase(db);
  }
  db::DataSource src;
  src.kind = db::DataSource::Standin;
  src.file = file;
  db::Connection conn;
  conn.open(src);

  grid::Grid g;
  g.setColumns({{"TARIH", "Tarih", 80, grid::ColumnKind::Date}, {"BELGE_NO", "Belge No", 110},
                {"ACIKLAMA", "Açıklama", 240}, {"BORC", "Borç", 100, grid::ColumnKind::Money},
                {"ALACAK", "Alacak", 100, grid::ColumnKind::Money}, {"BAKIYE", "Bakiye", 100, grid::ColumnKind::Money}});
  g.resize(1200, 700);
  g.show();

  QElapsedTimer t;
  t.start();
  CariHareketSonuc s = CariHareketGetir(conn, kCari);
  g.setRowSet(s.satirlar);
  app.processEvents();
  const double ilk = ms(t);
  const int ilkSatir = g.rowCount();
  t.restart();
  CariHareketSonuc s2 = CariHareketGetir(conn, kCari);
  s2.satirlar->fetchAll();
  g.setRowSet(s2.satirlar);
  app.processEvents();
  const double hepsi = ms(t);
  std::printf("statement, %d movements: first %d rows on screen %.1f ms; every row read first %.1f ms (%.1fx)\n",
              s2.satirlar->fetchedCount(), ilkSatir, ilk, hepsi, hepsi / ilk);

  t.restart();
  const auto rapor = CariHareketRaporu(conn, kCari, QStringLiteral("SELVİK OTOMOTİV LTD.ŞTİ."));
  const double hazir = ms(t);
  if (rapor) {
    t.restart();
    const QString pdf = argc > 3 ? QString::fromLocal8Bit(argv[3]) : dir.filePath("ekstre.pdf");
    QString hata;
    report::writePdf(*rapor, pdf, &hata);
    const double yaz = ms(t);
    // The page count, from a second rendering into a throw-away file.
    QPdfWriter w(dir.filePath("say.pdf"));
    const int sayfa = report::paint(*rapor, w);
    std::printf("printed statement of this year, %d rows: data %.1f ms, PDF %.1f ms, %d pages, %.1f pages/s\n",
                rapor->rowCount("frxCariHareket"), hazir, yaz, sayfa, sayfa / (yaz / 1000.0));
  }
  conn.close();

  // ---- the regional aging list over many customers ----
  const QString file2 = dir.filePath("bolge.sqlite");
  o.customers = musteri;
  t.restart();
  standin::createDemoDatabase(file2, o);
  std::printf("demo database with %d customers written in %.1f s\n", musteri, ms(t) / 1000);
  src.file = file2;
  conn.open(src);
  t.restart();
  db::Query q(conn, sql::account::BolgeYaslandirma);
  q.bind("PLASIYERKODU", QVariant());
  q.open();
  q.rowSet()->fetchAll();
  std::printf("regional aging list, all regions: %d customers in %.1f ms\n", q.rowSet()->fetchedCount(), ms(t));
  return 0;
}
