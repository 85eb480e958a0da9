#include "orders/HataAciklama.h"

#include "orders/SiparisKilidi.h"
#include "ui/common/Prompter.h"

#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace siparis {

TfrmHataAciklama::TfrmHataAciklama(db::Connection& conn, int siparisNo, const QString& hataAciklama, QWidget* parent)
    : QDialog(parent, Qt::Tool), m_conn(conn), m_siparisNo(siparisNo) {
  setObjectName(QStringLiteral("frmHataAciklama"));
  setWindowTitle(QStringLiteral("Hata Açıklama Ekranı"));
  m_mmHata = new QPlainTextEdit(hataAciklama);
  m_mmHata->setObjectName(QStringLiteral("mmHataAck"));
  m_mmHata->setReadOnly(true);
  m_btnTekrar = new QPushButton(QStringLiteral("Tekrar Dene"));
  m_btnTekrar->setObjectName(QStringLiteral("btnTekrarDene"));
  m_btnTekrar->setDefault(true);
  m_btnIptal = new QPushButton(QStringLiteral("İptal"));
  m_btnIptal->setObjectName(QStringLiteral("btnIptal"));
  auto* dugmeler = new QHBoxLayout;
  dugmeler->addStretch(1);
  dugmeler->addWidget(m_btnTekrar);
  dugmeler->addWidget(m_btnIptal);
  auto* l = new QVBoxLayout(this);
  l->addWidget(m_mmHata, 1);
  l->addLayout(dugmeler);
  resize(480, 300);
  connect(m_btnTekrar, &QPushButton::clicked, this, &TfrmHataAciklama::btnTekrarDeneClick);
  connect(m_btnIptal, &QPushButton::clicked, this, &QDialog::reject);
}

void TfrmHataAciklama::btnTekrarDeneClick() {
  if (!tekrarDene(m_conn, m_siparisNo))
    MesajGoster(QStringLiteral("Sipariş tekrar denenemez; durumu değişmiş ya da sisteme aktarılmış.."), mtDikkat);
  accept();
}

}  // namespace siparis
