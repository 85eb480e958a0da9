/*
 * Builds the fixed-size message dialog with its three pictures loaded and hidden; setMesaj sets
 * the text and shows at most one picture by kind, and the copy button puts the label's text on the
 * clipboard.
 */
#include "ui/common/Uyari.h"

#include "ui/common/DialogIcons.h"
#include "ui_Uyari.h"

#include <QClipboard>
#include <QGuiApplication>

TfrmUyari::TfrmUyari(QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      ui(std::make_unique<Ui::TfrmUyari>()) {
  ui->setupUi(this);
  setFixedSize(360, 257);
  ui->imgOlumlu->setPixmap(dialogIcon(DialogIcon::Olumlu, 48));
  ui->imgDikkat->setPixmap(dialogIcon(DialogIcon::Dikkat, 48));
  ui->imgUyari->setPixmap(dialogIcon(DialogIcon::Uyari, 48));
  for (QLabel* img : {ui->imgOlumlu, ui->imgDikkat, ui->imgUyari}) {
    img->setAlignment(Qt::AlignCenter);
    img->hide();
  }
  QPalette white = ui->pnlAlt->palette();
  white.setColor(QPalette::Window, Qt::white);
  ui->pnlAlt->setPalette(white);
  ui->btnCopy->setIcon(QIcon(dialogIcon(DialogIcon::Kopyala, 16)));
  connect(ui->btnTamam, &QPushButton::clicked, this, &QDialog::accept);
  connect(ui->btnCopy, &QToolButton::clicked, this, &TfrmUyari::btnCopyClick);
}

TfrmUyari::~TfrmUyari() = default;

void TfrmUyari::setMesaj(const QString& text, int kind) {
  ui->lblMesaj->setText(text);
  // Each picture's visibility is set on every call, so a new kind hides the previous picture; a
  // kind outside 0 to 2 leaves all three hidden.
  ui->imgOlumlu->setVisible(kind == 0);
  ui->imgDikkat->setVisible(kind == 1);
  ui->imgUyari->setVisible(kind == 2);
}

QString TfrmUyari::mesaj() const { return ui->lblMesaj->text(); }

void TfrmUyari::btnCopyClick() {
  if (QClipboard* cb = QGuiApplication::clipboard()) cb->setText(ui->lblMesaj->text());
}
