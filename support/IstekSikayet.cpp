/*
 * Stores a user's request note and provides the window that collects it. In the window, the note
 * box swallows Enter. Gönder refuses an empty note, passes the text to IstekKaydet with the
 * connection and user the window was built with, and closes only after the insert returns. İptal
 * rejects. The window keeps references to the connection and the user, so both must outlive it.
 */
#include "support/IstekSikayet.h"

#include "core/ProgramUser.h"
#include "core/db/Query.h"
#include "support/SupportSql.h"
#include "ui/common/Prompter.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

// Binds the three named parameters of the insert: the user's customer code, the id from kayitId()
// and the note as typed.
void IstekKaydet(db::Connection& conn, const TProgramUser& user, const QString& metin) {
  db::Query q(conn, sql::support::IstekKaydet);
  q.bind(QStringLiteral("CARIKOD"), user.CariKodu);
  q.bind(QStringLiteral("KAYITID"), user.kayitId());
  q.bind(QStringLiteral("MESSAGE"), metin);
  q.exec();
}

TfrmIstekSikayet::TfrmIstekSikayet(db::Connection& conn, const TProgramUser& user, QWidget* parent)
    : QDialog(parent), m_conn(conn), m_user(user) {
  setObjectName(QStringLiteral("frmIstekSikayet"));
  setWindowTitle(QStringLiteral("İstek Öneri Bildirimi"));
  resize(520, 360);

  // Returns a new widget that paints its own white background behind the title and the buttons.
  auto beyazPanel = [] {
    auto* w = new QWidget;
    w->setAutoFillBackground(true);
    QPalette p = w->palette();
    p.setColor(QPalette::Window, Qt::white);
    w->setPalette(p);
    return w;
  };
  auto* ust = beyazPanel();
  auto* baslik = new QLabel(QStringLiteral("İstek ve önerinizi bu ekranla bize ulaştırabilirsiniz..."));
  QFont bf(QStringLiteral("Tahoma"));
  bf.setPixelSize(16);
  baslik->setFont(bf);
  baslik->setStyleSheet(QStringLiteral("color: maroon;"));
  (new QHBoxLayout(ust))->addWidget(baslik);

  memNote = new QPlainTextEdit;
  memNote->setObjectName(QStringLiteral("memNote"));
  QFont nf(QStringLiteral("Tahoma"));
  nf.setPixelSize(13);
  memNote->setFont(nf);
  // Installing the filter lets eventFilter see the note's keys before the text box does.
  memNote->installEventFilter(this);

  auto* alt = beyazPanel();
  btnGonder = new QPushButton(QStringLiteral("Gönder"));
  btnIptal = new QPushButton(QStringLiteral("İptal"));
  for (auto* b : {btnGonder, btnIptal}) b->setAutoDefault(false);
  auto* al = new QHBoxLayout(alt);
  al->addStretch();
  al->addWidget(btnGonder);
  al->addWidget(btnIptal);

  auto* l = new QVBoxLayout(this);
  l->setContentsMargins(0, 0, 0, 0);
  l->setSpacing(0);
  l->addWidget(ust);
  // Stretch factor 1 gives the note all extra height, while both panels keep their natural height.
  l->addWidget(memNote, 1);
  l->addWidget(alt);

  connect(btnGonder, &QPushButton::clicked, this, &TfrmIstekSikayet::btnGonderClick);
  connect(btnIptal, &QPushButton::clicked, this, &QDialog::reject);  // Escape rejects as well
}

bool TfrmIstekSikayet::eventFilter(QObject* o, QEvent* e) {
  // Enter in the note neither breaks the line nor presses a button.
  if (o == memNote && (e->type() == QEvent::KeyPress || e->type() == QEvent::KeyRelease)) {
    const int k = static_cast<QKeyEvent*>(e)->key();
    if (k == Qt::Key_Return || k == Qt::Key_Enter) return true;
  }
  return QDialog::eventFilter(o, e);
}

void TfrmIstekSikayet::btnGonderClick() {
  const QString metin = memNote->toPlainText();
  // Only a wholly empty text is refused; a note of spaces is stored.
  if (metin.isEmpty()) {
    MesajGoster(QStringLiteral("Mesaj Boş geçilemez"), mtDikkat);
    return;
  }
  // A database error goes on to the application's handler; the window and its text stay.
  IstekKaydet(m_conn, m_user, metin);
  // Reached only when IstekKaydet returns without throwing.
  accept();
}
