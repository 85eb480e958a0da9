#pragma once
// TfrmStokMuadil "Muadil Stok Tanımlama" (sales support): a quick product search, and from its
// selected rows a new equivalence group or their leaving of their groups.
#include <QDialog>

class QComboBox;
class QLineEdit;
class QPushButton;
class QAction;
namespace db {
class Connection;
}
namespace grid {
class Grid;
}

class TfrmStokMuadil : public QDialog {
  Q_OBJECT
 public:
  explicit TfrmStokMuadil(db::Connection& conn, QWidget* parent = nullptr);

  void FormShow();  // the brands and the first search (once)
  void btnBulClick();
  void mnMuadilYapClick();
  void mnMuadilCikarClick();
  // The product codes of the selected rows (the second column), in the grid's order.
  QStringList seciliKodlar() const;

  QLineEdit* edtHizliArama;
  QComboBox* cmbMarka;
  QLineEdit* edtMuadilId;
  QPushButton* btnBul;
  grid::Grid* grdStokMuadil;
  QAction* mnMuadilYap;
  QAction* mnMuadilCikar;

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  db::Connection& m_conn;
  bool m_gosterildi = false;
};
