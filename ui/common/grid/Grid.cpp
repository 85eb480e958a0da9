/*
 * Shows a db row set as a table, with a strip of column summaries under it and, on request, a card
 * view of pictures over the same GridModel. The width, visibility and lock of each column live in
 * m_state, one entry per model column, which setColumns builds. applyColumns copies that state
 * onto the header and picks a delegate for each column; m_applying stops the sectionResized
 * handler from writing those changes back. Layout is restored and saved through QSettings, and
 * only values that differ from the declaration are stored. setColumns must run before any layout
 * call, because m_state starts empty.
 */
#include "ui/common/grid/Grid.h"

#include "ui/common/grid/ExcelExport.h"
#include "ui/common/grid/GridDelegates.h"
#include "ui/common/grid/GridHeader.h"
#include "core/PropertyStore.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QListView>
#include <QMenu>
#include <QTabWidget>
#include <QPainter>
#include <QScrollBar>
#include <QSettings>
#include <QStackedWidget>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

namespace grid {

// The summaries under the columns, painted where the columns stand on the screen (so they
// follow resizing, hiding and horizontal scrolling).
class GridFooter : public QWidget {
 public:
  explicit GridFooter(Grid* grid) : QWidget(grid), m_grid(grid) { setAutoFillBackground(true); }
  QSize sizeHint() const override { return {100, fontMetrics().height() + 8}; }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setPen(palette().color(QPalette::Mid));
    p.drawLine(0, 0, width(), 0);
    const QTableView* view = m_grid->view();
    const QHeaderView* header = view->horizontalHeader();
    const QWidget* viewport = view->viewport();
    // The footer and the viewport have different parents, so the viewport's left edge is mapped
    // through global coordinates. For example, a viewport at global x 105 and a footer at global x
    // 100 give left = 5. The clip keeps summaries off the frame and the vertical scrollbar.
    const int left = mapFromGlobal(viewport->mapToGlobal(QPoint(0, 0))).x();
    p.setClipRect(QRect(left, 0, viewport->width(), height()));
    QFont bold = font();
    bold.setBold(true);
    p.setFont(bold);
    p.setPen(palette().color(QPalette::WindowText));
    const GridModel* model = m_grid->model();
    for (int c = 0; c < model->columnCount(); ++c) {
      if (header->isSectionHidden(c) || model->column(c).sum == SumKind::None) continue;
      // sectionViewportPosition already includes the horizontal scroll, so the text follows
      // scrolling. The 3-px inset on each side turns a 100-px column into a 94-px text box.
      const QRect cell(left + header->sectionViewportPosition(c) + 3, 1, header->sectionSize(c) - 6, height() - 1);
      Qt::Alignment align = model->column(c).alignment() & Qt::AlignHorizontal_Mask;
      // A centred numeric column still gets its summary right-aligned, so the digits line up.
      if (align == Qt::AlignHCenter && model->column(c).isNumeric()) align = Qt::AlignRight;
      p.drawText(cell, int(align | Qt::AlignVCenter), m_grid->footerText(model->column(c).field));
    }
  }

 private:
  Grid* m_grid;
};

Grid::Grid(QWidget* parent) : QWidget(parent), m_model(new GridModel(this)) {
  m_stack = new QStackedWidget(this);
  m_view = new QTableView(m_stack);
  auto* baslik = new GridHeader(m_view);
  baslik->setSectionsClickable(true);  // as the view's own header
  m_view->setHorizontalHeader(baslik);
  m_view->setModel(m_model);
  m_view->setSelectionBehavior(QAbstractItemView::SelectRows);
  m_view->setSelectionMode(QAbstractItemView::SingleSelection);
  m_view->setEditTriggers(QAbstractItemView::NoEditTriggers);
  m_view->verticalHeader()->hide();
  m_view->horizontalHeader()->setHighlightSections(false);
  m_view->horizontalHeader()->setSectionsMovable(false);
  m_view->setContextMenuPolicy(Qt::CustomContextMenu);
  m_view->horizontalHeader()->setContextMenuPolicy(Qt::CustomContextMenu);
  // The filter lets eventFilter take Copy and Enter/Return before the view handles them.
  m_view->installEventFilter(this);
  m_stack->addWidget(m_view);

  m_footer = new GridFooter(this);
  // The footer stays hidden until updateFooter finds a visible column with a summary.
  m_footer->hide();

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(m_stack, 1);
  layout->addWidget(m_footer);

  m_iconDelegate = new IconCodeDelegate(this);
  m_pictureDelegate = new PictureDelegate(this);
  m_checkDelegate = new CheckDelegate(this);

  m_menu = new QMenu(this);
  m_exportAction = m_menu->addAction(QStringLiteral("Excel'e Aktar"));
  m_copyAction = m_menu->addAction(QStringLiteral("Kopyala"));
  m_copyAction->setShortcut(QKeySequence::Copy);
  // With the action added to the grid and this context, Ctrl+C fires while focus is anywhere
  // inside the grid, including the card view.
  m_copyAction->setShortcutContext(Qt::WidgetWithChildrenShortcut);
  addAction(m_copyAction);
  connect(m_exportAction, &QAction::triggered, this, [this] { SaveToExcel(this); });
  connect(m_copyAction, &QAction::triggered, this, &Grid::copyCurrentCell);

  connect(m_view, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& pos) { m_menu->popup(m_view->viewport()->mapToGlobal(pos)); });
  connect(m_view->horizontalHeader(), &QWidget::customContextMenuRequested, this, &Grid::showColumnChooser);
  connect(m_view, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& i) {
    if (i.isValid()) emit cellDoubleClicked(i.row(), m_model->column(i.column()).field);
  });
  connect(m_view->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
          [this](const QModelIndex& current) { emit currentRowChanged(current.isValid() ? current.row() : -1); });
  connect(m_view->horizontalHeader(), &QHeaderView::sectionResized, this, [this](int c, int, int size) {
    // A user resize is kept in m_state only outside applyColumns and setColumnVisible. A size of 0
    // is ignored, so a column keeps its width while it is hidden.
    if (!m_applying && size > 0 && c < m_state.size()) m_state[c].width = size;
    m_footer->update();
  });
  connect(m_view->horizontalScrollBar(), &QScrollBar::valueChanged, m_footer, qOverload<>(&QWidget::update));
  connect(m_model, &QAbstractItemModel::rowsInserted, m_footer, qOverload<>(&QWidget::update));
  connect(m_model, &QAbstractItemModel::modelReset, m_footer, qOverload<>(&QWidget::update));

  // Applies the default highlight colours from the start.
  setGridStyle(GridStyle::defaults());
}

Grid::~Grid() {
  // A grid of a dialog goes before the program closes: its layout is written as it goes.
  if (!m_layoutKey.isEmpty() && m_store) m_store->saveNow(this);
}

void Grid::setColumns(const QVector<GridColumn>& columns) {
  m_model->setColumns(columns);
  m_state.clear();
  // Every lock is cleared and every remembered width is replaced by the declared one. A
  // lockedHidden column starts invisible.
  for (const GridColumn& c : columns) m_state.append({c.width, c.visible && !c.lockedHidden});
  applyColumns();
}

void Grid::setColumnCaption(const QString& field, const QString& caption) {
  m_model->setCaption(columnIndex(field), caption);
}

void Grid::setGridStyle(const GridStyle& style) {
  m_model->setGridStyle(style);
  QPalette pal = m_view->palette();
  // Both colour groups are set so the selection keeps its colour when the grid loses focus. An
  // invalid colour leaves the palette's own colour.
  for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive}) {
    if (style.active.isValid()) pal.setColor(g, QPalette::Highlight, style.active);
    if (style.activeText.isValid()) pal.setColor(g, QPalette::HighlightedText, style.activeText);
  }
  m_view->setPalette(pal);
  // The card view, if it exists, shares the table's highlight colours.
  if (m_cards) m_cards->setPalette(pal);
}

void Grid::setRowStyler(RowStyler styler) { m_model->setRowStyler(std::move(styler)); }

void Grid::setRowSet(db::RowSetPtr rows) {
  m_model->setRowSet(std::move(rows));
  // Reads every row before the footer is shown, so the totals cover the whole set. hasSummaries
  // reads m_state, which setColumns built.
  if (hasSummaries()) m_model->fetchAll();
  applyColumns();
}

void Grid::applyColumns() {
  // Set so the sectionResized handler does not overwrite m_state while the header is being driven
  // from it.
  m_applying = true;
  QHeaderView* header = m_view->horizontalHeader();
  for (int c = 0; c < m_state.size() && c < m_model->columnCount(); ++c) {
    // The column is shown first so that the stored width is set on a visible section, then hidden
    // again if its state says so.
    m_view->setColumnHidden(c, false);
    header->resizeSection(c, m_state[c].width);
    m_view->setColumnHidden(c, !m_state[c].visible);
    QAbstractItemDelegate* d = nullptr;
    switch (m_model->column(c).effectiveEditor()) {
      case EditorKind::Check: d = m_checkDelegate; break;
      case EditorKind::IconByCode: d = m_iconDelegate; break;
      case EditorKind::Picture: d = m_pictureDelegate; break;
      default: break;
    }
    // A null delegate removes any per-column delegate, so Text columns use the view's default one.
    m_view->setItemDelegateForColumn(c, d);
  }
  m_applying = false;
  // Visibility may have changed, so whether the footer shows is worked out again.
  updateFooter();
}

bool Grid::hasSummaries() const {
  for (int c = 0; c < m_model->columnCount(); ++c)
    if (m_model->column(c).sum != SumKind::None && c < m_state.size() && m_state[c].visible) return true;
  return false;
}

void Grid::updateFooter() {
  m_footer->setVisible(m_footerWanted && hasSummaries());
  m_footer->update();
}

void Grid::setColumnVisible(const QString& field, bool visible) {
  const int c = columnIndex(field);
  // A lockedHidden column never changes. A locked column may still be hidden, but asking to show
  // it is refused.
  if (c < 0 || c >= m_state.size() || m_model->column(c).lockedHidden) return;
  if (m_state[c].locked && visible) return;
  // fetchAll runs only when the first visible summary appears. If a summary was already visible,
  // every row has already been read.
  const bool wasTotalled = hasSummaries();
  m_state[c].visible = visible;
  m_applying = true;
  m_view->setColumnHidden(c, !visible);
  // A column shown again gets its remembered width back.
  if (visible) m_view->horizontalHeader()->resizeSection(c, m_state[c].width);
  m_applying = false;
  // A summary column coming into sight needs every row for its total.
  if (!wasTotalled && hasSummaries()) m_model->fetchAll();
  updateFooter();
}

void Grid::setColumnLocked(const QString& field, bool locked) {
  const int c = columnIndex(field);
  if (c < 0 || c >= m_state.size()) return;
  // Hides first and then stores the lock. Unlocking does not show the column again; it stays
  // hidden until asked.
  if (locked) setColumnVisible(field, false);
  m_state[c].locked = locked;
}

bool Grid::isColumnLocked(const QString& field) const {
  const int c = columnIndex(field);
  // True for a lock set at run time or for a column declared lockedHidden.
  return c >= 0 && c < m_state.size() && (m_state[c].locked || m_model->column(c).lockedHidden);
}

QStringList Grid::chooserCaptions() const {
  QStringList out;
  for (int c = 0; c < m_model->columnCount() && c < m_state.size(); ++c) {
    const GridColumn& col = m_model->column(c);
    // The same filter as showColumnChooser, so this list matches the menu entries.
    if (!col.lockedHidden && !m_state[c].locked && !col.caption.isEmpty()) out << col.caption;
  }
  return out;
}

bool Grid::isColumnVisible(const QString& field) const {
  const int c = columnIndex(field);
  return c >= 0 && c < m_state.size() && m_state[c].visible;
}

void Grid::setColumnWidth(const QString& field, int width) {
  const int c = columnIndex(field);
  // A width of 0 or less is ignored. For a hidden column the width is only stored;
  // setColumnVisible applies it when the column is shown.
  if (c < 0 || c >= m_state.size() || width <= 0) return;
  m_state[c].width = width;
  if (m_state[c].visible) m_view->horizontalHeader()->resizeSection(c, width);
}

int Grid::columnWidth(const QString& field) const {
  const int c = columnIndex(field);
  return c >= 0 && c < m_state.size() ? m_state[c].width : 0;
}

QList<int> Grid::visibleColumns() const {
  QList<int> out;
  const QHeaderView* header = m_view->horizontalHeader();
  for (int v = 0; v < header->count(); ++v) {
    const int c = header->logicalIndex(v);
    // The header's visual positions are turned into model columns, and hidden columns are skipped.
    if (c >= 0 && c < m_state.size() && m_state[c].visible) out << c;
  }
  return out;
}

void Grid::saveLayout(QSettings& settings, const QString& key) const {
  for (int c = 0; c < m_state.size(); ++c) {
    const GridColumn& col = m_model->column(c);
    // A locked column keeps what the user last chose while he could choose.
    if (col.lockedHidden || m_state[c].locked || col.field.isEmpty()) continue;
    // Only what the user changed is written: a column left as declared follows the declaration,
    // so a width or visibility changed by a later version of the program reaches him too.
    auto yaz = [&settings](const QString& ad, const QVariant& deger, bool tanimli) {
      // A value equal to the declaration removes the key. For example, declared width 80 and user
      // width 120 writes 120; going back to 80 deletes the key.
      if (tanimli) settings.remove(ad);
      else settings.setValue(ad, deger);
    };
    // Keys look like key/field/Width, for example grdSiparis/Tutar/Width.
    yaz(key + '/' + col.field + QStringLiteral("/Width"), m_state[c].width, m_state[c].width == col.width);
    yaz(key + '/' + col.field + QStringLiteral("/Visible"), m_state[c].visible, m_state[c].visible == col.visible);
  }
}

void Grid::restoreLayout(const QSettings& settings, const QString& key) {
  for (int c = 0; c < m_state.size(); ++c) {
    const GridColumn& col = m_model->column(c);
    // Without a field name there is no key to read.
    if (col.field.isEmpty()) continue;
    const QVariant width = settings.value(key + '/' + col.field + QStringLiteral("/Width"));
    const QVariant visible = settings.value(key + '/' + col.field + QStringLiteral("/Visible"));
    // A stored value goes through the normal setters, so locks still refuse to show a column, and
    // bringing a summary column into view may read every row.
    if (width.isValid() && width.toInt() > 0) setColumnWidth(col.field, width.toInt());
    if (visible.isValid()) setColumnVisible(col.field, visible.toBool());
  }
}

void Grid::rememberLayout(const QString& key, TPropertyStore* store) {
  // The destructor saves under this key when a store was given.
  m_layoutKey = key;
  m_store = store;
  if (!store) return;
  // Restores at once, so it must be called after setColumns; with an empty m_state nothing is
  // restored.
  restoreLayout(store->settings(), key);
  store->addWriter(this, [this, key](QSettings& s) { saveLayout(s, key); });
}

void Grid::setFooterVisible(bool visible) {
  m_footerWanted = visible;
  updateFooter();
}

void Grid::setRowsFitText(bool on) {
  m_fitRows = on;
  m_view->setWordWrap(true);
  // The connections are made once; later calls only switch m_fitRows.
  if (!m_fitTimer) {
    // One measurement after a burst of scrolling, resizing or reading.
    m_fitTimer = new QTimer(this);
    m_fitTimer->setSingleShot(true);
    // A zero-interval single shot folds many signals from one event-loop pass into one measurement
    // once control returns to the loop.
    m_fitTimer->setInterval(0);
    connect(m_fitTimer, &QTimer::timeout, this, &Grid::fitVisibleRows);
    auto later = [this] {
      // Ignored while fitVisibleRows is running, so the resizes it makes do not start another
      // round.
      if (m_fitRows && !m_fitting) m_fitTimer->start();
    };
    connect(m_view->verticalScrollBar(), &QScrollBar::valueChanged, this, later);
    connect(m_view->horizontalScrollBar(), &QScrollBar::valueChanged, this, later);
    connect(m_view->horizontalHeader(), &QHeaderView::sectionResized, this, later);
    connect(m_model, &QAbstractItemModel::rowsInserted, this, later);
    connect(m_model, &QAbstractItemModel::modelReset, this, later);
    connect(m_model, &QAbstractItemModel::dataChanged, this, later);
    // Lets eventFilter restart the measurement when the viewport is resized.
    m_view->viewport()->installEventFilter(this);
  }
  // Turning fitting off resets the vertical header, which drops the fitted heights.
  if (!on) m_view->verticalHeader()->reset();
  fitVisibleRows();
}

void Grid::fitVisibleRows() {
  if (!m_fitRows || m_fitting) return;
  m_fitting = true;
  QHeaderView* rows = m_view->verticalHeader();
  const int normal = rows->defaultSectionSize();
  const int height = m_view->viewport()->height();
  const QAbstractItemView* view = m_view;
  // Starts at the top row shown (rowAt is -1 on an empty view, so 0 is used). Stops at the first
  // row whose top lies below the viewport, so a 300-px viewport with 24-px rows measures about 13
  // rows.
  for (int r = qMax(0, m_view->rowAt(0)); r < m_model->rowCount() && rows->sectionViewportPosition(r) < height; ++r) {
    const int wanted = qMax(normal, view->sizeHintForRow(r));
    // A row is resized only when its height differs. A hint of 18 under a default of 24 stays at
    // 24.
    if (rows->sectionSize(r) != wanted) rows->resizeSection(r, wanted);
  }
  m_fitting = false;
}

// The same condition updateFooter uses to show the footer.
bool Grid::isFooterVisible() const { return m_footerWanted && hasSummaries(); }

QString Grid::footerText(const QString& field) const {
  const int c = columnIndex(field);
  if (c < 0) return {};
  const QString text = m_model->summaryText(c);
  const QString label = m_footerLabels.value(field.toLower());
  // For example, label "T.Miktar" and summary "1.250" give "T.Miktar 1.250". With no summary text,
  // the result is empty even when a label is set.
  return label.isEmpty() || text.isEmpty() ? text : label + QLatin1Char(' ') + text;
}

void Grid::setFooterLabel(const QString& field, const QString& label) {
  // Stored under the lower-cased field so that footerText finds it whatever case the field is
  // written in.
  m_footerLabels.insert(field.toLower(), label);
  m_footer->update();
}

int Grid::currentRow() const {
  // Read from whichever view is on screen.
  const QModelIndex i = isCardView() ? m_cards->currentIndex() : m_view->currentIndex();
  return i.isValid() ? i.row() : -1;
}

QString Grid::currentField() const {
  // In card view the only field is the picture column.
  if (isCardView()) return m_cardPicture;
  const QModelIndex i = m_view->currentIndex();
  return i.isValid() ? m_model->column(i.column()).field : QString();
}

void Grid::setCurrentCell(int row, const QString& field) {
  // An unknown field falls back to column 0. The cards move to the same row, so switching views
  // keeps the position.
  const int c = qMax(0, columnIndex(field));
  m_view->setCurrentIndex(m_model->index(row, c));
  if (m_cards) m_cards->setCurrentIndex(m_model->index(row, m_cards->modelColumn()));
}

QString Grid::currentCellText() const {
  const int r = currentRow(), c = columnIndex(currentField());
  if (r < 0 || c < 0) return {};
  const QString shown = m_model->displayText(r, c);
  // The raw value is used when the shown text is empty, except in Picture columns.
  if (!shown.isEmpty() || m_model->column(c).kind == ColumnKind::Picture) return shown;
  return db::value::str(m_model->rawValue(r, c));
}

void Grid::copyCurrentCell() {
  // With no focused row the clipboard is left unchanged.
  if (currentRow() < 0) return;
  QApplication::clipboard()->setText(currentCellText());
}

void Grid::setCardLayout(const QString& pictureField, const QString& captionField, QSize cardSize) {
  m_cardPicture = pictureField;
  m_cardCaption = captionField;
  m_cardSize = cardSize;
  // Until the card view exists the settings are only stored; setCardView applies them when it
  // creates it.
  if (!m_cards) return;
  m_cards->setModelColumn(qMax(0, columnIndex(pictureField)));
  // The delegate gets the caption column's index, which is -1 for an unknown field.
  m_cards->setItemDelegate(new PictureDelegate(m_cards, columnIndex(captionField), cardSize));
  // Each grid cell is 8 px larger than the card, so 200×220 becomes 208×228.
  m_cards->setGridSize(cardSize + QSize(8, 8));
}

void Grid::setCardView(bool on) {
  // Taken before switching, because currentRow reads from the view on screen.
  const int row = currentRow();
  if (on && !m_cards) {
    m_cards = new QListView(m_stack);
    // Carries over the accessible name the grid already gave its table.
    m_cards->setAccessibleName(m_otomatikAd);
    m_cards->setViewMode(QListView::IconMode);
    m_cards->setResizeMode(QListView::Adjust);
    m_cards->setMovement(QListView::Static);
    m_cards->setUniformItemSizes(true);
    m_cards->setSelectionMode(QAbstractItemView::SingleSelection);
    m_cards->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_cards->setContextMenuPolicy(Qt::CustomContextMenu);
    m_cards->setPalette(m_view->palette());
    m_cards->setModel(m_model);
    m_cards->installEventFilter(this);
    connect(m_cards, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& pos) { m_menu->popup(m_cards->viewport()->mapToGlobal(pos)); });
    connect(m_cards, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& i) {
      if (i.isValid()) emit cellDoubleClicked(i.row(), m_cardPicture);
    });
    connect(m_cards->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) { emit currentRowChanged(current.isValid() ? current.row() : -1); });
    m_stack->addWidget(m_cards);
    // Falls back to 200×220 when no card size was set before.
    setCardLayout(m_cardPicture, m_cardCaption, m_cardSize.isValid() ? m_cardSize : QSize(200, 220));
  }
  // Turning off a card view that was never created changes nothing.
  if (!m_cards) return;
  m_stack->setCurrentWidget(on ? static_cast<QWidget*>(m_cards) : m_view);
  // Both views are moved to the same row, and the table keeps its current column.
  if (row >= 0) {
    m_cards->setCurrentIndex(m_model->index(row, m_cards->modelColumn()));
    m_view->setCurrentIndex(m_model->index(row, qMax(0, m_view->currentIndex().column())));
  }
  updateFooter();
}

bool Grid::isCardView() const { return m_cards && m_stack->currentWidget() == m_cards; }

void Grid::showColumnChooser(const QPoint& pos) {
  // Built again for each right-click and run modally; each toggle takes effect at once through
  // setColumnVisible.
  QMenu menu(this);
  for (int c = 0; c < m_model->columnCount() && c < m_state.size(); ++c) {
    const GridColumn& col = m_model->column(c);
    if (col.lockedHidden || m_state[c].locked || col.caption.isEmpty()) continue;
    QAction* a = menu.addAction(col.caption);
    a->setCheckable(true);
    a->setChecked(isColumnVisible(col.field));
    const QString field = col.field;
    connect(a, &QAction::toggled, this, [this, field](bool on) { setColumnVisible(field, on); });
  }
  menu.addSeparator();
  connect(menu.addAction(QStringLiteral("Varsayılan Sütun Genişlikleri")), &QAction::triggered, this,
          &Grid::resetColumnWidths);
  menu.exec(m_view->horizontalHeader()->viewport()->mapToGlobal(pos));
}

void Grid::resetColumnWidths() {
  for (int c = 0; c < m_state.size() && c < m_model->columnCount(); ++c)
    setColumnWidth(m_model->column(c).field, m_model->column(c).width);
}

// A screen reader names the table by what the user sees around it: the grid's own accessible
// name when one was given, else the title of its tab, group or window.
void Grid::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  QString ad = accessibleName();
  // Walks up the parents until a name is found: a group box title, a tab's text, or finally a
  // window title.
  for (const QWidget* w = this; ad.isEmpty() && w; w = w->parentWidget()) {
    const QWidget* ust = w->parentWidget();
    if (const auto* grup = qobject_cast<const QGroupBox*>(ust); grup && !grup->title().isEmpty()) ad = grup->title();
    if (const auto* sekmeler = ust ? qobject_cast<const QTabWidget*>(ust->parentWidget()) : nullptr) {
      const int i = sekmeler->indexOf(const_cast<QWidget*>(w));
      // The & mnemonic marker is removed, so "&Siparişler" is read as "Siparişler".
      if (i >= 0) ad = sekmeler->tabText(i).remove(QLatin1Char('&'));
    }
    if (ad.isEmpty() && w->isWindow()) ad = w->windowTitle();
  }
  for (QAbstractItemView* v : {static_cast<QAbstractItemView*>(m_view), static_cast<QAbstractItemView*>(m_cards)})
    if (v && (v->accessibleName().isEmpty() || v->accessibleName() == m_otomatikAd)) v->setAccessibleName(ad);
  m_otomatikAd = ad;
}

bool Grid::eventFilter(QObject* watched, QEvent* event) {
  // A viewport resize can change wrapping, so the measurement is scheduled again.
  if (m_fitRows && watched == m_view->viewport() && event->type() == QEvent::Resize && m_fitTimer) m_fitTimer->start();
  if ((watched == m_view || watched == m_cards) && event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    // The view would copy only the shown text, which is empty for a picture cell.
    if (key->matches(QKeySequence::Copy)) {
      copyCurrentCell();
      // Consumed so the view's own copy, which uses the shown text, does not run.
      return true;
    }
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
      if (currentRow() >= 0) emit enterPressed(currentRow());
      // Enter and Return are consumed even when no row is focused.
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

}  // namespace grid
