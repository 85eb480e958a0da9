#pragma once
// TfrmMusteriBilgi ("Müşteri Bilgileri", Ctrl+X, salesmen only): the telephone, title, address,
// province and district of the customer the program works for, read-only.
#include <QDialog>
#include <memory>

class TProgramUser;
namespace Ui {
class TfrmMusteriBilgi;
}

class TfrmMusteriBilgi : public QDialog {
  Q_OBJECT
 public:
  explicit TfrmMusteriBilgi(const TProgramUser& user, QWidget* parent = nullptr);
  ~TfrmMusteriBilgi() override;

  void FormShow();  // fills the boxes from the user context
  Ui::TfrmMusteriBilgi& arayuz() { return *ui; }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  std::unique_ptr<Ui::TfrmMusteriBilgi> ui;
  const TProgramUser& m_user;
};
