/*
 * Wires the reports into the main window without a controller. RaporSayfalariniKur finds the
 * report tabs under the window by name and builds the pages. StokHareketMenusuEkle puts two
 * stock-movement entries at the top of a grid's context menu, opening the movement views for the
 * focused row's product.
 */
#include "reports/RaporKurulum.h"

#include "reports/StokHareket.h"
#include "ui/common/grid/Grid.h"

#include <QAction>
#include <QMenu>
#include <QTabWidget>

TRaporSayfalari* RaporSayfalariniKur(db::Connection& conn, TProgramUser& user, QWidget* w) {
  RaporSekmeleri s;
  s.pgcStok = w->findChild<QTabWidget*>(QStringLiteral("pgcStok"));
  s.tabBugunGiren = w->findChild<QWidget*>(QStringLiteral("tabBugunGiren"));
  s.tabEnCokSatan = w->findChild<QWidget*>(QStringLiteral("tabEnCokSatan"));
  s.tabMarkaSatis = w->findChild<QWidget*>(QStringLiteral("tabMarkaSatis"));
  s.tabAlinanUrunler = w->findChild<QWidget*>(QStringLiteral("tabAlinanUrunler"));
  s.pgcPlasiyer = w->findChild<QTabWidget*>(QStringLiteral("pgcPlasiyer"));
  s.tabPlasiyerSiparisAnaliz = w->findChild<QWidget*>(QStringLiteral("tabPlasiyerSiparisAnaliz"));
  s.pgcSatisDestek = w->findChild<QTabWidget*>(QStringLiteral("pgcSatisDestek"));
  // A stock page without all four of its tabs is dropped, so none of its lists is built.
  if (s.pgcStok && !(s.tabBugunGiren && s.tabEnCokSatan && s.tabMarkaSatis && s.tabAlinanUrunler)) s.pgcStok = nullptr;
  return new TRaporSayfalari(conn, user, s, w);
}

void StokHareketMenusuEkle(grid::Grid* g, db::Connection& conn, const TProgramUser& user, const TProperties& props) {
  // The action's object name marks a grid already handled, so a second call returns here.
  if (!g || g->findChild<QAction*>(QStringLiteral("mnStokHareket"))) return;
  QMenu* menu = g->contextMenu();
  // This is null when the menu is empty, and inserting before null then appends.
  QAction* ilk = menu->actions().value(0);
  auto* tum = new QAction(QStringLiteral("Stok Hareket"), g);
  tum->setObjectName(QStringLiteral("mnStokHareket"));
  auto* cari = new QAction(QStringLiteral("Cari Bazda Stok Hareket"), g);
  cari->setObjectName(QStringLiteral("mnCariStokHareket"));
  cari->setShortcut(QKeySequence(QStringLiteral("Ctrl+W")));
  // The shortcut sits on the grid rather than the menu, so Ctrl+W works while focus is anywhere
  // inside the grid.
  cari->setShortcutContext(Qt::WidgetWithChildrenShortcut);
  g->addAction(cari);
  menu->insertAction(ilk, tum);
  menu->insertAction(ilk, cari);
  auto satir = [g](QString* kod, QString* ad) {
    if (!g->rowSet() || g->rowCount() == 0) return false;
    // With no current row, the first row is used.
    const int r = g->currentRow() >= 0 ? g->currentRow() : 0;
    const grid::GridRow row = g->model()->row(r);
    *kod = row.str(QStringLiteral("STOK_KODU"));
    *ad = row.str(QStringLiteral("STOK_ADI"));
    return !kod->isEmpty();
  };
  // conn, user and props are captured by reference, so they must outlive the grid.
  QObject::connect(tum, &QAction::triggered, g, [g, &conn, &user, satir] {
    QString kod, ad;
    if (satir(&kod, &ad)) StokHareketGoster(conn, user, kod, ad, g->window());
  });
  QObject::connect(cari, &QAction::triggered, g, [g, &conn, &user, &props, satir] {
    QString kod, ad;
    if (satir(&kod, &ad)) CariStokHareketGoster(conn, user, props, kod, ad, g->window());
  });
}
