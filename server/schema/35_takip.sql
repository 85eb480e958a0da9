-- Follow-up list: products a customer waits for, with the quantity wanted. One row per customer
-- and product; onay: ticked in the arrivals dialog for the move into the basket.
CREATE TABLE tb_stoktakiplistesi (
  INCKEYNO INTEGER PRIMARY KEY AUTOINCREMENT, CARI_KODU TEXT COLLATE TRCI NOT NULL,
  STOK_KODU TEXT COLLATE TRCI NOT NULL, MIKTAR REAL DEFAULT 0, onay INTEGER DEFAULT 0,
  PLASIYER_KODU TEXT COLLATE TRCI,
  KAYIT_ZAMANI DATETIME DEFAULT (strftime('%Y-%m-%d %H:%M:%f', 'now', 'localtime'))
);
CREATE UNIQUE INDEX ux_stoktakiplistesi ON tb_stoktakiplistesi(CARI_KODU, STOK_KODU);
CREATE INDEX ix_stoktakiplistesi_stok ON tb_stoktakiplistesi(STOK_KODU);
