/*
 * Builds the fixed-size error report window and refills it from the public input fields each time
 * it is shown. Mailing and saving both rebuild the report with sayfa(), which reads what the
 * read-only boxes show plus the company and customer fields, so those fields must be set before a
 * button is pressed. Each button ends in accept() unless the send or the write fails, which leaves
 * the window open. Saving asks for the file through the replaceable dosyaSec. Çıkış records its
 * choice in m_cikis before calling the optional cikis callback.
 */
#include "support/Hata.h"

#include "core/ProgramUser.h"
#include "core/Properties.h"
#include "support/MailSend.h"
#include "ui/common/Prompter.h"

#include <QApplication>
#include <QFileDialog>
#include <QFont>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

TfrmHata::TfrmHata(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmHata"));
  setWindowTitle(QStringLiteral("Hata"));
  setWindowFlags(Qt::Tool | Qt::WindowStaysOnTopHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  setFixedSize(432, 448);
  setFont(QFont(QStringLiteral("Tahoma"), 8));
  setAutoFillBackground(true);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, QColor(180, 180, 180));
  setPalette(pal);

  auto* grid = new QGridLayout;
  grid->setHorizontalSpacing(4);
  // Puts a label in column 0 and a read-only, 310-pixel box in column 1 of the given grid row, and
  // returns the box so the caller can keep a pointer to it.
  auto kutu = [&](int satir, const QString& etiket, const char* ad) {
    auto* e = new QLineEdit;
    e->setObjectName(QString::fromLatin1(ad));
    e->setReadOnly(true);
    e->setFixedWidth(310);
    grid->addWidget(new QLabel(etiket), satir, 0);
    grid->addWidget(e, satir, 1);
    return e;
  };
  edtZAMAN = kutu(0, QStringLiteral("Oluşum Zamanı"), "edtZAMAN");
  edtBASLIK = kutu(1, QStringLiteral("Başlık"), "edtBASLIK");
  edtSINIF = kutu(2, QStringLiteral("Sınıf Adı"), "edtSINIF");
  edtGONDEREN = kutu(3, QStringLiteral("Hatayı Gönderen"), "edtGONDEREN");
  edtVersiyon = kutu(4, QStringLiteral("Program Versiyonu"), "edtVersiyon");
  auto* sol = new QVBoxLayout;
  sol->addWidget(new QLabel(QStringLiteral("Hata açıklaması")));
  auto* simge = new QLabel;
  simge->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(48, 48));
  sol->addWidget(simge);
  sol->addStretch();
  grid->addLayout(sol, 5, 0);
  memHATA = new QPlainTextEdit;
  memHATA->setObjectName(QStringLiteral("memHATA"));
  memHATA->setReadOnly(true);
  memHATA->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  memHATA->setFixedSize(310, 254);
  grid->addWidget(memHATA, 5, 1);

  auto dugme = [this](const QString& metin, const char* ad) {
    auto* b = new QPushButton(metin);
    b->setObjectName(QString::fromLatin1(ad));
    // With autoDefault off, a button does not become the dialog's default when it takes focus, so
    // Enter alone does not press it.
    b->setAutoDefault(false);
    return b;
  };
  btnPOSTA = dugme(QStringLiteral("Hata Gönder"), "btnPOSTA");
  btnKAYDET = dugme(QStringLiteral("Kaydet"), "btnKAYDET");
  btnExit = dugme(QStringLiteral("Çıkış"), "btnExit");
  btnDEVAM = dugme(QStringLiteral("Devam"), "btnDEVAM");
  auto* alt = new QHBoxLayout;
  alt->addWidget(btnPOSTA);
  alt->addWidget(btnKAYDET);
  alt->addWidget(btnExit);
  alt->addStretch();
  alt->addWidget(btnDEVAM);
  auto* ana = new QVBoxLayout(this);
  ana->setContentsMargins(6, 6, 6, 6);
  ana->addLayout(grid);
  ana->addStretch();
  ana->addLayout(alt);

  connect(btnPOSTA, &QPushButton::clicked, this, &TfrmHata::btnPOSTAClick);
  connect(btnKAYDET, &QPushButton::clicked, this, &TfrmHata::btnKAYDETClick);
  connect(btnExit, &QPushButton::clicked, this, &TfrmHata::btnExitClick);
  connect(btnDEVAM, &QPushButton::clicked, this, &TfrmHata::btnDEVAMClick);

  // The default asks for a file in a save dialog; assigning another function before a click
  // replaces it.
  dosyaSec = [this] { return varsayilanDosyaSec(); };
}

void TfrmHata::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  // Called after the base show handling, so the boxes are refilled, and the time is read again, on
  // every show.
  FormShow();
}

void TfrmHata::FormShow() {
  const QLocale tr(QLocale::Turkish, QLocale::Turkey);
  // The Turkish short date format followed by a 24-hour time of day, taken when the window is
  // shown and not when the error happened.
  edtZAMAN->setText(QDateTime::currentDateTime().toString(tr.dateFormat(QLocale::ShortFormat) +
                                                        QStringLiteral(" HH:mm:ss")));
  edtBASLIK->setText(fCaption);
  edtSINIF->setText(fClassName);
  edtGONDEREN->setText(fSenderClassName);
  edtVersiyon->setText(fVersion);
  // CR LF from the handler becomes LF for the text box; the page later turns every line break back
  // into CR LF.
  memHATA->setPlainText(QString(fHata).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
}

// Reads the boxes, not the f-fields, so the page holds exactly what the user sees.
QStringList TfrmHata::sayfa() const {
  HataSayfaBilgisi b;
  b.zaman = edtZAMAN->text();
  b.baslik = edtBASLIK->text();
  b.sinif = edtSINIF->text();
  b.gonderen = edtGONDEREN->text();
  b.versiyon = edtVersiyon->text();
  b.hata = memHATA->toPlainText();
  b.company = company;
  b.cariKodu = cariKodu;
  b.cariIsim = cariIsim;
  return HataSayfasi(b);
}

void TfrmHata::btnPOSTAClick() {
  const QStringList satirlar = sayfa();
  bool gitti = false;
  // With incomplete mail settings no send is tried, gitti stays false and the user gets the
  // failure message.
  if (posta.tamam()) {
    TMailSend mail(posta.sunucu, company + QStringLiteral(" - Kavlena"), posta.sifre, posta.hesap);
    mail.sertifikaDosyasi = posta.sertifika;
    // The send blocks, for up to zamanAsimiSn seconds per limit, so a wait cursor is shown until
    // it returns.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    gitti = mail.SendMesaj(posta.alicilar, QStringLiteral("Hata Kaydı"), satirlar);
    QApplication::restoreOverrideCursor();
  }
  if (gitti) {
    MesajGoster(QStringLiteral("Hata başarıyla gönderildi"), mtOlumlu);
    // Only a successful send closes the window; after a failure it stays open, so the report can
    // still be saved.
    accept();
  } else {
    MesajGoster(QStringLiteral("Hata gönderilemedi"), mtDikkat);
  }
}

QString TfrmHata::varsayilanDosyaSec() {
  QFileDialog dlg(this);
  dlg.setAcceptMode(QFileDialog::AcceptSave);
  dlg.setDefaultSuffix(QStringLiteral("html"));
  dlg.setNameFilter(QStringLiteral("*.html"));
  dlg.selectFile(QStringLiteral("Hata"));
  // A cancelled dialog, or one accepted with no file, gives an empty name, which btnKAYDETClick
  // takes as doing nothing.
  if (execModal(dlg) != QDialog::Accepted || dlg.selectedFiles().isEmpty()) return {};
  return dlg.selectedFiles().constFirst();
}

void TfrmHata::btnKAYDETClick() {
  const QStringList satirlar = sayfa();
  // With no chooser assigned the name is empty, and the click does nothing.
  const QString dosya = dosyaSec ? dosyaSec() : QString();
  if (dosya.isEmpty()) return;
  if (!HataSayfasiKaydet(satirlar, dosya)) {
    // A failed write keeps the window open, so the user can choose another file or mail the
    // report.
    MesajGoster(QStringLiteral("Hata : ") + dosya + QStringLiteral(" yazılamadı"), mtUyari);
    return;
  }
  accept();
}

void TfrmHata::btnDEVAMClick() { accept(); }

void TfrmHata::btnExitClick() {
  // Set before accept() so that whoever waits on the dialog can read cikisIstendi(); the callback
  // runs after accept() has hidden the window.
  m_cikis = true;
  accept();
  if (cikis) cikis();
}
