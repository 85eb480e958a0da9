-- The catalogue: brands, vehicles, categories, the product master with prices and discounts,
-- stock balances, OEM numbers, campaigns, equivalence and complement groups, pictures, the
-- search dictionary and the basket. Every text column compares like the server's Turkish
-- case-insensitive collation (TRCI).
--
-- The demo generator drops the indexes of the bulk tables before loading and creates them again
-- from this file's text afterwards (building an index once is far cheaper than keeping it up to
-- date row by row), so every index belongs here.

-- Supplier brands (the "Tedarikçi" of the search). MARKA_KODU is the prefix of the brand's stock
-- codes; DOVIZ_TIPI the currency its prices are given in (TB_DOVIZ).
CREATE TABLE TB_MARKA (
  MARKA TEXT COLLATE TRCI PRIMARY KEY, MARKA_KODU TEXT COLLATE TRCI, ULKE TEXT COLLATE TRCI,
  DOVIZ_TIPI INTEGER DEFAULT 0
);
CREATE VIEW VW_MARKA AS SELECT MARKA FROM TB_MARKA;

-- Vehicle makes and models a part is made for. ARAC_SINIFI is the vehicle class, the third
-- category level ("B" passenger car, "H" light commercial, "A" heavy vehicle).
CREATE TABLE TB_ARAC (
  ARAC_ID INTEGER PRIMARY KEY, ARAC_MARKA TEXT COLLATE TRCI NOT NULL, ARAC_MODEL TEXT COLLATE TRCI NOT NULL,
  ARAC_SINIFI TEXT COLLATE TRCI, YIL_BASLANGIC INTEGER, YIL_BITIS INTEGER
);
CREATE UNIQUE INDEX ux_arac ON TB_ARAC(ARAC_MARKA, ARAC_MODEL);

-- Product categories. SEVIYE 1: main category (code "01"), 2: sub-category, whose code begins
-- with its main category's code ("0101"), 3: the second sub-group (vehicle class, "B").
CREATE TABLE TB_KATEGORI (
  KATEGORI_KODU TEXT COLLATE TRCI NOT NULL, SEVIYE INTEGER NOT NULL, ACIKLAMA TEXT COLLATE TRCI,
  PRIMARY KEY (SEVIYE, KATEGORI_KODU)
);

-- Currencies and their rates (DOVIZ_ID 0 is the lira).
CREATE TABLE TB_DOVIZ (
  DOVIZ_ID INTEGER PRIMARY KEY, DOVIZ_ACIKLAMA TEXT COLLATE TRCI, DOVIZ_DEGER REAL
);

-- Stock state codes: the code the balance rows carry, the value of the search's state box and
-- the description.
CREATE TABLE TB_STOKDURUM (
  STOK_DURUM TEXT COLLATE TRCI PRIMARY KEY, ARAMA_KODU TEXT COLLATE TRCI, ACIKLAMA TEXT COLLATE TRCI
);

-- The product master. URETICI_KODU: the original (OEM) code; ANA_GRUP, ALT_GRUP1, ALT_GRUP2:
-- the three category levels; ARAC_MARKA, ARAC_MODEL: the vehicle (empty for universal parts);
-- ACIKLAMA: technical detail, ACIKLAMA1: model years, ACIKLAMA2: a further remark.
-- OLCU_BR1: unit; BR1_PAYDA: minimum order quantity (orders are multiples of it); BR2_PAYDA:
-- pieces per case. Prices: LISTE_FIAT in lira; DOV_FIAT in the currency DOVIZ_TIPI (0: priced
-- in lira); ALIS_FIAT1: purchase price; ONCEKI_FIAT and FIYAT_TARIHI: the price before the last
-- change and the day of the change. ORAN4, ORAN6: the product's line discounts (the general
-- discounts come from TB_ISKONTO, the campaign discount from TB_KAMPANYA). KISIT: the highest
-- extra discount a salesman may give. MUADILID: equivalence group, 0 for none. IMG: 1 when
-- TBLEVRAK holds pictures. YENI: new product. RENK: colour class 0-3. PUAN: loyalty points.
-- UYARI: a warning asked before the product enters the basket. ONCEKI_KOD: former stock code.
CREATE TABLE TB_STOKSABIT (
  STOK_KODU TEXT COLLATE TRCI NOT NULL, STOK_ADI TEXT COLLATE TRCI, URETICI_KODU TEXT COLLATE TRCI,
  MARKA TEXT COLLATE TRCI, ANA_GRUP TEXT COLLATE TRCI, ALT_GRUP1 TEXT COLLATE TRCI, ALT_GRUP2 TEXT COLLATE TRCI,
  ARAC_MARKA TEXT COLLATE TRCI, ARAC_MODEL TEXT COLLATE TRCI,
  ACIKLAMA TEXT COLLATE TRCI, ACIKLAMA1 TEXT COLLATE TRCI, ACIKLAMA2 TEXT COLLATE TRCI,
  OLCU_BR1 TEXT COLLATE TRCI, BR1_PAYDA INTEGER DEFAULT 1, BR2_PAYDA INTEGER DEFAULT 1, RAF_KODU TEXT COLLATE TRCI,
  KDV_ORANI REAL DEFAULT 20, LISTE_FIAT REAL DEFAULT 0, DOV_FIAT REAL DEFAULT 0, DOVIZ_TIPI INTEGER DEFAULT 0,
  ALIS_FIAT1 REAL DEFAULT 0, ONCEKI_FIAT REAL, FIYAT_TARIHI DATETIME,
  ORAN4 REAL DEFAULT 0, ORAN6 REAL DEFAULT 0, KISIT REAL DEFAULT 0,
  MUADILID INTEGER DEFAULT 0, IMG INTEGER DEFAULT 0, YENI INTEGER DEFAULT 0, RENK INTEGER DEFAULT 0,
  PUAN REAL DEFAULT 0, UYARI TEXT COLLATE TRCI, ONCEKI_KOD TEXT COLLATE TRCI
);
CREATE UNIQUE INDEX ux_stoksabit_kod ON TB_STOKSABIT(STOK_KODU);
CREATE INDEX ix_stoksabit_uretici ON TB_STOKSABIT(URETICI_KODU);
CREATE INDEX ix_stoksabit_marka ON TB_STOKSABIT(MARKA);
CREATE INDEX ix_stoksabit_arac ON TB_STOKSABIT(ARAC_MARKA, ARAC_MODEL);
CREATE INDEX ix_stoksabit_grup ON TB_STOKSABIT(ANA_GRUP, ALT_GRUP1);
CREATE INDEX ix_stoksabit_muadil ON TB_STOKSABIT(MUADILID);
CREATE INDEX ix_stoksabit_yeni ON TB_STOKSABIT(STOK_KODU) WHERE YENI = 1;

-- Stock balances, one row per product. STOK_BAKIYE: main warehouse, STOK_BAKIYE1 and
-- STOK_BAKIYE2: the second and third warehouse, STOK_BAKIYE3: the factory. STOK_DURUM,
-- STOK_DURUM1, STOK_DURUM2: the state codes of the three warehouses (TB_STOKDURUM; "3TOP" only in
-- the first). TSTOKDURUM: 1 when the factory has stock. YOLDA_MIK: quantity on the way.
-- GIRISMIK, CIKISMIK: this year's in and out; ASGARI_STOK, AZAMI_STOK: the stock limits.
CREATE TABLE TB_STOKBAKIYE (
  STOK_KODU TEXT COLLATE TRCI NOT NULL,
  STOK_BAKIYE REAL DEFAULT 0, STOK_BAKIYE1 REAL DEFAULT 0, STOK_BAKIYE2 REAL DEFAULT 0, STOK_BAKIYE3 REAL DEFAULT 0,
  STOK_DURUM TEXT COLLATE TRCI, STOK_DURUM1 TEXT COLLATE TRCI, STOK_DURUM2 TEXT COLLATE TRCI,
  TSTOKDURUM INTEGER DEFAULT 0, YOLDA_MIK REAL DEFAULT 0, GIRISMIK REAL DEFAULT 0, CIKISMIK REAL DEFAULT 0,
  ASGARI_STOK REAL DEFAULT 0, AZAMI_STOK REAL DEFAULT 0
);
CREATE UNIQUE INDEX ux_stokbakiye_kod ON TB_STOKBAKIYE(STOK_KODU);

-- General discounts by customer discount group (tb_carisabit.ISKONTO_GRUBU) and brand: the
-- discounts 1 to 3 and the extra discount 7.
CREATE TABLE TB_ISKONTO (
  ISKONTO_GRUBU TEXT COLLATE TRCI NOT NULL, MARKA TEXT COLLATE TRCI NOT NULL,
  ORAN1 REAL DEFAULT 0, ORAN2 REAL DEFAULT 0, ORAN3 REAL DEFAULT 0, ORAN7 REAL DEFAULT 0,
  PRIMARY KEY (ISKONTO_GRUBU, MARKA)
);

-- Further OEM numbers of a product (its main one is TB_STOKSABIT.URETICI_KODU).
CREATE TABLE TB_STOKOEM (STOK_KODU TEXT COLLATE TRCI NOT NULL, OEM_KODU TEXT COLLATE TRCI NOT NULL);
CREATE INDEX ix_stokoem_kod ON TB_STOKOEM(STOK_KODU);
CREATE INDEX ix_stokoem_oem ON TB_STOKOEM(OEM_KODU);

-- Campaigns. KAMPANYA: 1 net-price campaign (KAMPANYA_FIAT is the price), 2 percent campaign
-- (KAMPANYA_ORAN is the campaign discount); KMP_ACIKLAMA: the short text of the grid.
CREATE TABLE TB_KAMPANYA (
  STOK_KODU TEXT COLLATE TRCI NOT NULL, KAMPANYA INTEGER NOT NULL, KAMPANYA_FIAT REAL DEFAULT 0,
  KAMPANYA_ORAN REAL DEFAULT 0, KMP_ACIKLAMA TEXT COLLATE TRCI, BASLANGIC DATETIME, BITIS DATETIME
);
CREATE INDEX ix_kampanya_kod ON TB_KAMPANYA(STOK_KODU);

-- Product information texts (the memo under the stock list and the note hint).
CREATE TABLE TBLSTOKBIL (STOK_KODU TEXT COLLATE TRCI NOT NULL, BILGI TEXT COLLATE TRCI);
CREATE INDEX ix_stokbil_kod ON TBLSTOKBIL(STOK_KODU);

-- Product pictures, as the ERP keeps documents: KOD the product code, DOSYAADI the file name
-- (its extension gives the format), BILGI the bytes.
CREATE TABLE TBLEVRAK (
  INCKEYNO INTEGER PRIMARY KEY AUTOINCREMENT, KOD TEXT COLLATE TRCI NOT NULL, DOSYAADI TEXT COLLATE TRCI,
  BILGI BLOB
);
CREATE INDEX ix_evrak_kod ON TBLEVRAK(KOD);

-- Complement groups (parts usually sold together) and their products.
CREATE TABLE tb_tamamlayici_urun (
  tamamlayici_id INTEGER PRIMARY KEY AUTOINCREMENT, aciklama TEXT COLLATE TRCI NOT NULL
);
CREATE TABLE tb_tamamlayici_urundetay (
  inckeyno INTEGER PRIMARY KEY AUTOINCREMENT, tamamlayici_id INTEGER NOT NULL, stok_kodu TEXT COLLATE TRCI NOT NULL
);
CREATE INDEX ix_tamamlayicidetay_id ON tb_tamamlayici_urundetay(tamamlayici_id);
CREATE INDEX ix_tamamlayicidetay_kod ON tb_tamamlayici_urundetay(stok_kodu);
CREATE VIEW vw_tamamlayici_grupstok AS
  SELECT d.tamamlayici_id AS tamamlayici_id, u.aciklama AS aciklama, d.stok_kodu AS stok_kodu
  FROM tb_tamamlayici_urundetay d JOIN tb_tamamlayici_urun u ON u.tamamlayici_id = d.tamamlayici_id;

-- Search dictionary: a correct word and its common misspellings, both without Turkish letters.
CREATE TABLE tb_robot (
  inckeyno INTEGER PRIMARY KEY AUTOINCREMENT, d_kelime TEXT COLLATE TRCI, y_kelime TEXT COLLATE TRCI
);

-- Basket lines, one per customer and product, shared by everybody working for the customer.
-- plasiyermi, plasiyer_kodu, terminal_no, kayit_id: the last writer; sp_onay: ticked for sending.
CREATE TABLE tb_sepet (
  inckeyno INTEGER PRIMARY KEY AUTOINCREMENT, cari_kodu TEXT COLLATE TRCI NOT NULL,
  stok_kodu TEXT COLLATE TRCI NOT NULL, miktar REAL DEFAULT 0, plasiyermi TEXT COLLATE TRCI,
  plasiyer_kodu TEXT COLLATE TRCI, terminal_no INTEGER DEFAULT 0, cep_isk REAL DEFAULT 0,
  kayit_id TEXT COLLATE TRCI, sp_not TEXT COLLATE TRCI, OZELFIYAT REAL DEFAULT 0, sp_onay INTEGER DEFAULT 0,
  kayit_zamani DATETIME DEFAULT (strftime('%Y-%m-%d %H:%M:%f', 'now', 'localtime'))
);
CREATE INDEX ix_sepet_cari ON tb_sepet(cari_kodu, stok_kodu);
CREATE INDEX ix_sepet_stok ON tb_sepet(stok_kodu);

-- The product as the lists and lookups see it.
CREATE VIEW VW_LISTE AS
  SELECT s.STOK_KODU AS STOK_KODU, s.STOK_ADI AS STOK_ADI, s.URETICI_KODU AS URETICI_KODU, s.MARKA AS MARKA,
         s.MARKA AS GRUP_KODU, s.ANA_GRUP AS KOD_1, s.ALT_GRUP1 AS KOD_2, s.ALT_GRUP2 AS KOD_3,
         s.ARAC_MARKA AS ARAC_MARKA, s.ARAC_MODEL AS ARAC_MODEL, s.MUADILID AS MUADIL_GRUP,
         s.LISTE_FIAT AS LISTE_FIAT, s.IMG AS IMG, b.STOK_DURUM AS STOK_DURUM, b.STOK_BAKIYE AS STOK_BAKIYE
  FROM TB_STOKSABIT s LEFT JOIN TB_STOKBAKIYE b ON b.STOK_KODU = s.STOK_KODU;

-- The ERP's view of the same products: master, its extension (user fields KULL1S..: shelf code,
-- detail, model years) and the balances per warehouse.
CREATE VIEW TBLSTSABIT AS
  SELECT STOK_KODU, STOK_ADI, URETICI_KODU, MARKA AS GRUP_KODU, ANA_GRUP AS KOD_1, ALT_GRUP1 AS KOD_2,
         ALT_GRUP2 AS KOD_3, ARAC_MARKA AS KOD_4, ARAC_MODEL AS KOD_5, OLCU_BR1, BR1_PAYDA, BR2_PAYDA,
         KDV_ORANI, LISTE_FIAT AS SATIS_FIAT1, DOV_FIAT, DOVIZ_TIPI, ALIS_FIAT1
  FROM TB_STOKSABIT;
CREATE VIEW TBLSTSABITEK AS
  SELECT STOK_KODU, RAF_KODU AS KULL1S, ACIKLAMA AS KULL2S, ACIKLAMA1 AS KULL3S FROM TB_STOKSABIT;
CREATE VIEW ZEMTA_VW_STOKSABIT AS
  SELECT STOK_KODU, STOK_ADI, URETICI_KODU, MARKA, ARAC_MARKA, ARAC_MODEL, MUADILID FROM TB_STOKSABIT;
CREATE VIEW ZEMTA_VW_STOKBAKIYE AS
  SELECT STOK_KODU, STOK_BAKIYE AS DEPO1, STOK_BAKIYE1 AS DEPO2, STOK_BAKIYE2 AS DEPO3, STOK_BAKIYE3 AS FABRIKA
  FROM TB_STOKBAKIYE;
