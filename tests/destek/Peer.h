#pragma once
// A test peer on 127.0.0.1: a Python script of tests/destek/peers run with the system's Python,
// which prints "READY <port>" once it listens. It is stopped (standard input closed, then killed)
// when the object goes; the script also ends by itself after 90 s.
#include <QProcess>
#include <QStringList>

namespace destektest {

class Peer {
 public:
  Peer(const QString& script, const QStringList& args);
  ~Peer();
  int port() const { return m_port; }  // 0 when the peer did not start

 private:
  QProcess m_process;
  int m_port = 0;
};

}  // namespace destektest
