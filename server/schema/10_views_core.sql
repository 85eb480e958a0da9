-- Views of the customer context.

-- The customer card as the client reads it (MusteriYukle, lookups, linked accounts).
-- AYNICARI: the group key of linked accounts (the ERP's group code).
CREATE VIEW VW_CARI AS
SELECT CARI_KOD AS cari_kod, CARI_ISIM AS cari_isim, ADRES1 AS adres1, IL AS il, ILCE AS ilce,
       TELEFON1 AS tel1, EMAIL AS email, VERGI_DAIRESI AS vergi_dairesi, VERGI_NO AS vergi_no,
       CARIDURUM AS cari_durumu, GRUP_KODU AS AYNICARI, IS_KARGOLIMIT, KOSUL_KODU AS kosul_kodu,
       PLASIYER_KODU AS plasiyer_kodu, ISKONTO_GRUBU AS iskonto_grubu, RISK_LIMITI AS risk_limiti
FROM tb_carisabit;
