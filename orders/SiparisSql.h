#pragma once
// Statements every sales-support feature shares about one order's state.
#include "core/db/Statement.h"

namespace sql::orders {

// Why a conditional write on an order changed nothing: its state and who holds its lock.
inline constexpr db::Statement SiparisYazmaDurumu{
    "orders.SiparisYazmaDurumu",
    "select onaylanmis,kilitli,kilit_kullanici from tb_siparis where siparis_no=:siparis_no"};

}  // namespace sql::orders
