/*
 * The complement dialog loads a product's complement groups when it is first shown. A double-click
 * or Enter on a group asks whether the group holds any product; if it does, the dialog records the
 * group's id and accepts, and the opener reads it through secilenGrup. The OEM tab binds the
 * product code, fetches ap_GetStokOEM's rows and shows their BILGI values both as memo lines and
 * in a one-column grid over the same row set.
 */
#include "catalogue/TamamlayiciUrun.h"

#include "catalogue/TamamlayiciSql.h"
#include "core/Utilities.h"
#include "core/db/Query.h"
#include "ui/common/grid/Grid.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace katalog {

TfrmTamamlayiciUrun::TfrmTamamlayiciUrun(db::Connection& conn, const QString& stokKodu, QWidget* parent)
    : QDialog(parent, Qt::Tool), m_conn(conn), m_stokKodu(stokKodu) {
  setObjectName(QStringLiteral("frmTamamlayiciUrun"));
  setWindowTitle(QStringLiteral("Tamamlayıcı Ürün"));
  resize(256, 300);
  auto* l = new QVBoxLayout(this);
  l->setContentsMargins(2, 2, 2, 2);
  m_grid = new grid::Grid(this);
  m_grid->setObjectName(QStringLiteral("grdTamamlayici"));
  m_grid->setColumns({{QStringLiteral("aciklama"), QStringLiteral("Tamamlayıcı Ürün"), 230}});
  l->addWidget(m_grid);
  // Double-click and Enter both lead to grupSec; its result is dropped here because a successful
  // choice already closes the dialog.
  connect(m_grid, &grid::Grid::cellDoubleClicked, this, [this](int row, const QString&) { grupSec(row); });
  connect(m_grid, &grid::Grid::enterPressed, this, [this](int row) { grupSec(row); });
}

void TfrmTamamlayiciUrun::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  // Loads only on the first show, so a hidden dialog that is shown again keeps its rows without
  // asking the server again.
  if (m_gosterildi) return;
  m_gosterildi = true;
  FormShow();
}

void TfrmTamamlayiciUrun::FormShow() {
  db::Query q(m_conn, sql::tamamlayici::Gruplar);
  q.bind(QStringLiteral("stok_kodu"), m_stokKodu);
  q.open();
  q.rowSet()->fetchAll();
  m_grid->setRowSet(q.rowSet());
}

bool TfrmTamamlayiciUrun::grupSec(int row) {
  // An out-of-range row, such as -1 on an empty grid, returns false without a query.
  if (row < 0 || row >= m_grid->rowCount()) return false;
  const int id = m_grid->model()->row(row).integer(QStringLiteral("tamamlayici_id"));
  db::Query q(m_conn, sql::tamamlayici::GrupStoklari);
  q.bind(QStringLiteral("id"), id);
  q.open();
  if (!q.next()) return false;  // an empty group: nothing to search for
  q.rowSet()->fetchAll();
  // Set only on success and before accept(), so after exec() returns Accepted the opener reads the
  // chosen id. A failed choice keeps the previous value and leaves the dialog open.
  m_secilen = id;
  accept();
  return true;
}

TOemSekmesi::TOemSekmesi(db::Connection& conn, QWidget* parent) : QWidget(parent), m_conn(conn) {
  setObjectName(QStringLiteral("tabOem"));
  auto* l = new QVBoxLayout(this);
  auto* ust = new QHBoxLayout;
  m_kod = new QLabel(this);
  m_kod->setObjectName(QStringLiteral("pnlOemStokKodu"));
  m_kod->setFrameShape(QFrame::Panel);
  m_kod->setMinimumWidth(160);
  m_ad = new QLabel(this);
  m_ad->setObjectName(QStringLiteral("pnlOemStokAdi"));
  m_ad->setFrameShape(QFrame::Panel);
  ust->addWidget(m_kod);
  ust->addWidget(m_ad, 1);
  l->addLayout(ust);
  auto* alt = new QHBoxLayout;
  m_memo = new QPlainTextEdit(this);
  m_memo->setObjectName(QStringLiteral("memoOem"));
  m_memo->setReadOnly(true);
  m_grid = new grid::Grid(this);
  m_grid->setObjectName(QStringLiteral("grdOem"));
  m_grid->setColumns({{QStringLiteral("BILGI"), QStringLiteral("Oem Numaraları"), 220}});
  alt->addWidget(m_memo, 1);
  alt->addWidget(m_grid, 1);
  l->addLayout(alt, 1);
}

void TOemSekmesi::goster(const QString& stokKodu, const QString& stokAdi) {
  m_kod->setText(stokKodu);
  m_ad->setText(stokAdi);
  m_memo->clear();
  m_grid->clear();
  if (stokKodu.isEmpty()) return;
  db::Query q(m_conn, sql::tamamlayici::StokOEM);
  // The code goes through TrHarfCevir before binding, while the label shows the code as it was
  // given.
  q.bind(QStringLiteral("STOKKODU"), TrHarfCevir(stokKodu));
  q.open();
  db::RowSetPtr r = q.rowSet();
  r->fetchAll();
  QStringList satirlar;
  // Each fetched row adds its BILGI value as one memo line: three rows give three lines joined by
  // newlines.
  const int c = r->columnIndex(QStringLiteral("BILGI"));
  for (int i = 0; i < r->fetchedCount(); ++i) satirlar << db::value::str(r->value(i, c));
  m_memo->setPlainText(satirlar.join(QLatin1Char('\n')));
  m_grid->setRowSet(r);
}

}  // namespace katalog
