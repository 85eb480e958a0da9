#pragma once
// Where the support services reach the maker: the error-report mail account and the update
// server. Deployment settings of Ayarlar.ini beside the program, never compiled in:
//
//   [Destek]
//   HataSunucu=smtp.example.com     ; mail server, optionally host:port (587 when no port)
//   HataHesabi=hata@example.com     ; the account the report is sent from (also the login)
//   HataAdresi=destek@example.com   ; the maker's error mailbox (several: separated by ';')
//   HataSertifika=...               ; optional: a PEM file of certificates to trust for STARTTLS
//   [Guncelleme]
//   Sunucu=ftp.example.com          ; update server, optionally host:port (21 when no port)
//   Kullanici=...                   ; FTP account, encoded with MetinKodla
//   Sifre=...                       ; FTP password, encoded with MetinKodla
//
// The mail password is [Edition] EmailPass (TProperties::FEmailPass), encoded with MetinKodla.
#include <QString>
#include <QStringList>

class TProperties;

struct HataPostaAyarlari {
  QString sunucu, hesap, sifre, sertifika;
  QStringList alicilar;
  bool tamam() const { return !sunucu.isEmpty() && !hesap.isEmpty() && !alicilar.isEmpty(); }
};

struct GuncellemeAyarlari {
  QString sunucu;             // host[:port]
  QString klasor;             // the firm's folder on the server (FCompanyBr)
  QString kullanici, sifre;   // plain, after decoding
  int zamanAsimiSn = 30;      // a server that stops answering fails after this many seconds
};

HataPostaAyarlari HataPostaAyarlariOku(const TProperties& p);
GuncellemeAyarlari GuncellemeAyarlariOku(const TProperties& p);
