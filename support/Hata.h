#pragma once
// TfrmHata: the error report window. Shows what the application's error handler caught and lets
// the user mail the report to the maker ("Hata Gönder"), save it as an HTML file ("Kaydet"), go
// on working ("Devam") or end the program ("Çıkış").
#include "support/DestekAyarlari.h"
#include "support/HataSayfasi.h"

#include <QDialog>
#include <functional>

class QLineEdit;
class QPlainTextEdit;
class QPushButton;

class TfrmHata : public QDialog {
  Q_OBJECT
 public:
  explicit TfrmHata(QWidget* parent = nullptr);

  // Input fields, set by the error handler before the window is shown.
  QString fSenderClassName, fClassName, fCaption, fVersion, fHata;
  // Who and where: option Company and the current customer (set by the error handler).
  QString company, cariKodu, cariIsim;
  HataPostaAyarlari posta;  // where "Hata Gönder" mails to (from the settings)

  // The save dialog: returns the chosen file, empty when cancelled (replaced by tests).
  std::function<QString()> dosyaSec;
  // "Çıkış": ends the session and the program (the main window gives it).
  std::function<void()> cikis;
  bool cikisIstendi() const { return m_cikis; }

  void FormShow();
  void btnPOSTAClick();
  void btnKAYDETClick();
  void btnDEVAMClick();
  void btnExitClick();

  // The report page as it is now.
  QStringList sayfa() const;

  QLineEdit *edtZAMAN, *edtBASLIK, *edtSINIF, *edtGONDEREN, *edtVersiyon;
  QPlainTextEdit* memHATA;
  QPushButton *btnPOSTA, *btnKAYDET, *btnExit, *btnDEVAM;

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  QString varsayilanDosyaSec();
  bool m_cikis = false;
};
