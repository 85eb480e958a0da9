/*
 * Builds the follow-up list's two tool windows on top of TTakipListesi, which does all the server
 * work. The add dialog passes the code and the typed quantity to ekle, then closes or stays open
 * depending on the answer. The arrivals dialog shows the rows it is given and writes each tick to
 * the server at once. After every tick it reloads from gelenler, and finally it asks sepeteAktar
 * to move the ticked rows. Both dialogs hold references to a list, and the second also to stock
 * information; these must outlive the dialog.
 */
#include "basket/TakipFormlari.h"

#include "catalogue/StokListesi.h"
#include "ui/common/grid/Grid.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTableView>
#include <QVBoxLayout>

namespace sepet {

using grid::ColumnKind;
using grid::GridColumn;

TfrmTakipListesiEkle::TfrmTakipListesiEkle(TTakipListesi& liste, const QString& stokKodu, const QString& stokAdi,
                                           QWidget* parent)
    : QDialog(parent, Qt::Tool), m_liste(liste) {
  setObjectName(QStringLiteral("frmTakipListesiEkle"));
  setWindowTitle(QStringLiteral("Takip Listesine Ekle"));
  auto* l = new QVBoxLayout(this);
  auto* urun = new QGroupBox(QStringLiteral("Ürün Bilgileri"), this);
  auto* uf = new QFormLayout(urun);
  edtStokKodu = new QLineEdit(stokKodu, urun);
  edtStokKodu->setObjectName(QStringLiteral("edtStokKodu"));
  edtStokKodu->setReadOnly(true);
  edtStokAdi = new QLineEdit(stokAdi, urun);
  edtStokAdi->setObjectName(QStringLiteral("edtStokAdi"));
  edtStokAdi->setReadOnly(true);
  edtStokAdi->setMinimumWidth(320);
  uf->addRow(QStringLiteral("Stok Kodu"), edtStokKodu);
  uf->addRow(QStringLiteral("Ürün Adı"), edtStokAdi);
  l->addWidget(urun);
  auto* siparis = new QGroupBox(QStringLiteral("Sipariş Miktarı"), this);
  auto* sf = new QFormLayout(siparis);
  numMiktar = new QLineEdit(QStringLiteral("0"), siparis);
  numMiktar->setObjectName(QStringLiteral("numMiktar"));
  numMiktar->setAlignment(Qt::AlignRight);
  sf->addRow(QStringLiteral("Miktar"), numMiktar);
  l->addWidget(siparis);
  auto* d = new QHBoxLayout;
  d->addStretch(1);
  btnTakibeEkle = new QPushButton(QStringLiteral("Takibe Ekle"), this);
  btnTakibeEkle->setObjectName(QStringLiteral("btnTakibeEkle"));
  btnTakibeEkle->setDefault(true);
  btnIptal = new QPushButton(QStringLiteral("İptal"), this);
  btnIptal->setObjectName(QStringLiteral("btnIptal"));
  d->addWidget(btnTakibeEkle);
  d->addWidget(btnIptal);
  l->addLayout(d);
  connect(btnTakibeEkle, &QPushButton::clicked, this, &TfrmTakipListesiEkle::btnTakibeEkleClick);
  connect(btnIptal, &QPushButton::clicked, this, &QDialog::reject);
  // The field starts at "0" and is selected, so the first keystroke replaces it.
  numMiktar->setFocus();
  numMiktar->selectAll();
}

void TfrmTakipListesiEkle::btnTakibeEkleClick() {
  // ekle shows its own message for a duplicate, so this dialog only closes. A bad quantity keeps
  // the dialog open with the field selected for retyping.
  switch (m_liste.ekle(edtStokKodu->text(), numMiktar->text())) {
    case TTakipListesi::Ekleme::Eklendi: accept(); break;
    case TTakipListesi::Ekleme::ZatenVar: reject(); break;
    case TTakipListesi::Ekleme::MiktarHatali:
      numMiktar->setFocus();
      numMiktar->selectAll();
      break;
  }
}

TfrmTakipListesi::TfrmTakipListesi(TTakipListesi& liste, TStokBilgi& bilgi, db::RowSetPtr gelenler, QWidget* parent)
    : QDialog(parent, Qt::Tool), m_liste(liste), m_bilgi(bilgi) {
  setObjectName(QStringLiteral("frmTakipListesi"));
  setWindowTitle(QStringLiteral("Takip Listesi Gelenler"));
  resize(846, 399);
  auto* l = new QVBoxLayout(this);
  m_grid = new grid::Grid(this);
  m_grid->setObjectName(QStringLiteral("grdTakip"));
  // Maps each catalogue stock-status code to its icon, so the Stok Durumu column shows a picture
  // instead of the code.
  grid::IconMap durum;
  for (const katalog::StokDurumKodu& d : katalog::stokDurumKodlari())
    durum.insert(QLatin1String(d.kod), {katalog::katalogSimgesi(d.resim), {}});
  m_grid->setColumns({
      {QStringLiteral("stok_kodu"), QStringLiteral("Stok Kodu"), 110},
      {QStringLiteral("stok_adi"), QStringLiteral("Stok Adı"), 250},
      {QStringLiteral("MARKA"), QStringLiteral("Marka"), 90},
      {QStringLiteral("URETICI_KODU"), QStringLiteral("Üretici Kodu"), 100},
      GridColumn{QStringLiteral("miktar"), QStringLiteral("Miktar"), 60, ColumnKind::Quantity},
      GridColumn{QStringLiteral("stok_durum"), QStringLiteral("Stok Durumu"), 85, ColumnKind::IconByCode}.withIcons(durum),
      GridColumn{QStringLiteral("onay"), QStringLiteral("Onay"), 50, ColumnKind::Flag},
  });
  m_grid->setRowSet(std::move(gelenler));
  l->addWidget(m_grid, 1);
  auto* d = new QHBoxLayout;
  d->addStretch(1);
  btnSepeteEkle = new QPushButton(QStringLiteral("Sepete Ekle"), this);
  btnSepeteEkle->setObjectName(QStringLiteral("btnSepeteEkle"));
  btnVazgec = new QPushButton(QStringLiteral("Vazgeç"), this);
  btnVazgec->setObjectName(QStringLiteral("btnVazgec"));
  d->addWidget(btnSepeteEkle);
  d->addWidget(btnVazgec);
  l->addLayout(d);
  connect(btnSepeteEkle, &QPushButton::clicked, this, &TfrmTakipListesi::btnSepeteEkleClick);
  connect(btnVazgec, &QPushButton::clicked, this, &QDialog::reject);
  // The tick: a click on the "Onay" cell, or the space bar on a row.
  connect(m_grid->view(), &QTableView::clicked, this, [this](const QModelIndex& i) {
    // Only a click in the Onay column toggles; clicks on other cells just move the selection.
    if (i.isValid() && i.column() == m_grid->columnIndex(QStringLiteral("onay"))) onayDegistir(i.row());
  });
  // The grid's enterPressed signal toggles the tick of the row it reports.
  connect(m_grid, &grid::Grid::enterPressed, this, [this](int row) { onayDegistir(row); });
}

void TfrmTakipListesi::onayDegistir(int row) {
  // Rejects a row outside the grid, such as -1 when there is no current row.
  if (row < 0 || row >= m_grid->rowCount()) return;
  const grid::GridRow r = m_grid->model()->row(row);
  // The row's own inckeyno names the entry. A stored onay of 1 is written as false, and any other
  // value as true.
  m_liste.onayla(r.integer(QStringLiteral("inckeyno")), r.integer(QStringLiteral("onay")) != 1);
  yenile();
  // Reloading replaces the rows and loses the cursor, so it is put back on the same row, clamped
  // to the last one. For example, row 5 in a list that now has 4 rows goes to row 3.
  m_grid->setCurrentCell(qMin(row, m_grid->rowCount() - 1), QStringLiteral("onay"));
}

void TfrmTakipListesi::yenile() { m_grid->setRowSet(m_liste.gelenler()); }

void TfrmTakipListesi::btnSepeteEkleClick() {
  // Accepts only when the move succeeded. On a refusal, sepeteAktar has already shown its message,
  // and the grid is refreshed to the server's state.
  if (m_liste.sepeteAktar(m_bilgi)) {
    accept();
    return;
  }
  yenile();  // a refused move leaves the list as the server has it
}

}  // namespace sepet
