#pragma once
// Statements of the ERP layer: what the ERP objects read and write in the ERP's tables.
#include "core/db/Statement.h"

namespace sql::erp {

// Whether a branch prices orders by the customers' conditions (C_YEDEK16 "E").
inline constexpr db::Statement SubeKosul{
    "erp.SubeKosul", "SELECT ISNULL(C_YEDEK16,'H') as C_YEDEK16 FROM TBLSFATUPRM WHERE SUBE_KODU =:SUBE_KODU"};

}  // namespace sql::erp
