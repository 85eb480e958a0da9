#pragma once
// What the TDS server makes of a client's request and of the stand-in's answer: statement text
// with the stand-in's parameter names, declared parameters, the connection layer's types of
// the wire's, and each result column's wire type.
#include "core/db/Backend.h"
#include "server/tds/TdsWire.h"

#include <QStringList>

namespace standin::tds {

// @name placeholders of the declared parameters become the stand-in's :NAME, outside string
// literals, quoted names and comments.
QString colonNames(const QString& sql, const QStringList& names);
// Names declared in sp_executesql's parameter list ("@P1 int,@P2 nvarchar(4000)"), upper case.
QStringList declaredNames(const QString& defs);
db::FieldType fieldTypeOf(const TypeInfo& t);
// A value in the form the wire type wants (the stand-in keeps dates as text).
QVariant forWire(const TypeInfo& t, const QVariant& v);
// The wire type of a column, from every value it holds (SQLite's values carry their own types).
TypeInfo columnType(const db::RowSet& rows, int col);
// A SET statement: a session setting, which the stand-in has no use for.
bool isSessionSetting(const QString& sql);
// The server's error number for a stand-in error text.
int errorNumber(const QString& text);

}  // namespace standin::tds
