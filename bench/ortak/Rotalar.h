#pragma once
// What the benchmarks that compare the two routes to the data share: a database file served over
// TDS on 127.0.0.1 (with a throw-away password), the data source of each route to it, and the
// server's count of calls and delay per reply on each.
#include "core/db/Backend.h"
#include "server/tds/TdsServer.h"

#include <QString>
#include <functional>
#include <memory>
#include <vector>

namespace bench {

// One route: how to reach the data (under an application name), how many calls the server has
// answered so far, and a delay on every reply.
struct Rota {
  const char* ad;
  std::function<db::DataSource(const QString& uygulama)> kaynak;
  std::function<qint64()> sayac;
  std::function<void(int ms)> gecikme;
  bool tds() const;
};

class IkiRota {
 public:
  explicit IkiRota(const QString& file);
  ~IkiRota();

  // Starts serving the file; says why not on stderr under the program's name and gives false.
  bool baslat(const char* program);
  // The SQL Server route (Qt ODBC + FreeTDS). A time-out above 0 is the command's and the
  // connection's alike (FreeTDS applies the latter to every reply as well).
  db::DataSource tds(const QString& uygulama, int zamanAsimiSn = 0) const;
  // The in-process stand-in on the same file.
  db::DataSource standin(const QString& uygulama, int zamanAsimiSn = 0) const;
  // Both routes, the SQL Server one first.
  std::vector<Rota> rotalar(int tdsZamanAsimiSn = 0);
  // Whether a route named on the command line ("tds", "standin", or nothing for both) is `r`.
  static bool secildi(const Rota& r, const QString& yalniz);

 private:
  QString m_file;
  standin::tds::ServerOptions m_secenek;
  std::unique_ptr<standin::tds::Server> m_server;
};

}  // namespace bench
