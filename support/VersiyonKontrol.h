#pragma once
// The version the distributor requires against the running program's version.
#include <QString>

namespace db {
class Connection;
}

// True when the program must be updated: the required version differs from the program's.
// Blanks around the required version are ignored (a stray blank in tb_ayarlar must not send
// every user into an update); an empty required version differs from every program version.
bool VersiyonFarkli(const QString& gereken, const QString& programVersiyonu);

// The version timer's check: VERSIYON of the first row of tb_ayarlar (empty when there is none).
// A database error reaches the caller as db::DbError.
QString GerekenVersiyon(db::Connection& conn);
