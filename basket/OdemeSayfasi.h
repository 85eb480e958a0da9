#pragma once
// A payment web page of the main window ("Sanal Pos İşlem", "Sanal Pos 2"): a text that stays
// behind, the "Sayfayı Yenile" button and an embedded browser made on the first load (so that a
// window that never shows a payment page never starts the browser engine).
#include <QUrl>
#include <QWidget>
#include <functional>

class QLabel;
class QPushButton;
class QStackedLayout;

namespace sepet {

class TOdemeSayfasi : public QWidget {
  Q_OBJECT
 public:
  TOdemeSayfasi(const QString& bekleMetni, QWidget* parent = nullptr);

  // Loads a checked http(s) address into the embedded browser; any other address is not opened.
  // Returns whether it was loaded.
  bool ac(const QUrl& adres);
  QUrl sonAdres() const { return m_sonAdres; }
  QPushButton* btnYenile() const { return m_btnYenile; }

  // Where the addresses go; by default the embedded browser. Tests put their own here.
  std::function<void(const QUrl&)> yukleyici;

  // The mark of the order flow: the next showing of the page makes no request of its own.
  int tag = 0;

 signals:
  void yenileIstendi();

 private:
  void tarayicidaYukle(const QUrl& adres);
  QStackedLayout* m_yigin = nullptr;
  QWidget* m_tarayici = nullptr;
  QPushButton* m_btnYenile = nullptr;
  QUrl m_sonAdres;
};

// Opens a checked http(s) address in the system's default browser; false when refused.
bool varsayilanTarayicidaAc(const QUrl& adres);

}  // namespace sepet
