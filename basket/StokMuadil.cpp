/*
 * Builds the equivalence-definition dialog: a filter row (free text, brand, group number) above a
 * product grid whose context menu can group the selected rows or take them out of their groups.
 * The first show sets the columns, fills the brand list and runs the first search. seciliKodlar
 * turns the grid selection into product codes, which are the only input that urun::MuadilYap and
 * urun::MuadilCikar receive. Each group action ends by running the search again, so the grid
 * reloads from the server with the new Muadil ID values.
 */
#include "basket/StokMuadil.h"

#include "basket/BasketSql.h"
#include "basket/UrunTanim.h"
#include "catalogue/StokListesi.h"
#include "core/db/Query.h"
#include "ui/common/Prompter.h"
#include "ui/common/grid/Grid.h"

#include <QAction>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTableView>
#include <QVBoxLayout>

using grid::ColumnKind;
using grid::GridColumn;

TfrmStokMuadil::TfrmStokMuadil(db::Connection& conn, QWidget* parent) : QDialog(parent), m_conn(conn) {
  setObjectName(QStringLiteral("frmStokMuadil"));
  setWindowTitle(QStringLiteral("Muadil Stok Tanımlama"));
  resize(1200, 640);

  edtHizliArama = new QLineEdit;
  edtHizliArama->setObjectName(QStringLiteral("edtHizliArama"));
  edtHizliArama->setMinimumWidth(260);
  cmbMarka = new QComboBox;
  cmbMarka->setObjectName(QStringLiteral("cmbMarka"));
  cmbMarka->setMinimumWidth(160);
  edtMuadilId = new QLineEdit;
  edtMuadilId->setObjectName(QStringLiteral("edtMuadilId"));
  edtMuadilId->setMaximumWidth(90);
  // A group number is a whole number: letters and signs cannot be typed.
  edtMuadilId->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,9}")), edtMuadilId));
  btnBul = new QPushButton(QStringLiteral("Bul"));
  btnBul->setObjectName(QStringLiteral("btnBul"));
  // As the default button of a QDialog, it is pressed by Enter in any of the filter boxes, so
  // typing a text and pressing Enter searches.
  btnBul->setDefault(true);

  auto* ust = new QHBoxLayout;
  ust->addWidget(new QLabel(QStringLiteral("Hızlı Arama")));
  ust->addWidget(edtHizliArama);
  ust->addWidget(new QLabel(QStringLiteral("Marka")));
  ust->addWidget(cmbMarka);
  ust->addWidget(new QLabel(QStringLiteral("Muadil id")));
  ust->addWidget(edtMuadilId);
  ust->addWidget(btnBul);
  ust->addStretch();

  grdStokMuadil = new grid::Grid;
  grdStokMuadil->setObjectName(QStringLiteral("grdStokMuadil"));
  grdStokMuadil->view()->setSelectionBehavior(QAbstractItemView::SelectRows);
  grdStokMuadil->view()->setSelectionMode(QAbstractItemView::ExtendedSelection);

  // The grid's own menu carries "Excel'e Aktar"; the two group items go before it.
  QMenu* menu = grdStokMuadil->contextMenu();
  mnMuadilYap = new QAction(QStringLiteral("Seçilenleri Muadil yap"), menu);
  mnMuadilYap->setObjectName(QStringLiteral("mnMuadilYap"));
  mnMuadilCikar = new QAction(QStringLiteral("Seçilenleri Muadilden Çıkar"), menu);
  mnMuadilCikar->setObjectName(QStringLiteral("mnMuadilCikar"));
  // With an empty grid menu, ilk is null: both actions are then appended, and no separator is
  // added because nothing follows them.
  QAction* ilk = menu->actions().isEmpty() ? nullptr : menu->actions().first();
  menu->insertAction(ilk, mnMuadilYap);
  menu->insertAction(ilk, mnMuadilCikar);
  if (ilk) menu->insertSeparator(ilk);

  auto* l = new QVBoxLayout(this);
  l->addLayout(ust);
  l->addWidget(grdStokMuadil, 1);

  connect(btnBul, &QPushButton::clicked, this, &TfrmStokMuadil::btnBulClick);
  connect(mnMuadilYap, &QAction::triggered, this, &TfrmStokMuadil::mnMuadilYapClick);
  connect(mnMuadilCikar, &QAction::triggered, this, &TfrmStokMuadil::mnMuadilCikarClick);
}

void TfrmStokMuadil::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  // Places the dialog's centre on the parent window's centre each time it shows. For example, with
  // the parent centred at (800,450) and this 1200x640 dialog, rect().center() is (599,319), so the
  // top-left corner goes to (201,131).
  if (parentWidget()) move(parentWidget()->window()->frameGeometry().center() - rect().center());
  // The columns, brands and first search are built only on the first show; later shows only
  // re-centre the dialog.
  if (!m_gosterildi) FormShow();
}

void TfrmStokMuadil::FormShow() {
  // FormShow is public and can also be called directly, so the flag keeps the grid and the brand
  // list from being built twice.
  if (m_gosterildi) return;
  m_gosterildi = true;
  auto metin = [](const char* alan, const char* baslik, int genislik) {
    return GridColumn{QLatin1String(alan), QString::fromUtf8(baslik), genislik};
  };
  QVector<GridColumn> k{
      GridColumn{QStringLiteral("IMG"), QStringLiteral("Resim"), 40, ColumnKind::IconByCode}.withIcons(
          {{QStringLiteral("1"), {katalog::katalogSimgesi(18), {}}}}),
      metin("STOK_KODU", "Stok Kodu", 120),
      metin("STOK_ADI", "Stok Adı", 400),
      metin("URETICI_KODU", "Üretici Kodu", 80),
      GridColumn{QStringLiteral("STOK_BAKIYE"), QStringLiteral("Stok Bakiye"), 80, ColumnKind::Quantity},
      GridColumn{QStringLiteral("SATIS1"), QStringLiteral("Satış Fiyat1"), 100, ColumnKind::Money},
      GridColumn{QStringLiteral("MUADIL_KOD"), QStringLiteral("Muadil ID"), 80, ColumnKind::Integer},
      metin("MARKA", "Marka", 80),
      metin("GRUP_KODU", "Grup Kodu", 60)};
  for (int i = 1; i <= 5; ++i)
    k << GridColumn{QStringLiteral("KOD_%1").arg(i), QStringLiteral("Kod %1").arg(i), 60};
  for (int i = 1; i <= 8; ++i)
    k << GridColumn{QStringLiteral("KULL%1S").arg(i), QStringLiteral("Kull%1s").arg(i), 60};
  grdStokMuadil->setColumns(k);
  grdStokMuadil->view()->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);

  cmbMarka->clear();
  // The empty first item means "any brand": btnBulClick binds a null string while index 0 is
  // current.
  cmbMarka->addItem(QString());
  {
    // The braces end the brand query before the first search opens its own query on the same
    // connection.
    db::Query q(m_conn, sql::basket::MuadilMarka);
    q.open();
    while (q.next()) cmbMarka->addItem(q.str(QStringLiteral("MARKA")));
  }
  // All three filters are empty here, so the first search lists every product.
  btnBulClick();
}

void TfrmStokMuadil::btnBulClick() {
  // The box takes digits only; a pasted text it cannot hold is refused here as well.
  if (!urun::MuadilIdGecerli(edtMuadilId->text())) {
    MesajGoster(QStringLiteral("Muadil id bir sayı olmalıdır.."), mtDikkat);
    edtMuadilId->setFocus();
    return;
  }
  db::Query q(m_conn, sql::basket::HizliStok);
  q.bind("METIN", edtHizliArama->text().trimmed())
      .bind("MARKA", cmbMarka->currentIndex() > 0 ? cmbMarka->currentText() : QString())
      .bind("MUADILID", edtMuadilId->text().trimmed());
  q.setLongList();  // with no filter it lists every product
  q.open();
  grdStokMuadil->setRowSet(q.rowSet());
}

QStringList TfrmStokMuadil::seciliKodlar() const {
  QList<int> satirlar;
  for (const QModelIndex& i : grdStokMuadil->view()->selectionModel()->selectedRows()) satirlar << i.row();
  // selectedRows comes in the order the rows were selected. Sorting the row numbers gives the
  // codes in grid order, for example rows 7, 2, 5 give the codes of rows 2, 5, 7.
  std::sort(satirlar.begin(), satirlar.end());
  QStringList kodlar;
  // Codes are trimmed, so the codes passed on carry no surrounding blanks.
  for (int r : satirlar) kodlar << grdStokMuadil->model()->row(r).str(QStringLiteral("STOK_KODU")).trimmed();
  return kodlar;
}

void TfrmStokMuadil::mnMuadilYapClick() {
  const QStringList kodlar = seciliKodlar();
  // A group needs two products at least: one alone has no equivalent.
  if (kodlar.size() < 2) {
    MesajGoster(QStringLiteral("Muadil yapmak için en az iki stok seçmelisiniz.."), mtDikkat);
    return;
  }
  if (!OnayAl(QStringLiteral("Seçili stoklar muadil yapılacak eminmisiniz"))) return;
  // A muadilId of 0 is read as "no group was made". A count below the selection is reported as
  // partial: for example, with 3 selected, adet 2 and id 17, the message reads "3 stoktan 2 tanesi
  // muadil yapıldı (Muadil ID 17)".
  const urun::MuadilSonucu s = urun::MuadilYap(m_conn, kodlar);
  if (s.muadilId == 0)
    MesajGoster(QStringLiteral("Muadil grubu oluşturulamadı: seçilen stoklar artık listede değil.."), mtDikkat);
  else if (s.adet == kodlar.size())
    MesajGoster(QStringLiteral("Seçilen stoklar muadil yapıldı.."), mtOlumlu);
  else
    MesajGoster(QStringLiteral("%1 stoktan %2 tanesi muadil yapıldı (Muadil ID %3); diğerleri artık listede değil..")
                    .arg(kodlar.size())
                    .arg(s.adet)
                    .arg(s.muadilId),
                mtDikkat);
  btnBulClick();
}

void TfrmStokMuadil::mnMuadilCikarClick() {
  const QStringList kodlar = seciliKodlar();
  if (kodlar.isEmpty()) {
    MesajGoster(QStringLiteral("Muadillikten çıkarılacak stokları seçmelisiniz.."), mtDikkat);
    return;
  }
  if (!OnayAl(QStringLiteral("Seçili stoklar muadillikten çıkarılacak eminmisiniz"))) return;
  // The returned count is the number of products taken out. Any shortfall against the selection is
  // reported as products that had no group.
  const int adet = urun::MuadilCikar(m_conn, kodlar);
  if (adet == kodlar.size())
    MesajGoster(QStringLiteral("Seçilen stoklar muadillikten çıkarıldı.."), mtOlumlu);
  else
    MesajGoster(QStringLiteral("%1 stoktan %2 tanesi muadillikten çıkarıldı; diğerleri zaten bir muadil grubunda değildi..")
                    .arg(kodlar.size())
                    .arg(adet),
                mtDikkat);
  btnBulClick();
}
