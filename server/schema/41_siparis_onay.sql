-- The approval queue asks every minute whether anything changed before it reads the queue
-- again. DEGISIKLIK is a change stamp (a rowversion on the server): every insert and every update
-- of an order gives the row a number one past the highest, so the highest stamp, the number of
-- waiting orders and the newest order number together tell whether the queue would read the same.
ALTER TABLE tb_siparis ADD COLUMN DEGISIKLIK INTEGER DEFAULT 0;
CREATE INDEX ix_siparis_degisiklik ON tb_siparis(DEGISIKLIK);
CREATE TRIGGER tr_siparis_degisiklik_ekle AFTER INSERT ON tb_siparis
BEGIN
  UPDATE tb_siparis SET DEGISIKLIK = (SELECT IFNULL(MAX(DEGISIKLIK), 0) + 1 FROM tb_siparis)
   WHERE SIPARIS_NO = NEW.SIPARIS_NO; --
END;
CREATE TRIGGER tr_siparis_degisiklik_guncelle AFTER UPDATE ON tb_siparis
 WHEN NEW.DEGISIKLIK IS OLD.DEGISIKLIK
BEGIN
  UPDATE tb_siparis SET DEGISIKLIK = (SELECT IFNULL(MAX(DEGISIKLIK), 0) + 1 FROM tb_siparis)
   WHERE SIPARIS_NO = NEW.SIPARIS_NO; --
END;
