/*
 * A frameless, always-on-top notification that shows either a text message over a painted
 * background or a picture. It is laid out, sized and centred on the primary screen the first time
 * it is shown. A mouse release on the dialog or any of its children closes it with accept. The
 * content depends on fTip ("M" text, "R" picture), which FormShow reads together with fMesaj and
 * resim, so these must be set before the dialog is shown.
 */
#include "messaging/Bildirim.h"

#include <QEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QScreen>

namespace {

// The fixed background of a text message: the firm's blue with a light band.
QPixmap arkaplan() {
  // Drawn at the dialog's fixed 400 x 250, with a 6-pixel dark band along the top and bottom.
  QPixmap p(400, 250);
  QPainter g(&p);
  QLinearGradient lg(0, 0, 0, 250);
  lg.setColorAt(0, QColor(0xF4, 0xF7, 0xFB));
  lg.setColorAt(1, QColor(0xD6, 0xE2, 0xF0));
  g.fillRect(p.rect(), lg);
  g.fillRect(QRect(0, 0, 400, 6), QColor(0x1F, 0x3A, 0x68));
  g.fillRect(QRect(0, 244, 400, 6), QColor(0x1F, 0x3A, 0x68));
  return p;
}

}  // namespace

TfrmBildirim::TfrmBildirim(const QString& company, const QString& mesajBaslik, QWidget* parent)
    : QDialog(parent, Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::Dialog) {
  setObjectName(QStringLiteral("frmBildirim"));
  setWindowTitle(company);
  setFixedSize(400, 250);

  m_pnlMesaj = new QFrame(this);
  m_pnlMesaj->setObjectName(QStringLiteral("pnlMesaj"));
  m_pnlMesaj->setGeometry(0, 0, 400, 250);
  auto* zemin = new QLabel(m_pnlMesaj);
  zemin->setPixmap(arkaplan());
  zemin->setGeometry(0, 0, 400, 250);
  m_lblBaslik = new QLabel(mesajBaslik, m_pnlMesaj);
  m_lblBaslik->setObjectName(QStringLiteral("lblBaslik"));
  QFont fb(QStringLiteral("Tahoma"), 11);
  fb.setBold(true);
  m_lblBaslik->setFont(fb);
  m_lblBaslik->setStyleSheet(QStringLiteral("background: #C00000; color: white; padding: 3px 8px;"));
  m_lblBaslik->adjustSize();
  // adjustSize gives the label its text width first, so it can be placed 8 pixels from the right
  // edge.
  m_lblBaslik->move(400 - m_lblBaslik->width() - 8, 12);
  m_lblMesaj = new QLabel(m_pnlMesaj);
  m_lblMesaj->setObjectName(QStringLiteral("lblMesaj"));
  m_lblMesaj->setFont(QFont(QStringLiteral("Calibri"), 10));
  m_lblMesaj->setAlignment(Qt::AlignCenter);
  m_lblMesaj->setWordWrap(true);
  m_lblMesaj->setTextFormat(Qt::PlainText);  // the server's text is shown, never rendered
  m_lblMesaj->setGeometry(15, 50, 369, 185);

  m_imgResim = new QLabel(this);
  m_imgResim->setObjectName(QStringLiteral("imgResim"));
  m_imgResim->setScaledContents(true);
  m_imgResim->hide();
  m_pnlMesaj->hide();
  // Every child gets the filter, so a click anywhere on the visible content reaches eventFilter
  // and closes the dialog.
  for (QWidget* w : {static_cast<QWidget*>(m_pnlMesaj), static_cast<QWidget*>(zemin),
                     static_cast<QWidget*>(m_lblBaslik), static_cast<QWidget*>(m_lblMesaj),
                     static_cast<QWidget*>(m_imgResim)})
    w->installEventFilter(this);
}

void TfrmBildirim::FormShow() {
  // Layout happens only once; later show events keep the first size and content.
  if (m_duzenlendi) return;
  m_duzenlendi = true;
  QSize boyut(400, 250);
  if (fTip == QLatin1String("M")) {
    m_pnlMesaj->show();
    m_lblMesaj->setText(fMesaj);
  } else if (fTip == QLatin1String("R")) {
    QPixmap p;
    // A picture notification takes the image's own size. When resim is empty or does not decode,
    // it falls back to 408 x 371 with no pixmap. Any other fTip stays a blank 400 x 250.
    if (!resim.isEmpty() && p.loadFromData(resim) && !p.isNull()) {
      boyut = p.size();
      m_imgResim->setPixmap(p);
    } else {
      boyut = QSize(408, 371);
    }
    m_imgResim->setGeometry(QRect(QPoint(0, 0), boyut));
    m_imgResim->show();
  }
  setFixedSize(boyut);
  // Centring moves the dialog so its rect's centre meets the centre of the screen's available
  // area. It is skipped when there is no primary screen.
  if (const QScreen* s = QGuiApplication::primaryScreen()) move(s->availableGeometry().center() - rect().center());
}

void TfrmBildirim::showEvent(QShowEvent* e) {
  FormShow();
  QDialog::showEvent(e);
}

void TfrmBildirim::mouseReleaseEvent(QMouseEvent* e) {
  QDialog::mouseReleaseEvent(e);
  accept();
}

bool TfrmBildirim::eventFilter(QObject* o, QEvent* e) {
  if (e->type() == QEvent::MouseButtonRelease) {
    accept();
    // Returning true keeps the child from also handling the release.
    return true;
  }
  return QDialog::eventFilter(o, e);
}
