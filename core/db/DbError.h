#pragma once
// The one exception type of the database layer. It keeps what is needed to understand a failure:
// which statement, with which values, and what the server said.
#include <QString>
#include <QVariantMap>
#include <stdexcept>

namespace db {

class DbError : public std::runtime_error {
 public:
  DbError(QString statement, QString serverText, QVariantMap bound = {}, bool connectionLost = false);

  const QString& statement() const { return m_statement; }
  const QString& serverText() const { return m_serverText; }
  const QVariantMap& boundValues() const { return m_bound; }
  // True when the error means the link to the server is gone (as opposed to a faulty statement).
  bool connectionLost() const { return m_connectionLost; }
  // The text shown to the user after "Hata : ".
  QString message() const { return m_serverText; }
  // Statement, bound values and server text in one line, for developers' tools. The values may
  // hold a password digest: the program's log and error report take the statement name alone.
  QString details() const;

  // Whether a text is one of the client library's lost-link messages. The backends mark their
  // drivers' lost links themselves (connectionLost).
  static bool looksLikeConnectionLoss(const QString& text);

 private:
  QString m_statement;
  QString m_serverText;
  QVariantMap m_bound;
  bool m_connectionLost;
};

}  // namespace db
