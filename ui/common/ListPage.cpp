/*
 * Builds a list page's widgets once, from its spec: the master grid, an optional detail grid below
 * it in a vertical splitter, and an optional chart beside them in a horizontal splitter. load()
 * checks the guard and canLoad, and shows the wait window while the statements run. It binds
 * freshly read parameters, runs the master statement and, when that returns rows, the detail
 * statement. showDetail() filters the detail rows down to those of the focused master row.
 */
#include "ui/common/ListPage.h"

#include "core/AppContext.h"
#include "core/db/Query.h"
#include "ui/common/Prompter.h"
#include "ui/common/Rehber.h"
#include "ui/common/grid/Grid.h"

#include <QAction>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSplitter>
#include <QVBoxLayout>

// Stores the connection after delegating, so the button can load from the start.
ListPage::ListPage(db::Connection& connection, ListPageSpec spec, QWidget* parent) : ListPage(std::move(spec), parent) {
  m_connection = &connection;
}

ListPage::ListPage(ListPageSpec spec, QWidget* parent) : QWidget(parent), m_spec(std::move(spec)) {
  setObjectName(QStringLiteral("lst") + m_spec.name);
  // Both grids get the same style and a remembered layout; the detail grid's layout key is its own
  // name.
  auto yeniGrid = [this](const QString& name, const QVector<grid::GridColumn>& columns, const QString& layoutKey) {
    auto* g = new grid::Grid(this);
    g->setObjectName(name);
    g->setColumns(columns);
    g->setGridStyle(AnaPencereGridStili(App().props));
    g->rememberLayout(layoutKey, App().kontrolOzellikleri);
    return g;
  };
  m_grid = yeniGrid(m_spec.name, m_spec.columns, m_spec.layoutKey.isEmpty() ? m_spec.name : m_spec.layoutKey);
  if (m_spec.doubleClick)
    connect(m_grid, &grid::Grid::cellDoubleClicked, this, [this](int row, const QString&) {
      // A double click outside the loaded rows does nothing.
      if (row >= 0 && row < m_grid->rowCount()) m_spec.doubleClick(row);
    });

  m_toolbar = new QHBoxLayout;
  if (!m_spec.buttonCaption.isEmpty()) {
    m_button = new QPushButton(m_spec.buttonCaption, this);
    m_button->setObjectName(QStringLiteral("btn") + m_spec.name);
    m_button->setMinimumSize(90, 30);
    m_toolbar->addWidget(m_button);
    // qOverload picks the parameterless load(), which does nothing until a connection is known.
    connect(m_button, &QPushButton::clicked, this, qOverload<>(&ListPage::load));
  }
  m_toolbar->addStretch(1);
  auto* lyt = new QVBoxLayout(this);
  lyt->setContentsMargins(2, 2, 2, 2);
  lyt->addLayout(m_toolbar);

  // Whichever widget is outermost (the grid, the vertical splitter or the horizontal splitter)
  // goes into the page's layout.
  QWidget* liste = m_grid;
  if (m_spec.detail) {
    auto* dikey = new QSplitter(Qt::Vertical, this);
    dikey->addWidget(m_grid);
    auto* alt = new QWidget(dikey);
    auto* altLyt = new QVBoxLayout(alt);
    altLyt->setContentsMargins(0, 0, 0, 0);
    auto* baslik = new QLabel(m_spec.detail->caption, alt);
    baslik->setStyleSheet(QStringLiteral("font-weight: bold"));
    altLyt->addWidget(baslik);
    m_detailGrid = yeniGrid(m_spec.detail->name, m_spec.detail->columns, m_spec.detail->name);
    altLyt->addWidget(m_detailGrid, 1);
    dikey->addWidget(alt);
    dikey->setStretchFactor(0, 3);
    dikey->setStretchFactor(1, 2);
    connect(m_grid, &grid::Grid::currentRowChanged, this, &ListPage::showDetail);
    liste = dikey;
  }
  if (m_spec.chart) {
    auto* yatay = new QSplitter(Qt::Horizontal, this);
    yatay->addWidget(liste);
    // The chart follows the master grid's model only, never the detail rows.
    m_chart = new ListChart(*m_spec.chart, m_grid->model(), yatay);
    m_chart->setObjectName(QStringLiteral("cht") + m_spec.name);
    yatay->addWidget(m_chart);
    yatay->setStretchFactor(0, 3);
    yatay->setStretchFactor(1, 2);
    auto* kaydet = new QAction(QStringLiteral("Grafiği Kaydet (PNG)"), m_grid->contextMenu());
    kaydet->setObjectName(QStringLiteral("mnGrafikKaydet"));
    m_grid->contextMenu()->addAction(kaydet);
    connect(kaydet, &QAction::triggered, this, &ListPage::saveChart);
    liste = yatay;
  }
  lyt->addWidget(liste, 1);
}

void ListPage::load(db::Connection& connection) {
  m_connection = &connection;
  load();
}

void ListPage::load() {
  if (!m_connection) return;
  if (m_spec.guard) {
    const QString ret = m_spec.guard();
    if (!ret.isEmpty()) {
      MesajGoster(ret, mtDikkat);
      return;
    }
  }
  if (m_spec.canLoad && !m_spec.canLoad()) return;
  // The destructor hides the wait window on every exit, including a database error thrown out of
  // the statement. It only acts when both spec.wait and a hook are set.
  struct Bekleme {
    const std::function<void(bool)>& hook;
    bool acik;
    ~Bekleme() {
      if (acik) hook(false);
    }
  } bekle{waitHook, m_spec.wait && waitHook};
  if (bekle.acik) waitHook(true);

  auto calistir = [this](const db::Statement& st) {
    db::Query q(*m_connection, st);
    // The parameters are read at each load. A parameter without a value function binds NULL.
    for (const ListParam& p : m_spec.params) q.bind(p.name, p.value ? p.value() : QVariant());
    if (m_spec.timeoutSec > 0) q.setTimeout(m_spec.timeoutSec);
    q.open();
    return q.rowSet();
  };
  // The detail is cleared before the master runs, so an empty or failing load leaves no stale
  // detail rows.
  if (m_detailGrid) {
    m_detailRows.reset();
    m_detailGrid->clear();
  }
  db::RowSetPtr rows = calistir(m_spec.statement);
  if (m_spec.readAll && rows) rows->fetchAll();
  m_grid->setRowSet(rows);
  // focusLastRow needs at least one column to name the cell it focuses.
  if (m_spec.focusLastRow && m_grid->rowCount() > 0 && !m_spec.columns.isEmpty())
    m_grid->setCurrentCell(m_grid->rowCount() - 1, m_spec.columns.first().field);
  if (m_detailGrid && m_grid->rowCount() > 0) {
    m_detailRows = calistir(m_spec.detail->statement);
    // The detail rows are read to their end because showDetail() only scans the rows already
    // fetched.
    if (m_detailRows) m_detailRows->fetchAll();
    showDetail();
  }
  emit loaded(m_grid->rowCount());
}

void ListPage::clear() {
  m_grid->clear();
  if (m_detailGrid) {
    m_detailRows.reset();
    m_detailGrid->clear();
  }
}

void ListPage::showDetail() {
  if (!m_detailGrid) return;
  if (!m_detailRows) {
    m_detailGrid->clear();
    return;
  }
  // Without a current row, the first row's key is used.
  const int r = m_grid->currentRow() >= 0 ? m_grid->currentRow() : 0;
  const QString anahtar = m_grid->model()->row(r).str(m_spec.detail->linkField).trimmed();
  // When the link field is missing from the detail rows, `bag` is -1, the loop does not run and
  // the grid shows an empty set with the detail columns.
  const int bag = m_detailRows->columnIndex(m_spec.detail->linkField);
  auto secilen = std::make_shared<db::MemoryRowSet>(m_detailRows->columns());
  for (int i = 0; bag >= 0 && i < m_detailRows->fetchedCount(); ++i) {
    // The keys are trimmed and compared without case: a detail key of " ab" matches a master key
    // of "AB".
    if (db::value::str(m_detailRows->value(i, bag)).trimmed().compare(anahtar, Qt::CaseInsensitive) != 0) continue;
    QVector<QVariant> satir(m_detailRows->columnCount());
    for (int c = 0; c < satir.size(); ++c) satir[c] = m_detailRows->value(i, c);
    secilen->addRow(satir);
  }
  m_detailGrid->setRowSet(secilen);
}

void ListPage::saveChart() {
  if (!m_chart) return;
  // The suggested file name is the page's name with a .png ending.
  const QString dosya = QFileDialog::getSaveFileName(this, QStringLiteral("Grafiği Kaydet"), m_spec.name + QStringLiteral(".png"),
                                                     QStringLiteral("PNG (*.png)"));
  if (dosya.isEmpty()) return;
  if (!m_chart->savePng(dosya)) MesajGoster(QStringLiteral("Hata : ") + dosya + QStringLiteral(" yazılamadı."), mtUyari);
}
