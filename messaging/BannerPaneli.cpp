#include "messaging/BannerPaneli.h"

#include "messaging/BannerThread.h"
#include "ui/common/Prompter.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QStyle>
#include <QTimer>
#include <QToolButton>

TBannerResmi::TBannerResmi(QWidget* parent) : QLabel(parent) {
  setScaledContents(true);  // not proportional: the picture fills its box
  setToolTip(QStringLiteral("Detaylar için çift tıklayınız.."));
  setCursor(Qt::PointingHandCursor);
}

void TBannerResmi::mouseDoubleClickEvent(QMouseEvent* e) {
  if (e->button() == Qt::LeftButton) emit ciftTiklandi();
  QLabel::mouseDoubleClickEvent(e);
}

namespace {

QToolButton* adimDugmesi(QWidget* parent, const QString& ipucu, QStyle::StandardPixmap simge) {
  auto* b = new QToolButton(parent);
  b->setToolTip(ipucu);
  b->setIcon(parent->style()->standardIcon(simge));
  b->setFixedSize(22, 22);
  b->setAutoRaise(false);
  return b;
}

}  // namespace

TBannerPaneli::TBannerPaneli(QWidget* pnlFooter, QTimer& tmrBannerLeft, QTimer& tmrBannerRight, QTimer& tmrFooter,
                             QObject* parent)
    : QObject(parent), m_pnlFooter(pnlFooter) {
  serit(BannerKonum::Sol).timer = &tmrBannerLeft;
  serit(BannerKonum::Sol).hataOneki = "Hata L: ";
  serit(BannerKonum::Sag).timer = &tmrBannerRight;
  serit(BannerKonum::Sag).hataOneki = "Hata R: ";
  serit(BannerKonum::Alt).timer = &tmrFooter;

  // Top: two 345 x 152 pictures side by side on white, then a disabled box that fills the rest.
  // The panel is given its height by the page (up to kUstYukseklik); the pictures follow it.
  m_pnlBanner = new QFrame;
  m_pnlBanner->setObjectName(QStringLiteral("pnlBanner"));
  m_pnlBanner->setStyleSheet(QStringLiteral("#pnlBanner { background: white; }"));
  m_pnlBanner->setMaximumHeight(kUstYukseklik);
  m_pnlBanner->hide();  // shown once a load brings pictures
  auto* ust = new QHBoxLayout(m_pnlBanner);
  ust->setContentsMargins(2, 2, 2, 2);
  ust->setSpacing(4);
  for (BannerKonum k : {BannerKonum::Sol, BannerKonum::Sag}) {
    auto* r = new TBannerResmi(m_pnlBanner);
    r->setObjectName(k == BannerKonum::Sol ? QStringLiteral("imgLeftBanner") : QStringLiteral("imgRightBanner"));
    r->setFixedSize(345, 152);
    r->hide();  // until its strip has a picture
    ust->addWidget(r);
    serit(k).resim = r;
  }
  auto* ucuncu = new QLabel(m_pnlBanner);
  ucuncu->setObjectName(QStringLiteral("imgBannerBos"));
  ucuncu->setEnabled(false);
  ucuncu->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  ust->addWidget(ucuncu, 1);
  m_btnPrior = adimDugmesi(m_pnlBanner, QStringLiteral("Geri"), QStyle::SP_ArrowLeft);
  m_btnNext = adimDugmesi(m_pnlBanner, QStringLiteral("İleri"), QStyle::SP_ArrowRight);

  // Bottom: the footer picture fills its 54-pixel panel.
  pnlFooter->setFixedHeight(54);
  auto* alt = new QHBoxLayout(pnlFooter);
  alt->setContentsMargins(0, 0, 0, 0);
  auto* f = new TBannerResmi(pnlFooter);
  f->setObjectName(QStringLiteral("imgFooter"));
  f->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
  f->setMinimumSize(1, 1);
  f->hide();
  alt->addWidget(f);
  serit(BannerKonum::Alt).resim = f;
  m_btnFooterPrior = adimDugmesi(pnlFooter, QStringLiteral("Geri"), QStyle::SP_ArrowLeft);
  m_btnFooterNext = adimDugmesi(pnlFooter, QStringLiteral("İleri"), QStyle::SP_ArrowRight);

  connect(serit(BannerKonum::Sol).resim, &TBannerResmi::ciftTiklandi, this, &TBannerPaneli::imgLeftBannerDblClick);
  connect(serit(BannerKonum::Sag).resim, &TBannerResmi::ciftTiklandi, this, &TBannerPaneli::imgRightBannerDblClick);
  connect(f, &TBannerResmi::ciftTiklandi, this, &TBannerPaneli::imgFooterDblClick);
  connect(m_btnNext, &QToolButton::clicked, this, &TBannerPaneli::btnNextClick);
  connect(m_btnPrior, &QToolButton::clicked, this, &TBannerPaneli::btnPriorClick);
  connect(m_btnFooterNext, &QToolButton::clicked, this, &TBannerPaneli::btnFooterNextClick);
  connect(m_btnFooterPrior, &QToolButton::clicked, this, &TBannerPaneli::btnFooterPriorClick);
  // The panels get their width from the window's layout after the window's own resize.
  m_pnlBanner->installEventFilter(this);
  f->installEventFilter(this);
  FormResize();
}

TBannerPaneli::~TBannerPaneli() { kapat(); }

void TBannerPaneli::setTekrar(int bannerLeftTekrar, int bannerRightTekrar, int footherTekrar) {
  serit(BannerKonum::Sol).mantik.setTekrar(bannerLeftTekrar);
  serit(BannerKonum::Sag).mantik.setTekrar(bannerRightTekrar);
  serit(BannerKonum::Alt).mantik.setTekrar(footherTekrar);
}

void TBannerPaneli::tick(BannerKonum k) {
  if (m_kapandi) return;
  Serit& s = serit(k);
  try {
    if (s.mantik.tick())
      yukle(k);
    else
      goster(k);
  } catch (const std::exception& e) {
    MesajGoster(QString::fromLatin1(s.hataOneki) + QString::fromUtf8(e.what()), mtDikkat);
  }
}

void TBannerPaneli::yukle(BannerKonum k) {
  Serit& s = serit(k);
  s.timer->stop();
  const int nesil = ++s.nesil;
  if (!m_kaynak) {  // nowhere to load from: the strip stays empty
    yuklemeBitti(k, nesil, BannerSonucu{});
    return;
  }
  auto* t = k == BannerKonum::Alt ? new TFooterThread(m_kaynak(), this) : new TBannerThread(m_kaynak(), k, this);
  s.thread = t;
  // Queued: the result is taken over on this object's thread after the worker's last write.
  connect(t, &TBannerThread::bitti, this, [this, k, nesil](const BannerSonucu& r) { yuklemeBitti(k, nesil, r); },
          Qt::QueuedConnection);
  connect(t, &QThread::finished, t, &QObject::deleteLater);
  t->start();
}

void TBannerPaneli::yuklemeBitti(BannerKonum k, int nesil, const BannerSonucu& sonuc) {
  Serit& s = serit(k);
  if (m_kapandi || nesil != s.nesil) return;  // a worker stopped at close
  s.thread = nullptr;
  s.mantik.yuklemeBitti(sonuc.kayitlar);
  goster(k);
  s.timer->start();
  emit yuklendi(k);
}

void TBannerPaneli::goster(BannerKonum k) {
  Serit& s = serit(k);
  const BannerKaydi* r = s.mantik.gecerli();
  // A strip without pictures hides; the top panel goes when both banners are empty.
  if (k == BannerKonum::Alt)
    s.resim->setHidden(!r);
  else
    ustResimleriGoster();
  if (!r) {
    s.resim->clear();
    return;
  }
  s.resim->setPixmap(QPixmap::fromImage(r->resim));
}

void TBannerPaneli::ustResimleriGoster() {
  const bool sol = serit(BannerKonum::Sol).mantik.gecerli();
  const bool sag = serit(BannerKonum::Sag).mantik.gecerli();
  // Whether the panel shows depends on the pictures alone: a panel with no room stays in its
  // place at no height, so it comes back as soon as the window gives it room again.
  m_pnlBanner->setHidden(!sol && !sag);
  serit(BannerKonum::Sol).resim->setVisible(sol && m_ustSigiyor);
  serit(BannerKonum::Sag).resim->setVisible(sag && m_ustSigiyor);
  m_btnNext->setVisible(m_ustSigiyor);
  m_btnPrior->setVisible(m_ustSigiyor);
}

void TBannerPaneli::ciftTiklama(BannerKonum k) {
  if (m_kapandi) return;
  Serit& s = serit(k);
  // While its worker runs a strip has nothing to act on, and its timer stays off until the rows
  // arrive.
  if (s.mantik.durum() != BannerSeridi::Durum::Donuyor) return;
  const bool calisiyordu = s.timer->isActive();
  s.timer->stop();
  const BannerHedefi h = s.mantik.ciftTiklama();
  if (h.tur == BannerHedefi::Arama) emit aramaIstendi(h.metin, h.marka);
  if (h.tur == BannerHedefi::Link) emit linkAcilsin(h.adres);
  if (calisiyordu && !m_kapandi && s.mantik.durum() == BannerSeridi::Durum::Donuyor) s.timer->start();
}

void TBannerPaneli::btnNextClick() {
  if (m_kapandi) return;
  BannerSeridi& sol = serit(BannerKonum::Sol).mantik;
  BannerSeridi& sag = serit(BannerKonum::Sag).mantik;
  if (sol.durum() != BannerSeridi::Durum::Donuyor || sag.durum() != BannerSeridi::Durum::Donuyor) return;
  sol.ileri();
  sag.ileri();
  goster(BannerKonum::Sol);
  goster(BannerKonum::Sag);
}

void TBannerPaneli::btnPriorClick() {
  if (m_kapandi) return;
  BannerSeridi& sol = serit(BannerKonum::Sol).mantik;
  BannerSeridi& sag = serit(BannerKonum::Sag).mantik;
  if (sol.durum() != BannerSeridi::Durum::Donuyor || sag.durum() != BannerSeridi::Durum::Donuyor) return;
  sol.geri();
  sag.geri();
  goster(BannerKonum::Sol);
  goster(BannerKonum::Sag);
}

void TBannerPaneli::btnFooterNextClick() {
  if (serit(BannerKonum::Alt).mantik.ileri()) goster(BannerKonum::Alt);
}

void TBannerPaneli::btnFooterPriorClick() {
  if (serit(BannerKonum::Alt).mantik.geri()) goster(BannerKonum::Alt);
}

bool TBannerPaneli::eventFilter(QObject* o, QEvent* e) {
  if (e->type() == QEvent::Resize) FormResize();
  return QObject::eventFilter(o, e);
}

void TBannerPaneli::FormResize() {
  // The top pictures keep their 345 x 152 shape at the panel's height.
  const int ph = m_pnlBanner->height() - 4;
  const bool sigiyor = m_pnlBanner->height() >= kUstEnAz;
  if (sigiyor) {
    const QSize boyut(ph * 345 / 152, ph);
    for (BannerKonum k : {BannerKonum::Sol, BannerKonum::Sag}) serit(k).resim->setFixedSize(boyut);
  }
  if (sigiyor != m_ustSigiyor) {
    m_ustSigiyor = sigiyor;
    ustResimleriGoster();
  }
  const int w = m_pnlBanner->width();
  if (w >= 250) {
    const int y = m_pnlBanner->height() - m_btnNext->height() - 4;
    m_btnNext->move(w - 40, y);
    m_btnPrior->move(w - 64, y);
  }
  const int fw = serit(BannerKonum::Alt).resim->width();
  if (fw >= 900) {
    const int y = (m_pnlFooter->height() - m_btnFooterNext->height()) / 2;
    m_btnFooterPrior->move(fw - 64, y);
    m_btnFooterNext->move(fw - 40, y);
  }
  m_btnNext->raise();
  m_btnPrior->raise();
  m_btnFooterNext->raise();
  m_btnFooterPrior->raise();
}

void TBannerPaneli::kapat() {
  m_kapandi = true;
  for (Serit& s : m_seritler) {
    // The timers belong to the window and may go before this object.
    if (s.timer) s.timer->stop();
    s.timer = nullptr;
    ++s.nesil;
    if (TBannerThread* t = s.thread) {
      s.thread = nullptr;
      t->iptalEt();
      t->wait();
      delete t;
    }
  }
}
