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

-- ===================================================================================== --
-- Product master maintenance (sales support): equivalence groups, complement groups and the
-- search dictionary. Every write is one procedure that runs in one transaction and refuses a
-- caller who did not log in as sales support on that connection.
-- ===================================================================================== --

-- Who is on a connection: the login records its session in tb_oturum; this trigger ties the row
-- to the connection (@@SPID) and ends any earlier session left on the same connection, so that a
-- procedure can ask whether its caller logged in as sales support.
IF OBJECT_ID('dbo.tb_oturum', 'U') IS NOT NULL AND COL_LENGTH('dbo.tb_oturum', 'SPID') IS NULL
  ALTER TABLE dbo.tb_oturum ADD SPID INT NULL;
GO
IF OBJECT_ID('dbo.tb_oturum', 'U') IS NOT NULL
  EXEC ('CREATE OR ALTER TRIGGER dbo.tr_oturum_baglanti ON dbo.tb_oturum AFTER INSERT AS
BEGIN
  SET NOCOUNT ON;
  UPDATE o SET AKTIF = 0 FROM dbo.tb_oturum o
   WHERE o.SPID = @@SPID AND o.AKTIF = 1 AND o.BAGLANTIID NOT IN (SELECT BAGLANTIID FROM inserted);
  UPDATE o SET SPID = @@SPID FROM dbo.tb_oturum o JOIN inserted i ON i.BAGLANTIID = o.BAGLANTIID;
END');
GO
CREATE OR ALTER FUNCTION dbo.af_PersonelOturumu() RETURNS BIT AS
BEGIN
  IF EXISTS (SELECT 1 FROM dbo.tb_oturum o
             JOIN dbo.tb_plasiyer p ON p.plasiyer_giris_kodu = o.KULLANICI_KODU
             WHERE o.SPID = @@SPID AND o.AKTIF = 1 AND o.ISPLASIYER = 1 AND p.KULLANICITIPI = 2)
    RETURN 1;
  RETURN 0;
END;
GO

-- The codes of a list passed as one text, one code a line (read as data, never as SQL).
CREATE OR ALTER FUNCTION dbo.af_KodListesi (@KODLAR NVARCHAR(MAX))
RETURNS @kod TABLE (STOK_KODU NVARCHAR(100) COLLATE DATABASE_DEFAULT PRIMARY KEY) AS
BEGIN
  DECLARE @s NVARCHAR(MAX) = ISNULL(@KODLAR, N'') + NCHAR(10), @p INT = 1, @n INT, @k NVARCHAR(100);
  WHILE @p <= DATALENGTH(@s) / 2
  BEGIN
    SET @n = CHARINDEX(NCHAR(10), @s, @p);
    SET @k = LTRIM(RTRIM(REPLACE(SUBSTRING(@s, @p, @n - @p), NCHAR(13), N'')));
    IF @k <> N'' AND NOT EXISTS (SELECT 1 FROM @kod WHERE STOK_KODU = @k) INSERT INTO @kod VALUES (@k);
    SET @p = @n + 1;
  END;
  RETURN;
END;
GO

-- A new equivalence group of the listed products. The number is taken under an application lock
-- held to the end of the transaction, so two staff members never share one; fewer than two
-- existing products make no group (MUADILID 0). ADET: the products that joined.
CREATE OR ALTER PROCEDURE dbo.ap_MuadilGrupYap @KODLAR NVARCHAR(MAX) AS
BEGIN
  SET NOCOUNT ON; SET XACT_ABORT ON;
  IF dbo.af_PersonelOturumu() = 0
  BEGIN RAISERROR (N'Bu işlem için yetkiniz bulunmamaktadır.', 16, 1); RETURN; END;
  DECLARE @no INT = 0, @adet INT = 0;
  BEGIN TRANSACTION;
  EXEC sp_getapplock @Resource = 'Kavlena.MUADILID', @LockMode = 'Exclusive', @LockOwner = 'Transaction',
       @LockTimeout = 30000;
  IF (SELECT COUNT(*) FROM dbo.TB_STOKSABIT s JOIN dbo.af_KodListesi(@KODLAR) k
      ON k.STOK_KODU = s.STOK_KODU COLLATE DATABASE_DEFAULT) >= 2
  BEGIN
    SELECT @no = ISNULL(MAX(MUADILID), 0) + 1 FROM dbo.TB_STOKSABIT;
    UPDATE s SET MUADILID = @no FROM dbo.TB_STOKSABIT s JOIN dbo.af_KodListesi(@KODLAR) k
      ON k.STOK_KODU = s.STOK_KODU COLLATE DATABASE_DEFAULT;
    SET @adet = @@ROWCOUNT;
  END;
  COMMIT TRANSACTION;
  SELECT @no AS MUADILID, @adet AS ADET;
END;
GO

-- The listed products leave their groups. ADET: those that were in one.
CREATE OR ALTER PROCEDURE dbo.ap_MuadilGrupCikar @KODLAR NVARCHAR(MAX) AS
BEGIN
  SET NOCOUNT ON; SET XACT_ABORT ON;
  IF dbo.af_PersonelOturumu() = 0
  BEGIN RAISERROR (N'Bu işlem için yetkiniz bulunmamaktadır.', 16, 1); RETURN; END;
  UPDATE s SET MUADILID = 0 FROM dbo.TB_STOKSABIT s JOIN dbo.af_KodListesi(@KODLAR) k
    ON k.STOK_KODU = s.STOK_KODU COLLATE DATABASE_DEFAULT
   WHERE s.MUADILID <> 0;
  SELECT @@ROWCOUNT AS ADET;
END;
GO

-- SONUC of the complement and dictionary writes: 0 saved, 1 refused (empty text, unknown
-- product), 2 the record is gone (deleted meanwhile), 3 a repeat (product already in the group,
-- word already in the dictionary).
CREATE OR ALTER PROCEDURE dbo.ap_TamamlayiciGrupKaydet @TAMAMLAYICI_ID INT, @ACIKLAMA NVARCHAR(255) AS
BEGIN
  SET NOCOUNT ON; SET XACT_ABORT ON;
  IF dbo.af_PersonelOturumu() = 0
  BEGIN RAISERROR (N'Bu işlem için yetkiniz bulunmamaktadır.', 16, 1); RETURN; END;
  SET @ACIKLAMA = LTRIM(RTRIM(ISNULL(@ACIKLAMA, N'')));
  IF @ACIKLAMA = N'' BEGIN SELECT 1 AS SONUC, @TAMAMLAYICI_ID AS TAMAMLAYICI_ID; RETURN; END;
  IF ISNULL(@TAMAMLAYICI_ID, 0) = 0
  BEGIN
    BEGIN TRANSACTION;
    IF COLUMNPROPERTY(OBJECT_ID('dbo.tb_tamamlayici_urun'), 'tamamlayici_id', 'IsIdentity') = 1
    BEGIN
      INSERT INTO dbo.tb_tamamlayici_urun (aciklama) VALUES (@ACIKLAMA);
      SET @TAMAMLAYICI_ID = SCOPE_IDENTITY();
    END
    ELSE
    BEGIN
      SELECT @TAMAMLAYICI_ID = ISNULL(MAX(tamamlayici_id), 0) + 1 FROM dbo.tb_tamamlayici_urun WITH (UPDLOCK, HOLDLOCK);
      EXEC sp_executesql N'INSERT INTO dbo.tb_tamamlayici_urun (tamamlayici_id, aciklama) VALUES (@i, @a)',
           N'@i INT, @a NVARCHAR(255)', @TAMAMLAYICI_ID, @ACIKLAMA;
    END;
    COMMIT TRANSACTION;
    SELECT 0 AS SONUC, @TAMAMLAYICI_ID AS TAMAMLAYICI_ID;
    RETURN;
  END;
  UPDATE dbo.tb_tamamlayici_urun SET aciklama = @ACIKLAMA WHERE tamamlayici_id = @TAMAMLAYICI_ID;
  SELECT CASE WHEN @@ROWCOUNT = 0 THEN 2 ELSE 0 END AS SONUC, @TAMAMLAYICI_ID AS TAMAMLAYICI_ID;
END;
GO

-- A group goes with its products.
CREATE OR ALTER PROCEDURE dbo.ap_TamamlayiciGrupSil @TAMAMLAYICI_ID INT AS
BEGIN
  SET NOCOUNT ON; SET XACT_ABORT ON;
  IF dbo.af_PersonelOturumu() = 0
  BEGIN RAISERROR (N'Bu işlem için yetkiniz bulunmamaktadır.', 16, 1); RETURN; END;
  DECLARE @adet INT;
  BEGIN TRANSACTION;
  DELETE FROM dbo.tb_tamamlayici_urundetay WHERE tamamlayici_id = @TAMAMLAYICI_ID;
  DELETE FROM dbo.tb_tamamlayici_urun WHERE tamamlayici_id = @TAMAMLAYICI_ID;
  SET @adet = @@ROWCOUNT;
  COMMIT TRANSACTION;
  SELECT @adet AS ADET;
END;
GO

-- A member of a group is its group and product; @ESKI_KOD names the member being changed (empty
-- for a new one). The group's row is locked so that its deletion and this write follow each other.
CREATE OR ALTER PROCEDURE dbo.ap_TamamlayiciUrunKaydet @TAMAMLAYICI_ID INT, @ESKI_KOD NVARCHAR(100),
  @STOK_KODU NVARCHAR(100) AS
BEGIN
  SET NOCOUNT ON; SET XACT_ABORT ON;
  IF dbo.af_PersonelOturumu() = 0
  BEGIN RAISERROR (N'Bu işlem için yetkiniz bulunmamaktadır.', 16, 1); RETURN; END;
  SET @ESKI_KOD = LTRIM(RTRIM(ISNULL(@ESKI_KOD, N'')));
  SET @STOK_KODU = LTRIM(RTRIM(ISNULL(@STOK_KODU, N'')));
  DECLARE @sonuc INT = 0;
  BEGIN TRANSACTION;
  IF @STOK_KODU = N'' OR NOT EXISTS (SELECT 1 FROM dbo.tb_stoksabit WHERE stok_kodu = @STOK_KODU)
    SET @sonuc = 1;
  ELSE IF NOT EXISTS (SELECT 1 FROM dbo.tb_tamamlayici_urun WITH (UPDLOCK, HOLDLOCK) WHERE tamamlayici_id = @TAMAMLAYICI_ID)
    SET @sonuc = 2;
  ELSE IF @ESKI_KOD = @STOK_KODU
    SET @sonuc = 0;
  ELSE IF EXISTS (SELECT 1 FROM dbo.tb_tamamlayici_urundetay WITH (UPDLOCK, HOLDLOCK)
                  WHERE tamamlayici_id = @TAMAMLAYICI_ID AND stok_kodu = @STOK_KODU)
    SET @sonuc = 3;
  ELSE IF @ESKI_KOD = N''
    INSERT INTO dbo.tb_tamamlayici_urundetay (tamamlayici_id, stok_kodu) VALUES (@TAMAMLAYICI_ID, @STOK_KODU);
  ELSE
  BEGIN
    UPDATE dbo.tb_tamamlayici_urundetay SET stok_kodu = @STOK_KODU
     WHERE tamamlayici_id = @TAMAMLAYICI_ID AND stok_kodu = @ESKI_KOD;
    IF @@ROWCOUNT = 0 SET @sonuc = 2;
  END;
  COMMIT TRANSACTION;
  SELECT @sonuc AS SONUC;
END;
GO

CREATE OR ALTER PROCEDURE dbo.ap_TamamlayiciUrunSil @TAMAMLAYICI_ID INT, @STOK_KODU NVARCHAR(100) AS
BEGIN
  SET NOCOUNT ON;
  IF dbo.af_PersonelOturumu() = 0
  BEGIN RAISERROR (N'Bu işlem için yetkiniz bulunmamaktadır.', 16, 1); RETURN; END;
  DELETE FROM dbo.tb_tamamlayici_urundetay
   WHERE tamamlayici_id = @TAMAMLAYICI_ID AND stok_kodu = LTRIM(RTRIM(@STOK_KODU));
  SELECT @@ROWCOUNT AS ADET;
END;
GO

-- A dictionary entry (texts folded by the program); one entry per correct word.
CREATE OR ALTER PROCEDURE dbo.ap_RobotKaydet @INCKEYNO INT, @D_KELIME NVARCHAR(255), @Y_KELIME NVARCHAR(MAX) AS
BEGIN
  SET NOCOUNT ON; SET XACT_ABORT ON;
  IF dbo.af_PersonelOturumu() = 0
  BEGIN RAISERROR (N'Bu işlem için yetkiniz bulunmamaktadır.', 16, 1); RETURN; END;
  SET @D_KELIME = LTRIM(RTRIM(ISNULL(@D_KELIME, N'')));
  SET @Y_KELIME = LTRIM(RTRIM(ISNULL(@Y_KELIME, N'')));
  SET @INCKEYNO = ISNULL(@INCKEYNO, 0);
  IF @D_KELIME = N'' OR @Y_KELIME = N'' BEGIN SELECT 1 AS SONUC, @INCKEYNO AS INCKEYNO; RETURN; END;
  DECLARE @sonuc INT = 0;
  BEGIN TRANSACTION;
  EXEC sp_getapplock @Resource = 'Kavlena.tb_robot', @LockMode = 'Exclusive', @LockOwner = 'Transaction',
       @LockTimeout = 30000;
  IF EXISTS (SELECT 1 FROM dbo.tb_robot WHERE d_kelime = @D_KELIME AND inckeyno <> @INCKEYNO)
    SET @sonuc = 3;
  ELSE IF @INCKEYNO = 0
  BEGIN
    INSERT INTO dbo.tb_robot (d_kelime, y_kelime) VALUES (@D_KELIME, @Y_KELIME);
    SET @INCKEYNO = SCOPE_IDENTITY();
  END
  ELSE
  BEGIN
    UPDATE dbo.tb_robot SET d_kelime = @D_KELIME, y_kelime = @Y_KELIME WHERE inckeyno = @INCKEYNO;
    IF @@ROWCOUNT = 0 SET @sonuc = 2;
  END;
  COMMIT TRANSACTION;
  SELECT @sonuc AS SONUC, @INCKEYNO AS INCKEYNO;
END;
GO

CREATE OR ALTER PROCEDURE dbo.ap_RobotSil @INCKEYNO INT AS
BEGIN
  SET NOCOUNT ON;
  IF dbo.af_PersonelOturumu() = 0
  BEGIN RAISERROR (N'Bu işlem için yetkiniz bulunmamaktadır.', 16, 1); RETURN; END;
  DELETE FROM dbo.tb_robot WHERE inckeyno = @INCKEYNO;
  SELECT @@ROWCOUNT AS ADET;
END;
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
