-- Banners, footer pictures, pop-up messages with their display records, the running text, the
-- catalogue links and the salesmen's notices.
-- Times are stored as 'yyyy-MM-dd HH:mm:ss.zzz' texts, so they compare in order as texts.

-- The pictures of the two top banners (KONUM 'L' left, 'R' right). ISLINK: 'A' a double click
-- searches ARAMATEXT / MARKA, 'W' opens LINK. A picture is valid from BASLAMA_ZAMANI to the end
-- of the day of BITIS_ZAMANI.
CREATE TABLE TB_BANNER (
  INCKEYNO INTEGER PRIMARY KEY, KONUM TEXT COLLATE TRCI, RESIM BLOB,
  ARAMATEXT TEXT COLLATE TRCI, MARKA TEXT COLLATE TRCI, LINK TEXT COLLATE TRCI, ISLINK TEXT COLLATE TRCI,
  BASLAMA_ZAMANI DATETIME, BITIS_ZAMANI DATETIME, ACIKLAMA TEXT COLLATE TRCI
);
CREATE INDEX IX_BANNER_KONUM ON TB_BANNER (KONUM, INCKEYNO);

CREATE TABLE TB_FOOTER (
  INCKEYNO INTEGER PRIMARY KEY, RESIM BLOB,
  ARAMATEXT TEXT COLLATE TRCI, MARKA TEXT COLLATE TRCI, LINK TEXT COLLATE TRCI, ISLINK TEXT COLLATE TRCI,
  BASLAMA_ZAMANI DATETIME, BITIS_ZAMANI DATETIME, ACIKLAMA TEXT COLLATE TRCI
);

-- Messages of the notification window. TIP 'M' text, 'R' picture (PNG). KANAL 1 is read by
-- ap_GetMessage (YERI 'A' at login, 'P' by the timer, empty both), KANAL 2 by ap_GetMessage2, which
-- shows a message again TEKRAR_DK minutes after its last display. HEDEF 'M' customers, 'P'
-- salesmen, empty everyone; HEDEF_KOD narrows it to one customer or salesman code.
CREATE TABLE TB_REKLAM (
  INCKEYNO INTEGER PRIMARY KEY, TIP TEXT COLLATE TRCI, ACIKLAMA TEXT COLLATE TRCI, RESIM BLOB,
  KANAL INTEGER, YERI TEXT COLLATE TRCI, HEDEF TEXT COLLATE TRCI, HEDEF_KOD TEXT COLLATE TRCI,
  TEKRAR_DK INTEGER DEFAULT 0, BASLAMA_ZAMANI DATETIME, BITIS_ZAMANI DATETIME, AKTIF INTEGER DEFAULT 1
);

-- What was shown to whom: musteri_id is the customer's code for a customer login, the salesman's
-- code for a salesman login.
CREATE TABLE tb_reklamdetay (
  ID INTEGER PRIMARY KEY, reklam_id INTEGER, terminal_no INTEGER, musteri_id TEXT COLLATE TRCI,
  GOSTERIM_ZAMANI DATETIME DEFAULT (strftime('%Y-%m-%d %H:%M:%f', 'now', 'localtime'))
);
CREATE INDEX IX_REKLAMDETAY ON tb_reklamdetay (reklam_id, terminal_no, musteri_id);

-- The running text; SURE is the seconds a text stays. HEDEF and HEDEF_KOD as for TB_REKLAM.
CREATE TABLE TB_YURUYENYAZI (
  INCKEYNO INTEGER PRIMARY KEY, YAZI TEXT COLLATE TRCI, SURE INTEGER, SIRA INTEGER,
  HEDEF TEXT COLLATE TRCI, HEDEF_KOD TEXT COLLATE TRCI, AKTIF INTEGER DEFAULT 1
);

CREATE TABLE TB_KATALOG (
  INCKEYNO INTEGER PRIMARY KEY, KATALOG_ISIM TEXT COLLATE TRCI, KATALOG_ADRES TEXT COLLATE TRCI, SIRA INTEGER
);

-- Notices to salesmen; PLASIYER_KODU empty: for every salesman.
CREATE TABLE TB_PLASIYERBILDIRIM (
  INCKEYNO INTEGER PRIMARY KEY, BASLIK TEXT COLLATE TRCI, ACIKLAMA TEXT COLLATE TRCI,
  PLASIYER_KODU TEXT COLLATE TRCI, TARIH DATETIME, AKTIF INTEGER DEFAULT 1
);
