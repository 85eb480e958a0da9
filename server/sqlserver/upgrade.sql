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

-- =============================================================================================
-- Lists, analyses and stock movement windows
-- =============================================================================================
-- The movement procedures receive the key of one year's stock data (TB_STOKTABLO.SIRKET). The key
-- names data, never a statement: a procedure that reads a year's own table must accept only a
-- key listed in TB_STOKTABLO and put the table name into its statement with QUOTENAME, so that a
-- key like 'TBLSTHAR; DROP TABLE ...' is refused instead of run. The program sends only keys it
-- read from TB_STOKTABLO. Idempotent: safe to run again.

IF OBJECT_ID(N'dbo.TB_STOKTABLO', N'U') IS NULL
  CREATE TABLE dbo.TB_STOKTABLO (SIRKET VARCHAR(30) NOT NULL PRIMARY KEY, YIL INT NOT NULL);
GO

-- 1 when @YIL is a listed key, 0 otherwise. The movement procedures begin with
--   IF dbo.fn_StokYiliGecerli(@YIL) = 0 BEGIN RAISERROR(N'Stok yılı bulunamadı: %s', 16, 1, @YIL); RETURN; END
-- and build the year's table name only from the listed key:
--   SET @SQL = N'SELECT ... FROM ' + QUOTENAME(@YIL) + N'.dbo.TBLSTHAR WHERE STOK_KODU = @STOKKODU ...';
--   EXEC sp_executesql @SQL, N'@STOKKODU VARCHAR(35), ...', @STOKKODU = @STOKKODU, ...;
CREATE OR ALTER FUNCTION dbo.fn_StokYiliGecerli (@YIL VARCHAR(30))
RETURNS BIT
AS
BEGIN
  RETURN CASE WHEN EXISTS (SELECT 1 FROM dbo.TB_STOKTABLO WHERE SIRKET = @YIL) THEN 1 ELSE 0 END;
END;
GO

-- The salesman's and sales support's lists are computed for the session's user, not only for the
-- code the program passes: ap_SiparisAnaliz, ap_SiparisAnalizDetay, ap_PlasiyerPrim,
-- ap_PlsMarkaAnaliz and ap_AramaSorgulama take the salesman code with
--   SET @PLASIYERKODU = dbo.fn_PlasiyerKapsami(@PLASIYERKODU);
-- which gives a restricted salesman his own code whatever was passed (NULL when another
-- salesman's code was passed, and the procedure then returns nothing), sales support the code
-- passed, and anybody else NULL. ap_KritikStok and ap_MarkaAlisAnaliz return nothing unless
-- dbo.fn_OturumTipi() is 2. The session's user is the login the program made on this connection
-- (its program name carries the user code, "<code>.t<terminal>.v<version>").
CREATE OR ALTER FUNCTION dbo.fn_OturumKullanicisi ()
RETURNS VARCHAR(35)
AS
BEGIN
  DECLARE @ad NVARCHAR(128) = APP_NAME();
  RETURN CASE WHEN CHARINDEX('.t', @ad) > 1 THEN LEFT(@ad, CHARINDEX('.t', @ad) - 1) ELSE NULL END;
END;
GO

CREATE OR ALTER FUNCTION dbo.fn_OturumTipi ()
RETURNS INT
AS
BEGIN
  DECLARE @kod VARCHAR(35) = dbo.fn_OturumKullanicisi();
  IF EXISTS (SELECT 1 FROM dbo.tb_plasiyer WHERE plasiyer_giris_kodu = @kod)
    RETURN (SELECT TOP 1 KULLANICITIPI FROM dbo.tb_plasiyer WHERE plasiyer_giris_kodu = @kod);
  IF EXISTS (SELECT 1 FROM dbo.tb_carisabit WHERE CARI_KOD = @kod) RETURN 0;
  RETURN -1;
END;
GO

CREATE OR ALTER FUNCTION dbo.fn_PlasiyerKapsami (@ISTENEN VARCHAR(35))
RETURNS VARCHAR(35)
AS
BEGIN
  DECLARE @tip INT = dbo.fn_OturumTipi();
  IF @tip = 2 RETURN NULLIF(LTRIM(RTRIM(@ISTENEN)), '');
  IF @tip <> 1 RETURN '#';  -- matches no salesman
  DECLARE @kendi VARCHAR(35) = (SELECT TOP 1 NULLIF(LTRIM(RTRIM(PLASIYER_KODU)), '') FROM dbo.tb_plasiyer
                                WHERE plasiyer_giris_kodu = dbo.fn_OturumKullanicisi());
  IF @kendi IS NULL RETURN NULLIF(LTRIM(RTRIM(@ISTENEN)), '');
  IF NULLIF(LTRIM(RTRIM(@ISTENEN)), '') IS NOT NULL AND LTRIM(RTRIM(@ISTENEN)) <> @kendi RETURN '#';
  RETURN @kendi;
END;
GO

-- The date-bound lists read movements by day and a customer's by customer and day.
IF NOT EXISTS (SELECT 1 FROM sys.indexes WHERE name = N'ix_sthar_tarih' AND object_id = OBJECT_ID(N'dbo.TBLSTHAR'))
  CREATE INDEX ix_sthar_tarih ON dbo.TBLSTHAR (STHAR_TARIH, STHAR_GCKOD);
IF NOT EXISTS (SELECT 1 FROM sys.indexes WHERE name = N'ix_sthar_cari' AND object_id = OBJECT_ID(N'dbo.TBLSTHAR'))
  CREATE INDEX ix_sthar_cari ON dbo.TBLSTHAR (STHAR_CARIKOD, STHAR_TARIH);
GO
