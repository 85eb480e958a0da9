-- Who cancelled an order from the order detail, and when. Kept apart from ONAYLAYAN, which stays
-- the user who gave the accounting approval: a cancel must not wipe out that record.
ALTER TABLE tb_siparis ADD COLUMN IPTAL_EDEN TEXT COLLATE TRCI;
ALTER TABLE tb_siparis ADD COLUMN IPTAL_TARIH DATETIME;
