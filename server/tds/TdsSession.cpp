/*
 * Carries one client connection through the TDS exchange in its own thread. run expects a
 * pre-login and a login before a deadline, opens a backend for the session, and then answers SQL
 * batches, RPCs and transaction requests until the client goes, stays idle too long or the server
 * stops. Replies are built as tokens appended to m_out; token cuts them into packets of the agreed
 * size, and endReply sends the last packet with the end flag. A client's cancel is caught while a
 * reply is written, while the engine works (through clientCancelled) and while a statement is
 * stalled; it ends with an attention DONE. Transaction state is kept in m_inTransaction and
 * m_beginPending, the latter being a begin deferred until a statement needs it.
 */
#include "server/tds/TdsSession.h"

#include "core/db/Backend.h"
#include "core/db/DbError.h"
#include "server/Procedures.h"
#include "server/Rewrite.h"
#include "server/StandinBackend.h"
#include "server/tds/ServerTexts.h"
#include "server/tds/TdsRequests.h"

#include <QElapsedTimer>
#include <QRegularExpression>
#include <QThread>
#include <cerrno>
#include <exception>
#include <poll.h>
#include <thread>
#include <sys/socket.h>
#include <unistd.h>

namespace standin::tds {
namespace {

// The link is gone (closed by the client, or dropped): the session ends quietly.
struct Closed {};

enum Token : quint8 {
  tkColMetadata = 0x81, tkRow = 0xD1, tkDone = 0xFD, tkDoneProc = 0xFE, tkDoneInProc = 0xFF,
  tkReturnStatus = 0x79, tkReturnValue = 0xAC, tkError = 0xAA, tkInfo = 0xAB, tkEnvChange = 0xE3,
  tkLoginAck = 0xAD
};
// Status bits of a DONE token: dsMore says more results follow in this reply, and dsFinal is the
// absence of any bit.
enum DoneStatus : quint16 { dsFinal = 0, dsMore = 0x1, dsError = 0x2, dsCount = 0x10, dsAttention = 0x20 };
enum ProcId : quint16 { spCursorOpen = 2, spCursorClose = 9, spExecuteSql = 10, spPrepare = 11, spExecute = 12, spPrepExec = 13, spUnprepare = 15 };

const int kMaxMessage = 64 * 1024 * 1024;
const char kServerName[] = "KAVLENA-STANDIN";

QByteArray bVar(const QString& s) {
  Writer w;
  w.bVarChar(s);
  return w.data();
}
// One length byte, then the bytes: the value form used here for the collation and for transaction
// descriptors.
QByteArray bBytes(const QByteArray& b) { return char(quint8(b.size())) + b; }

}  // namespace

Session::Session(Server::Shared& shared, int fd, int spid) : m_shared(shared), m_fd(fd), m_spid(spid) {}

Session::~Session() {
  ::shutdown(m_fd, SHUT_RDWR);  // the client learns at once; the descriptor is closed by the server
  // Errors while closing the backend are swallowed because a destructor must not throw.
  if (m_backend) {
    try {
      m_backend->close();
    } catch (...) {
    }
  }
}

void Session::run() {
  const ServerOptions& o = m_shared.options;
  // The pre-login and the login must both be done by this time.
  const Clock::time_point loginBy = Clock::now() + std::chrono::milliseconds(o.loginTimeoutMs);
  try {
    quint8 type = 0;
    QByteArray payload;
    // false means the client closed before sending anything, so the session just ends.
    if (!readMessage(type, payload, loginBy)) return;
    if (type != ptPrelogin) throw ProtocolError("expected a pre-login");
    // Each answered message counts as one round trip and waits for the configured delay before its
    // reply.
    ++m_shared.requests;
    delay();
    prelogin(payload);
    if (!readMessage(type, payload, loginBy)) return;
    if (type != ptLogin7) throw ProtocolError("expected a login");
    ++m_shared.requests;
    delay();
    // A refused login has already sent its error reply; returning here ends the session.
    if (!login(payload)) return;
    m_loggedIn = true;
    // Installed only now, since the backend exists only after a successful login; the engine calls
    // this check while it works.
    standin::setCancelCheck(*m_backend, [this] { return clientCancelled(); });
    // Computed afresh for each message, so the idle limit counts from the end of the last reply; a
    // setting of 0 means no limit.
    auto idleBy = [&] {
      return o.idleTimeoutSec > 0 ? Clock::now() + std::chrono::seconds(o.idleTimeoutSec) : Clock::time_point::max();
    };
    while (readMessage(type, payload, idleBy())) {
      // An attention that arrives between requests, after its reply has ended, still gets its
      // acknowledgement; it is neither counted as a request nor delayed.
      if (type == ptAttention) {
        attention();
        continue;
      }
      ++m_shared.requests;
      delay();
      switch (type) {
        case ptSqlBatch: sqlBatch(payload); break;
        case ptRpc: rpc(payload); break;
        case ptTransaction: transactionRequest(payload); break;
        default: throw ProtocolError("unexpected message type");
      }
    }
  } catch (const ProtocolError& e) {
    // A client that sends what cannot be read loses its own connection, nothing else.
    qWarning("kavlena-standin: session %d closed: %s", m_spid, e.what());
  } catch (const Closed&) {
  }
}

// A server further away: every reply waits this long.
void Session::delay() {
  if (const int ms = m_shared.latencyMs; ms > 0) QThread::msleep(ms);
}

// ---- packets ----

void Session::readFully(char* p, int n) {
  while (n > 0) {
    // Wait in short steps, so a stop or a passed deadline ends the wait.
    pollfd fd{m_fd, POLLIN, 0};
    // Waiting in 200 ms steps lets a stop or the deadline in m_readBy end the wait; an EINTR just
    // loops again.
    const int ready = ::poll(&fd, 1, 200);
    if (m_shared.stopping) throw Closed{};
    if (ready < 0 && errno != EINTR) throw Closed{};
    if (ready <= 0) {
      if (Clock::now() >= m_readBy) throw Closed{};  // the client kept silent too long
      continue;
    }
    // The non-blocking receive takes whatever part has arrived and the loop asks for the rest; 0
    // bytes means the peer closed.
    const ssize_t got = ::recv(m_fd, p, size_t(n), MSG_DONTWAIT);
    if (got == 0) throw Closed{};
    if (got < 0) {
      if (errno == EINTR || errno == EAGAIN || errno == EWOULDBLOCK) continue;
      throw Closed{};
    }
    p += got;
    n -= int(got);
  }
}

void Session::readPacketHeader(quint8 header[8]) {
  readFully(reinterpret_cast<char*>(header), 8);
  // The length is big-endian in header bytes 2 and 3 and includes the 8-byte header itself, so a
  // value below 8 is impossible: bytes 0x01 0x00 mean 256 bytes, 248 of them payload.
  const int length = (header[2] << 8) | header[3];
  // After the login a packet is no larger than the size agreed there; before it, than TDS allows.
  const int largest = m_loggedIn ? m_packetSize : 32767;
  if (length < 8 || length > largest) throw ProtocolError("bad packet length");
}

bool Session::readMessage(quint8& type, QByteArray& payload, Clock::time_point firstBy) {
  payload.clear();
  // A login is small (its fields are placed by 16-bit offsets); a request may be large.
  const int largest = m_loggedIn ? m_shared.options.maxMessageBytes : 65536;
  bool first = true;
  for (;;) {
    quint8 header[8];
    // The first packet may take until firstBy (the login or idle deadline). Once a message has
    // begun, each later packet must arrive within 10 seconds, but never later than firstBy.
    m_readBy = first ? firstBy : qMin(firstBy, Clock::now() + std::chrono::seconds(10));
    try {
      readPacketHeader(header);
    } catch (const Closed&) {
      // Closed before a message began is a normal end; inside a message it propagates as a broken
      // link.
      if (first) return false;
      throw;
    }
    m_readBy = qMin(firstBy, Clock::now() + std::chrono::seconds(10));
    if (first) type = header[0];
    else if (header[0] != type) throw ProtocolError("packet type changed within a message");
    const int length = ((header[2] << 8) | header[3]) - 8;
    // The limit applies to the whole message across its packets, so a long chain of small packets
    // is refused as well.
    if (payload.size() + length > largest) throw ProtocolError("message too large");
    const qsizetype at = payload.size();
    payload.resize(at + length);
    readFully(payload.data() + at, length);
    first = false;
    // Status bit 0x01 marks the last packet of the message; the deadline is then lifted, and reads
    // made during the reply set their own.
    if (header[1] & 0x01) {
      m_readBy = Clock::time_point::max();
      return true;
    }
  }
}

void Session::writeFully(const char* p, int n) {
  while (n > 0) {
    // The read side is watched too, so a cancel sent while a large reply is blocked on the socket
    // is still read; once an attention has been seen it is no longer watched.
    pollfd fd{m_fd, short(POLLOUT | (m_attention ? 0 : POLLIN)), 0};
    if (::poll(&fd, 1, 1000) < 0) {
      if (errno == EINTR) continue;
      throw Closed{};
    }
    if (m_shared.stopping) throw Closed{};
    if (fd.revents & (POLLERR | POLLHUP | POLLNVAL)) throw Closed{};
    if (fd.revents & POLLIN) pollIncomingDuringWrite();
    if (!(fd.revents & POLLOUT)) continue;
    const ssize_t sent = ::send(m_fd, p, size_t(n), MSG_NOSIGNAL | MSG_DONTWAIT);
    if (sent < 0) {
      if (errno == EINTR || errno == EAGAIN || errno == EWOULDBLOCK) continue;
      throw Closed{};
    }
    p += sent;
    n -= int(sent);
  }
}

// While a reply goes out the client may only send an attention (a cancel).
void Session::pollIncomingDuringWrite() {
  // Something has arrived, so the rest of the packet gets 10 seconds to follow.
  m_readBy = Clock::now() + std::chrono::seconds(10);
  quint8 header[8];
  readPacketHeader(header);
  // The whole packet is consumed so the stream stays aligned; any type other than attention ends
  // the session as a protocol error.
  QByteArray rest(((header[2] << 8) | header[3]) - 8, Qt::Uninitialized);
  readFully(rest.data(), int(rest.size()));
  if (header[0] != ptAttention) throw ProtocolError("a request arrived while a reply was being sent");
  m_attention = true;
  m_readBy = Clock::time_point::max();
}

void Session::sendPacket(const QByteArray& body, bool last) {
  QByteArray packet;
  packet.reserve(body.size() + 8);
  const int length = int(body.size()) + 8;
  // Header layout: reply type, status 1 on the message's last packet, big-endian length including
  // the header, the spid, a packet number that wraps at 256, and a zero window.
  packet.append(char(ptReply)).append(char(last ? 1 : 0));
  packet.append(char(length >> 8)).append(char(length & 0xFF));
  packet.append(char(m_spid >> 8)).append(char(m_spid & 0xFF));
  packet.append(char(++m_packetId)).append(char(0));
  packet.append(body);
  writeFully(packet.constData(), int(packet.size()));
}

// Appends a token and sends every full packet's worth except the last. The remainder, up to one
// whole packet, stays in m_out so that endReply can send it with the end flag. With 4096-byte
// packets (4088 bytes of body), 9000 buffered bytes go out as two packets of 4088 and 824 stay;
// 8176 bytes send one packet and keep 4088.
void Session::token(const QByteArray& bytes) {
  m_out.append(bytes);
  const int room = m_packetSize - 8;
  if (m_out.size() <= room) return;
  int sent = 0;
  while (m_out.size() - sent > room) {
    sendPacket(m_out.mid(sent, room), false);
    sent += room;
  }
  m_out.remove(0, sent);
}

// Sends what is buffered as a packet without the end flag, so the client sees rows early while the
// reply stays open.
void Session::flushPartial() {
  if (m_out.isEmpty()) return;
  sendPacket(m_out, false);
  m_out.clear();
}

void Session::endReply() {
  // acknowledged records whether the attention was seen before the last packet; in that case the
  // attention DONE ends this very reply.
  const bool acknowledged = m_attention;
  if (m_attention) {
    Writer w;
    w.u8(tkDone).u16(dsAttention).u16(0).u64(0);
    m_out.append(w.data());
  }
  sendPacket(m_out, true);
  m_out.clear();
  if (m_attention && !acknowledged) {
    // The client's cancel arrived while the reply's last packet went out: it still waits for
    // the acknowledgement, in a reply of its own.
    Writer w;
    w.u8(tkDone).u16(dsAttention).u16(0).u64(0);
    sendPacket(w.data(), true);
  }
  // Every reply clears the cancel, so the next request starts without one.
  m_attention = false;
}

// ---- tokens ----

void Session::sendDone(quint8 tok, quint16 status, quint64 count) {
  Writer w;
  // The DONE body is the status, the current command and a 64-bit row count, which is meaningful
  // only when dsCount is set.
  w.u8(tok).u16(status).u16(0xC1).u64(count);
  token(w.data());
}

void Session::sendEnvChange(quint8 type, const QByteArray& newValue, const QByteArray& oldValue) {
  Writer w;
  w.u8(tkEnvChange);
  // beginLength reserves the length field, and endLength fills it once the type, the new value and
  // the old value are in.
  const int at = w.beginLength();
  w.u8(type);
  w.data().append(newValue).append(oldValue);
  w.endLength(at);
  token(w.data());
}

void Session::sendInfo(quint8 tok, int number, int cls, const QString& text) {
  Writer w;
  w.u8(tok);
  const int at = w.beginLength();
  w.u32(quint32(number)).u8(1).u8(quint8(cls)).usVarChar(text).bVarChar(QString::fromLatin1(kServerName)).bVarChar({}).u32(1);
  w.endLength(at);
  token(w.data());
}

void Session::sendError(const QString& standinText, bool inProc) { sendError(serverError(standinText), inProc); }

void Session::sendError(const ServerError& e, bool inProc) {
  sendInfo(tkError, e.number, 16, e.text);
  // Inside an RPC the failed statement gets its own DONEINPROC with error and more set, since a
  // DONEPROC still follows; in a batch the caller sends the DONE.
  if (inProc) sendDone(tkDoneInProc, dsError | dsMore);
}

bool Session::sendResult(const db::Result& result, bool inProc, bool last) {
  const quint8 doneToken = inProc ? tkDoneInProc : tkDone;
  // In a procedure dsMore is always set because DONEPROC ends the reply; in a batch only the last
  // statement's DONE is final.
  const quint16 more = inProc || !last ? dsMore : dsFinal;
  if (!result.rows) {
    // A statement without a row set sends a count when the engine reports one (0 or more), and
    // otherwise a bare DONE.
    if (result.rowsAffected >= 0) sendDone(doneToken, dsCount | more, quint64(result.rowsAffected));
    else sendDone(doneToken, more);
    return true;
  }
  // The column types come from what the statement declares, so they go out before the first row
  // is read; the rows follow as they are read. The first ones leave at once, later ones whenever
  // a packet is full or a few milliseconds have passed, so a sparse result still shows its first
  // rows early and a long one never sits whole in the server's memory.
  db::RowSet& rows = *result.rows;
  const int cols = rows.columnCount();
  quint64 sent = 0;
  try {
    // The types are fixed here, before any row is sent; forWire later throws rather than send a
    // value its column's type would change.
    const QVector<TypeInfo> types = columnTypes(rows);
    {
      Writer w;
      w.u8(tkColMetadata).u16(quint16(cols));
      for (int c = 0; c < cols; ++c) w.u32(0).u16(0x0001).typeInfo(types[c]).bVarChar(rows.columns().at(c));
      token(w.data());
    }
    QElapsedTimer sinceFlush;
    sinceFlush.start();
    bool flushed = false;
    while (!cancelled()) {
      // Row by row at first (the client waits for them), then in small steps.
      const int step = sent < 64 ? 1 : 32;
      // Rows are fetched only when none are buffered and more exist. The fetch runs under the
      // cancel watch, and a reported cancel stops the loop.
      if (rows.fetchedCount() == 0 && !rows.atEnd() && watchingForCancel([&] { rows.fetchMore(step); })) break;
      for (int r = 0; r < rows.fetchedCount() && !cancelled(); ++r, ++sent) {
        Writer w;
        w.u8(tkRow);
        for (int c = 0; c < cols; ++c) w.value(types[c], forWire(types[c], rows.value(r, c)));
        token(w.data());
      }
      // Sent rows are dropped, so memory holds only what one fetch brought.
      rows.forgetFetched();
      if (rows.atEnd() || cancelled()) break;
      // The first pass always flushes; later passes flush only after kFlushMs since the last
      // flush, while token sends any full packet in the meantime.
      if (!flushed || sinceFlush.elapsed() >= kFlushMs) {
        flushPartial();
        flushed = true;
        sinceFlush.restart();
      }
    }
  } catch (const db::DbError& e) {  // the result failed half-way: the client learns it
    // The DONE carries the rows already sent; outside a procedure it is final whatever statements
    // remain, since false ends the batch.
    const ServerError se = serverError(e.serverText());
    sendInfo(tkError, se.number, 16, se.text);
    sendDone(doneToken, dsError | dsCount | (inProc ? dsMore : dsFinal), sent);  // and the batch ends
    return false;
  } catch (const ConversionError& e) {  // a value its column cannot carry: never sent changed
    sendInfo(tkError, e.error.number, 16, e.error.text);
    sendDone(doneToken, dsError | dsCount | (inProc ? dsMore : dsFinal), sent);
    return false;
  }
  // No DONE is sent here when cancelled() holds; returning false ends the batch.
  if (cancelled()) return false;
  sendDone(doneToken, dsCount | more, sent);
  return true;
}

// ---- pre-login and login ----

void Session::prelogin(const QByteArray& payload) {
  Reader in(payload);
  for (int guard = 0; guard < 32; ++guard) {  // the client's options: checked for shape only
    const quint8 option = in.u8();
    if (option == 0xFF) break;
    const int offset = in.u16be();
    const int length = in.u16be();
    // Offsets count from the start of the message; the only check is that each option's data lies
    // inside it.
    if (offset + length > payload.size()) throw ProtocolError("pre-login option outside the message");
  }
  // VERSION, ENCRYPTION (not supported), INSTOPT, THREADID (empty), MARS (off)
  const quint8 options[][2] = {{0, 6}, {1, 1}, {2, 1}, {3, 0}, {4, 1}};
  // Five 5-byte entries plus the terminator put the data at 26: VERSION at 26 to 31, ENCRYPTION at
  // 32, INSTOPT at 33, THREADID empty at 34 and MARS at 34.
  const int headerSize = 5 * 5 + 1;
  QByteArray header, data;
  int offset = headerSize;
  for (const auto& o : options) {
    header.append(char(o[0])).append(char(offset >> 8)).append(char(offset & 0xFF)).append(char(0)).append(char(o[1]));
    offset += o[1];
  }
  header.append(char(0xFF));
  data.append(QByteArray::fromHex("0f0007d00000"));  // 15.0.2000.0
  data.append(char(2));                               // encryption not supported
  data.append(char(0));
  data.append(char(0));
  token(header + data);
  endReply();
}

bool Session::login(const QByteArray& payload) {
  Reader in(payload);
  const quint32 total = in.u32();
  // The fixed part of LOGIN7 is 94 bytes, and the declared length may not exceed what actually
  // arrived.
  if (total > quint32(payload.size()) || total < 94) throw ProtocolError("bad login length");
  m_tdsVersion = in.u32();
  const quint32 packetSize = in.u32();
  // Each variable field is an offset and character-count pair at a fixed place in the fixed part:
  // 40 user, 44 password, 48 application, 68 database. The characters are UTF-16LE, two bytes
  // each, and must lie inside the declared length.
  auto field = [&](int at) {
    Reader f(payload, at);
    const int offset = f.u16();
    const int chars = f.u16();
    if (offset + 2 * chars > int(total)) throw ProtocolError("login field outside the message");
    Reader v(payload, offset);
    return std::pair<int, QByteArray>(chars, v.bytes(2 * chars));
  };
  const QString user = utf16le(field(40).second);
  QByteArray password = field(44).second;
  // Undoes the login's password scrambling: each byte is XORed with 0xA5 and its two nibbles are
  // then swapped.
  for (char& b : password) {
    const quint8 x = quint8(b) ^ 0xA5;
    b = char(((x & 0x0F) << 4) | (x >> 4));
  }
  const QString app = utf16le(field(48).second);
  QString database = utf16le(field(68).second);
  // A packet size outside 512 to 32767 is ignored and the session keeps its own; whichever size is
  // kept is announced in the env change below.
  if (packetSize >= 512 && packetSize <= 32767) m_packetSize = int(packetSize);

  const ServerOptions& o = m_shared.options;
  // An empty configured user refuses every login. A wrong name or password gets error 18456 and an
  // ended reply, and false ends the session.
  if (o.user.isEmpty() || user != o.user || utf16le(password) != o.password) {
    sendInfo(tkError, 18456, 14, QStringLiteral("Login failed for user '%1'.").arg(user));
    sendDone(tkDone, dsError);
    endReply();
    return false;
  }
  // A login that names no database gets the configured one; any other name, compared without case,
  // is refused.
  if (database.isEmpty()) database = o.database;
  auto refuse = [&](const QString& why) {
    sendInfo(tkError, 4060, 11, why);
    sendInfo(tkError, 18456, 14, QStringLiteral("Login failed for user '%1'.").arg(user));
    sendDone(tkDone, dsError);
    endReply();
    return false;
  };
  if (database.compare(o.database, Qt::CaseInsensitive) != 0)
    return refuse(QStringLiteral("Cannot open database \"%1\" requested by the login. The login failed.").arg(database));
  try {
    db::DataSource source;
    source.kind = db::DataSource::Standin;
    source.file = o.file;
    source.applicationName = app;
    source.commandTimeoutSec = o.commandTimeoutSec;
    // Each session opens its own backend on the file, so its transactions and locks are its own.
    m_backend = standin::makeBackend();
    m_backend->open(source);
  } catch (const db::DbError& e) {
    return refuse(QStringLiteral("Cannot open database \"%1\": %2").arg(database, e.serverText()));
  }

  // Env changes of type 1 (database), 7 (collation), 2 (language) and later 4 (packet size), each
  // carrying the new value and then the old one.
  sendEnvChange(1, bVar(o.database), bVar(QStringLiteral("master")));
  sendInfo(tkInfo, 5701, 0, QStringLiteral("Changed database context to '%1'.").arg(o.database));
  sendEnvChange(7, bBytes(turkishCollation()), bBytes({}));
  sendEnvChange(2, bVar(QStringLiteral("us_english")), bVar({}));
  sendInfo(tkInfo, 5703, 0, QStringLiteral("Changed language setting to us_english."));
  {
    Writer w;
    w.u8(tkLoginAck);
    const int at = w.beginLength();
    w.u8(1);
    w.data().append(QByteArray::fromHex("74000004"));
    w.bVarChar(QStringLiteral("Microsoft SQL Server"));
    w.data().append(QByteArray::fromHex("0f0007d0"));
    w.endLength(at);
    token(w.data());
  }
  // Announces the packet size the server cuts its replies at, so the client uses the same size.
  sendEnvChange(4, bVar(QString::number(m_packetSize)), bVar(QString::number(m_packetSize)));
  sendDone(tkDone, dsFinal);
  endReply();
  return true;
}

// ---- requests ----

int Session::skipAllHeaders(const QByteArray& payload) {
  // Before TDS 7.2 requests carry no ALL_HEADERS. From 7.2 on, the first 32-bit value is the
  // headers' total length including itself, so the request proper starts that many bytes in.
  if (m_tdsVersion < 0x72000000) return 0;
  Reader in(payload);
  const quint32 length = in.u32();
  if (length < 4 || length > quint32(payload.size())) throw ProtocolError("bad request headers");
  return int(length);
}

bool Session::stallIfAsked() {
  // The decrement is a compare-and-swap loop, so each requested stall is taken by exactly one
  // session even when several race; n keeps the count seen before the decrement.
  int n = m_shared.stalls.load();
  while (n > 0 && !m_shared.stalls.compare_exchange_weak(n, n - 1)) {
  }
  if (n <= 0) return false;
  // No answer: wait for the client's cancel (or for it to go away).
  for (;;) {
    pollfd fd{m_fd, POLLIN, 0};
    const int ready = ::poll(&fd, 1, 200);
    if (m_shared.stopping) throw Closed{};
    // No deadline applies: only a stop, the client's attention or the client's going ends the
    // stall.
    if (ready <= 0) continue;
    quint8 header[8];
    readPacketHeader(header);
    QByteArray rest(((header[2] << 8) | header[3]) - 8, Qt::Uninitialized);
    readFully(rest.data(), int(rest.size()));
    if (header[0] != ptAttention) throw ProtocolError("a request arrived before the last was answered");
    m_attention = true;
    // The reply is the acknowledgement alone; the stalled statement is never run.
    endReply();
    return true;
  }
}

void Session::attention() {
  m_attention = true;
  endReply();
}

void Session::sqlBatch(const QByteArray& payload) {
  const int start = skipAllHeaders(payload);
  // The text is UTF-16LE, so an odd byte count cannot be decoded.
  if ((payload.size() - start) % 2) throw ProtocolError("odd batch length");
  const QString text = utf16le(payload.mid(start));
  // The stall check comes after the text is read, so a stalled batch's statements never run.
  if (stallIfAsked()) return;
  runBatch(text, {}, false);
  endReply();
}

void Session::runBatch(const QString& text, const QVariantMap& params, bool inProc) {
  const QStringList statements = batchStatements(text);
  // An empty batch still gets a DONE, which is final outside a procedure.
  if (statements.isEmpty()) {
    sendDone(inProc ? tkDoneInProc : tkDone, inProc ? dsMore : dsFinal);
    return;
  }
  for (int i = 0; i < statements.size() && !cancelled(); ++i) {
    const bool last = i + 1 == statements.size();
    const QString& statement = statements[i];
    // An error ends the batch, as a server's compile errors and a client's XACT_ABORT do; the
    // failed statement has sent its own end.
    if (isSessionSetting(statement)) {  // what the drivers send after login: nothing to do here
      sendDone(inProc ? tkDoneInProc : tkDone, inProc || !last ? dsMore : dsFinal);
    } else if (const int t = inProc ? -1 : transactionStatement(statement, last); t >= 0) {
      // 0 means the transaction statement failed and sent its error, which ends the batch; 1 means
      // it was handled, so the batch goes on.
      if (t == 0) return;
    } else if (!runStatement(statement, params, inProc, last)) {
      return;
    }
  }
}

// Returns -1 for any other statement, 1 when handled and 0 when the engine failed. It matches "if
// @@trancount > 0 rollback tran" or "BEGIN TRANSACTION", but a name after the keyword prevents the
// match, so a named transaction goes to the engine.
int Session::transactionStatement(const QString& text, bool last) {
  static const QRegularExpression tran(
      QStringLiteral(R"(^\s*(?:IF\s+@@TRANCOUNT\s*>\s*0\s+)?(BEGIN|COMMIT|ROLLBACK)(?:\s+TRAN(?:SACTION)?)?\s*$)"),
      QRegularExpression::CaseInsensitiveOption);
  const auto m = tran.match(text);
  if (!m.hasMatch()) return -1;
  const QString what = m.captured(1).toUpper();
  try {
    if (what == QLatin1String("BEGIN")) {
      // A deferred begin is carried out first, and the flag below then prevents a second begin; a
      // BEGIN inside an open transaction begins nothing, so one COMMIT ends it.
      ensureTransaction();
      if (!m_inTransaction) m_backend->begin();
      m_inTransaction = true;
    } else if (m_inTransaction) {
      m_inTransaction = false;
      what == QLatin1String("COMMIT") ? m_backend->commit() : m_backend->rollback();
    }
    // Any explicit statement settles a deferred begin: it was either made real above or is dropped
    // here.
    m_beginPending = false;
    sendDone(tkDone, last ? dsFinal : dsMore);
  } catch (const db::DbError& e) {
    sendError(e.serverText(), false);
    sendDone(tkDone, dsError);
    return 0;
  }
  return 1;
}

void Session::ensureTransaction() {
  // Set by a commit or rollback request that asked for a new transaction; the engine's begin
  // happens only when a statement, a call or an explicit begin needs it.
  if (!m_beginPending) return;
  m_beginPending = false;
  m_backend->begin();
  m_inTransaction = true;
}

bool Session::clientCancelled() {
  // Outside watchingForCancel nothing is read here, so the engine's checks never consume a message
  // that readMessage should see.
  if (!m_watching) return false;
  // A cancel already seen keeps answering true until endReply clears it; a broken link throws once
  // the work returns.
  if (m_attention || m_broken != kNone) return true;
  if (m_shared.stopping) {
    m_broken = kClosed;
    return true;
  }
  pollfd fd{m_fd, POLLIN, 0};
  // The zero timeout means the check never blocks the engine.
  if (::poll(&fd, 1, 0) <= 0) return false;
  // Called from inside the engine: nothing may be thrown from here.
  try {
    m_readBy = Clock::now() + std::chrono::seconds(10);
    quint8 header[8];
    readPacketHeader(header);
    QByteArray rest(((header[2] << 8) | header[3]) - 8, Qt::Uninitialized);
    readFully(rest.data(), int(rest.size()));
    if (header[0] != ptAttention) throw ProtocolError("a request arrived before the last was answered");
    m_attention = true;
  } catch (const Closed&) {
    m_broken = kClosed;
  } catch (const ProtocolError&) {
    m_broken = kBad;
  }
  m_readBy = Clock::time_point::max();
  // Anything that arrived stops the work, whether an attention, a closed link or a bad packet;
  // watchingForCancel tells these apart afterwards.
  return true;
}

bool Session::watchingForCancel(const std::function<void()>& work) {
  // The stand-in asks clientCancelled() while it works, in this thread: a cancel (or a client
  // gone) interrupts the statement, with no thread of its own to watch for it.
  std::exception_ptr error;
  m_watching = true;
  try {
    work();
  } catch (const db::DbError&) {
    error = std::current_exception();
  } catch (...) {
    m_watching = false;
    throw;
  }
  m_watching = false;
  if (m_broken == kClosed) throw Closed{};
  if (m_broken == kBad) throw ProtocolError("a request arrived before the last was answered");
  // An interrupted statement's error is no news: the client hears of its cancel.
  if (error && !m_attention) std::rethrow_exception(error);
  // true tells the caller the statement was cancelled: it sends nothing more, and endReply sends
  // the acknowledgement.
  return m_attention;
}

bool Session::runStatement(const QString& text, const QVariantMap& params, bool inProc, bool last) {
  db::Request r;
  r.statementName = QStringLiteral("TDS");
  r.text = text;
  r.params = params;
  // The engine gets the text as sent; standinText is set only when withStandinPieces changed
  // something, and it then holds the rewritten form.
  bool changed = false;
  const QString standin = withStandinPieces(text, &changed);
  if (changed) r.standinText = rewriteTsql(standin);
  db::Result result;
  try {
    ensureTransaction();
    // A cancelled statement sends no DONE; the attention DONE from endReply ends the reply.
    if (watchingForCancel([&] { result = m_backend->exec(r); })) return false;
  } catch (const db::DbError& e) {
    sendError(e.serverText(), inProc);
    // In a procedure sendError has already sent the DONEINPROC; in a batch this DONE is final
    // because the batch ends.
    if (!inProc) sendDone(tkDone, dsError);
    return false;
  }
  return sendResult(result, inProc, last);
}

void Session::rpc(const QByteArray& payload) {
  Reader in(payload, skipAllHeaders(payload));
  const quint16 nameLength = in.u16();
  quint16 procId = 0;
  QString name;
  // A name length of 0xFFFF means a procedure number follows instead of a name.
  if (nameLength == 0xFFFF) procId = in.u16();
  else name = in.ucs2(nameLength);
  in.u16();  // option flags
  QVector<Param> params;
  while (!in.atEnd()) {
    Param p;
    // Parameter names lose their @ and are upper-cased to match declaredNames; an unnamed
    // parameter keeps an empty name.
    p.name = in.bVarChar();
    if (p.name.startsWith('@')) p.name.remove(0, 1);
    p.name = p.name.toUpper();
    // Status bit 0x01 marks a by-reference (output) parameter.
    p.output = in.u8() & 0x01;
    p.type = in.typeInfo();
    p.value = in.value(p.type);
    params.append(p);
  }
  const QString lower = name.toLower();
  // A system procedure sent by name is mapped to its number, so both forms take the same branch.
  if (lower == QLatin1String("sp_executesql")) procId = spExecuteSql;
  else if (lower == QLatin1String("sp_prepexec")) procId = spPrepExec;
  else if (lower == QLatin1String("sp_prepare")) procId = spPrepare;
  else if (lower == QLatin1String("sp_execute")) procId = spExecute;
  else if (lower == QLatin1String("sp_unprepare")) procId = spUnprepare;
  auto need = [&](int n) {
    if (params.size() < n) throw ProtocolError("too few parameters for a system procedure");
  };
  // Values are bound by position to the declared names, not by the names sent, and values past the
  // declaration are named by position (P3 for the third). For example, sp_executesql(stmt, "@P1
  // int,@P2 nvarchar(4000)", 5, 'x') binds P1=5 and P2='x'.
  auto valuesFrom = [&](int first, const QStringList& names) {
    QVariantMap map;
    for (int i = first, k = 0; i < params.size(); ++i, ++k)
      map.insert(k < names.size() ? names[k] : QStringLiteral("P%1").arg(k + 1), params[i].value);
    return map;
  };
  // Ends a system procedure's reply with return status 0, a positive handle as output @handle, and
  // a final DONEPROC; when cancelled() holds only endReply runs.
  auto finishProc = [&](int handle) {
    if (!cancelled()) {
      Writer w;
      w.u8(tkReturnStatus).u32(0);
      if (handle > 0) {
        const TypeInfo t = TypeInfo::fixed(wtIntN, 4);
        w.u8(tkReturnValue).u16(0).bVarChar(QStringLiteral("@handle")).u8(1).u32(0).u16(0x0001).typeInfo(t).value(t, handle);
      }
      token(w.data());
      sendDone(tkDoneProc, dsFinal);
    }
    endReply();
  };

  switch (procId) {
    case spExecuteSql: {
      need(1);
      const QStringList names = params.size() > 1 ? declaredNames(params[1].value.toString()) : QStringList();
      if (stallIfAsked()) return;
      runBatch(colonNames(params[0].value.toString(), names), valuesFrom(2, names), true);
      return finishProc(0);
    }
    case spPrepExec:
    case spPrepare: {
      need(3);
      Prepared p;
      p.names = declaredNames(params[1].value.toString());
      p.text = colonNames(params[2].value.toString(), p.names);
      // Handles count up per session and stay in m_prepared until sp_unprepare or the end of the
      // session.
      const int handle = m_nextHandle++;
      m_prepared.insert(handle, p);
      // sp_prepexec also runs the statement with values from the fourth parameter on, while
      // sp_prepare only registers it.
      if (procId == spPrepExec) {
        if (stallIfAsked()) return;
        runBatch(p.text, valuesFrom(3, p.names), true);
      }
      return finishProc(handle);
    }
    case spExecute: {
      need(1);
      const int handle = params[0].value.toInt();
      // An unknown handle gets error 8179 and still a normal procedure end.
      if (!m_prepared.contains(handle)) {
        sendError(ServerError{8179, QStringLiteral("Could not find prepared statement with handle %1.").arg(handle)}, true);
        return finishProc(0);
      }
      const Prepared& p = m_prepared[handle];
      if (stallIfAsked()) return;
      runBatch(p.text, valuesFrom(1, p.names), true);
      return finishProc(0);
    }
    case spUnprepare:
      need(1);
      // Removing a handle that is not registered changes nothing and still succeeds.
      m_prepared.remove(params[0].value.toInt());
      return finishProc(0);
    case spCursorOpen: {
      // Qt's driver sends its session setting through a server cursor; a statement without
      // rows opens none (cursor 0). Lists are read forward-only and never come this way.
      need(2);
      const QString text = params[1].value.toString();
      if (!isSessionSetting(text)) {
        sendError(ServerError{16937, QStringLiteral("Server cursors are not supported.")}, true);
      } else {
        Writer w;
        const TypeInfo t = TypeInfo::fixed(wtIntN, 4);
        w.u8(tkReturnStatus).u32(0);
        w.u8(tkReturnValue).u16(0).bVarChar(QStringLiteral("@cursor")).u8(1).u32(0).u16(0x0001).typeInfo(t).value(t, 0);
        token(w.data());
        sendDone(tkDoneProc, dsFinal);
        // This reply ends here rather than in finishProc, because it returns @cursor 0 instead of
        // @handle.
        return endReply();
      }
      return finishProc(0);
    }
    case spCursorClose:
      return finishProc(0);
    case 0:
      if (stallIfAsked()) return;
      runProcedure(name, params);
      return endReply();
    default:
      // A procedure number with no branch here is reported by that number.
      sendError(ServerError{2812, QStringLiteral("Could not find stored procedure '%1'.").arg(procId)}, true);
      return finishProc(0);
  }
}

void Session::runProcedure(const QString& fullName, const QVector<Param>& params) {
  QString name = fullName;
  // Brackets and a dbo. prefix are removed: "[dbo].[GetX]" becomes "GetX".
  name.remove('[').remove(']');
  if (name.startsWith(QLatin1String("dbo."), Qt::CaseInsensitive)) name.remove(0, 4);
  const ProcDef* def = ProcRegistry::instance().find(name);
  db::Request r;
  r.statementName = name;
  r.text = name;
  QStringList names;
  for (int i = 0; i < params.size(); ++i) {
    const Param& p = params[i];
    QString pname = p.name;
    // An unnamed parameter takes the registry's name at its position, or else P1, P2 ...; the
    // names are kept so the outputs can be matched later.
    if (pname.isEmpty()) pname = def && i < def->params.size() ? def->params[i].name.toUpper() : QStringLiteral("P%1").arg(i + 1);
    names << pname;
    r.procParams.append({pname, fieldTypeOf(p.type), p.output ? db::pdOutput : db::pdInput, p.value});
  }
  db::Result res;
  try {
    ensureTransaction();
    if (watchingForCancel([&] { res = m_backend->call(r); })) return;
  } catch (const db::DbError& e) {
    // A failed call sends its error (with its DONEINPROC), return status -6 and a DONEPROC with
    // the error bit.
    sendError(e.serverText(), true);
    Writer w;
    w.u8(tkReturnStatus).u32(quint32(-6));
    token(w.data());
    sendDone(tkDoneProc, dsError);
    return;
  }
  // A result that failed half-way has already reported its error, and the call still ends with its
  // status and outputs; it stops here only when cancelled() also holds.
  if (!sendResult(res, true, true) && cancelled()) return;
  Writer w;
  w.u8(tkReturnStatus).u32(0);
  try {
    for (int i = 0; i < params.size(); ++i) {
      const Param& p = params[i];
      if (!p.output) continue;
      // An output that the engine did not return is sent back with the value the client passed in.
      const QVariant v = res.outputs.contains(names[i]) ? res.outputs.value(names[i]) : p.value;
      // Each return value carries the parameter's ordinal and its name with the @ restored, or no
      // name when the parameter was sent unnamed.
      w.u8(tkReturnValue).u16(quint16(i)).bVarChar(p.name.isEmpty() ? QString() : '@' + p.name);
      w.u8(1).u32(0).u16(0x0001).typeInfo(p.type).value(p.type, forWire(p.type, v));
    }
  } catch (const ConversionError& e) {
    sendError(e.error, true);
    Writer status;
    status.u8(tkReturnStatus).u32(quint32(-6));
    token(status.data());
    sendDone(tkDoneProc, dsError);
    return;
  }
  token(w.data());
  sendDone(tkDoneProc, dsFinal);
}

void Session::transactionRequest(const QByteArray& payload) {
  Reader in(payload, skipAllHeaders(payload));
  // A transaction manager request: 5 begins, 7 commits, 8 rolls back, and any other type ends the
  // session.
  const quint16 request = in.u16();
  // The descriptor is the 8-byte transaction number behind a one-byte length, the form the env
  // changes carry.
  auto descriptor = [&] {
    Writer w;
    w.u64(m_transactionId);
    return bBytes(w.data());
  };
  try {
    if (request == 5) {  // begin
      ensureTransaction();
      // A begin while already in a transaction starts nothing on the engine but still gets a new
      // descriptor.
      if (!m_inTransaction) m_backend->begin();
      m_inTransaction = true;
      ++m_transactionId;
      sendEnvChange(8, descriptor(), bBytes({}));
    } else if (request == 7 || request == 8) {  // commit, rollback
      // The transaction name is skipped, and bit 0 of the flag byte asks for a new transaction at
      // once.
      in.bVarChar();
      const bool again = in.u8() & 0x01;
      if (m_inTransaction) {
        m_inTransaction = false;
        request == 7 ? m_backend->commit() : m_backend->rollback();
      }
      m_beginPending = false;
      // Env change 9 for a commit or 10 for a rollback carries the old descriptor; type 8
      // announces a begin with the new one.
      sendEnvChange(request == 7 ? 9 : 10, bBytes({}), descriptor());
      if (again) {  // a new transaction, begun when a statement first needs it
        m_beginPending = true;
        ++m_transactionId;
        sendEnvChange(8, descriptor(), bBytes({}));
      }
    } else {
      throw ProtocolError("unsupported transaction request");
    }
    sendDone(tkDone, dsFinal);
  } catch (const db::DbError& e) {
    sendError(e.serverText(), false);
    sendDone(tkDone, dsError);
  }
  // Every transaction request ends with one reply, including one that carries an error.
  endReply();
}

}  // namespace standin::tds
