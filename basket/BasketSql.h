#pragma once
// Statements of the basket: the stock information of one product, the basket lines and their
// writes, the basket view and its operations, the hints' order lookups.
#include "core/db/Statement.h"

namespace sql::basket {

// ---- TStokBilgi ----
// Used by TStokBilgi::BilgiGetir (SiparisEkle): prices, states, minimum, case of one product.
inline constexpr db::Statement StokBilgiGetir{"basket.StokBilgiGetir", "EXEC ap_StokBilgiGetir :STOK_KODU,:CARIKOD"};
// Used by TStokBilgi::SepetKotrol (the add dialog) and the order-balance copy: the customer's
// line of the product, whoever wrote it.
inline constexpr db::Statement SepetKontrol{
    "basket.SepetKontrol",
    "SELECT inckeyno,miktar,cep_isk,kayit_id,sp_not,OZELFIYAT from tb_sepet where stok_kodu=:stok_kodu\n"
    "and cari_kodu=:cari_kodu"};
// Used by TStokBilgi::SiparisKontrol (option SiparisUyarisi).
inline constexpr db::Statement BekleyenSiparisMiktar{"basket.BekleyenSiparisMiktar",
                                                     "EXEC ap_BekleyenSiparisMiktar :STOKKODU,:CARIKODU"};

// ---- the add dialog's writes (SepetSatiriYaz) ----
// A new line only while the customer has none of the product: two users adding the same
// product at once end with one line (the second then changes it). The lock hints keep the check
// and the insert together on the server.
inline constexpr db::Statement SepetInsert{
    "basket.SepetInsert",
    "insert into tb_sepet\n"
    "(cari_kodu,stok_kodu,miktar,plasiyermi,plasiyer_kodu,terminal_no,cep_isk,kayit_id,sp_not,OZELFIYAT)\n"
    "select\n"
    ":cari_kodu,:stok_kodu,:miktar,:plasiyermi,:plasiyer_kodu,:terminal_no,:cep_isk,:kayit_id,:sp_not,:OZELFIYAT\n"
    "where not exists (select 1 from tb_sepet with (updlock, holdlock) where cari_kodu=:cari_kodu and "
    "stok_kodu=:stok_kodu)",
    "insert into tb_sepet\n"
    "(cari_kodu,stok_kodu,miktar,plasiyermi,plasiyer_kodu,terminal_no,cep_isk,kayit_id,sp_not,OZELFIYAT)\n"
    "select\n"
    ":cari_kodu,:stok_kodu,:miktar,:plasiyermi,:plasiyer_kodu,:terminal_no,:cep_isk,:kayit_id,:sp_not,:OZELFIYAT\n"
    "where not exists (select 1 from tb_sepet where cari_kodu=:cari_kodu and stok_kodu=:stok_kodu)"};
inline constexpr db::Statement SepetUpdate{"basket.SepetUpdate",
                                           "update tb_sepet set\n"
                                           "     miktar=:miktar,\n"
                                           "     cep_isk=:cep_isk,\n"
                                           "     plasiyermi=:plasiyermi,\n"
                                           "     plasiyer_kodu=:plasiyer_kodu,\n"
                                           "     terminal_no=:terminal_no,\n"
                                           "     kayit_id=:kayit_id,\n"
                                           "     sp_not =:sp_not,\n"
                                           "     OZELFIYAT =:OZELFIYAT\n"
                                           "where \n"
                                           "    inckeyno =:inckeyno"};
// The line someone else inserted between the check and the insert: changed by customer and
// product.
inline constexpr db::Statement SepetUpdateUrun{"basket.SepetUpdateUrun",
                                               "update tb_sepet set\n"
                                               "     miktar=:miktar,\n"
                                               "     cep_isk=:cep_isk,\n"
                                               "     plasiyermi=:plasiyermi,\n"
                                               "     plasiyer_kodu=:plasiyer_kodu,\n"
                                               "     terminal_no=:terminal_no,\n"
                                               "     kayit_id=:kayit_id,\n"
                                               "     sp_not =:sp_not,\n"
                                               "     OZELFIYAT =:OZELFIYAT\n"
                                               "where cari_kodu=:cari_kodu and stok_kodu=:stok_kodu"};

// ---- the basket page (TSepet) ----
// Used by TSepet::yukle: the lines of the scope; outputs: totals of the ticked lines.
inline constexpr db::Statement Sepet{"basket.Sepet", "ap_Sepet"};
inline constexpr db::Statement SepetKarsilanabilirTutar{
    "basket.SepetKarsilanabilirTutar",
    "EXEC ap_SepetKarsilanabilirTutar :CARIKOD,:PLASIYERMI,:PLASIYERKODU,:TERMINALNO,:TUMU"};
// Used by "Tüm Sepeti Sil".
inline constexpr db::Statement SepetDelete{"basket.SepetDelete",
                                           "EXEC ap_SepetDelete :CARIKOD,:PLASIYERMI,:PLASIYERKODU,:TERMINALNO,:TUMU"};
// Used by "Satır Sil".
inline constexpr db::Statement SepetDeleteID{"basket.SepetDeleteID", "EXEC ap_SepetDeleteID :KEY"};
// Used by the tick of one line.
inline constexpr db::Statement SepetOnaySatir{"basket.SepetOnaySatir",
                                              "update tb_sepet set sp_onay=:onay where inckeyno=:inckeyno"};
// Used by "Tümünü Seç": every line of the customer ...
inline constexpr db::Statement SepetOnayTumu{"basket.SepetOnayTumu",
                                             "update tb_sepet set sp_onay=:onay where cari_kodu=:cari_kodu"};
// ... or, in "Kullanıcı Sepeti", the user's own (a customer user's lines carry no salesman code,
// which may be stored as NULL).
inline constexpr db::Statement SepetOnayKullanici{
    "basket.SepetOnayKullanici",
    "update tb_sepet set sp_onay=:onay where cari_kodu=:cari_kodu\n"
    "and plasiyermi=:plasiyermi and ISNULL(plasiyer_kodu,'')=:plasiyer_kodu and terminal_no=:terminal_no"};
// Used by TfrmSepetCariDegistirme.
inline constexpr db::Statement SepetCariDegisim{"basket.SepetCariDegisim",
                                                "EXEC ap_SepetCariDegisim :EskiCariKod,:YeniCariKod,:PLASIYERKODU,:TumSepet"};
// The new customer of a move, found among the customers the user may serve: the base text, the
// line for a salesman with a customer-salesman code, then the salesman's restriction lines.
inline constexpr const char* CariBul = "SELECT CARI_KOD,CARI_ISIM FROM TB_CARISABIT WHERE CARI_KOD=:CARIKOD";
inline constexpr const char* CariBulPlasiyer = " AND PLASIYER_KODU =:PLASIYERKODU";
// Used by the order lists' "Sipariş içeriğini sepete ekle".
inline constexpr db::Statement SiparisToSepet{"basket.SiparisToSepet",
                                              "EXEC ap_SiparisToSepet :SIPNO,:PLASIYERMI,:PLASIYERKODU,:TERMINALNO,:KAYITID"};
// Used by the order balances' "Sepet'e ekle": the action record beside the basket line.
inline constexpr db::Statement SiparisBakiyeIslem{
    "basket.SiparisBakiyeIslem",
    "insert into tb_siparisbakiyeislem (cari_kod,islem_tarih,stok_kodu,siparis_no,kalan_miktar,islem,durum,ACIKLAMA,"
    "KAYITID,TERMINALNO) values (:cari_kod,:islem_tarih,:stok_kodu,:siparis_no,:kalan_miktar,:islem,:durum,:ACIKLAMA,"
    ":KAYITID,:TERMINALNO)"};
// Used by the shipping places of the basket page.
inline constexpr db::Statement Subeler{"basket.Subeler", "SELECT SUBE_KODU,DEPO_KODU,SUBE_ADI FROM TB_SUBELER"};
inline constexpr db::Statement SubeAyar{"basket.SubeAyar", "SELECT SUBE_KODU,DEPO_KODU,SUBE_ADI FROM TB_AYARLAR"};
// Used by TfrmUrunSepetListesi.
inline constexpr db::Statement StokSepetListesi{"basket.StokSepetListesi", "EXEC ap_StokSepetListesi :STOKKODU"};

// ---- the stock-status hints of the basket and the stock list ----
inline constexpr db::Statement TedarikSiparis{
    "basket.TedarikSiparis",
    "SELECT MAX(STHAR_TARIH),SUM(STHAR_GCMIK-FIRMA_DOVTUT) FROM TBLSIPATRA WHERE (TBLSIPATRA.SUBE_KODU = 0)\n"
    "AND (STHAR_HTUR = 'H') AND (STHAR_GCKOD='G') AND ((((STHAR_GCMIK > FIRMA_DOVTUT) OR (STHAR_MALFISK <> "
    "FIRMA_DOVMAL))\n"
    "AND(TBLSIPATRA.L_YEDEK9<>-1)) OR (((STHAR_GCMIK2 <> FIRMA_DOVTUT) OR (KKMALF <> "
    "FIRMA_DOVMAL))AND(TBLSIPATRA.L_YEDEK9=-1)))\n"
    "AND ( ISNULL(TBLSIPATRA.C_YEDEK6,  '' ) <> 'P') AND STOK_KODU=:STOKKODU\n"
    "GROUP BY STOK_KODU"};
inline constexpr db::Statement MusteriSiparis{
    "basket.MusteriSiparis",
    "SELECT SUM(STHAR_GCMIK-FIRMA_DOVTUT) FROM TBLSIPATRA WHERE (TBLSIPATRA.SUBE_KODU = 0)\n"
    "AND (STHAR_HTUR = 'H') AND (STHAR_GCKOD='C') AND ((((STHAR_GCMIK > FIRMA_DOVTUT) OR (STHAR_MALFISK <> "
    "FIRMA_DOVMAL))\n"
    "AND(TBLSIPATRA.L_YEDEK9<>-1)) OR (((STHAR_GCMIK2 <> FIRMA_DOVTUT) OR (KKMALF <> "
    "FIRMA_DOVMAL))AND(TBLSIPATRA.L_YEDEK9=-1)))\n"
    "AND ( ISNULL(TBLSIPATRA.C_YEDEK6,  '' ) <> 'P') AND STOK_KODU=:STOKKODU\n"
    "GROUP BY STOK_KODU"};
inline constexpr db::Statement StokDigerSepetMiktar{"basket.StokDigerSepetMiktar",
                                                    "EXEC ap_StokDigerSepetMiktar :STOKKODU,:CARIKODU"};

}  // namespace sql::basket

namespace sql::basket {

// ---- sending an order (TSiparisGonder) and the payment pages ----
// Used by TfrmSiparisBilgi: the shipping types; the first row stands for no choice.
inline constexpr db::Statement CariSepetSevkTipiGetir{"basket.CariSepetSevkTipiGetir",
                                                      "EXEC ap_CariSepetSevkTipiGetir :CARIKOD,:TIP"};
// Used by OdemeyeYonlendir: column 0 whether the order is paid first, column 1 the amount.
inline constexpr db::Statement OdemeyeYonlendir{"basket.OdemeyeYonlendir",
                                                "EXEC ap_OdemeyeYonlendir :CARIKOD,:TUTAR,:NAKLIYE,:PLASIYERMI"};
// Used by the order save; output @MESAJ is appended to the success message.
inline constexpr db::Statement SiparisKaydetDepo{"basket.SiparisKaydetDepo", "ap_SiparisKaydetDepo"};
// Used by the order's and the direct payment page's payment request; output @ODEMENO.
inline constexpr db::Statement OdemeIstekKaydet{"basket.OdemeIstekKaydet", "ap_OdemeIstekKaydet"};
// Used by the returns page; output @IADENO.
inline constexpr db::Statement IadeIstekKaydet{"basket.IadeIstekKaydet", "ap_IadeIstekKaydet"};
// Used at start-up: the second payment system's address.
inline constexpr db::Statement DigerOdemeSistemleri{
    "basket.DigerOdemeSistemleri",
    "select * from tb_snlps_DigerOdemeSistemleri where ISAKTIF = 1 AND SISTEM_ADI = 'VESTRAL'"};
// Used by TimerPos: the first row is a new card payment (columns 0 and 1 texts, 2 the amount).
inline constexpr db::Statement PosMessage{"basket.PosMessage", "EXEC ap_PosMessage"};
// Used by "Pos Makbuzları".
inline constexpr db::Statement BankaMakbuz{"basket.BankaMakbuz", "EXEC ap_BankaMakbuz :KOD"};
// Used by the salesman's "Sanal POS Raporu".
inline constexpr db::Statement SanalPOSOdeme{"basket.SanalPOSOdeme",
                                             "EXEC ap_SanalPOSOdeme :PLASIYERKODU,:BASLAMA,:BITIS"};

}  // namespace sql::basket

namespace sql::basket {

// ---- product master maintenance (sales support): UrunTanim and its three windows ----
// Used by TfrmStokMuadil: the brand box (an empty first item, then these).
inline constexpr db::Statement MuadilMarka{"basket.MuadilMarka", "EXEC ap_Marka"};
// Used by TfrmStokMuadil "Bul": the products of the quick search, the brand and the group.
inline constexpr db::Statement HizliStok{"basket.HizliStok", "EXEC ap_HizliStok :METIN,:MARKA,:MUADILID"};
// Used by MuadilYap: a new group of the listed codes (one a line), numbered by the server under
// its lock; columns MUADILID (0: none made) and ADET.
inline constexpr db::Statement MuadilGrupYap{"basket.MuadilGrupYap", "EXEC ap_MuadilGrupYap :KODLAR"};
// Used by MuadilCikar: the listed codes leave their groups; column ADET.
inline constexpr db::Statement MuadilGrupCikar{"basket.MuadilGrupCikar", "EXEC ap_MuadilGrupCikar :KODLAR"};
// Used by TfrmTamamlayici: the groups, and the members of one with their names.
inline constexpr db::Statement TamamlayiciGruplari{"basket.TamamlayiciGruplari",
                                                   "SELECT * FROM tb_tamamlayici_urun ORDER BY aciklama"};
inline constexpr db::Statement TamamlayiciUyeleri{
    "basket.TamamlayiciUyeleri",
    "SELECT d.tamamlayici_id, d.stok_kodu, s.STOK_ADI AS Stok_adi FROM tb_tamamlayici_urundetay d"
    " LEFT JOIN tb_stoksabit s ON s.stok_kodu = d.stok_kodu WHERE d.tamamlayici_id=:tamamlayici_id"
    " ORDER BY d.stok_kodu"};
// Used by the complement and dictionary writes; columns SONUC (UrunTanim::KayitSonucu) and the key.
inline constexpr db::Statement TamamlayiciGrupKaydet{"basket.TamamlayiciGrupKaydet",
                                                     "EXEC ap_TamamlayiciGrupKaydet :TAMAMLAYICI_ID,:ACIKLAMA"};
inline constexpr db::Statement TamamlayiciGrupSil{"basket.TamamlayiciGrupSil", "EXEC ap_TamamlayiciGrupSil :TAMAMLAYICI_ID"};
inline constexpr db::Statement TamamlayiciUrunKaydet{
    "basket.TamamlayiciUrunKaydet", "EXEC ap_TamamlayiciUrunKaydet :TAMAMLAYICI_ID,:ESKI_KOD,:STOK_KODU"};
inline constexpr db::Statement TamamlayiciUrunSil{"basket.TamamlayiciUrunSil",
                                                  "EXEC ap_TamamlayiciUrunSil :TAMAMLAYICI_ID,:STOK_KODU"};
// Used by TfrmRobot: the list, the entry of a word, the entry of a key.
inline constexpr db::Statement RobotListe{"basket.RobotListe", "select * from tb_robot order by d_kelime"};
inline constexpr db::Statement RobotKelime{"basket.RobotKelime", "select * from tb_robot where d_kelime=:d_kelime"};
inline constexpr db::Statement RobotKayit{"basket.RobotKayit", "select * from tb_robot where inckeyno=:inckeyno"};
inline constexpr db::Statement RobotKaydet{"basket.RobotKaydet", "EXEC ap_RobotKaydet :INCKEYNO,:D_KELIME,:Y_KELIME"};
inline constexpr db::Statement RobotSil{"basket.RobotSil", "EXEC ap_RobotSil :INCKEYNO"};

}  // namespace sql::basket
