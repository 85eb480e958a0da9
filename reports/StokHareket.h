#pragma once
// The stock movement windows: the movements of one product in one year, all of them
// (TfrmTumStokHareket, "Stok Hareket") or those with one account of the customer's linked
// accounts (TfrmStokHareket, "Cari Bazda Stok Hareket"), and the detail of one movement line for
// salesmen (TFrmStokHareketDetay, "Stok Hareket Detay").
//
// The year box holds the keys of TB_STOKTABLO; only a key read from there is ever sent, and the
// server refuses any other. Reading goes through the functions of namespace stokhareket, which
// tests call without a window.
#include "core/db/RowSet.h"

#include <QDialog>
#include <QVector>

class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QWidget;
class TProgramUser;
class TProperties;
namespace db {
class Connection;
}
namespace grid {
class Grid;
class GridRow;
}

namespace stokhareket {

struct Yil {
  QString sirket;  // the year's key, what the procedures receive
  int yil = 0;     // what the user sees
};
// The years of stock data, newest first.
QVector<Yil> Yillar(db::Connection& conn);
// The accounts of the customer's linked group in the server's order; the customer's own code
// alone when he has none.
QStringList BagliCariler(db::Connection& conn, const QString& ayniCari, const QString& cariKodu);
QString CariIsmi(db::Connection& conn, const QString& cariKodu);
// The product's former code; empty when it has none.
QString OncekiKod(db::Connection& conn, const QString& stokKodu);
// The movements of `stokKodu` in the year whose key is `yil` (with account `cariKod`; empty: the
// general window). A key that is not one of `yillar` is refused with std::invalid_argument before
// anything is sent. `plasiyerKodu` empty: NULL.
db::RowSetPtr Hareketler(db::Connection& conn, const QString& stokKodu, const QString& cariKod, const QString& yil,
                         const QVector<Yil>& yillar, const QString& plasiyerKodu);

}  // namespace stokhareket

// What both list windows share: the product, the previous-code switch, the year box and the grid.
class TStokHareketPenceresi : public QDialog {
  Q_OBJECT
 public:
  QString fStokKodu;
  QString fStokAdi;
  bool fGercekKod = true;

  // Fills the boxes and reads the rows (the show handler; tests call it directly).
  virtual void FormShow() = 0;
  // Reads the rows of the chosen year again; nothing when no year is chosen.
  virtual void Yukle() = 0;
  // "Önceki kodu ile sorgula".
  void btnOncekiKodClick();
  // A double-click on a row: the detail window, for salesmen only.
  void grdHareketDblClick();
  // The detail window; replaceable in tests. Gets the focused row.
  std::function<void(const grid::GridRow&)> detayAc;

  grid::Grid* grid() const { return m_grid; }
  QComboBox* cmbYil() const { return m_cmbYil; }
  QLineEdit* edtStokKodu() const { return m_edtStokKodu; }
  QLineEdit* edtOncekiKod() const { return m_edtOncekiKod; }
  const QVector<stokhareket::Yil>& yillar() const { return m_yillar; }
  // The code the rows are read for: the product's or its former one.
  QString kullanilanKod() const;

 protected:
  TStokHareketPenceresi(db::Connection& conn, const TProgramUser& user, QWidget* parent);
  void showEvent(QShowEvent* e) override;
  // Steps common to both windows: the code boxes, the years, the previous code.
  void ortakDoldur();
  QString plasiyerKodu() const;
  QString seciliYil() const;

  db::Connection& m_conn;
  const TProgramUser& m_user;
  QVector<stokhareket::Yil> m_yillar;
  QLineEdit* m_edtStokKodu;
  QLineEdit* m_edtOncekiKod;
  QComboBox* m_cmbYil;
  QPushButton* m_btnOncekiKod;
  grid::Grid* m_grid;
  QWidget* m_ust;  // the row of boxes above the grid
  bool m_gosterildi = false;
};

class TfrmTumStokHareket : public TStokHareketPenceresi {
  Q_OBJECT
 public:
  TfrmTumStokHareket(db::Connection& conn, const TProgramUser& user, QWidget* parent = nullptr);
  void FormShow() override;
  void Yukle() override;

 private:
  QPlainTextEdit* m_edtStokAdi;
};

class TfrmStokHareket : public TStokHareketPenceresi {
  Q_OBJECT
 public:
  TfrmStokHareket(db::Connection& conn, const TProgramUser& user, const TProperties& props, QWidget* parent = nullptr);
  void FormShow() override;
  void Yukle() override;
  // An account was picked: its name follows it, then the rows are read.
  void cmbCariKodClick();
  QComboBox* cmbCariKod() const { return m_cmbCariKod; }
  QLineEdit* edtCariIsim() const { return m_edtCariIsim; }

 private:
  const TProperties& m_props;
  QLineEdit* m_edtStokAdi;
  QComboBox* m_cmbCariKod;
  QLineEdit* m_edtCariIsim;
};

class TFrmStokHareketDetay : public QDialog {
  Q_OBJECT
 public:
  TFrmStokHareketDetay(const grid::GridRow& row, QWidget* parent = nullptr);
  // The text of a field's box by its field name ("STHAR_NF" ...).
  QString alan(const QString& field) const;

 private:
  QHash<QString, QLineEdit*> m_alanlar;
};

// Opens the general or the customer window for a product, modally (the callers: the stock list's
// menu and the equivalents window).
void StokHareketGoster(db::Connection& conn, const TProgramUser& user, const QString& stokKodu, const QString& stokAdi,
                       QWidget* parent);
void CariStokHareketGoster(db::Connection& conn, const TProgramUser& user, const TProperties& props,
                           const QString& stokKodu, const QString& stokAdi, QWidget* parent);
