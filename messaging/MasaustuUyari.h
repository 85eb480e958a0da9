#pragma once
// The desktop alert: a small window in the bottom-right corner of the screen that fades in, stays
// three seconds and fades out. Its header says "Uyari (n)"; a click on it opens the page the
// alert is about and closes it.
#include <QTimer>
#include <QWidget>

class QLabel;

// What an alert is about: the page its click opens.
enum class UyariKonusu { SiparisOnay, Odeme };

class TMasaustuUyari : public QWidget {
  Q_OBJECT
 public:
  TMasaustuUyari(const QString& mesaj, const QString& sayi, UyariKonusu konu, const QPixmap& resim = {});

  // "%s (%s)" with "Uyari" and the count.
  static QString baslik(const QString& sayi);
  QString baslikMetni() const;
  QString mesajMetni() const;
  UyariKonusu konu() const { return m_konu; }
  // Shows it without blocking; it frees itself when it has faded out or was clicked.
  void goster();

  static constexpr int kGirisAdim = 10, kGirisMs = 25, kBeklemeMs = 3000, kCikisAdim = 10, kCikisMs = 50;

 signals:
  void tiklandi(UyariKonusu konu);

 protected:
  void mouseReleaseEvent(QMouseEvent* e) override;

 private:
  void adim();
  QLabel* m_baslik;
  QLabel* m_mesaj;
  UyariKonusu m_konu;
  QTimer m_zaman;
  int m_adim = 0;
};
