#pragma once
// Statements of the order detail window (TFrmSiparisDetay) and its line dialog
// (TfrmSepetStokGuncel). Used by orders/SiparisDetayIslem.cpp only.
//
// Every write carries siparis::kYazilabilirKosulu, so it changes nothing once the order was
// transferred, cancelled or locked by another user after the window read it.
#include "core/db/Statement.h"
#include "orders/SiparisKosulu.h"

#include <array>
#include <cstddef>

namespace sql::detay {

namespace ic {
constexpr std::size_t uzunluk(const char* s) {
  std::size_t n = 0;
  while (s[n]) ++n;
  return n;
}
// Joins the texts that `Parcalar{}()` returns into one constant text at compile time (the
// shared write condition goes into the statements without being copied by hand).
template <class Parcalar>
constexpr auto birlestir(Parcalar) {
  constexpr std::size_t n = [] {
    std::size_t t = 1;
    for (const char* p : Parcalar{}()) t += uzunluk(p);
    return t;
  }();
  std::array<char, n> metin{};
  std::size_t i = 0;
  for (const char* p : Parcalar{}())
    for (std::size_t j = 0; p[j]; ++j) metin[i++] = p[j];
  return metin;
}
}  // namespace ic

// The order header with the customer card's columns; read again after every change of totals.
inline constexpr db::Statement Baslik{
    "orders.detay.Baslik",
    "select CAST((CASE WHEN ISNULL(TB_CARISABIT.KOSUL_KODU,'') = '' THEN 0 ELSE 1 END) AS BIT) AS ISKOSUL,siparis_no,"
    "cari_kodu,cari_isim,tarih,plasiyermi,tb_siparis.plasiyer_kodu,muhasebe_onay,tb_siparis.kosul_kodu,ISNAKLIYE,\n"
    "  tb_carisabit.plasiyer_kodu as kart_plasiyer_kodu,siparis_not,brut_toplam,tb_siparis.iskonto,CARICARPAN,SUBE_KODU,"
    "DEPO_KODU,NAKLIYE_TUTAR,ADRES1,IL,ILCE,\n"
    "  (tb_siparis.iskonto-genel_isk1t-genel_isk2t-genel_isk3t) as satir_isk,(brut_toplam-tb_siparis.iskonto) as aratoplam,\n"
    "  kdv,genel_toplam,vade,genel_isk1t,genel_isk2t,genel_isk3t,genel_isk1o,genel_isk2o\n"
    "  ,genel_isk3o,kayit_carikodu,SEVKTIPI,SEVKFIRMA from tb_siparis,tb_carisabit where siparis_no=:siparis_no\n"
    "  and tb_siparis.cari_kodu=tb_carisabit.cari_kod"};

// The lines with the catalogue's data and each line's amounts (staff only).
inline constexpr db::Statement Kalemler{"orders.detay.Kalemler", "EXEC ap_SiparisDetayKalem :siparis_no "};

// The balance of the account the order is registered for.
inline constexpr db::Statement Bakiye{
    "orders.detay.Bakiye",
    "SELECT case when sum(borc)>0 then sum(borc) else 0 end TBORC \n"
    ",case when sum(alacak)>0 then sum(alacak) else 0 end TALACAK \n"
    " from tblcahar where cari_kod=:cari_kod"};

// Net and purchase totals of the order, for the profit grade.
inline constexpr db::Statement KarPuani{
    "orders.detay.KarPuani",
    "select sum(netfiyat*miktar) nettoplam,sum(alis_fiat1*miktar) as alistoplam from tb_siparisdetay,tb_stoksabit "
    "where siparis_no=:siparis_no \n"
    "   and tb_siparisdetay.stok_kodu=tb_stoksabit.stok_kodu"};

// Lines whose purchase price is unknown (no product card, or no price on it): with any of them
// the purchase total says nothing and no grade is given.
inline constexpr db::Statement AlisFiyatiEksik{
    "orders.detay.AlisFiyatiEksik",
    "select count(*) as eksik from tb_siparisdetay left join tb_stoksabit"
    " on tb_stoksabit.stok_kodu=tb_siparisdetay.stok_kodu"
    " where tb_siparisdetay.siparis_no=:siparis_no and isnull(tb_stoksabit.alis_fiat1,0)<=0"};

inline constexpr db::Statement Plasiyerler{"orders.detay.Plasiyerler", "EXEC ap_GetPlasiyer"};

// The order's totals from its lines. :F is the product of the three general discount factors.
inline constexpr db::Statement Toplamlar{
    "orders.detay.Toplamlar",
    "SELECT sum(brutfiyat*miktar) as Bruttutar,\n"
    "sum(miktar * brutfiyat * (1-(:F)*(1-isk1/100)*(1-isk2/100)*(1-isk3/100)*(1-isk4/100)*(1-isk5/100)*(1-isk6/100)))"
    " as iskonto,\n"
    "sum(miktar * brutfiyat * (:F)*(1-isk1/100)*(1-isk2/100)*(1-isk3/100)*(1-isk4/100)*(1-isk5/100)*(1-isk6/100)"
    "*(kdv_orani/100)) as kdv,\n"
    "sum(miktar * brutfiyat * (1-(1-isk1/100)*(1-isk2/100)*(1-isk3/100)*(1-isk4/100)*(1-isk5/100)*(1-isk6/100)))"
    " as satiriskonto\n"
    " from tb_siparisdetay\n"
    "WHERE cari_kodu=:cari_kodu and siparis_no=:siparis_no"};

inline constexpr auto kToplamYazMetni = ic::birlestir([] {
  return std::array{"update tb_siparis set brut_toplam=:brut_toplam,kdv=:kdv,genel_toplam=:genel_toplam,"
                    "iskonto=:iskonto,genel_isk1t=:genel_isk1t,genel_isk2t=:genel_isk2t,genel_isk3t=:genel_isk3t"
                    " where siparis_no=:siparis_no and ",
                    siparis::kYazilabilirKosulu};
});
inline constexpr db::Statement ToplamYaz{"orders.detay.ToplamYaz", kToplamYazMetni.data()};

// The line's net unit price follows its discounts, so that the profit grade reads the price the
// customer now pays.
inline constexpr auto kSatirGuncelleMetni = ic::birlestir([] {
  return std::array{"update  tb_siparisdetay set\n"
                    "     miktar=:miktar,\n"
                    "     ISK1 =:ISK1,\n"
                    "     ISK2 =:ISK2,\n"
                    "     ISK3 =:ISK3,\n"
                    "     ISK4 =:ISK4,\n"
                    "     ISK5 =:ISK5,\n"
                    "     ISK6 =:ISK6,\n"
                    "     netfiyat=brutfiyat*(1-:ISK1/100)*(1-:ISK2/100)*(1-:ISK3/100)*(1-:ISK4/100)*(1-:ISK5/100)"
                    "*(1-:ISK6/100)\n"
                    "where \n"
                    "    inckeyno =:inckeyno\n"
                    "    and exists (select 1 from tb_siparis where tb_siparis.siparis_no=tb_siparisdetay.siparis_no and ",
                    siparis::kYazilabilirKosulu, ")"};
});
inline constexpr db::Statement SatirGuncelle{"orders.detay.SatirGuncelle", kSatirGuncelleMetni.data()};

inline constexpr auto kSatirSilMetni = ic::birlestir([] {
  return std::array{"DELETE FROM tb_siparisdetay where inckeyno=:inckeyno"
                    " and exists (select 1 from tb_siparis where tb_siparis.siparis_no=tb_siparisdetay.siparis_no and ",
                    siparis::kYazilabilirKosulu, ")"};
});
inline constexpr db::Statement SatirSil{"orders.detay.SatirSil", kSatirSilMetni.data()};

// The cancel is recorded in its own columns; ONAYLAYAN keeps the accounting approver.
inline constexpr auto kSiparisIptalMetni = ic::birlestir([] {
  return std::array{"update tb_siparis set onaylanmis='S',IPTAL_EDEN =:IPTAL_EDEN,IPTAL_TARIH =GETDATE(),"
                    "ONAY_TARIH =GETDATE() where siparis_no=:siparis_no and ",
                    siparis::kYazilabilirKosulu};
});
inline constexpr db::Statement SiparisIptal{"orders.detay.SiparisIptal", kSiparisIptalMetni.data()};
// The same on a server without those columns (the upgrade script adds them): the contract's
// record, in ONAYLAYAN.
inline constexpr auto kSiparisIptalSozlesmeMetni = ic::birlestir([] {
  return std::array{"update tb_siparis set onaylanmis='S',ONAYLAYAN =:ONAYLAYAN,ONAY_TARIH =GETDATE() "
                    "where siparis_no=:siparis_no and ",
                    siparis::kYazilabilirKosulu};
});
inline constexpr db::Statement SiparisIptalSozlesme{"orders.detay.SiparisIptalSozlesme",
                                                    kSiparisIptalSozlesmeMetni.data()};

inline constexpr auto kMuhasebeOnayMetni = ic::birlestir([] {
  return std::array{"update tb_siparis set muhasebe_onay='E',onaylayan=:onaylayan where siparis_no=:siparis_no"
                    " and muhasebe_onay='H' and ",
                    siparis::kYazilabilirKosulu};
});
inline constexpr db::Statement MuhasebeOnay{"orders.detay.MuhasebeOnay", kMuhasebeOnayMetni.data()};

}  // namespace sql::detay
