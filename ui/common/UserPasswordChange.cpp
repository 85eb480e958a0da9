/*
 * Collects the old, new and repeated password, validates them and applies the change on the given
 * connection and user, or on the application's company connection and current user when none are
 * given. While Zorunlu is set, done() refuses every way of closing, so only a successful change
 * ends the dialog.
 */
#include "ui/common/UserPasswordChange.h"

#include "core/AppContext.h"
#include "core/DataListeModul.h"
#include "core/Properties.h"
#include "core/SifreDegisimi.h"
#include "ui/common/EnterGecis.h"
#include "ui/common/Prompter.h"
#include "ui_UserPasswordChange.h"

#include <QShowEvent>

TfrmUserPasswordChange::TfrmUserPasswordChange(QWidget* parent, db::Connection* connection, TProgramUser* user)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      ui(std::make_unique<Ui::TfrmUserPasswordChange>()),
      m_connection(connection ? connection : (App().data ? &App().data->dbSirket : nullptr)),
      m_user(user ? user : App().user) {
  ui->setupUi(this);
  setFixedSize(340, 142);
  new EnterGecis(this);
  connect(ui->btnTamam, &QPushButton::clicked, this, [this] { btnTamamClick(); });
  connect(ui->btnIptal, &QPushButton::clicked, this, &QDialog::reject);
}

TfrmUserPasswordChange::~TfrmUserPasswordChange() = default;

void TfrmUserPasswordChange::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (event->spontaneous()) return;
  if (App().props) {  // the main window's colour
    QPalette pal = palette();
    pal.setColor(QPalette::Window, TProperties::color(App().props->FP_FormColor));
    setPalette(pal);
  }
  ui->edtOldPassword->setFocus();
}

void TfrmUserPasswordChange::done(int result) {
  // accept() ends here too, so btnTamamClick clears Zorunlu before calling it.
  if (Zorunlu) {
    MesajGoster(SifreDegisimi::kZorunlu, mtDikkat);
    return;
  }
  QDialog::done(result);
}

void TfrmUserPasswordChange::btnTamamClick() {
  const QString eski = ui->edtOldPassword->text(), yeni = ui->edtNewPassword->text(),
                tekrar = ui->edtConfirmPassword->text();
  auto sorun = SifreDegisimi::Dogrula(eski, yeni, tekrar);
  // The database change runs only when validation found nothing; a problem from either step names
  // its field by index 0, 1 or 2, in the order old, new, confirmation.
  if (!sorun) sorun = SifreDegisimi::Degistir(*m_connection, *m_user, eski, yeni);
  if (sorun) {
    MesajGoster(sorun->mesaj, mtDikkat);
    QLineEdit* alan[] = {ui->edtOldPassword, ui->edtNewPassword, ui->edtConfirmPassword};
    alan[sorun->alan]->setFocus();
    return;
  }
  MesajGoster(SifreDegisimi::kBasarili, mtOlumlu);
  Zorunlu = false;
  accept();
}
