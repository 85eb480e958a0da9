#pragma once
// The dispatch-note window (TfrmSiparisBirlestirme, "Sipariş Birleştirme"): open lines of one ERP
// order, of one customer or of the customer's "SEVK" marks; the amount of the selection; one
// dispatch note of the selected lines (IrsaliyeOlusturucu), printed by the ERP or as the order
// control sheet (KontrolFisi).
#include "orders/AcikSatirPenceresi.h"

#include <functional>

class QDateEdit;
class QLabel;

namespace bakiye {

class TfrmSiparisBirlestirme : public TAcikSatirPenceresi {
  Q_OBJECT
 public:
  TfrmSiparisBirlestirme(PencereBaglami baglam, QWidget* parent = nullptr);

  // An opener with a customer: the box, its check and "Stokları Getir".
  void cariIleAc(const QString& cariKod, bool isaretler);

  void btnStoklariGetirClick() override;
  void btnIrsaliyeOlusturClick();
  QString secilenTutarMetni() const;

  QLineEdit* edtIrsaliyeNo() const { return m_edtIrsaliyeNo; }
  QDateEdit* edtTarih() const { return m_edtTarih; }
  QCheckBox* chkBasim() const { return m_chkBasim; }
  // The own control sheet's printing (empty: the report facility's print dialog); tests look at
  // the filled report.
  std::function<void(const class KontrolFisi&)> kontrolFisiYazdir;
  // The last dispatch note made (tests).
  const IrsaliyeSonucu& sonSonuc() const { return m_son; }

 protected:
  void secimDegisti() override;
  void siparisCarisiBulundu(const QString& cari) override;

 private:
  void sifirla();
  QLineEdit* m_edtIrsaliyeNo;
  QLineEdit* m_edtSeri;
  QDateEdit* m_edtTarih;
  QCheckBox* m_chkBasim;
  QLabel* m_lblTutar = nullptr;
  IrsaliyeSonucu m_son;
};

// Opens the window modally for `cariKod` (empty: an empty window) and frees it.
void siparisBirlestirmeAc(const PencereBaglami& baglam, const QString& cariKod, bool isaretler, QWidget* parent);

}  // namespace bakiye
