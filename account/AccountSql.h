#pragma once
// Statements of the customer account: the statement page, the printed statement, the aging
// report and list, the warnings, the pending cheques and bonds, BA/BS, bank accounts, points
// and the statement lock.
#include "core/db/Statement.h"

namespace sql::account {

// ---- statement page (CariHesap.cpp) ----
// Procedure; @CARIKOD in, @TBORC and @TALACAK out (debit and credit totals).
inline constexpr db::Statement CariHareket{"account.CariHareket", "ap_CariHareket"};
inline constexpr db::Statement AylikBorc{"account.AylikBorc", "EXEC ap_GetAylikBorc :CARIKOD"};
// Procedure; @CARIKOD in; @TBORC, @TALACAK, @CARIISIM, @CARIADRES, @CARIL, @CARIILCE, @CARITEL out.
inline constexpr db::Statement CariHareketDokumu{"account.CariHareketDokumu", "ap_CariHareketDokumu"};
inline constexpr db::Statement OncekiSeneCariHareket{"account.OncekiSeneCariHareket",
                                                     "EXEC ap_OncekiSeneCariHareket :CARIKOD"};
// Debit total in the first column, credit total in the second.
inline constexpr db::Statement OncekiSeneCariToplam{"account.OncekiSeneCariToplam",
                                                    "EXEC ap_OncekiSeneCariToplam :CARIKOD"};

// ---- the statement lock (HesapKilidi.cpp) ----
// Whether the digest typed matches the stored one of the terminal: the server compares, the
// stored digests never leave it. 1 when it matches, 0 otherwise.
inline constexpr db::Statement HesapSifreKontrol{
    "account.HesapSifreKontrol",
    "SELECT COUNT(*) AS ADET FROM tb_carisabit WHERE cari_kod = :cari_kod AND"
    " CASE :terminal WHEN 1 THEN sifre1 WHEN 2 THEN sifre2 WHEN 3 THEN sifre3 WHEN 4 THEN sifre4"
    " WHEN 5 THEN sifre5 WHEN 6 THEN sifre6 WHEN 7 THEN sifre7 WHEN 8 THEN sifre8 WHEN 9 THEN sifre9"
    " WHEN 10 THEN sifre10 WHEN 11 THEN sifre11 WHEN 12 THEN sifre12 END = :sifre"};
// Whether the user code has a customer card at all.
inline constexpr db::Statement HesapKartiVar{"account.HesapKartiVar",
                                             "SELECT COUNT(*) AS ADET FROM tb_carisabit WHERE cari_kod = :cari_kod"};

// ---- small finance tabs (FinansSayfasi.cpp) ----
// CARIKOD null: every customer (the sales-support tab).
inline constexpr db::Statement BABS{"account.BABS", "EXEC ap_BABS :CARIKOD"};
inline constexpr db::Statement BankaBilgileri{"account.BankaBilgileri", "EXEC ap_BankaBilgileri"};
inline constexpr db::Statement Puan{"account.Puan", "EXEC ap_Puan :CARIKOD"};
inline constexpr db::Statement CekSenet{"account.CekSenet", "EXEC ap_CekSenet :CARIKOD"};

// ---- aging and warnings (Yaslandirma.cpp, VadeUyari.cpp) ----
// Procedure; @CARIKOD in; @GECIKMEGUN, @ODEMEVADE, @CARIISIM, @CARIADRES, @CARIL, @CARIILCE,
// @CARITEL, @CARIKOSULKOD out.
inline constexpr db::Statement GetYaslandirma{"account.GetYaslandirma", "ap_GetYaslandirma"};
inline constexpr db::Statement VadeKontrolSistemi{"account.VadeKontrolSistemi",
                                                  "EXEC ap_VadeKontrolSistemi :CARIKOD,:VADE"};
inline constexpr db::Statement CekSenetBuGun{"account.CekSenetBuGun", "EXEC ap_CekSenet_BuGun :CARIKOD"};
// PLASIYERKODU null: every region.
inline constexpr db::Statement BolgeYaslandirma{"account.BolgeYaslandirma",
                                                "EXEC ap_BolgeYaslandirmaListesi :PLASIYERKODU"};

// ---- invoice detail (FaturaDetay.cpp) ----
// The header of one invoice or dispatch note with its customer's card. The document's day is
// matched as a range (TARIH .. TARIH2, the next day), so a header whose date carries a time of
// day is still found.
inline constexpr db::Statement Fatura{
    "account.Fatura",
    "SELECT TB_CARISABIT.CARI_KOD,TB_CARISABIT.CARI_ISIM,TB_CARISABIT.ADRES1,TB_CARISABIT.IL,"
    "dbo.af_EBelge(FATIRS_NO,TB_CARISABIT.CARI_KOD) as EBELGEMI,\n"
    "TB_CARISABIT.ILCE,dbo.TBLFATUIRS.GENELTOPLAM - dbo.TBLFATUIRS.KDV AS ARATOPLAM,TBLFATUIRS.* FROM TBLFATUIRS,TB_CARISABIT \n"
    "WHERE TB_CARISABIT.CARI_KOD =  TBLFATUIRS.CARI_KODU\n"
    "AND FATIRS_NO=:NO AND CARI_KODU=:KOD AND TARIH >=:TARIH AND TARIH <:TARIH2",
    "SELECT TB_CARISABIT.CARI_KOD,TB_CARISABIT.CARI_ISIM,TB_CARISABIT.ADRES1,TB_CARISABIT.IL,"
    "af_EBelge(FATIRS_NO,TB_CARISABIT.CARI_KOD) as EBELGEMI,"
    "TB_CARISABIT.ILCE,TBLFATUIRS.GENELTOPLAM - TBLFATUIRS.KDV AS ARATOPLAM,TBLFATUIRS.* FROM TBLFATUIRS,TB_CARISABIT"
    " WHERE TB_CARISABIT.CARI_KOD = TBLFATUIRS.CARI_KODU AND FATIRS_NO=:NO AND CARI_KODU=:KOD"
    " AND date(TBLFATUIRS.TARIH) >= date(:TARIH) AND date(TBLFATUIRS.TARIH) < date(:TARIH2)"};
inline constexpr db::Statement FaturaSatir{
    "account.FaturaSatir",
    "SELECT  TBLSTHAR.STOK_KODU,STOK_ADI,URETICI_KODU,STHAR_GCMIK,STHAR_BF,STHAR_NF,STHAR_SATISK,STHAR_SATISK2,\n"
    "    STRA_SATISK3,STRA_SATISK4,STRA_SATISK5,STRA_SATISK6,\n"
    "STHAR_GCMIK*STHAR_BF AS BRUT_TUTAR,\n"
    "STHAR_GCMIK*STHAR_NF AS NETTUTAR\n"
    "\n"
    "        FROM TB_STOKSABIT,TBLSTHAR WITH (NOLOCK) \n"
    "WHERE TBLSTHAR.STHAR_FTIRSIP =:FTIRSIP\n"
    "AND TBLSTHAR.STHAR_GCKOD = :GCKOD\n"
    "AND TBLSTHAR.STHAR_BGTIP = :BGTIP\n"
    "AND TBLSTHAR.FISNO = :FATIRS_NO\n"
    "AND TBLSTHAR.SUBE_KODU = :SUBEKODU\n"
    "AND TBLSTHAR.STHAR_ACIKLAMA=:CARIKOD\n"
    "AND TB_STOKSABIT.STOK_KODU = TBLSTHAR.STOK_KODU\n"
    "ORDER BY TBLSTHAR.SIRA "};
inline constexpr db::Statement FaturaEk{"account.FaturaEk",
                                        "SELECT  ACIK1,ACIK2,ACIK3,ACIK4  FROM TBLFATUEK\n"
                                        "WHERE\n"
                                        "  SUBE_KODU=:SUBE_KODU AND\n"
                                        "  FKOD=:FKOD AND\n"
                                        "  FATIRSNO=:FATIRSNO AND\n"
                                        "  CKOD=:CKOD"};
// TIP and UUID of the invoice's electronic document.
inline constexpr db::Statement EBelgeBilgi{"account.EBelgeBilgi", "EXEC ap_eBelgeBilgi :BELGENO"};

// ---- visits and collections (Tahsilat.cpp, TahsilatSayfalari.cpp) ----
// PLSKODU null: the visits of every salesman.
inline constexpr db::Statement ZiyaretListesi{"account.ZiyaretListesi", "EXEC ap_ZiyaretListesi :PLSKODU,:BAS,:BIT"};
inline constexpr db::Statement PlsOdemeAnalizi{"account.PlsOdemeAnalizi",
                                               "EXEC ap_PlsOdemeAnalizi :PLASIYERKODU,:BAS,:BIT"};
inline constexpr db::Statement Ziyaret{"account.Ziyaret",
                                       "SELECT * FROM TB_ZIYARET where cari_kod=:cari_kod and tarih=:tarih"};
inline constexpr db::Statement ZiyaretEkle{
    "account.ZiyaretEkle",
    "INSERT INTO TB_ZIYARET (cari_kod,tarih,giristarih,cikistarih,notlar)"
    " VALUES (:cari_kod,:tarih,:giristarih,:cikistarih,:notlar)"};
inline constexpr db::Statement ZiyaretGuncelle{
    "account.ZiyaretGuncelle",
    "UPDATE TB_ZIYARET SET cikistarih=:cikistarih,notlar=:notlar WHERE cari_kod=:cari_kod and tarih=:tarih"};
inline constexpr db::Statement Tahsilatlar{
    "account.Tahsilatlar",
    "SELECT * FROM TB_TAHSILATLISTESI WHERE TL_CARIKOD=:CARIKOD AND TL_TARIH=:TARIH ORDER BY TL_INCKEYNO"};
inline constexpr db::Statement TahsilatEkle{
    "account.TahsilatEkle",
    "INSERT INTO TB_TAHSILATLISTESI(TL_CARIKOD,TL_TARIH,TL_TAHSILATSEKLI,TL_VADE,TL_MIKTAR,TL_NOT,TL_KAYDEDEN)\n"
    "VALUES(:CARIKOD,:TARIH,:TAHSILATSEKLI,:VADE,:MIKTAR,:NOT,:KAYDEDEN)"};
// Only the recorder's own collection of that day goes; anyone else's stays whatever the client
// asked.
inline constexpr db::Statement TahsilatSil{
    "account.TahsilatSil",
    "delete from tb_tahsilatlistesi where tl_inckeyno=:inckeyno and tl_kaydeden=:kaydeden and tl_tarih=:tarih"};

}  // namespace sql::account
