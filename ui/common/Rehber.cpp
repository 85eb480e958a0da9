/*
 * Implements the lookup dialog. TuruUygula reads one kind from the kinds' table and adds a find
 * box plus grid column per field. btnBulClick builds the search from the boxes' texts and the
 * restriction, then fills the grid. Choosing a row stores its return column in ReturnValue and
 * accepts. TRehber::RehberCreate wraps this as a blocking call through execModal, or asks a test
 * selector when one is set.
 */
#include "ui/common/Rehber.h"

#include "core/AppContext.h"
#include "core/DataListeModul.h"
#include "core/ProgramUser.h"
#include "core/Properties.h"
#include "core/db/Query.h"
#include "ui/common/Prompter.h"
#include "ui/common/grid/ExcelExport.h"
#include "ui/common/grid/Grid.h"
#include "ui_Rehber.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTableView>

namespace {

// Function-local static, so the selector exists before any TRehber call and stays empty until
// setSecici.
TRehber::Secici& secici() {
  static TRehber::Secici s;
  return s;
}

void renkVer(QWidget* w, int windowsColor) {
  QPalette pal = w->palette();
  pal.setColor(QPalette::Window, TProperties::color(windowsColor));
  w->setPalette(pal);
  w->setAutoFillBackground(true);
}

// Vertical places of the find boxes: captions from 40, boxes from 58, 44 pixels apart.
constexpr int kEtiketUst = 40, kKutuUst = 58, kAralik = 44, kKutuYukseklik = 25;

}  // namespace

grid::GridStyle AnaPencereGridStili(const TProperties* p) {
  if (!p) return grid::GridStyle::defaults();
  return grid::GridStyle::fromWinColors(p->FP_GridFirstColor, p->FP_GridNextColor, p->FP_GridCostCoulmn,
                                        p->FP_GridKmpColor, p->FP_GridActiveColor, p->FP_GridActiveTextColor,
                                        p->FP_HeaderTextColor);
}

TBaseRehberForm::TBaseRehberForm(db::Connection& baglanti, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint),
      ui(std::make_unique<Ui::TBaseRehberForm>()),
      m_baglanti(baglanti) {
  ui->setupUi(this);
  setObjectName(QStringLiteral("BaseRehberForm"));
  const TProperties* p = App().props;
  renkVer(this, p ? p->FP_FormColor : 15857143);
  renkVer(ui->pnlLeft, 15857143);
  renkVer(ui->pnlAlt, 16777215);

  grid::Grid* g = ui->grdRehber;
  g->setGridStyle(AnaPencereGridStili(p));
  g->view()->horizontalHeader()->setFixedHeight(25);
  g->view()->installEventFilter(this);
  // The grid's menu offers the export only.
  g->exportAction()->setObjectName(QStringLiteral("mmRehper"));
  g->copyAction()->setVisible(false);
  // Drops every existing connection of the export action, the grid's own included, before
  // connecting the dialog's handler, so one trigger runs only mmRehperClick.
  disconnect(g->exportAction(), &QAction::triggered, nullptr, nullptr);
  connect(g->exportAction(), &QAction::triggered, this, &TBaseRehberForm::mmRehperClick);

  connect(ui->btnBul, &QPushButton::clicked, this, &TBaseRehberForm::btnBulClick);
  connect(ui->btnEvet, &QPushButton::clicked, this, &TBaseRehberForm::btnEvetClick);
  connect(ui->btnHayir, &QPushButton::clicked, this, &TBaseRehberForm::btnHayirClick);
  connect(g, &grid::Grid::enterPressed, this, &TBaseRehberForm::btnEvetClick);
  connect(g, &grid::Grid::cellDoubleClicked, this, &TBaseRehberForm::btnEvetClick);
}

TBaseRehberForm::~TBaseRehberForm() = default;

grid::Grid* TBaseRehberForm::grdRehber() const { return ui->grdRehber; }

void TBaseRehberForm::TuruUygula(TRehberListType tur) {
  const RehberTuru& t = RehberTuruBilgisi(tur);
  setWindowTitle(t.baslik);
  TableName = t.kaynak;
  ReturnField = t.donusAlani;
  for (const RehberAlani& a : t.alanlar) AddFindField(a.alan, a.baslik, a.genislik, a.tur);
  SortField = t.sira;
  FocusControlName = t.odak;
  // Tall enough for every find box of the kind.
  const int gereken = kKutuUst + kAralik * (fPos - 1) + kKutuYukseklik + 8 + ui->pnlAlt->maximumHeight();
  resize(t.genislik, qMax(440, gereken));
}

void TBaseRehberForm::AddFindField(const QString& alan, const QString& baslik, int genislik, grid::ColumnKind tur) {
  // The index is taken before fPos grows: box p sits at 58+44p, with its caption 18 pixels above
  // at 40+44p.
  const int p = fPos;
  auto* etiket = new QLabel(QStringLiteral("  ") + baslik, ui->pnlLeft);
  etiket->setObjectName(QStringLiteral("Label") + alan);
  etiket->setGeometry(1, kEtiketUst + kAralik * p, 175, 22);
  etiket->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  etiket->setAutoFillBackground(true);
  QPalette pal = etiket->palette();
  pal.setColor(QPalette::Window, TProperties::color(8421504));
  pal.setColor(QPalette::WindowText, Qt::white);
  etiket->setPalette(pal);
  etiket->show();

  auto* kutu = new QLineEdit(ui->pnlLeft);
  kutu->setObjectName(alan);
  kutu->setGeometry(2, kKutuUst + kAralik * p, 173, kKutuYukseklik);
  kutu->show();
  m_kutular << kutu;

  m_kolonlar << grid::GridColumn{alan, baslik, genislik, tur};
  ui->grdRehber->setColumns(m_kolonlar);
  ++fPos;
}

void TBaseRehberForm::KisitEkle(const RehberKisiti& kisit) {
  // Restriction text accumulates across calls; a parameter with the same name overwrites the
  // earlier value.
  fKisit += KisitMetni(kisit.satirlar);
  for (auto it = kisit.parametreler.cbegin(); it != kisit.parametreler.cend(); ++it)
    fKisitParametreleri.insert(it.key(), it.value());
}

QLineEdit* TBaseRehberForm::bulKutusu(const QString& alan) const {
  for (QLineEdit* k : m_kutular)
    if (k->objectName().compare(alan, Qt::CaseInsensitive) == 0) return k;
  return nullptr;
}

void TBaseRehberForm::btnBulClick() {
  // m_acik stays false while the grid is cleared and refilled, so a choice made during the search
  // does nothing; if the query throws, it stays false.
  m_acik = false;
  ui->grdRehber->clear();
  QStringList alanlar, metinler;
  for (QLineEdit* k : m_kutular) {
    alanlar << k->objectName();
    metinler << k->text();
  }
  // Box texts go in box order, so the find parameters F0, F1… follow that order; the restriction
  // gathered by KisitEkle is passed as a single line.
  const DinamikSorgu s = RehberSorgusu(TableName, alanlar, metinler, SortField,
                                       RehberKisiti{{fKisit}, fKisitParametreleri});
  db::Query q(m_baglanti, s.statement());
  s.parametreleriBagla(q);
  q.open();
  ui->grdRehber->setRowSet(q.rowSet());
  m_acik = true;
  // Focus goes to the first row's cell in the first find column, so pressing Enter at once picks
  // the top match.
  if (ui->grdRehber->rowCount() > 0) ui->grdRehber->setCurrentCell(0, alanlar.value(0));
  ui->grdRehber->view()->setFocus();
}

void TBaseRehberForm::btnEvetClick() {
  grid::Grid* g = ui->grdRehber;
  // Ignores the choice before a finished search, on an empty grid or without a current row;
  // ReturnValue then keeps its previous value.
  if (!m_acik || g->rowCount() == 0 || g->currentRow() < 0) return;
  const QString deger = g->currentRowData().str(ReturnField);
  ReturnValue = deger;
  accept();
}

void TBaseRehberForm::btnHayirClick() { reject(); }

void TBaseRehberForm::grdRehberEnter() { ui->btnBul->setDefault(false); }

void TBaseRehberForm::grdRehberExit() { ui->btnBul->setDefault(true); }

void TBaseRehberForm::mmRehperClick() { SaveToExcel(ui->grdRehber); }

void TBaseRehberForm::FormShow() {
  if (FocusControlName.isEmpty()) return;
  if (QLineEdit* k = bulKutusu(FocusControlName)) k->setFocus();
}

void TBaseRehberForm::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  FormShow();
}

bool TBaseRehberForm::eventFilter(QObject* watched, QEvent* event) {
  if (watched == ui->grdRehber->view()) {
    if (event->type() == QEvent::FocusIn) grdRehberEnter();
    if (event->type() == QEvent::FocusOut) grdRehberExit();
  }
  return QDialog::eventFilter(watched, event);
}

void TRehber::setSecici(Secici s) { secici() = std::move(s); }

void TRehber::RehberCreate(TRehberListType xRehber, bool bZorunlu, QString& result, const QStringList& sListKisit) {
  RehberCreate(xRehber, bZorunlu, result, RehberKisiti{sListKisit, {}});
}

void TRehber::RehberCreate(TRehberListType xRehber, bool bZorunlu, QString& result, const RehberKisiti& kisit) {
  // A selector set through setSecici answers instead, and no window is shown.
  if (secici()) {
    result = secici()(xRehber, bZorunlu, kisit);
    return;
  }
  result.clear();
  if (!App().data) return;  // no company connection, nothing to choose from
  TBaseRehberForm frm(App().data->dbSirket, QApplication::activeWindow());
  // The restriction goes in before the kind's fields; the search runs only on btnBul, so the
  // dialog opens with an empty grid.
  frm.KisitEkle(kisit);
  frm.TuruUygula(xRehber);
  execModal(frm);
  result = frm.ReturnValue;
}
