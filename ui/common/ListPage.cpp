#include "ui/common/ListPage.h"

#include "core/AppContext.h"
#include "core/db/Query.h"
#include "ui/common/Rehber.h"
#include "ui/common/grid/Grid.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

ListPage::ListPage(db::Connection& connection, ListPageSpec spec, QWidget* parent)
    : QWidget(parent), m_connection(connection), m_spec(std::move(spec)) {
  setObjectName(QStringLiteral("lst") + m_spec.name);
  m_grid = new grid::Grid(this);
  m_grid->setObjectName(m_spec.name);
  m_grid->setColumns(m_spec.columns);
  m_grid->setGridStyle(AnaPencereGridStili(App().props));
  m_grid->rememberLayout(m_spec.name, App().kontrolOzellikleri);

  m_toolbar = new QHBoxLayout;
  if (!m_spec.buttonCaption.isEmpty()) {
    m_button = new QPushButton(m_spec.buttonCaption, this);
    m_button->setObjectName(QStringLiteral("btn") + m_spec.name);
    m_button->setMinimumSize(90, 30);
    m_toolbar->addWidget(m_button);
    connect(m_button, &QPushButton::clicked, this, &ListPage::load);
  }
  m_toolbar->addStretch(1);
  auto* lyt = new QVBoxLayout(this);
  lyt->setContentsMargins(2, 2, 2, 2);
  lyt->addLayout(m_toolbar);
  lyt->addWidget(m_grid, 1);
}

void ListPage::load() {
  if (m_spec.canLoad && !m_spec.canLoad()) return;
  db::Query q(m_connection, m_spec.statement);
  for (const ListParam& p : m_spec.params) q.bind(p.name, p.value ? p.value() : QVariant());
  if (m_spec.timeoutSec > 0) q.setTimeout(m_spec.timeoutSec);
  q.open();
  m_grid->setRowSet(q.rowSet());
  emit loaded(m_grid->rowCount());
}

void ListPage::clear() { m_grid->clear(); }
