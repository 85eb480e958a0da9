#pragma once
// The update wizard "Program Güncelleme": checks the update server by itself, shows the current
// and the new version, downloads the files with a progress bar for the file and one for all,
// installs them and restarts into the new program.
#include "support/Guncelleyici.h"

#include <QWizard>
#include <functional>

class QLabel;
class QListWidget;
class QProgressBar;

class TGuncellemeSihirbazi : public QWizard {
  Q_OBJECT
 public:
  explicit TGuncellemeSihirbazi(Guncelleyici& guncelleyici, QWidget* parent = nullptr);

  enum Sayfa { sKontrol, sIndirme, sTamam };

  // Starts the updated program once this one has ended (replaced by tests).
  std::function<void()> yenidenBaslat;
  bool yenidenBaslatildi() const { return m_yenidenBaslatildi; }

  void Kontrol();   // the check of the first page (runs by itself when the wizard is shown)
  void Indir();     // the download page's work (runs by itself when the page is entered)
  Guncelleyici::Durum durum() const { return m_durum; }
  QString durumMetni() const;   // what the current page tells the user
  bool indirildi() const { return m_indirildi; }

  QLabel *lblKontrol, *lblIndirme;
  QListWidget* lstDosyalar;
  QProgressBar *prgDosya, *prgToplam;

  static void ProgramiYenidenBaslat();  // the default restart

 protected:
  void showEvent(QShowEvent* e) override;
  void done(int result) override;

 private:
  Guncelleyici& m_g;
  Guncelleyici::Durum m_durum = Guncelleyici::BaglantiYok;
  bool m_kontrolEdildi = false, m_indirildi = false, m_iptal = false, m_yenidenBaslatildi = false;
};
