#pragma once
// A named statement of a folder's catalogue. `sql` is the SQL Server text the client sends;
// `standin` is the text the embedded stand-in runs instead, for the few statements that its
// rewrite cannot translate (null when the rewrite does).
namespace db {

struct Statement {
  const char* name;
  const char* sql;
  const char* standin = nullptr;
};

}  // namespace db
