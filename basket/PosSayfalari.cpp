/*
 * Runs the query behind the card payment notice and builds two ListPage lists from specs: the
 * receipts of one customer, and the virtual POS report for a salesman and a date range. Each
 * spec's parameters are lambdas that are read when the page loads, so yukle and getir only store
 * their argument and call load. The report reuses the receipt columns and inserts two customer
 * columns.
 */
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

// Shared columns; only the money column carries a sum.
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
  // Only the first row is used; an empty result means no new payment.
  if (r->fetchedCount() == 0) return std::nullopt;
  // For example, columns 'ABC', 'Ltd' and 1234.5 give mesaj 'ABC Ltd' and tutar as 1234.5 through
  // the ###,##0.00 mask followed by ' TL Ödeme'.
  return PosBildirimi{db::value::str(r->value(0, 0)) + QLatin1Char(' ') + db::value::str(r->value(0, 1)),
                      fmt::mask(db::value::real(r->value(0, 2)), QStringLiteral("###,##0.00")) +
                          QStringLiteral(" TL Ödeme")};
}

namespace {

// "Pos Makbuzları" and "Sanal POS Raporu" share their columns; the report adds the customer.
ListPageSpec posMakbuzSpec(std::function<QVariant()> cariKod, std::function<void(int)> makbuz) {
  ListPageSpec s{QStringLiteral("grdPosMakbuz"), sql::basket::BankaMakbuz, {{QStringLiteral("KOD"), std::move(cariKod)}},
                 makbuzKolonlari(), QString()};
  // readAll fetches every row so that focusLastRow can reach the last one.
  s.readAll = true;
  s.focusLastRow = true;
  s.doubleClick = std::move(makbuz);
  return s;
}

ListPageSpec sanalPosSpec(std::function<QVariant()> plasiyer, std::function<QVariant()> bas,
                          std::function<QVariant()> bit) {
  QVector<grid::GridColumn> k = makbuzKolonlari();
  // Inserting at 1 and then at 2 puts Cari Kod and Cari İsim right after İşlem Tarihi and before
  // Banka Adı.
  k.insert(1, {"CARI_KOD", "Cari Kod", 100});
  k.insert(2, {"CARI_ISIM", "Cari İsim", 200});
  ListPageSpec s{QStringLiteral("grdSanalPosRaporu"), sql::basket::SanalPOSOdeme,
                 {{QStringLiteral("PLASIYERKODU"), std::move(plasiyer)},
                  {QStringLiteral("BASLAMA"), std::move(bas)},
                  {QStringLiteral("BITIS"), std::move(bit)}},
                 k};
  s.readAll = true;
  return s;
}

// The date of a box at 00:00, as the value bound to the SQL parameter.
QVariant gunBasi(const QDateEdit* d) { return QDateTime(d->date(), QTime(0, 0)); }

}  // namespace

// The lambdas capture this and run only when the page loads, so they read m_cariKod as yukle last
// set it.
TPosMakbuzSayfasi::TPosMakbuzSayfasi(QWidget* parent)
    : ListPage(posMakbuzSpec([this] { return QVariant(m_cariKod); }, [this](int satir) { emit makbuzIstendi(satir); }),
               parent) {}

void TPosMakbuzSayfasi::yukle(db::Connection& conn, const QString& cariKod) {
  m_cariKod = cariKod;
  load(conn);
}

// An empty salesman code is bound as a null QVariant rather than an empty string; the date lambdas
// read m_bas and m_bit, which exist by the time a load runs.
TSanalPosRaporu::TSanalPosRaporu(QWidget* parent)
    : ListPage(sanalPosSpec([this] { return m_plasiyerKodu.isEmpty() ? QVariant() : QVariant(m_plasiyerKodu); },
                            [this] { return gunBasi(m_bas); }, [this] { return gunBasi(m_bit); }),
               parent) {
  // The start is the first day of the current month: on day 17, addDays(-16) gives day 1.
  m_bas = new QDateEdit(QDate::currentDate().addDays(-QDate::currentDate().day() + 1));
  m_bit = new QDateEdit(QDate::currentDate());
  for (QDateEdit* d : {m_bas, m_bit}) {
    d->setCalendarPopup(true);
    d->setDisplayFormat(QString::fromLatin1(fmt::kDateMask));
  }
  m_bas->setObjectName(QStringLiteral("dtBaslangic"));
  m_bit->setObjectName(QStringLiteral("dtBitis"));
  button()->setObjectName(QStringLiteral("btnSanalPosGetir"));
  // The criteria come before the button; the button itself is wired by the owner.
  button()->disconnect(this);
  // Inserting at 0, 1, 2 and 3 keeps the criteria in reading order ahead of the toolbar's existing
  // items.
  int i = 0;
  toolbar()->insertWidget(i++, new QLabel(QStringLiteral("Başlangıç")));
  toolbar()->insertWidget(i++, m_bas);
  toolbar()->insertWidget(i++, new QLabel(QStringLiteral("Bitiş")));
  toolbar()->insertWidget(i++, m_bit);
}

void TSanalPosRaporu::getir(db::Connection& conn, const QString& plasiyerKodu) {
  // The code is stored before load so that the parameter lambda reads it.
  m_plasiyerKodu = plasiyerKodu;
  load(conn);
}

}  // namespace sepet
