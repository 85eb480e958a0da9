// Creating the stand-in's demo database at benchmark size: wall time, file size, both per 1000
// products, peak memory and what the file holds.
//
//   bench_standin_create [products] [customers]      (default 1000000 and 2000)
#include "server/StandinBackend.h"
#include "core/db/DbError.h"
#include "server/DemoData.h"
#include "server/StandinDb.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <cstdio>
#include <cstring>

namespace {

// Peak resident memory of this process, in MB (Linux; 0 elsewhere).
double peakMemoryMb() {
  // The VmHWM line holds the peak resident size in kB. atof skips the blanks after the label and
  // stops at "kB": "VmHWM:  524288 kB" gives 512 MB. Without the file or the line, the result
  // stays 0.
  double kb = 0;
  if (FILE* f = std::fopen("/proc/self/status", "r")) {
    char line[256];
    while (std::fgets(line, sizeof line, f))
      if (std::strncmp(line, "VmHWM:", 6) == 0) kb = std::atof(line + 6);
    std::fclose(f);
  }
  return kb / 1024.0;
}

}  // namespace

int main(int argc, char** argv) {
  standin::registerBackend();
  QCoreApplication app(argc, argv);
  standin::DemoOptions o;
  o.products = argc > 1 ? std::atoi(argv[1]) : 1000000;
  o.customers = argc > 2 ? std::atoi(argv[2]) : 2000;
  // At least one product is needed, because the per-1000 figures divide by the product count. Zero
  // customers is accepted.
  if (o.products <= 0 || o.customers < 0) {
    std::fprintf(stderr, "usage: bench_standin_create [products] [customers]\n");
    return 2;
  }
  QTemporaryDir dir;
  const QString file = dir.filePath(QStringLiteral("bench.sqlite"));

  QElapsedTimer t;
  t.start();
  // A database error while creating ends the run with status 1, before anything is measured.
  try {
    standin::createDemoDatabase(file, o);
  } catch (const db::DbError& e) {
    std::fprintf(stderr, "bench_standin_create: %s\n", qPrintable(e.details()));
    return 1;
  }
  const double seconds = t.elapsed() / 1000.0;
  const double mb = QFileInfo(file).size() / 1048576.0;
  // Per-1000 figures: 120 s for 1 000 000 products gives 1000 thousands, so 120 ms per 1000.
  const double thousands = o.products / 1000.0;

  std::printf("demo database: %d products, %d customers\n", o.products, o.customers);
  std::printf("  time          %8.1f s    %8.1f ms per 1000 products\n", seconds, seconds * 1000 / thousands);
  std::printf("  file size     %8.1f MB   %8.1f KB per 1000 products\n", mb, mb * 1024 / thousands);
  std::printf("  peak memory   %8.1f MB\n", peakMemoryMb());

  QSqlDatabase db = standin::openDatabase(file, false);
  {
    const char* const counts[][2] = {
        {"products", "SELECT COUNT(*) FROM TB_STOKSABIT"},
        {"balance rows", "SELECT COUNT(*) FROM TB_STOKBAKIYE"},
        {"further OEM numbers", "SELECT COUNT(*) FROM TB_STOKOEM"},
        {"equivalence groups", "SELECT MAX(MUADILID) FROM TB_STOKSABIT"},
        {"complement groups", "SELECT COUNT(*) FROM tb_tamamlayici_urun"},
        {"campaigns", "SELECT COUNT(*) FROM TB_KAMPANYA"},
        {"pictures", "SELECT COUNT(*) FROM TBLEVRAK"},
    };
    QSqlQuery q(db);
    for (const auto& c : counts) {
      q.exec(QString::fromLatin1(c[1]));
      // -1 means the count query returned no row.
      std::printf("  %-20s %10lld\n", c[0], q.next() ? q.value(0).toLongLong() : -1LL);
    }
    // Look-ups through the code index, as every product call makes one; the codes carry trailing
    // blanks, which the collation ignores.
    QStringList codes;
    // Every thousandth row (rowid 7, 1007, ...), so a million products give 1000 codes. Two blanks
    // are appended to each code.
    q.exec(QStringLiteral("SELECT STOK_KODU FROM TB_STOKSABIT WHERE rowid % 1000 = 7"));
    while (q.next()) codes << q.value(0).toString() + QStringLiteral("  ");
    // Prepared once; only the bound code changes from one look-up to the next.
    q.prepare(QStringLiteral("SELECT STOK_ADI FROM TB_STOKSABIT WHERE STOK_KODU = ?"));
    int found = 0;
    QElapsedTimer l;
    l.start();
    for (const QString& code : codes) {
      q.bindValue(0, code);
      q.exec();
      found += q.next() ? 1 : 0;
    }
    // The isEmpty check keeps the average from dividing by zero when the file has fewer than 7
    // products.
    std::printf("  code look-ups %8d found of %lld, %.1f us each\n", found, qlonglong(codes.size()),
                codes.isEmpty() ? 0.0 : l.nsecsElapsed() / 1000.0 / codes.size());
  }
  standin::closeDatabase(db);
  return 0;
}
