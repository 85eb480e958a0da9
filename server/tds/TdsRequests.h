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

// An error as the server reports it: its number and text.
struct ServerError {
  int number = 50000;
  QString text;
};
// A value that its column's type cannot carry unchanged (a fraction in an integer column, a text
// that is no date in a date column): the server's conversion error, never a rounded value.
struct ConversionError {
  ServerError error;
};

// A value in the form the wire type wants (the stand-in keeps dates as text); throws
// ConversionError when the value would change on the way.
QVariant forWire(const TypeInfo& t, const QVariant& v);
// The wire type of a column of the kind the stand-in names (see standin::resultTypes): integers
// as bigint, reals and other numbers as float, text as nvarchar(max), dates as date and
// datetime2; a column whose kind is not known as nvarchar(max), which holds every value's text.
TypeInfo wireType(const QString& kind);
// The wire types of a result's columns, all known before its first row is sent: a statement's
// from the types it declares; rows built in memory (a procedure's) from all their values.
QVector<TypeInfo> columnTypes(db::RowSet& rows);
// A SET statement: a session setting, which the stand-in has no use for.
bool isSessionSetting(const QString& sql);
// A batch's statements, split at the semicolons between them (not those inside literals,
// quoted names, comments or parentheses); empty ones dropped.
QStringList batchStatements(const QString& sql);
// The stand-in's error text as the server reports it: SQLite's common errors get SQL Server's
// numbers and texts ("no such table: x" -> 208 "Invalid object name 'x'."); the stand-in's own
// server texts keep theirs.
ServerError serverError(const QString& standinText);

}  // namespace standin::tds
