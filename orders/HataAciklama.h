#pragma once
// TfrmHataAciklama: the error text of an order whose transfer into the ERP failed, and its retry.
#include <QDialog>

class QPlainTextEdit;
class QPushButton;
namespace db {
class Connection;
}

namespace siparis {

class TfrmHataAciklama : public QDialog {
  Q_OBJECT
 public:
  TfrmHataAciklama(db::Connection& conn, int siparisNo, const QString& hataAciklama, QWidget* parent = nullptr);

  // "Tekrar Dene": the order goes back to waiting, unless it has left the failed state or the ERP
  // holds a document of it meanwhile (then the user is told). The window closes either way.
  void btnTekrarDeneClick();

  QPlainTextEdit* mmHata() const { return m_mmHata; }
  QPushButton* btnTekrarDene() const { return m_btnTekrar; }
  QPushButton* btnIptal() const { return m_btnIptal; }

 private:
  db::Connection& m_conn;
  int m_siparisNo;
  QPlainTextEdit* m_mmHata;
  QPushButton* m_btnTekrar;
  QPushButton* m_btnIptal;
};

}  // namespace siparis
