-- Invoices as the ERP keeps them beside the dispatch notes, and the salesmen's visits and the
-- collections they take there.
--
-- Document kinds (FTIRSIP, FKOD, STHAR_FTIRSIP): '1' sales invoice, '2' purchase invoice (a
-- customer's return comes in on one, TIPI 4), '3' sales dispatch note, '4' purchase dispatch note.
-- A line of an invoice is a 'F' movement, one of a dispatch note an 'I' movement (STHAR_BGTIP).
-- The first line discount is kept the ERP's way: the percent divided by 100 000 (20 % is 0.0002);
-- the other five are percents.

ALTER TABLE TBLFATUIRS ADD COLUMN KOSULKODU TEXT COLLATE TRCI;
ALTER TABLE TBLFATUIRS ADD COLUMN FATKALEM_ADEDI REAL DEFAULT 0;
ALTER TABLE TBLFATUIRS ADD COLUMN FAT_ALTM1 REAL DEFAULT 0;
ALTER TABLE TBLFATUIRS ADD COLUMN FAT_ALTM2 REAL DEFAULT 0;
ALTER TABLE TBLFATUIRS ADD COLUMN ODEMEGUNU INTEGER DEFAULT 0;
ALTER TABLE TBLFATUIRS ADD COLUMN ODEMETARIHI TEXT;
ALTER TABLE TBLFATUEK ADD COLUMN SUBE_KODU INTEGER DEFAULT 0;
ALTER TABLE TBLSTHAR ADD COLUMN STHAR_BGTIP TEXT COLLATE TRCI GENERATED ALWAYS AS
  (CASE WHEN STHAR_FTIRSIP IN ('1', '2') THEN 'F' WHEN STHAR_FTIRSIP IN ('3', '4') THEN 'I' ELSE '' END) VIRTUAL;
-- The line's place in its document; a line written without one takes its entry number.
ALTER TABLE TBLSTHAR ADD COLUMN SIRA INTEGER DEFAULT 0;
CREATE TRIGGER tr_sthar_sira AFTER INSERT ON TBLSTHAR WHEN NEW.STHAR_HTUR <> 'A' AND IFNULL(NEW.SIRA, 0) = 0
BEGIN
  UPDATE TBLSTHAR SET SIRA = NEW.INCKEYNO WHERE INCKEYNO = NEW.INCKEYNO; --
END;

-- A salesman's visit to a customer: one row per customer and day.
CREATE TABLE TB_ZIYARET (
  cari_kod TEXT COLLATE TRCI NOT NULL, tarih TEXT NOT NULL, giristarih TEXT, cikistarih TEXT,
  notlar TEXT COLLATE TRCI, PRIMARY KEY (cari_kod, tarih)
);

-- The payments a salesman collected: TL_TARIH the day it was recorded, TL_VADE its due date,
-- TL_KAYDEDEN the salesman who recorded it.
CREATE TABLE TB_TAHSILATLISTESI (
  TL_INCKEYNO INTEGER PRIMARY KEY AUTOINCREMENT, TL_CARIKOD TEXT COLLATE TRCI NOT NULL, TL_TARIH TEXT NOT NULL,
  TL_TAHSILATSEKLI TEXT COLLATE TRCI, TL_VADE TEXT, TL_MIKTAR REAL DEFAULT 0, TL_NOT TEXT COLLATE TRCI,
  TL_KAYDEDEN TEXT COLLATE TRCI
);
CREATE INDEX ix_tahsilat_cari_tarih ON TB_TAHSILATLISTESI(TL_CARIKOD, TL_TARIH);
