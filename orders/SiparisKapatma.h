#pragma once
// The closing windows ("Sipariş Kapatma"): TfrmSiparisKapatma lists the open lines of one ERP
// order, of one customer or of the customer's "IPTAL" marks; TfrmMarkaSiparisKapatma those of
// all customers for one brand. "Siparişleri Kapat" closes the selected lines (SiparisKapatici).
#include "orders/AcikSatirPenceresi.h"
#include "orders/SiparisKapat.h"

namespace bakiye {

class TfrmSiparisKapatma : public TAcikSatirPenceresi {
  Q_OBJECT
 public:
  explicit TfrmSiparisKapatma(PencereBaglami baglam, QWidget* parent = nullptr);
  // An opener with a customer (a cancellation mark): the box, the check box, "Stokları Getir".
  void cariIleAc(const QString& cariKod, bool isaretler);
  void btnStoklariGetirClick() override;
  void btnSiparisleriKapatClick();
  const KapatmaSonucu& sonSonuc() const { return m_son; }

 private:
  KapatmaSonucu m_son;
};

class TfrmMarkaSiparisKapatma : public TAcikSatirPenceresi {
  Q_OBJECT
 public:
  explicit TfrmMarkaSiparisKapatma(PencereBaglami baglam, QWidget* parent = nullptr);
  QLineEdit* edtMarka() const { return m_edtMarka; }
  bool edtMarkaExit();
  void btnStoklariGetirClick() override;
  void btnSiparisleriKapatClick();
  const KapatmaSonucu& sonSonuc() const { return m_son; }

 private:
  QLineEdit* m_edtMarka;
  KapatmaSonucu m_son;
};

// The columns of both closing windows.
QVector<grid::GridColumn> kapatmaKolonlari();
// Closes `secili`, tells the user the outcome; true when every line closed.
bool kapatVeBildir(const PencereBaglami& b, const QVector<AcikSatir>& secili, int sube, bool isaretler,
                   KapatmaSonucu& sonuc);

}  // namespace bakiye
