/*
 * Implements the procedure context's session helpers, the registry of procedure definitions and
 * the checking of passed parameters. A call is looked up by name with ProcRegistry::find, its
 * passed values are validated and converted by checkedParams, and the handler then reads them
 * through ProcContext and runs SQLite statements with select, exec or scalar. Each of these
 * rewrites :named parameters into positional ones before running on the session. The registry is
 * filled once, when instance() is first called, by each area's register function.
 */
#include "server/Procedures.h"

#include "core/db/DbError.h"
#include "core/db/SqlText.h"
#include "server/SqliteRows.h"

#include <QSqlError>
#include <sqlite3.h>
#include <algorithm>
#include <cmath>
#include <QSqlQuery>

namespace standin {

// A null is returned as it came, so it keeps its type; only date, date-time and Boolean values
// change form.
QVariant storedForm(const QVariant& v) {
  if (v.isNull()) return v;
  switch (v.typeId()) {
    case QMetaType::QDateTime: return v.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"));
    case QMetaType::QDate: return v.toDate().toString(QStringLiteral("yyyy-MM-dd"));
    case QMetaType::Bool: return v.toBool() ? 1 : 0;
    default: return v;
  }
}

namespace {
// The positional form of a statement with :named parameters and its values in order.
std::pair<QString, QVariantList> positional(const QString& sql, const QVariantMap& params) {
  // Keys are upper-cased before lookup, so names differing only in letter case collapse to the one
  // that comes last in the map's key order. A name with no value gets an empty QVariant rather
  // than an error.
  QVariantMap upper;
  for (auto it = params.cbegin(); it != params.cend(); ++it) upper.insert(it.key().toUpper(), it.value());
  const db::PositionalSql p = db::toPositional(sql);
  QVariantList values;
  for (const QString& n : p.names) values << upper.value(n);
  return {p.text, values};
}
}  // namespace

// Each accessor falls back to an empty user, kind -1 or id 0 when the context has no session.
QString ProcContext::oturumKullanicisi() const { return m_session ? m_session->kimlik().kullanici : QString(); }
int ProcContext::oturumTipi() const { return m_session ? m_session->kimlik().tip : -1; }
qint64 ProcContext::oturumBaglantiId() const { return m_session ? m_session->kimlik().baglantiId : 0; }
// Without a session this does nothing, so a later oturumTipi() still returns -1.
void ProcContext::setOturum(const QString& kullanici, int tip, qint64 baglantiId) {
  if (m_session) m_session->setKimlik({kullanici, tip, baglantiId});
}

// A context without a session reports kind -1 and is refused as well.
void ProcContext::personelGerekli(const char* proc) const {
  if (oturumTipi() != 2)
    throw db::DbError(QString::fromLatin1(proc), QStringLiteral("Bu işlem için yetkiniz bulunmamaktadır."));
}

// A statement that yields no row set gets an empty in-memory set with no columns, so callers can
// always fetch from the result.
db::RowSetPtr ProcContext::select(const QString& sql, const QVariantMap& params) {
  const auto [text, values] = positional(sql, params);
  auto res = SqliteSession::run(m_session, sql.left(80), text, values);
  return res.rows ? res.rows : std::make_shared<db::MemoryRowSet>(QStringList{});
}

int ProcContext::exec(const QString& sql, const QVariantMap& params) {
  const auto [text, values] = positional(sql, params);
  auto res = SqliteSession::run(m_session, sql.left(80), text, values);
  // The rows are drained before the last insert rowid is read, so the statement has run through
  // first.
  if (res.rows) res.rows->fetchAll();
  m_lastId = sqlite3_last_insert_rowid(m_session->handle());
  return res.rowsAffected;
}

// Reads the first column of the first row; with no row it returns an invalid QVariant.
QVariant ProcContext::scalar(const QString& sql, const QVariantMap& params) {
  db::RowSetPtr rows = select(sql, params);
  return rows->fetchMore(1) ? rows->value(0, 0) : QVariant();
}

ProcRegistry& ProcRegistry::instance() {
  static ProcRegistry r;
  return r;
}

// QHash::insert replaces, so a later registration under the same upper-case name overrides an
// earlier one.
ProcRegistry::ProcRegistry() {
  registerLoginProcs(*this);
  registerUserProcs(*this);
  registerCatalogueProcs(*this);
  registerBasketProcs(*this);
  registerMessagingProcs(*this);
  registerAccountProcs(*this);
  registerOrderProcs(*this);
  registerSiparisDetayProcs(*this);
  registerSiparisOnayProcs(*this);
  registerFaturaTahsilatProcs(*this);
  registerSiparisBakiyeProcs(*this);
  registerRaporProcs(*this);
  registerUrunTanimProcs(*this);
  registerTakipProcs(*this);
}

// The first pass rejects any passed name the definition lacks. Names are compared exactly, so keys
// must already be in the upper-case, '@'-free form that add stores. Only passed parameters appear
// in the result; a null is kept without conversion.
QVariantMap checkedParams(const ProcDef& def, const QVariantMap& passed) {
  QVariantMap out;
  for (auto it = passed.cbegin(); it != passed.cend(); ++it) {
    const auto p = std::find_if(def.params.cbegin(), def.params.cend(), [&](const ProcParam& d) { return d.name == it.key(); });
    if (p == def.params.cend())
      throw db::DbError(def.name, QStringLiteral("'@%1' is not a parameter for procedure '%2'.").arg(it.key(), def.name));
  }
  for (const ProcParam& p : def.params) {
    if (!passed.contains(p.name)) {
      if (p.direction == db::pdOutput) continue;
      throw db::DbError(def.name, QStringLiteral("Procedure or function '%1' expects parameter '@%2', which was not supplied.")
                                      .arg(def.name, p.name));
    }
    QVariant v = passed.value(p.name);
    if (!v.isNull()) {
      bool ok = true;
      switch (p.type) {
        case db::ftInteger: {
          // A Boolean becomes 1 or 0 instead of going through its text "true" or "false".
          if (v.typeId() == QMetaType::Bool) {
            v = v.toBool() ? 1 : 0;
            break;
          }
          const QString t = v.toString().trimmed();
          qlonglong i = t.toLongLong(&ok);
          // " 42 " gives 42 after trimming, "3.0" gives 3, while "3.5" or "abc" leave ok false and
          // end in the conversion error.
          if (!ok) {  // 3.0 is an integer, 3.5 is not
            const double d = t.toDouble(&ok);
            ok = ok && std::isfinite(d) && d == std::floor(d);
            i = ok ? qlonglong(d) : 0;
          }
          v = i;
          break;
        }
        case db::ftFloat: v = v.toString().trimmed().toDouble(&ok); break;
        case db::ftBoolean: {
          const QString t = v.toString().trimmed().toLower();
          // Only 1, 0, true and false are accepted, in any letter case; "yes" fails.
          ok = t == "1" || t == "0" || t == "true" || t == "false";
          v = t == "1" || t == "true";
          break;
        }
        case db::ftDate:
        case db::ftDateTime: {
          const QDateTime d = db::value::dateTime(v);
          ok = d.isValid();
          // A date parameter keeps only the date part of the parsed value.
          v = p.type == db::ftDate ? QVariant(d.date()) : QVariant(d);
          break;
        }
        case db::ftString: v = v.toString(); break;
      }
      // The message names the server's type, and any type other than int, float or bit is reported
      // as datetime; a string never fails.
      if (!ok)
        throw db::DbError(def.name, QStringLiteral("Error converting data type nvarchar to %1.")
                                        .arg(p.type == db::ftInteger ? "int" : p.type == db::ftFloat ? "float"
                                             : p.type == db::ftBoolean ? "bit" : "datetime"));
    }
    out.insert(p.name, v);
  }
  return out;
}

void ProcRegistry::add(ProcDef def) {
  // Parameter names are stored upper-case without '@', the form checkedParams and ProcContext::in
  // look up.
  for (auto& p : def.params) p.name = p.name.toUpper().remove('@');
  m_defs.insert(def.name.toUpper(), std::move(def));
}

// The lookup ignores letter case and returns nullptr for an unknown name. The pointer refers into
// the hash, which a later add may rehash.
const ProcDef* ProcRegistry::find(const QString& name) const {
  auto it = m_defs.constFind(name.toUpper());
  return it == m_defs.cend() ? nullptr : &it.value();
}

}  // namespace standin
