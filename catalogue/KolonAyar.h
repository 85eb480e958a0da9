#pragma once
// TfrmKolonAyar (unit uKolonAyar), "Ayarlar": the user's column settings as check-box rows, the
// sale price column's caption and the two multipliers of the resale column. "Kaydet" writes the
// row and accepts; "İptal" closes.
#include "catalogue/KolonAyarlari.h"

#include <QDialog>

class QDoubleSpinBox;
class QLineEdit;
class QListWidget;
class QPushButton;

class TfrmKolonAyar : public QDialog {
  Q_OBJECT
 public:
  TfrmKolonAyar(db::Connection& conn, const TProgramUser& user, const TProperties& props, QWidget* parent = nullptr);

  void FormShow();  // reads the user's row into the window
  void btnKaydetClick();
  // The settings as the window holds them.
  katalog::KolonAyari ayar() const;

  QListWidget* satirlar() const { return m_liste; }
  QLineEdit* edtBaslik() const { return m_edtBaslik; }
  QDoubleSpinBox* edtCarpan() const { return m_edtCarpan; }
  QDoubleSpinBox* edtIskCarpan() const { return m_edtIskCarpan; }

 private:
  db::Connection& m_conn;
  const TProgramUser& m_user;
  const TProperties& m_props;
  katalog::KolonAyari m_okunan;
  QListWidget* m_liste;
  QLineEdit* m_edtBaslik;
  QDoubleSpinBox *m_edtCarpan, *m_edtIskCarpan;
  QPushButton *m_btnKaydet, *m_btnIptal;
};
