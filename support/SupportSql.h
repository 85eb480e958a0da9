#pragma once
// Statements of the support services.
#include "core/db/Statement.h"

namespace sql::support {

// Used by IstekKaydet (request note): one request or suggestion for the distributor's staff.
inline constexpr db::Statement IstekKaydet{
    "support.IstekKaydet",
    "INSERT INTO TB_ISTEKSIKAYET(CARI_KOD,KAYITID,MESSAGE) VALUES(:CARIKOD,:KAYITID,:MESSAGE)"};

// Used by TedarikciMarkalari (supplier board): every supplier brand of the catalogue once. The
// literal is a one-character string holding an apostrophe, so only NULL brands are left out.
inline constexpr db::Statement TedarikciListesi{
    "support.TedarikciListesi",
    "SELECT MARKA FROM VW_LISTE where ISNULL(MARKA,'''')<>'''' GROUP BY MARKA order by MARKA"};

// Used by GerekenVersiyon (the version timer): the program version the distributor requires.
inline constexpr db::Statement Versiyon{"support.Versiyon", "select VERSIYON from tb_ayarlar"};

}  // namespace sql::support
