-- The ERP's salesmen, as a transferred order's header names them (PLA_KODU): the program's
-- salesmen and staff are the ERP's.
CREATE VIEW TBLCARIPLASIYER AS
  SELECT PLASIYER_KODU, PLASIYER_ADI AS PLASIYER_ACIKLAMA FROM tb_plasiyer;
