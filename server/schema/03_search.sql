-- The product search: its log, the customers' purchases that the result marks, and the search
-- index over the products' codes and names.

-- One row per search the client ran (written by the client after the result arrived).
-- KULLID: the customer's code for a customer, the salesman's code for a salesman; KISIT1: the
-- criteria as text; SONUC: rows found; AKTIFSURE: minutes the program had been active;
-- LOGINID: the session (tb_oturum.BAGLANTIID).
CREATE TABLE TB_ARAMA (
  INCKEYNO INTEGER PRIMARY KEY AUTOINCREMENT, KULLID TEXT COLLATE TRCI, TERMINALNO INTEGER,
  KISIT1 TEXT COLLATE TRCI, SONUC INTEGER, AKTIFSURE INTEGER, LOGINID INTEGER,
  TARIH DATETIME DEFAULT (strftime('%Y-%m-%d %H:%M:%f', 'now', 'localtime'))
);

-- What a customer bought and when (the ERP's invoice lines, summed per product and day); the
-- search marks the products bought this year and last year.
CREATE TABLE TB_STOKALIM (
  CARI_KOD TEXT COLLATE TRCI NOT NULL, STOK_KODU TEXT COLLATE TRCI NOT NULL, TARIH DATETIME NOT NULL,
  MIKTAR REAL DEFAULT 0
);
CREATE INDEX ix_stokalim ON TB_STOKALIM(CARI_KOD, STOK_KODU, TARIH);

-- The stock state filter of the search reads the balance rows by state.
CREATE INDEX ix_stokbakiye_durum ON TB_STOKBAKIYE(STOK_DURUM);
CREATE INDEX ix_kampanya_tur ON TB_KAMPANYA(KAMPANYA);

-- The text a product is found by: stock code, name, OEM code and the further OEM numbers,
-- upper-cased by Turkish rules with the Turkish letters made plain (af_EngChange), so that
-- "balata", "BALATA" and "BALATA" written with dotted capitals all find the same rows.
CREATE VIEW VW_STOKARAMA AS
  SELECT s.rowid AS ID,
         af_EngChange(IFNULL(s.STOK_KODU, '') || ' ' || IFNULL(s.STOK_ADI, '') || ' ' || IFNULL(s.URETICI_KODU, '')
           || IFNULL((SELECT ' ' || group_concat(o.OEM_KODU, ' ') FROM TB_STOKOEM o WHERE o.STOK_KODU = s.STOK_KODU), ''))
           AS METIN
  FROM TB_STOKSABIT s;

-- A full-text index of trigrams over that text: any part of three letters or more of a code or a
-- word is found through the index instead of reading every product. Contentless (the text lives
-- in the products); the triggers below keep it in step with the products and their OEM numbers.
CREATE VIRTUAL TABLE TB_STOKARAMA USING fts5(METIN, tokenize = 'trigram', content = '', detail = 'full');

CREATE TRIGGER tr_stokarama_ekle AFTER INSERT ON TB_STOKSABIT BEGIN
  INSERT INTO TB_STOKARAMA(rowid, METIN) SELECT ID, METIN FROM VW_STOKARAMA WHERE ID = new.rowid; --
END;
CREATE TRIGGER tr_stokarama_sil BEFORE DELETE ON TB_STOKSABIT BEGIN
  INSERT INTO TB_STOKARAMA(TB_STOKARAMA, rowid, METIN) SELECT 'delete', ID, METIN FROM VW_STOKARAMA WHERE ID = old.rowid; --
END;
CREATE TRIGGER tr_stokarama_degis_once BEFORE UPDATE OF STOK_KODU, STOK_ADI, URETICI_KODU ON TB_STOKSABIT BEGIN
  INSERT INTO TB_STOKARAMA(TB_STOKARAMA, rowid, METIN) SELECT 'delete', ID, METIN FROM VW_STOKARAMA WHERE ID = old.rowid; --
END;
CREATE TRIGGER tr_stokarama_degis_sonra AFTER UPDATE OF STOK_KODU, STOK_ADI, URETICI_KODU ON TB_STOKSABIT BEGIN
  INSERT INTO TB_STOKARAMA(rowid, METIN) SELECT ID, METIN FROM VW_STOKARAMA WHERE ID = new.rowid; --
END;
CREATE TRIGGER tr_stokarama_oem_ekle_once BEFORE INSERT ON TB_STOKOEM BEGIN
  INSERT INTO TB_STOKARAMA(TB_STOKARAMA, rowid, METIN)
    SELECT 'delete', v.ID, v.METIN FROM VW_STOKARAMA v JOIN TB_STOKSABIT s ON s.rowid = v.ID WHERE s.STOK_KODU = new.STOK_KODU; --
END;
CREATE TRIGGER tr_stokarama_oem_ekle_sonra AFTER INSERT ON TB_STOKOEM BEGIN
  INSERT INTO TB_STOKARAMA(rowid, METIN)
    SELECT v.ID, v.METIN FROM VW_STOKARAMA v JOIN TB_STOKSABIT s ON s.rowid = v.ID WHERE s.STOK_KODU = new.STOK_KODU; --
END;
CREATE TRIGGER tr_stokarama_oem_sil_once BEFORE DELETE ON TB_STOKOEM BEGIN
  INSERT INTO TB_STOKARAMA(TB_STOKARAMA, rowid, METIN)
    SELECT 'delete', v.ID, v.METIN FROM VW_STOKARAMA v JOIN TB_STOKSABIT s ON s.rowid = v.ID WHERE s.STOK_KODU = old.STOK_KODU; --
END;
CREATE TRIGGER tr_stokarama_oem_sil_sonra AFTER DELETE ON TB_STOKOEM BEGIN
  INSERT INTO TB_STOKARAMA(rowid, METIN)
    SELECT v.ID, v.METIN FROM VW_STOKARAMA v JOIN TB_STOKSABIT s ON s.rowid = v.ID WHERE s.STOK_KODU = old.STOK_KODU; --
END;
