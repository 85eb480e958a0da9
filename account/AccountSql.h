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

}  // namespace sql::account
