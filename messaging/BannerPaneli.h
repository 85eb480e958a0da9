#pragma once
// The banner strips of the main window: the two top banners with their "İleri"/"Geri" buttons on a
// white panel, and the footer picture with its own buttons. Each strip rotates on its window
// timer and is reloaded by a worker thread (TBannerThread, TFooterThread) every so many ticks.
#include "messaging/BannerThread.h"

#include <QLabel>
#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>

class QFrame;
class QTimer;
class QToolButton;

// A picture of a strip: stretched to its box, double click reported.
class TBannerResmi : public QLabel {
  Q_OBJECT
 public:
  explicit TBannerResmi(QWidget* parent = nullptr);
 signals:
  void ciftTiklandi();

 protected:
  void mouseDoubleClickEvent(QMouseEvent* e) override;
};

class TBannerPaneli : public QObject {
  Q_OBJECT
 public:
  // `ustPanel` holds the top banners (made here; the caller places it), `pnlFooter` the footer.
  // The timers belong to the main window; this object stops and starts them.
  TBannerPaneli(QWidget* pnlFooter, QTimer& tmrBannerLeft, QTimer& tmrBannerRight, QTimer& tmrFooter,
                QObject* parent = nullptr);
  ~TBannerPaneli() override;

  QFrame* pnlBanner() const { return m_pnlBanner; }
  // The top panel's full height (two 345 x 152 pictures) and the least at which its pictures are
  // still worth showing; on a shorter panel they shrink in proportion, below it they hide.
  static constexpr int kUstYukseklik = 156;
  static constexpr int kUstEnAz = 60;
  // Where the pictures' connections are opened: the company connection's source.
  void setBannerConnection(std::function<db::DataSource()> f) { m_kaynak = std::move(f); }
  void setTekrar(int bannerLeftTekrar, int bannerRightTekrar, int footherTekrar);

  // ---- handlers ----
  void tmrBannerLeftTimer() { tick(BannerKonum::Sol); }
  void tmrBannerRightTimer() { tick(BannerKonum::Sag); }
  void tmrFooterTimer() { tick(BannerKonum::Alt); }
  void imgLeftBannerDblClick() { ciftTiklama(BannerKonum::Sol); }
  void imgRightBannerDblClick() { ciftTiklama(BannerKonum::Sag); }
  void imgFooterDblClick() { ciftTiklama(BannerKonum::Alt); }
  void btnNextClick();
  void btnPriorClick();
  void btnFooterNextClick();
  void btnFooterPriorClick();
  void FormResize();
  // The window closes: timers off, running workers stopped and waited for.
  void kapat();

  // ---- for tests and the window ----
  const BannerSeridi& seridi(BannerKonum k) const { return serit(k).mantik; }
  TBannerResmi* resim(BannerKonum k) const { return serit(k).resim; }
  // A worker loads this strip now (never after kapat).
  bool yukleniyor(BannerKonum k) const {
    return !m_kapandi && serit(k).mantik.durum() == BannerSeridi::Durum::Yukleniyor;
  }
  QToolButton* btnNext() const { return m_btnNext; }
  QToolButton* btnPrior() const { return m_btnPrior; }
  QToolButton* btnFooterNext() const { return m_btnFooterNext; }
  QToolButton* btnFooterPrior() const { return m_btnFooterPrior; }

 signals:
  // A brand banner asks for a product search with this text and brand.
  void aramaIstendi(const QString& metin, const QString& marka);
  // A link banner asks for its page in the default browser (an http/https address).
  void linkAcilsin(const QUrl& adres);
  // A strip finished loading (for the window's status and for tests).
  void yuklendi(BannerKonum konum);

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  struct Serit {
    BannerSeridi mantik;
    TBannerResmi* resim = nullptr;
    QTimer* timer = nullptr;
    QPointer<TBannerThread> thread;
    int nesil = 0;  // which load a worker's result belongs to
    const char* hataOneki = "Hata : ";
  };
  Serit& serit(BannerKonum k) { return m_seritler[int(k)]; }
  const Serit& serit(BannerKonum k) const { return m_seritler[int(k)]; }
  void tick(BannerKonum k);
  void yukle(BannerKonum k);
  void yuklemeBitti(BannerKonum k, int nesil, const BannerSonucu& sonuc);
  void ciftTiklama(BannerKonum k);
  void goster(BannerKonum k);
  // The top pictures have a picture to show and room to show it.
  void ustResimleriGoster();

  Serit m_seritler[3];
  std::function<db::DataSource()> m_kaynak;
  QFrame* m_pnlBanner = nullptr;
  QWidget* m_pnlFooter = nullptr;
  QToolButton *m_btnNext = nullptr, *m_btnPrior = nullptr, *m_btnFooterNext = nullptr, *m_btnFooterPrior = nullptr;
  bool m_kapandi = false;
  bool m_ustSigiyor = true;  // the top panel is high enough for its pictures
};
