#include "bench/ortak/Rotalar.h"

#include "server/Stats.h"

#include <QUuid>
#include <cstdio>

namespace bench {

namespace {
constexpr const char* kTds = "TDS (Qt ODBC + FreeTDS)";
}

// A route is told apart only by its name, so secildi depends on kTds staying the name used in
// rotalar.
bool Rota::tds() const { return QString::fromLatin1(ad) == QLatin1String(kTds); }

IkiRota::IkiRota(const QString& file) : m_file(file) {
  m_secenek.file = file;
  m_secenek.user = QStringLiteral("kavlena");
  m_secenek.password = QUuid::createUuid().toString(QUuid::WithoutBraces);
  m_server = std::make_unique<standin::tds::Server>(m_secenek);
}

IkiRota::~IkiRota() { m_server->stop(); }

bool IkiRota::baslat(const char* program) {
  QString hata;
  if (m_server->start(&hata)) return true;
  std::fprintf(stderr, "%s: %s\n", program, qPrintable(hata));
  return false;
}

db::DataSource IkiRota::tds(const QString& uygulama, int zamanAsimiSn) const {
  db::DataSource s;
  s.kind = db::DataSource::MsSql;
  s.host = QStringLiteral("127.0.0.1");
  s.port = m_server->port();
  s.database = m_secenek.database;
  s.user = m_secenek.user;
  s.password = m_secenek.password;
  s.applicationName = uygulama;
  // One value serves as both the command and the connect time-out; 0 or less keeps the DataSource
  // defaults.
  if (zamanAsimiSn > 0) s.commandTimeoutSec = s.connectTimeoutSec = zamanAsimiSn;
  return s;
}

db::DataSource IkiRota::standin(const QString& uygulama, int zamanAsimiSn) const {
  db::DataSource s;
  s.kind = db::DataSource::Standin;
  s.file = m_file;
  s.applicationName = uygulama;
  if (zamanAsimiSn > 0) s.commandTimeoutSec = zamanAsimiSn;
  return s;
}

std::vector<Rota> IkiRota::rotalar(int tdsZamanAsimiSn) {
  standin::tds::Server* server = m_server.get();
  return {
      {kTds, [this, tdsZamanAsimiSn](const QString& u) { return tds(u, tdsZamanAsimiSn); },
       [server] { return server->requests(); }, [server](int ms) { server->setLatencyMs(ms); }},
      {"in-process stand-in", [this](const QString& u) { return standin(u); },
       [] { return standin::stats::calls(); }, [](int ms) { standin::stats::setLatencyMicros(ms * 1000); }},
  };
}

bool IkiRota::secildi(const Rota& r, const QString& yalniz) {
  return yalniz.isEmpty() || r.tds() == (yalniz == QLatin1String("tds"));
}

}  // namespace bench
