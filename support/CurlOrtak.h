#pragma once
// What the libcurl users of the support services share: one global initialisation and the
// "host[:port]" form of the settings.
#include <QByteArray>
#include <QString>

namespace destek {

// Initialises libcurl once for the process (thread-safe).
void curlBaslat();
// Splits "host:port"; `varsayilan` when no port is given.
void sunucuAyir(const QString& sunucu, int varsayilan, QString& host, int& port);

// The certificates a TLS connection of `curl` trusts: the system's (libcurl's bundle and
// OpenSSL's default locations) and, besides them, those of the PEM file `ekDosya` when it is not
// empty. `ekDosya` must live until the transfer ends.
void guvenilenSertifikalar(void* curl, const QByteArray* ekDosya);

}  // namespace destek
