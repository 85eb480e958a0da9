#pragma once
// What the distributor shows around the user's work, wired into the main window: the banner
// strips, the notification messages with their two timers, the running text, the desktop alert,
// and the campaign, announcement, web catalogue, catalogue list and salesmen's notice pages. The
// messaging controller's timers and handlers call in here; everything runs on the user-interface thread
// except the banner workers.
#include "messaging/Bildirim.h"
#include "messaging/MasaustuUyari.h"
#include "messaging/Mesajlar.h"
#include "messaging/YuruyenYazi.h"

#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>

class QTabWidget;
class QTimer;
class TBannerPaneli;
class TOturum;
class TWebSayfasi;
class TKatalogSayfasi;
class TPlasiyerBildirimSayfasi;
namespace db {
class Connection;
}

// The places of the main window this feature fills, and its timers.
struct MesajlasmaYerleri {
  QWidget* pnlFooter;
  QWidget* pnlYuruyenYazi;
  QWidget* tabKampanyalar;
  QWidget* tabDuyurular;
  QWidget* tabTeccat;
  QWidget* tabKatalog;
  QTabWidget* pgcPlasiyer;
  QTimer& tmrReklam;
  QTimer& tmrReklam2;
  QTimer& tmrYuruyenYazi;
  QTimer& tmrBannerLeft;
  QTimer& tmrBannerRight;
  QTimer& tmrFooter;
};

class TMesajlasma : public QObject {
  Q_OBJECT
 public:
  // `oturum`: the session whose connection, user and options the messages are read for.
  TMesajlasma(TOturum& oturum, const MesajlasmaYerleri& yerler, QWidget* pencere);
  ~TMesajlasma() override;

  // After the program options are read: repeat counts, marquee speed.
  void AyarlariUygula();

  // ---- notification messages ----
  void GirisMesaji();
  void tmrReklamTimer();
  void tmrReklam2Timer();
  // How a notification window is shown (default: modally); tests close it at once.
  using Gosterici = std::function<void(TfrmBildirim&)>;
  void setGosterici(Gosterici g) { m_gosterici = std::move(g); }

  // ---- marquee ----
  void tmrYuruyenYaziTimer();
  TYuruyenYazi* ledHaber() const { return m_ledHaber; }

  // ---- desktop alert ----
  TMasaustuUyari* PopupMessage(const QString& mesaj, const QString& sayi, UyariKonusu konu);

  // ---- pages ----
  void tabKampanyalarShow();
  void tabDuyurularShow();
  void tabTeccatShow();  // only the first showing navigates
  void btnKatalogClick();
  void tabPlasiyerBildirimShow();
  TWebSayfasi* kampanyaSayfasi() const { return m_kampanya; }
  TWebSayfasi* duyuruSayfasi() const { return m_duyuru; }
  TWebSayfasi* teccatSayfasi() const { return m_teccat; }
  TKatalogSayfasi* katalogSayfasi() const { return m_katalog; }
  TPlasiyerBildirimSayfasi* plasiyerBildirimSayfasi() const { return m_plasiyerBildirim; }
  QWidget* tabPlasiyerBildirim() const;

  TBannerPaneli* banner() const { return m_banner; }
  // Timers off and banner workers stopped (the window closes).
  void kapat();

 signals:
  // A desktop alert was clicked: the window opens the page the alert is about.
  void uyariTiklandi(UyariKonusu konu);

 private:
  db::Connection& baglanti();
  MesajHedefi hedef() const;
  void bildirimGoster(const BildirimMesaji& m, const QString& yeri, const QString& islem);
  QVector<YuruyenMetin> yuruyenYaziOku();

  TOturum& m_oturum;
  MesajlasmaYerleri m_yer;
  QWidget* m_pencere;
  TBannerPaneli* m_banner;
  TYuruyenYazi* m_ledHaber;
  std::unique_ptr<YuruyenYaziDongusu> m_dongu;
  TWebSayfasi* m_kampanya;
  TWebSayfasi* m_duyuru;
  TWebSayfasi* m_teccat;
  TKatalogSayfasi* m_katalog;
  TPlasiyerBildirimSayfasi* m_plasiyerBildirim;
  bool m_teccatAcildi = false;
  Gosterici m_gosterici;
};
