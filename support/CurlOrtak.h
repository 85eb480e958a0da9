#pragma once
// What the libcurl users of the support services share: one global initialisation and the
// "host[:port]" form of the settings.
#include <QString>

namespace destek {

// Initialises libcurl once for the process (thread-safe).
void curlBaslat();
// Splits "host:port"; `varsayilan` when no port is given.
void sunucuAyir(const QString& sunucu, int varsayilan, QString& host, int& port);

}  // namespace destek
