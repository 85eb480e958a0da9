/*
 * Runs an in-memory due-date calculator. Each amount typed is added to a VadeTablosu when focus
 * leaves the amount box, and tabloyuGoster rebuilds the grid and the three result boxes after
 * every change. Focus drives the flow: event filters turn focus-out of the amount and base-date
 * boxes into handlers, Enter moves focus instead of closing, and the buttons take no focus. The
 * base date is editable only while the table is empty, or after Baz Tarih Değiştir until the base
 * box is left.
 */
#include "account/FrmVade.h"

#include "ui/common/Formats.h"

#include <QAction>
#include <QDateEdit>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

namespace {
// Result boxes are display-only and out of the Tab order, so Enter and Tab cycle only through the
// input boxes.
QLineEdit* sonucKutusu(const char* ad) {
  auto* e = new QLineEdit;
  e->setObjectName(QString::fromLatin1(ad));
  e->setReadOnly(true);
  e->setFocusPolicy(Qt::NoFocus);  // skipped by the Tab key
  e->setAlignment(Qt::AlignRight);
  return e;
}
// Date boxes use the program's date mask and a calendar popup.
QDateEdit* tarihKutusu(const char* ad) {
  auto* d = new QDateEdit;
  d->setObjectName(QString::fromLatin1(ad));
  d->setCalendarPopup(true);
  d->setDisplayFormat(QString::fromLatin1(fmt::kDateMask));
  return d;
}
}  // namespace

TFrmVade::TFrmVade(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FrmVade"));
  setWindowTitle(QStringLiteral("Vade Tarihi Hesaplama"));
  resize(560, 460);

  m_baz = tarihKutusu("dtBAZ");
  m_vade = tarihKutusu("dtVade");
  m_tutar = new QLineEdit;
  m_tutar->setObjectName(QStringLiteral("numTutar"));
  m_tutar->setAlignment(Qt::AlignRight);
  // Digits and separators only: letters and a minus sign never reach the amount.
  m_tutar->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9.,]{0,18}")), m_tutar));
  auto* btnBaz = new QPushButton(QStringLiteral("Baz Tarih Değiştir"));
  btnBaz->setObjectName(QStringLiteral("btnBazDegistir"));
  // Because this button takes no focus, clicking it does not fire the amount box's focus-out, so a
  // pending amount is not added.
  btnBaz->setFocusPolicy(Qt::NoFocus);
  auto* ust = new QGridLayout;
  ust->addWidget(new QLabel(QStringLiteral("Baz Tarihi")), 0, 0);
  ust->addWidget(m_baz, 0, 1);
  ust->addWidget(btnBaz, 0, 2);
  ust->addWidget(new QLabel(QStringLiteral("Vade Tarihi")), 1, 0);
  ust->addWidget(m_vade, 1, 1);
  ust->addWidget(new QLabel(QStringLiteral("Tutar")), 2, 0);
  ust->addWidget(m_tutar, 2, 1);

  m_model = new QStandardItemModel(0, 5, this);
  m_model->setHorizontalHeaderLabels({QStringLiteral("Vade Tarihi"), QStringLiteral("Tutar"), QStringLiteral("Toplam"),
                                      QStringLiteral("Gün"), QStringLiteral("Adat Tarihi")});
  m_grid = new QTableView;
  m_grid->setObjectName(QStringLiteral("grdVade"));
  m_grid->setModel(m_model);
  // Rows are read-only and selected whole; click-only focus keeps the grid out of Enter and Tab
  // movement, and Satır Sil sits in its context menu.
  m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
  m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
  m_grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  m_grid->verticalHeader()->hide();
  m_grid->setFocusPolicy(Qt::ClickFocus);
  m_grid->setContextMenuPolicy(Qt::ActionsContextMenu);
  auto* sil = new QAction(QStringLiteral("Satır Sil"), m_grid);
  sil->setObjectName(QStringLiteral("mnSatirSil"));
  m_grid->addAction(sil);

  m_ortGun = sonucKutusu("numOrtGun");
  m_ortVade = sonucKutusu("dtOrtVade");
  m_toplam = sonucKutusu("numToplam");
  auto* alt = new QHBoxLayout;
  alt->addWidget(new QLabel(QStringLiteral("Ort. Gün")));
  alt->addWidget(m_ortGun);
  alt->addWidget(new QLabel(QStringLiteral("Ort Vade")));
  alt->addWidget(m_ortVade);
  alt->addWidget(new QLabel(QStringLiteral("Toplam")));
  alt->addWidget(m_toplam);

  auto* btnTemizle = new QPushButton(QStringLiteral("Temizle"));
  btnTemizle->setObjectName(QStringLiteral("btnTemizle"));
  auto* btnKapat = new QPushButton(QStringLiteral("Kapat"));
  btnKapat->setObjectName(QStringLiteral("btnKapat"));
  // They are not auto-default either, so Enter can never press Temizle or Kapat.
  for (QPushButton* b : {btnTemizle, btnKapat}) {
    b->setFocusPolicy(Qt::NoFocus);
    b->setAutoDefault(false);
  }
  auto* dugmeler = new QHBoxLayout;
  dugmeler->addStretch(1);
  dugmeler->addWidget(btnTemizle);
  dugmeler->addWidget(btnKapat);

  auto* l = new QVBoxLayout(this);
  l->addLayout(ust);
  l->addWidget(m_grid, 1);
  l->addLayout(alt);
  l->addLayout(dugmeler);

  // The filters only observe: eventFilter passes every event on, so the boxes still handle their
  // own focus-out.
  m_tutar->installEventFilter(this);
  m_baz->installEventFilter(this);
  connect(sil, &QAction::triggered, this, &TFrmVade::mnSatirSilClick);
  connect(btnBaz, &QPushButton::clicked, this, &TFrmVade::btnBazDegistirClick);
  connect(btnTemizle, &QPushButton::clicked, this, &TFrmVade::btnTemizleClick);
  connect(btnKapat, &QPushButton::clicked, this, &QDialog::accept);
  // The constructor already resets the boxes and the table, so the dialog is ready before it is
  // shown.
  FormShow();
}

void TFrmVade::FormShow() {
  m_baz->setDate(QDate::currentDate());
  m_vade->setDate(QDate::currentDate());
  m_tutar->setText(QStringLiteral("0"));
  m_tablo = VadeTablosu();
  m_tablo.setBaz(m_baz->date());
  m_baz->setEnabled(true);
  tabloyuGoster();
}

bool TFrmVade::eventFilter(QObject* o, QEvent* e) {
  if (e->type() == QEvent::FocusOut) {
    if (o == m_tutar) numTutarExit();
    else if (o == m_baz) dtBAZExit();
  }
  return QDialog::eventFilter(o, e);
}

void TFrmVade::keyPressEvent(QKeyEvent* e) {
  // Enter moves to the next box; it never closes the window.
  if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
    // Leaving the amount box by Enter fires its focus-out, so typing an amount and pressing Enter
    // adds the payment.
    focusNextChild();
    return;
  }
  QDialog::keyPressEvent(e);
}

void TFrmVade::numTutarExit() {
  // Only a readable amount above 0 adds a row; "0" or an empty box adds nothing but still resets
  // the entry line.
  if (const auto tutar = TutarOku(m_tutar->text()); tutar && *tutar > 0) {
    // With an empty table the base is taken from the box again, so the first row is computed
    // against the date shown.
    if (m_tablo.satirlar().isEmpty()) m_tablo.setBaz(m_baz->date());
    m_tablo.ekle(m_vade->date(), *tutar);
    tabloyuGoster();
  }
  // Once a row exists the base box is locked; changing it then requires Baz Tarih Değiştir or
  // Temizle.
  m_baz->setEnabled(m_tablo.satirlar().isEmpty());
  m_vade->setDate(QDate::currentDate());
  m_tutar->setText(QStringLiteral("0"));
  // Focus returns to the due date, ready for the next payment.
  m_vade->setFocus();
}

void TFrmVade::mnSatirSilClick() {
  // Deletes the row of the current cell; with no current cell nothing happens.
  const QModelIndex i = m_grid->currentIndex();
  if (!i.isValid()) return;
  m_tablo.sil(i.row());
  tabloyuGoster();
}

void TFrmVade::btnBazDegistirClick() {
  // The flag makes the next focus-out of the base box re-base the whole table instead of acting as
  // an ordinary exit.
  m_bazDegisiyor = true;
  m_baz->setEnabled(true);
  m_baz->setFocus();
}

void TFrmVade::dtBAZExit() {
  // An ordinary exit sets the base only while the table is empty, so rows already entered keep
  // their base.
  if (!m_bazDegisiyor) {
    if (m_tablo.satirlar().isEmpty()) m_tablo.setBaz(m_baz->date());
    return;
  }
  m_bazDegisiyor = false;
  // Re-basing recomputes the rows from the new date, then the box locks again until the next
  // request.
  m_tablo.setBaz(m_baz->date());
  m_baz->setEnabled(false);
  tabloyuGoster();
  m_vade->setFocus();
}

void TFrmVade::btnTemizleClick() {
  m_tablo.temizle();
  m_vade->setDate(QDate::currentDate());
  m_tutar->setText(QStringLiteral("0"));
  tabloyuGoster();
  // The empty table leaves this box blank in tabloyuGoster; it is then overwritten with today's
  // date.
  m_ortVade->setText(fmt::date(QDate::currentDate()));
  // Unlocks and focuses the base box, so leaving it sets the base for the fresh table.
  m_baz->setEnabled(true);
  m_baz->setFocus();
}

void TFrmVade::tabloyuGoster() {
  // The model is rebuilt from scratch every time, so the grid order always equals the table's row
  // order that Satır Sil deletes by.
  m_model->removeRows(0, m_model->rowCount());
  for (const VadeTablosu::Satir& s : m_tablo.satirlar()) {
    auto sag = [](const QString& t) {
      auto* i = new QStandardItem(t);
      i->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
      return i;
    };
    // Each row shows its due date, its amount, the running total, and the table's day and date
    // values for that row; numeric cells are right-aligned.
    m_model->appendRow({new QStandardItem(fmt::date(s.vade)), sag(fmt::money(s.tutar)), sag(fmt::money(s.toplam)),
                        sag(QString::number(s.gun)), new QStandardItem(fmt::date(s.ortVade))});
  }
  // The result boxes follow the table: empty once its last row is gone.
  const auto gun = m_tablo.gun();
  m_toplam->setText(fmt::money(m_tablo.toplam()));
  // Without a day value the box shows 0 rather than blank.
  m_ortGun->setText(gun ? fmt::mask(*gun, QString::fromLatin1(fmt::kIntegerMask)) : QStringLiteral("0"));
  m_ortVade->setText(m_tablo.ortVade() ? fmt::date(*m_tablo.ortVade()) : QString());
}

QString TFrmVade::ortGun() const { return m_ortGun->text(); }
QString TFrmVade::ortVade() const { return m_ortVade->text(); }
QString TFrmVade::toplam() const { return m_toplam->text(); }
