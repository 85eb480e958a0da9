#pragma once
// TfrmNetsisSifre: the password asked before a customer sees his statement ("Şifrenizi
// giriniz.."). "Tamam" lets the server compare the typed password; a wrong one is told and the
// dialog stays open, as it does for a user code without a customer card.
#include <QDialog>

class QLineEdit;
class QPushButton;
namespace db {
class Connection;
}

class TfrmNetsisSifre : public QDialog {
  Q_OBJECT
 public:
  TfrmNetsisSifre(db::Connection& conn, const QString& kullaniciKodu, int terminalNo, QWidget* parent = nullptr);

  void btnTamamClick();
  QLineEdit* edtSifre() const { return m_sifre; }
  QLineEdit* edtKullaniciAdi() const { return m_kullanici; }

 private:
  db::Connection& m_conn;
  QString m_kod;
  int m_terminal;
  QLineEdit* m_kullanici;
  QLineEdit* m_sifre;
};
