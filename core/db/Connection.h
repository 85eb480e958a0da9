#pragma once
// One open database session: the company connection, the ERP connection or a worker thread's own.
#include "core/db/Backend.h"

#include <QString>
#include <memory>
#include <optional>

namespace db {

class Connection {
 public:
  Connection();
  ~Connection();
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;

  // Opens (or reopens) on the given source; throws DbError when the server cannot be reached.
  void open(const DataSource& source);
  // Closes and opens again on the last source; throws DbError on failure.
  void reopen();
  void close();
  bool isOpen() const;
  const DataSource& source() const { return m_source; }

  Result exec(const Request& request);
  Result call(const Request& request);

  void begin();
  void commit();
  void rollback();
  bool inTransaction() const { return m_inTransaction; }

  // A statement (without rows) run on every server session of this connection as soon as it opens:
  // when the connection is opened again, and on the session of its own a long list is read on.
  // It gives those sessions what the first one was given at the login. Its failure leaves the
  // session as it is; the statements after it meet the consequence. Empty: none.
  void setSessionInit(std::optional<Request> init);

  // For tests: replaces the backend (e.g. one that fails like a lost link).
  void setBackendForTest(std::unique_ptr<Backend> backend);

 private:
  Backend& backend(const char* what);
  void runSessionInit();
  std::unique_ptr<Backend> m_backend;
  DataSource m_source;
  std::shared_ptr<const Request> m_sessionInit;
  bool m_inTransaction = false;
};

// Rolls back on scope exit unless committed (also when an exception unwinds the scope). Works over
// anything with begin(), commit() and rollback(): a connection, or the stand-in's savepoints.
template <class T>
class BasicTransaction {
 public:
  explicit BasicTransaction(T& target) : m_target(target) { m_target.begin(); }
  ~BasicTransaction() {
    if (m_done) return;
    try {
      m_target.rollback();
    } catch (...) {
    }
  }
  void commit() {
    m_target.commit();
    m_done = true;
  }
  BasicTransaction(const BasicTransaction&) = delete;
  BasicTransaction& operator=(const BasicTransaction&) = delete;

 private:
  T& m_target;
  bool m_done = false;
};

using Transaction = BasicTransaction<Connection>;

}  // namespace db
