#pragma once
// "Ziyaret / Tahsilat Formu": one customer's visit of one day with its entry and exit time and
// notes, and the collections of that day, entered and deleted here with their count, total and
// weighted due date in the status bar.
#include "account/Tahsilat.h"
#include "account/Yaslandirma.h"

#include <QDialog>
#include <memory>

class QComboBox;
class QDateEdit;
class QDateTimeEdit;
class QLabel;
class QLineEdit;
class QToolButton;
class TProgramUser;
class TProperties;
namespace grid {
class Grid;
}

class TfrmTahsilat : public QDialog {
  Q_OBJECT
 public:
  TfrmTahsilat(db::Connection& conn, const TProgramUser& user, const TProperties& props, QWidget* parent = nullptr);

  // ---- input, set by the caller ----
  QString fCariKod, fCariIsim;
  QDate fdate;

  RaporGosterici raporGoster;  // the aging report's preview (tests replace it)

  // ---- handlers ----
  void FormShow();
  void btnKaydetClick();
  void mmKayitSilClick();
  void cmbTahsilatSekliChange();
  void btnYaslandirmaClick();
  void done(int r) override;  // the close: the visit row is saved here

  // ---- what the user sees ----
  QComboBox* cmbTahsilatSekli() const { return m_sekil; }
  QDateEdit* dtVade() const { return m_vade; }
  QLineEdit* numTutar() const { return m_tutar; }
  QLineEdit* edtNot() const { return m_not; }
  QDateTimeEdit* cikisTarih() const { return m_cikis; }
  QLineEdit* edtNotlar() const { return m_notlar; }
  grid::Grid* grdTahsilat() const { return m_grid; }
  QString ortalamaVade() const;
  QString toplam() const;
  QString belgeAdedi() const;
  const ZiyaretTahsilat* ziyaret() const { return m_ziyaret.get(); }

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  void girisiTemizle();
  void listeyiGoster();

  db::Connection& m_conn;
  const TProgramUser& m_user;
  const TProperties& m_props;
  std::unique_ptr<ZiyaretTahsilat> m_ziyaret;
  QLineEdit *m_cariKod, *m_cariAdi;
  QComboBox* m_sekil;
  QDateEdit* m_vade;
  QLineEdit *m_tutar, *m_not;
  grid::Grid* m_grid;
  QDateTimeEdit *m_giris, *m_cikis;
  QLineEdit* m_notlar;
  QLabel *m_lblOrtVade, *m_lblToplam, *m_lblAdet;
  bool m_gosterildi = false;
};
