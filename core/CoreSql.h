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

// Used by TDataListeModul::KullaniciGirisTest after a successful login, on the connection that
// made it: the key (ANAHTAR) with which the session's further connections take its login.
inline constexpr db::Statement OturumAnahtari{"core.OturumAnahtari", "EXEC ap_OturumAnahtari :BAGLANTIID"};
// Run by the company connection first on each further session (reopened, or a long list's own):
// the session takes the login of BAGLANTIID when ANAHTAR is its key. Returns no rows.
inline constexpr db::Statement OturumDevam{"core.OturumDevam", "EXEC ap_OturumDevam :BAGLANTIID,:ANAHTAR"};

// Used by TDataListeModul::Logout when the main window closes: ends the login's session.
inline constexpr db::Statement Logout{"core.Logout", "exec ap_Logout :ID"};

// Used by MusteriYukle: the customer card the program works for.
inline constexpr db::Statement MusteriYukle{"core.MusteriYukle", "select * from VW_CARI where cari_kod=:cari_kod"};

// Used by SifreDegisimi (password change window): the new digest is written only where the old
// one still stands, in one statement, so the check and the change cannot come apart. A salesman's
// digest ...
inline constexpr db::Statement PlasiyerSifreYaz{
    "core.PlasiyerSifreYaz",
    "update tb_plasiyer set sifre=:sifre where plasiyer_giris_kodu=:kodu and sifre=:eski"};
// ... and one of the twelve terminal digests of a customer, indexed by terminal number - 1.
inline constexpr db::Statement CariSifreYaz[12] = {
    {"core.CariSifreYaz1", "update tb_carisabit set sifre1=:sifre where cari_kod=:cari_kod and sifre1=:eski"},
    {"core.CariSifreYaz2", "update tb_carisabit set sifre2=:sifre where cari_kod=:cari_kod and sifre2=:eski"},
    {"core.CariSifreYaz3", "update tb_carisabit set sifre3=:sifre where cari_kod=:cari_kod and sifre3=:eski"},
    {"core.CariSifreYaz4", "update tb_carisabit set sifre4=:sifre where cari_kod=:cari_kod and sifre4=:eski"},
    {"core.CariSifreYaz5", "update tb_carisabit set sifre5=:sifre where cari_kod=:cari_kod and sifre5=:eski"},
    {"core.CariSifreYaz6", "update tb_carisabit set sifre6=:sifre where cari_kod=:cari_kod and sifre6=:eski"},
    {"core.CariSifreYaz7", "update tb_carisabit set sifre7=:sifre where cari_kod=:cari_kod and sifre7=:eski"},
    {"core.CariSifreYaz8", "update tb_carisabit set sifre8=:sifre where cari_kod=:cari_kod and sifre8=:eski"},
    {"core.CariSifreYaz9", "update tb_carisabit set sifre9=:sifre where cari_kod=:cari_kod and sifre9=:eski"},
    {"core.CariSifreYaz10", "update tb_carisabit set sifre10=:sifre where cari_kod=:cari_kod and sifre10=:eski"},
    {"core.CariSifreYaz11", "update tb_carisabit set sifre11=:sifre where cari_kod=:cari_kod and sifre11=:eski"},
    {"core.CariSifreYaz12", "update tb_carisabit set sifre12=:sifre where cari_kod=:cari_kod and sifre12=:eski"},
};

}  // namespace sql::core
