#pragma once
// What a kind of server must do for the connection layer. Two kinds exist: SQL Server through
// ODBC, and the embedded stand-in. Everything above `Connection` is the same for both.
#include "core/db/RowSet.h"

#include <QString>
#include <QVariantMap>
#include <QVector>
#include <memory>

namespace db {

enum FieldType { ftString, ftInteger, ftFloat, ftBoolean, ftDate, ftDateTime };
enum ParamDirection { pdInput, pdOutput };

struct DataSource {
  enum Kind { MsSql, Standin };
  Kind kind = Standin;
  // SQL Server
  QString host;
  int port = 1433;
  QString database;
  QString user;
  QString password;
  QString odbcDriver = QStringLiteral("FreeTDS");
  // Stand-in
  QString file;
  // Both: the program name the server sees for this connection.
  QString applicationName;
  int connectTimeoutSec = 5;
  int commandTimeoutSec = 5;
};

// A text statement with colon-named parameters, or a procedure call.
struct Request {
  QString statementName;  // for errors and logs
  QString text;           // SQL Server text (statement) or procedure name (call)
  QString standinText;    // the stand-in's own text where the rewrite cannot translate `text`
  QVariantMap params;     // statement: by upper-case name without ':'
  struct ProcParam {
    QString name;  // without '@', upper case
    FieldType type;
    ParamDirection direction;
    QVariant value;
  };
  QVector<ProcParam> procParams;  // call: in order
  int timeoutSec = 0;             // 0: the connection's command time-out
  // A list that may be long (a search over every product): its rows are read as a reader asks,
  // and on SQL Server on a connection of its own, so the next statement does not wait for it.
  bool longList = false;
};

struct Result {
  RowSetPtr rows;  // null when the statement returned no row set
  int rowsAffected = -1;
  QVariantMap outputs;  // upper-case names without '@'
};

class Backend {
 public:
  virtual ~Backend() = default;
  virtual void open(const DataSource& source) = 0;  // throws DbError
  virtual void close() = 0;
  virtual bool isOpen() const = 0;
  virtual Result exec(const Request& request) = 0;  // throws DbError
  virtual Result call(const Request& request) = 0;  // throws DbError
  virtual void begin() = 0;
  virtual void commit() = 0;
  virtual void rollback() = 0;
  // Asks the statement running on this backend to stop; called from another thread (a server
  // session whose client cancelled). The statement then fails. Does nothing by default.
  virtual void interrupt() {}
  // A statement (without rows) that every further server session this backend opens on its own
  // runs first, such as a long list's link; null for none. Does nothing by default.
  virtual void setSessionInit(std::shared_ptr<const Request> init) { (void)init; }
};

// Backends are made through a registry, so the connection layer names no server library: SQL
// Server is the core's own; the stand-in registers itself (standin::registerBackend()).
using BackendFactory = std::unique_ptr<Backend> (*)();
void registerBackend(DataSource::Kind kind, BackendFactory factory);
// A new backend of that kind; throws DbError when none is registered.
std::unique_ptr<Backend> makeBackend(DataSource::Kind kind);

std::unique_ptr<Backend> makeMsSqlBackend();

}  // namespace db
