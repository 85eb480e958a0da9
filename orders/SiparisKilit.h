#pragma once
// TfrmSiparisKilit: locks the order with a password and a reason, or unlocks it with the
// password. The window receives the queue row's lock value; the password check is the server's.
#include <QDialog>
#include <memory>

class QLineEdit;
class QPlainTextEdit;
class QPushButton;
namespace Ui {
class TfrmSiparisKilit;
}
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
  ~TfrmSiparisKilit() override;

  // "Tamam": closes only when the lock or unlock went through.
  void btnTamamClick();

  QLineEdit* edtSiparisNo() const;
  QPlainTextEdit* mmKilitSebebi() const;
  QLineEdit* edtSifre() const;

 private:
  std::unique_ptr<Ui::TfrmSiparisKilit> ui;
  db::Connection& m_conn;
  QString m_kullanici;
  QString m_kilitDegeri;
  int m_siparisNo;
};

}  // namespace siparis
