/*
 * Allows a navigation only to a valid http or https address that has a host, and then only if the
 * base page also accepts it.
 */
#include "messaging/GuvenliWebSayfasi.h"

bool TGuvenliWebSayfasi::izinli(const QUrl& adres) {
  const QString sema = adres.scheme().toLower();
  return adres.isValid() && (sema == QLatin1String("http") || sema == QLatin1String("https")) && !adres.host().isEmpty();
}

bool TGuvenliWebSayfasi::acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) {
  return izinli(url) && QWebEnginePage::acceptNavigationRequest(url, type, isMainFrame);
}
