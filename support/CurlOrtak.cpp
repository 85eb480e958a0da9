#include "support/CurlOrtak.h"

#include <curl/curl.h>
#include <mutex>

namespace destek {

void curlBaslat() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

void sunucuAyir(const QString& sunucu, int varsayilan, QString& host, int& port) {
  const QString s = sunucu.trimmed();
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
