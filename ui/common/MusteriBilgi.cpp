/*
 * Shows the customer details from the user context, read-only. The boxes are refilled each time
 * the dialog is shown, and the dialog centres itself over its parent's window. Tamam accepts it.
 */
#include "ui/common/MusteriBilgi.h"

#include "core/ProgramUser.h"
#include "ui_MusteriBilgi.h"

TfrmMusteriBilgi::TfrmMusteriBilgi(const TProgramUser& user, QWidget* parent)
    : QDialog(parent, Qt::Tool), ui(std::make_unique<Ui::TfrmMusteriBilgi>()), m_user(user) {
  ui->setupUi(this);
  setObjectName(QStringLiteral("frmMusteriBilgi"));
  connect(ui->btnTamam, &QPushButton::clicked, this, &QDialog::accept);
}

TfrmMusteriBilgi::~TfrmMusteriBilgi() = default;

void TfrmMusteriBilgi::FormShow() {
  ui->edtTelefon->setText(m_user.CariTel);
  ui->edtUnvan->setText(m_user.Cariisim);
  ui->edtAdres->setText(m_user.CariAdres);
  // The province and district are joined with " / " even when one of them is empty.
  ui->edtIlIlce->setText(m_user.CariIl + QStringLiteral(" / ") + m_user.CariIlce);
}

void TfrmMusteriBilgi::showEvent(QShowEvent* event) {
  // The boxes are filled before the base showEvent, so each showing reflects the user context as
  // it is then.
  FormShow();
  QDialog::showEvent(event);
  // A tool window is not centred on its parent by itself.
  if (parentWidget()) move(parentWidget()->window()->geometry().center() - rect().center());
}
