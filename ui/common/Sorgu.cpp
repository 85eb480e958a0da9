/*
 * Builds the fixed-size yes/no dialog from its designer form, wiring Evet to accept and Hayır to
 * reject, and reads and writes the question through the message label.
 */
#include "ui/common/Sorgu.h"

#include "ui/common/DialogIcons.h"
#include "ui_Sorgu.h"

TfrmSorgu::TfrmSorgu(QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      ui(std::make_unique<Ui::TfrmSorgu>()) {
  ui->setupUi(this);
  setFixedSize(326, 220);
  ui->imgSoru->setPixmap(dialogIcon(DialogIcon::Soru, 48));
  QPalette white = ui->pnlAlt->palette();
  white.setColor(QPalette::Window, Qt::white);
  ui->pnlAlt->setPalette(white);
  connect(ui->btnEvet, &QPushButton::clicked, this, &QDialog::accept);
  connect(ui->btnHayir, &QPushButton::clicked, this, &QDialog::reject);
  // With Evet focused, Enter answers yes.
  ui->btnEvet->setFocus();
}

TfrmSorgu::~TfrmSorgu() = default;

void TfrmSorgu::setMesaj(const QString& text) { ui->lblMesaj->setText(text); }

QString TfrmSorgu::mesaj() const { return ui->lblMesaj->text(); }
