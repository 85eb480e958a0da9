#include "reports/RaporKontrolcu.h"

#include "core/GorunurlukKurallari.h"
#include "core/Oturum.h"
#include "reports/StokHareket.h"
#include "ui/common/Cerceve.h"
#include "ui/common/grid/Grid.h"

#include <QAction>
#include <QMenu>
#include <QTabWidget>

void TRaporKontrolcu::kur() {
  TCerceve& c = cerceve();
  RaporSekmeleri s;
  s.pgcStok = c.bul<QTabWidget>("pgcStok");
  s.tabBugunGiren = c.bul<QWidget>("tabBugunGiren");
  s.tabEnCokSatan = c.bul<QWidget>("tabEnCokSatan");
  s.tabMarkaSatis = c.bul<QWidget>("tabMarkaSatis");
  s.tabAlinanUrunler = c.bul<QWidget>("tabAlinanUrunler");
  s.pgcPlasiyer = c.bul<QTabWidget>("pgcPlasiyer");
  s.tabPlasiyerSiparisAnaliz = c.bul<QWidget>("tabPlasiyerSiparisAnaliz");
  s.pgcSatisDestek = c.bul<QTabWidget>("pgcSatisDestek");
  if (s.pgcStok && !(s.tabBugunGiren && s.tabEnCokSatan && s.tabMarkaSatis && s.tabAlinanUrunler)) s.pgcStok = nullptr;
  m_raporlar = new TRaporSayfalari(oturum().dbSirket(), oturum().user(), s, this);
  m_raporlar->bekle = [&c](bool acik) { c.bekle(acik); };
}

void TRaporKontrolcu::gorunurlukUygula(const Gorunurluk& g) {
  m_gorunurluk = {g.stokListeleriExcel, g.bugunGirenBakiyeKolonu};
  if (m_raporlar) m_raporlar->girisSonrasi(m_gorunurluk, cerceve().plasiyerKodlari());
}

void TRaporKontrolcu::ekranHazirla() {
  if (m_raporlar) m_raporlar->girisSonrasi(m_gorunurluk, cerceve().plasiyerKodlari());
}

void StokHareketMenusuEkle(grid::Grid* g, db::Connection& conn, const TProgramUser& user, const TProperties& props) {
  if (!g || g->findChild<QAction*>(QStringLiteral("mnStokHareket"))) return;
  QMenu* menu = g->contextMenu();
  QAction* ilk = menu->actions().value(0);
  auto* tum = new QAction(QStringLiteral("Stok Hareket"), g);
  tum->setObjectName(QStringLiteral("mnStokHareket"));
  auto* cari = new QAction(QStringLiteral("Cari Bazda Stok Hareket"), g);
  cari->setObjectName(QStringLiteral("mnCariStokHareket"));
  cari->setShortcut(QKeySequence(QStringLiteral("Ctrl+W")));
  cari->setShortcutContext(Qt::WidgetWithChildrenShortcut);
  g->addAction(cari);
  menu->insertAction(ilk, tum);
  menu->insertAction(ilk, cari);
  auto satir = [g](QString* kod, QString* ad) {
    if (!g->rowSet() || g->rowCount() == 0) return false;
    const int r = g->currentRow() >= 0 ? g->currentRow() : 0;
    const grid::GridRow row = g->model()->row(r);
    *kod = row.str(QStringLiteral("STOK_KODU"));
    *ad = row.str(QStringLiteral("STOK_ADI"));
    return !kod->isEmpty();
  };
  QObject::connect(tum, &QAction::triggered, g, [g, &conn, &user, satir] {
    QString kod, ad;
    if (satir(&kod, &ad)) StokHareketGoster(conn, user, kod, ad, g->window());
  });
  QObject::connect(cari, &QAction::triggered, g, [g, &conn, &user, &props, satir] {
    QString kod, ad;
    if (satir(&kod, &ad)) CariStokHareketGoster(conn, user, props, kod, ad, g->window());
  });
}
