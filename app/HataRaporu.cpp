#include "app/HataRaporu.h"

#include "ui/common/Prompter.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

QString HataRaporuMetni(const QString& mesaj) {
  return QString::fromUtf8("DİKKAT! Hata Algılandı!\r\nTespit Edilen hata türü : \r\n") + mesaj;
}

void HataRaporuGoster(const HataRaporu& rapor) {
  QDialog dlg(QApplication::activeWindow());
  dlg.setObjectName(QStringLiteral("frmHata"));
  dlg.setWindowTitle(QStringLiteral("Hata"));
  auto* layout = new QVBoxLayout(&dlg);
  auto* form = new QFormLayout;
  form->addRow(QStringLiteral("Pencere :"), new QLabel(rapor.pencereBasligi));
  form->addRow(QStringLiteral("Kaynak :"), new QLabel(rapor.gonderenSinifi));
  form->addRow(QStringLiteral("Hata sınıfı :"), new QLabel(rapor.hataSinifi));
  form->addRow(QStringLiteral("Versiyon :"), new QLabel(rapor.versiyon));
  layout->addLayout(form);
  auto* text = new QPlainTextEdit(QString(rapor.metin).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
  text->setReadOnly(true);
  text->setMinimumSize(420, 140);
  layout->addWidget(text);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok);
  buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("Tamam"));
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dlg, &QDialog::accept);
  layout->addWidget(buttons);
  QApplication::beep();
  execModal(dlg);
}
