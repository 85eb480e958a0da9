/*
 * Lock dialog whose action follows the lock value taken from the queue row. A value of "E" unlocks
 * and any other value locks, while the title tests for "H" instead. "Tamam" needs a non-empty
 * password, then calls kilitle or kilidiAc and shows the outcome. The reason is kept within
 * kSebepUzunlugu characters, both when the dialog opens and while typing.
 */
#include "orders/SiparisKilit.h"

#include "orders/SiparisKilidi.h"
#include "orders/SiparisKosulu.h"
#include "ui/common/Prompter.h"
#include "ui_SiparisKilit.h"

namespace siparis {

TfrmSiparisKilit::TfrmSiparisKilit(db::Connection& conn, const QString& kullanici, const QString& kilitDegeri,
                                   int siparisNo, const QString& kilitAciklama, QWidget* parent)
    : QDialog(parent, Qt::Tool),
      ui(std::make_unique<Ui::TfrmSiparisKilit>()),
      m_conn(conn),
      m_kullanici(kullanici),
      m_kilitDegeri(kilitDegeri.trimmed()),
      m_siparisNo(siparisNo) {
  ui->setupUi(this);
  // The trimmed value is compared; any value other than "H", including an empty one, gives the
  // unlock title.
  setWindowTitle(m_kilitDegeri != QLatin1String("H") ? QStringLiteral("Sipariş Kilit Aç")
                                                     : QStringLiteral("Sipariş Kilitle"));
  ui->edtSiparisNo->setText(QString::number(siparisNo));
  ui->mmKilitSebebi->setPlainText(kilitAciklama.left(kSebepUzunlugu));
  // A longer reason cannot be typed: whatever goes past the limit is cut at once.
  connect(ui->mmKilitSebebi, &QPlainTextEdit::textChanged, this, [this] {
    const QString t = ui->mmKilitSebebi->toPlainText();
    // Returning early while the text is within the limit ends the extra textChanged that
    // setPlainText fires. For example, pasting 160 characters leaves the first 150, with the
    // cursor at the end.
    if (t.size() <= kSebepUzunlugu) return;
    ui->mmKilitSebebi->setPlainText(t.left(kSebepUzunlugu));
    ui->mmKilitSebebi->moveCursor(QTextCursor::End);
  });
  connect(ui->btnTamam, &QPushButton::clicked, this, &TfrmSiparisKilit::btnTamamClick);
  connect(ui->btnIptal, &QPushButton::clicked, this, &QDialog::reject);
}

TfrmSiparisKilit::~TfrmSiparisKilit() = default;

QLineEdit* TfrmSiparisKilit::edtSiparisNo() const { return ui->edtSiparisNo; }
QPlainTextEdit* TfrmSiparisKilit::mmKilitSebebi() const { return ui->mmKilitSebebi; }
QLineEdit* TfrmSiparisKilit::edtSifre() const { return ui->edtSifre; }

void TfrmSiparisKilit::btnTamamClick() {
  const QString sifre = ui->edtSifre->text();
  // An empty password does nothing except move the focus to the password box.
  if (sifre.isEmpty()) {
    ui->edtSifre->setFocus();
    return;
  }
  // The lock path closes the dialog after any outcome: locked, held by someone else, or order not
  // found, each with its message.
  if (m_kilitDegeri != QLatin1String("E")) {
    const KilitIslemi k = kilitle(m_conn, m_siparisNo, sifre, ui->mmKilitSebebi->toPlainText(), m_kullanici);
    if (k.sonuc == KilitSonucu::Kilitlendi)
      MesajGoster(QStringLiteral("Sipariş İşleme Kilitlenmiştir.."), mtOlumlu);
    else if (k.sonuc == KilitSonucu::Bulunamadi)
      MesajGoster(engelMesaji({Engel::Bulunamadi, {}}), mtDikkat);
    else
      MesajGoster(engelMesaji({Engel::Kilitli, k.kilitleyen}), mtDikkat);
    accept();
    return;
  }
  // A failed unlock keeps the dialog open with focus on the password, so the user can try again.
  if (kilidiAc(m_conn, m_siparisNo, sifre).sonuc != KilitSonucu::Acildi) {
    ui->edtSifre->setFocus();
    MesajGoster(QStringLiteral("Girdiğiniz şifre hatalı"), mtDikkat);
    return;
  }
  MesajGoster(QStringLiteral("Sipariş Kilidi Açılmıştır.."), mtOlumlu);
  accept();
}

}  // namespace siparis
