#pragma once
// Statements of the follow-up list and of the equivalents window.
#include "core/db/Statement.h"

namespace sql::takip {

// Used by TTakipListesi::ekle: whether the customer already follows the product.
inline constexpr db::Statement TakipVarMi{
    "takip.TakipVarMi", "SELECT STOK_KODU FROM TB_STOKTAKIPLISTESI WHERE CARI_KODU=:CARIKODU AND STOK_KODU=:STOKKODU"};
// Used by TTakipListesi::ekle.
inline constexpr db::Statement TakipEkle{"takip.TakipEkle",
                                         "INSERT INTO tb_stoktakiplistesi\n"
                                         "(CARI_KODU,STOK_KODU,MIKTAR)\n"
                                         "VALUES\n"
                                         "(:CARI_KODU,:STOK_KODU,:MIKTAR)"};
// Used by the follow-up tab.
inline constexpr db::Statement TakipListesi{"takip.TakipListesi", "EXEC ap_TakipListesi :CARIKOD"};
// Used by the follow-up tab's "Satır Sil" and by the move into the basket: a key of another
// customer deletes nothing.
inline constexpr db::Statement TakipSil{"takip.TakipSil",
                                        "DELETE FROM tb_stoktakiplistesi where INCKEYNO=:KEY and CARI_KODU=:CARIKODU"};
// Used by the salesmen's "Takip Listesi Kontrol".
inline constexpr db::Statement TakipListesiTum{"takip.TakipListesiTum", "EXEC ap_TakipListesiTum :PLASIYERKODU"};
// Used by the arrival check and the arrivals dialog: the customer's listed products now in stock.
inline constexpr db::Statement TakipKontrol{
    "takip.TakipKontrol",
    "select inckeyno,vw_liste.stok_kodu,stok_adi,miktar,stok_durum,onay,MARKA,URETICI_KODU from "
    "tb_stoktakiplistesi,vw_liste where tb_stoktakiplistesi.stok_kodu=vw_liste.stok_kodu \n"
    "  and cari_kodu=:cari_kodu and stok_durum  IN ('1VAR','2KRT')"};
// Used by the arrivals dialog: a tick written back to the customer's entry.
inline constexpr db::Statement TakipOnay{
    "takip.TakipOnay", "update tb_stoktakiplistesi set onay=:onay where INCKEYNO=:KEY and CARI_KODU=:CARIKODU"};

// Used by the lists that know a product but not its equivalence group (today's movements).
inline constexpr db::Statement MuadilGrubu{"takip.MuadilGrubu",
                                           "SELECT MUADIL_GRUP, STOK_ADI FROM vw_liste WHERE STOK_KODU=:STOKKODU"};
// Used by TfrmMuadilSiparis: the products of an equivalence group with the customer's prices.
inline constexpr db::Statement MuadilStok{"takip.MuadilStok", "EXEC ap_MuadilStok :CARIKOD,:MUADILID,:ISPLASIYER"};

}  // namespace sql::takip
