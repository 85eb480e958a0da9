/*
 * Builds the web-page widgets. TWebSayfasi holds a refresh button and a status label, and makes
 * its browser view only when it first loads an address. TKatalogSayfasi puts a catalogue list
 * beside such a viewer and opens the hidden address of a double-clicked row.
 * TPlasiyerBildirimSayfasi is a list page of notice titles and descriptions. Every TWebSayfasi
 * shares two flags in this file: whether a browser is made at all, and whether the HTTP cache has
 * already been cleared.
 */
#include "messaging/WebSayfalari.h"

#include "core/db/Query.h"
#include "messaging/Banner.h"
#include "messaging/GuvenliWebSayfasi.h"
#include "messaging/MessagingSql.h"
#include "ui/common/grid/Grid.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSplitter>
#include <QVBoxLayout>
#include <QWebEngineProfile>
#include <QWebEngineView>

namespace {
// When false, tarayici() returns null, so ac() and the refresh button only keep the address and
// raise the load counter.
bool g_tarayiciKullan = true;
bool g_onbellekTemizlendi = false;
}  // namespace

void TWebSayfasi::setTarayiciKullan(bool kullan) { g_tarayiciKullan = kullan; }

TWebSayfasi::TWebSayfasi(QWidget* parent) : QWidget(parent) {
  auto* l = new QVBoxLayout(this);
  l->setContentsMargins(0, 0, 0, 0);
  auto* ust = new QHBoxLayout;
  m_btnRefresh = new QPushButton(QStringLiteral("Sayfayı Yenile"), this);
  m_lblDurum = new QLabel(this);
  ust->addWidget(m_btnRefresh);
  ust->addWidget(m_lblDurum, 1);
  l->addLayout(ust);
  connect(m_btnRefresh, &QPushButton::clicked, this, &TWebSayfasi::btnRefreshClick);
}

QWebEngineView* TWebSayfasi::tarayici() {
  // Returns the view it already has, or null when browsers are switched off; in both cases nothing
  // new is created.
  if (m_view || !g_tarayiciKullan) return m_view;
  // The shared browser cache is emptied once in the run, before the first page loads.
  if (!g_onbellekTemizlendi) {
    g_onbellekTemizlendi = true;
    QWebEngineProfile::defaultProfile()->clearHttpCache();
  }
  m_view = new QWebEngineView(this);
  // The page object gets the view as its parent, so it goes away with the view.
  m_view->setPage(new TGuvenliWebSayfasi(m_view));
  // The cast relies on the constructor's QVBoxLayout; the view is placed under the top row with
  // stretch 1, so it takes the remaining height.
  static_cast<QVBoxLayout*>(layout())->addWidget(m_view, 1);
  return m_view;
}

void TWebSayfasi::ac(const QString& adres) {
  const QUrl u = banner::guvenliAdres(adres);
  // On a rejected address the previous address is dropped, so Refresh does nothing afterwards; the
  // label quotes at most 120 characters of the input.
  if (!u.isValid()) {
    m_adres = QUrl();
    m_lblDurum->setText(QStringLiteral("Sayfa adresi tanımlı değil ya da geçersiz: ") + adres.left(120));
    return;
  }
  m_lblDurum->clear();
  m_adres = u;
  // Raised even when there is no view, so a load request can be counted with the engine switched
  // off.
  ++m_yukleme;
  if (QWebEngineView* v = tarayici()) v->load(u);
}

void TWebSayfasi::btnRefreshClick() {
  // Does nothing until a valid address has been opened; without a view only the counter rises.
  if (!m_adres.isValid()) return;
  ++m_yukleme;
  if (m_view) m_view->reload();
}

QString TWebSayfasi::durum() const { return m_lblDurum->text(); }

namespace {

ListPageSpec katalogSpec(std::function<void(int)> ac) {
  ListPageSpec s{QStringLiteral("view_kataloglar"), sql::messaging::KatalogListesi, {},
                 {grid::GridColumn{QStringLiteral("katalogisim"), QStringLiteral("Katalog Adresleri"), 260},
                  grid::GridColumn{QStringLiteral("katalogadres"), QStringLiteral("katalogadres"), 200}.hidden()},
                 QString()};
  s.readAll = true;  // a short list: the connection is free again for the next statement
  s.doubleClick = std::move(ac);
  return s;
}

ListPageSpec bildirimSpec() {
  ListPageSpec s{QStringLiteral("grdPlasiyerBildirim"), sql::messaging::PlasiyerBildirim, {},
                 {grid::GridColumn{QStringLiteral("BASLIK"), QStringLiteral("Başlık"), 220},
                  grid::GridColumn{QStringLiteral("ACIKLAMA"), QStringLiteral("Açıklama"), 700}},
                 QString()};
  s.readAll = true;
  return s;
}

}  // namespace

TKatalogSayfasi::TKatalogSayfasi(QWidget* parent) : QWidget(parent) {
  auto* l = new QHBoxLayout(this);
  l->setContentsMargins(0, 0, 0, 0);
  auto* ayirici = new QSplitter(this);
  // The lambda captures this; the list and the viewer are both children of the splitter.
  m_liste = new ListPage(katalogSpec([this](int row) { view_kataloglarDblClick(row); }), ayirici);
  m_web = new TWebSayfasi(ayirici);
  ayirici->addWidget(m_liste);
  ayirici->addWidget(m_web);
  // Only the viewer grows when the window widens; the starting widths are 280 for the list and 900
  // for the viewer.
  ayirici->setStretchFactor(1, 1);
  ayirici->setSizes({280, 900});
  l->addWidget(ayirici);
}

void TKatalogSayfasi::yukle(db::Connection& conn) { m_liste->load(conn); }

void TKatalogSayfasi::view_kataloglarDblClick(int row) {
  grid::Grid* g = m_liste->grid();
  // A row outside the grid, such as -1 for no row, is ignored.
  if (row < 0 || row >= g->rowCount()) return;
  // Reads the hidden katalogadres column; a non-http address ends as a message in the viewer's
  // label.
  m_web->ac(g->model()->row(row).str(QStringLiteral("katalogadres")));
}

TPlasiyerBildirimSayfasi::TPlasiyerBildirimSayfasi(QWidget* parent) : ListPage(bildirimSpec(), parent) {}
