-- Order balances after the transfer: the marks salesmen put on open ERP order lines, the scratch
-- rows the dispatch removes, and which branches an ERP user may write documents for.

CREATE INDEX ix_siparisbakiyeislem_acik ON tb_siparisbakiyeislem(durum, cari_kod, siparis_no, stok_kodu);

-- The program writes the marks with plain statements, so the table itself checks who writes:
-- sales support marks any line, a salesman the lines of the customers he serves, a customer his
-- own and his linked accounts'; only sales support closes or removes marks. oturum_tipi() is the
-- login of the writing session (NULL for the server's own connections, which load and repair data).
CREATE TRIGGER tr_siparisbakiyeislem_ekle BEFORE INSERT ON tb_siparisbakiyeislem
  WHEN oturum_tipi() IS NOT NULL AND oturum_tipi() <> 2
   AND NOT (oturum_tipi() = 0 AND (NEW.cari_kod = oturum_kullanicisi() OR EXISTS (
             SELECT 1 FROM tb_carisabit a JOIN tb_carisabit b ON b.GRUP_KODU = a.GRUP_KODU
             WHERE a.CARI_KOD = oturum_kullanicisi() AND b.CARI_KOD = NEW.cari_kod
               AND TRIM(IFNULL(a.GRUP_KODU, '')) <> '')))
   AND NOT (oturum_tipi() = 1 AND EXISTS (
             SELECT 1 FROM tb_plasiyer p, tb_carisabit k
             WHERE p.plasiyer_giris_kodu = oturum_kullanicisi() AND k.CARI_KOD = NEW.cari_kod
               AND (TRIM(IFNULL(p.PLSKISIT, '')) = '' OR k.PLASIYER_KODU = p.PLASIYER_KODU))) BEGIN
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
