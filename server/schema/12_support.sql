-- Requests and suggestions the dealers and salesmen write for the distributor's staff
-- (CARI_KOD: the customer account; KAYITID: who wrote it, the customer or the salesman).
CREATE TABLE TB_ISTEKSIKAYET (
  ID INTEGER PRIMARY KEY AUTOINCREMENT,
  CARI_KOD TEXT COLLATE TRCI, KAYITID TEXT COLLATE TRCI, MESSAGE TEXT,
  TARIH DATETIME DEFAULT (datetime('now', 'localtime'))
);
