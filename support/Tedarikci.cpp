/*
 * Shows every brand from the supplier query as a grid of equal cards in a maximised dialog and
 * returns the one clicked. The list is loaded on the first show only. Card sizes are recomputed on
 * each resize. A key release on the list moves to the first brand that starts with that key's
 * character. A click stores the brand in m_secilen, emits markaSecildi and accepts the dialog.
 */
#include "support/Tedarikci.h"

#include "core/db/Query.h"
#include "support/SupportSql.h"

#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

// Collects MARKA from every row, in the order the query returns them.
QStringList TedarikciMarkalari(db::Connection& conn) {
  db::Query q(conn, sql::support::TedarikciListesi);
  q.open();
  QStringList markalar;
  while (q.next()) markalar << q.str(QStringLiteral("MARKA"));
  return markalar;
}

namespace {
constexpr int kKartGenisligi = 120;
constexpr int kKartYuksekligi = 28;
}  // namespace

TfrmTedarikci::TfrmTedarikci(db::Connection& conn, QWidget* parent) : QDialog(parent), m_conn(conn) {
  setObjectName(QStringLiteral("frmTedarikci"));
  setWindowTitle(QStringLiteral("Tedarikçi Listesi"));
  setWindowState(Qt::WindowMaximized);
  setCursor(Qt::PointingHandCursor);
  setStyleSheet(QStringLiteral("TfrmTedarikci { background: navy; }"));

  auto* ic = new QWidget;
  ic->setObjectName(QStringLiteral("pnlIc"));
  ic->setStyleSheet(QStringLiteral("#pnlIc { background: #004080; }"));  // colour value 8404992
  grdTedarikci = new QListWidget;
  grdTedarikci->setObjectName(QStringLiteral("grdTedarikci"));
  // Icon mode with left-to-right wrapping and static items lays the list out as rows of cards
  // instead of one column.
  grdTedarikci->setViewMode(QListView::IconMode);
  grdTedarikci->setFlow(QListView::LeftToRight);
  grdTedarikci->setWrapping(true);
  grdTedarikci->setResizeMode(QListView::Adjust);
  grdTedarikci->setMovement(QListView::Static);
  grdTedarikci->setUniformItemSizes(true);
  grdTedarikci->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  grdTedarikci->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  grdTedarikci->setSpacing(1);
  grdTedarikci->setStyleSheet(QStringLiteral(
      "QListWidget { background: #004080; border: none; }"
      "QListWidget::item { background: white; color: black; border: 1px solid #808080; }"
      "QListWidget::item:selected { background: palette(highlight); color: white;"
      " font-family: Tahoma; font-weight: bold; }"));
  grdTedarikci->installEventFilter(this);
  auto* il = new QVBoxLayout(ic);
  il->addWidget(grdTedarikci);
  auto* l = new QVBoxLayout(this);
  l->addWidget(ic);

  // The hidden cancel button: Escape closes without a choice.
  auto* iptal = new QPushButton(this);
  iptal->hide();
  connect(iptal, &QPushButton::clicked, this, &QDialog::reject);

  connect(grdTedarikci, &QListWidget::itemClicked, this, &TfrmTedarikci::grdTedarikciClick);
}

void TfrmTedarikci::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  FormShow();
}

void TfrmTedarikci::FormShow() {
  // Loaded only once; later shows keep the cards and the current card.
  if (m_yuklendi) return;
  m_yuklendi = true;
  for (const QString& m : TedarikciMarkalari(m_conn)) {
    auto* item = new QListWidgetItem(m, grdTedarikci);
    item->setTextAlignment(Qt::AlignCenter);
  }
  kartlariYerlestir();
  // The first card becomes current so that keys have a starting point.
  if (grdTedarikci->count() > 0) grdTedarikci->setCurrentRow(0);
  grdTedarikci->setFocus();
}

void TfrmTedarikci::resizeEvent(QResizeEvent* e) {
  QDialog::resizeEvent(e);
  // Sizes are recomputed so the cards fill the new width.
  kartlariYerlestir();
}

void TfrmTedarikci::kartlariYerlestir() {
  // Cards at least 120 pixels wide, stretched so that each row is filled.
  const int w = qMax(kKartGenisligi, grdTedarikci->viewport()->width() - 2);
  // For a 1000-pixel viewport, w = 998 and sutun = 998 / 122 = 8. That gives 124-pixel grid cells
  // holding 122-pixel cards. A narrow viewport gives one column.
  const int sutun = qMax(1, w / (kKartGenisligi + 2));
  grdTedarikci->setGridSize(QSize(w / sutun, kKartYuksekligi + 2));
  for (int i = 0; i < grdTedarikci->count(); ++i)
    grdTedarikci->item(i)->setSizeHint(QSize(w / sutun - 2, kKartYuksekligi));
}

// Picks the first card whose text starts with the character (case-sensitive); when none does, it
// returns false and the current card is left unchanged.
bool TfrmTedarikci::HarfeGit(QChar harf) {
  for (int i = 0; i < grdTedarikci->count(); ++i) {
    if (grdTedarikci->item(i)->text().startsWith(harf)) {
      grdTedarikci->setCurrentRow(i);
      grdTedarikci->scrollToItem(grdTedarikci->item(i));
      return true;
    }
  }
  return false;
}

bool TfrmTedarikci::eventFilter(QObject* o, QEvent* e) {
  if (o == grdTedarikci && e->type() == QEvent::KeyRelease) {
    // The key's code taken as a character: a letter key gives its capital letter.
    const int key = static_cast<QKeyEvent*>(e)->key();
    if (key > 0x20 && key < 0x10000) HarfeGit(QChar(key));
    // Every key release on the list is consumed here, whether or not it moved the current card.
    return true;
  }
  if (o == grdTedarikci && e->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(e)->key();
    // Arrow keys have codes from 0x01000000 up, so their presses fall through to the list and
    // still move the current card.
    if (key > 0x20 && key < 0x10000) return true;  // no search-as-you-type of the list itself
  }
  return QDialog::eventFilter(o, e);
}

void TfrmTedarikci::grdTedarikciClick(QListWidgetItem* item) {
  // A null item is ignored, and the dialog stays open.
  if (!item) return;
  m_secilen = item->text();
  emit markaSecildi(m_secilen);
  accept();
}

// Empty when no card is current.
QString TfrmTedarikci::odaktakiMarka() const {
  return grdTedarikci->currentItem() ? grdTedarikci->currentItem()->text() : QString();
}
