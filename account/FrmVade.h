#pragma once
// "Vade Tarihi Hesaplama": the amount-weighted average due date of payments typed one by one,
// with the running total, average days and average date per row. Works in memory only.
#include "account/VadeHesabi.h"

#include <QDialog>

class QDateEdit;
class QLineEdit;
class QPushButton;
class QStandardItemModel;
class QTableView;

class TFrmVade : public QDialog {
  Q_OBJECT
 public:
  explicit TFrmVade(QWidget* parent = nullptr);

  // ---- handlers ----
  void FormShow();
  void numTutarExit();        // leaving "Tutar": adds the payment when its amount is above 0
  void mnSatirSilClick();     // "Satır Sil" on the focused row
  void btnBazDegistirClick(); // "Baz Tarih Değiştir"
  void dtBAZExit();           // leaving the base date after "Baz Tarih Değiştir"
  void btnTemizleClick();

  // ---- what the user sees ----
  QDateEdit* dtBAZ() const { return m_baz; }
  QDateEdit* dtVade() const { return m_vade; }
  QLineEdit* numTutar() const { return m_tutar; }
  QTableView* grdVade() const { return m_grid; }
  QString ortGun() const;
  QString ortVade() const;
  QString toplam() const;
  const VadeTablosu& tablo() const { return m_tablo; }

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;

 private:
  void tabloyuGoster();

  VadeTablosu m_tablo;
  QDateEdit *m_baz, *m_vade;
  QLineEdit* m_tutar;
  QLineEdit *m_ortGun, *m_ortVade, *m_toplam;
  QTableView* m_grid;
  QStandardItemModel* m_model;
  bool m_bazDegisiyor = false;
};
