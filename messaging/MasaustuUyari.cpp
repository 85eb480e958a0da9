/*
 * Builds a frameless, always-on-top tool window with an icon, a bold header and a wrapped
 * plain-text message. goster places it near the bottom-right corner of the primary screen's free
 * area and drives its opacity with one timer. Each timeout calls adim, which counts steps and
 * restarts the same timer with a new interval for the fade-in, the hold and the fade-out, then
 * closes the window. A click emits tiklandi with the alert's subject and closes it at once.
 * WA_DeleteOnClose makes either way of closing free the widget.
 */
#include "messaging/MasaustuUyari.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>

TMasaustuUyari::TMasaustuUyari(const QString& mesaj, const QString& sayi, UyariKonusu konu, const QPixmap& resim)
    : QWidget(nullptr, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint), m_konu(konu) {
  setObjectName(QStringLiteral("frmMasaustuUyari"));
  setAttribute(Qt::WA_DeleteOnClose);
  // The window is shown without being activated, so the window the user is working in keeps the
  // focus.
  setAttribute(Qt::WA_ShowWithoutActivating);
  setStyleSheet(QStringLiteral("#frmMasaustuUyari { background: #FFFDE7; border: 1px solid #8D6E00; }"));
  auto* l = new QHBoxLayout(this);
  auto* img = new QLabel(this);
  img->setFixedSize(32, 32);
  // A null picture leaves the 32 x 32 slot empty, so the text keeps the same position.
  if (!resim.isNull()) img->setPixmap(resim.scaled(32, 32, Qt::KeepAspectRatio, Qt::SmoothTransformation));
  l->addWidget(img, 0, Qt::AlignTop);
  auto* metin = new QVBoxLayout;
  m_baslik = new QLabel(baslik(sayi), this);
  QFont f = m_baslik->font();
  f.setBold(true);
  m_baslik->setFont(f);
  m_mesaj = new QLabel(mesaj, this);
  m_mesaj->setWordWrap(true);
  // The server's text is shown as it is, never rendered as markup.
  m_baslik->setTextFormat(Qt::PlainText);
  m_mesaj->setTextFormat(Qt::PlainText);
  metin->addWidget(m_baslik);
  metin->addWidget(m_mesaj);
  l->addLayout(metin, 1);
  setCursor(Qt::PointingHandCursor);
  setFixedWidth(300);
  connect(&m_zaman, &QTimer::timeout, this, &TMasaustuUyari::adim);
}

QString TMasaustuUyari::baslik(const QString& sayi) {
  // asprintf's %s takes UTF-8 bytes. For sayi "5" the header is "Uyari (5)".
  return QString::asprintf("%s (%s)", "Uyari", sayi.toUtf8().constData());
}

QString TMasaustuUyari::baslikMetni() const { return m_baslik->text(); }
QString TMasaustuUyari::mesajMetni() const { return m_mesaj->text(); }

void TMasaustuUyari::goster() {
  adjustSize();
  if (const QScreen* s = QGuiApplication::primaryScreen()) {
    const QRect r = s->availableGeometry();
    // The window sits 8 pixels in from the right and bottom edges of the screen's available area.
    move(r.right() - width() - 8, r.bottom() - height() - 8);
  }
  // It starts fully transparent; the first adim raises it to 0.1.
  setWindowOpacity(0.0);
  show();
  m_adim = 0;
  m_zaman.start(kGirisMs);
}

// Fade in over kGirisAdim steps, stay, fade out over kCikisAdim steps, close.
void TMasaustuUyari::adim() {
  // With the defaults, steps 1 to 10 at 25 ms raise the opacity to 1.0, and step 10 restarts the
  // timer at 3000 ms. Step 11 switches to 50 ms with opacity 0.9, steps 12 to 20 go down to 0.0,
  // and step 21 stops the timer and closes.
  ++m_adim;
  if (m_adim <= kGirisAdim) {
    setWindowOpacity(double(m_adim) / kGirisAdim);
    if (m_adim == kGirisAdim) m_zaman.start(kBeklemeMs);
  } else if (m_adim == kGirisAdim + 1) {
    m_zaman.start(kCikisMs);
    setWindowOpacity(1.0 - 1.0 / kCikisAdim);
  } else if (m_adim <= kGirisAdim + kCikisAdim) {
    setWindowOpacity(1.0 - double(m_adim - kGirisAdim) / kCikisAdim);
  } else {
    m_zaman.stop();
    close();
  }
}

void TMasaustuUyari::mouseReleaseEvent(QMouseEvent* e) {
  QWidget::mouseReleaseEvent(e);
  // The signal is emitted before close, and WA_DeleteOnClose deletes the widget only later, so
  // receivers still see a live sender.
  emit tiklandi(m_konu);
  m_zaman.stop();
  close();
}
