/*
 * Wires each place handed over in FaturaTahsilatYerleri to its behaviour, and only the places that
 * were given. The constructor sets a default receipt preview, lets the statement page open the
 * invoice detail window, gives the receipts grid a double-click and a menu entry, builds the
 * collection pages on the salesman tabs and hooks the due-date button. Both receipt paths go
 * through MakbuzYazdir, which checks the row before it calls raporGoster.
 */
#include "account/FaturaTahsilatDenetcisi.h"

#include "account/CariHareketSayfasi.h"
#include "account/FrmFaturaDetay.h"
#include "account/FrmVade.h"
#include "account/Makbuz.h"
#include "account/TahsilatSayfalari.h"
#include "ui/common/ListPage.h"
#include "ui/common/Prompter.h"
#include "ui/common/grid/Grid.h"
#include "ui/common/report/ReportOutput.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QMenu>
#include <QTabWidget>

TFaturaTahsilatDenetcisi::TFaturaTahsilatDenetcisi(db::Connection& conn, TProgramUser& user, const TProperties& props,
                                                   const FaturaTahsilatYerleri& y, QObject* parent)
    : QObject(parent), m_conn(conn), m_user(user), m_props(props), m_y(y) {
  // The preview is parented to the receipts grid's window, or to no window when no grid was given.
  raporGoster = [this](const report::Report& r, const QString& baslik) {
    report::preview(r, m_y.grdPosMakbuz ? m_y.grdPosMakbuz->window() : nullptr, baslik);
  };
  // The statement page gets a hook, not a signal: its invoice rows call faturaDetayAc, which opens
  // the detail window modal over the statement's window with the row's number, customer code, date
  // and name.
  if (TCariHareketSayfasi* cari = y.cariHareket) {
    cari->faturaDetayAc = [this, cari](const FaturaAcma& f) {
      FaturaDetayGoster(m_conn, m_props, {f.belgeNo, f.cariKod, f.tarih}, f.cariAdi, cari->window());
    };
  }
  if (grid::Grid* g = y.grdPosMakbuz) {
    connect(g, &grid::Grid::cellDoubleClicked, this, [this](int satir, const QString&) { MakbuzYazdir(satir); });
    // The action is parented to the grid. Inserting before the first existing action puts it at
    // the top of the menu. On an empty menu, actions().value(0) is null and insertAction appends
    // it.
    auto* makbuz = new QAction(QStringLiteral("Sanal Pos Makbuz"), g);
    makbuz->setObjectName(QStringLiteral("mmPosMakbuz"));
    g->contextMenu()->insertAction(g->contextMenu()->actions().value(0), makbuz);
    connect(makbuz, &QAction::triggered, this, &TFaturaTahsilatDenetcisi::mmPosMakbuzClick);
  }
  if (y.pgcPlasiyer) {
    m_tahsilat = new TTahsilatSayfalari(conn, user, props, y.pgcPlasiyer, this);
    // The salesman choosers are filled once the codes are known (after login).
    connect(y.pgcPlasiyer, &QTabWidget::currentChanged, this, [this] {
      // Fills only while the start chooser is still empty, so later tab changes do nothing.
      if (m_y.plasiyerKodlari && m_tahsilat->cmbPlsBaslangic()->count() == 0)
        m_tahsilat->plasiyerleriDoldur(m_y.plasiyerKodlari());
    });
  }
  if (y.btnVade) connect(y.btnVade, &QAbstractButton::clicked, this, &TFaturaTahsilatDenetcisi::btnVadeClick);
}

void TFaturaTahsilatDenetcisi::MakbuzYazdir(int satir) {
  grid::Grid* g = m_y.grdPosMakbuz;
  // Catches a double-click on an empty grid, a current row of -1 from the menu entry, and any
  // index past the end.
  if (!g || g->rowCount() == 0 || satir < 0 || satir >= g->rowCount()) return;
  if (raporGoster) raporGoster(MakbuzRaporu(g->model()->row(satir)), QStringLiteral("Makbuz"));
}

void TFaturaTahsilatDenetcisi::mmPosMakbuzClick() {
  if (m_y.grdPosMakbuz) MakbuzYazdir(m_y.grdPosMakbuz->currentRow());
}

void TFaturaTahsilatDenetcisi::btnVadeClick() {
  // A local dialog, run modal over the button's window and destroyed on return.
  TFrmVade frm(m_y.btnVade ? m_y.btnVade->window() : nullptr);
  execModal(frm);
}
