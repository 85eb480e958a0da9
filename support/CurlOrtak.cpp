/*
 * Initialises libcurl once per process, installs a TLS hook that adds certificates to the set
 * libcurl already trusts, and splits "host[:port]" settings into host and port.
 */
#include "support/CurlOrtak.h"

#include <curl/curl.h>
#include <mutex>
#include <openssl/ssl.h>
#include <openssl/x509.h>

namespace destek {

namespace {
// Adds to the store libcurl filled from the system's bundle: giving libcurl the extra file itself
// would replace the system's certificates instead.
CURLcode sertifikaEkle(CURL*, void* sslctx, void* user) {
  X509_STORE* depo = SSL_CTX_get_cert_store(static_cast<SSL_CTX*>(sslctx));
  // Adds OpenSSL's default certificate locations to the store. If a non-empty extra PEM file fails
  // to load, the callback returns CURLE_SSL_CACERT_BADFILE and the transfer fails.
  X509_STORE_set_default_paths(depo);
  const auto* dosya = static_cast<const QByteArray*>(user);
  if (dosya && !dosya->isEmpty() && X509_STORE_load_file(depo, dosya->constData()) != 1)
    return CURLE_SSL_CACERT_BADFILE;
  return CURLE_OK;
}
}  // namespace

void guvenilenSertifikalar(void* curl, const QByteArray* ekDosya) {
  curl_easy_setopt(static_cast<CURL*>(curl), CURLOPT_SSL_CTX_FUNCTION, &sertifikaEkle);
  curl_easy_setopt(static_cast<CURL*>(curl), CURLOPT_SSL_CTX_DATA, ekDosya);
}

void curlBaslat() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

void sunucuAyir(const QString& sunucu, int varsayilan, QString& host, int& port) {
  const QString s = sunucu.trimmed();
  // Splits at the last colon. "mail:2525" gives mail and 2525, while "mail", ":25" and "mail:x"
  // keep the whole text as host and use varsayilan as the port.
  const int i = s.lastIndexOf(QLatin1Char(':'));
  bool ok = false;
  const int p = i > 0 ? s.mid(i + 1).toInt(&ok) : 0;
  if (ok && p > 0 && p < 65536) {
    host = s.left(i);
    port = p;
  } else {
    host = s;
    port = varsayilan;
  }
}

}  // namespace destek
