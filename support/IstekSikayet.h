#pragma once
// TfrmIstekSikayet "İstek Öneri Bildirimi": the user writes a request or suggestion, which is
// stored for the distributor's staff.
#include <QDialog>

class QPlainTextEdit;
class QPushButton;
class TProgramUser;
namespace db {
class Connection;
}

// Stores a note: the current customer's account, who wrote it (the customer, or the salesman
// working for him) and the text. Throws db::DbError.
void IstekKaydet(db::Connection& conn, const TProgramUser& user, const QString& metin);

class TfrmIstekSikayet : public QDialog {
  Q_OBJECT
 public:
  TfrmIstekSikayet(db::Connection& conn, const TProgramUser& user, QWidget* parent = nullptr);

  void btnGonderClick();

  QPlainTextEdit* memNote;
  QPushButton *btnGonder, *btnIptal;

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  db::Connection& m_conn;
  const TProgramUser& m_user;
};
