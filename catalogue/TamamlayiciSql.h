#pragma once
// Statements of the complement window and of the search page's OEM tab.
#include "core/db/Statement.h"

namespace sql::tamamlayici {

// Used by TfrmTamamlayiciUrun: the complement groups of a product.
inline constexpr db::Statement Gruplar{"tamamlayici.Gruplar", "select * from vw_tamamlayici_grupstok where stok_kodu=:stok_kodu"};
// Used by TfrmTamamlayiciUrun: the products of a group (a group without any starts no search).
inline constexpr db::Statement GrupStoklari{"tamamlayici.GrupStoklari",
                                            "select stok_kodu from tb_tamamlayici_urundetay where tamamlayici_id=:id"};
// Used by the search page's "OEM Numaraları" tab.
inline constexpr db::Statement StokOEM{"tamamlayici.StokOEM", "exec ap_GetStokOEM :STOKKODU"};

}  // namespace sql::tamamlayici
