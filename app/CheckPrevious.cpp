#include "app/CheckPrevious.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <cstring>
#include <stdexcept>

namespace {

constexpr int kConnectTimeoutMs = 1500;
const QByteArray kRaise = QByteArrayLiteral("RAISE\n");

}  // namespace

QString CheckPrevious::blockName(const QString& programPath) {
  QFileInfo info(programPath);
  QString path = info.exists() ? info.canonicalFilePath() : QDir::cleanPath(info.absoluteFilePath());
  path.remove(QLatin1Char('\\')).remove(QLatin1Char('/'));
#ifdef Q_OS_WIN
  // Windows paths name the same file in any letter case.
  path = path.toLower();
#endif
  // The path itself may be longer than a local socket name may be: a digest names it.
  const QByteArray digest = QCryptographicHash::hash(path.toUtf8(), QCryptographicHash::Sha1).toHex().left(24);
  return QStringLiteral("kavlena-") + QString::fromLatin1(digest);
}

CheckPrevious::CheckPrevious(const QString& programPath, int maximum, QObject* parent)
    : QObject(parent),
      m_name(blockName(programPath.isEmpty() ? QCoreApplication::applicationFilePath() : programPath)),
      m_maximum(qMax(1, maximum)),
      m_block(m_name) {}

CheckPrevious::~CheckPrevious() {
  if (m_counted && m_block.isAttached() && m_block.lock()) {
    Block b = read();
    if (b.count > 0) --b.count;
    write(b);
    m_block.unlock();
  }
  if (m_server) m_server->close();
  if (m_block.isAttached()) m_block.detach();
}

CheckPrevious::Block CheckPrevious::read() const {
  Block b{};
  std::memcpy(&b, m_block.constData(), sizeof b);
  return b;
}

void CheckPrevious::write(const Block& b) { std::memcpy(m_block.data(), &b, sizeof b); }

bool CheckPrevious::listen() {
  m_server = std::make_unique<QLocalServer>();
  // A socket file left behind by a crashed instance would keep the name taken.
  QLocalServer::removeServer(m_name);
  if (!m_server->listen(m_name)) return false;
  connect(m_server.get(), &QLocalServer::newConnection, this, [this] {
    while (QLocalSocket* s = m_server->nextPendingConnection()) {
      connect(s, &QLocalSocket::readyRead, this, [this, s] {
        if (s->readAll().contains("RAISE")) emit raiseRequested();
        s->disconnectFromServer();
      });
      connect(s, &QLocalSocket::disconnected, s, &QObject::deleteLater);
    }
  });
  return true;
}

bool CheckPrevious::askRunningToRaise() {
  QLocalSocket socket;
  socket.connectToServer(m_name);
  if (!socket.waitForConnected(kConnectTimeoutMs)) return false;
  socket.write(kRaise);
  socket.waitForBytesWritten(kConnectTimeoutMs);
  socket.disconnectFromServer();
  return true;
}

bool CheckPrevious::CheckPreviousInstance(quintptr window) {
  const quint32 id = quint32(window ? window : quintptr(QCoreApplication::applicationPid()));
  if (m_block.create(sizeof(Block))) {
    m_block.lock();
    countIn({id, 1});
    return false;
  }
  if (m_block.error() != QSharedMemory::AlreadyExists)
    throw std::runtime_error(m_block.errorString().toStdString());
  if (!m_block.attach()) return true;

  m_block.lock();
  Block b = read();
  if (b.count < quint32(m_maximum)) {
    countIn({id, b.count + 1});
    return false;
  }
  m_block.unlock();

  if (askRunningToRaise()) return true;

  // Nobody answers on the socket: the instance that filled the block is gone without giving its
  // place back. This process takes the block over.
  m_block.lock();
  countIn({id, 1});
  return false;
}

void CheckPrevious::countIn(const Block& b) {
  write(b);
  m_block.unlock();
  m_counted = true;
  if (!m_server) listen();
}
