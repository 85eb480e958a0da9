#pragma once
// TfrmRobot "Robot Kelime Kayıtları" (sales support): the search dictionary, a correct word and
// its common misspellings. A record form: the dark "İşlemler" panel with "Kayıt Ekle", "Kayıt
// Sil", "Kaydet" and "Vazgeç" on the left, the entry's two boxes and the list on the right.
#include <QColor>
#include <QDialog>

class QLineEdit;
class QPushButton;
namespace db {
class Connection;
}
namespace grid {
class Grid;
}

class TfrmRobot : public QDialog {
  Q_OBJECT
 public:
  // `renk` is the main window's colour.
  TfrmRobot(db::Connection& conn, const QColor& renk, QWidget* parent = nullptr);

  void FormShow();  // the list, and a new entry
  void btnKayitEkleClick();
  void btnKayitSilClick();
  void btnKaydetClick();
  void btnVazgecClick();
  // The word box was left: the entry of that word, or a new one with it.
  void edtDogruKelimeExit();
  void grdRobotDblClick();

  qint64 duzenlenenKayit() const { return m_key; }  // 0: a new entry

  QPushButton* btnKayitEkle;
  QPushButton* btnKayitSil;
  QPushButton* btnKaydet;
  QPushButton* btnVazgec;
  QLineEdit* edtDogruKelime;
  QLineEdit* edtYanlisKelimeler;
  grid::Grid* grdRobot;

 protected:
  void showEvent(QShowEvent* e) override;
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  void listeyiYukle();
  void yeniKayit(const QString& kelime = {});
  // Fills the boxes from the entry of `key`; false when it is gone.
  bool kayitAc(qint64 key);
  db::Connection& m_conn;
  bool m_gosterildi = false;
  qint64 m_key = 0;
  QString m_kayitliKelime;  // the stored word of the entry being edited
  QString m_kayitliYanlis;
};
