-- Views of the customer context.

-- The customer card as the client reads it (MusteriYukle, lookups, linked accounts).
-- AYNICARI: the group key of linked accounts (the ERP's group code).
CREATE VIEW VW_CARI AS
SELECT CARI_KOD AS cari_kod, CARI_ISIM AS cari_isim, ADRES1 AS adres1, IL AS il, ILCE AS ilce,
       TELEFON1 AS tel1, EMAIL AS email, VERGI_DAIRESI AS vergi_dairesi, VERGI_NO AS vergi_no,
       CARIDURUM AS cari_durumu, GRUP_KODU AS AYNICARI, IS_KARGOLIMIT, KOSUL_KODU AS kosul_kodu,
       PLASIYER_KODU AS plasiyer_kodu, ISKONTO_GRUBU AS iskonto_grubu, RISK_LIMITI AS risk_limiti
FROM tb_carisabit;

-- The accounts the session's login may act for: sales support every account, a salesman those he
-- serves (all of them without a restriction), a customer his own and his linked accounts. The
-- server's checks of an account (procedures and the tables that check their writers) read this.
CREATE VIEW vw_oturum_carileri AS
SELECT k.CARI_KOD AS CARI_KOD FROM tb_carisabit k
WHERE oturum_tipi() = 2
   OR (oturum_tipi() = 0 AND (k.CARI_KOD = oturum_kullanicisi() OR EXISTS (
         SELECT 1 FROM tb_carisabit a WHERE a.CARI_KOD = oturum_kullanicisi() AND a.GRUP_KODU = k.GRUP_KODU
           AND TRIM(IFNULL(a.GRUP_KODU, '')) <> '')))
   OR (oturum_tipi() = 1 AND EXISTS (
         SELECT 1 FROM tb_plasiyer p WHERE p.plasiyer_giris_kodu = oturum_kullanicisi()
           AND (TRIM(IFNULL(p.PLSKISIT, '')) = '' OR k.PLASIYER_KODU = p.PLASIYER_KODU)));
