-- The basket's surroundings: shipping places, the program's own order record (from which an old
-- order is copied back into the basket), the order-balance action records and the ERP's order
-- lines that the stock hints read.

-- Shipping places when the firm has several branches (option IsCokluSube); without branches the
-- single place comes from the settings row.
CREATE TABLE TB_SUBELER (
  SUBE_KODU INTEGER NOT NULL, DEPO_KODU INTEGER NOT NULL, SUBE_ADI TEXT COLLATE TRCI,
  PRIMARY KEY (SUBE_KODU, DEPO_KODU)
);
INSERT INTO TB_SUBELER (SUBE_KODU, DEPO_KODU, SUBE_ADI) VALUES (0, 0, 'Merkez Depo'), (1, 1, 'Ankara Şube'),
  (2, 2, 'İzmir Şube');
ALTER TABLE tb_ayarlar ADD COLUMN SUBE_KODU INTEGER DEFAULT 0;
ALTER TABLE tb_ayarlar ADD COLUMN DEPO_KODU INTEGER DEFAULT 0;
ALTER TABLE tb_ayarlar ADD COLUMN SUBE_ADI TEXT COLLATE TRCI DEFAULT 'Merkez Depo';

-- Orders sent from the program, one header per order and one detail row per line.
CREATE TABLE tb_siparis (
  SIPARIS_NO INTEGER PRIMARY KEY AUTOINCREMENT, CARI_KODU TEXT COLLATE TRCI NOT NULL,
  TARIH TEXT DEFAULT (strftime('%Y-%m-%d %H:%M:%f', 'now', 'localtime')), DURUM TEXT COLLATE TRCI DEFAULT 'S',
  PLASIYERMI TEXT COLLATE TRCI, PLASIYER_KODU TEXT COLLATE TRCI, TERMINAL_NO INTEGER DEFAULT 0,
  KAYIT_ID TEXT COLLATE TRCI, ACIKLAMA TEXT COLLATE TRCI
);
CREATE INDEX ix_siparis_cari ON tb_siparis(CARI_KODU);
CREATE TABLE tb_siparisdetay (
  INCKEYNO INTEGER PRIMARY KEY AUTOINCREMENT, SIPARIS_NO INTEGER NOT NULL, STOK_KODU TEXT COLLATE TRCI NOT NULL,
  MIKTAR REAL DEFAULT 0, CEP_ISK REAL DEFAULT 0, OZELFIYAT REAL DEFAULT 0, SP_NOT TEXT COLLATE TRCI
);
CREATE INDEX ix_siparisdetay_no ON tb_siparisdetay(SIPARIS_NO);

-- What was done with an open order balance: "IPTAL" with durum "A" when it was put back into the
-- basket (the balance is cancelled on the ERP side later).
CREATE TABLE tb_siparisbakiyeislem (
  inckeyno INTEGER PRIMARY KEY AUTOINCREMENT, cari_kod TEXT COLLATE TRCI, islem_tarih TEXT,
  stok_kodu TEXT COLLATE TRCI, siparis_no TEXT COLLATE TRCI, kalan_miktar REAL, islem TEXT COLLATE TRCI,
  durum TEXT COLLATE TRCI, ACIKLAMA TEXT COLLATE TRCI, KAYITID TEXT COLLATE TRCI, TERMINALNO INTEGER
);

-- The ERP's order lines. STHAR_GCKOD 'G' incoming (supplier order), 'C' outgoing (customer order);
-- STHAR_GCMIK the ordered quantity, FIRMA_DOVTUT the delivered part; STHAR_HTUR 'H' an order line.
CREATE TABLE TBLSIPATRA (
  INCKEYNO INTEGER PRIMARY KEY AUTOINCREMENT, FISNO TEXT COLLATE TRCI, STOK_KODU TEXT COLLATE TRCI NOT NULL,
  STHAR_ACIKLAMA TEXT COLLATE TRCI, STHAR_TARIH TEXT, STHAR_GCKOD TEXT COLLATE TRCI, STHAR_HTUR TEXT COLLATE TRCI,
  STHAR_GCMIK REAL DEFAULT 0, STHAR_GCMIK2 REAL DEFAULT 0, FIRMA_DOVTUT REAL DEFAULT 0,
  STHAR_MALFISK REAL DEFAULT 0, FIRMA_DOVMAL REAL DEFAULT 0, KKMALF REAL DEFAULT 0,
  L_YEDEK9 INTEGER DEFAULT 0, C_YEDEK6 TEXT COLLATE TRCI, SUBE_KODU INTEGER DEFAULT 0
);
CREATE INDEX ix_sipatra_stok ON TBLSIPATRA(STOK_KODU);
CREATE INDEX ix_sipatra_cari ON TBLSIPATRA(STHAR_ACIKLAMA, STOK_KODU);
