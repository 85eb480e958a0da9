#pragma once
// What the order tests share: a session on a test connection logged in through the normal login
// procedure, and small reads and writes of the order record.
#include "core/db/Connection.h"

#include <QList>
#include <QString>

namespace siparistest {

enum class Kim { Musteri, Plasiyer, Destek };

// Logs `kod` in on `conn` (the demo password); the session then carries that user's rights.
void oturumAc(db::Connection& conn, Kim kim, const QString& kod);
// The demo's own users.
void destekOturumu(db::Connection& conn);

// Runs a statement with :NO bound to `no` (and :V to `deger` when given).
void yaz(db::Connection& conn, const char* sql, int no, const QVariant& deger = {});
QString alan(db::Connection& conn, int no, const char* kolon);
// Order numbers of a customer in the given states, ascending.
QList<int> siparisler(db::Connection& conn, const QString& cari, const QStringList& durumlar);
// A new waiting order of `cari` with no lines (the queue reads headers only).
int yeniSiparis(db::Connection& conn, const QString& cari);

}  // namespace siparistest
