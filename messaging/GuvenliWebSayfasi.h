#pragma once
// The page of the program's embedded browsers: it follows only web addresses (http and https). A
// link or a script of a page the program opened cannot lead the browser to the user's files, to
// another program's address scheme or to anything but the web.
#include <QWebEnginePage>

class TGuvenliWebSayfasi : public QWebEnginePage {
 public:
  using QWebEnginePage::QWebEnginePage;

  // Whether the browser may go to `adres`.
  static bool izinli(const QUrl& adres);

 protected:
  bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override;
};
