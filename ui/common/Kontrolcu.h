#pragma once
// A feature's controller: the one place where a feature folder wires its pages, timers, menu
// entries and actions into the main window. The window makes every controller after the login and
// calls the steps below in the order of its login sequence; at close it calls kapat() while the
// connection is still open, then frees the controller, which frees the pages it made, and only
// then the session.
//
// A new page: write (or extend) the controller of its feature, make the page in kur() and put it
// on its place with sayfayaKoy() or sekmeEkle(); work that follows its showing goes into
// gosterilince(); then name the controller in app/Kontrolculer.cpp.
#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>
#include <memory>

class QToolButton;
class QWidget;
class TCerceve;
class TOturum;
struct Gorunurluk;

class TKontrolcu : public QObject {
  Q_OBJECT
 public:
  explicit TKontrolcu(TCerceve& cerceve);
  ~TKontrolcu() override;  // the pages it made go with it

  // ---- the login sequence, in this order ----
  // The login succeeded: pages, timers, menu entries, actions.
  virtual void kur() = 0;
  // The login-time notification (after a forced password change).
  virtual void girisYapildi() {}
  // The program options were read from the server.
  virtual void ayarlarYuklendi() {}
  // What the user may see; called again when the customer's permissions are known.
  virtual void gorunurlukUygula(const Gorunurluk&) {}
  // The timers that the options switch on (once, after the options).
  virtual void zamanlayicilariAyarla(const Gorunurluk&) {}
  // Captions, default dates, pickers, column settings and the edition profile.
  virtual void ekranHazirla() {}
  // The warnings a user meets after the start (overdue payments, cheques).
  virtual void uyarilar() {}
  // The start-up is over: the remaining timers run.
  virtual void baslangicTamam() {}
  // The session ends: write what is still pending, stop timers and workers. The connection is
  // still open; the pages are freed after this.
  virtual void kapat() {}

 protected:
  TCerceve& cerceve() const { return m_cerceve; }
  TOturum& oturum() const;
  // A place of the window by its name (a page, a tab, a panel).
  QWidget* yer(const char* ad) const;
  // Puts `w` into the layout of `yer` (a vertical one when it has none) and owns it.
  template <class W>
  W* sayfayaKoy(QWidget* yer, W* w) {
    koy(yer, w);
    return w;
  }
  // Adds `w` as a tab of the tab widget named `sekmeler`, and owns it.
  template <class W>
  W* sekmeEkle(const char* sekmeler, W* w, const QString& baslik) {
    ekle(sekmeler, w, baslik);
    return w;
  }
  // The controller frees `w` before the session goes (a page it made elsewhere).
  void sahiplen(QWidget* w);
  // `f` runs each time `sayfa` comes into view (the work area or a tab above it changed).
  void gosterilince(QWidget* sayfa, std::function<void()> f);
  // `f` runs each time the toolbar's page button `dugme` is pressed (also when its page was shown).
  void dugmeyeBasilinca(const char* dugme, std::function<void()> f);

 private:
  void koy(QWidget* yer, QWidget* w);
  void ekle(const char* sekmeler, QWidget* w, const QString& baslik);

  TCerceve& m_cerceve;
  QList<QPointer<QWidget>> m_sayfalar;
};
