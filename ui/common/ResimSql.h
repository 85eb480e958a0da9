#pragma once
// Statements of the picture viewer.
#include "core/db/Statement.h"

namespace sql::resim {

// Used by TfrmResim: every picture of a product, with the format taken from the file name.
inline constexpr db::Statement Resimler{"resim.Resimler",
                                        "SELECT UPPER(RIGHT(DOSYAADI,3)) AS UZANTI,BILGI FROM TBLEVRAK  WHERE KOD=:KOD"};

}  // namespace sql::resim
