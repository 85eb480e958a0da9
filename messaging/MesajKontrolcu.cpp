/*
 * Owns the six timers of the messaging feature. In kur it builds a TMesajlasma over the main
 * window's named places and connects each timer's timeout to the matching handler there or on its
 * banner panel. The lifecycle hooks then pass through: login shows the login message, and loaded
 * options apply repeat counts. The visibility rules show the panels and start the marquee and
 * banner timers, and the end of startup starts the two message timers. kur must run before
 * girisYapildi, ayarlarYuklendi, zamanlayicilariAyarla and PopupMessage, which use m_mesajlasma
 * without a null check.
 */
#include "messaging/MesajKontrolcu.h"

#include "core/GorunurlukKurallari.h"
#include "core/Oturum.h"
#include "core/Properties.h"
#include "messaging/BannerPaneli.h"
#include "messaging/Mesajlasma.h"
#include "ui/common/Cerceve.h"
#include "ui/common/SeritYerlesimi.h"

#include <QAction>
#include <QDesktopServices>
#include <QEvent>
#include <QTabWidget>
#include <QToolButton>

TMesajKontrolcu::TMesajKontrolcu(TCerceve& cerceve) : TKontrolcu(cerceve) {
  // Default periods are 405 s and 360 s for the two message checks, 30 s for the marquee and 18 s
  // for the banners and footer. zamanlayicilariAyarla replaces the banner and footer periods with
  // bannerAraligiMs, and tmrYuruyenYaziTimer replaces the marquee's.
  m_tmrReklam.setInterval(405000);
  m_tmrReklam2.setInterval(360000);
  m_tmrYuruyenYazi.setInterval(30000);
  m_tmrBannerLeft.setInterval(18000);
  m_tmrBannerRight.setInterval(18000);
  m_tmrFooter.setInterval(18000);
}

// Removes the filter installed in kur, so the window no longer sends its events to this object
// once it is gone.
TMesajKontrolcu::~TMesajKontrolcu() { cerceve().removeEventFilter(this); }

void TMesajKontrolcu::kur() {
  auto* pgcPlasiyer = cerceve().bul<QTabWidget>("pgcPlasiyer");
  MesajlasmaYerleri y{yer("pnlFooter"), yer("pnlYuruyenYazi"), yer("tabKampanyalar"), yer("tabDuyurular"),
                      yer("tabTeccat"), yer("tabKatalog"),     pgcPlasiyer,           m_tmrReklam,
                      m_tmrReklam2,     m_tmrYuruyenYazi,      m_tmrBannerLeft,       m_tmrBannerRight,
                      m_tmrFooter};
  // The timers are passed by reference; TMesajlasma stops the two message timers and the marquee
  // timer itself when it closes.
  m_mesajlasma = std::make_unique<TMesajlasma>(oturum(), y, &cerceve());
  TMesajlasma* m = m_mesajlasma.get();
  TBannerPaneli* banner = m->banner();
  connect(&m_tmrReklam, &QTimer::timeout, m, &TMesajlasma::tmrReklamTimer);
  connect(&m_tmrReklam2, &QTimer::timeout, m, &TMesajlasma::tmrReklam2Timer);
  connect(&m_tmrYuruyenYazi, &QTimer::timeout, m, &TMesajlasma::tmrYuruyenYaziTimer);
  connect(&m_tmrBannerLeft, &QTimer::timeout, banner, &TBannerPaneli::tmrBannerLeftTimer);
  connect(&m_tmrBannerRight, &QTimer::timeout, banner, &TBannerPaneli::tmrBannerRightTimer);
  connect(&m_tmrFooter, &QTimer::timeout, banner, &TBannerPaneli::tmrFooterTimer);

  // The top banners head the search page and give way to it on a short screen: the search keeps
  // its least height, the banners shrink into what is left and go when too little is.
  TSeritYerlesimi::yerlestir(yer("tabArama"), banner->pnlBanner(), TBannerPaneli::kUstYukseklik,
                             TBannerPaneli::kUstEnAz);
  sahiplen(banner->pnlBanner());
  connect(banner, &TBannerPaneli::aramaIstendi, this, &TMesajKontrolcu::aramaIstendi);
  // Banner links open through the desktop's URL handler rather than inside the program.
  connect(banner, &TBannerPaneli::linkAcilsin, this, [](const QUrl& u) { QDesktopServices::openUrl(u); });
  connect(m, &TMesajlasma::uyariTiklandi, this, &TMesajKontrolcu::uyariTiklandi);

  // Pages that load when they are shown; "Kataloglar" reloads its list on every press.
  gosterilince(yer("tabKampanyalar"), [m] { m->tabKampanyalarShow(); });
  gosterilince(yer("tabDuyurular"), [m] { m->tabDuyurularShow(); });
  gosterilince(yer("tabTeccat"), [m] { m->tabTeccatShow(); });
  gosterilince(m->tabPlasiyerBildirim(), [m] { m->tabPlasiyerBildirimShow(); });
  dugmeyeBasilinca("btnKatalog", [m] { m->btnKatalogClick(); });
  connect(cerceve().bul<QAction>("actFooter"), &QAction::triggered, this, &TMesajKontrolcu::actFooterExecute);
  // Lets eventFilter see the window's resizes; the destructor removes this filter again.
  cerceve().installEventFilter(this);
}

bool TMesajKontrolcu::eventFilter(QObject* watched, QEvent* event) {
  // The event is not consumed here: the base filter still decides what happens to it.
  if (watched == &cerceve() && event->type() == QEvent::Resize && m_mesajlasma) m_mesajlasma->banner()->FormResize();
  return TKontrolcu::eventFilter(watched, event);
}

void TMesajKontrolcu::girisYapildi() { m_mesajlasma->GirisMesaji(); }

void TMesajKontrolcu::ayarlarYuklendi() { m_mesajlasma->AyarlariUygula(); }

void TMesajKontrolcu::gorunurlukUygula(const Gorunurluk& g) {
  yer("pnlYuruyenYazi")->setVisible(g.pnlYuruyenYazi);
  yer("pnlFooter")->setVisible(g.pnlFooter);
}

void TMesajKontrolcu::zamanlayicilariAyarla(const Gorunurluk& g) {
  // The marquee timer starts with its current interval; after that, each marquee tick sets the
  // interval from the text's duration.
  g.tmrYuruyenYazi ? m_tmrYuruyenYazi.start() : m_tmrYuruyenYazi.stop();
  // The banners change at the server's pace and show their first picture at once.
  TBannerPaneli* banner = m_mesajlasma->banner();
  if (g.tmrBanner) {
    // Both top strips share one interval. For example, bannerAraligiMs 10000 changes them every 10
    // s instead of the 18 s default.
    m_tmrBannerLeft.start(g.bannerAraligiMs);
    m_tmrBannerRight.start(g.bannerAraligiMs);
    banner->tmrBannerLeftTimer();
    banner->tmrBannerRightTimer();
  }
  if (g.tmrFooter) {
    m_tmrFooter.start(g.bannerAraligiMs);
    banner->tmrFooterTimer();
  }
}

void TMesajKontrolcu::baslangicTamam() {
  // The message timers start only once startup is complete, so the first checks come 405 s and 360
  // s later.
  m_tmrReklam.start();
  m_tmrReklam2.start();
}

void TMesajKontrolcu::kapat() {
  // The banner workers are stopped and waited for.
  if (m_mesajlasma) m_mesajlasma->kapat();
  // The banner and footer timers are stopped only here; TMesajlasma::kapat also stops the other
  // three.
  for (QTimer* t : {&m_tmrReklam, &m_tmrReklam2, &m_tmrYuruyenYazi, &m_tmrBannerLeft, &m_tmrBannerRight, &m_tmrFooter})
    t->stop();
}

void TMesajKontrolcu::PopupMessage(const QString& mesaj, const QString& sayi, UyariKonusu konu) {
  m_mesajlasma->PopupMessage(mesaj, sayi, konu);
}

void TMesajKontrolcu::actFooterExecute() {
  QWidget* pnlFooter = yer("pnlFooter");
  // Toggles the footer: a hidden footer is shown and a shown one is hidden. With FooterIsActive
  // false the action does nothing.
  if (oturum().props().FooterIsActive) pnlFooter->setVisible(pnlFooter->isHidden());
}
