-- The lists and analyses and the stock movement windows: the years of stock data the movement
-- windows offer, the movement lines' further ERP fields, and the indexes the lists read by.

-- One row per year of stock data. SIRKET is the year's key, the value the movement procedures
-- receive; a key not listed here is refused (it never names a table). YIL is what the user sees.
CREATE TABLE TB_STOKTABLO (SIRKET TEXT COLLATE TRCI PRIMARY KEY, YIL INTEGER NOT NULL);

-- Fields of a movement line that the movement windows show: the salesman of the document, the
-- currency and foreign price, the dispatch note, the free-goods discount and the distributor code.
ALTER TABLE TBLSTHAR ADD COLUMN PLASIYER_KODU TEXT COLLATE TRCI;
ALTER TABLE TBLSTHAR ADD COLUMN STHAR_DOVTIP INTEGER DEFAULT 0;
ALTER TABLE TBLSTHAR ADD COLUMN STHAR_DOVFIAT REAL DEFAULT 0;
ALTER TABLE TBLSTHAR ADD COLUMN IRSALIYE_NO TEXT COLLATE TRCI;
ALTER TABLE TBLSTHAR ADD COLUMN IRSALIYE_TARIH TEXT;
ALTER TABLE TBLSTHAR ADD COLUMN STHAR_MALFISK REAL DEFAULT 0;
ALTER TABLE TBLSTHAR ADD COLUMN S_YEDEK2 TEXT COLLATE TRCI;

-- The date-bound lists read movements by day, a customer's by customer and day.
CREATE INDEX ix_sthar_tarih ON TBLSTHAR(STHAR_TARIH, STHAR_GCKOD);
CREATE INDEX ix_sthar_cari ON TBLSTHAR(STHAR_CARIKOD, STHAR_TARIH);
CREATE INDEX ix_cahar_tarih ON TBLCAHAR(TARIH);
CREATE INDEX ix_arama_tarih ON TB_ARAMA(TARIH);
CREATE INDEX ix_siparis_tarih ON tb_siparis(TARIH);
-- The critical stock report reads only the products at or below their minimum.
CREATE INDEX ix_stokbakiye_kritik ON TB_STOKBAKIYE(STOK_KODU)
  WHERE ASGARI_STOK > 0 AND STOK_BAKIYE <= ASGARI_STOK;
-- Price changes by the day of the change.
CREATE INDEX ix_stoksabit_fiyattarihi ON TB_STOKSABIT(FIYAT_TARIHI) WHERE FIYAT_TARIHI IS NOT NULL;
