#pragma once
// Statements of the stand-in run straight on SQLite's own interface. Reading a result through
// Qt's driver caches every row twice (the driver's row, then the row set's copy); here a value
// goes from SQLite into the row set once, so a long list reads as fast as the engine allows.
#include "core/db/RowSet.h"

#include <QSqlDatabase>
#include <QString>
#include <QVariantList>
#include <memory>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace standin {

class SqliteStatement;

// One open session of the stand-in: the database and the statements whose rows are still being
// read. Closing it finalizes them, so their row sets fail loudly instead of reading a closed file.
class SqliteSession {
 public:
  explicit SqliteSession(QSqlDatabase db);
  ~SqliteSession();
  SqliteSession(const SqliteSession&) = delete;
  SqliteSession& operator=(const SqliteSession&) = delete;

  QSqlDatabase& database() { return m_db; }
  sqlite3* handle() const { return m_handle; }
  bool isOpen() const { return m_handle != nullptr; }
  void close();

  // Who logged in on this session (the login procedure sets it, the logout clears it). Procedures
  // that only staff may run check it, since a client's own checks cannot be trusted.
  struct Kimlik {
    QString kullanici;  // the login code
    int tip = -1;       // -1 nobody, 0 customer, 1 salesman, 2 sales support
    qint64 baglantiId = 0;  // the login's tb_oturum row
  };
  const Kimlik& kimlik() const { return m_kimlik; }
  void setKimlik(Kimlik k) { m_kimlik = std::move(k); }

  struct Result {
    db::RowSetPtr rows;  // null for a statement without a row set
    int rowsAffected = -1;
  };
  // Runs `sql` (SQLite's dialect, '?' placeholders) with `values` in order. The first row is read
  // at once, so an error of the statement surfaces here. Throws db::DbError naming `statement`.
  static Result run(const std::shared_ptr<SqliteSession>& session, const QString& statement, const QString& sql,
                    const QVariantList& values);

 private:
  friend class SqliteStatement;
  QSqlDatabase m_db;
  sqlite3* m_handle = nullptr;
  std::vector<std::weak_ptr<SqliteStatement>> m_open;
  Kimlik m_kimlik;
};

// A lost link on the stand-in: the file cannot be opened or read any more.
bool isLostLinkCode(int sqliteCode);

}  // namespace standin
