/*
 * Builds the shared base dialog for windows that pick open order lines. It has an optional
 * order-number and customer row with lookup buttons, a branch combo filled from the database, and
 * a grid with multi-row selection. Subclasses implement btnStoklariGetirClick and fill the grid
 * through satirlariAc, which binds the chosen branch and their own values. satirlariKapat empties
 * the grid whenever a filter box is edited. The selection handler keeps m_secimSirasi in click
 * order, which seciliSatirlar and secililer follow. secimDegisti and siparisCarisiBulundu are
 * hooks for subclasses.
 */
#include "orders/AcikSatirPenceresi.h"

#include "core/Properties.h"
#include "core/db/Query.h"
#include "orders/BakiyeSql.h"
#include "ui/common/EnterGecis.h"
#include "ui/common/Rehber.h"
#include "ui/common/grid/Grid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace bakiye {

TAcikSatirPenceresi::TAcikSatirPenceresi(PencereBaglami baglam, const QString& baslik,
                                         const QVector<grid::GridColumn>& kolonlar, bool siparisli, QWidget* parent)
    : QDialog(parent), m_b(std::move(baglam)) {
  setWindowTitle(baslik);
  resize(1200, 640);
  m_govde = new QVBoxLayout(this);
  m_ust = new QHBoxLayout;
  m_govde->addLayout(m_ust);
  // Makes a lookup button for a box; the lambda keeps the box pointer, so a chosen code runs the
  // same check as leaving that box.
  auto rehberDugmesi = [&](QLineEdit* kutu, TRehberListType tur, const char* ad) {
    auto* b = new QToolButton(this);
    b->setObjectName(QLatin1String(ad));
    b->setText(QStringLiteral("..."));
    connect(b, &QToolButton::clicked, this, [this, kutu, tur] {
      QString kod;
      TRehber::RehberCreate(tur, false, kod);
      // An empty code means the lookup was cancelled and leaves the box as it was.
      if (kod.isEmpty()) return;
      kutu->setText(kod);
      kutu->setFocus();
      if (kutu == m_edtSiparisNo) edtSiparisNoExit();
      else if (kutu == m_edtCariKodu) edtCariKoduExit();
    });
    return b;
  };
  // Without siparisli the two boxes and the check box stay null; their getters then return empty
  // or false, and their setters do nothing.
  if (siparisli) {
    m_edtSiparisNo = new QLineEdit(this);
    m_edtSiparisNo->setObjectName(QStringLiteral("edtSiparisNo"));
    m_edtSiparisNo->setMaxLength(15);
    m_ust->addWidget(new QLabel(QStringLiteral("Sipariş No"), this));
    m_ust->addWidget(m_edtSiparisNo);
    m_ust->addWidget(rehberDugmesi(m_edtSiparisNo, rbMusteriSiparis, "btnSiparisRehber"));
    connect(m_edtSiparisNo, &QLineEdit::textEdited, this, [this] { satirlariKapat(); });
    connect(m_edtSiparisNo, &QLineEdit::editingFinished, this, [this] { edtSiparisNoExit(); });
    m_edtCariKodu = new QLineEdit(this);
    m_edtCariKodu->setObjectName(QStringLiteral("edtCariKodu"));
    m_ust->addWidget(new QLabel(QStringLiteral("Cari Kodu"), this));
    m_ust->addWidget(m_edtCariKodu);
    m_ust->addWidget(rehberDugmesi(m_edtCariKodu, rbCari, "btnCariRehber"));
    connect(m_edtCariKodu, &QLineEdit::textEdited, this, [this] { satirlariKapat(); });
    connect(m_edtCariKodu, &QLineEdit::editingFinished, this, [this] { edtCariKoduExit(); });
  }
  m_btnGetir = new QPushButton(QStringLiteral("Stokları Getir"), this);
  m_btnGetir->setObjectName(QStringLiteral("btnStoklariGetir"));
  // Not auto-default, so Enter in a box does not press this button.
  m_btnGetir->setAutoDefault(false);
  connect(m_btnGetir, &QPushButton::clicked, this, [this] { btnStoklariGetirClick(); });
  // The button joins the top row only in the order version; otherwise it is created but left for
  // subclasses to place through stokGetirDugmesi().
  if (siparisli) {
    m_ust->addWidget(m_btnGetir);
    m_chkIsaret = new QCheckBox(QStringLiteral("Sipariş Bakiye İşlemlerindekini getir"), this);
    m_chkIsaret->setObjectName(QStringLiteral("chkBakiyeIslem"));
    m_ust->addWidget(m_chkIsaret);
  }
  m_cmbSube = new QComboBox(this);
  m_cmbSube->setObjectName(QStringLiteral("cmbSube"));
  // The branch list depends on the multi-branch setting; codes are trimmed and the first one is
  // chosen.
  db::Query q(m_b.conn, m_b.props.IsCokluSube ? sql::bakiye::SubelerCoklu : sql::bakiye::SubelerTek);
  q.open();
  while (q.next()) m_cmbSube->addItem(q.str(QStringLiteral("SUBE_KODU")).trimmed());
  if (m_cmbSube->count() > 0) m_cmbSube->setCurrentIndex(0);

  m_grid = new grid::Grid(this);
  m_grid->setObjectName(QStringLiteral("grdSiparis"));
  m_grid->setGridStyle(AnaPencereGridStili(&m_b.props));
  m_grid->setColumns(kolonlar);
  QTableView* v = m_grid->view();
  // In MultiSelection each click toggles a row without Ctrl, which is what lets the click order be
  // tracked.
  v->setSelectionMode(QAbstractItemView::MultiSelection);
  v->setSelectionBehavior(QAbstractItemView::SelectRows);
  v->setAlternatingRowColors(true);
  // Every second row tinted; the selection navy with white letters.
  v->setStyleSheet(QStringLiteral("QTableView { alternate-background-color: #ccccff; selection-background-color: "
                                  "#000080; selection-color: white; }"));
  m_govde->addWidget(m_grid, 1);
  connect(v->selectionModel(), &QItemSelectionModel::selectionChanged, this,
          [this](const QItemSelection& secilen, const QItemSelection& birakilan) {
            // Rows left are removed first, then new rows are appended once; indexes() gives one
            // index per cell, so contains() stops duplicates. Example: select 5, then 2 gives
            // [5,2]; then deselect 5 gives [2].
            for (const QModelIndex& i : birakilan.indexes()) m_secimSirasi.removeAll(i.row());
            for (const QModelIndex& i : secilen.indexes())
              if (!m_secimSirasi.contains(i.row())) m_secimSirasi << i.row();
            secimDegisti();
          });
  new EnterGecis(this);
}

QString TAcikSatirPenceresi::siparisNo() const { return m_edtSiparisNo ? m_edtSiparisNo->text().trimmed() : QString(); }
QString TAcikSatirPenceresi::cariKodu() const { return m_edtCariKodu ? m_edtCariKodu->text().trimmed() : QString(); }
void TAcikSatirPenceresi::setCariKodu(const QString& kod) {
  if (m_edtCariKodu) m_edtCariKodu->setText(kod);
}
// The combo text is turned into an int; text that is not a number gives 0.
int TAcikSatirPenceresi::sube() const { return m_cmbSube->currentText().toInt(); }
bool TAcikSatirPenceresi::isaretler() const { return m_chkIsaret && m_chkIsaret->isChecked(); }
void TAcikSatirPenceresi::setIsaretler(bool evet) {
  if (m_chkIsaret) m_chkIsaret->setChecked(evet);
}

// Without a row set the window has no rows, even before the grid is ever filled.
bool TAcikSatirPenceresi::satirVar() const { return m_grid->rowSet() && m_grid->rowCount() > 0; }

QVector<int> TAcikSatirPenceresi::seciliSatirlar() const {
  QVector<int> out;
  const QModelIndexList secili = m_grid->view()->selectionModel()->selectedRows();
  // Follows the click order but keeps only rows the selection model still reports selected.
  for (int r : m_secimSirasi)
    for (const QModelIndex& i : secili)
      if (i.row() == r) {
        out << r;
        break;
      }
  return out;
}

QVector<AcikSatir> TAcikSatirPenceresi::secililer() const {
  QVector<AcikSatir> out;
  const db::RowSetPtr rows = m_grid->rowSet();
  // With no list opened there is nothing to read, so the result is empty.
  if (!rows) return out;
  for (int r : seciliSatirlar()) out << satirOku(*rows, r);
  return out;
}

void TAcikSatirPenceresi::satirlariSec(const QVector<int>& satirlar) {
  QItemSelectionModel* sm = m_grid->view()->selectionModel();
  sm->clearSelection();
  // Each select raises selectionChanged, so m_secimSirasi ends up in the order of the given
  // vector.
  for (int r : satirlar)
    sm->select(m_grid->model()->index(r, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
}

void TAcikSatirPenceresi::edtSiparisNoExit() {
  if (siparisNo().isEmpty()) return;
  db::Query q(m_b.conn, sql::bakiye::SiparisNoKontrol);
  q.bind(QStringLiteral("BELGENO"), siparisNo());
  q.open();
  // An unknown order number sends the focus back to the box and reports no customer.
  if (!q.next()) {
    m_edtSiparisNo->setFocus();
    return;
  }
  siparisCarisiBulundu(q.str(QStringLiteral("CARI_KODU")).trimmed());
}

bool TAcikSatirPenceresi::edtCariKoduExit() {
  // An empty box counts as accepted; an unknown code puts the focus back and returns false.
  if (cariKodu().isEmpty()) return true;
  db::Query q(m_b.conn, sql::bakiye::CariKontrol);
  q.bind(QStringLiteral("CARI_KOD"), cariKodu());
  q.open();
  if (q.next()) return true;
  m_edtCariKodu->setFocus();
  return false;
}

void TAcikSatirPenceresi::satirlariAc(const db::Statement& st, const QVariantMap& degerler) {
  // Clearing first resets the selection order before rows with new indexes arrive.
  satirlariKapat();
  db::Query q(m_b.conn, st);
  q.bind(QStringLiteral("SUBE_KODU"), sube());
  // The caller's values are bound after the branch.
  for (auto it = degerler.cbegin(); it != degerler.cend(); ++it) q.bind(it.key(), it.value());
  q.open();
  // Both the row set and the model fetch every row, so rowCount and the selection indexes cover
  // the whole result.
  if (const db::RowSetPtr rows = q.rowSet()) rows->fetchAll();
  m_grid->setRowSet(q.rowSet());
  m_grid->model()->fetchAll();
  secimDegisti();
}

void TAcikSatirPenceresi::satirlariKapat() {
  // The order list is emptied before the grid, so the hook sees no stale rows.
  m_secimSirasi.clear();
  m_grid->clear();
  secimDegisti();
}

}  // namespace bakiye
