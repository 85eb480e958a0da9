#pragma once
// What the application-wide error handler hands to the error report, and the interim report: a
// plain modal window with the same texts. The error-report feature replaces HataRaporuGoster with
// its own window (saving and mailing the report).
#include <QString>

struct HataRaporu {
  QString gonderenSinifi;  // class of the object whose event raised the error
  QString hataSinifi;      // class of the exception
  QString pencereBasligi;  // the main window's caption
  QString versiyon;        // the program version
  QString metin;           // "DİKKAT! Hata Algılandı!..." followed by the message
};

// The report text for an error message.
QString HataRaporuMetni(const QString& mesaj);

// Beeps and shows the report modally.
void HataRaporuGoster(const HataRaporu& rapor);
