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

// A copy the package manager installed (or one in a folder the user cannot write) is not
// replaced by the program: the user is told, with both versions, that the new version waits for
// the administrator, instead of downloading what could not be installed.
bool YoneticiGuncellemesi(const QString& programKlasoru);
QString YoneticiGuncellemesiMesaji(const QString& yeniVersiyon, const QString& programVersiyonu);

// The version timer's check: VERSIYON of the first row of tb_ayarlar (empty when there is none).
// A database error reaches the caller as db::DbError.
QString GerekenVersiyon(db::Connection& conn);
