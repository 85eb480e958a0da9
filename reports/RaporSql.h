#pragma once
// Statements of the lists and analyses (RaporSayfalari.cpp) and of the stock movement windows
// (StokHareket.cpp).
#include "core/db/Statement.h"

namespace sql::rapor {

// ---- stock page: CARIKOD the current customer ----
inline constexpr db::Statement BugunGiren{"rapor.BugunGiren", "EXEC ap_BUGUNGIREN :CARIKOD,:ILK,:SON"};
inline constexpr db::Statement BugunCikan{"rapor.BugunCikan", "EXEC ap_BUGUNCIKAN :CARIKOD,:ILK,:SON"};
inline constexpr db::Statement CokSatan{"rapor.CokSatan", "EXEC ap_CokSatan :CARIKOD"};
inline constexpr db::Statement CariMarkaAnaliz{"rapor.CariMarkaAnaliz",
                                               "EXEC ap_CariMarkaAnaliz :CARIKOD,:STARTMONTH,:ENDMONTH"};
inline constexpr db::Statement CariMarkaAnalizDetay{"rapor.CariMarkaAnalizDetay",
                                                    "EXEC ap_CariMarkaAnalizDetay :CARIKOD,:STARTMONTH,:ENDMONTH"};
inline constexpr db::Statement AlinanUrunler{"rapor.AlinanUrunler", "EXEC ap_AlinanUrunler :CARIKOD"};

// ---- salesman page: PLASIYERKODU the salesman restriction (null: every salesman) ----
inline constexpr db::Statement SiparisAnaliz{"rapor.SiparisAnaliz",
                                             "EXEC ap_SiparisAnaliz :PLASIYERKODU,:BASLANGIC,:BITIS"};
inline constexpr db::Statement SiparisAnalizDetay{"rapor.SiparisAnalizDetay",
                                                  "EXEC ap_SiparisAnalizDetay :PLASIYERKODU,:BASLANGIC,:BITIS"};
inline constexpr db::Statement HareketsizStok{"rapor.HareketsizStok", "EXEC ap_HareketsizStok :CARIKOD,:DAY"};
inline constexpr db::Statement FiyatiDegisen{"rapor.FiyatiDegisen", "EXEC ap_FiyatiDegisen :CARIKOD,:DAY"};
// Also the sales-support list of every salesman's bonuses, with the chosen salesman.
inline constexpr db::Statement PlasiyerPrim{"rapor.PlasiyerPrim",
                                            "EXEC ap_PlasiyerPrim :PLASIYERKODU,:BASLAMA,:BITIS"};
// Also the sales-support brand analysis, with the chosen salesman.
inline constexpr db::Statement PlsMarkaAnaliz{"rapor.PlsMarkaAnaliz",
                                              "EXEC ap_PlsMarkaAnaliz :PLASIYERKODU,:STARTMONTH,:ENDMONTH"};
// A procedure name at the start of the text is executed by the server.
inline constexpr db::Statement AramaSorgulama{"rapor.AramaSorgulama",
                                              "ap_AramaSorgulama :PLAKODU,:BASTARIH,:BITTARIH"};

// ---- sales-support page ----
inline constexpr db::Statement KritikStok{"rapor.KritikStok", "EXEC ap_KritikStok"};
inline constexpr db::Statement MarkaAlisAnaliz{"rapor.MarkaAlisAnaliz", "EXEC ap_MarkaAlisAnaliz :STARTMONTH,:ENDMONTH"};

// ---- stock movement windows ----
inline constexpr db::Statement BagliCariler{
    "rapor.BagliCariler", "SELECT CARI_KOD FROM VW_CARI WHERE AYNICARI <> '' AND AYNICARI =:AYNICARI"};
// The name of the account chosen in the customer window.
inline constexpr db::Statement CariIsmi{"rapor.CariIsmi", "SELECT CARI_ISIM FROM VW_CARI WHERE CARI_KOD = :CARIKOD"};
inline constexpr db::Statement StokYillari{"rapor.StokYillari", "SELECT SIRKET,YIL FROM TB_STOKTABLO ORDER BY YIL DESC"};
inline constexpr db::Statement OncekiKod{"rapor.OncekiKod", "SELECT ONCEKI_KOD FROM TB_STOKSABIT WHERE STOK_KODU = :STKODU"};
inline constexpr db::Statement CariStokHareket{"rapor.CariStokHareket",
                                               "EXEC ap_GetCariStokHareket :STOKKODU,:CARIKOD,:YIL,:PLASIYERKODU"};
inline constexpr db::Statement StokHareket{"rapor.StokHareket",
                                           "EXEC ap_GetStokHareket :STOKKODU,:SUBEKODU,:YIL,:PLASIYERKODU"};

}  // namespace sql::rapor
