#pragma once
// The rule every sales-support write on an order follows. Two staff members work on the same
// queue from snapshots up to a minute old, so no write may trust what the window last showed:
// each write carries the condition below and changes nothing when the order moved on meanwhile
// (transferred, cancelled, locked by someone else). A write that changed nothing asks
// yazmaEngeli() why, and tells the user.
#include "core/db/Connection.h"

#include <QString>

namespace siparis {

// The WHERE condition of a write on tb_siparis (binds :kullanici, the writer's user code): the
// order is waiting and not locked by another user. A write on its lines puts it in an EXISTS on
// the header.
inline constexpr const char* kYazilabilirKosulu =
    "onaylanmis='H' and (kilitli='H' or kilit_kullanici=:kullanici)";

enum class Engel { Yok, Bulunamadi, Aktarilmis, Silinmis, Aktarilamadi, Kilitli };

struct YazmaDurumu {
  Engel engel = Engel::Yok;
  QString kilitleyen;  // who holds the lock, for Engel::Kilitli
};

// Whether the order's lock (value `kilitDegeri`, held by `kilitleyen`) keeps `kullanici` out:
// any lock but his own, and a lock whose holder is unknown.
bool baskasininKilidi(const QString& kilitDegeri, const QString& kilitleyen, const QString& kullanici);

// Reads the order again and says what keeps `kullanici` from writing it now.
YazmaDurumu yazmaEngeli(db::Connection& conn, int siparisNo, const QString& kullanici);

// The message for the user; empty for Engel::Yok.
QString engelMesaji(const YazmaDurumu& d);

}  // namespace siparis
