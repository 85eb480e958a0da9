/*
 * Downloads one file per call over FTP, using a fresh libcurl handle each time. indir builds the
 * URL with adres, sets passive mode, opportunistic TLS, time-outs and a write callback, then runs
 * the transfer synchronously. The callback writes into the caller's QIODevice through an Alici
 * record, enforcing the byte limit and reporting progress. Its flags are checked before the
 * libcurl result, because each of them has made libcurl stop with a write error.
 */
#include "support/FtpIndirici.h"

#include "support/CurlOrtak.h"

#include <QIODevice>
#include <QUrl>
#include <curl/curl.h>
#include <memory>

namespace {

// Per-transfer state shared with yaz: the target, the limit, the bytes written so far, and which
// reason, if any, stopped the transfer.
struct Alici {
  QIODevice* hedef;
  qint64 enFazla;
  qint64 alinan = 0;
  bool fazla = false, yazmaHatasi = false, iptal = false;
  const std::function<bool(qint64)>* ilerleme;
};

size_t yaz(char* veri, size_t size, size_t n, void* user) {
  auto* a = static_cast<Alici*>(user);
  const qint64 adet = qint64(size * n);
  // The limit is checked before writing, so nothing past it reaches the target. With enFazla 1000
  // and 900 already received, a 200-byte chunk is refused whole.
  if (a->alinan + adet > a->enFazla) {
    a->fazla = true;
    return 0;  // more than the description lists: stop at once
  }
  if (a->hedef->write(veri, adet) != adet) {
    a->yazmaHatasi = true;
    return 0;
  }
  a->alinan += adet;
  // Progress is reported only after a successful write, and an empty std::function is skipped.
  if (a->ilerleme && *a->ilerleme && !(*a->ilerleme)(a->alinan)) {
    a->iptal = true;
    return 0;
  }
  return size * n;
}

}  // namespace

FtpIndirici::FtpIndirici(const QString& sunucu, const QString& klasor, const QString& kullanici,
                         const QString& sifre, int zamanAsimiSn)
    : m_klasor(klasor), m_kullanici(kullanici), m_sifre(sifre), m_zamanAsimi(zamanAsimiSn) {
  destek::sunucuAyir(sunucu, 21, m_host, m_port);
}

QString FtpIndirici::adres(const QString& ad) const {
  QString yol;
  if (!m_klasor.isEmpty()) yol += QLatin1Char('/') + QString::fromLatin1(QUrl::toPercentEncoding(m_klasor));
  yol += QLatin1Char('/') + QString::fromLatin1(QUrl::toPercentEncoding(ad));
  return QStringLiteral("ftp://%1:%2%3").arg(m_host).arg(m_port).arg(yol);
}

FtpIndirici::Sonuc FtpIndirici::indir(const QString& ad, QIODevice& hedef, qint64 enFazla,
                                      const std::function<bool(qint64)>& ilerleme) {
  m_sonHata.clear();
  destek::curlBaslat();
  std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> c(curl_easy_init(), &curl_easy_cleanup);
  if (!c) return Hata;
  const QByteArray url = adres(ad).toUtf8();
  const QByteArray kullanici = m_kullanici.toUtf8(), sifre = m_sifre.toUtf8();
  Alici a{&hedef, enFazla, 0, false, false, false, &ilerleme};
  char hata[CURL_ERROR_SIZE] = {};
  curl_easy_setopt(c.get(), CURLOPT_URL, url.constData());
  curl_easy_setopt(c.get(), CURLOPT_PROTOCOLS_STR, "ftp");
  if (!kullanici.isEmpty()) {
    curl_easy_setopt(c.get(), CURLOPT_USERNAME, kullanici.constData());
    curl_easy_setopt(c.get(), CURLOPT_PASSWORD, sifre.constData());
  }
  curl_easy_setopt(c.get(), CURLOPT_FTP_USE_EPSV, 1L);  // passive (EPSV, then PASV)
  // The account goes encrypted whenever the server offers TLS (AUTH TLS), the files too where it
  // protects its data channel; a server whose certificate is not trusted gets no login at all.
  curl_easy_setopt(c.get(), CURLOPT_USE_SSL, long(CURLUSESSL_TRY));
  destek::guvenilenSertifikalar(c.get(), nullptr);
  curl_easy_setopt(c.get(), CURLOPT_WRITEFUNCTION, &yaz);
  curl_easy_setopt(c.get(), CURLOPT_WRITEDATA, &a);
  curl_easy_setopt(c.get(), CURLOPT_NOSIGNAL, 1L);
  // The same number of seconds bounds the connection, each server reply and, through the low-speed
  // limit, a stalled transfer. A stall ends as CURLE_OPERATION_TIMEDOUT and is therefore reported
  // as BaglantiYok.
  curl_easy_setopt(c.get(), CURLOPT_CONNECTTIMEOUT, long(m_zamanAsimi));
  curl_easy_setopt(c.get(), CURLOPT_SERVER_RESPONSE_TIMEOUT, long(m_zamanAsimi));
  // A transfer that stalls (under one byte a second for the time-out) is given up.
  curl_easy_setopt(c.get(), CURLOPT_LOW_SPEED_LIMIT, 1L);
  curl_easy_setopt(c.get(), CURLOPT_LOW_SPEED_TIME, long(m_zamanAsimi));
  curl_easy_setopt(c.get(), CURLOPT_ERRORBUFFER, hata);
  const CURLcode r = curl_easy_perform(c.get());
  // The detailed message in the error buffer is preferred over the generic text for the code.
  m_sonHata = QString::fromUtf8(hata[0] ? hata : curl_easy_strerror(r));
  if (a.fazla) return FazlaBuyuk;
  if (a.yazmaHatasi) return YazmaHatasi;
  if (a.iptal) return Iptal;
  switch (r) {
    case CURLE_OK: m_sonHata.clear(); return Tamam;
    case CURLE_REMOTE_FILE_NOT_FOUND: return DosyaYok;
    case CURLE_COULDNT_CONNECT: case CURLE_COULDNT_RESOLVE_HOST: case CURLE_OPERATION_TIMEDOUT:
    case CURLE_LOGIN_DENIED: case CURLE_REMOTE_ACCESS_DENIED: case CURLE_FTP_WEIRD_SERVER_REPLY:
      return BaglantiYok;
    default: return Hata;
  }
}
