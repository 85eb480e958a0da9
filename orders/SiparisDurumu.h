#pragma once
// The states of a program order (tb_siparis) as sales support sees them: the processing state
// ONAYLANMIS, the accounting approval MUHASEBE_ONAY and the lock KILITLI.
#include <QString>

namespace siparis {

// ONAYLANMIS
inline constexpr char kBeklemede = 'H';    // waiting; only this state may be edited or transferred
inline constexpr char kAktarildi = 'E';    // transferred into the ERP
inline constexpr char kSilindi = 'S';      // cancelled from the order detail
inline constexpr char kAktarilamadi = 'X';  // a transfer failed outside the program (HATAACK)
// Claimed by a transfer that has not ended yet. The claim, the ERP save and the final state are
// one transaction, so no other session ever reads this state as committed.
inline constexpr char kAktariliyor = 'A';

// The queue's caption of a processing state; an unknown state shows as it is stored.
QString durumBasligi(const QString& onaylanmis);

// A lock value other than "H" (also an empty or unknown one) counts as locked: such an order is
// neither opened nor transferred from the queue.
inline bool kilitli(const QString& kilitDegeri) { return kilitDegeri.trimmed() != QLatin1String("H"); }

}  // namespace siparis
