/*
 * Runs the network probes PortAcikMi, UrlVarMi and DisIpAl against servers on the loopback
 * address. TinyHttp listens on a port the system picks, waits for the end of the request headers,
 * then writes its canned answer and closes. It also records the request, so the tests can check
 * the headers the probes send.
 */
#include "core/Utilities.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

// A one-answer HTTP peer on 127.0.0.1: every request gets `answer`; with an empty answer the
// connection is accepted and left hanging.
class TinyHttp {
 public:
  explicit TinyHttp(QByteArray answer) : m_answer(std::move(answer)) {
    // Port 0 lets the system choose a free port, which url() reads back.
    EXPECT_TRUE(m_server.listen(QHostAddress::LocalHost, 0));
    QObject::connect(&m_server, &QTcpServer::newConnection, [this] {
      // Drains every pending connection. The sockets are owned by m_clients so they live as long
      // as the server.
      while (QTcpSocket* s = m_server.nextPendingConnection()) {
        m_clients.emplace_back(s);
        QObject::connect(s, &QTcpSocket::readyRead, [this, s] {
          m_request += s->readAll();
          // Answers only once the blank line ending the headers has arrived. An empty answer is
          // never written, which leaves the client waiting until its time-out.
          if (!m_request.contains("\r\n\r\n") || m_answer.isEmpty()) return;
          s->write(m_answer);
          s->disconnectFromHost();
        });
      }
    });
  }
  QString url(const char* path = "/resim.jpg") const {
    return QStringLiteral("http://127.0.0.1:%1%2").arg(m_server.serverPort()).arg(QLatin1String(path));
  }
  const QByteArray& request() const { return m_request; }

  // The extra headers must each end with "\r\n", because only one blank line follows them.
  static QByteArray answer(const char* statusLine, const QByteArray& body = {}, const char* extra = "") {
    return QByteArray("HTTP/1.1 ") + statusLine + "\r\nContent-Length: " + QByteArray::number(body.size()) +
           "\r\nConnection: close\r\n" + extra + "\r\n" + body;
  }

 private:
  QTcpServer m_server;
  QByteArray m_answer;
  QByteArray m_request;
  std::vector<std::unique_ptr<QTcpSocket>> m_clients;
};

TEST(PortAcikMiTest, TellsAListeningPortFromAClosedOne) {
  QTcpServer open;
  ASSERT_TRUE(open.listen(QHostAddress::LocalHost, 0));
  EXPECT_TRUE(PortAcikMi("127.0.0.1", open.serverPort()));

  // Listening and then closing yields a port that was just free and now has no listener.
  QTcpServer closed;
  ASSERT_TRUE(closed.listen(QHostAddress::LocalHost, 0));
  const quint16 port = closed.serverPort();
  closed.close();
  EXPECT_FALSE(PortAcikMi("127.0.0.1", port));

  // Port 0, a port above 65535 and an empty host all report closed.
  EXPECT_FALSE(PortAcikMi("127.0.0.1", 0));
  EXPECT_FALSE(PortAcikMi("127.0.0.1", 70000));
  EXPECT_FALSE(PortAcikMi("", open.serverPort()));
}

TEST(UrlVarMiTest, OnlyStatus200Or302Counts) {
  const struct {
    QByteArray answer;
    bool expected;
  } cases[] = {
      {TinyHttp::answer("200 OK", "resim"), true},
      {TinyHttp::answer("302 Found", {}, "Location: http://127.0.0.1:1/yok\r\n"), true},
      {TinyHttp::answer("301 Moved Permanently", {}, "Location: http://127.0.0.1:1/yok\r\n"), false},
      {TinyHttp::answer("404 Not Found", "yok"), false},
      {TinyHttp::answer("500 Internal Server Error"), false},
      {QByteArray(), false},  // never answers: the time-out ends the wait
  };
  for (const auto& c : cases) {
    TinyHttp server(c.answer);
    EXPECT_EQ(UrlVarMi(server.url(), 500), c.expected) << c.answer.left(30).toStdString();
    // Every request, including one that gets no answer, must carry this User-Agent header.
    EXPECT_TRUE(server.request().contains("User-Agent: InetURL:/1.0\r\n")) << server.request().toStdString();
  }
}

TEST(UrlVarMiTest, AddressWithoutSchemeGetsHttp) {
  for (const char* prefix : {"", "http://", "HTTP://"}) {
    TinyHttp server(TinyHttp::answer("200 OK"));
    const QString bare = server.url().mid(int(strlen("http://")));
    EXPECT_TRUE(UrlVarMi(QLatin1String(prefix) + bare, 2000)) << prefix;
  }
}

TEST(DisIpAlTest, FirstTwentyCharactersOfTheAnswerOrEmpty) {
  const struct {
    QByteArray answer;
    const char* expected;
  } cases[] = {
      {TinyHttp::answer("200 OK", "203.0.113.7\n"), "203.0.113.7"},
      {TinyHttp::answer("200 OK", "2001:db8:85a3:8d3:1319:8a2e:370:7348"), "2001:db8:85a3:8d3:13"},
      {TinyHttp::answer("404 Not Found", "203.0.113.7"), ""},
      {QByteArray(), ""},
  };
  for (const auto& c : cases) {
    TinyHttp server(c.answer);
    EXPECT_EQ(DisIpAl(server.url("/ip"), 500), c.expected) << c.answer.left(30).toStdString();
  }
  // An empty address gives an empty result.
  EXPECT_EQ(DisIpAl(QString(), 500), "");
}

}  // namespace
