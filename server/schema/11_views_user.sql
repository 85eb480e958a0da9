-- What the customer context reads besides the customer card: balances, open baskets, the ERP's
-- customer orders for the order lookups, and what the online-customer list needs.

-- The customer with his balance (debts minus credits of his ERP movements). GRUBU is the
-- customer's group code (the discount group); AYNICARI the linked-account key as in VW_CARI.
-- BAKIYE_R is the balance rounded to kuruş, as the customer lookup shows and searches it.
CREATE VIEW VW_CARIBAKIYE AS
SELECT c.CARI_KOD AS CARI_KOD, c.CARI_ISIM AS CARI_ISIM, c.ADRES1 AS adres1, c.IL AS il, c.ILCE AS ilce,
       c.TELEFON1 AS tel1, c.KOSUL_KODU AS KOSUL_KODU, c.PLASIYER_KODU AS PLASIYER_KODU,
       c.ISKONTO_GRUBU AS GRUBU, c.GRUP_KODU AS AYNICARI, c.CARIDURUM AS cari_durumu,
       IFNULL(h.BAKIYE, 0) AS BAKIYE, ROUND(IFNULL(h.BAKIYE, 0), 2) AS BAKIYE_R
FROM tb_carisabit c
LEFT JOIN (SELECT CARI_KOD AS KOD, SUM(BORC) - SUM(ALACAK) AS BAKIYE FROM TBLCAHAR GROUP BY CARI_KOD) h
  ON h.KOD = c.CARI_KOD;

-- Baskets that salesmen filled: one row per customer and salesman who wrote lines into the
-- customer's basket. TUTAR is the basket at list prices (the basket page shows the net amounts).
CREATE VIEW vw_pls_aciksepet AS
SELECT s.cari_kodu AS cari_kodu, c.CARI_ISIM AS cari_isim, c.ILCE AS ilce, c.IL AS il,
       s.plasiyer_kodu AS PLASIYER_KODU, COUNT(*) AS KALEMADET,
       ROUND(SUM(s.miktar * IFNULL(p.LISTE_FIAT, 0)), 2) AS TUTAR, MAX(s.kayit_zamani) AS KAYITTARIH
FROM tb_sepet s
JOIN tb_carisabit c ON c.CARI_KOD = s.cari_kodu
LEFT JOIN TB_STOKSABIT p ON p.STOK_KODU = s.stok_kodu
WHERE s.plasiyermi = 'E'
GROUP BY s.cari_kodu, s.plasiyer_kodu;

-- Every customer's open basket, whoever wrote it, with the customer's own salesman (so that a
-- salesman's customer restriction applies to it) and the time of the last line.
CREATE VIEW vw_musteri_aciksepet AS
SELECT s.cari_kodu AS cari_kodu, c.CARI_ISIM AS cari_isim, c.ILCE AS ilce, c.IL AS il,
       c.PLASIYER_KODU AS PLASIYER_KODU, c.ISKONTO_GRUBU AS GRUBU, MAX(s.kayit_zamani) AS KAYITTARIH,
       COUNT(*) AS KALEMADET, ROUND(SUM(s.miktar * IFNULL(p.LISTE_FIAT, 0)), 2) AS TUTAR
FROM tb_sepet s
JOIN tb_carisabit c ON c.CARI_KOD = s.cari_kodu
LEFT JOIN TB_STOKSABIT p ON p.STOK_KODU = s.stok_kodu
GROUP BY s.cari_kodu;

-- The ERP's order headers. FTIRSIP '6' is a customer order; UPDATE_KODU 'Y' marks an order the
-- ERP has closed. Only the columns the order lookups read; the order features add theirs.
CREATE TABLE TBLSIPAMAS (
  FATIRS_NO TEXT COLLATE TRCI NOT NULL, FTIRSIP TEXT COLLATE TRCI NOT NULL, CARI_KODU TEXT COLLATE TRCI,
  TARIH DATETIME, TIPI INTEGER DEFAULT 2, ACIKLAMA TEXT COLLATE TRCI, UPDATE_KODU TEXT COLLATE TRCI,
  SUBE_KODU INTEGER DEFAULT 0,
  PRIMARY KEY (FATIRS_NO, FTIRSIP)
);
CREATE INDEX ix_sipamas_cari ON TBLSIPAMAS(CARI_KODU, TARIH);

-- Every customer order of the ERP.
CREATE VIEW VW_MUSTERI_SIPARIS AS
SELECT m.FATIRS_NO AS FATIRS_NO, m.CARI_KODU AS CARI_KOD, c.CARI_ISIM AS CARI_ISIM, m.TARIH AS TARIH
FROM TBLSIPAMAS m LEFT JOIN tb_carisabit c ON c.CARI_KOD = m.CARI_KODU
WHERE m.FTIRSIP = '6';

-- Customer orders the ERP still has to deliver (not closed).
CREATE VIEW VW_SIPARIS_TESLIM AS
SELECT m.FATIRS_NO AS sipno, m.CARI_KODU AS cari_kod, c.CARI_ISIM AS cari_isim, m.TARIH AS Tarih
FROM TBLSIPAMAS m LEFT JOIN tb_carisabit c ON c.CARI_KOD = m.CARI_KODU
WHERE m.FTIRSIP = '6' AND IFNULL(m.UPDATE_KODU, '') <> 'Y';

-- The firms whose programs work on this database; ap_OnlineMusteri lists the sessions of a firm
-- named here only.
CREATE TABLE TB_FIRMA (FIRMA TEXT COLLATE TRCI PRIMARY KEY);

-- The number of statements a session has run, which the server's connection views report. The
-- stand-in does not count them: live sessions show 0, the demo's sessions carry a figure.
ALTER TABLE tb_oturum ADD COLUMN SORGU_SAYISI INTEGER DEFAULT 0;
