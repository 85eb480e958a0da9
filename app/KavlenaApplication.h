#pragma once
// The application object. An exception that escapes an event handler is caught where the event
// was delivered and handed to the application-wide error handler, so the program goes on.
#include <QApplication>
#include <exception>
#include <functional>

class KavlenaApplication : public QApplication {
  Q_OBJECT
 public:
  KavlenaApplication(int& argc, char** argv);

  // Receives the object whose event raised the exception, and the exception. Without a handler
  // the error is written to the standard error output.
  using HataIsleyiciFn = std::function<void(QObject* sender, const std::exception& error)>;
  void setHataIsleyici(HataIsleyiciFn handler) { m_handler = std::move(handler); }
  // The handler used while no window set one (tests: an escaped exception is a failure).
  void setYedekHataIsleyici(HataIsleyiciFn handler) { m_fallback = std::move(handler); }

  bool notify(QObject* receiver, QEvent* event) override;

 private:
  void hata(QObject* receiver, const std::exception& error);
  HataIsleyiciFn m_handler;
  HataIsleyiciFn m_fallback;
  bool m_inHandler = false;
};
