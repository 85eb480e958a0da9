#include "core/db/DbError.h"

#include <QStringList>

namespace db {

DbError::DbError(QString statement, QString serverText, QVariantMap bound, bool connectionLost)
    : std::runtime_error(serverText.toStdString()),
      m_statement(std::move(statement)),
      m_serverText(std::move(serverText)),
      m_bound(std::move(bound)),
      m_connectionLost(connectionLost || looksLikeConnectionLoss(m_serverText)) {}

QString DbError::details() const {
  QStringList values;
  for (auto it = m_bound.cbegin(); it != m_bound.cend(); ++it)
    values << it.key() + "=" + (it.value().isNull() ? QStringLiteral("NULL") : it.value().toString());
  return QStringLiteral("%1 [%2] %3").arg(m_statement, values.join(", "), m_serverText);
}

bool DbError::looksLikeConnectionLoss(const QString& text) {
  // The texts by which the server's client library reports a lost link. The drivers' own errors
  // are classified where they arise (the ODBC SQLSTATE class 08, SQLite's file errors) and come
  // marked; a substring such as "08001" in a server's message proves nothing.
  static const char* const kMarks[] = {"Parametre nesnesi hatalı tanımlanmış.",
                                       "cannot perform this operation on a closed dataset",
                                       "[DBNETLIB][Connection",
                                       "Bağlantı başarısız oldu",
                                       "Socket Error # 10053",
                                       "Socket Error # 10054"};
  for (const char* mark : kMarks)
    if (text.contains(QString::fromUtf8(mark), Qt::CaseInsensitive)) return true;
  return false;
}

}  // namespace db
