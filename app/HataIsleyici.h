#pragma once
// The application-wide error handler: an exception that no handler caught ends here. A lost
// connection goes to the connection check (which reopens the connection or ends the program);
// anything else is written to the log file and shown in the error report.
#include "app/HataRaporu.h"

#include <QDateTime>
#include <QString>
#include <exception>
#include <functional>

class QObject;

class HataIsleyici {
 public:
  // What the handler reaches out to; each may be replaced (tests, later features).
  std::function<void()> preloaderKapat;              // the wait window may have been left open
  std::function<QString()> aktifFormAdi;              // name of the active window
  std::function<bool()> baglantiKontrol;              // the connection check; false: program ends
  std::function<void(const HataRaporu&)> raporGoster = [](const HataRaporu& r) { HataRaporuGoster(r); };
  std::function<QString()> pencereBasligi;            // the main window's caption
  QString gunlukDosyasi;                              // empty: GunlukDosyasi() of this program

  void UygulamaHatasi(const QObject* sender, const std::exception& error);

  // True when the error means the connection to the server is gone: a text of the connection
  // layer's one list (db::DbError::looksLikeConnectionLoss), or a DbError marked so.
  static bool HataKontrol(const QString& mesaj);
  static bool HataKontrol(const std::exception& error);
  // One line of the log: time, form, an empty field, exception class and message.
  static QString GunlukSatiri(const QDateTime& zaman, const QString& formAdi, const QString& sinif,
                              const QString& mesaj);
  // The log file: beside the program, named like it with ".log"; where the program's folder
  // cannot be written, the same name in the user's data folder.
  static QString GunlukDosyasi(const QString& programKlasoru = QString(), const QString& programAdi = QString());
  // Appends a line to `dosya` (created when missing); false when it cannot be written.
  static bool GunlugeYaz(const QString& dosya, const QString& satir);
  // The class name of an exception, readable ("db::DbError").
  static QString SinifAdi(const std::exception& error);
  // The message of an exception as the user should read it.
  static QString Mesaj(const std::exception& error);
};
