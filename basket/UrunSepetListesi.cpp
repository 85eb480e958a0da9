#include "basket/UrunSepetListesi.h"

#include "basket/BasketSql.h"
#include "core/db/Query.h"
#include "ui/common/grid/Grid.h"

#include <QHeaderView>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace sepet {

TfrmUrunSepetListesi::TfrmUrunSepetListesi(db::Connection& conn, const QString& stokKodu, QWidget* parent)
    : QDialog(parent), fStokKodu(stokKodu), m_conn(conn) {
  setObjectName(QStringLiteral("frmUrunSepetListesi"));
  setWindowTitle(QStringLiteral("Stok SepetListesi"));
  auto* l = new QVBoxLayout(this);
  m_grid = new grid::Grid(this);
  using grid::ColumnKind;
  m_grid->setColumns({
      {QStringLiteral("KAYIT_ZAMANI"), QStringLiteral("Tarih"), 80, ColumnKind::Date},
      {QStringLiteral("STOK_KODU"), QStringLiteral("Stok Kodu"), 100},
      {QStringLiteral("STOK_ADI"), QStringLiteral("Stok Adı"), 220},
      {QStringLiteral("CARI_ISIM"), QStringLiteral("Cari İsim"), 220},
      {QStringLiteral("MIKTAR"), QStringLiteral("Miktarı"), 60, ColumnKind::Quantity},
      {QStringLiteral("TERMINAL_NO"), QStringLiteral("Terminal No"), 60, ColumnKind::Integer},
      {QStringLiteral("KAYIT_ID"), QStringLiteral("Kaydeden"), 80},
      {QStringLiteral("PLASIYERMI"), QStringLiteral("Plasiyermi"), 60},
      {QStringLiteral("SP_NOT"), QStringLiteral("Not"), 120},
  });
  m_grid->view()->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);  // columns fill the width
  l->addWidget(m_grid);
  auto* tamam = new QPushButton(QStringLiteral("Tamam"));
  connect(tamam, &QPushButton::clicked, this, &QDialog::accept);
  l->addWidget(tamam, 0, Qt::AlignRight);
  resize(900, 400);
}

void TfrmUrunSepetListesi::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  FormShow();
}

void TfrmUrunSepetListesi::FormShow() {
  db::Query q(m_conn, sql::basket::StokSepetListesi);
  q.bind(QStringLiteral("STOKKODU"), fStokKodu);
  q.open();
  m_grid->setRowSet(q.rowSet());
}

}  // namespace sepet
