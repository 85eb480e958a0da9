#pragma once
// The follow-up list's two windows: TfrmTakipListesiEkle ("Takip Listesine Ekle"), which puts a
// product with the quantity wanted on the customer's list, and TfrmTakipListesi ("Takip Listesi
// Gelenler"), where the arrivals are ticked and moved into the basket. Their rules are
// TTakipListesi's.
#include "basket/TakipListesi.h"

#include <QDialog>

class QLineEdit;
class QPushButton;
namespace grid {
class Grid;
}

namespace sepet {

class TfrmTakipListesiEkle : public QDialog {
  Q_OBJECT
 public:
  TfrmTakipListesiEkle(TTakipListesi& liste, const QString& stokKodu, const QString& stokAdi, QWidget* parent = nullptr);

  void btnTakibeEkleClick();

  QLineEdit *edtStokKodu, *edtStokAdi, *numMiktar;
  QPushButton *btnTakibeEkle, *btnIptal;

 private:
  TTakipListesi& m_liste;
};

class TfrmTakipListesi : public QDialog {
  Q_OBJECT
 public:
  // `gelenler` is the arrivals query the check has opened.
  TfrmTakipListesi(TTakipListesi& liste, TStokBilgi& bilgi, db::RowSetPtr gelenler, QWidget* parent = nullptr);

  // The tick of a row, written to its entry at once.
  void onayDegistir(int row);
  void btnSepeteEkleClick();

  grid::Grid* grdTakip() const { return m_grid; }
  QPushButton *btnSepeteEkle, *btnVazgec;

 private:
  void yenile();

  TTakipListesi& m_liste;
  TStokBilgi& m_bilgi;
  grid::Grid* m_grid;
};

}  // namespace sepet
