#include "support/DestekKontrolcu.h"

#include "core/Oturum.h"
#include "core/Properties.h"
#include "core/Utilities.h"
#include "support/DestekAyarlari.h"
#include "support/GuncellemeSihirbazi.h"
#include "support/Guncelleyici.h"
#include "support/IstekSikayet.h"
#include "support/Tedarikci.h"
#include "support/VersiyonKontrol.h"
#include "ui/common/Cerceve.h"
#include "ui/common/Prompter.h"

#include <QToolButton>

bool GuncellemeyiCalistir(const TProperties& props, QWidget* ust) {
  Guncelleyici guncelleyici(GuncellemeAyarlariOku(props), programFolder(), ProgramVersiyonu());
  TGuncellemeSihirbazi sihirbaz(guncelleyici, ust);
  execModal(sihirbaz);
  return sihirbaz.yenidenBaslatildi();
}

bool YoneticiyeBirak(const TProperties& props, const QString& yeniVersiyon) {
  if (!YoneticiGuncellemesi(props.programFolder())) return false;
  MesajGoster(YoneticiGuncellemesiMesaji(yeniVersiyon, ProgramVersiyonu()), mtDikkat);
  return true;
}

bool GirisOncesiGuncelleme(const TProperties& props, QWidget* ust) {
  GuncellemeAyarlari ayarlar = GuncellemeAyarlariOku(props);
  if (ayarlar.sunucu.isEmpty()) return false;
  ayarlar.zamanAsimiSn = 5;  // an unreachable update server must not hold up the login for long
  Guncelleyici kontrol(ayarlar, programFolder(), ProgramVersiyonu());
  if (kontrol.Kontrol() != Guncelleyici::YeniSurum) return false;
  if (YoneticiyeBirak(props, kontrol.tanim().versiyon)) return false;  // the login goes on with this version
  GuncellemeyiCalistir(props, ust);  // whatever it ends in, the login has not happened: the program ends
  return true;
}

TDestekKontrolcu::TDestekKontrolcu(TCerceve& cerceve) : TKontrolcu(cerceve) {
  TimerVersiyonKontrol.setInterval(600000);
  connect(&TimerVersiyonKontrol, &QTimer::timeout, this, &TDestekKontrolcu::TimerVersiyonKontrolTimer);
}

void TDestekKontrolcu::kur() {
  connect(cerceve().bul<QToolButton>("btnIstekSikayet"), &QToolButton::clicked, this,
          &TDestekKontrolcu::btnIstekSikayetClick);
}

void TDestekKontrolcu::TimerVersiyonKontrolTimer() {
  TimerVersiyonKontrol.stop();
  // A database error goes on to the application's handler; the timer then stays off.
  const QString gereken = GerekenVersiyon(oturum().dbSirket());
  if (!VersiyonFarkli(gereken, ProgramVersiyonu())) {
    TimerVersiyonKontrol.start();
    return;
  }
  // A packaged copy keeps working; the timer stays off, so the user is told once.
  if (YoneticiyeBirak(oturum().props(), gereken)) return;
  MesajGoster(QStringLiteral("Uygulamada yeni versiyon güncellemesi yapılacak.."), mtDikkat);
  if (GuncellemeyiCalistir(oturum().props(), &cerceve())) {
    cerceve().programiBitir();  // the updated program starts once this one has ended
    return;
  }
  cerceve().close();  // the usual close: the user may still answer "Hayır" and keep working
}

void TDestekKontrolcu::btnIstekSikayetClick() {
  TfrmIstekSikayet frm(oturum().dbSirket(), oturum().user(), &cerceve());
  execModal(frm);
}

bool TDestekKontrolcu::TedarikciListesiGoster() {
  TfrmTedarikci frm(oturum().dbSirket(), &cerceve());
  connect(&frm, &TfrmTedarikci::markaSecildi, this, &TDestekKontrolcu::tedarikciSecildi);
  return execModal(frm) == QDialog::Accepted;
}
