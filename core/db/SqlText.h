#pragma once
// Reading of colon-named parameters in statement text. The text is scanned once, skipping string
// literals, quoted names and comments, so a colon inside a literal is never taken for a parameter.
#include <QString>
#include <QStringList>

namespace db {

struct PositionalSql {
  QString text;       // every :NAME replaced by ?
  QStringList names;  // upper-case names in order of appearance (a name may repeat)
};

PositionalSql toPositional(const QString& sql);

}  // namespace db
