#pragma once
// What the application-wide error handler hands to the error report, and the report window.
#include <QString>
#include <functional>

struct HataRaporu {
  QString gonderenSinifi;  // class of the object whose event raised the error
  QString hataSinifi;      // class of the exception
  QString pencereBasligi;  // the main window's caption
  QString versiyon;        // the program version
  QString metin;           // "DİKKAT! Hata Algılandı!..." followed by the message
};

// The report text for an error message.
QString HataRaporuMetni(const QString& mesaj);

// Beeps and shows the report window (TfrmHata) modally; its "Çıkış" calls `cikis`.
void HataRaporuGoster(const HataRaporu& rapor, const std::function<void()>& cikis = {});
