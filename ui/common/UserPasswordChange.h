#pragma once
// TfrmUserPasswordChange (unit uUserPasswordChange): a customer changes the password of his
// terminal, a salesman his own. Forced (Zorunlu) right after a login with the initial password:
// then only a successful change closes the window.
#include <QDialog>
#include <memory>

namespace Ui {
class TfrmUserPasswordChange;
}
namespace db {
class Connection;
}
class TProgramUser;

class TfrmUserPasswordChange : public QDialog {
  Q_OBJECT
 public:
  // Works on the company connection and the process-wide user unless others are given.
  explicit TfrmUserPasswordChange(QWidget* parent = nullptr, db::Connection* connection = nullptr,
                                  TProgramUser* user = nullptr);
  ~TfrmUserPasswordChange() override;

  bool Zorunlu = false;

 protected:
  void showEvent(QShowEvent* event) override;
  // İptal, Escape and the close box end here: refused while the change is forced.
  void done(int result) override;

 private:
  void btnTamamClick();
  std::unique_ptr<Ui::TfrmUserPasswordChange> ui;
  db::Connection* m_connection;
  TProgramUser* m_user;
};
