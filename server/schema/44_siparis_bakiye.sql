-- Order balances after the transfer: the marks salesmen put on open ERP order lines, the scratch
-- rows the dispatch removes, and which branches an ERP user may write documents for.

CREATE INDEX ix_siparisbakiyeislem_acik ON tb_siparisbakiyeislem(durum, cari_kod, siparis_no, stok_kodu);

-- The program writes the marks with plain statements, so the table itself checks who writes:
-- sales support marks any line, a salesman the lines of the customers he serves, a customer his
-- own and his linked accounts'; only sales support closes or removes marks. oturum_tipi() is the
-- login of the writing session (NULL for the server's own connections, which load and repair data).
CREATE TRIGGER tr_siparisbakiyeislem_ekle BEFORE INSERT ON tb_siparisbakiyeislem
  WHEN oturum_tipi() IS NOT NULL AND oturum_tipi() <> 2 AND NEW.cari_kod NOT IN (SELECT CARI_KOD FROM vw_oturum_carileri) BEGIN
  SELECT RAISE(ABORT, 'Bu işlem için yetkiniz bulunmamaktadır.'); --
END;
CREATE TRIGGER tr_siparisbakiyeislem_degis BEFORE UPDATE ON tb_siparisbakiyeislem
  WHEN oturum_tipi() IS NOT NULL AND oturum_tipi() <> 2 BEGIN
  SELECT RAISE(ABORT, 'Bu işlem için yetkiniz bulunmamaktadır.'); --
END;
CREATE TRIGGER tr_siparisbakiyeislem_sil BEFORE DELETE ON tb_siparisbakiyeislem
  WHEN oturum_tipi() IS NOT NULL AND oturum_tipi() <> 2 BEGIN
  SELECT RAISE(ABORT, 'Bu işlem için yetkiniz bulunmamaktadır.'); --
END;

-- Scratch rows of products still to be picked for an order (written by the warehouse side); the
-- dispatch note removes the row of each product it delivers.
CREATE TABLE tb_siparis_temp (
  inc_key_no INTEGER PRIMARY KEY AUTOINCREMENT, siparis_no INTEGER NOT NULL, stok_kodu TEXT COLLATE TRCI NOT NULL,
  miktar REAL DEFAULT 0, kayit_tarihi TEXT
);
CREATE INDEX ix_siparis_temp ON tb_siparis_temp(siparis_no, stok_kodu);

-- The branches an ERP user writes documents for ("0,1"); empty: every branch.
ALTER TABLE TBLERPKULLANICI ADD COLUMN SUBELER TEXT;

CREATE INDEX ix_sipatra_acik ON TBLSIPATRA(STHAR_HTUR, STHAR_GCKOD, SUBE_KODU);
