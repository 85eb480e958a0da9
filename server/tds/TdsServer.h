#pragma once
// The stand-in as a TDS 7.4 server on 127.0.0.1, as FreeTDS speaks it: the client's SQL Server
// route (Qt ODBC + FreeTDS) runs against it unchanged. Every client session runs in a thread of
// its own with its own stand-in connection on the file, so transactions and locks are per client;
// the sessions are capped, so the threads are too (one more accepts them).
// For tests and benchmarks the server can delay its replies, leave a statement unanswered and
// drop every connection.
#include <QString>
#include <memory>

namespace standin::tds {

struct ServerOptions {
  QString file;                                  // the stand-in's SQLite file
  QString database = QStringLiteral("KAVLENA");  // the one database name a login may ask for
  QString user;                                  // the database login and its password
  QString password;
  quint16 port = 0;  // 0: an ephemeral port
  int latencyMs = 0;
  int commandTimeoutSec = 30;  // how long a session waits for a lock held by another
  // Limits: a connection beyond the cap is closed at once; a client must have logged in this
  // long after connecting; a logged-in session that sends nothing for this long is closed (0:
  // never); a request may be this large (its packets no larger than the packet size agreed at
  // login, at most 32 767 bytes as TDS allows).
  int maxSessions = 64;
  int loginTimeoutMs = 5000;
  int idleTimeoutSec = 8 * 3600;
  int maxMessageBytes = 32 * 1024 * 1024;
};

class Server {
 public:
  explicit Server(ServerOptions options);
  ~Server();
  Server(const Server&) = delete;
  Server& operator=(const Server&) = delete;

  // Listens on 127.0.0.1; false with the reason in `error` when it cannot.
  bool start(QString* error = nullptr);
  void stop();
  quint16 port() const;

  // Requests answered since the start or the last reset (pre-logins, logins, batches, calls,
  // transaction requests): the round trips the clients made.
  qint64 requests() const;
  void resetRequests();
  void setLatencyMs(int ms);

  // The next statement any session receives gets no answer until its client cancels it or goes.
  void stallNextStatement();
  // Closes every client connection at once, as a server that goes away would (and forgets a
  // stall not yet met).
  void dropConnections();
  int sessionCount() const;
  // Connections closed at once because the session cap was reached, and accept() failures
  // (descriptors exhausted ...) since the start.
  qint64 refusedConnections() const;
  qint64 acceptFailures() const;

  struct Shared;

 private:
  std::shared_ptr<Shared> m_shared;
};

}  // namespace standin::tds
