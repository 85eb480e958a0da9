/*
 * Lists the customers who are online. OnlineMusteriler() runs the query once and hands back its
 * rows. TOnlineMusteriSayfasi is a ListPage over the same statement: it reads both parameters from
 * its two functions each time its "Yenile" button is pressed.
 */
#include "ui/common/OnlineMusteri.h"

#include "core/db/Query.h"
#include "ui/common/CommonSql.h"
#include "ui/common/grid/Grid.h"

#include <QPushButton>

namespace {
// An empty string becomes a null QVariant, so the bound parameter is NULL.
QVariant bosIseNull(const QString& s) { return s.isEmpty() ? QVariant() : QVariant(s); }
}  // namespace

db::RowSetPtr OnlineMusteriler(db::Connection& baglanti, const QString& cariPlasiyerKodu, const QString& company) {
  db::Query q(baglanti, sql::common::OnlineMusteri);
  // Without a salesman code every salesman's customers are listed (the parameter is null).
  q.bind(QStringLiteral("PLASIYERKODU"), bosIseNull(cariPlasiyerKodu));
  // The company is bound as given; an empty company stays an empty string, not NULL.
  q.bind(QStringLiteral("COMPANY"), company);
  q.open();
  return q.rowSet();
}

namespace {

ListPageSpec onlineMusteriSpec(std::function<QString()> plasiyer, std::function<QString()> company) {
  using K = grid::ColumnKind;
  // Missing functions are tolerated: without a salesman function the parameter binds NULL, and
  // without a company function it binds an empty string.
  ListPageSpec s{QStringLiteral("grdOnline"),
                 sql::common::OnlineMusteri,
                 {{QStringLiteral("PLASIYERKODU"), [plasiyer] { return bosIseNull(plasiyer ? plasiyer() : QString()); }},
                  {QStringLiteral("COMPANY"), [company] { return QVariant(company ? company() : QString()); }}},
                 {{QStringLiteral("cari_kod"), QStringLiteral("Cari Kodu"), 100},
                  {QStringLiteral("cari_isim"), QStringLiteral("Cari Adı"), 320},
                  {QStringLiteral("UIP"), QStringLiteral("İp Adresi"), 110},
                  {QStringLiteral("UTERM"), QStringLiteral("Terminal"), 60, K::Integer},
                  {QStringLiteral("UVERSIYON"), QStringLiteral("Versiyon"), 80},
                  {QStringLiteral("SORGU_SAYISI"), QStringLiteral("Sorgu Adedi"), 80, K::Integer},
                  {QStringLiteral("AKTIF_SURE"), QStringLiteral("Aktif Sure (dk)"), 90, K::Integer},
                  {QStringLiteral("UTIME"), QStringLiteral("Bağlantı Başlangıcı"), 140, K::DateTime},
                  {QStringLiteral("PERIOD"), QStringLiteral("Süre"), 70}},
                 QStringLiteral("Yenile")};
  // The remembered layout uses its own key, not the grid's name "grdOnline".
  s.layoutKey = QStringLiteral("grdOnlineMusteri");
  return s;
}

}  // namespace

TOnlineMusteriSayfasi::TOnlineMusteriSayfasi(db::Connection& baglanti, std::function<QString()> cariPlasiyerKodu,
                                             std::function<QString()> company, QWidget* parent)
    : ListPage(baglanti, onlineMusteriSpec(std::move(cariPlasiyerKodu), std::move(company)), parent) {
  setObjectName(QStringLiteral("pnlOnlineMusteri"));
  // button() is never null here because the spec sets the caption "Yenile"; the button's name
  // "btngrdOnline" is replaced.
  button()->setObjectName(QStringLiteral("btnYenile"));
}
