#pragma once
// TfrmTusBilgi: the list of the program's keyboard shortcuts. The second list (the salesman's
// shortcuts) is shown to salesmen only.
#include <QDialog>
#include <memory>

namespace Ui {
class TfrmTusBilgi;
}

class TfrmTusBilgi : public QDialog {
  Q_OBJECT
 public:
  TfrmTusBilgi(bool plasiyer, QWidget* parent = nullptr);
  ~TfrmTusBilgi() override;

  static QString GenelKisayollar();
  static QString PlasiyerKisayollari();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  std::unique_ptr<Ui::TfrmTusBilgi> ui;
  bool m_plasiyer;
};
