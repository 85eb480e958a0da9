/*
 * Shows, in a dialog, the rows that sql::basket::StokSepetListesi returns for one stock code,
 * through a ListPage built from a spec. The code is bound from the public fStokKodu when the page
 * loads, and every showing reloads the page.
 */
#include "basket/UrunSepetListesi.h"

#include "basket/BasketSql.h"
#include "ui/common/ListPage.h"
#include "ui/common/grid/Grid.h"

#include <QHeaderView>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace sepet {

namespace {

// The STOKKODU parameter is a callable rather than a value, so the ListPage asks for the code each
// time it loads.
ListPageSpec urunSepetSpec(std::function<QVariant()> stokKodu) {
  using grid::ColumnKind;
  return {QStringLiteral("grdUrunSepetListesi"),
          sql::basket::StokSepetListesi,
          {{QStringLiteral("STOKKODU"), std::move(stokKodu)}},
          {{QStringLiteral("KAYIT_ZAMANI"), QStringLiteral("Tarih"), 80, ColumnKind::Date},
           {QStringLiteral("STOK_KODU"), QStringLiteral("Stok Kodu"), 100},
           {QStringLiteral("STOK_ADI"), QStringLiteral("Stok Adı"), 220},
           {QStringLiteral("CARI_ISIM"), QStringLiteral("Cari İsim"), 220},
           {QStringLiteral("MIKTAR"), QStringLiteral("Miktarı"), 60, ColumnKind::Quantity},
           {QStringLiteral("TERMINAL_NO"), QStringLiteral("Terminal No"), 60, ColumnKind::Integer},
           {QStringLiteral("KAYIT_ID"), QStringLiteral("Kaydeden"), 80},
           {QStringLiteral("PLASIYERMI"), QStringLiteral("Plasiyermi"), 60},
           {QStringLiteral("SP_NOT"), QStringLiteral("Not"), 120}},
          QString()};
}

}  // namespace

TfrmUrunSepetListesi::TfrmUrunSepetListesi(db::Connection& conn, const QString& stokKodu, QWidget* parent)
    : QDialog(parent), fStokKodu(stokKodu), m_conn(conn) {
  setObjectName(QStringLiteral("frmUrunSepetListesi"));
  setWindowTitle(QStringLiteral("Stok SepetListesi"));
  auto* l = new QVBoxLayout(this);
  // Captures `this` and reads fStokKodu at load time, so a caller may change fStokKodu after
  // construction and before the dialog is shown.
  m_liste = new ListPage(conn, urunSepetSpec([this] { return QVariant(fStokKodu); }), this);
  m_liste->grid()->view()->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);  // columns fill the width
  l->addWidget(m_liste);
  auto* tamam = new QPushButton(QStringLiteral("Tamam"));
  connect(tamam, &QPushButton::clicked, this, &QDialog::accept);
  l->addWidget(tamam, 0, Qt::AlignRight);
  resize(900, 400);
}

grid::Grid* TfrmUrunSepetListesi::grdListe() const { return m_liste->grid(); }

// Runs on every showing, not only the first, so reopening the dialog queries again.
void TfrmUrunSepetListesi::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  FormShow();
}

void TfrmUrunSepetListesi::FormShow() { m_liste->load(); }

}  // namespace sepet
