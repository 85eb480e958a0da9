/*
 * Builds the robot dictionary editor, which keeps one entry in edit at a time. m_key is 0 for a
 * new entry; otherwise it is the inckeyno of a stored entry whose saved texts are held in
 * m_kayitliKelime and m_kayitliYanlis. The list and a blank entry load once, on the first show.
 * Leaving the word box looks up the folded word and switches to the stored entry when one exists.
 * Saving and deleting go through the urun functions, then reload the list and start a new entry.
 */
#include "basket/Robot.h"

#include "basket/BasketSql.h"
#include "basket/UrunTanim.h"
#include "core/db/Query.h"
#include "ui/common/Prompter.h"
#include "ui/common/grid/Grid.h"

#include <QApplication>
#include <QFocusEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

using grid::ColumnKind;
using grid::GridColumn;

TfrmRobot::TfrmRobot(db::Connection& conn, const QColor& renk, QWidget* parent) : QDialog(parent), m_conn(conn) {
  setObjectName(QStringLiteral("frmRobot"));
  setWindowTitle(QStringLiteral("Robot Kelime Kayıtları"));
  setWindowState(Qt::WindowMaximized);
  resize(1000, 600);
  // An invalid colour keeps the default palette; autoFillBackground is needed for the Window
  // colour to be painted.
  if (renk.isValid()) {
    QPalette p = palette();
    p.setColor(QPalette::Window, renk);
    setPalette(p);
    setAutoFillBackground(true);
  }

  // The record form's dark panel; its buttons come before the boxes in the tab order.
  auto* panel = new QWidget;
  panel->setObjectName(QStringLiteral("pnlIslemler"));
  panel->setFixedWidth(160);
  panel->setStyleSheet(QStringLiteral("#pnlIslemler { background: #737373; }"
                                      " #pnlIslemler QLabel, #pnlIslemler QPushButton { color: white; }"
                                      " #pnlIslemler QPushButton { border: none; text-align: left; padding: 8px;"
                                      " font-size: 13px; }"
                                      " #pnlIslemler QPushButton:hover { background: #5a5a5a; }"));
  auto* pl = new QVBoxLayout(panel);
  auto* baslik = new QLabel(QStringLiteral("İşlemler"));
  QFont bf = baslik->font();
  bf.setBold(true);
  bf.setPixelSize(16);
  baslik->setFont(bf);
  pl->addWidget(baslik);
  // Each button is flat and not auto-default, so Enter in a box does not press it; buttons are
  // added to the panel in call order.
  auto dugme = [pl](const char* ad, const char* metin) {
    auto* b = new QPushButton(QString::fromUtf8(metin));
    b->setObjectName(QLatin1String(ad));
    b->setAutoDefault(false);
    b->setFlat(true);
    pl->addWidget(b);
    return b;
  };
  btnKayitEkle = dugme("btnKayitEkle", "Kayıt Ekle");
  btnKayitSil = dugme("btnKayitSil", "Kayıt Sil");
  btnKaydet = dugme("btnKaydet", "Kaydet");
  btnVazgec = dugme("btnVazgec", "Vazgeç");
  pl->addStretch();

  edtDogruKelime = new QLineEdit;
  edtDogruKelime->setObjectName(QStringLiteral("edtDogruKelime"));
  // The filter on the word box drives the focus rule in eventFilter.
  edtDogruKelime->installEventFilter(this);
  edtYanlisKelimeler = new QLineEdit;
  edtYanlisKelimeler->setObjectName(QStringLiteral("edtYanlisKelimeler"));
  grdRobot = new grid::Grid;
  grdRobot->setObjectName(QStringLiteral("grdRobot"));
  grdRobot->setColumns({GridColumn{QStringLiteral("inckeyno"), QStringLiteral("Sıra No"), 70, ColumnKind::Integer},
                        {QStringLiteral("d_kelime"), QStringLiteral("Doğru Kelime"), 200},
                        {QStringLiteral("y_kelime"), QStringLiteral("Yanlış Kelimeler"), 600}});

  auto* form = new QFormLayout;
  form->addRow(QStringLiteral("Doğru Kelime"), edtDogruKelime);
  form->addRow(QStringLiteral("Yanlış Kelimeler"), edtYanlisKelimeler);
  auto* sag = new QVBoxLayout;
  sag->addLayout(form);
  sag->addWidget(grdRobot, 1);

  auto* l = new QHBoxLayout(this);
  l->setContentsMargins(0, 0, 6, 6);
  l->addWidget(panel);
  l->addLayout(sag, 1);

  connect(btnKayitEkle, &QPushButton::clicked, this, &TfrmRobot::btnKayitEkleClick);
  connect(btnKayitSil, &QPushButton::clicked, this, &TfrmRobot::btnKayitSilClick);
  connect(btnKaydet, &QPushButton::clicked, this, &TfrmRobot::btnKaydetClick);
  connect(btnVazgec, &QPushButton::clicked, this, &TfrmRobot::btnVazgecClick);
  connect(edtDogruKelime, &QLineEdit::editingFinished, this, &TfrmRobot::edtDogruKelimeExit);
  // The lambda drops the signal's arguments; grdRobotDblClick reads the grid's current row
  // instead.
  connect(grdRobot, &grid::Grid::cellDoubleClicked, this, [this] { grdRobotDblClick(); });
}

void TfrmRobot::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  // FormShow runs on the first show only; m_gosterildi guards it both here and inside FormShow, so
  // a direct call made earlier also counts.
  if (!m_gosterildi) FormShow();
}

void TfrmRobot::FormShow() {
  if (m_gosterildi) return;
  m_gosterildi = true;
  listeyiYukle();
  yeniKayit();
}

bool TfrmRobot::eventFilter(QObject* o, QEvent* e) {
  // An empty word box keeps the focus, unless the user goes to the panel's buttons before it.
  if (o == edtDogruKelime && e->type() == QEvent::FocusOut && edtDogruKelime->text().trimmed().isEmpty() &&
      static_cast<QFocusEvent*>(e)->reason() != Qt::PopupFocusReason) {
    // A zero timer defers the check until the focus change has been handled. The box then takes
    // the focus back unless text was typed into it meanwhile, the window is hidden, or the focus
    // went to a panel button. A focus loss to a popup is ignored.
    QTimer::singleShot(0, this, [this] {
      QWidget* w = QApplication::focusWidget();
      const bool oncesi = w == btnKayitEkle || w == btnKayitSil || w == btnKaydet || w == btnVazgec;
      if (isVisible() && !oncesi && w != edtDogruKelime && edtDogruKelime->text().trimmed().isEmpty())
        edtDogruKelime->setFocus();
    });
  }
  // The event is never consumed; the filter only schedules the check.
  return QDialog::eventFilter(o, e);
}

void TfrmRobot::listeyiYukle() {
  // The grid takes the row set of a fresh read, replacing the old list.
  db::Query q(m_conn, sql::basket::RobotListe);
  q.open();
  grdRobot->setRowSet(q.rowSet());
}

// Clearing m_key and the stored texts makes Vazgeç empty the boxes and makes Kaydet treat the
// entry as new.
void TfrmRobot::yeniKayit(const QString& kelime) {
  m_key = 0;
  m_kayitliKelime.clear();
  m_kayitliYanlis.clear();
  edtDogruKelime->setText(kelime);
  edtYanlisKelimeler->clear();
}

bool TfrmRobot::kayitAc(qint64 key) {
  db::Query q(m_conn, sql::basket::RobotKayit);
  q.bind("inckeyno", key);
  q.open();
  // No row means the entry was deleted; the current entry and the boxes stay as they were.
  if (!q.next()) return false;
  m_key = key;
  m_kayitliKelime = q.str(QStringLiteral("d_kelime"));
  m_kayitliYanlis = q.str(QStringLiteral("y_kelime"));
  edtDogruKelime->setText(m_kayitliKelime);
  edtYanlisKelimeler->setText(m_kayitliYanlis);
  return true;
}

void TfrmRobot::edtDogruKelimeExit() {
  const QString kelime = edtDogruKelime->text().trimmed();
  if (kelime.isEmpty()) return;
  // The stored words are folded: the typed one is looked up the same way.
  const QString aranan = urun::RobotKelimeCevir(kelime);
  if (m_key != 0 && aranan == m_kayitliKelime) return;  // still the entry being edited
  // For example, with entry 5 open and its stored word retyped, nothing happens; a word held by
  // another entry opens that entry in place of the boxes' contents.
  db::Query q(m_conn, sql::basket::RobotKelime);
  q.bind("d_kelime", aranan);
  q.open();
  if (q.next()) {
    // The boxes are overwritten with the found entry, and any misspellings typed but not saved are
    // lost.
    kayitAc(q.value(QStringLiteral("inckeyno")).toLongLong());
  } else if (m_key == 0) {
    m_kayitliKelime.clear();  // a new entry with the typed word; the misspellings stay as typed
  }
  // An entry being edited whose word is changed to a new one keeps its key: the word is renamed.
}

void TfrmRobot::btnKayitEkleClick() {
  yeniKayit();
  edtDogruKelime->setFocus();
}

void TfrmRobot::btnKaydetClick() {
  // Both boxes are needed; a refusal leaves the entry as it is for the user to complete.
  if (edtDogruKelime->text().trimmed().isEmpty() || edtYanlisKelimeler->text().trimmed().isEmpty()) return;
  // RobotKaydet receives the raw box texts and m_key, which is 0 for a new entry; its result
  // decides whether the list reloads.
  const urun::Kayit k = urun::RobotKaydet(m_conn, m_key, edtDogruKelime->text(), edtYanlisKelimeler->text());
  if (k.sonuc != urun::KayitSonucu::Kaydedildi) {
    // A message is shown only when KayitMesaji gives one for the failure; the boxes keep the
    // user's text.
    if (const QString m = urun::KayitMesaji(k.sonuc, true); !m.isEmpty()) MesajGoster(m, mtDikkat);
    if (k.sonuc == urun::KayitSonucu::Yok) m_key = 0;  // saving again makes it anew
    return;
  }
  // After a save the list is read again and a blank entry is started, with the focus back on the
  // word box.
  listeyiYukle();
  yeniKayit();
  edtDogruKelime->setFocus();
}

void TfrmRobot::btnKayitSilClick() {
  // A new, unsaved entry has nothing to delete.
  if (m_key == 0) return;
  if (!OnayAl(QStringLiteral("Kayıt Silinecek eminmisiniz"))) return;
  // RobotSil's outcome is not checked; the reload shows whatever remains.
  urun::RobotSil(m_conn, m_key);
  listeyiYukle();
  yeniKayit();
  edtDogruKelime->setFocus();
}

void TfrmRobot::btnVazgecClick() {
  // Vazgeç restores the stored texts; these are empty for a new entry, so for a new entry it
  // clears the boxes.
  edtDogruKelime->setText(m_kayitliKelime);
  edtYanlisKelimeler->setText(m_kayitliYanlis);
}

void TfrmRobot::grdRobotDblClick() {
  const int r = grdRobot->currentRow();
  // -1 when no row is current.
  if (r < 0) return;
  // When the row's entry is gone from the database, the list is read again so that it drops the
  // row.
  if (!kayitAc(grdRobot->model()->row(r).value(QStringLiteral("inckeyno")).toLongLong())) listeyiYukle();
}
