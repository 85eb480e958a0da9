/*
 * Drives the news strip. YuruyenYaziDongusu::tick picks the stored text to show and its interval,
 * and reloads the list through the loader each m_tekrar cycles. TYuruyenYazi moves one text two
 * pixels left on each timer step across a 30-pixel dark strip.
 */
#include "messaging/YuruyenYazi.h"

#include <QPainter>

YuruyenYaziDongusu::Adim YuruyenYaziDongusu::tick() {
  Adim a;
  if (m_acik && !m_metinler.isEmpty()) {
    if (m_sonda) {
      m_indis = 0;
      m_sonda = false;
    } else if (m_indis + 1 < m_metinler.size()) {
      ++m_indis;
    } else {
      m_sonda = true;  // the last text stays one more interval
    }
  }
  if (!m_acik || m_sonda || m_metinler.isEmpty()) {
    // Reloads only when the counter is 0 (first tick) or has reached m_tekrar. Example: with
    // tekrar 3, the first pass loads and sets the counter to 1; the next two pass ends raise it to
    // 2 and then 3; the third pass end reloads. With tekrar 0 the counter only rises after the
    // first load.
    if (m_sayac != 0 && m_sayac != m_tekrar) {
      ++m_sayac;
    } else {
      m_acik = false;
      m_metinler.clear();
      m_metinler = m_yukle();
      m_acik = true;
      m_indis = 0;
      m_sonda = false;
      m_sayac = 1;
      a.yuklendi = true;
    }
  }
  if (!m_metinler.isEmpty()) {
    const YuruyenMetin& m = m_metinler[m_indis];
    a.goster = true;
    a.metin = m.yazi;
    // An interval of 0 would make the timer fire without pause: the strip stops instead.
    a.aralikMs = m.sure > 0 ? m.sure * 1000 : 0;
  }
  return a;
}

TYuruyenYazi::TYuruyenYazi(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("ledHaber"));
  setFixedHeight(30);
  QFont f(QStringLiteral("Arial Narrow"), 16);
  f.setBold(true);
  setFont(f);
  m_zaman.setInterval(50);
  connect(&m_zaman, &QTimer::timeout, this, [this] {
    const int genislik = fontMetrics().horizontalAdvance(m_metin);
    m_x -= 2;
    // Once the whole text has left the left edge, it starts again from the right edge.
    if (m_x < -genislik) m_x = width();
    update();
  });
}

void TYuruyenYazi::setGecikme(int ms) { m_zaman.setInterval(ms > 0 ? ms : 50); }

void TYuruyenYazi::setMetin(const QString& metin) {
  m_metin = metin;
  setToolTip(metin);
  m_x = width();
  update();
}

void TYuruyenYazi::baslat() { m_zaman.start(); }
void TYuruyenYazi::durdur() { m_zaman.stop(); }

void TYuruyenYazi::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), QColor(53, 53, 53));
  p.setPen(QColor(255, 255, 0));
  // The rectangle is the text's width plus 4 pixels, so a text starting off-screen is drawn
  // without clipping.
  p.drawText(QRect(m_x, 0, fontMetrics().horizontalAdvance(m_metin) + 4, height()), Qt::AlignVCenter | Qt::AlignLeft,
             m_metin);
}
