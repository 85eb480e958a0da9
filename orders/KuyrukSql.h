#pragma once
// Statements of the order approval queue, its lock window, the retry of a failed transfer and the
// customer's own order lists.
#include "core/db/Statement.h"

namespace sql::kuyruk {

// The queue (TSiparisOnaySayfasi). KILIT "H" leaves locked orders out; NULL lists them too.
inline constexpr db::Statement BekleyenSiparis{"kuyruk.BekleyenSiparis", "EXEC ap_BekleyenSiparis :KILIT"};
// What the queue would read, in three numbers (ADET, SON_NO, DEGISIKLIK): the minute timer reads
// the queue again only when they changed.
inline constexpr db::Statement BekleyenSiparisImza{"kuyruk.BekleyenSiparisImza",
                                                   "EXEC ap_BekleyenSiparisImza :KILIT"};

// Lock (TfrmSiparisKilit): one conditional update that changes the row only while nobody holds the
// order's lock, so that of two staff (or two programs) locking the same order at once exactly one
// wins; the other changes nothing and is told who holds the lock. :sifre is the password's digest.
inline constexpr db::Statement SiparisKilitle{
    "kuyruk.SiparisKilitle",
    "update tb_siparis set kilitli='E',kilit_sifre=:sifre,kilit_aciklama=:aciklama,kilit_kullanici=:kullanici"
    " where siparis_no=:siparis_no and isnull(kilitli,'')<>'E'"};
// Unlock: the password's digest is compared by the server; a wrong one changes no row. The reason
// and the user of the lock stay.
inline constexpr db::Statement SiparisKilitAc{
    "kuyruk.SiparisKilitAc",
    "update tb_siparis set kilitli='H',kilit_sifre='' where siparis_no=:siparis_no and kilitli='E'"
    " and kilit_sifre=:sifre"};

// "Tekrar Dene" of TfrmHataAciklama: a failed transfer goes back to waiting, unless the order has
// meanwhile left that state or the ERP has a document of it.
inline constexpr db::Statement SiparisTekrarDene{
    "kuyruk.SiparisTekrarDene",
    "UPDATE TB_SIPARIS  SET ONAYLANMIS = 'H' WHERE SIPARIS_NO=:SIPARIS_NO and ONAYLANMIS='X'"
    " and isnull(ENTEGRE_NO,'')=''"};

// The customer's "Onaylanmamış Siparişler" (ONAY "H") and "Onaylanmış Siparişler" (ONAY "E").
inline constexpr db::Statement Siparis{"kuyruk.Siparis", "EXEC ap_Siparis :CARIKOD,:ONAY"};
inline constexpr db::Statement SiparisDetay{"kuyruk.SiparisDetay", "EXEC ap_SiparisDetay :CARIKOD,:ONAY"};

}  // namespace sql::kuyruk
