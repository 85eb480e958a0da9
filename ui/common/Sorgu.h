#pragma once
// The yes/no question window "Onay": accepted only by "Evet"; "Hayır", Escape and the close
// box reject it.
#include <QDialog>
#include <memory>

namespace Ui { class TfrmSorgu; }

class TfrmSorgu : public QDialog {
  Q_OBJECT
 public:
  explicit TfrmSorgu(QWidget* parent = nullptr);
  ~TfrmSorgu() override;

  void setMesaj(const QString& text);
  QString mesaj() const;

 private:
  std::unique_ptr<Ui::TfrmSorgu> ui;
};
