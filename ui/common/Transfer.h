#pragma once
// TfrmTransfer (unit uTransfer): the port check. It probes the database host on the presence
// service's port and on the database port and shows an "on" or an "off" picture for each, so a
// user can tell why the server cannot be reached.
#include <QDialog>
#include <memory>

namespace Ui {
class TfrmTransfer;
}

class TfrmTransfer : public QDialog {
  Q_OBJECT
 public:
  explicit TfrmTransfer(QWidget* parent = nullptr);
  ~TfrmTransfer() override;

  // Probes both ports now and shows the result.
  void PortKontrol();
  bool zemtaAcik() const { return m_zemta; }
  bool sqlAcik() const { return m_sql; }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  std::unique_ptr<Ui::TfrmTransfer> ui;
  bool m_zemta = false, m_sql = false;
};
