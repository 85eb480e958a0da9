#include "ui/common/ListPage.h"

#include "core/AppContext.h"
#include "core/db/Query.h"
#include "ui/common/Rehber.h"
#include "ui/common/grid/Grid.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

ListPage::ListPage(db::Connection& connection, ListPageSpec spec, QWidget* parent) : ListPage(std::move(spec), parent) {
  m_connection = &connection;
}

ListPage::ListPage(ListPageSpec spec, QWidget* parent) : QWidget(parent), m_spec(std::move(spec)) {
  setObjectName(QStringLiteral("lst") + m_spec.name);
  m_grid = new grid::Grid(this);
  m_grid->setObjectName(m_spec.name);
  m_grid->setColumns(m_spec.columns);
  m_grid->setGridStyle(AnaPencereGridStili(App().props));
  m_grid->rememberLayout(m_spec.layoutKey.isEmpty() ? m_spec.name : m_spec.layoutKey);
  if (m_spec.doubleClick)
    connect(m_grid, &grid::Grid::cellDoubleClicked, this, [this](int row, const QString&) {
      if (row >= 0 && row < m_grid->rowCount()) m_spec.doubleClick(row);
    });

  m_toolbar = new QHBoxLayout;
  if (!m_spec.buttonCaption.isEmpty()) {
    m_button = new QPushButton(m_spec.buttonCaption, this);
    m_button->setObjectName(QStringLiteral("btn") + m_spec.name);
    m_button->setMinimumSize(90, 30);
    m_toolbar->addWidget(m_button);
    connect(m_button, &QPushButton::clicked, this, qOverload<>(&ListPage::load));
  }
  m_toolbar->addStretch(1);
  auto* lyt = new QVBoxLayout(this);
  lyt->setContentsMargins(2, 2, 2, 2);
  lyt->addLayout(m_toolbar);
  lyt->addWidget(m_grid, 1);
}

void ListPage::load(db::Connection& connection) {
  m_connection = &connection;
  load();
}

void ListPage::load() {
  if (!m_connection || (m_spec.canLoad && !m_spec.canLoad())) return;
  db::Query q(*m_connection, m_spec.statement);
  for (const ListParam& p : m_spec.params) q.bind(p.name, p.value ? p.value() : QVariant());
  if (m_spec.timeoutSec > 0) q.setTimeout(m_spec.timeoutSec);
  q.open();
  if (m_spec.readAll) q.rowSet()->fetchAll();
  m_grid->setRowSet(q.rowSet());
  if (m_spec.focusLastRow && m_grid->rowCount() > 0 && !m_spec.columns.isEmpty())
    m_grid->setCurrentCell(m_grid->rowCount() - 1, m_spec.columns.first().field);
  emit loaded(m_grid->rowCount());
}

void ListPage::clear() { m_grid->clear(); }
