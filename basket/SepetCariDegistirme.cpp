/*
 * Builds the dialog that moves the ticked basket lines from the user's current customer to another
 * one. The upper group shows the current customer read-only; the lower one takes the new code,
 * either typed or picked through the lookup, and fills in that customer's name through
 * TSepet::cariIsmi. "Değiştir" gives the basket the scope the caller passed in, then hands both
 * codes to TSepet::cariDegistir, and "İptal" rejects the dialog.
 */
#include "basket/SepetCariDegistirme.h"

#include "basket/Sepet.h"
#include "core/ProgramUser.h"
#include "ui/common/Rehber.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace sepet {

TfrmSepetCariDegistirme::TfrmSepetCariDegistirme(TSepet& sepet, const TProgramUser& user, bool tumSepet,
                                                 QWidget* parent)
    : QDialog(parent, Qt::Tool), fCariKod(user.CariKodu), fCariIsim(user.Cariisim), fTumSepet(tumSepet),
      m_sepet(sepet), m_user(user) {
  setObjectName(QStringLiteral("frmSepetCariDegistirme"));
  setWindowTitle(QStringLiteral("Sepette seçili ürünleri Farklı Cariye Aktarma"));
  auto* ana = new QVBoxLayout(this);
  auto* eski = new QGroupBox(QStringLiteral("Sepet Cari Bilgileri"));
  auto* el = new QFormLayout(eski);
  // Each read-only box is created without a parent; adding it to a form layout reparents it to the
  // group box.
  auto salt = [](const QString& metin) {
    auto* e = new QLineEdit(metin);
    e->setReadOnly(true);
    return e;
  };
  el->addRow(QStringLiteral("Cari Kod"), salt(fCariKod));
  el->addRow(QStringLiteral("Cari İsim"), salt(fCariIsim));
  ana->addWidget(eski);

  auto* yeni = new QGroupBox(QStringLiteral("Değiştirilecek Cari Bilgiler"));
  auto* yl = new QFormLayout(yeni);
  auto* kod = new QWidget;
  auto* kl = new QHBoxLayout(kod);
  kl->setContentsMargins(0, 0, 0, 0);
  txtyeniCariKod = new QLineEdit;
  txtyeniCariKod->setObjectName(QStringLiteral("txtyeniCariKod"));
  auto* btnRehber = new QToolButton;
  btnRehber->setObjectName(QStringLiteral("btnRehber"));
  btnRehber->setText(QStringLiteral("..."));
  kl->addWidget(txtyeniCariKod, 1);
  kl->addWidget(btnRehber);
  yl->addRow(QStringLiteral("Cari Kod"), kod);
  txtYeniCariIsim = salt(QString());
  txtYeniCariIsim->setObjectName(QStringLiteral("txtYeniCariIsim"));
  yl->addRow(QStringLiteral("Cari İsim"), txtYeniCariIsim);
  ana->addWidget(yeni);

  auto* dl = new QHBoxLayout;
  btnDegistir = new QPushButton(QStringLiteral("Değiştir"));
  btnDegistir->setObjectName(QStringLiteral("btnDegistir"));
  btnIptal = new QPushButton(QStringLiteral("İptal"));
  btnIptal->setObjectName(QStringLiteral("btnIptal"));
  dl->addStretch(1);
  dl->addWidget(btnDegistir);
  dl->addWidget(btnIptal);
  ana->addLayout(dl);

  // editingFinished fires on Enter or when the box loses focus, so the name is refreshed on
  // either.
  connect(txtyeniCariKod, &QLineEdit::editingFinished, this, &TfrmSepetCariDegistirme::txtyeniCariKodExit);
  connect(btnRehber, &QToolButton::clicked, this, &TfrmSepetCariDegistirme::btnRehberClick);
  connect(btnDegistir, &QPushButton::clicked, this, &TfrmSepetCariDegistirme::btnDegistirClick);
  connect(btnIptal, &QPushButton::clicked, this, &QDialog::reject);
  setMinimumWidth(420);
}

void TfrmSepetCariDegistirme::txtyeniCariKodExit() {
  const QString kod = txtyeniCariKod->text().trimmed();
  // An empty code skips the lookup and clears the name, which then also keeps the focus in the
  // box.
  const QString isim = kod.isEmpty() ? QString() : m_sepet.cariIsmi(kod);
  txtYeniCariIsim->setText(isim);
  // An empty or unknown code keeps the focus in the box (after the focus change has happened).
  if (isim.isEmpty()) QTimer::singleShot(0, txtyeniCariKod, qOverload<>(&QWidget::setFocus));
}

void TfrmSepetCariDegistirme::btnRehberClick() {
  QString kod;
  TRehber::RehberCreate(rbCari, false, kod, m_user.PlasiyerCariKisit);
  if (kod.isEmpty()) return;
  txtyeniCariKod->setText(kod);
  // QLineEdit::setText does not emit editingFinished, so the name lookup is run by hand for a
  // picked code.
  txtyeniCariKodExit();
}

void TfrmSepetCariDegistirme::btnDegistirClick() {
  // The scope is set just before the move, so the move covers the lines of the scope the basket
  // page showed when the dialog was opened.
  m_sepet.tumu = fTumSepet;
  // A false result leaves the dialog open, so another code can be tried or the dialog cancelled.
  if (m_sepet.cariDegistir(fCariKod, txtyeniCariKod->text())) accept();
}

}  // namespace sepet
