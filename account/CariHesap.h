#pragma once
// The account statement of a customer: the movements with their running balance and totals,
// the balance box, the monthly debt, and the printed statement of this year and the previous
// one. Plain functions on the company connection; the statement page shows what they return.
#include "core/db/RowSet.h"
#include "ui/common/report/Report.h"

#include <QString>
#include <optional>

namespace db {
class Connection;
}

// The statement's rows (server order, neither sorted nor filtered) and the totals.
struct CariHareketSonuc {
  db::RowSetPtr satirlar;
  double borc = 0, alacak = 0;
  bool bos() const;  // no movement at all
};
// ap_CariHareket with a 90-second time-out; throws db::DbError.
CariHareketSonuc CariHareketGetir(db::Connection& conn, const QString& cariKod);

// The balance box: the difference of the totals and its caption. A debit surplus shows as
// "Borç Bakiye"; anything else (also exactly nothing) as "Alacak Bakiye" with the surplus of
// the credits. Never shows -0.
struct BakiyeGosterimi {
  double tutar = 0;
  QString baslik;
};
BakiyeGosterimi BakiyeHesapla(double borc, double alacak);

// ap_GetAylikBorc: the open debt by month.
db::RowSetPtr AylikBorcGetir(db::Connection& conn, const QString& cariKod);

// The customer's head lines on the printed reports.
struct CariBaslik {
  QString kod, isim, adres, il, ilce, tel;
};

// The printed statement of this year for any customer code (ap_CariHareketDokumu); nothing
// when the customer has no movement to print.
std::optional<report::Report> CariHareketRaporu(db::Connection& conn, const QString& cariKod,
                                                const QString& firmaUnvan);
// The printed statement of the previous year of the current customer (head lines from the
// user context); nothing when that year has no movement.
std::optional<report::Report> OncekiSeneRaporu(db::Connection& conn, const CariBaslik& cari,
                                               const QString& firmaUnvan);

// The statement report of rows already read (shared by both years).
report::Report CariHareketRaporuOlustur(db::RowSetPtr satirlar, const CariBaslik& cari, double borc, double alacak,
                                        const QString& firmaUnvan);

// The text of the empty previous year.
inline constexpr const char* kOncekiSeneBos = "Önceki seneden cari hareketi bulunmamaktadır.";
