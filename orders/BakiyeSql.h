#pragma once
// Statements of the open ERP order lines: the closing windows (SiparisKapat), the dispatch-note
// window (IrsaliyeOlustur), the salesmen's marks (SiparisBakiyeIslem) and the balance lists
// (BakiyeSayfalari).
#include "core/db/Statement.h"

namespace sql::bakiye {

// ---- open ERP order lines ----
// One row per open customer-order line of a branch: the line, its open quantity (KALANMIK), the
// stock of the line's warehouse (BAKIYE) and what a dispatch may take (KESILECEKMIK: the open
// quantity, not more than that stock). A mark variant joins the open marks of one kind grouped
// per line, so that two marks on one line do not list it twice; INC_KEY_NO is then the oldest.
// The order number is compared as it is: a typed '%' matches nothing.
#define KAVLENA_BAKIYE_STOK \
  "(CASE t.DEPO_KODU WHEN 1 THEN ISNULL(b.DEPO2,0) WHEN 2 THEN ISNULL(b.DEPO3,0) ELSE ISNULL(b.DEPO1,0) END)"
#define KAVLENA_ACIK_SATIR_KOLONLARI                                                                            \
  " t.STHAR_TARIH,t.FISNO,t.STRA_SIPKONT,t.STHAR_TESTAR,t.STOK_KODU,v.STOK_ADI,v.MARKA,t.STHAR_GCMIK,"            \
  "CASE WHEN t.STHAR_HTUR='K' THEN N'Kapalı' ELSE N'Açık' END AS SIPDURUM,"                                         \
  "t.FIRMA_DOVTUT AS TESLIMMIK,(t.STHAR_GCMIK-t.FIRMA_DOVTUT) AS KALANMIK," KAVLENA_BAKIYE_STOK " AS BAKIYE,"      \
  "CASE WHEN " KAVLENA_BAKIYE_STOK " <= 0 THEN 0 WHEN (t.STHAR_GCMIK-t.FIRMA_DOVTUT) < " KAVLENA_BAKIYE_STOK       \
  " THEN (t.STHAR_GCMIK-t.FIRMA_DOVTUT) ELSE " KAVLENA_BAKIYE_STOK " END AS KESILECEKMIK,"                         \
  "ISNULL(t.STHAR_BF,0) AS STHAR_BF,t.INCKEYNO,t.STHAR_CARIKOD,t.STHAR_ACIKLAMA,t.KOSULKODU,m.ACIKLAMA,m.TIPI,"    \
  "m.KOD2,m.FATIRS_NO,m.CARI_KODU,t.STHAR_SATISK AS STHAR_SATISK1,t.STHAR_SATISK2,t.STRA_SATISK3,t.STRA_SATISK4," \
  "t.STRA_SATISK5,t.STRA_SATISK6,t.STHAR_NF,t.DEPO_KODU,t.EKALAN1,t.VADE_TARIHI,t.STHAR_ODEGUN,t.SUBE_KODU,"      \
  "(t.STHAR_GCMIK-t.FIRMA_DOVTUT)*t.STHAR_NF AS NETTUTAR"
#define KAVLENA_ACIK_SATIR_KAYNAK                                                                              \
  " FROM TBLSIPAMAS m JOIN TBLSIPATRA t ON t.FISNO=m.FATIRS_NO AND t.STHAR_FTIRSIP=m.FTIRSIP"                    \
  " AND t.STHAR_ACIKLAMA=m.CARI_KODU JOIN VW_LISTE v ON v.STOK_KODU=t.STOK_KODU"                                 \
  " LEFT JOIN ZEMTA_VW_STOKBAKIYE b ON b.STOK_KODU=t.STOK_KODU"
#define KAVLENA_ISARET_KAYNAK                                                                                  \
  " JOIN (SELECT cari_kod,stok_kodu,siparis_no,MIN(inc_key_no) AS INC_KEY_NO FROM tb_siparisbakiyeislem"         \
  " WHERE durum='A' AND islem=:ISLEM GROUP BY cari_kod,stok_kodu,siparis_no) i ON i.cari_kod=m.CARI_KODU"          \
  " AND i.stok_kodu=t.STOK_KODU AND i.siparis_no=t.FISNO"
#define KAVLENA_ACIK_SATIR_KOSULU                                                                              \
  " WHERE t.SUBE_KODU=:SUBE_KODU AND t.STHAR_HTUR='H' AND ISNULL(m.UPDATE_KODU,'')<>'Y' AND m.TIPI NOT IN (1,3)" \
  " AND t.STHAR_GCKOD='C' AND (((t.STHAR_GCMIK>t.FIRMA_DOVTUT OR t.STHAR_MALFISK<>t.FIRMA_DOVMAL)"                \
  " AND t.L_YEDEK9<>-1) OR ((t.STHAR_GCMIK2<>t.FIRMA_DOVTUT OR t.KKMALF<>t.FIRMA_DOVMAL) AND t.L_YEDEK9=-1))"     \
  " AND ISNULL(t.C_YEDEK6,'')<>'P'"
#define KAVLENA_ACIK_SATIR(isaret, kaynak, kosul, sira)                                                       \
  "SELECT " isaret KAVLENA_ACIK_SATIR_KOLONLARI KAVLENA_ACIK_SATIR_KAYNAK kaynak KAVLENA_ACIK_SATIR_KOSULU kosul \
  " ORDER BY " sira
#define KAVLENA_ISARETSIZ "CAST(NULL AS INT) AS INC_KEY_NO,"
#define KAVLENA_SIPARIS_NO " AND t.FISNO=:FISNO"
#define KAVLENA_CARI " AND m.CARI_KODU=:CKOD1 AND t.STHAR_CARIKOD=:CKOD2"
#define KAVLENA_MARKA " AND v.MARKA=:MKOD"
#define KAVLENA_KAPATMA_SIRASI "t.FISNO,t.STRA_SIPKONT"
#define KAVLENA_IRSALIYE_SIRASI "t.STHAR_TARIH DESC,t.INCKEYNO DESC"

// Closing (TfrmSiparisKapatma, TfrmMarkaSiparisKapatma): by order, customer, the customer's
// "IPTAL" marks (ISLEM), brand.
inline constexpr db::Statement KapatmaSiparisNo{
    "bakiye.KapatmaSiparisNo",
    KAVLENA_ACIK_SATIR(KAVLENA_ISARETSIZ, "", KAVLENA_SIPARIS_NO, KAVLENA_KAPATMA_SIRASI)};
inline constexpr db::Statement KapatmaCari{
    "bakiye.KapatmaCari", KAVLENA_ACIK_SATIR(KAVLENA_ISARETSIZ, "", KAVLENA_CARI, KAVLENA_KAPATMA_SIRASI)};
inline constexpr db::Statement KapatmaIsaretli{
    "bakiye.KapatmaIsaretli",
    KAVLENA_ACIK_SATIR("i.INC_KEY_NO,", KAVLENA_ISARET_KAYNAK, KAVLENA_CARI, KAVLENA_KAPATMA_SIRASI)};
inline constexpr db::Statement KapatmaMarka{
    "bakiye.KapatmaMarka", KAVLENA_ACIK_SATIR(KAVLENA_ISARETSIZ, "", KAVLENA_MARKA, KAVLENA_KAPATMA_SIRASI)};
// Merging (TfrmSiparisBirlestirme): by order, customer, the customer's "SEVK" marks (ISLEM).
inline constexpr db::Statement IrsaliyeSiparisNo{
    "bakiye.IrsaliyeSiparisNo",
    KAVLENA_ACIK_SATIR(KAVLENA_ISARETSIZ, "", KAVLENA_SIPARIS_NO, KAVLENA_IRSALIYE_SIRASI)};
inline constexpr db::Statement IrsaliyeCari{
    "bakiye.IrsaliyeCari", KAVLENA_ACIK_SATIR(KAVLENA_ISARETSIZ, "", KAVLENA_CARI, KAVLENA_IRSALIYE_SIRASI)};
inline constexpr db::Statement IrsaliyeIsaretli{
    "bakiye.IrsaliyeIsaretli",
    KAVLENA_ACIK_SATIR("i.INC_KEY_NO,", KAVLENA_ISARET_KAYNAK, KAVLENA_CARI, KAVLENA_IRSALIYE_SIRASI)};

// The dispatch's check, inside its transaction: what is open of the line now and what the line's
// warehouse holds now, both held until the transaction ends (a second dispatch of the same line
// or product waits and then reads what the first left).
inline constexpr db::Statement SatirDurumu{
    "bakiye.SatirDurumu",
    "SELECT (t.STHAR_GCMIK-t.FIRMA_DOVTUT) AS KALANMIK," KAVLENA_BAKIYE_STOK " AS BAKIYE,t.STHAR_HTUR"
    " FROM TBLSIPATRA t WITH (UPDLOCK, HOLDLOCK) LEFT JOIN ZEMTA_VW_STOKBAKIYE b WITH (UPDLOCK, HOLDLOCK)"
    " ON b.STOK_KODU=t.STOK_KODU WHERE t.FISNO=:FISNO AND t.STRA_SIPKONT=:STRA_SIPKONT AND t.STOK_KODU=:STOK_KODU AND t.STHAR_GCKOD='C'"
    " AND t.SUBE_KODU=:SUBE_KODU"};

#undef KAVLENA_BAKIYE_STOK
#undef KAVLENA_ACIK_SATIR_KOLONLARI
#undef KAVLENA_ACIK_SATIR_KAYNAK
#undef KAVLENA_ISARET_KAYNAK
#undef KAVLENA_ACIK_SATIR_KOSULU
#undef KAVLENA_ACIK_SATIR
#undef KAVLENA_ISARETSIZ
#undef KAVLENA_SIPARIS_NO
#undef KAVLENA_CARI
#undef KAVLENA_MARKA
#undef KAVLENA_KAPATMA_SIRASI
#undef KAVLENA_IRSALIYE_SIRASI

// ---- boxes of the windows ----
inline constexpr db::Statement SubelerCoklu{"bakiye.SubelerCoklu", "SELECT SUBE_KODU FROM TB_SUBELER GROUP BY SUBE_KODU"};
inline constexpr db::Statement SubelerTek{"bakiye.SubelerTek", "SELECT SUBE_KODU FROM TB_AYARLAR"};
// The order number is compared as typed, never as a pattern.
inline constexpr db::Statement SiparisNoKontrol{
    "bakiye.SiparisNoKontrol", "SELECT CARI_KODU FROM TBLSIPAMAS WHERE FATIRS_NO = :BELGENO AND FTIRSIP='6'"};
inline constexpr db::Statement CariKontrol{
    "bakiye.CariKontrol", "SELECT CARI_KOD,PLASIYER_KODU FROM TB_CARISABIT WHERE CARI_KOD =:CARI_KOD"};
inline constexpr db::Statement CariSatiri{
    "bakiye.CariSatiri",
    "SELECT CAST((CASE WHEN ISNULL(TB_CARISABIT.KOSUL_KODU,'') = '' THEN 0 ELSE 1 END) AS BIT) AS ISKOSUL,CARI_KOD,"
    "PLASIYER_KODU FROM TB_CARISABIT WHERE CARI_KOD =:CARI_KOD"};
inline constexpr db::Statement MarkaKontrol{"bakiye.MarkaKontrol", "SELECT MARKA FROM VW_MARKA WHERE MARKA =:MARKA "};
inline constexpr db::Statement EkAciklamalar{
    "bakiye.EkAciklamalar",
    "SELECT ACIK1,ACIK2,ACIK3,ACIK4,ACIK5,ACIK6,ACIK7,ACIK8,ACIK9,ACIK10,ACIK11,ACIK12,ACIK13,ACIK14 FROM TBLFATUEK "
    "WHERE FATIRSNO=:FATIRSNO AND CKOD=:CKOD AND FKOD = '6'"};

// ---- closing: run through the ERP's query object, values bound. The order line must still be
// open and of the company's branch: exactly one row changes, or the line was not closed ----
inline constexpr db::Statement SatirKapat{
    "bakiye.SatirKapat",
    "UPDATE SIPATRA SET STHAR_HTUR = 'K',YEDEK17 = GETDATE() WHERE FISNO = :FISNO AND STOK_KODU = :STOK_KODU AND "
    "STRA_SIPKONT = :STRA_SIPKONT AND STHAR_ACIKLAMA = :STHAR_ACIKLAMA AND STHAR_GCKOD = 'C' AND STHAR_HTUR = 'H' AND "
    "SUBE_KODU = :SUBE_KODU"};
inline constexpr db::Statement HareketKapat{
    "bakiye.HareketKapat",
    "UPDATE STHAR SET STHAR_SIP_TURU = 'K' WHERE STHAR_SIPNUM = :FISNO AND STOK_KODU = :STOK_KODU AND STRA_SIPKONT = "
    ":STRA_SIPKONT AND STHAR_GCKOD = 'C'"};

// ---- balance-operation marks ----
inline constexpr db::Statement IslemKapat{"bakiye.IslemKapat",
                                          "UPDATE tb_siparisbakiyeislem\n"
                                          "   SET durum ='K'\n"
                                          "      ,kapatan_kullanici = :kapatan_kullanici\n"
                                          "      ,kapatma_tarihi    = GETDATE()\n"
                                          " WHERE inc_key_no=:inc_key_no"};
// Every open mark of one kind on a handled line: a line marked twice leaves no mark open.
inline constexpr db::Statement SatirIslemleriniKapat{
    "bakiye.SatirIslemleriniKapat",
    "UPDATE tb_siparisbakiyeislem SET durum='K',kapatan_kullanici=:kapatan_kullanici,kapatma_tarihi=GETDATE()"
    " WHERE durum='A' AND islem=:islem AND cari_kod=:cari_kod AND stok_kodu=:stok_kodu AND siparis_no=:siparis_no"};
inline constexpr db::Statement IslemEkle{"bakiye.IslemEkle",
                                         "INSERT INTO tb_siparisbakiyeislem\n"
                                         "           (cari_kod\n"
                                         "           ,islem_tarih\n"
                                         "           ,stok_kodu\n"
                                         "           ,siparis_no\n"
                                         "           ,kalan_miktar\n"
                                         "           ,islem\n"
                                         "           ,durum\n"
                                         "           ,ACIKLAMA\n"
                                         "           ,KAYITID\n"
                                         "          ,TERMINALNO\n"
                                         ")\n"
                                         "     VALUES\n"
                                         "           (:cari_kod\n"
                                         "           ,:islem_tarih\n"
                                         "           ,:stok_kodu\n"
                                         "           ,:siparis_no\n"
                                         "           ,:kalan_miktar\n"
                                         "           ,:islem\n"
                                         "           ,:durum\n"
                                         "           ,:ACIKLAMA\n"
                                         "           ,:KAYITID\n"
                                         "          ,:TERMINALNO\n"
                                         ")"};
inline constexpr db::Statement SiparisTempSil{
    "bakiye.SiparisTempSil", "delete from tb_siparis_temp where siparis_no=:siparis_no and stok_kodu=:stok_kodu"};

// ---- the order control sheet of a dispatch note ----
inline constexpr db::Statement KontrolBaslik{
    "bakiye.KontrolBaslik",
    "SELECT     dbo.TBLFATUIRS.FATIRS_NO, dbo.TBLFATUIRS.CARI_KODU, dbo.TBLFATUIRS.TARIH, dbo.TBLFATUIRS.KDV, "
    "dbo.TBLFATUIRS.GENELTOPLAM, dbo.TBLCASABIT.CARI_ISIM, ISNULL(dbo.TBLCASABIT.CARI_ILCE, '') AS CARI_ILCE, "
    "ISNULL(dbo.TBLCASABIT.CARI_IL, '') AS CARI_IL, dbo.TBLCASABIT.CARI_ADRES, dbo.TBLCASABIT.CARI_TEL, "
    "dbo.TBLCASABIT.PLASIYER_KODU, dbo.TBLFATUEK.ACIK4, dbo.TBLFATUEK.ACIK8, dbo.TBLFATUEK.ACIK9, dbo.TBLFATUEK.ACIK10 "
    "FROM dbo.TBLFATUIRS WITH (NOLOCK) LEFT OUTER JOIN dbo.TBLFATUEK WITH (NOLOCK) ON dbo.TBLFATUIRS.FTIRSIP = "
    "dbo.TBLFATUEK.FKOD AND dbo.TBLFATUIRS.CARI_KODU = dbo.TBLFATUEK.CKOD AND dbo.TBLFATUIRS.FATIRS_NO = "
    "dbo.TBLFATUEK.FATIRSNO LEFT OUTER JOIN dbo.TBLCASABIT WITH (NOLOCK) ON dbo.TBLFATUIRS.CARI_KODU = "
    "dbo.TBLCASABIT.CARI_KOD "
    "WHERE     (dbo.TBLFATUIRS.FTIRSIP = '3') AND FATIRS_NO=:FATIRS_NO AND CARI_KODU=:CARI_KODU"};
inline constexpr db::Statement KontrolKalemleri{
    "bakiye.KontrolKalemleri",
    "SELECT s.STOK_KODU, s.URETICI_KODU, s.STOK_ADI, s.GRUP_KODU AS MARKA, h.STHAR_GCMIK, e.KULL1S AS RAF_KODU, "
    "h.EKALAN AS SATIRNOT, ISNULL(b.DEPO1,0) + h.STHAR_GCMIK AS BAKIYE "
    "FROM TBLSTSABIT s WITH (NOLOCK) LEFT JOIN TBLSTHAR h WITH (NOLOCK) ON h.STOK_KODU = s.STOK_KODU "
    "LEFT JOIN TBLSTSABITEK e WITH (NOLOCK) ON e.STOK_KODU = s.STOK_KODU "
    "LEFT JOIN ZEMTA_VW_STOKBAKIYE b WITH (NOLOCK) ON b.STOK_KODU = s.STOK_KODU "
    "WHERE h.STHAR_HTUR = 'H' AND h.STHAR_GCKOD = 'C' AND h.FISNO = :FISNO AND h.STHAR_CARIKOD = :CARI_KODU "
    "ORDER BY e.KULL1S, s.STOK_KODU"};
inline constexpr db::Statement KontrolSiparisleri{
    "bakiye.KontrolSiparisleri",
    "SELECT STHAR_SIPNUM FROM TBLSTHAR WITH(NOLOCK) WHERE STHAR_FTIRSIP='3'  AND  FISNO=:FISNO AND "
    "STHAR_CARIKOD=:STHAR_CARIKOD GROUP BY STHAR_SIPNUM ORDER BY STHAR_SIPNUM"};
inline constexpr db::Statement KontrolSiparisTarihi{
    "bakiye.KontrolSiparisTarihi", "SELECT TARIH FROM TBLSIPAMAS WHERE FATIRS_NO = :ENTEGRENO AND FTIRSIP='6'"};

// ---- balance lists ----
inline constexpr db::Statement MSiparisBak{"bakiye.MSiparisBak", "EXEC ap_MSiparisBak :CARKODS,:ILKTARIH,:SONTARIH"};
inline constexpr db::Statement SiparisBakiyeIslemleri{"bakiye.SiparisBakiyeIslemleri", "EXEC ap_SiparisBakiyeIslemleri"};
inline constexpr db::Statement SevkeHazirStok{"bakiye.SevkeHazirStok", "EXEC ap_SevkeHazirStok"};
inline constexpr db::Statement SevkEdilemeyenStok{"bakiye.SevkEdilemeyenStok", "EXEC ap_SevkEdilemeyenStok"};
inline constexpr db::Statement PlsSiparisBakiye{"bakiye.PlsSiparisBakiye",
                                                "EXEC ap_PlsSiparisBakiye :PLASIYERKODU,:SUBEKODU"};
inline constexpr db::Statement PlsIrsaliye{"bakiye.PlsIrsaliye", "EXEC ap_PlsIrsaliye :PLASIYERKODU"};
inline constexpr db::Statement StokMusteriSiparis{"bakiye.StokMusteriSiparis",
                                                  "EXEC ap_StokMusteriSiparis :STOKKODU,:SUBEKODU"};

}  // namespace sql::bakiye
