#pragma once
// Statements of the shared windows: the lookup dialog, the salesman's customer panel, the
// online-customer page.
#include "core/db/Statement.h"

namespace sql::common {

// ---- the lookup dialog (TBaseRehberForm) ----
// A search is assembled from fixed pieces only: the select list and the source of the lookup
// kind (RehberTurleri.cpp), one condition per filled find box with the typed text as the
// parameter :F<n>, the caller's restriction lines, the kind's order. Typed text never enters it.
inline constexpr const char* RehberSelect = "select ";
inline constexpr const char* RehberFrom = " from ";
// Between them the column name, then the parameter name.
inline constexpr const char* RehberBulKosuluBas = " and dbo.af_EngChange(";
inline constexpr const char* RehberBulKosuluOrta = ",'') LIKE dbo.af_EngChange(:";
inline constexpr const char* RehberBulKosuluSon = ",'')";
inline constexpr const char* RehberSira = " ORDER BY ";

// Used by TCariSecimi for a customer with linked accounts: the restriction of the "Cari Rehber"
// lookup to the accounts of his group (the group key is the parameter AYNIKOD).
inline constexpr const char* AyniCariKisiti = "AND AYNICARI <> '' AND AYNICARI = :AYNIKOD";

// ---- the salesman's customer panel (TCariPaneli::CariListesiYukle) ----
// Pieces in this order: the list, the mode's condition (at most one), the salesman's restriction
// lines as the server handed them out, the order. Where the stand-in cannot run the server's
// text the piece carries its own.
inline constexpr db::Statement CariListesi{
    "common.CariListesi",
    "SELECT CARI_KOD,CARI_ISIM,KOSUL_KODU,BAKIYE,dbo.af_YaslandirmaToplami(CARI_KOD,BAKIYE,:VADE,720) as GECIKME "
    "from VW_CARIBAKIYE WHERE 1=1",
    "SELECT CARI_KOD,CARI_ISIM,KOSUL_KODU,BAKIYE,af_YaslandirmaToplami(CARI_KOD,BAKIYE,:VADE,720) as GECIKME "
    "from VW_CARIBAKIYE WHERE 1=1"};
// "Sepet": customers with an open basket.
inline constexpr db::Statement CariListesiSepet{"common.CariListesi.Sepet",
                                                " AND CARI_KOD IN (SELECT CARI_KODU FROM TB_SEPET)"};
// "Ara": code and name together contain the typed text (the parameter ARA, a LIKE pattern).
inline constexpr db::Statement CariListesiAra{"common.CariListesi.Ara", " AND CARI_KOD + CARI_ISIM LIKE :ARA",
                                              " AND CARI_KOD || CARI_ISIM LIKE :ARA"};
// "Online": customers with an open connection to this database (DBFILTER, option KDatabase).
// The server's connection views name the program of each connection, whose part before ".t" is
// the customer's code; the stand-in keeps its sessions in tb_oturum instead.
inline constexpr db::Statement CariListesiOnline{
    "common.CariListesi.Online",
    " AND CARI_KOD IN (SELECT TB_CARISABIT.CARI_KOD FROM master.sys.dm_exec_connections"
    " inner join master.sys.sysprocesses on (spid = session_id)"
    " INNER JOIN TB_CARISABIT ON (SUBSTRING(program_name,0,PATINDEX ('%.t%',program_name)) = TB_CARISABIT.CARI_KOD)"
    " WHERE DB_NAME(dbid) = :DBFILTER AND dbid > 0 AND program_name <> '' AND program_name LIKE '%.t%')",
    " AND CARI_KOD IN (SELECT substr(PROGRAM_NAME, 1, instr(PROGRAM_NAME, '.t') - 1) FROM tb_oturum"
    " WHERE AKTIF = 1 AND instr(PROGRAM_NAME, '.t') > 1)"};
inline constexpr db::Statement CariListesiSira{"common.CariListesi.Sira", " ORDER BY CARI_KOD"};

// ---- the online-customer page (TOnlineMusteriSayfasi, "Yenile") ----
inline constexpr db::Statement OnlineMusteri{"common.OnlineMusteri", "EXEC ap_OnlineMusteri :PLASIYERKODU,:COMPANY"};

}  // namespace sql::common
