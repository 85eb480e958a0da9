-- Order balances after the transfer: the marks salesmen put on open ERP order lines, the scratch
-- rows the dispatch removes, and which branches an ERP user may write documents for.

CREATE INDEX ix_siparisbakiyeislem_acik ON tb_siparisbakiyeislem(durum, cari_kod, siparis_no, stok_kodu);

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
