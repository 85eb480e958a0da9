-- What the main window reads at start-up besides the program options.

-- The distributor's switches that turn the program off for customers or for salesmen, with the
-- text shown to them then.
ALTER TABLE tb_ayarlar ADD COLUMN PROGRAMMUSTERI_ISPASSIVE INTEGER DEFAULT 0;
ALTER TABLE tb_ayarlar ADD COLUMN PROGRAMPLASIYER_ISPASSIVE INTEGER DEFAULT 0;
ALTER TABLE tb_ayarlar ADD COLUMN PROGRAMPASSIVE_MESSAGE TEXT COLLATE TRCI;

-- The salesmen's contact records, shown to a customer as his representative. On the server this
-- is a table of its own; the stand-in takes the records from the salesmen.
CREATE VIEW TB_PLSKAYIT AS
SELECT PLASIYER_KODU AS KOD, PLASIYER_ADI AS ACIKLAMA, TELEFON AS CEPTEL, EMAIL AS EMAIL
FROM tb_plasiyer;
