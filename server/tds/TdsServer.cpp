/*
 * Runs the listening side of the server. start binds a non-blocking TCP socket on the loopback
 * address and hands it to one acceptor thread. That thread takes each connection, enforces the
 * session cap and starts a thread that runs a Session over the shared state. Sessions live as
 * slots in a list guarded by the shared mutex. A slot's thread marks it done once its Session has
 * ended, and the acceptor later joins that thread and closes the descriptor. stop wakes the
 * acceptor through a pipe, shuts every live connection down, joins all remaining threads and then
 * closes the listening socket and the pipe.
 */
#include "server/tds/TdsServer.h"

#include "server/tds/TdsSession.h"

#include <arpa/inet.h>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace standin::tds {
namespace {

// Waits up to `ms` for the listening socket, or for the stop.
void waitForListener(Server::Shared* s, int ms, bool listener) {
  // With `listener` false only the wake pipe is watched, so the call sleeps the full `ms` unless
  // stop writes to the pipe.
  pollfd fds[2] = {{s->listenFd, short(listener ? POLLIN : 0), 0}, {s->wakePipe[0], POLLIN, 0}};
  ::poll(fds, 2, ms);
}

void acceptLoop(Server::Shared* s) {
  for (;;) {
    // The one-second limit bounds how long finished sessions wait to be reaped when no connection
    // arrives.
    waitForListener(s, 1000, true);
    if (s->stopping) return;
    {  // finished sessions give their threads back
      std::lock_guard<std::mutex> lock(s->mutex);
      for (auto it = s->sessions.begin(); it != s->sessions.end();) {
        if (it->done) {
          // A thread sets done only after its Session was destroyed, so this join returns at once;
          // the descriptor is closed here because Session only shuts it down.
          it->thread.join();
          ::close(it->fd);
          it = s->sessions.erase(it);
        } else {
          ++it;
        }
      }
    }
    // The listening socket is non-blocking, so a wake with no pending connection returns EAGAIN
    // and the loop simply goes round again.
    const int fd = ::accept4(s->listenFd, nullptr, nullptr, SOCK_CLOEXEC);
    if (fd < 0) {
      if (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR || errno == ECONNABORTED) continue;
      // Out of descriptors or memory: the connection stays queued and the socket stays readable,
      // so trying again at once would only spin. Wait a little (a stop still ends the wait).
      ++s->acceptFailures;
      waitForListener(s, 100, false);
      continue;
    }
    std::lock_guard<std::mutex> lock(s->mutex);
    int live = 0;
    // Only slots not yet done count toward the cap; a session that finished since the reaping
    // above no longer holds a place.
    for (const auto& slot : s->sessions) live += slot.done ? 0 : 1;
    if (live >= s->options.maxSessions) {
      ++s->refused;
      ::close(fd);
      continue;
    }
    const int one = 1;
    ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
    // Slots live in a std::list, so the address taken here stays valid until the slot is erased,
    // which happens only after its thread is joined.
    auto& slot = s->sessions.emplace_back();
    slot.fd = fd;
    Server::Shared::Slot* p = &slot;
    // Only accepted connections consume a spid; a refused one takes no number.
    const int spid = s->nextSpid++;
    slot.thread = std::thread([s, p, spid] {
      {
        // The Session is scoped so that its destructor (shutdown of the connection, close of the
        // backend) has run before done is set.
        Session session(*s, p->fd, spid);
        session.run();
      }
      p->done = true;
    });
  }
}

}  // namespace

Server::Server(ServerOptions options) : m_shared(std::make_shared<Shared>()) {
  m_shared->options = std::move(options);
  m_shared->latencyMs = m_shared->options.latencyMs;
}

Server::~Server() { stop(); }

bool Server::start(QString* error) {
  // Failing goes through stop, which closes whatever was opened so far, so a failed start leaves
  // no descriptor open.
  auto fail = [&](const char* what) {
    if (error) *error = QStringLiteral("%1: %2").arg(QString::fromLatin1(what), QString::fromLocal8Bit(std::strerror(errno)));
    stop();
    return false;
  };
  Shared& s = *m_shared;
  s.listenFd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
  if (s.listenFd < 0) return fail("socket");
  const int one = 1;
  ::setsockopt(s.listenFd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_port = htons(s.options.port);
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (::bind(s.listenFd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) < 0) return fail("bind");
  if (::listen(s.listenFd, 64) < 0) return fail("listen");
  socklen_t len = sizeof addr;
  ::getsockname(s.listenFd, reinterpret_cast<sockaddr*>(&addr), &len);
  s.port = ntohs(addr.sin_port);
  if (::pipe2(s.wakePipe, O_CLOEXEC) < 0) return fail("pipe");
  s.stopping = false;
  s.acceptor = std::thread(acceptLoop, &s);
  return true;
}

void Server::stop() {
  Shared& s = *m_shared;
  s.stopping = true;
  // Wakes the acceptor's poll at once instead of after its one-second wait.
  if (s.wakePipe[1] >= 0) (void)!::write(s.wakePipe[1], "x", 1);
  if (s.acceptor.joinable()) s.acceptor.join();
  dropConnections();
  // Sessions are moved out under the lock and joined outside it, repeating until the list stays
  // empty.
  for (;;) {
    std::list<Shared::Slot> finished;
    {
      std::lock_guard<std::mutex> lock(s.mutex);
      if (s.sessions.empty()) break;
      finished.splice(finished.begin(), s.sessions);
    }
    for (auto& slot : finished) {
      slot.thread.join();
      ::close(slot.fd);
    }
  }
  // Descriptors are reset to -1 so that a second stop, such as the destructor's, closes nothing
  // twice.
  for (int* fd : {&s.listenFd, &s.wakePipe[0], &s.wakePipe[1]}) {
    if (*fd >= 0) ::close(*fd);
    *fd = -1;
  }
}

quint16 Server::port() const { return m_shared->port; }
qint64 Server::requests() const { return m_shared->requests; }
void Server::resetRequests() { m_shared->requests = 0; }
void Server::setLatencyMs(int ms) { m_shared->latencyMs = ms; }
void Server::stallNextStatement() { ++m_shared->stalls; }

void Server::dropConnections() {
  m_shared->stalls = 0;  // a stall asked for and not yet met goes with the connections
  std::lock_guard<std::mutex> lock(m_shared->mutex);
  // shutdown rather than close: the session's reads and writes fail and it ends, while the
  // descriptor stays valid until its slot is reaped.
  for (auto& slot : m_shared->sessions)
    if (!slot.done) ::shutdown(slot.fd, SHUT_RDWR);
}

qint64 Server::refusedConnections() const { return m_shared->refused; }
qint64 Server::acceptFailures() const { return m_shared->acceptFailures; }

int Server::sessionCount() const {
  std::lock_guard<std::mutex> lock(m_shared->mutex);
  int n = 0;
  for (const auto& slot : m_shared->sessions) n += slot.done ? 0 : 1;
  return n;
}

}  // namespace standin::tds
