#pragma once
// The stand-in's stored procedures: C++ handlers with named inputs and outputs, each written
// against the stand-in's tables. One file per area registers its handlers.
#include "core/db/Backend.h"
#include "core/db/RowSet.h"

#include <QSqlDatabase>
#include <QStringList>
#include <QVariantMap>
#include <functional>

namespace standin {

class SqliteSession;

class ProcContext {
 public:
  // Statements run on the session's SQLite connection; their rows fail once the session is closed.
  ProcContext(std::shared_ptr<SqliteSession> session, QString applicationName, QVariantMap in)
      : m_session(std::move(session)), m_app(std::move(applicationName)), m_in(std::move(in)) {}

  const QString& applicationName() const { return m_app; }

  // The user logged in on this session, and the user kind (-1 when nobody logged in).
  QString oturumKullanicisi() const;
  int oturumTipi() const;
  void setOturum(const QString& kullanici, int tip, qint64 baglantiId = 0);
  qint64 oturumBaglantiId() const;
  // Refuses the call unless a sales-support user (kind 2) is logged in on this session.
  void personelGerekli(const char* proc) const;

  bool has(const QString& name) const { return m_in.contains(name.toUpper()); }
  QVariant in(const QString& name) const { return m_in.value(name.toUpper()); }
  QString str(const QString& name) const { return db::value::str(in(name)); }
  int integer(const QString& name) const { return db::value::integer(in(name)); }
  double real(const QString& name) const { return db::value::real(in(name)); }
  bool boolean(const QString& name) const { return db::value::boolean(in(name)); }

  void setOut(const QString& name, const QVariant& v) { m_out.insert(name.toUpper(), v); }
  const QVariantMap& outputs() const { return m_out; }

  // SQLite statements with :named parameters (values by name, letter case ignored).
  // Throws db::DbError with SQLite's text on failure.
  db::RowSetPtr select(const QString& sql, const QVariantMap& params = {});
  int exec(const QString& sql, const QVariantMap& params = {});
  QVariant scalar(const QString& sql, const QVariantMap& params = {});
  qint64 lastInsertId() const { return m_lastId; }

 private:
  std::shared_ptr<SqliteSession> m_session;
  QString m_app;
  QVariantMap m_in;
  QVariantMap m_out;
  qint64 m_lastId = 0;
};

using ProcHandler = std::function<db::RowSetPtr(ProcContext&)>;

// A declared parameter: its name without '@', its type (a passed value is converted to it, and a
// value that does not convert is the server's conversion error) and its direction. Every input
// must be passed, as on the server, where these procedures declare no defaults; an output may be
// left out.
struct ProcParam {
  ProcParam(const char* n, db::FieldType t = db::ftString, db::ParamDirection d = db::pdInput)
      : name(QString::fromLatin1(n)), type(t), direction(d) {}
  QString name;
  db::FieldType type;
  db::ParamDirection direction;
};

struct ProcDef {
  QString name;
  QVector<ProcParam> params;  // in the order a positional EXEC passes them
  ProcHandler handler;
};

// Checks the passed values against the declaration and converts them to the declared types;
// throws db::DbError with the server's text for a missing input, an unknown name or a value of
// the wrong type.
QVariantMap checkedParams(const ProcDef& def, const QVariantMap& passed);

class ProcRegistry {
 public:
  static ProcRegistry& instance();
  void add(ProcDef def);
  const ProcDef* find(const QString& name) const;

 private:
  ProcRegistry();
  QHash<QString, ProcDef> m_defs;  // upper-case name
};

// The form in which the stand-in stores a value: dates as ISO texts, Booleans as 0/1; other
// values as they are.
QVariant storedForm(const QVariant& v);

// Each area's registration (defined in its file under procs/).
void registerLoginProcs(ProcRegistry& r);
void registerUserProcs(ProcRegistry& r);
void registerCatalogueProcs(ProcRegistry& r);
void registerBasketProcs(ProcRegistry& r);
void registerMessagingProcs(ProcRegistry& r);
void registerAccountProcs(ProcRegistry& r);
void registerOrderProcs(ProcRegistry& r);
void registerSiparisDetayProcs(ProcRegistry& r);
void registerSiparisOnayProcs(ProcRegistry& r);
void registerFaturaTahsilatProcs(ProcRegistry& r);
void registerSiparisBakiyeProcs(ProcRegistry& r);
void registerUrunTanimProcs(ProcRegistry& r);
void registerTakipProcs(ProcRegistry& r);

// Refuses the call unless the session may see the orders of `cari`: the customer himself (or an
// account of his group), a salesman serving him, or sales support.
void cariGerekli(ProcContext& c, const char* proc, const QString& cari);

void registerRaporProcs(ProcRegistry& r);

}  // namespace standin
