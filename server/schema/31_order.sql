-- Sending an order and paying by card: the customer's price multiplier, the shipping types a
-- customer may choose, the customers who pay before their order is taken, payment requests, the
-- card payments reported by the payment site, other payment systems and return requests.

-- The customer's price multiplier that the ERP applies to the lines of his orders.
ALTER TABLE tb_carisabit ADD COLUMN CARICARPAN REAL DEFAULT 1;

-- Shipping types (carriers). SIRA orders the list; the list's first row is the "no choice" row.
CREATE TABLE tb_sevktipi (
  SEVK_TIPI TEXT COLLATE TRCI PRIMARY KEY, SEVK_ACIKLAMA TEXT COLLATE TRCI, SIRA INTEGER DEFAULT 0,
  PLASIYER_OZEL INTEGER DEFAULT 0
);
INSERT INTO tb_sevktipi (SEVK_TIPI, SEVK_ACIKLAMA, SIRA, PLASIYER_OZEL) VALUES
  ('ANLAŞMALI KARGO', 'Anlaşmalı kargo firması ile gönderilir', 1, 0),
  ('AMBAR', 'Müşterinin bildirdiği ambara teslim edilir', 2, 0),
  ('GEL AL', 'Müşteri depodan teslim alır', 3, 0),
  ('PLASİYER TESLİM', 'Plasiyer aracı ile teslim edilir', 4, 1);

-- A customer whose orders are paid by card before they are taken.
ALTER TABLE tb_carisabit ADD COLUMN POS_ONCE_ODEME INTEGER DEFAULT 0;

-- Payment requests: one per redirect to the payment site. TUTAR is the server's figure.
CREATE TABLE tb_odemeistek (
  ODEMENO INTEGER PRIMARY KEY AUTOINCREMENT, CARI_KOD TEXT COLLATE TRCI NOT NULL, PLASIYERMI TEXT COLLATE TRCI,
  PLASIYER_KODU TEXT COLLATE TRCI, TERMINAL_NO INTEGER DEFAULT 0, TUMU INTEGER DEFAULT 0,
  SIPARIS_NOT TEXT COLLATE TRCI, SEVK_TIPI TEXT COLLATE TRCI, SEVK_FIRMA TEXT COLLATE TRCI,
  GONDEREN_ID TEXT COLLATE TRCI, NAKLIYE REAL DEFAULT 0, SUBE_KODU TEXT COLLATE TRCI, DEPO_KODU TEXT COLLATE TRCI,
  TUTAR REAL DEFAULT 0, DURUM TEXT COLLATE TRCI DEFAULT 'B',
  TARIH DATETIME DEFAULT (strftime('%Y-%m-%d %H:%M:%f', 'now', 'localtime'))
);

-- Card payments made on the payment site. BILDIRILDI: the staff's notice was given.
CREATE TABLE tb_sanalpos_odeme (
  ISLEMNO INTEGER PRIMARY KEY AUTOINCREMENT, ODEMENO INTEGER, CARI_KOD TEXT COLLATE TRCI NOT NULL,
  ISLEMTARIHI DATETIME DEFAULT (strftime('%Y-%m-%d %H:%M:%f', 'now', 'localtime')), BANKAADI TEXT COLLATE TRCI,
  TAKSITSAYISI INTEGER DEFAULT 1, KARTUZERINDEKIISIM TEXT COLLATE TRCI, CepTelefonu TEXT COLLATE TRCI,
  ONAYKODU TEXT COLLATE TRCI, KARTNO TEXT COLLATE TRCI, TUTAR REAL DEFAULT 0, KOMISYONLUTUTAR REAL DEFAULT 0,
  IPADRES TEXT COLLATE TRCI, PLASIYER_KODU TEXT COLLATE TRCI, BILDIRILDI INTEGER DEFAULT 0
);
CREATE INDEX ix_sanalpos_odeme_cari ON tb_sanalpos_odeme(CARI_KOD);

CREATE TABLE tb_snlps_DigerOdemeSistemleri (
  ID INTEGER PRIMARY KEY AUTOINCREMENT, SISTEM_ADI TEXT COLLATE TRCI, URL TEXT COLLATE TRCI, ISAKTIF INTEGER DEFAULT 0
);

CREATE TABLE tb_iadeistek (
  IADENO INTEGER PRIMARY KEY AUTOINCREMENT, CARI_KOD TEXT COLLATE TRCI, ROLE TEXT COLLATE TRCI,
  KULLID TEXT COLLATE TRCI, KULLISIM TEXT COLLATE TRCI, PLASIYERMI INTEGER DEFAULT 0,
  TARIH DATETIME DEFAULT (strftime('%Y-%m-%d %H:%M:%f', 'now', 'localtime'))
);
