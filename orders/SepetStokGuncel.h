#pragma once
// The line dialog of the order detail (TfrmSepetStokGuncel, "Stok Güncelleme"): the product's
// data, and the quantity and six discounts of one order line to change.
#include "orders/SiparisDetayIslem.h"

#include <QDialog>
#include <array>

class QLineEdit;
class QPushButton;

namespace siparis {

// What the dialog shows of the line.
struct StokGuncelSatiri {
  int siparisNo = 0;
  int inckeyno = 0;
  QString stokKodu, stokAdi;
  double brutFiyat = 0, stokBakiye = 0, koliAdedi = 0;
  SatirDegerleri degerler;
};

class TfrmSepetStokGuncel : public QDialog {
  Q_OBJECT
 public:
  // `iskontoKilitli`: option SiparisIskontoDegistiremesin, the discount boxes are disabled.
  TfrmSepetStokGuncel(SiparisDetayIslem& islem, StokGuncelSatiri satir, bool iskontoKilitli,
                      QWidget* parent = nullptr);

  // "Güncelle": a refused box keeps the dialog open with its message; otherwise the line is
  // written and the dialog closes, telling the user when the write failed or was refused.
  void btnGuncelleClick();
  // What "Güncelle" came to (Tamam also when the dialog was cancelled).
  const YazmaSonucu& sonuc() const { return m_sonuc; }

  QLineEdit* edtMiktar() const { return m_miktar; }
  QLineEdit* edtIsk(int i) const { return m_isk[i - 1]; }  // 1..6
  QPushButton* btnGuncelle() const { return m_btnGuncelle; }

 private:
  SiparisDetayIslem& m_islem;
  StokGuncelSatiri m_satir;
  QLineEdit* m_miktar = nullptr;
  std::array<QLineEdit*, 6> m_isk{};
  QPushButton* m_btnGuncelle = nullptr;
  YazmaSonucu m_sonuc;
};

}  // namespace siparis
