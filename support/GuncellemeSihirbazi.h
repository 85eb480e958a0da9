#pragma once
// The update wizard "Program Güncelleme": checks the update server by itself, shows the current
// and the new version with the release's components, what is new and its licence (when the
// release carries them; the licence must be accepted), downloads the files with a progress bar
// for the file and one for all, installs them and restarts into the new program. Every step goes
// into UPDATE.LOG in the program folder, which "View in Notepad" opens.
#include "support/Guncelleyici.h"

#include <QWizard>
#include <functional>

class QLabel;
class QListWidget;
class QPlainTextEdit;
class QProgressBar;
class QRadioButton;

class TGuncellemeSihirbazi : public QWizard {
  Q_OBJECT
 public:
  explicit TGuncellemeSihirbazi(Guncelleyici& guncelleyici, QWidget* parent = nullptr);

  enum Sayfa { sKontrol, sNotlar, sLisans, sIndirme, sTamam };

  // Starts the updated program once this one has ended (replaced by tests).
  std::function<void()> yenidenBaslat;
  // Opens a text file in the system's editor ("View in Notepad"; replaced by tests).
  std::function<void(const QString&)> dosyaAc;
  QString logDosyasi() const;
  bool yenidenBaslatildi() const { return m_yenidenBaslatildi; }

  void Kontrol();   // the check of the first page (runs by itself when the wizard is shown)
  void Indir();     // the download page's work (runs by itself when the page is entered)
  Guncelleyici::Durum durum() const { return m_durum; }
  QString durumMetni() const;   // what the current page tells the user
  bool indirildi() const { return m_indirildi; }

  QLabel *lblKontrol, *lblIndirme;
  QListWidget *lstBilesenler, *lstDosyalar;
  QPlainTextEdit *memNotlar, *memLisans;
  QRadioButton *rdoKabul, *rdoRet;
  QProgressBar *prgDosya, *prgToplam;

  static void ProgramiYenidenBaslat();  // the default restart

 protected:
  int nextId() const override;
  void showEvent(QShowEvent* e) override;
  void done(int result) override;

 private:
  void logla(const QString& satir);
  Guncelleyici& m_g;
  Guncelleyici::Durum m_durum = Guncelleyici::BaglantiYok;
  bool m_kontrolEdildi = false, m_indirildi = false, m_iptal = false, m_yenidenBaslatildi = false;
};
