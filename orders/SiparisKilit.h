#pragma once
// TfrmSiparisKilit: locks the order with a password and a reason, or unlocks it with the
// password. The window receives the queue row's lock value; the password check is the server's.
#include <QDialog>

class QLineEdit;
class QPlainTextEdit;
class QPushButton;
namespace db {
class Connection;
}

namespace siparis {

class TfrmSiparisKilit : public QDialog {
  Q_OBJECT
 public:
  static constexpr int kSebepUzunlugu = 150;

  TfrmSiparisKilit(db::Connection& conn, const QString& kullanici, const QString& kilitDegeri, int siparisNo,
                   const QString& kilitAciklama, QWidget* parent = nullptr);

  // "Tamam": closes only when the lock or unlock went through.
  void btnTamamClick();

  QLineEdit* edtSiparisNo() const { return m_edtSiparisNo; }
  QPlainTextEdit* mmKilitSebebi() const { return m_mmSebep; }
  QLineEdit* edtSifre() const { return m_edtSifre; }
  QPushButton* btnTamam() const { return m_btnTamam; }
  QPushButton* btnIptal() const { return m_btnIptal; }

 private:
  db::Connection& m_conn;
  QString m_kullanici;
  QString m_kilitDegeri;
  int m_siparisNo;
  QLineEdit* m_edtSiparisNo;
  QPlainTextEdit* m_mmSebep;
  QLineEdit* m_edtSifre;
  QPushButton* m_btnTamam;
  QPushButton* m_btnIptal;
};

}  // namespace siparis
