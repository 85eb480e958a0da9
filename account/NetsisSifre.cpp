/*
 * A password dialog whose OK button passes the stored user code and terminal, with the typed
 * password, to HesapSifresiKontrol and acts on its three outcomes. Cancel rejects the dialog.
 */
#include "account/NetsisSifre.h"

#include "account/HesapKilidi.h"
#include "ui/common/Prompter.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TfrmNetsisSifre::TfrmNetsisSifre(db::Connection& conn, const QString& kullaniciKodu, int terminalNo, QWidget* parent)
    : QDialog(parent), m_conn(conn), m_kod(kullaniciKodu), m_terminal(terminalNo) {
  setObjectName(QStringLiteral("frmNetsisSifre"));
  setWindowTitle(QStringLiteral("Şifrenizi giriniz.."));
  // Takes the palette of the parent's top-level window, so the dialog looks like it.
  if (parent) setPalette(parent->window()->palette());
  // The box starts with the code, but btnTamamClick checks m_kod, so editing this box does not
  // change which account is checked.
  m_kullanici = new QLineEdit(kullaniciKodu, this);
  m_kullanici->setObjectName(QStringLiteral("edtKullaniciAdi"));
  m_sifre = new QLineEdit(this);
  m_sifre->setObjectName(QStringLiteral("edtSifre"));
  m_sifre->setEchoMode(QLineEdit::Password);
  auto* form = new QFormLayout;
  form->addRow(QStringLiteral("Kullanıcı Adı"), m_kullanici);
  form->addRow(QStringLiteral("Şifre"), m_sifre);
  auto* tamam = new QPushButton(QStringLiteral("Tamam"), this);
  tamam->setObjectName(QStringLiteral("btnTamam"));
  tamam->setDefault(true);
  auto* iptal = new QPushButton(QStringLiteral("İptal"), this);
  iptal->setObjectName(QStringLiteral("btnIptal"));
  auto* dugmeler = new QHBoxLayout;
  dugmeler->addStretch(1);
  dugmeler->addWidget(tamam);
  dugmeler->addWidget(iptal);
  auto* lyt = new QVBoxLayout(this);
  lyt->addLayout(form);
  lyt->addLayout(dugmeler);
  connect(tamam, &QPushButton::clicked, this, &TfrmNetsisSifre::btnTamamClick);
  connect(iptal, &QPushButton::clicked, this, &QDialog::reject);
  // Focus goes to the password box because the user name is already filled.
  m_sifre->setFocus();
}

void TfrmNetsisSifre::btnTamamClick() {
  switch (HesapSifresiKontrol(m_conn, m_kod, m_terminal, m_sifre->text())) {
    case KilitSonucu::Dogru: accept(); break;
    // After a wrong password the dialog stays open with the typed text kept, so the user can
    // correct it and press Tamam again.
    case KilitSonucu::Yanlis: MesajGoster(QString::fromUtf8(kSifreYanlis), mtDikkat); break;
    case KilitSonucu::KartYok: break;  // stays open without a word
  }
}
