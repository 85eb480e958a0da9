#pragma once
// The type of each result column of a statement, known before its first row is read, as a server
// with typed expressions declares it: a table column keeps its declared type, and a computed
// column gets the type of its expression's kind (a cast's type, integer arithmetic an integer, a
// division by 100.0 a real, ISNULL(x, 0) the wider of x and 0, text functions text ...). Never
// judged from the values a column happens to hold.
#include <QHash>
#include <QStringList>
#include <QVariant>

struct sqlite3;

namespace standin {

// One name per column of the statement `sql` prepared on `db`, whose columns' declared types
// SQLite gave as `declared` (empty for a computed column): the declared type where there is one
// ("INTEGER", "TEXT", "DATETIME" ...), else the kind of the column's expression: "INTEGER",
// "REAL", "NUMERIC" (a number that may be either), "TEXT", "BLOB", "DATE" or "DATETIME"; empty
// when the kind cannot be told (a bare parameter, an unknown function), which a reader must take
// for "any value".
// `parameters`: the kinds of the values bound to the statement's parameters in the order they
// appear in its text (a selected parameter has its value's kind).
QStringList resultTypes(sqlite3* db, const QString& sql, const QStringList& declared,
                        const QStringList& parameters = {});

// The kind of expression the SQL text of a result column is, given the declared types of the
// columns it names: for tests, and for what resultTypes() does per column.
QString expressionType(const QString& expression, const QHash<QString, QString>& columnTypes = {});

// The kind of a declared type name, one of the names above ("DATETIME2" -> "DATETIME",
// "VARCHAR(20)" -> "TEXT", "DECIMAL(18,2)" -> "NUMERIC"); empty for none.
QString typeKind(const QString& declared);
// For rows built in memory, where every value is known before the first is sent: the kind of a
// value (empty for NULL), and the kind that holds the values of two kinds.
QString valueType(const QVariant& v);
QString widerType(const QString& a, const QString& b);

}  // namespace standin
