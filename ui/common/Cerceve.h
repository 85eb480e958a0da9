#pragma once
// What a feature sees of the main window: the frame with its toolbar, work area and status bar.
// A feature's controller (Kontrolcu.h) finds the places of its pages by their names ("tabSepet",
// "pgcFinans", "btnSanalPos", "ackSepetSecim"), puts its pages there, and reaches the rest of the
// program through this interface and the session.
#include <QMainWindow>
#include <exception>

class QToolButton;
class TOturum;
class TfrmPreloader;

class TCerceve : public QMainWindow {
  Q_OBJECT
 public:
  using QMainWindow::QMainWindow;

  // The session of the logged-in user: connections, user context, options.
  virtual TOturum& oturum() const = 0;
  // A widget or action of the window by its name; null when there is none.
  template <class T>
  T* bul(const char* ad) const {
    return findChild<T*>(QLatin1String(ad));
  }
  // Brings `sayfa` forward: the work-area page it is on, every tab above it, and the page's
  // toolbar button.
  virtual void sayfayaGec(QWidget* sayfa) = 0;
  // The user sees `sayfa`: the work area shows the page it is on and every tab above it is current.
  virtual bool sayfaGorunur(const QWidget* sayfa) const = 0;
  // The wait window ("Lütfen Bekleyin..."), shown or hidden; null in a test without one.
  virtual TfrmPreloader* bekleme() const = 0;
  void bekle(bool acik);
  // The application-wide error handler (log line and error report).
  virtual void hataBildir(QObject* sender, const std::exception& hata) = 0;
  // Reopens the company connection; false when that failed and the program ends.
  virtual bool baglantiKontrol() = 0;
  // The program is the active application, and the seconds it was active so far.
  virtual bool programAktif() const = 0;
  virtual qint64 aktifSure() const = 0;
  // Plays the alert sound of the pending orders and payment notices (sales support only).
  virtual void uyariSesi() = 0;
  // Whether modal dialogs darken the screen behind them (option EkrarKarartma, after start-up).
  virtual void karartmaAcik(bool acik) = 0;
  // The salesman codes for the salesman choosers.
  virtual const QStringList& plasiyerKodlari() const = 0;
  // Ends the program without a question (the start-up or an update decided so).
  virtual void programiBitir() = 0;
  // The program is closing or closed: timers must not start again.
  virtual bool kapaniyor() const = 0;

 signals:
  // A page button of the main toolbar was pressed, also when its page was already shown.
  void dugmeBasildi(QToolButton* dugme);
  // The work area or one of the tabs on it shows another page.
  void sayfaDegisti();
};
