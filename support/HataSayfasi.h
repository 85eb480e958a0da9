#pragma once
// The error report as an HTML page: the lines that are saved to a file or mailed to the maker.
// Every value is HTML-escaped, so an error text or a customer name holding markup shows as text.
#include <QByteArray>
#include <QString>
#include <QStringList>

struct HataSayfaBilgisi {
  QString zaman;      // "Oluşum Zamanı"
  QString baslik;     // "Başlık": the main window's caption
  QString sinif;      // "Sınıf Adı": class of the exception
  QString gonderen;   // "Hatayı Gönderen": class of the object that raised it
  QString versiyon;   // "Program Versiyonu"
  QString hata;       // "Hata açıklaması", several lines
  QString company;    // program option Company
  QString cariKodu;   // the current customer (empty when none is loaded)
  QString cariIsim;
};

// The page, one element per line; the error text is one element with its own line breaks.
QStringList HataSayfasi(const HataSayfaBilgisi& b);
// The page as the file holds it: lines ended by CR LF, in the Turkish 8-bit code page (CP1254).
QByteArray HataSayfasiDosyasi(const QStringList& satirlar);
// Writes the page to `dosya`; false when it cannot be written.
bool HataSayfasiKaydet(const QStringList& satirlar, const QString& dosya);
