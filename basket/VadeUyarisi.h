#pragma once
// The overdue-debt warning shown before an order (and at login and customer selection): a
// small stand-alone form that the finance pages replace with theirs.
class TProgramUser;
class TProperties;
namespace db {
class Connection;
}

namespace sepet {

// With option Vade_UyariSistemi: asks the server for the current customer's overdue amount and,
// when it is above Vade_AltLimit, shows the warning. It only informs: a failing question shows
// nothing and the caller goes on.
void VadeKontrol(db::Connection& conn, const TProgramUser& u, const TProperties& p);

}  // namespace sepet
