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

-- Orders sent from the program, one header per order and one line per product. The placement
-- procedure writes the header with its totals and the state columns at "H" (waiting, no accounting
-- approval, not locked); sales support locks, edits, approves, cancels ("S") and transfers ("E")
-- it. HATAACK is the text of a transfer that failed outside the program (state "X"). KILIT_SIFRE
-- holds a digest of the lock password, never the password itself.
-- Columns the order queries read without naming their table exist here or on the customer card,
-- never on both (cari_isim, ADRES1, IL, ILCE, CARICARPAN are the card's).
CREATE TABLE tb_siparis (
  SIPARIS_NO INTEGER PRIMARY KEY AUTOINCREMENT, CARI_KODU TEXT COLLATE TRCI NOT NULL,
  KAYIT_CARIKODU TEXT COLLATE TRCI,
  TARIH DATETIME DEFAULT (strftime('%Y-%m-%d %H:%M:%f', 'now', 'localtime')),
  PLASIYERMI TEXT COLLATE TRCI DEFAULT 'H', PLASIYER_KODU TEXT COLLATE TRCI, KOSUL_KODU TEXT COLLATE TRCI,
  SIPARIS_NOT TEXT COLLATE TRCI, SEVKTIPI TEXT COLLATE TRCI, SEVKFIRMA TEXT COLLATE TRCI,
  ISNAKLIYE INTEGER DEFAULT 0, NAKLIYE_TUTAR REAL DEFAULT 0, SUBE_KODU INTEGER DEFAULT 0, DEPO_KODU INTEGER DEFAULT 0,
  BRUT_TOPLAM REAL DEFAULT 0, ISKONTO REAL DEFAULT 0, KDV REAL DEFAULT 0, GENEL_TOPLAM REAL DEFAULT 0,
  GENEL_ISK1O REAL DEFAULT 0, GENEL_ISK2O REAL DEFAULT 0, GENEL_ISK3O REAL DEFAULT 0,
  GENEL_ISK1T REAL DEFAULT 0, GENEL_ISK2T REAL DEFAULT 0, GENEL_ISK3T REAL DEFAULT 0, VADE DATETIME,
  ONAYLANMIS TEXT COLLATE TRCI DEFAULT 'H', ONAY_TARIH DATETIME, ONAYLAYAN TEXT COLLATE TRCI,
  AKTARAN TEXT COLLATE TRCI, ENTEGRE TEXT COLLATE TRCI, ENTEGRE_NO TEXT COLLATE TRCI,
  SIPARIS_YANIT TEXT COLLATE TRCI, MUHASEBE_ONAY TEXT COLLATE TRCI DEFAULT 'H',
  KILITLI TEXT COLLATE TRCI DEFAULT 'H', KILIT_SIFRE TEXT, KILIT_ACIKLAMA TEXT COLLATE TRCI,
  KILIT_KULLANICI TEXT COLLATE TRCI, HATAACK TEXT COLLATE TRCI,
  TERMINAL_NO INTEGER DEFAULT 0, KAYIT_ID TEXT COLLATE TRCI, GONDEREN_ID TEXT COLLATE TRCI, ODEME_NO INTEGER
);
CREATE INDEX ix_siparis_cari ON tb_siparis(CARI_KODU);
CREATE INDEX ix_siparis_durum ON tb_siparis(ONAYLANMIS);
-- A line's price is its list price BRUTFIYAT less the six discounts ISK1..ISK6 (cascaded) and the
-- order's general discounts GENEL_ISK1..3; NETFIYAT is the net unit price before the general
-- discounts. CEP_ISK and OZELFIYAT keep the basket's own values so that an order can be copied
-- back into the basket as it was.
CREATE TABLE tb_siparisdetay (
  INCKEYNO INTEGER PRIMARY KEY AUTOINCREMENT, SIPARIS_NO INTEGER NOT NULL, CARI_KODU TEXT COLLATE TRCI,
  STOK_KODU TEXT COLLATE TRCI NOT NULL, MIKTAR REAL DEFAULT 0, BRUTFIYAT REAL DEFAULT 0, NETFIYAT REAL DEFAULT 0,
  KDV_ORANI REAL DEFAULT 0, ISK1 REAL DEFAULT 0, ISK2 REAL DEFAULT 0, ISK3 REAL DEFAULT 0, ISK4 REAL DEFAULT 0,
  ISK5 REAL DEFAULT 0, ISK6 REAL DEFAULT 0, GENEL_ISK1 REAL DEFAULT 0, GENEL_ISK2 REAL DEFAULT 0,
  GENEL_ISK3 REAL DEFAULT 0, SP_NOT TEXT COLLATE TRCI, CEP_ISK REAL DEFAULT 0, OZELFIYAT REAL DEFAULT 0,
  KAYIT_ID TEXT COLLATE TRCI
);
CREATE INDEX ix_siparisdetay_no ON tb_siparisdetay(SIPARIS_NO);

-- What was done with an open order balance: "IPTAL" with durum "A" when it was put back into the
-- basket (the balance is cancelled on the ERP side later), or a salesman's "SEVK"/"IPTAL" mark;
-- staff close it ("K") with their code and the time. One key name, inc_key_no, as every
-- statement names it.
CREATE TABLE tb_siparisbakiyeislem (
  inc_key_no INTEGER PRIMARY KEY AUTOINCREMENT, cari_kod TEXT COLLATE TRCI, islem_tarih DATETIME,
  stok_kodu TEXT COLLATE TRCI, siparis_no TEXT COLLATE TRCI, kalan_miktar REAL, islem TEXT COLLATE TRCI,
  durum TEXT COLLATE TRCI, ACIKLAMA TEXT COLLATE TRCI, KAYITID TEXT COLLATE TRCI, TERMINALNO INTEGER,
  kapatan_kullanici TEXT COLLATE TRCI, kapatma_tarihi DATETIME
);

-- The ERP's order lines. STHAR_GCKOD 'G' incoming (supplier order), 'C' outgoing (customer order);
-- STHAR_GCMIK the ordered quantity, FIRMA_DOVTUT the delivered part; STHAR_HTUR 'H' an order line.
CREATE TABLE TBLSIPATRA (
  INCKEYNO INTEGER PRIMARY KEY AUTOINCREMENT, FISNO TEXT COLLATE TRCI, STOK_KODU TEXT COLLATE TRCI NOT NULL,
  STHAR_ACIKLAMA TEXT COLLATE TRCI, STHAR_TARIH DATETIME, STHAR_GCKOD TEXT COLLATE TRCI, STHAR_HTUR TEXT COLLATE TRCI,
  STHAR_GCMIK REAL DEFAULT 0, STHAR_GCMIK2 REAL DEFAULT 0, FIRMA_DOVTUT REAL DEFAULT 0,
  STHAR_MALFISK REAL DEFAULT 0, FIRMA_DOVMAL REAL DEFAULT 0, KKMALF REAL DEFAULT 0,
  L_YEDEK9 INTEGER DEFAULT 0, C_YEDEK6 TEXT COLLATE TRCI, SUBE_KODU INTEGER DEFAULT 0
);
CREATE INDEX ix_sipatra_stok ON TBLSIPATRA(STOK_KODU);
CREATE INDEX ix_sipatra_cari ON TBLSIPATRA(STHAR_ACIKLAMA, STOK_KODU);
