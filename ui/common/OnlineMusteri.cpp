#include "ui/common/OnlineMusteri.h"

#include "core/AppContext.h"
#include "core/db/Query.h"
#include "ui/common/CommonSql.h"
#include "ui/common/Rehber.h"
#include "ui/common/grid/Grid.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

db::RowSetPtr OnlineMusteriler(db::Connection& baglanti, const QString& cariPlasiyerKodu, const QString& company) {
  db::Query q(baglanti, sql::common::OnlineMusteri);
  // Without a salesman code every salesman's customers are listed (the parameter is null).
  q.bind(QStringLiteral("PLASIYERKODU"), cariPlasiyerKodu.isEmpty() ? QVariant() : QVariant(cariPlasiyerKodu));
  q.bind(QStringLiteral("COMPANY"), company);
  q.open();
  return q.rowSet();
}

TOnlineMusteriSayfasi::TOnlineMusteriSayfasi(db::Connection& baglanti, std::function<QString()> cariPlasiyerKodu,
                                             std::function<QString()> company, QWidget* parent)
    : QWidget(parent), m_baglanti(baglanti), m_plasiyer(std::move(cariPlasiyerKodu)), m_company(std::move(company)) {
  setObjectName(QStringLiteral("pnlOnlineMusteri"));
  m_btnYenile = new QPushButton(QStringLiteral("Yenile"), this);
  m_btnYenile->setObjectName(QStringLiteral("btnYenile"));
  m_btnYenile->setMinimumSize(90, 30);
  m_grid = new grid::Grid(this);
  m_grid->setObjectName(QStringLiteral("grdOnline"));
  using K = grid::ColumnKind;
  m_grid->setColumns({
      {QStringLiteral("cari_kod"), QStringLiteral("Cari Kodu"), 100},
      {QStringLiteral("cari_isim"), QStringLiteral("Cari Adı"), 320},
      {QStringLiteral("UIP"), QStringLiteral("İp Adresi"), 110},
      {QStringLiteral("UTERM"), QStringLiteral("Terminal"), 60, K::Integer},
      {QStringLiteral("UVERSIYON"), QStringLiteral("Versiyon"), 80},
      {QStringLiteral("SORGU_SAYISI"), QStringLiteral("Sorgu Adedi"), 80, K::Integer},
      {QStringLiteral("AKTIF_SURE"), QStringLiteral("Aktif Sure (dk)"), 90, K::Integer},
      {QStringLiteral("UTIME"), QStringLiteral("Bağlantı Başlangıcı"), 140, K::DateTime},
      {QStringLiteral("PERIOD"), QStringLiteral("Süre"), 70},
  });
  m_grid->setGridStyle(AnaPencereGridStili(App().props));
  m_grid->rememberLayout(QStringLiteral("grdOnlineMusteri"), App().kontrolOzellikleri);

  auto* ust = new QHBoxLayout;
  ust->addWidget(m_btnYenile);
  ust->addStretch(1);
  auto* lyt = new QVBoxLayout(this);
  lyt->addLayout(ust);
  lyt->addWidget(m_grid, 1);
  connect(m_btnYenile, &QPushButton::clicked, this, &TOnlineMusteriSayfasi::btnYenileClick);
}

void TOnlineMusteriSayfasi::btnYenileClick() {
  m_grid->clear();
  m_grid->setRowSet(OnlineMusteriler(m_baglanti, m_plasiyer ? m_plasiyer() : QString(),
                                     m_company ? m_company() : QString()));
}
