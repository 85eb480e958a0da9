#pragma once
// TfrmTamamlayici "Tamamlayıcı Grup Stok Tanımlama" (sales support): the complement groups on the
// left, the products of the current group on the right, each edited in the boxes under its grid.
#include <QDialog>

class QLineEdit;
class QPushButton;
class QToolButton;
namespace db {
class Connection;
}
namespace grid {
class Grid;
}

class TfrmTamamlayici : public QDialog {
  Q_OBJECT
 public:
  explicit TfrmTamamlayici(db::Connection& conn, QWidget* parent = nullptr);

  void FormShow();
  // The current group (0 when none) and its members' codes as listed.
  qint64 seciliGrup() const;
  // Moves the left grid to the group `id`; false when it is not listed.
  bool grubaGit(qint64 id);

  // ---- handlers ----
  void grdTamamlayiciRowChanged();
  void btnGrupRehberClick();  // the complement-group lookup
  void btnGrupYeniClick();
  void btnGrupKaydetClick();
  void btnGrupSilClick();
  void grdDetayRowChanged();
  void btnStokRehberClick();  // the stock lookup writes into the member being edited
  void btnUrunYeniClick();
  void btnUrunKaydetClick();
  void btnUrunSilClick();

  grid::Grid* grdTamamlayici;
  QLineEdit* edtAciklama;
  QToolButton* btnGrupRehber;
  QPushButton* btnGrupYeni;
  QPushButton* btnGrupKaydet;
  QPushButton* btnGrupSil;
  grid::Grid* grdTamamlayiciDetay;
  QLineEdit* edtStokKodu;
  QToolButton* btnStokRehber;
  QPushButton* btnUrunYeni;
  QPushButton* btnUrunKaydet;
  QPushButton* btnUrunSil;

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  void gruplariYukle(qint64 secilecek);
  void uyeleriYukle(const QString& secilecek = {});
  db::Connection& m_conn;
  bool m_gosterildi = false;
  qint64 m_duzenlenenGrup = 0;   // the group in the box (0: a new one)
  QString m_duzenlenenUye;       // the member in the box (empty: a new one)
};
