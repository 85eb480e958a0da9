#pragma once
// TfrmHataAciklama: the error text of an order whose transfer into the ERP failed, and its retry.
#include <QDialog>
#include <memory>

class QPlainTextEdit;
namespace Ui {
class TfrmHataAciklama;
}
namespace db {
class Connection;
}

namespace siparis {

class TfrmHataAciklama : public QDialog {
  Q_OBJECT
 public:
  TfrmHataAciklama(db::Connection& conn, int siparisNo, const QString& hataAciklama, QWidget* parent = nullptr);
  ~TfrmHataAciklama() override;

  // "Tekrar Dene": the order goes back to waiting, unless it has left the failed state or the ERP
  // holds a document of it meanwhile (then the user is told). The window closes either way.
  void btnTekrarDeneClick();

  QPlainTextEdit* mmHataAck() const;

 private:
  std::unique_ptr<Ui::TfrmHataAciklama> ui;
  db::Connection& m_conn;
  int m_siparisNo;
};

}  // namespace siparis
