/*
 * Starts a Python script as a child process and reads its output until a "READY <port>" line gives
 * the port; the destructor closes its input and kills it if it has not ended.
 */
#include "TestYollari.h"
#include "tests/destek/Peer.h"

#include <QDeadlineTimer>

namespace destektest {

Peer::Peer(const QString& script, const QStringList& args) {
  m_process.setProgram(QStringLiteral("/usr/bin/python3"));
  m_process.setArguments(QStringList{QStringLiteral(KAVLENA_SOURCE_DIR "/tests/destek/peers/") + script} + args);
  m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  m_process.start();
  QDeadlineTimer deadline(15000);
  // Lines are read for at most 15 s in total; if the script exits or never prints READY, m_port
  // stays 0.
  while (!deadline.hasExpired() && m_process.state() != QProcess::NotRunning) {
    if (m_process.canReadLine() || m_process.waitForReadyRead(int(qMax<qint64>(1, deadline.remainingTime())))) {
      while (m_process.canReadLine()) {
        const QByteArray line = m_process.readLine().trimmed();
        if (line.startsWith("READY ")) {
          m_port = line.mid(6).toInt();
          return;
        }
      }
    }
  }
}

Peer::~Peer() {
  if (m_process.state() == QProcess::NotRunning) return;
  m_process.closeWriteChannel();
  if (!m_process.waitForFinished(5000)) {
    m_process.kill();
    m_process.waitForFinished(2000);
  }
}

}  // namespace destektest
