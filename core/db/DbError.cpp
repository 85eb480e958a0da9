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
  static const char* const kMarks[] = {
      // SQL Server OLE DB provider and the Windows sockets under it
      "Parametre nesnesi hatalı tanımlanmış.", "cannot perform this operation on a closed dataset",
      "[DBNETLIB][Connection", "Bağlantı başarısız oldu", "Socket Error # 10053", "Socket Error # 10054",
      "Connection failure", "General network error", "Communication link failure",
      "connection is broken", "Bağlantı hatası",
      // ODBC / FreeTDS
      "08S01", "08001", "08003", "Unable to connect", "Server closed the connection",
      "Adaptive Server connection failed", "Read from the server failed",
      "Write to the server failed", "connection timed out", "Connection reset",
      "Broken pipe", "not connected", "Driver not loaded",
      // SQLite (the stand-in): the file vanished or the connection was closed under us
      "unable to open database file", "disk I/O error", "Database is not open",
      "database connection is closed", "no database connection"};
  for (const char* mark : kMarks)
    if (text.contains(QString::fromUtf8(mark), Qt::CaseInsensitive)) return true;
  return false;
}

}  // namespace db
