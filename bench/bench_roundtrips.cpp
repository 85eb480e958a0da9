// Round trips per user action, and the time of each action on a server 50 ms away, over the
// SQL Server route (Qt ODBC + FreeTDS against the stand-in served over TDS, counted by the
// server) and over the in-process stand-in (counted by the stand-in), in the same run.
//   bench_roundtrips [latency-ms]
#include "bench/ortak/Rotalar.h"
#include "core/AppContext.h"
#include "core/DataListeModul.h"
#include "core/MusteriYukle.h"
#include "core/ProgramUser.h"
#include "core/Properties.h"
#include "core/Utilities.h"
#include "catalogue/Arama.h"
#include "server/DemoData.h"
#include "server/StandinBackend.h"
#include "server/Stats.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <cstdio>
#include <functional>

namespace {

using Route = bench::Rota;

struct Figure {
  qint64 trips = 0;
  double ms = 0;
};

// One program instance: settings folder, user, data module, wired as the program wires them.
class Program {
 public:
  explicit Program(const Route& route) {
    setProgramFolder(m_dir.path());
    m_props = std::make_unique<TProperties>(m_dir.path());
    App() = AppContext{};
    App().props = m_props.get();
    App().user = &m_user;
    App().data = &m_data;
    m_data.setBaglantiAcici([route](db::Connection& c, const db::DataSource& s) { c.open(route.kaynak(s.applicationName)); });
    m_data.setDisIpServisi(QStringLiteral(""));
  }
  ~Program() {
    App() = AppContext{};
    setProgramFolder(QString());
  }
  // The login window's work for a customer (tip 1) or a salesman (tip 0).
  bool login(const char* kod, int tip) {
    const QString k = QString::fromLatin1(kod);
    if (m_data.KullaniciGirisTest(k, QString::fromLatin1(standin::demo::kPassword), tip, false) != 0) return false;
    if (tip == 1) MusteriYukle(m_data.dbSirket, m_user, k);
    return true;
  }
  // The salesman chooses another customer.
  void customerChange(const QString& kod) { MusteriYukle(m_data.dbSirket, m_user, kod); }
  // A search as the search page runs it: the list, its first block on screen, its log row.
  void search(const QString& text) {
    katalog::AramaKriterleri k;
    k.metin = text;
    const db::RowSetPtr rows =
        katalog::stokAra(m_data.dbSirket, false, k.parametreler(), m_user.CariKodu, m_user.isSalesman());
    if (rows) rows->fetchMore(40);
    katalog::aramaGunluguYaz(m_data.dbSirket, {m_user.kayitId(), m_user.TerninalNo, k.kisitMetni(),
                                               rows ? rows->fetchedCount() : 0, 0, m_data.fBaglantiID});
  }
  void logout() { m_data.Logout(); }

 private:
  QTemporaryDir m_dir;
  std::unique_ptr<TProperties> m_props;
  TProgramUser m_user;
  TDataListeModul m_data;
};

Figure measure(const Route& route, const std::function<void()>& action) {
  const qint64 before = route.sayac();
  QElapsedTimer t;
  t.start();
  action();
  return {route.sayac() - before, double(t.nsecsElapsed()) / 1e6};
}

}  // namespace

int main(int argc, char** argv) {
  standin::registerBackend();
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  const int latency = argc > 1 ? std::max(1, std::atoi(argv[1])) : 50;

  QTemporaryDir dir;
  const QString file = dir.filePath(QStringLiteral("bench.sqlite"));
  standin::DemoOptions o;
  o.products = 2000;
  o.customers = 50;
  standin::createDemoDatabase(file, o);

  bench::IkiRota iki(file);
  if (!iki.baslat("bench_roundtrips")) return 1;
  const std::vector<Route> routes = iki.rotalar();

  std::printf("round trips per user action and its time with %d ms per reply\n\n", latency);
  std::printf("%-26s %-24s %7s %10s %12s\n", "action", "route", "trips", "ms (0)", "ms (latency)");
  struct Action {
    const char* name;
    std::function<void(Program&)> run;
    std::function<void(Program&)> before;
  };
  const Action actions[] = {
      {"login, customer", [](Program& p) { p.login(standin::demo::kCustomer, 1); }, nullptr},
      {"login, salesman", [](Program& p) { p.login(standin::demo::kSalesman, 0); }, nullptr},
      {"customer change", [](Program& p) { p.customerChange(QStringLiteral("120.01.0002")); },
       [](Program& p) { p.login(standin::demo::kSalesman, 0); }},
      {"search, with its log row", [](Program& p) { p.search(QStringLiteral("FREN")); },
       [](Program& p) { p.login(standin::demo::kCustomer, 1); }},
  };
  for (const Action& a : actions) {
    for (const Route& r : routes) {
      Figure fast, slow;
      for (int pass = 0; pass < 2; ++pass) {
        r.gecikme(pass ? latency : 0);
        Program p(r);
        if (a.before) a.before(p);
        (pass ? slow : fast) = measure(r, [&] { a.run(p); });
        r.gecikme(0);
        p.logout();
      }
      std::printf("%-26s %-24s %7lld %10.1f %12.1f\n", a.name, r.ad, static_cast<long long>(slow.trips), fast.ms,
                  slow.ms);
    }
  }
  return 0;
}
