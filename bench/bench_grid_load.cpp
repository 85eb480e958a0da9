// Loading a large result into the grid: time until the first rows are on the screen and memory
// per cell, for the grid's model (rows read in blocks of 40 as the user scrolls) beside the
// naive way (a QSqlQueryModel read to the end before it is shown), on the same data in the
// same run.
//
//   bench_grid_load [rows]      (default 100000)
//
// (a) GridModel + QTableView until the first rows are painted; (b) QSqlQueryModel read to the end
// and shown; (c) GridModel after reading every row; (d) GridModel read to the end in blocks of
// 40. Memory is the growth of the heap in use (mallinfo2) and of the resident set, each after
// malloc_trim, divided by the cells held.
#include "server/StandinBackend.h"
#include "core/db/Connection.h"
#include "core/db/Query.h"
#include "server/DemoData.h"
#include "server/StandinDb.h"
#include "ui/common/grid/GridModel.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QTableView>
#include <QTemporaryDir>
#include <QStandardItemModel>
#include <cstdio>
#include <ctime>
#include <malloc.h>
#include <unistd.h>

namespace {

const char* const kSelect =
    "SELECT STOK_KODU, STOK_ADI, MARKA, STOK_DURUM, STOK_BAKIYE, LISTE_FIAT, ORAN1, NETMALIYET, KAMPANYA, TARIH "
    "FROM BENCH_STOK ORDER BY STOK_KODU";
const db::Statement kList{"bench.grid.list", kSelect};

// Wall and processor time; the machine may be shared, so the processor time is the steadier one.
class Stopwatch {
 public:
  Stopwatch() { restart(); }
  void restart() {
    m_wall.start();
    m_cpu = cpuNs();
  }
  double wallMs() const { return m_wall.nsecsElapsed() / 1e6; }
  double cpuMs() const { return (cpuNs() - m_cpu) / 1e6; }

 private:
  static qint64 cpuNs() {
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return qint64(ts.tv_sec) * 1000000000 + ts.tv_nsec;
  }
  QElapsedTimer m_wall;
  qint64 m_cpu = 0;
};

struct Memory {
  qint64 rss;   // resident set, bytes
  qint64 heap;  // bytes allocated and not freed
  static Memory now() {
    malloc_trim(0);
    long pages = 0, resident = 0;
    if (FILE* f = std::fopen("/proc/self/statm", "r")) {
      if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
      std::fclose(f);
    }
    const struct mallinfo2 m = mallinfo2();  // small blocks in the arenas + large ones mapped apart
    return {qint64(resident) * sysconf(_SC_PAGESIZE), qint64(m.uordblks + m.hblkhd)};
  }
  Memory operator-(const Memory& o) const { return {rss - o.rss, heap - o.heap}; }
};

void createTable(const QString& file, int rows) {
  QSqlDatabase db = standin::openDatabase(file, true);
  {
    QSqlQuery q(db);
    q.exec(QStringLiteral(
        "CREATE TABLE BENCH_STOK (STOK_KODU TEXT, STOK_ADI TEXT, MARKA TEXT, STOK_DURUM TEXT, STOK_BAKIYE REAL,"
        " LISTE_FIAT REAL, ORAN1 REAL, NETMALIYET REAL, KAMPANYA INTEGER, TARIH TEXT)"));
    // The server has an index on the code, so the ordered list streams from its first row.
    q.exec(QStringLiteral("CREATE INDEX ix_bench_kod ON BENCH_STOK(STOK_KODU)"));
    db.transaction();
    q.prepare(QStringLiteral("INSERT INTO BENCH_STOK VALUES (?,?,?,?,?,?,?,?,?,?)"));
    standin::Rng rng(20261212);
    const char* brands[] = {"BOSCH", "VALEO", "MAHLE", "SACHS", "FEBI", "TRW", "NGK", "LEMFÖRDER"};
    const char* parts[] = {"Fren Balatası", "Yağ Filtresi", "Hava Filtresi", "Debriyaj Seti", "Amortisör",
                           "Buji", "Rot Başı", "Triger Seti"};
    const char* states[] = {"1VAR", "5YOK", "2KRT", "3YOL", "4SU"};
    for (int i = 0; i < rows; ++i) {
      const double price = rng.real(10, 5000);
      q.addBindValue(QStringLiteral("ST%1").arg(i, 7, 10, QLatin1Char('0')));
      q.addBindValue(QStringLiteral("%1 %2").arg(QString::fromUtf8(rng.pick(parts))).arg(rng.between(100, 999)));
      q.addBindValue(QString::fromUtf8(rng.pick(brands)));
      q.addBindValue(QString::fromLatin1(rng.pick(states)));
      q.addBindValue(double(rng.between(-5, 500)));
      q.addBindValue(price);
      q.addBindValue(double(rng.between(0, 40)));
      q.addBindValue(price * 0.7);
      q.addBindValue(rng.chance(10) ? 1 : 0);
      q.addBindValue(QDate(2024, 1, 1).addDays(rng.between(0, 700)).toString(Qt::ISODate));
      q.exec();
    }
    db.commit();
  }
  standin::closeDatabase(db);
}

QVector<grid::GridColumn> columns() {
  using grid::ColumnKind;
  return {
      {"STOK_KODU", "STOK KODU", 110},
      {"STOK_ADI", "ÜRÜN ADI", 250},
      {"MARKA", "TEDARİKÇİ", 80},
      {"STOK_DURUM", "Stok", 50, ColumnKind::IconByCode},
      {"STOK_BAKIYE", "BAKIYE", 50, ColumnKind::Quantity},
      {"LISTE_FIAT", "LİSTE FİYATI", 70, ColumnKind::Money},
      {"ORAN1", "İSK1 %", 40, ColumnKind::Percent},
      grid::GridColumn{"NETMALIYET", "NET MALİYET", 80, ColumnKind::Money}.withFormat(",0.00 TL;-,0.00 TL").cost(),
      {"KAMPANYA", "KMP", 40, ColumnKind::Integer},
      {"TARIH", "TARİH", 80, ColumnKind::Date},
  };
}

// The stock list's kind of row style: campaign rows look different (read by column name, as the
// pages' stylers do).
QString campaignRows(const grid::GridRow& r) { return r.integer(QStringLiteral("KAMPANYA")) ? grid::kCampaignStyle : QString(); }

// Shows the model and paints the visible rows once.
void showAndPaint(QTableView& view) {
  view.resize(1200, 800);
  view.show();
  QApplication::processEvents();
  view.viewport()->repaint();
}

// The first table view of a process pays for fonts and styles; neither side should.
void warmUp() {
  QStandardItemModel m(50, 10);
  for (int r = 0; r < 50; ++r)
    for (int c = 0; c < 10; ++c) m.setItem(r, c, new QStandardItem(QStringLiteral("Ürün %1").arg(r * c)));
  QTableView v;
  v.setModel(&m);
  showAndPaint(v);
}

struct Figures {
  double wallMs = 0, cpuMs = 0;
  Memory mem{};
  qint64 cells = 0;
  double perCell(qint64 bytes) const { return cells ? double(bytes) / double(cells) : 0; }
  void keepFaster(const Figures& o) {
    wallMs = std::min(wallMs, o.wallMs);
    cpuMs = std::min(cpuMs, o.cpuMs);
  }
};

// (a) the grid's model over a forward-only cursor until the first rows are painted, and (c)
// the same model after reading every row.
std::pair<Figures, Figures> measureGrid(const db::DataSource& source) {
  Figures first, whole;
  db::Connection conn;
  conn.open(source);
  const Memory before = Memory::now();
  Stopwatch t;
  db::Query q(conn, kList);
  q.open();
  grid::GridModel model;
  model.setColumns(columns());
  model.setRowStyler(campaignRows);
  model.setRowSet(q.rowSet());
  QTableView view;
  view.setModel(&model);
  showAndPaint(view);
  first.wallMs = t.wallMs();
  first.cpuMs = t.cpuMs();
  first.mem = Memory::now() - before;
  first.cells = qint64(model.rowCount()) * model.columnCount();

  t.restart();
  model.fetchAll();
  view.viewport()->repaint();
  whole.wallMs = t.wallMs() + first.wallMs;
  whole.cpuMs = t.cpuMs() + first.cpuMs;
  whole.mem = Memory::now() - before;
  whole.cells = qint64(model.rowCount()) * model.columnCount();
  return {first, whole};
}

// (d) the grid's model read to the end 40 rows at a time, as a user dragging the scroll bar
// to the bottom makes the view ask.
Figures measureScroll(const db::DataSource& source) {
  Figures f;
  db::Connection conn;
  conn.open(source);
  const Memory before = Memory::now();
  Stopwatch t;
  db::Query q(conn, kList);
  q.open();
  grid::GridModel model;
  model.setColumns(columns());
  model.setRowSet(q.rowSet());
  while (model.canFetchMore({})) model.fetchMore({});
  f.wallMs = t.wallMs();
  f.cpuMs = t.cpuMs();
  f.mem = Memory::now() - before;
  f.cells = qint64(model.rowCount()) * model.columnCount();
  return f;
}

// (b) the naive way: the same statement through a QSqlQueryModel read to the end, then shown.
Figures measureNaive(const QString& file) {
  Figures f;
  QSqlDatabase db = standin::openDatabase(file, false);
  {
    const Memory before = Memory::now();
    Stopwatch t;
    QSqlQueryModel model;
    QSqlQuery q(db);
    q.exec(QString::fromLatin1(kSelect));
    model.setQuery(std::move(q));
    while (model.canFetchMore()) model.fetchMore();
    QTableView view;
    view.setModel(&model);
    showAndPaint(view);
    f.wallMs = t.wallMs();
    f.cpuMs = t.cpuMs();
    f.mem = Memory::now() - before;
    f.cells = qint64(model.rowCount()) * model.columnCount();
  }
  standin::closeDatabase(db);
  return f;
}

void print(const char* what, const Figures& f) {
  std::printf("%-46s %9.1f ms (cpu %8.1f ms) %8lld cells  heap %9.1f KiB %7.1f B/cell  RSS %9.1f KiB %7.1f B/cell\n",
              what, f.wallMs, f.cpuMs, static_cast<long long>(f.cells), f.mem.heap / 1024.0, f.perCell(f.mem.heap),
              f.mem.rss / 1024.0, f.perCell(f.mem.rss));
}

double ratio(double a, double b) { return b > 0 ? a / b : 0; }

}  // namespace

int main(int argc, char** argv) {
  standin::registerBackend();
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  const int rows = argc > 1 ? std::max(1, std::atoi(argv[1])) : 100000;
  constexpr int kRounds = 3;  // times are the best of these; memory is from the first round

  QTemporaryDir dir;
  const QString file = dir.filePath(QStringLiteral("bench.sqlite"));
  Stopwatch t;
  createTable(file, rows);
  std::printf("stand-in table BENCH_STOK: %d rows x %d columns, written in %.1f s; best of %d rounds\n\n", rows,
              int(columns().size()), t.wallMs() / 1000.0, kRounds);

  db::DataSource source;
  source.kind = db::DataSource::Standin;
  source.file = file;
  source.applicationName = QStringLiteral("bench_grid_load");

  warmUp();
  auto [first, whole] = measureGrid(source);
  Figures naive = measureNaive(file);
  Figures scroll = measureScroll(source);
  for (int round = 1; round < kRounds; ++round) {
    const auto [f, w] = measureGrid(source);
    first.keepFaster(f);
    whole.keepFaster(w);
    naive.keepFaster(measureNaive(file));
    scroll.keepFaster(measureScroll(source));
  }

  print("(a) GridModel: first rows on screen", first);
  print("(b) QSqlQueryModel read to the end, then shown", naive);
  print("(c) GridModel after reading every row", whole);
  print("(d) GridModel read to the end, 40 rows a time", scroll);
  std::printf("\n");
  std::printf("time to first rows, (b) / (a):          %8.1f x wall, %8.1f x cpu\n", ratio(naive.wallMs, first.wallMs),
              ratio(naive.cpuMs, first.cpuMs));
  std::printf("memory of the open list, (b) / (a):     %8.1f x heap, %8.1f x RSS\n",
              ratio(double(naive.mem.heap), double(first.mem.heap)), ratio(double(naive.mem.rss), double(first.mem.rss)));
  std::printf("memory per cell, all rows, (c) / (b):   %8.2f x heap, %8.2f x RSS\n",
              ratio(whole.perCell(whole.mem.heap), naive.perCell(naive.mem.heap)),
              ratio(whole.perCell(whole.mem.rss), naive.perCell(naive.mem.rss)));
  std::printf("time to read every row, (c) / (b):      %8.2f x wall, %8.2f x cpu\n", ratio(whole.wallMs, naive.wallMs),
              ratio(whole.cpuMs, naive.cpuMs));
  std::printf("in blocks of 40, (d) / (b):              %8.2f x wall, %8.2f x cpu\n", ratio(scroll.wallMs, naive.wallMs),
              ratio(scroll.cpuMs, naive.cpuMs));
  return 0;
}
