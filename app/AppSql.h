#pragma once
// Statements of the program frame: start-up checks, the salesman lists, the close questions.
#include "core/db/Statement.h"

namespace sql::app {

// Used by ProgramPasifMi (start-up and every change to the search or basket page): whether the
// distributor has switched the program off for customers or salesmen.
inline constexpr db::Statement ProgramAktifMi{
    "app.ProgramAktifMi",
    "SELECT PROGRAMMUSTERI_ISPASSIVE,PROGRAMPLASIYER_ISPASSIVE,PROGRAMPASSIVE_MESSAGE FROM TB_AYARLAR"};

// Used by TfrmListeMain::PlasiyerListesiYukle: the salesman choosers of the premium and analysis pages.
inline constexpr db::Statement PlasiyerListesi{
    "app.PlasiyerListesi",
    "SELECT PLASIYER_KODU,PLASIYER_KODU AS PLS1 FROM TB_CARISABIT WHERE ISNULL(PLASIYER_KODU,'') <> '' "
    "GROUP BY (PLASIYER_KODU) ORDER BY (PLASIYER_KODU)"};

// Used by TemsilciOku (representative box): the salesman record of the customer's salesman.
inline constexpr db::Statement Temsilci{"app.Temsilci", "SELECT * FROM TB_PLSKAYIT WHERE KOD=:KOD"};

// Used by CokluCariVarMi at start-up: how many accounts share the customer's linked-account key.
inline constexpr db::Statement CokluCari{
    "app.CokluCari", "select count(*) as ADET from VW_CARI where AYNICARI <> '' AND AYNICARI =:AYNIKOD"};

// Used by SepetDoluMu when the program closes: whether the current customer's basket holds rows.
inline constexpr db::Statement SepetDolu{
    "app.SepetDolu", "SELECT TOP 1 CARI_KODU FROM tb_sepet WHERE CARI_KODU = :CARI_KODU"};

}  // namespace sql::app
