#pragma once
// TfrmGirisEkrani (unit uListeGirisEkrani): the login window. It takes the user code and the
// password, runs the login test and turns its result into a message, another try, or the start
// of the program's work (App().GirisBasarili).
#include <QDialog>
#include <functional>
#include <memory>

namespace Ui {
class TfrmGirisEkrani;
}
class TDataListeModul;
class SifreKasasi;

class TfrmGirisEkrani : public QDialog {
  Q_OBJECT
 public:
  // `bekle` shows (true) and hides (false) the wait window while a login runs.
  explicit TfrmGirisEkrani(TDataListeModul& data, std::function<void(bool)> bekle = {}, QWidget* parent = nullptr);
  ~TfrmGirisEkrani() override;

  // The store of the remembered password (default: the operating system's); set before showing.
  void setSifreKasasi(std::unique_ptr<SifreKasasi> kasa);

  // Without a workstation profile the window tells so and ends at once (Rejected).
  int exec() override;
  bool profilVar() const { return m_profilVar; }

  int fGirisSekli = 1;  // 0 salesman workstation, 1 customer workstation
  // Asked before the login is tested: true when a newer program version waited on the update
  // server and the update wizard ran; the window then closes without a login. Set by the frame.
  std::function<bool()> YeniVersiyonVar;
  // The result of the last login test (-1 before the first).
  int sonSonuc() const { return m_sonSonuc; }

  static const QString kProfilYok;

 protected:
  void showEvent(QShowEvent* event) override;
  // Every close request (Giriş, Vazgeç, Escape, the close box) comes here: the login.
  void done(int result) override;

 private:
  void FormCreate();
  void FormShow();
  void FormClose();
  // The login test and its result; true when the window closes.
  bool GirisYap();
  void lblPortKontrolClick();
  void lblYardimClick();

  std::unique_ptr<Ui::TfrmGirisEkrani> ui;
  TDataListeModul& m_data;
  std::function<void(bool)> m_bekle;
  std::unique_ptr<SifreKasasi> m_kasa;
  bool fGirisHazir = false;     // set when shown: a login may start
  bool m_girisSuruyor = false;  // a login test is running: further close requests do nothing
  bool m_profilVar = false;
  bool m_profilDemo = false;
  QString m_profilKodu;
  int m_sonSonuc = -1;
};
