#pragma once
// The message window: a picture by kind, the message, "Tamam" and a copy button.
#include <QDialog>
#include <memory>

namespace Ui { class TfrmUyari; }
class QLabel;

class TfrmUyari : public QDialog {
  Q_OBJECT
 public:
  explicit TfrmUyari(QWidget* parent = nullptr);
  ~TfrmUyari() override;

  // Puts the text into lblMesaj and shows the picture of `kind` (0 positive, 1 attention,
  // 2 warning; other kinds no picture).
  void setMesaj(const QString& text, int kind);
  QString mesaj() const;

 private:
  void btnCopyClick();
  std::unique_ptr<Ui::TfrmUyari> ui;
};
