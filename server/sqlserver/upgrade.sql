/*
  Kavlena: server upgrade for the distributor's SQL Server database.

  The program relies on a few server objects beyond the ones the distributor's database already
  has (procedures, columns, tables). This script adds them. It is idempotent: run it once per
  program release, again at any time; a part that is already in place is left as it is. It
  changes no data beyond what each section says.

      sqlcmd -S <server> -d <database> -E -b -i upgrade.sql

  (-E: Windows login, or -U/-P; -b: stop at the first error.) Run it as a user who may alter the
  program's tables and create procedures (db_owner, or db_ddladmin with rights on dbo).

  Where a server lacks one of these objects the program still runs: it falls back to what it did
  before, or tells the user which object is missing and that this script must be run.

  Layout: one section per object or group, each headed by a comment block
      -- ==== <number>. <title> ====
  A section runs after the sections it builds on: the program's own tables and the ERP layer
  (1-7) come before the order balances (8), whose dispatch notes go through the ERP layer, and
  the lists (9). New sections are appended at the end.
*/

SET NOCOUNT ON;
SET XACT_ABORT ON;
GO

-- ============================================================================================
-- ==== 1. Approval queue: change signature (tb_siparis.DEGISIKLIK, ap_BekleyenSiparisImza) ====
-- ============================================================================================
-- Every minute the approval queue asks whether anything changed before it reads the queue
-- again. DEGISIKLIK is the order row's change stamp (rowversion: the server raises it on every
-- insert and update of the row). The procedure answers with three numbers: the number of orders
-- the queue would list, the newest order number and the highest change stamp.
-- Without them the program reads the whole queue every minute.
IF COL_LENGTH('dbo.tb_siparis', 'DEGISIKLIK') IS NULL
BEGIN
  -- A table has one rowversion column at most: where it has one already, DEGISIKLIK reads it.
  DECLARE @surum sysname =
    (SELECT name FROM sys.columns WHERE object_id = OBJECT_ID('dbo.tb_siparis') AND system_type_id = 189);
  DECLARE @komut nvarchar(400) = N'ALTER TABLE dbo.tb_siparis ADD DEGISIKLIK AS CAST(' + QUOTENAME(@surum) + N' AS bigint)';
  IF @surum IS NULL
    ALTER TABLE dbo.tb_siparis ADD DEGISIKLIK rowversion;
  ELSE
    EXEC sp_executesql @komut;
END
GO
IF OBJECT_ID('dbo.ap_BekleyenSiparisImza', 'P') IS NULL
  EXEC('CREATE PROCEDURE dbo.ap_BekleyenSiparisImza AS RETURN 0');
GO
-- @KILIT 'H': locked orders are left out (the queue's "Kilitliler Gelmesin"); NULL lists them.
ALTER PROCEDURE dbo.ap_BekleyenSiparisImza
  @KILIT varchar(1) = NULL
AS
BEGIN
  SET NOCOUNT ON;
  SELECT COUNT(*) AS ADET,
         ISNULL(MAX(s.siparis_no), 0) AS SON_NO,
         (SELECT ISNULL(MAX(CAST(d.DEGISIKLIK AS bigint)), 0) FROM dbo.tb_siparis d) AS DEGISIKLIK
  FROM dbo.tb_siparis s
  WHERE s.onaylanmis IN ('H', 'X')
    AND (@KILIT IS NULL OR RTRIM(@KILIT) <> 'H' OR s.kilitli = 'H');
END
GO

-- ============================================================================================
-- ==== 2. Order transfer: the claim state 'A' of tb_siparis.onaylanmis ====
-- ============================================================================================
-- A transfer into the ERP first claims its order inside its transaction: onaylanmis becomes 'A'
-- ("being transferred") until the transfer commits ('E') or rolls back ('H'). Nothing is added;
-- a check constraint on onaylanmis that refuses 'A' would refuse every transfer, so it is
-- reported here for the administrator to widen.
IF EXISTS (SELECT 1
           FROM sys.check_constraints cc
           JOIN sys.columns c ON c.object_id = cc.parent_object_id AND c.column_id = cc.parent_column_id
           WHERE cc.parent_object_id = OBJECT_ID('dbo.tb_siparis') AND c.name = 'onaylanmis')
  PRINT 'UYARI: tb_siparis.onaylanmis üzerinde bir CHECK kısıtı var; ''A'' (aktarılıyor) değerine izin vermelidir.';
GO

-- ============================================================================================
-- ==== 3. Order cancel: who cancelled and when (tb_siparis.IPTAL_EDEN, IPTAL_TARIH) ====
-- ============================================================================================
-- "Siparişi Sil" records the cancel in its own columns, so that ONAYLAYAN keeps the accounting
-- approver. Without them the cancel is recorded in ONAYLAYAN and ONAY_TARIH, as before.
IF COL_LENGTH('dbo.tb_siparis', 'IPTAL_EDEN') IS NULL
  ALTER TABLE dbo.tb_siparis ADD IPTAL_EDEN varchar(30) NULL;
IF COL_LENGTH('dbo.tb_siparis', 'IPTAL_TARIH') IS NULL
  ALTER TABLE dbo.tb_siparis ADD IPTAL_TARIH datetime NULL;
GO

-- ============================================================================================
-- ==== 4. Order lock: the password's digest (tb_siparis.kilit_sifre) ====
-- ============================================================================================
-- The order lock keeps the digest of its password (32 hexadecimal characters), never the
-- password. The column must hold 32 characters. Locks made by an older program hold their
-- password in clear and cannot be opened by the new one: release them before the upgrade.
DECLARE @uzunluk int =
  (SELECT CASE WHEN c.max_length = -1 THEN 2147483647
               WHEN t.name IN ('nvarchar', 'nchar') THEN c.max_length / 2
               ELSE c.max_length END
   FROM sys.columns c JOIN sys.types t ON t.user_type_id = c.user_type_id
   WHERE c.object_id = OBJECT_ID('dbo.tb_siparis') AND c.name = 'kilit_sifre');
IF @uzunluk IS NULL
  ALTER TABLE dbo.tb_siparis ADD kilit_sifre varchar(64) NULL;
ELSE IF @uzunluk < 32
  ALTER TABLE dbo.tb_siparis ALTER COLUMN kilit_sifre varchar(64) NULL;
GO

-- ============================================================================================
-- ==== 5. ERP layer: companies and users (TBLERPSIRKET, TBLERPKULLANICI) ====
-- ============================================================================================
-- The program's ERP layer opens a company only for a company listed in TBLERPSIRKET and a user
-- of TBLERPKULLANICI whose password matches. SIFRE_OZET is SHA-256 over TUZ followed by the
-- password (UTF-8), in hexadecimal; the password itself is never stored. Without these tables
-- the transfer tells the user that they are missing.
IF OBJECT_ID('dbo.TBLERPSIRKET', 'U') IS NULL
  CREATE TABLE dbo.TBLERPSIRKET (
    SIRKET varchar(30) NOT NULL CONSTRAINT PK_TBLERPSIRKET PRIMARY KEY,
    ACIKLAMA varchar(100) NULL
  );
IF OBJECT_ID('dbo.TBLERPKULLANICI', 'U') IS NULL
  CREATE TABLE dbo.TBLERPKULLANICI (
    KULLANICI varchar(30) NOT NULL CONSTRAINT PK_TBLERPKULLANICI PRIMARY KEY,
    SIFRE_OZET varchar(64) NOT NULL,
    TUZ varchar(64) NOT NULL,
    AKTIF int NOT NULL CONSTRAINT DF_TBLERPKULLANICI_AKTIF DEFAULT 1
  );
GO
/* A user, for a password of ASCII letters and digits (other letters: compute the digest over
   the UTF-8 bytes elsewhere):
     DECLARE @tuz varchar(64) = CONVERT(varchar(64), NEWID());
     INSERT INTO dbo.TBLERPKULLANICI (KULLANICI, SIFRE_OZET, TUZ, AKTIF)
     VALUES ('NETSIS', LOWER(CONVERT(varchar(64), HASHBYTES('SHA2_256', @tuz + '<şifre>'), 2)), @tuz, 1);
*/

-- ============================================================================================
-- ==== 6. Search log: the row's key (TB_ARAMA.INCKEYNO) ====
-- ============================================================================================
-- The log row of a search is written when the search runs and takes its final number of rows
-- when the result has been read further; the program finds its row by the key. Without it the
-- row keeps the number of rows read at the search.
IF COL_LENGTH('dbo.TB_ARAMA', 'INCKEYNO') IS NULL
   AND NOT EXISTS (SELECT 1 FROM sys.identity_columns WHERE object_id = OBJECT_ID('dbo.TB_ARAMA'))
  ALTER TABLE dbo.TB_ARAMA ADD INCKEYNO int IDENTITY(1, 1) NOT NULL;
ELSE IF COL_LENGTH('dbo.TB_ARAMA', 'INCKEYNO') IS NULL
  PRINT 'UYARI: TB_ARAMA''nın başka adlı bir kimlik sütunu var; INCKEYNO adıyla okunabilmesi için yöneticinin eklemesi gerekir.';
GO

-- ============================================================================================
-- ==== 7. Program options: the e-document portal's address (tb_ayarlar.EBELGE_ADRES) ====
-- ============================================================================================
-- The account statement opens an invoice's e-document on the document service's portal. Its
-- base address (http or https, e.g. 'https://portal.example/') is this option; without it the
-- user is told that the setting is missing.
IF COL_LENGTH('dbo.tb_ayarlar', 'EBELGE_ADRES') IS NULL
  ALTER TABLE dbo.tb_ayarlar ADD EBELGE_ADRES varchar(250) NULL;
GO

-- ============================================================================================
-- ==== 8. Order balances: closing, dispatch notes, salesmen's marks ====
-- ============================================================================================
-- tb_siparisbakiyeislem's key and closing columns, tb_siparis_temp, the SIPATRA and STHAR names,
-- TBLSIPATRA.YEDEK17.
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
-- ==== 9. Lists, analyses and stock movement windows ====
-- ============================================================================================
-- TB_STOKTABLO, fn_StokYiliGecerli, fn_OturumKullanicisi, fn_OturumTipi, fn_PlasiyerKapsami and
-- the movement indexes of TBLSTHAR.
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
-- dbo.fn_OturumTipi() is 2. The session's user is the login the program made on this connection.
-- Defined here from the program name ("<code>.t<terminal>.v<version>"), which any client can set;
-- section 13 defines both again from the login's own record, which it cannot.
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

-- ============================================================================================
-- ==== 10. Product master maintenance: equivalence groups, complement groups, search dictionary ====
-- ============================================================================================
-- Sales support's maintenance windows. Every write is one procedure that runs in one transaction
-- and refuses a caller who did not log in as sales support on that connection.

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
-- ==== 11. Order balances: who may write the salesmen's marks ====
-- ============================================================================================
-- The program writes tb_siparisbakiyeislem with plain statements, so the table checks the writer:
-- sales support marks any line, a salesman the lines of the customers he serves, a customer his
-- own and his linked accounts'; only sales support closes or removes marks. Connections of other
-- programs (the ERP, the administrator) made no login of this program and are not
-- checked. Needs dbo.fn_OturumKullanicisi and dbo.fn_OturumTipi from section 9.
IF OBJECT_ID('dbo.tb_siparisbakiyeislem', 'U') IS NOT NULL
  EXEC ('CREATE OR ALTER TRIGGER dbo.tr_siparisbakiyeislem_yetki ON dbo.tb_siparisbakiyeislem
AFTER INSERT, UPDATE, DELETE AS
BEGIN
  SET NOCOUNT ON;
  DECLARE @kod VARCHAR(35) = dbo.fn_OturumKullanicisi();
  IF @kod IS NULL RETURN;
  DECLARE @tip INT = dbo.fn_OturumTipi();
  IF @tip = 2 RETURN;
  IF EXISTS (SELECT 1 FROM deleted)
     OR @tip NOT IN (0, 1)
     OR (@tip = 0 AND EXISTS (SELECT 1 FROM inserted i WHERE i.cari_kod <> @kod AND NOT EXISTS (
           SELECT 1 FROM dbo.tb_carisabit a JOIN dbo.tb_carisabit b ON b.GRUP_KODU = a.GRUP_KODU
            WHERE a.CARI_KOD = @kod AND b.CARI_KOD = i.cari_kod AND LTRIM(RTRIM(ISNULL(a.GRUP_KODU, ))) <> )))
     OR (@tip = 1 AND EXISTS (SELECT 1 FROM inserted i WHERE NOT EXISTS (
           SELECT 1 FROM dbo.tb_plasiyer p, dbo.tb_carisabit k
            WHERE p.plasiyer_giris_kodu = @kod AND k.CARI_KOD = i.cari_kod
              AND (LTRIM(RTRIM(ISNULL(p.PLSKISIT, ))) =  OR k.PLASIYER_KODU = p.PLASIYER_KODU))))
  BEGIN
    ROLLBACK TRANSACTION;
    THROW 50001, N''Bu işlem için yetkiniz bulunmamaktadır.'', 1;
  END;
END');
GO

-- ============================================================================================
-- ==== 12. Follow-up list and complement search ====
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

-- ============================================================================================
-- ==== 13. A session's further connections: the login's key (tb_oturum.OTURUM_ANAHTARI) ====
-- ============================================================================================
-- The program opens its company connection again before a change of customer and after a lost
-- link, and reads a long list on a connection of its own. Each such connection shows the login's
-- key first (ap_OturumDevam) and so counts as the login's for dbo.af_PersonelOturumu, instead of
-- being refused what only sales support may do. The key is given once, on the connection that
-- made the login (ap_OturumAnahtari); the table keeps only its SHA-256 digest. A connection is
-- known by its number and the time it was opened, so a later connection that is given the same
-- number carries nothing. Needs tb_oturum.SPID and dbo.af_PersonelOturumu from section 10.
IF OBJECT_ID('dbo.tb_oturum', 'U') IS NOT NULL AND COL_LENGTH('dbo.tb_oturum', 'OTURUM_ANAHTARI') IS NULL
  ALTER TABLE dbo.tb_oturum ADD OTURUM_ANAHTARI CHAR(64) NULL;
GO
IF OBJECT_ID('dbo.tb_oturum_baglanti', 'U') IS NULL
  CREATE TABLE dbo.tb_oturum_baglanti (
    SPID INT NOT NULL PRIMARY KEY,
    BAGLANTIID INT NOT NULL,
    BAGLANTI_ZAMANI DATETIME NOT NULL
  );
GO

CREATE OR ALTER PROCEDURE dbo.ap_OturumAnahtari @BAGLANTIID INT
AS
BEGIN
  SET NOCOUNT ON;
  DECLARE @anahtar VARCHAR(64) = CONVERT(VARCHAR(64), CRYPT_GEN_RANDOM(32), 2);
  UPDATE dbo.tb_oturum SET OTURUM_ANAHTARI = CONVERT(CHAR(64), HASHBYTES('SHA2_256', @anahtar), 2)
   WHERE BAGLANTIID = @BAGLANTIID AND SPID = @@SPID AND AKTIF = 1 AND OTURUM_ANAHTARI IS NULL;
  IF @@ROWCOUNT = 1
    SELECT @anahtar AS ANAHTAR;
  ELSE
    SELECT CAST(NULL AS VARCHAR(64)) AS ANAHTAR WHERE 1 = 0;
END;
GO

-- Returns no rows: it runs first on a long list's own connection, which must be free afterwards.
CREATE OR ALTER PROCEDURE dbo.ap_OturumDevam @BAGLANTIID INT, @ANAHTAR VARCHAR(64)
AS
BEGIN
  SET NOCOUNT ON;
  DELETE FROM dbo.tb_oturum_baglanti WHERE SPID = @@SPID;
  IF EXISTS (SELECT 1 FROM dbo.tb_oturum
              WHERE BAGLANTIID = @BAGLANTIID AND AKTIF = 1 AND OTURUM_ANAHTARI IS NOT NULL
                AND OTURUM_ANAHTARI = CONVERT(CHAR(64), HASHBYTES('SHA2_256', @ANAHTAR), 2))
    INSERT INTO dbo.tb_oturum_baglanti (SPID, BAGLANTIID, BAGLANTI_ZAMANI)
    SELECT @@SPID, @BAGLANTIID, s.login_time FROM sys.dm_exec_sessions s WHERE s.session_id = @@SPID;
END;
GO

-- The login on this connection: the one it made, or the one whose key it showed.
CREATE OR ALTER FUNCTION dbo.af_OturumBaglantiId() RETURNS INT AS
BEGIN
  DECLARE @id INT = (SELECT TOP 1 BAGLANTIID FROM dbo.tb_oturum WHERE SPID = @@SPID AND AKTIF = 1);
  IF @id IS NULL
    SET @id = (SELECT TOP 1 b.BAGLANTIID FROM dbo.tb_oturum_baglanti b
                JOIN sys.dm_exec_sessions s ON s.session_id = b.SPID AND s.login_time = b.BAGLANTI_ZAMANI
                WHERE b.SPID = @@SPID);
  RETURN @id;
END;
GO
CREATE OR ALTER FUNCTION dbo.af_PersonelOturumu() RETURNS BIT AS
BEGIN
  IF EXISTS (SELECT 1 FROM dbo.tb_oturum o
             JOIN dbo.tb_plasiyer p ON p.plasiyer_giris_kodu = o.KULLANICI_KODU
             WHERE o.BAGLANTIID = dbo.af_OturumBaglantiId() AND o.AKTIF = 1 AND o.ISPLASIYER = 1
               AND p.KULLANICITIPI = 2)
    RETURN 1;
  RETURN 0;
END;
GO

-- Who is on a connection, for the lists (section 9) and the marks (section 11): the login
-- recorded for it, not the program name a client chose. A connection without a login (another
-- program's) has no user.
CREATE OR ALTER FUNCTION dbo.fn_OturumKullanicisi ()
RETURNS VARCHAR(35)
AS
BEGIN
  RETURN (SELECT TOP 1 KULLANICI_KODU FROM dbo.tb_oturum WHERE BAGLANTIID = dbo.af_OturumBaglantiId() AND AKTIF = 1);
END;
GO
CREATE OR ALTER FUNCTION dbo.fn_OturumTipi ()
RETURNS INT
AS
BEGIN
  DECLARE @kod VARCHAR(35), @plasiyer INT;
  SELECT TOP 1 @kod = KULLANICI_KODU, @plasiyer = ISPLASIYER FROM dbo.tb_oturum
   WHERE BAGLANTIID = dbo.af_OturumBaglantiId() AND AKTIF = 1;
  IF @kod IS NULL RETURN -1;
  IF @plasiyer = 1
    RETURN ISNULL((SELECT TOP 1 KULLANICITIPI FROM dbo.tb_plasiyer WHERE plasiyer_giris_kodu = @kod), -1);
  RETURN 0;
END;
GO
