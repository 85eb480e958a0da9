// The main window's support services: the error report's exit, the program update with the
// version timer, the request note and the supplier board.
#include "app/ListeMain.h"

#include "catalogue/AramaSayfasi.h"
#include "core/AppContext.h"
#include "core/DataListeModul.h"
#include "core/ProgramUser.h"
#include "core/Properties.h"
#include "core/Utilities.h"
#include "support/DestekAyarlari.h"
#include "support/GuncellemeSihirbazi.h"
#include "support/IstekSikayet.h"
#include "support/Tedarikci.h"
#include "support/VersiyonKontrol.h"
#include "ui/common/Prompter.h"

#include <QApplication>

void TfrmListeMain::HataCikisi() {
  // The session ends on the server before the program ends; a logout that fails changes nothing
  // about ending.
  if (App().GirisBasarili && m_data) {
    try {
      m_data->Logout();
    } catch (const std::exception&) {
    }
  }
  App().GirisBasarili = false;
  // Every window goes, so the program ends even when the error came from inside another window.
  close();
  QApplication::closeAllWindows();
}

bool TfrmListeMain::GuncellemeSihirbazi() {
  Guncelleyici guncelleyici(GuncellemeAyarlariOku(*m_props), programFolder(), ProgramVersiyonu());
  TGuncellemeSihirbazi sihirbaz(guncelleyici, this);
  execModal(sihirbaz);
  if (!sihirbaz.yenidenBaslatildi()) return true;
  ProgramiBitir();  // the updated program starts once this one has ended
  return false;
}

bool TfrmListeMain::YoneticiyeBirak(const QString& yeniVersiyon) {
  if (!YoneticiGuncellemesi(m_props->programFolder())) return false;
  MesajGoster(YoneticiGuncellemesiMesaji(yeniVersiyon, ProgramVersiyonu()), mtDikkat);
  return true;
}

bool TfrmListeMain::GirisOncesiGuncelleme() {
  GuncellemeAyarlari ayarlar = GuncellemeAyarlariOku(*m_props);
  if (ayarlar.sunucu.isEmpty()) return false;
  ayarlar.zamanAsimiSn = 5;  // an unreachable update server must not hold up the login for long
  Guncelleyici kontrol(ayarlar, programFolder(), ProgramVersiyonu());
  if (kontrol.Kontrol() != Guncelleyici::YeniSurum) return false;
  if (YoneticiyeBirak(kontrol.tanim().versiyon)) return false;  // the login goes on with this version
  GuncellemeSihirbazi();  // whatever it ends in, the login has not happened: the program ends
  return true;
}

void TfrmListeMain::TimerVersiyonKontrolTimer() {
  TimerVersiyonKontrol.stop();
  if (!m_data) return;
  // A database error goes on to the application's handler; the timer then stays off.
  const QString gereken = GerekenVersiyon(m_data->dbSirket);
  if (!VersiyonFarkli(gereken, ProgramVersiyonu())) {
    TimerVersiyonKontrol.start();
    return;
  }
  // A packaged copy keeps working; the timer stays off, so the user is told once.
  if (YoneticiyeBirak(gereken)) return;
  MesajGoster(QStringLiteral("Uygulamada yeni versiyon güncellemesi yapılacak.."), mtDikkat);
  if (!GuncellemeSihirbazi()) return;
  close();  // the usual close: the user may still answer "Hayır" and keep working
}

void TfrmListeMain::btnIstekSikayetClick() {
  if (!m_data) return;
  TfrmIstekSikayet frm(m_data->dbSirket, *m_user, this);
  execModal(frm);
}

bool TfrmListeMain::TedarikciListesiGoster() {
  if (!m_data) return false;
  TfrmTedarikci frm(m_data->dbSirket, this);
  connect(&frm, &TfrmTedarikci::markaSecildi, this, &TfrmListeMain::TedarikciSecildi);
  return execModal(frm) == QDialog::Accepted;
}

void TfrmListeMain::TedarikciSecildi(const QString& marka) {
  if (m_arama) m_arama->tedarikciSecildi(marka);  // the brand box takes it and the search runs
}
