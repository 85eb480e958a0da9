#include "orders/SiparisKilit.h"

#include "orders/SiparisKilidi.h"
#include "orders/SiparisKosulu.h"
#include "ui/common/Prompter.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace siparis {

TfrmSiparisKilit::TfrmSiparisKilit(db::Connection& conn, const QString& kullanici, const QString& kilitDegeri,
                                   int siparisNo, const QString& kilitAciklama, QWidget* parent)
    : QDialog(parent, Qt::Tool),
      m_conn(conn),
      m_kullanici(kullanici),
      m_kilitDegeri(kilitDegeri.trimmed()),
      m_siparisNo(siparisNo) {
  setObjectName(QStringLiteral("frmSiparisKilit"));
  setWindowTitle(m_kilitDegeri != QLatin1String("H") ? QStringLiteral("Sipariş Kilit Aç")
                                                     : QStringLiteral("Sipariş Kilitle"));
  m_edtSiparisNo = new QLineEdit(QString::number(siparisNo));
  m_edtSiparisNo->setObjectName(QStringLiteral("edtSiparisNo"));
  m_edtSiparisNo->setEnabled(false);
  m_mmSebep = new QPlainTextEdit(kilitAciklama.left(kSebepUzunlugu));
  m_mmSebep->setObjectName(QStringLiteral("mmKilitSebebi"));
  // A longer reason cannot be typed: whatever goes past the limit is cut at once.
  connect(m_mmSebep, &QPlainTextEdit::textChanged, this, [this] {
    const QString t = m_mmSebep->toPlainText();
    if (t.size() <= kSebepUzunlugu) return;
    m_mmSebep->setPlainText(t.left(kSebepUzunlugu));
    m_mmSebep->moveCursor(QTextCursor::End);
  });
  m_edtSifre = new QLineEdit;
  m_edtSifre->setObjectName(QStringLiteral("edtSifre"));
  m_edtSifre->setEchoMode(QLineEdit::Password);
  m_btnTamam = new QPushButton(QStringLiteral("Tamam"));
  m_btnTamam->setObjectName(QStringLiteral("btnTamam"));
  m_btnTamam->setDefault(true);
  m_btnIptal = new QPushButton(QStringLiteral("İptal"));
  m_btnIptal->setObjectName(QStringLiteral("btnIptal"));

  auto* form = new QFormLayout;
  form->addRow(QStringLiteral("Sipariş No"), m_edtSiparisNo);
  form->addRow(QStringLiteral("Kilit Sebebi"), m_mmSebep);
  form->addRow(QStringLiteral("Şifre"), m_edtSifre);
  auto* dugmeler = new QHBoxLayout;
  dugmeler->addStretch(1);
  dugmeler->addWidget(m_btnTamam);
  dugmeler->addWidget(m_btnIptal);
  auto* l = new QVBoxLayout(this);
  l->addLayout(form);
  l->addLayout(dugmeler);
  resize(360, 240);

  connect(m_btnTamam, &QPushButton::clicked, this, &TfrmSiparisKilit::btnTamamClick);
  connect(m_btnIptal, &QPushButton::clicked, this, &QDialog::reject);
}

void TfrmSiparisKilit::btnTamamClick() {
  const QString sifre = m_edtSifre->text();
  if (sifre.isEmpty()) {
    m_edtSifre->setFocus();
    return;
  }
  if (m_kilitDegeri != QLatin1String("E")) {
    const KilitIslemi k = kilitle(m_conn, m_siparisNo, sifre, m_mmSebep->toPlainText(), m_kullanici);
    if (k.sonuc == KilitSonucu::Kilitlendi)
      MesajGoster(QStringLiteral("Sipariş İşleme Kilitlenmiştir.."), mtOlumlu);
    else if (k.sonuc == KilitSonucu::Bulunamadi)
      MesajGoster(engelMesaji({Engel::Bulunamadi, {}}), mtDikkat);
    else
      MesajGoster(engelMesaji({Engel::Kilitli, k.kilitleyen}), mtDikkat);
    accept();
    return;
  }
  if (kilidiAc(m_conn, m_siparisNo, sifre).sonuc != KilitSonucu::Acildi) {
    m_edtSifre->setFocus();
    MesajGoster(QStringLiteral("Girdiğiniz şifre hatalı"), mtDikkat);
    return;
  }
  MesajGoster(QStringLiteral("Sipariş Kilidi Açılmıştır.."), mtOlumlu);
  accept();
}

}  // namespace siparis
