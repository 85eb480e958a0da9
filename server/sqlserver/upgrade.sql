-- Kavlena: objects the program needs on the distributor's SQL Server beyond the server contract.
-- Idempotent: run it again after every program update. Each section names the feature it serves.

-- ===================================================================================== --
-- Order balances: closing, dispatch notes, salesmen's marks
-- ===================================================================================== --

-- One key name for the balance-operation record (the closing and dispatch statements name it
-- inc_key_no), and who closed a mark, when.
IF COL_LENGTH('dbo.tb_siparisbakiyeislem', 'inckeyno') IS NOT NULL
   AND COL_LENGTH('dbo.tb_siparisbakiyeislem', 'inc_key_no') IS NULL
  EXEC sp_rename 'dbo.tb_siparisbakiyeislem.inckeyno', 'inc_key_no', 'COLUMN';
GO
IF COL_LENGTH('dbo.tb_siparisbakiyeislem', 'kapatan_kullanici') IS NULL
  ALTER TABLE dbo.tb_siparisbakiyeislem ADD kapatan_kullanici VARCHAR(30) NULL;
IF COL_LENGTH('dbo.tb_siparisbakiyeislem', 'kapatma_tarihi') IS NULL
  ALTER TABLE dbo.tb_siparisbakiyeislem ADD kapatma_tarihi DATETIME NULL;
GO
IF NOT EXISTS (SELECT 1 FROM sys.indexes WHERE name = 'ix_siparisbakiyeislem_acik'
               AND object_id = OBJECT_ID('dbo.tb_siparisbakiyeislem'))
  CREATE INDEX ix_siparisbakiyeislem_acik ON dbo.tb_siparisbakiyeislem (durum, cari_kod, siparis_no, stok_kodu);
GO

-- Scratch rows of products still to be picked for an order; the dispatch note removes the row
-- of each product it delivers.
IF OBJECT_ID('dbo.tb_siparis_temp', 'U') IS NULL
  CREATE TABLE dbo.tb_siparis_temp (
    inc_key_no INT IDENTITY(1,1) PRIMARY KEY,
    siparis_no INT NOT NULL,
    stok_kodu VARCHAR(35) NOT NULL,
    miktar FLOAT NULL,
    kayit_tarihi DATETIME NULL DEFAULT GETDATE()
  );
GO
IF NOT EXISTS (SELECT 1 FROM sys.indexes WHERE name = 'ix_siparis_temp' AND object_id = OBJECT_ID('dbo.tb_siparis_temp'))
  CREATE INDEX ix_siparis_temp ON dbo.tb_siparis_temp (siparis_no, stok_kodu);
GO

-- The closing updates the ERP's order lines and stock movements through these names.
IF OBJECT_ID('dbo.SIPATRA') IS NULL EXEC ('CREATE SYNONYM dbo.SIPATRA FOR dbo.TBLSIPATRA');
IF OBJECT_ID('dbo.STHAR') IS NULL EXEC ('CREATE SYNONYM dbo.STHAR FOR dbo.TBLSTHAR');
GO
-- When the line was closed.
IF COL_LENGTH('dbo.TBLSIPATRA', 'YEDEK17') IS NULL ALTER TABLE dbo.TBLSIPATRA ADD YEDEK17 DATETIME NULL;
GO

-- ============================================================================================
-- Follow-up list and complement search
-- ============================================================================================
-- The follow-up list: one entry per customer and product (two windows adding the same product at
-- once leave one entry); onay is the tick of the arrivals dialog.
IF OBJECT_ID('dbo.tb_stoktakiplistesi', 'U') IS NULL
  CREATE TABLE dbo.tb_stoktakiplistesi (
    INCKEYNO INT IDENTITY(1,1) PRIMARY KEY,
    CARI_KODU VARCHAR(35) NOT NULL,
    STOK_KODU VARCHAR(35) NOT NULL,
    MIKTAR FLOAT NULL,
    onay INT NOT NULL DEFAULT 0,
    PLASIYER_KODU VARCHAR(20) NULL,
    KAYIT_ZAMANI DATETIME NULL DEFAULT GETDATE()
  );
GO
IF COL_LENGTH('dbo.tb_stoktakiplistesi', 'onay') IS NULL
  ALTER TABLE dbo.tb_stoktakiplistesi ADD onay INT NOT NULL DEFAULT 0;
GO
-- Only where no customer lists a product twice already (those are left for the administrator).
IF NOT EXISTS (SELECT 1 FROM sys.indexes WHERE name = 'ux_stoktakiplistesi'
               AND object_id = OBJECT_ID('dbo.tb_stoktakiplistesi'))
   AND NOT EXISTS (SELECT 1 FROM dbo.tb_stoktakiplistesi GROUP BY CARI_KODU, STOK_KODU HAVING COUNT(*) > 1)
  CREATE UNIQUE INDEX ux_stoktakiplistesi ON dbo.tb_stoktakiplistesi (CARI_KODU, STOK_KODU);
GO

-- The complement search sends ap_Liste the number of the chosen complement group in
-- @TAMAMLAYICI, never a list of codes. ap_Liste reads the group's products through this function
-- as data, with a condition such as
--   AND (ISNULL(@TAMAMLAYICI, '') = '' OR s.STOK_KODU IN (SELECT stok_kodu FROM dbo.af_TamamlayiciGrupStok(@TAMAMLAYICI)))
-- in place of splicing the parameter into dynamic SQL. A value that is not a number finds nothing.
CREATE OR ALTER FUNCTION dbo.af_TamamlayiciGrupStok (@TAMAMLAYICI VARCHAR(100))
RETURNS TABLE
AS
RETURN
  SELECT d.stok_kodu
  FROM dbo.tb_tamamlayici_urundetay d
  WHERE d.tamamlayici_id = TRY_CONVERT(INT, @TAMAMLAYICI);
GO
