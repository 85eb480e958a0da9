#pragma once
// Downloads files from the update server over FTP (libcurl, passive mode).
#include <QByteArray>
#include <QString>
#include <functional>

class QIODevice;

class FtpIndirici {
 public:
  enum Sonuc { Tamam, BaglantiYok, DosyaYok, FazlaBuyuk, Iptal, YazmaHatasi, Hata };

  // `sunucu` is "host" or "host:port" (21 when none); `klasor` the folder on the server.
  FtpIndirici(const QString& sunucu, const QString& klasor, const QString& kullanici, const QString& sifre,
              int zamanAsimiSn = 30);

  // Writes the file `ad` of the folder into `hedef`, refusing more than `enFazla` bytes.
  // `ilerleme(alinan)` is called as bytes arrive; returning false cancels.
  Sonuc indir(const QString& ad, QIODevice& hedef, qint64 enFazla,
              const std::function<bool(qint64)>& ilerleme = {});
  QString sonHata() const { return m_sonHata; }
  QString adres(const QString& ad) const;  // ftp://host:port/folder/name, without the account

 private:
  QString m_host, m_klasor, m_kullanici, m_sifre, m_sonHata;
  int m_port = 21;
  int m_zamanAsimi;
};
