#include "basket/PosSayfalari.h"

#include "basket/BasketSql.h"
#include "core/db/Query.h"
#include "ui/common/Formats.h"
#include "ui/common/grid/Grid.h"

#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace sepet {

namespace {

QVector<grid::GridColumn> makbuzKolonlari() {
  using grid::ColumnKind;
  return {{"ISLEMTARIHI", "İşlem Tarihi", 130, ColumnKind::DateTime},
          {"BANKAADI", "Banka Adı", 120},
          {"TAKSITSAYISI", "Taksit Sayısı", 80, ColumnKind::Integer},
          {"KARTUZERINDEKIISIM", "Kart Sahibi", 160},
          {"CepTelefonu", "Cep Tel", 100},
          {"ONAYKODU", "Provizyon No", 100},
          {"ISLEMNO", "İşlem No", 80, ColumnKind::Integer},
          grid::GridColumn{"KOMISYONLUTUTAR", "Tutar", 100, ColumnKind::Money}.sumBy(grid::SumKind::Sum)};
}

}  // namespace

std::optional<PosBildirimi> PosMesajiAl(db::Connection& conn) {
  db::Query q(conn, sql::basket::PosMessage);
  q.open();
  auto r = q.rowSet();
  r->fetchAll();
  if (r->fetchedCount() == 0) return std::nullopt;
  return PosBildirimi{db::value::str(r->value(0, 0)) + QLatin1Char(' ') + db::value::str(r->value(0, 1)),
                      fmt::mask(db::value::real(r->value(0, 2)), QStringLiteral("###,##0.00")) +
                          QStringLiteral(" TL Ödeme")};
}

TPosMakbuzSayfasi::TPosMakbuzSayfasi(QWidget* parent) : QWidget(parent) {
  auto* l = new QVBoxLayout(this);
  l->setContentsMargins(0, 0, 0, 0);
  m_grid = new grid::Grid(this);
  m_grid->setObjectName(QStringLiteral("grdPosMakbuz"));
  m_grid->setColumns(makbuzKolonlari());
  m_grid->setFooterVisible(true);
  l->addWidget(m_grid);
  connect(m_grid, &grid::Grid::cellDoubleClicked, this, [this](int satir, const QString&) {
    if (m_grid->rowCount() > 0) emit makbuzIstendi(satir);
  });
}

void TPosMakbuzSayfasi::yukle(db::Connection& conn, const QString& cariKod) {
  db::Query q(conn, sql::basket::BankaMakbuz);
  q.bind(QStringLiteral("KOD"), cariKod);
  q.open();
  q.rowSet()->fetchAll();
  m_grid->setRowSet(q.rowSet());
  if (m_grid->rowCount() > 0) m_grid->setCurrentCell(m_grid->rowCount() - 1, QStringLiteral("ISLEMTARIHI"));
}

TSanalPosRaporu::TSanalPosRaporu(QWidget* parent) : QWidget(parent) {
  auto* l = new QVBoxLayout(this);
  auto* ust = new QHBoxLayout;
  m_bas = new QDateEdit(QDate::currentDate().addDays(-QDate::currentDate().day() + 1));
  m_bit = new QDateEdit(QDate::currentDate());
  for (QDateEdit* d : {m_bas, m_bit}) {
    d->setCalendarPopup(true);
    d->setDisplayFormat(QString::fromLatin1(fmt::kDateMask));
  }
  m_bas->setObjectName(QStringLiteral("dtBaslangic"));
  m_bit->setObjectName(QStringLiteral("dtBitis"));
  m_btnGetir = new QPushButton(QStringLiteral("Getir"));
  m_btnGetir->setObjectName(QStringLiteral("btnSanalPosGetir"));
  ust->addWidget(new QLabel(QStringLiteral("Başlangıç")));
  ust->addWidget(m_bas);
  ust->addWidget(new QLabel(QStringLiteral("Bitiş")));
  ust->addWidget(m_bit);
  ust->addWidget(m_btnGetir);
  ust->addStretch(1);
  l->addLayout(ust);
  m_grid = new grid::Grid(this);
  m_grid->setObjectName(QStringLiteral("grdSanalPosRaporu"));
  QVector<grid::GridColumn> k = makbuzKolonlari();
  k.insert(1, {"CARI_KOD", "Cari Kod", 100});
  k.insert(2, {"CARI_ISIM", "Cari İsim", 200});
  m_grid->setColumns(k);
  m_grid->setFooterVisible(true);
  l->addWidget(m_grid, 1);
}

void TSanalPosRaporu::getir(db::Connection& conn, const QString& plasiyerKodu) {
  db::Query q(conn, sql::basket::SanalPOSOdeme);
  q.bind(QStringLiteral("PLASIYERKODU"), plasiyerKodu.isEmpty() ? QVariant() : QVariant(plasiyerKodu));
  q.bind(QStringLiteral("BASLAMA"), QDateTime(m_bas->date(), QTime(0, 0)));
  q.bind(QStringLiteral("BITIS"), QDateTime(m_bit->date(), QTime(0, 0)));
  q.open();
  q.rowSet()->fetchAll();
  m_grid->setRowSet(q.rowSet());
}

}  // namespace sepet
