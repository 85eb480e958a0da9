#pragma once
// One client's session: pre-login, login, then requests until the client goes away.
#include "server/tds/TdsRequests.h"
#include "server/tds/TdsServer.h"
#include "server/tds/TdsWire.h"

#include <QHash>
#include <QStringList>
#include <atomic>
#include <chrono>
#include <functional>
#include <list>
#include <mutex>
#include <thread>

namespace db {
class Backend;
struct Result;
}

namespace standin::tds {

struct Server::Shared {
  ServerOptions options;
  std::atomic<qint64> requests{0};
  std::atomic<int> latencyMs{0};
  std::atomic<int> stalls{0};
  std::atomic<bool> stopping{false};
  std::atomic<qint64> refused{0};        // connections closed at once: the session cap was reached
  std::atomic<qint64> acceptFailures{0};  // accept() errors other than a client giving up
  int listenFd = -1;
  int wakePipe[2] = {-1, -1};
  quint16 port = 0;
  std::thread acceptor;
  mutable std::mutex mutex;
  struct Slot {
    int fd;
    std::thread thread;
    std::atomic<bool> done{false};
  };
  std::list<Slot> sessions;
  std::atomic<int> nextSpid{51};
};

class Session {
 public:
  Session(Server::Shared& shared, int fd, int spid);
  ~Session();
  void run();

 private:
  // A parameter of an RPC call as it arrived.
  struct Param {
    QString name;  // without '@', upper case; empty when passed by position
    bool output = false;
    TypeInfo type;
    QVariant value;
  };

  using Clock = std::chrono::steady_clock;
  // Reads a whole message; the first packet must start by `firstBy` (the login's or the idle
  // deadline), the rest follow within a few seconds. False when the client went away (or
  // stayed silent) before a message began.
  bool readMessage(quint8& type, QByteArray& payload, Clock::time_point firstBy);
  void readPacketHeader(quint8 header[8]);
  void readFully(char* p, int n);
  // The client's cancel, asked for by the stand-in while a statement runs (in this thread).
  bool clientCancelled();
  void sendPacket(const QByteArray& body, bool last);
  void writeFully(const char* p, int n);
  void pollIncomingDuringWrite();

  // The reply being written: whole packets leave as soon as they are full, so a long list
  // streams; an attention from the client stops it at the next token.
  void token(const QByteArray& bytes);
  void endReply();
  bool cancelled() const { return m_attention; }

  void prelogin(const QByteArray& payload);
  bool login(const QByteArray& payload);
  void sqlBatch(const QByteArray& payload);
  void rpc(const QByteArray& payload);
  void transactionRequest(const QByteArray& payload);
  void attention();
  bool stallIfAsked();
  void delay();

  int skipAllHeaders(const QByteArray& payload);
  // Runs `work` (the stand-in at work on a statement) while watching for the client's cancel,
  // which interrupts it; true when the client cancelled.
  bool watchingForCancel(const std::function<void()>& work);
  // Runs every statement of `text` in turn, each result after the one before; stops at an error.
  void runBatch(const QString& text, const QVariantMap& params, bool inProc);
  // One statement; false when it failed (its error sent) or was cancelled.
  bool runStatement(const QString& text, const QVariantMap& params, bool inProc, bool last);
  // BEGIN/COMMIT/ROLLBACK [TRAN]: -1 when `text` is none, else 1 done, 0 failed (error sent).
  int transactionStatement(const QString& text, bool last);
  void runProcedure(const QString& name, const QVector<Param>& params);
  // False when the result failed half-way (its error and end sent) or was cancelled.
  bool sendResult(const db::Result& result, bool inProc, bool last);
  // The packet being filled goes out now, so rows read so far reach the client at once.
  void flushPartial();
  static constexpr int kFlushMs = 5;  // rows read wait at most this long for a packet to fill
  void sendError(const QString& standinText, bool inProc);
  void sendError(const ServerError& e, bool inProc);
  void sendDone(quint8 token, quint16 status, quint64 count = 0);
  void sendEnvChange(quint8 type, const QByteArray& newValue, const QByteArray& oldValue);
  void sendInfo(quint8 token, int number, int cls, const QString& text);
  void ensureTransaction();

  Server::Shared& m_shared;
  int m_fd;
  int m_spid;
  quint8 m_packetId = 0;
  int m_packetSize = 4096;
  quint32 m_tdsVersion = 0;
  QByteArray m_out;  // token bytes not yet sent
  bool m_attention = false;
  bool m_loggedIn = false;
  Clock::time_point m_readBy = Clock::time_point::max();  // a read not done by then closes the session
  bool m_watching = false;  // a statement runs: the client's cancel is looked for
  enum { kNone, kClosed, kBad } m_broken = kNone;
  std::unique_ptr<db::Backend> m_backend;
  bool m_inTransaction = false;
  bool m_beginPending = false;  // a commit or rollback that asked to continue: begun on first use
  quint64 m_transactionId = 0;
  struct Prepared {
    QString text;
    QStringList names;
  };
  QHash<int, Prepared> m_prepared;
  int m_nextHandle = 1;
};

}  // namespace standin::tds
