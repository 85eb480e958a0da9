#pragma once
// The messaging feature's wiring into the main window: the banner strips above the search and at
// the foot, the marquee, the two notification-message timers, the desktop alerts, and the pages of
// campaigns, announcements, the web catalogue, the catalogue list and the salesmen's notices.
#include "messaging/MasaustuUyari.h"
#include "ui/common/Kontrolcu.h"

#include <QTimer>
#include <memory>

class TMesajlasma;

class TMesajKontrolcu : public TKontrolcu {
  Q_OBJECT
 public:
  explicit TMesajKontrolcu(TCerceve& cerceve);
  ~TMesajKontrolcu() override;

  void kur() override;
  void girisYapildi() override;
  void ayarlarYuklendi() override;
  void gorunurlukUygula(const Gorunurluk& g) override;
  void zamanlayicilariAyarla(const Gorunurluk& g) override;
  void baslangicTamam() override;
  void kapat() override;

  TMesajlasma* mesajlasma() const { return m_mesajlasma.get(); }
  // The desktop alert of new orders and payment notices; its click is uyariTiklandi.
  void PopupMessage(const QString& mesaj, const QString& sayi, UyariKonusu konu);
  // F11: the footer banner shown or hidden (when the footer is in use).
  void actFooterExecute();

  QTimer& tmrReklam() { return m_tmrReklam; }
  QTimer& tmrReklam2() { return m_tmrReklam2; }
  QTimer& tmrYuruyenYazi() { return m_tmrYuruyenYazi; }
  QTimer& tmrBannerLeft() { return m_tmrBannerLeft; }
  QTimer& tmrBannerRight() { return m_tmrBannerRight; }
  QTimer& tmrFooter() { return m_tmrFooter; }

 signals:
  // A banner asks for a product search.
  void aramaIstendi(const QString& metin, const QString& marka);
  // A desktop alert was clicked: the page it is about opens.
  void uyariTiklandi(UyariKonusu konu);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QTimer m_tmrReklam, m_tmrReklam2, m_tmrYuruyenYazi, m_tmrBannerLeft, m_tmrBannerRight, m_tmrFooter;
  // After the timers: it stops them and its banner workers when it goes.
  std::unique_ptr<TMesajlasma> m_mesajlasma;
};
