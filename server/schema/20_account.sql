-- The customer account beside the ERP's movements (TBLCAHAR): who wrote a movement, where its
-- shipment can be followed, the cheques and bonds a customer handed in, the distributor's bank
-- accounts and the points customers earn.

-- HKA is the movement type: "B" sales invoice and "C" return invoice (the invoice movements, they
-- have a detail), "A" collection, "D" cheque or bond received.
ALTER TABLE TBLCAHAR ADD COLUMN PLASIYER_KODU TEXT COLLATE TRCI;
CREATE INDEX ix_cahar_cari_tarih ON TBLCAHAR(CARI_KOD, TARIH, INC_KEY_NUMBER);

-- The cargo firm's tracking page of an invoice's shipment.
CREATE TABLE TB_KARGO (BELGE_NO TEXT COLLATE TRCI, CARI_KOD TEXT COLLATE TRCI, KARGOHTML TEXT);
CREATE INDEX ix_kargo ON TB_KARGO(BELGE_NO, CARI_KOD);

-- Cheques (Çek) and bonds (Senet) received from customers. TAHSIL: 1 once collected.
CREATE TABLE TBLCEK (
  INC_KEY_NUMBER INTEGER PRIMARY KEY AUTOINCREMENT, CARI_KOD TEXT COLLATE TRCI,
  EVRAK_TIPI TEXT COLLATE TRCI, EVRAKNO TEXT COLLATE TRCI, VADETARIH DATETIME, ASIL_BORCLU TEXT COLLATE TRCI,
  TUTAR REAL, EVRAK_BILGI TEXT COLLATE TRCI, CIRO_TARIH DATETIME, CIRO_ISIM TEXT COLLATE TRCI,
  SERINO TEXT COLLATE TRCI, TAHSIL INTEGER DEFAULT 0
);
CREATE INDEX ix_cek_cari ON TBLCEK(CARI_KOD, VADETARIH);

-- The distributor's bank accounts that customers pay into.
CREATE TABLE TB_BANKA (
  SIRA INTEGER PRIMARY KEY AUTOINCREMENT, banka_adi TEXT COLLATE TRCI, subesi TEXT COLLATE TRCI,
  hesap_no TEXT COLLATE TRCI, iban_no TEXT COLLATE TRCI, aciklama TEXT COLLATE TRCI
);

-- Points earned with invoices.
CREATE TABLE TB_PUAN (
  CARI_KOD TEXT COLLATE TRCI, TARIH DATETIME, BELGE_NO TEXT COLLATE TRCI, ACIKLAMA TEXT COLLATE TRCI, PUAN REAL
);
CREATE INDEX ix_puan_cari ON TB_PUAN(CARI_KOD, TARIH);

-- The sales regions of the provinces, for the regional aging list.
CREATE TABLE TB_BOLGE (IL TEXT COLLATE TRCI PRIMARY KEY, KOD_ACIKLAMA TEXT COLLATE TRCI);
INSERT INTO TB_BOLGE (IL, KOD_ACIKLAMA) VALUES
  ('İSTANBUL', 'Marmara Bölgesi'), ('BURSA', 'Marmara Bölgesi'), ('ANKARA', 'İç Anadolu Bölgesi'),
  ('KONYA', 'İç Anadolu Bölgesi'), ('KAYSERİ', 'İç Anadolu Bölgesi'), ('ESKİŞEHİR', 'İç Anadolu Bölgesi'),
  ('İZMİR', 'Ege Bölgesi'), ('ADANA', 'Akdeniz Bölgesi'), ('ANTALYA', 'Akdeniz Bölgesi'),
  ('GAZİANTEP', 'Güneydoğu Anadolu Bölgesi'), ('DİYARBAKIR', 'Güneydoğu Anadolu Bölgesi'),
  ('SAMSUN', 'Karadeniz Bölgesi'), ('TRABZON', 'Karadeniz Bölgesi');
