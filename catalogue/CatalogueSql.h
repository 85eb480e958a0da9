#pragma once
// Statements of the catalogue: the product search, its pickers and log, the stock list's hints
// and information panel, the column settings.
#include "core/db/Statement.h"

namespace sql::catalogue {

// Used by StokArama::ara (the search page's "Bul"): the list view's search.
inline constexpr db::Statement Liste{
    "catalogue.Liste",
    "EXEC ap_Liste :METIN,:MARKA,:CARIKOD,:ANAGRUP,:ALTGRUP1,:ALTGRUP2,:ARACMARKA,:ARACMODEL,:MUADIL,"
    ":TAMAMLAYICI,:STOKDURUM,:KMP,:YENI,:ISPLASIYER"};
// Used by StokArama::ara while the picture view is on: the same search with the pictures.
inline constexpr db::Statement ListeNew{
    "catalogue.ListeNew",
    "EXEC ap_ListeNew :METIN,:MARKA,:CARIKOD,:ANAGRUP,:ALTGRUP1,:ALTGRUP2,:ARACMARKA,:ARACMODEL,:MUADIL,"
    ":TAMAMLAYICI,:STOKDURUM,:KMP,:YENI,:ISPLASIYER"};

// Used by aramaGunluguYaz at every search.
inline constexpr db::Statement AramaGunlugu{
    "catalogue.AramaGunlugu",
    "INSERT INTO TB_ARAMA(KULLID,TERMINALNO,KISIT1,SONUC,AKTIFSURE,LOGINID) "
    "VALUES(:KULLID,:TERMINALNO,:KISIT1,:SONUC,:AKTIFSURE,:LOGINID)"};

// Used by aramaGunluguGuncelle: the number of rows of a result read further after its row was
// written. A login writes its rows one after another, so its latest row is the open result's.
inline constexpr db::Statement AramaGunluguGuncelle{
    "catalogue.AramaGunluguGuncelle",
    "UPDATE TB_ARAMA SET SONUC=:SONUC WHERE INCKEYNO=(SELECT MAX(INCKEYNO) FROM TB_ARAMA"
    " WHERE LOGINID=:LOGINID AND KULLID=:KULLID AND TERMINALNO=:TERMINALNO)"};

// Used by the search page's pickers (AramaSecicileri).
inline constexpr db::Statement Marka{"catalogue.Marka", "EXEC ap_Marka"};
inline constexpr db::Statement AracMarka{"catalogue.AracMarka", "EXEC ap_AracMarka"};
inline constexpr db::Statement AracModel{"catalogue.AracModel", "EXEC ap_AracModel :MARKA"};
inline constexpr db::Statement AnaKategori{"catalogue.AnaKategori", "EXEC ap_AnaKategori"};
inline constexpr db::Statement AltKategori{"catalogue.AltKategori", "EXEC ap_AltKategori :KOD"};
inline constexpr db::Statement AltKategori2{"catalogue.AltKategori2", "EXEC ap_AltKategori2"};

// Used by the product information panel under the stock list (the focused row's text).
inline constexpr db::Statement StokBilgi{"catalogue.StokBilgi",
                                         "select BILGI from TBLSTOKBIL WHERE STOK_KODU=:STOKKODU"};
// Used by the currency panel: the rate of one currency.
inline constexpr db::Statement Doviz{"catalogue.Doviz", "SELECT DOVIZ_DEGER FROM TB_DOVIZ WHERE DOVIZ_ID = :DOVIZ_ID"};

// Used by the stock list's hints (StokIpuclari), each once per product while cached.
inline constexpr db::Statement TedarikciStokAciklama{"catalogue.TedarikciStokAciklama",
                                                     "EXEC ap_TedarikciStokAciklama :STOKKODU,:PLASIYERMI"};
inline constexpr db::Statement GetStokBilgi{"catalogue.GetStokBilgi", "EXEC ap_GetStokBilgi :STOKKODU"};
inline constexpr db::Statement StokDigerSepetMiktar{"catalogue.StokDigerSepetMiktar",
                                                    "EXEC ap_StokDigerSepetMiktar :STOKKODU,:CARIKODU"};

// Used by kolonAyarlariniOku (GetGridValues): the user's column settings. The user's code is a
// bound parameter.
#define KAVLENA_KOLON_AYAR_KOLONLARI                                                                      \
  "kl_baslik,kl_carpan,kl_iskcarpan,kl_resim,kl_stok_kodu,kl_stok_adi,kl_marka,kl_arac,kl_TedarikciDurum,"  \
  "kl_birim,kl_min_siparisadet,kl_stok_durumu,kl_bakiye,kl_liste_fiyati,kl_ureticikodu,kl_stoknot,kl_isk1," \
  "kl_isk2,kl_isk3,kl_isk4,kl_isk5,kl_isk6,kl_isk7,kl_net_maliyet,kl_kdv_dahil_net_maliyet,"                \
  "kl_sizin_fiyatiniz,kl_isk_fiat,kl_muadil,kl_tamamlayici,kl_kampanya_fiyati,kl_rafkodu,kl_kampanya,"      \
  "kl_dovizfiat,kl_doviztipi,KL_KOLIADEDI "
inline constexpr db::Statement KolonAyarCari{
    "catalogue.KolonAyarCari", "SELECT " KAVLENA_KOLON_AYAR_KOLONLARI "from tb_carisabit where cari_kod=:KOD"};
inline constexpr db::Statement KolonAyarPlasiyer{
    "catalogue.KolonAyarPlasiyer",
    "SELECT " KAVLENA_KOLON_AYAR_KOLONLARI "from tb_plasiyer where plasiyer_giris_kodu=:KOD"};

// Used by TfrmKolonAyar::Kaydet: every setting column from the window.
#define KAVLENA_KOLON_AYAR_ATAMALARI                                                                        \
  " SET kl_baslik=:kl_baslik,kl_carpan=:kl_carpan,kl_iskcarpan=:kl_iskcarpan,kl_resim=:kl_resim,"            \
  "kl_stok_kodu=:kl_stok_kodu,kl_stok_adi=:kl_stok_adi,kl_marka=:kl_marka,kl_arac=:kl_arac,"                 \
  "kl_TedarikciDurum=:kl_TedarikciDurum,kl_birim=:kl_birim,kl_min_siparisadet=:kl_min_siparisadet,"          \
  "kl_stok_durumu=:kl_stok_durumu,kl_bakiye=:kl_bakiye,kl_liste_fiyati=:kl_liste_fiyati,"                    \
  "kl_ureticikodu=:kl_ureticikodu,kl_stoknot=:kl_stoknot,kl_isk1=:kl_isk1,kl_isk2=:kl_isk2,kl_isk3=:kl_isk3," \
  "kl_isk4=:kl_isk4,kl_isk5=:kl_isk5,kl_isk6=:kl_isk6,kl_isk7=:kl_isk7,kl_net_maliyet=:kl_net_maliyet,"       \
  "kl_kdv_dahil_net_maliyet=:kl_kdv_dahil_net_maliyet,kl_sizin_fiyatiniz=:kl_sizin_fiyatiniz,"               \
  "kl_isk_fiat=:kl_isk_fiat,kl_muadil=:kl_muadil,kl_tamamlayici=:kl_tamamlayici,"                            \
  "kl_kampanya_fiyati=:kl_kampanya_fiyati,kl_rafkodu=:kl_rafkodu,kl_kampanya=:kl_kampanya,"                  \
  "kl_dovizfiat=:kl_dovizfiat,kl_doviztipi=:kl_doviztipi,KL_KOLIADEDI=:KL_KOLIADEDI"
inline constexpr db::Statement KolonAyarKaydetCari{
    "catalogue.KolonAyarKaydetCari", "UPDATE tb_carisabit" KAVLENA_KOLON_AYAR_ATAMALARI " WHERE cari_kod=:kod"};
inline constexpr db::Statement KolonAyarKaydetPlasiyer{
    "catalogue.KolonAyarKaydetPlasiyer",
    "UPDATE tb_plasiyer" KAVLENA_KOLON_AYAR_ATAMALARI " WHERE plasiyer_giris_kodu=:kod"};
#undef KAVLENA_KOLON_AYAR_KOLONLARI
#undef KAVLENA_KOLON_AYAR_ATAMALARI

}  // namespace sql::catalogue
