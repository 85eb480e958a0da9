/*
 * Shows a red and a green lamp for each of the two ports and probes both once the dialog has
 * appeared. The results are kept in two flags returned by the accessors, which stay false until
 * PortKontrol has run.
 */
#include "ui/common/Transfer.h"

#include "core/AppContext.h"
#include "core/DataListeModul.h"
#include "core/Properties.h"
#include "core/Utilities.h"
#include "ui_Transfer.h"

#include <QPainter>
#include <QShowEvent>
#include <QTimer>

namespace {

// The indicator lamp: green when the port answers, red when it does not.
QPixmap lamba(const QColor& renk) {
  // The lamp is drawn at run time: a radial gradient lighter towards the upper left, with a darker
  // rim.
  QPixmap pm(32, 32);
  pm.fill(Qt::transparent);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  QRadialGradient g(12, 12, 18);
  g.setColorAt(0, renk.lighter(170));
  g.setColorAt(1, renk);
  p.setBrush(g);
  p.setPen(QPen(renk.darker(150), 1.5));
  p.drawEllipse(QRectF(3, 3, 26, 26));
  return pm;
}

}  // namespace

TfrmTransfer::TfrmTransfer(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint),
      ui(std::make_unique<Ui::TfrmTransfer>()) {
  ui->setupUi(this);
  setFixedSize(244, 168);
  ui->imgZemtaOn->setPixmap(lamba(QColor(0x2e, 0xa0, 0x43)));
  ui->imgSqlOn->setPixmap(lamba(QColor(0x2e, 0xa0, 0x43)));
  ui->imgZemtaOff->setPixmap(lamba(QColor(0xc6, 0x28, 0x28)));
  ui->imgSqlOff->setPixmap(lamba(QColor(0xc6, 0x28, 0x28)));
  // Only the red lamps show at first, so each port reads as closed until a probe finishes.
  ui->imgZemtaOn->hide();
  ui->imgSqlOn->hide();
  connect(ui->btnTamam, &QPushButton::clicked, this, &QDialog::accept);
}

TfrmTransfer::~TfrmTransfer() = default;

void TfrmTransfer::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Probed once the window is on the screen, so the user sees what is being checked.
  if (!event->spontaneous()) QTimer::singleShot(0, this, &TfrmTransfer::PortKontrol);
}

void TfrmTransfer::PortKontrol() {
  const TProperties* p = App().props;
  const QString host = p ? p->GetHostName() : QString();
  // An empty host skips the probe and counts as closed; the && stops before PortAcikMi when the
  // host is empty, which is also the case when p is null, so p is not used then.
  m_zemta = !host.isEmpty() && PortAcikMi(host, TDataListeModul::kVarlikPortu);
  ui->imgZemtaOn->setVisible(m_zemta);
  ui->imgZemtaOff->setVisible(!m_zemta);
  m_sql = !host.isEmpty() && PortAcikMi(host, p->GetPort());
  ui->imgSqlOn->setVisible(m_sql);
  ui->imgSqlOff->setVisible(!m_sql);
}
