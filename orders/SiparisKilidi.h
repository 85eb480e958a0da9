#pragma once
// The order lock and the retry of a failed transfer, decided by the server at the moment of the
// write. A queue row is up to a minute old: two staff may lock the same order at once, or an order
// may have been locked since the row was read. Each write here is one conditional update, and
// when it changed nothing the order is read again to say why.
#include "core/db/Connection.h"

#include <QString>

namespace siparis {

enum class KilitSonucu {
  Kilitlendi,      // the lock is ours
  BaskasiTutuyor,  // it is locked already, by someone else or from another program (kilitleyen says who)
  Acildi,          // unlocked
  SifreHatali,     // the password did not match the lock's (or the order is no longer locked)
  Bulunamadi,      // no such order
};

struct KilitIslemi {
  KilitSonucu sonuc;
  QString kilitleyen;
};

// The form in which a lock password is stored and compared; the clear password never reaches the
// server and the stored form never comes back from it.
QString kilitSifresiOzeti(const QString& sifre);

// Locks the order for `kullanici` unless it is locked already.
KilitIslemi kilitle(db::Connection& conn, int siparisNo, const QString& sifre, const QString& aciklama,
                    const QString& kullanici);
// Unlocks the order when `sifre` is its lock's password.
KilitIslemi kilidiAc(db::Connection& conn, int siparisNo, const QString& sifre);

// Who keeps `kullanici` from opening the order now: the user holding its lock ("" for a lock of
// unknown holder), or nothing when it may be opened (free, or locked by `kullanici` himself).
struct AcmaEngeli {
  bool engel = false;
  QString kilitleyen;
};
AcmaEngeli acmaEngeli(db::Connection& conn, int siparisNo, const QString& kullanici);

// Puts a failed transfer back to waiting. False when the order is not in the failed state any
// more or the ERP already holds a document of it.
bool tekrarDene(db::Connection& conn, int siparisNo);

}  // namespace siparis
