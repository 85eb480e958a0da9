#include "server/Procedures.h"

#include "core/db/DbError.h"
#include "core/db/SqlText.h"

#include <QSqlError>
#include <QSqlQuery>

namespace standin {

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

QSqlQuery prepared(QSqlDatabase& dbase, const QString& sql, const QVariantMap& params) {
  QVariantMap upper;
  for (auto it = params.cbegin(); it != params.cend(); ++it) upper.insert(it.key().toUpper(), it.value());
  const db::PositionalSql p = db::toPositional(sql);
  QSqlQuery q(dbase);
  q.setForwardOnly(true);
  if (!q.prepare(p.text)) throw db::DbError(sql.left(80), q.lastError().databaseText(), params);
  for (const QString& n : p.names) q.addBindValue(storedForm(upper.value(n)));
  if (!q.exec()) throw db::DbError(sql.left(80), q.lastError().databaseText(), params);
  return q;
}

}  // namespace

db::RowSetPtr ProcContext::select(const QString& sql, const QVariantMap& params) {
  return std::make_shared<db::CursorRowSet>(prepared(m_db, sql, params));
}

int ProcContext::exec(const QString& sql, const QVariantMap& params) {
  QSqlQuery q = prepared(m_db, sql, params);
  m_lastId = q.lastInsertId().toLongLong();
  return q.numRowsAffected();
}

QVariant ProcContext::scalar(const QString& sql, const QVariantMap& params) {
  QSqlQuery q = prepared(m_db, sql, params);
  return q.next() ? q.value(0) : QVariant();
}

ProcRegistry& ProcRegistry::instance() {
  static ProcRegistry r;
  return r;
}

ProcRegistry::ProcRegistry() {
  registerLoginProcs(*this);
  registerUserProcs(*this);
}

void ProcRegistry::add(ProcDef def) {
  for (auto& p : def.params) p = p.toUpper().remove('@');
  m_defs.insert(def.name.toUpper(), std::move(def));
}

const ProcDef* ProcRegistry::find(const QString& name) const {
  auto it = m_defs.constFind(name.toUpper());
  return it == m_defs.cend() ? nullptr : &it.value();
}

}  // namespace standin
