#pragma once
// Statements of the banners, messages, running text, catalogue list and salesmen's notices.
#include "core/db/Statement.h"

namespace sql::messaging {

// Used by BannerOku (worker threads of the top banners): how many pictures of a position are
// valid now (from their start time to the end of their end day).
inline constexpr db::Statement BannerSayisi{
    "messaging.BannerSayisi",
    "SELECT Count(*) FROM TB_BANNER WHERE BASLAMA_ZAMANI <=GETDATE() \n"
    "AND BITIS_ZAMANI>=DATEADD(dd, 0, DATEDIFF(dd, 0, GETDATE())) AND KONUM =:KONUM"};

// Used by BannerOku: ten pictures of a position from IPOS.
inline constexpr db::Statement BannerSayfasi{"messaging.BannerSayfasi", "EXEC ap_GetBannerTr :KONUM,:IPOS"};

// Used by BannerOku (footer worker thread): the valid footer pictures.
inline constexpr db::Statement FooterSayisi{
    "messaging.FooterSayisi",
    "SELECT Count(*) FROM TB_FOOTER WHERE BASLAMA_ZAMANI <=GETDATE() "
    "AND BITIS_ZAMANI>=DATEADD(dd, 0, DATEDIFF(dd, 0, GETDATE()))"};

// Used by BannerOku: ten footer pictures from IPOS.
inline constexpr db::Statement FooterSayfasi{"messaging.FooterSayfasi", "EXEC ap_GetFooterTr :IPOS"};

// Used by MesajKanali (login message, YERI "A"; periodic message, YERI "P").
inline constexpr db::Statement Mesaj{"messaging.Mesaj", "EXEC ap_GetMessage :PLAKODU,:CARIKOD,:TERMINALNO,:YERI"};

// Used by MesajKanali (second channel).
inline constexpr db::Statement Mesaj2{"messaging.Mesaj2", "EXEC ap_GetMessage2 :PLAKODU,:CARIKOD,:TERMINALNO"};

// Used by MesajKanali::GosterimKaydet when a periodic message of the first channel was closed.
inline constexpr db::Statement ReklamDetayEkle{
    "messaging.ReklamDetayEkle",
    "insert into tb_reklamdetay(reklam_id,terminal_no,musteri_id)\n"
    "values(:reklam_id,:terminal_no,:musteri_id)"};

// Used by MesajKanali::GosterimKaydet when a message of the second channel was closed.
inline constexpr db::Statement ReklamDetayGuncelle{
    "messaging.ReklamDetayGuncelle",
    "UPDATE TB_REKLAMDETAY SET GOSTERIM_ZAMANI = GETDATE() WHERE REKLAM_ID=:REKLAM_ID AND TERMINAL_NO=:TERMINAL_NO "
    "AND MUSTERI_ID=:MUSTERI_ID"};

// Used by YuruyenYaziDongusu's loader (marquee reload).
inline constexpr db::Statement YuruyenYazi{"messaging.YuruyenYazi", "EXEC ap_GetYuruyenYazi :PLAKODU,:CARIKOD"};

// Used by the catalogue list page.
inline constexpr db::Statement KatalogListesi{"messaging.KatalogListesi", "EXEC ap_KatalogListesi"};

// Used by the salesmen's notice page.
inline constexpr db::Statement PlasiyerBildirim{"messaging.PlasiyerBildirim", "EXEC ap_PlasiyerBildirim"};

}  // namespace sql::messaging
