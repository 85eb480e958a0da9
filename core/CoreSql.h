#pragma once
// Statements of the core: program options, login, permissions, logout.
#include "core/db/Statement.h"

namespace sql::core {

// Used by TProperties::AyarYukle after login.
inline constexpr db::Statement AyarYukle{"core.AyarYukle", "select * from tb_ayarlar"};

}  // namespace sql::core
