/*
 * Builds a MIME message in memory and uploads it with libcurl's SMTP support. Mesaj assembles the
 * headers and the base64 body. SendMesaj sets up the handle, the recipient list and the TLS rule,
 * then streams the message through oku from an Okuyucu that tracks how much has been handed out.
 * Header values pass through baslikDegeri, addresses through adres, and the body through Iso88599
 * before base64. A failure is kept in m_sonHata.
 */
#include "support/MailSend.h"

#include "support/CurlOrtak.h"

#include <QLocale>
#include <curl/curl.h>
#include <cstring>
#include <memory>

namespace {

// The whole message and the position of the next byte to hand to libcurl.
struct Okuyucu {
  QByteArray veri;
  qsizetype konum = 0;
};

// libcurl's read callback copies at most size*n bytes from the current position and advances it.
// Once everything is handed out it returns 0, which ends the upload. With 100 bytes left and a
// 64-byte buffer, it gives 64, then 36, then 0.
size_t oku(char* buf, size_t size, size_t n, void* user) {
  auto* o = static_cast<Okuyucu*>(user);
  const qsizetype kalan = o->veri.size() - o->konum;
  const qsizetype adet = qMin<qsizetype>(kalan, qsizetype(size * n));
  std::memcpy(buf, o->veri.constData() + o->konum, size_t(adet));
  o->konum += adet;
  return size_t(adet);
}

// An encoded word for a header value outside ASCII (RFC 2047, base64).
QByteArray baslikDegeri(const QString& s) {
  bool ascii = true;
  // Only printable ASCII stays as it is; a tab, a line break or any character from 0x7f up makes
  // the value encoded.
  for (QChar c : s) ascii = ascii && c.unicode() >= 0x20 && c.unicode() < 0x7f;
  if (ascii) return s.toLatin1();
  return "=?iso-8859-9?B?" + TMailSend::Iso88599(s).toBase64() + "?=";
}

// A display name: quoted when plain ASCII (it may hold '.', ',' and the like), else encoded.
QByteArray gorunenAdDegeri(const QString& s) {
  const QByteArray b = baslikDegeri(s);
  if (b.startsWith("=?")) return b;
  QByteArray q = b;
  // Backslashes are doubled before quotes are escaped, so the backslash added before a quote is
  // not doubled: a"b becomes "a\"b".
  q.replace('\\', "\\\\").replace('"', "\\\"");
  return '"' + q + '"';
}

// Lines of base64 no longer than 76 characters.
QByteArray base64Satirlari(const QByteArray& veri) {
  const QByteArray b = veri.toBase64();
  QByteArray out;
  // Each line holds at most 76 base64 characters and ends in CR LF; 200 characters give lines of
  // 76, 76 and 48.
  for (qsizetype i = 0; i < b.size(); i += 76) out += b.mid(i, 76) + "\r\n";
  return out;
}

QByteArray adres(const QString& a) {
  // Addresses come from the settings; angle brackets and line breaks cannot reach the envelope.
  QString t = a.trimmed();
  t.remove(QLatin1Char('<')).remove(QLatin1Char('>')).remove(QLatin1Char('\r')).remove(QLatin1Char('\n'));
  return "<" + t.toUtf8() + ">";
}

}  // namespace

TMailSend::TMailSend(const QString& host, const QString& gorunenAd, const QString& sifre, const QString& kullanici)
    : m_host(host), m_gorunenAd(gorunenAd), m_sifre(sifre), m_kullanici(kullanici) {}

// Gives one byte per UTF-16 unit, so the result is exactly s.size() bytes. A unit above 0xFF,
// including each half of a surrogate pair, becomes '?'.
QByteArray TMailSend::Iso88599(const QString& s) {
  QByteArray out;
  out.reserve(s.size());
  for (QChar c : s) {
    const ushort u = c.unicode();
    switch (u) {
      case 0x011E: out += char(0xD0); continue;  // Ğ
      case 0x011F: out += char(0xF0); continue;  // ğ
      case 0x0130: out += char(0xDD); continue;  // İ
      case 0x0131: out += char(0xFD); continue;  // ı
      case 0x015E: out += char(0xDE); continue;  // Ş
      case 0x015F: out += char(0xFE); continue;  // ş
      case 0xD0: case 0xF0: case 0xDD: case 0xFD: case 0xDE: case 0xFE:
        out += '?';  // Ð ð Ý ý Þ þ have no place in the Turkish set
        continue;
      default:
        out += u < 0x100 ? char(u) : '?';
    }
  }
  return out;
}

QByteArray TMailSend::Mesaj(const QString& gonderen, const QString& gorunenAd, const QStringList& adresler,
                            const QString& konu, const QStringList& satirlar, const QDateTime& tarih) {
  QByteArray kime;
  // Comma-separated To list; only the first address has no leading separator.
  for (const QString& a : adresler) kime += (kime.isEmpty() ? "" : ", ") + adres(a);
  // Every line, the last one included, ends in CR LF.
  const QString govde = satirlar.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
  QByteArray m;
  m += "From: " + gorunenAdDegeri(gorunenAd) + " " + adres(gonderen) + "\r\n";
  m += "To: " + kime + "\r\n";
  m += "Subject: " + baslikDegeri(konu) + "\r\n";
  // The date comes from the caller's tarih, so the same inputs always give the same message.
  m += "Date: " + tarih.toString(Qt::RFC2822Date).toLatin1() + "\r\n";
  m += "MIME-Version: 1.0\r\n";
  m += "Content-Type: text/html; charset=\"iso-8859-9\"\r\n";
  m += "Content-Transfer-Encoding: base64\r\n";
  m += "\r\n";
  // The body is converted and base64-encoded to match the Content-Type and
  // Content-Transfer-Encoding headers above.
  m += base64Satirlari(Iso88599(govde));
  return m;
}

bool TMailSend::SendMesaj(const QStringList& adresler, const QString& konu, const QStringList& satirlar) {
  m_sonHata.clear();
  destek::curlBaslat();
  std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> c(curl_easy_init(), &curl_easy_cleanup);
  // A handle that could not be made, or an empty recipient list, fails before any connection; both
  // cases report "no recipient".
  if (!c || adresler.isEmpty()) {
    m_sonHata = QStringLiteral("no recipient");
    return false;
  }
  QString host;
  int port = kPort;
  destek::sunucuAyir(m_host, kPort, host, port);
  const QByteArray url = "smtp://" + host.toUtf8() + ":" + QByteArray::number(port);
  const QByteArray kullanici = m_kullanici.toUtf8(), sifre = m_sifre.toUtf8();
  // The envelope sender is the account's user name in brackets, the same address the From header
  // shows.
  const QByteArray gonderen = adres(m_kullanici);
  curl_slist* alicilar = nullptr;
  // The list is freed by alicilarSahibi when the function returns, after curl_easy_perform has
  // used it.
  for (const QString& a : adresler) alicilar = curl_slist_append(alicilar, adres(a).constData());
  std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> alicilarSahibi(alicilar, &curl_slist_free_all);
  Okuyucu okuyucu{Mesaj(m_kullanici, m_gorunenAd, adresler, konu, satirlar, QDateTime::currentDateTime())};
  // Zeroed so that an empty first byte after a failure means libcurl left no text of its own.
  char hata[CURL_ERROR_SIZE] = {};

  curl_easy_setopt(c.get(), CURLOPT_URL, url.constData());
  // A password never crosses the line in clear: with one, a server that does not offer STARTTLS
  // (or whose offer was stripped on the way) gets no mail at all.
  curl_easy_setopt(c.get(), CURLOPT_USE_SSL, long(sifre.isEmpty() ? CURLUSESSL_TRY : CURLUSESSL_ALL));
  const QByteArray sertifika = sertifikaDosyasi.toLocal8Bit();
  destek::guvenilenSertifikalar(c.get(), &sertifika);
  if (!kullanici.isEmpty()) {
    curl_easy_setopt(c.get(), CURLOPT_USERNAME, kullanici.constData());
    curl_easy_setopt(c.get(), CURLOPT_PASSWORD, sifre.constData());
  }
  curl_easy_setopt(c.get(), CURLOPT_MAIL_FROM, gonderen.constData());
  curl_easy_setopt(c.get(), CURLOPT_MAIL_RCPT, alicilar);
  curl_easy_setopt(c.get(), CURLOPT_READFUNCTION, &oku);
  curl_easy_setopt(c.get(), CURLOPT_READDATA, &okuyucu);
  curl_easy_setopt(c.get(), CURLOPT_UPLOAD, 1L);
  // Keeps libcurl from using signals for its timeouts.
  curl_easy_setopt(c.get(), CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(c.get(), CURLOPT_CONNECTTIMEOUT, long(zamanAsimiSn));
  // The same number of seconds limits both the connection and the whole transfer.
  curl_easy_setopt(c.get(), CURLOPT_TIMEOUT, long(zamanAsimiSn));
  curl_easy_setopt(c.get(), CURLOPT_ERRORBUFFER, hata);
  const CURLcode r = curl_easy_perform(c.get());
  if (r != CURLE_OK) {
    // libcurl's detailed text is preferred; the generic text for the code is used when the buffer
    // stayed empty.
    m_sonHata = QString::fromUtf8(hata[0] ? hata : curl_easy_strerror(r));
    return false;
  }
  return true;
}
