#pragma once
// The support feature's wiring into the main window: "İstek Öneri", the supplier board that the
// search asks for, the ten-minute version check with the update wizard.
#include "ui/common/Kontrolcu.h"

#include <QTimer>

class TProperties;
class QWidget;

// Runs the update wizard over `ust`; true when the program was updated and must end so that the
// new one can start.
bool GuncellemeyiCalistir(const TProperties& props, QWidget* ust);
// A packaged copy (or one the user cannot write) is updated by the administrator: tells the user
// so, with both versions, and gives true; false for a copy that updates itself.
bool YoneticiyeBirak(const TProperties& props, const QString& yeniVersiyon);
// Before the login: true when the update server offers a newer version (the wizard then ran and
// the program ends whatever it ended in).
bool GirisOncesiGuncelleme(const TProperties& props, QWidget* ust);

class TDestekKontrolcu : public TKontrolcu {
  Q_OBJECT
 public:
  explicit TDestekKontrolcu(TCerceve& cerceve);

  void kur() override;
  void baslangicTamam() override { TimerVersiyonKontrol.start(); }
  void kapat() override { TimerVersiyonKontrol.stop(); }

  void btnIstekSikayetClick();
  // Opens the supplier board; true when a brand was chosen (tedarikciSecildi then carried it).
  bool TedarikciListesiGoster();
  void TimerVersiyonKontrolTimer();
  QTimer& timerVersiyonKontrol() { return TimerVersiyonKontrol; }

 signals:
  void tedarikciSecildi(const QString& marka);

 private:
  QTimer TimerVersiyonKontrol;
};
