/*
 * Shows the stored error text of an order whose transfer failed in a tool window, and retries it
 * through tekrarDene with the connection and order number the constructor keeps.
 */
#include "orders/HataAciklama.h"

#include "orders/SiparisKilidi.h"
#include "ui/common/Prompter.h"
#include "ui_HataAciklama.h"

namespace siparis {

TfrmHataAciklama::TfrmHataAciklama(db::Connection& conn, int siparisNo, const QString& hataAciklama, QWidget* parent)
    : QDialog(parent, Qt::Tool), ui(std::make_unique<Ui::TfrmHataAciklama>()), m_conn(conn), m_siparisNo(siparisNo) {
  ui->setupUi(this);
  ui->mmHataAck->setPlainText(hataAciklama);
  connect(ui->btnTekrarDene, &QPushButton::clicked, this, &TfrmHataAciklama::btnTekrarDeneClick);
  connect(ui->btnIptal, &QPushButton::clicked, this, &QDialog::reject);
}

TfrmHataAciklama::~TfrmHataAciklama() = default;

QPlainTextEdit* TfrmHataAciklama::mmHataAck() const { return ui->mmHataAck; }

// tekrarDene's false means the order could not be put back, and only then is the user warned; the
// dialog is accepted either way, so the caller's result does not tell a refused retry from a done
// one.
void TfrmHataAciklama::btnTekrarDeneClick() {
  if (!tekrarDene(m_conn, m_siparisNo))
    MesajGoster(QStringLiteral("Sipariş tekrar denenemez; durumu değişmiş ya da sisteme aktarılmış.."), mtDikkat);
  accept();
}

}  // namespace siparis
