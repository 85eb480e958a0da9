#pragma once
// TfrmUrunSepetListesi (caption "Stok SepetListesi"): every basket line of one product across
// customers, for salesmen ("Ürün Sepet Müşteri Listesi" of the stock list).
#include <QDialog>

class ListPage;
namespace db {
class Connection;
}
namespace grid {
class Grid;
}

namespace sepet {

class TfrmUrunSepetListesi : public QDialog {
  Q_OBJECT
 public:
  TfrmUrunSepetListesi(db::Connection& conn, const QString& stokKodu, QWidget* parent = nullptr);
  QString fStokKodu;
  void FormShow();  // runs ap_StokSepetListesi
  grid::Grid* grdListe() const;

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  db::Connection& m_conn;
  ListPage* m_liste;
};

}  // namespace sepet
