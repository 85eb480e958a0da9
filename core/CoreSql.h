#pragma once
// Statements of the core: program options, login, permissions, logout.
#include "core/db/Statement.h"

namespace sql::core {

// Used by TProperties::AyarYukle after login.
inline constexpr db::Statement AyarYukle{"core.AyarYukle", "select * from tb_ayarlar"};

// Used by TDataListeModul::KullaniciGirisTest: the server's verdict on a login, with a session.
inline constexpr db::Statement LoginKontrol{
    "core.LoginKontrol",
    "EXEC ap_LoginKontrolNew :GIRISKODU,:PASS,:TERMINALNO,:ISPLASIYER,:ISKONTROL,:HDDID,:CPUID,:PRODUCTID,:WANIP,:LANIP"};

// Used by TDataListeModul::YetkiYukle for a customer after login.
inline constexpr db::Statement CariYetkiGetir{"core.CariYetkiGetir", "EXEC ap_CariYetkiGetir :CARIKOD,:TERMINALNO"};

// Used by TDataListeModul::Logout when the main window closes: ends the login's session.
inline constexpr db::Statement Logout{"core.Logout", "exec ap_Logout :ID"};

// Used by MusteriYukle: the customer card the program works for.
inline constexpr db::Statement MusteriYukle{"core.MusteriYukle", "select * from VW_CARI where cari_kod=:cari_kod"};

// Used by SifreDegisimi (password change window): the stored digest of a salesman ...
inline constexpr db::Statement PlasiyerSifreOku{
    "core.PlasiyerSifreOku", "select sifre from tb_plasiyer where plasiyer_giris_kodu=:kodu"};
inline constexpr db::Statement PlasiyerSifreYaz{
    "core.PlasiyerSifreYaz", "update tb_plasiyer set sifre=:sifre where plasiyer_giris_kodu=:kodu"};
// ... and the twelve terminal digests of a customer; the column "sifre" + terminal is read.
inline constexpr db::Statement CariSifreOku{
    "core.CariSifreOku",
    "select sifre1,sifre2,sifre3,sifre4,sifre5,sifre6,sifre7,sifre8,sifre9,sifre10,sifre11,sifre12"
    " from tb_carisabit where cari_kod=:cari_kod"};
// One statement per terminal column, indexed by terminal number - 1.
inline constexpr db::Statement CariSifreYaz[12] = {
    {"core.CariSifreYaz1", "update tb_carisabit set sifre1=:sifre where cari_kod=:cari_kod"},
    {"core.CariSifreYaz2", "update tb_carisabit set sifre2=:sifre where cari_kod=:cari_kod"},
    {"core.CariSifreYaz3", "update tb_carisabit set sifre3=:sifre where cari_kod=:cari_kod"},
    {"core.CariSifreYaz4", "update tb_carisabit set sifre4=:sifre where cari_kod=:cari_kod"},
    {"core.CariSifreYaz5", "update tb_carisabit set sifre5=:sifre where cari_kod=:cari_kod"},
    {"core.CariSifreYaz6", "update tb_carisabit set sifre6=:sifre where cari_kod=:cari_kod"},
    {"core.CariSifreYaz7", "update tb_carisabit set sifre7=:sifre where cari_kod=:cari_kod"},
    {"core.CariSifreYaz8", "update tb_carisabit set sifre8=:sifre where cari_kod=:cari_kod"},
    {"core.CariSifreYaz9", "update tb_carisabit set sifre9=:sifre where cari_kod=:cari_kod"},
    {"core.CariSifreYaz10", "update tb_carisabit set sifre10=:sifre where cari_kod=:cari_kod"},
    {"core.CariSifreYaz11", "update tb_carisabit set sifre11=:sifre where cari_kod=:cari_kod"},
    {"core.CariSifreYaz12", "update tb_carisabit set sifre12=:sifre where cari_kod=:cari_kod"},
};

}  // namespace sql::core
