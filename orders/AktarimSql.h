#pragma once
// Statements of the order transfer into the ERP (SiparisAktarim: the detail window's
// "Netsis'e Aktar" and the queue's "Netsis'e Aktar ve Yazdır").
#include "core/db/Statement.h"
#include "orders/SiparisKosulu.h"

#include <array>
#include <cstddef>

namespace sql::aktarim {

namespace detail {
constexpr std::size_t uzunluk(const char* s) {
  std::size_t n = 0;
  while (s[n]) ++n;
  return n;
}
inline constexpr std::size_t kKosulUzunlugu = uzunluk(siparis::kYazilabilirKosulu);
// `bas` followed by the shared write condition, joined when the program is compiled.
template <std::size_t N>
constexpr std::array<char, N + kKosulUzunlugu> kosulla(const char (&bas)[N]) {
  std::array<char, N + kKosulUzunlugu> out{};
  for (std::size_t i = 0; i + 1 < N; ++i) out[i] = bas[i];
  for (std::size_t i = 0; i < kKosulUzunlugu; ++i) out[N - 1 + i] = siparis::kYazilabilirKosulu[i];
  return out;
}
inline constexpr auto kSahiplenMetni =
    kosulla("update tb_siparis set onaylanmis='A' where siparis_no=:siparis_no and ");
}  // namespace detail

// The claim: a waiting order that no other user holds locked becomes "being transferred" inside
// the transfer's transaction. Exactly one changed row means this transfer owns the order until
// it commits (state "E") or rolls back (state "H" again); another transfer's claim waits for that
// and then changes nothing.
inline constexpr db::Statement SiparisSahiplen{"aktarim.SiparisSahiplen", detail::kSahiplenMetni.data()};

// The order's header as the document is built from it: the detail window's header statement
// without the address columns. Read after the claim, so the document is what was claimed.
inline constexpr db::Statement SiparisBaslik{
    "aktarim.SiparisBaslik",
    "select CAST((CASE WHEN ISNULL(TB_CARISABIT.KOSUL_KODU,'') = '' THEN 0 ELSE 1 END) AS BIT) AS ISKOSUL,siparis_no,"
    "cari_kodu,cari_isim,tarih,plasiyermi,tb_siparis.plasiyer_kodu,muhasebe_onay,tb_siparis.kosul_kodu,ISNAKLIYE,\n"
    "  tb_carisabit.plasiyer_kodu as kart_plasiyer_kodu,siparis_not,brut_toplam,tb_siparis.iskonto,CARICARPAN,"
    "SUBE_KODU,DEPO_KODU,NAKLIYE_TUTAR,\n"
    "  (tb_siparis.iskonto-genel_isk1t-genel_isk2t-genel_isk3t) as satir_isk,(brut_toplam-tb_siparis.iskonto) as "
    "aratoplam,\n"
    "  kdv,genel_toplam,vade,genel_isk1t,genel_isk2t,genel_isk3t,genel_isk1o,genel_isk2o\n"
    "  ,genel_isk3o,kayit_carikodu,SEVKTIPI,SEVKFIRMA from tb_siparis,tb_carisabit where siparis_no=:siparis_no\n"
    "  and tb_siparis.cari_kodu=tb_carisabit.cari_kod"};

// The order's lines, in the order the document takes them.
inline constexpr db::Statement SiparisKalemleri{"aktarim.SiparisKalemleri", "EXEC ap_SiparisDetayKalem :siparis_no "};

// An ERP customer order that already carries this order's number in its description: the
// order reached the ERP before (its status was not written), and is recorded, not made again.
// Run through the ERP's query object.
inline constexpr db::Statement ErpSiparisi{
    "aktarim.ErpSiparisi",
    "select FATIRS_NO,CARI_KODU from TBLSIPAMAS where FTIRSIP='6' and ACIKLAMA=:aciklama and CARI_KODU=:cari_kodu"};

// The salesman the ERP order's header names must be one the ERP knows. Run through the ERP's
// query object.
inline constexpr db::Statement ErpPlasiyer{
    "aktarim.ErpPlasiyer", "select PLASIYER_KODU from TBLCARIPLASIYER where PLASIYER_KODU=:plasiyer_kodu"};

// What the order records after a link lost during the transfer, read on the new connection: a
// commit whose answer was lost may still have reached the server.
inline constexpr db::Statement SiparisAktarimDurumu{
    "aktarim.SiparisAktarimDurumu",
    "select onaylanmis,entegre_no,kayit_carikodu from tb_siparis where siparis_no=:siparis_no"};

// The order records its transfer; run after the save, in the same transaction as the claim.
inline constexpr db::Statement SiparisAktarildi{"aktarim.SiparisAktarildi",
                                                "UPDATE \n"
                                                "  tb_siparis  \n"
                                                "SET \n"
                                                "  siparis_yanit = :siparis_yanit,\n"
                                                "  onaylanmis = :onaylanmis,\n"
                                                "  onay_tarih = GETDATE(),\n"
                                                "  aktaran = :aktaran,\n"
                                                "  entegre = :entegre,\n"
                                                "  entegre_no = :entegre_no\n"
                                                "WHERE \n"
                                                "  siparis_no = :siparis_no"};

}  // namespace sql::aktarim
