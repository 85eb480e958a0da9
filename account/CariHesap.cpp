/*
 * Reads a customer statement through stored procedures and queries, and turns the results into the
 * balance box and the printed statement. CariHareketGetir and CariHareketRaporu call procedures
 * that return the totals, and for the print also the head lines, as output parameters. The
 * previous year instead uses two queries read one after the other. Both printed statements are
 * built by CariHareketRaporuOlustur, and every balance goes through kurus.
 */
#include "account/CariHesap.h"

#include "account/AccountSql.h"
#include "core/db/Query.h"

#include <cmath>

namespace {
// Applied to the two statement procedures.
constexpr int kUzunSorgu = 90;  // seconds, the long list queries of the main window

// Rounded to the kuruş so that 100.1 - 100.1 is no "-0,00" and no 1e-14 debit.
double kurus(double v) {
  // Example: 0.1+0.2-0.3 is about 5.6e-17, which rounds to 0. Likewise -0.004 rounds to -0.0,
  // which compares equal to 0 and is returned as +0.0.
  const double r = std::round(v * 100.0) / 100.0;
  return r == 0 ? 0.0 : r;
}
}  // namespace

bool CariHareketSonuc::bos() const {
  if (!satirlar) return true;
  // Fetches at most one row when nothing has been fetched yet, so a set that has not been read is
  // not mistaken for empty.
  if (satirlar->fetchedCount() == 0) satirlar->fetchMore(1);
  return satirlar->fetchedCount() == 0;
}

CariHareketSonuc CariHareketGetir(db::Connection& conn, const QString& cariKod) {
  db::StoredProc sp(conn, sql::account::CariHareket);
  sp.addParam(QStringLiteral("@CARIKOD"), db::ftString, db::pdInput, cariKod);
  sp.addParam(QStringLiteral("@TBORC"), db::ftFloat, db::pdOutput, 0.0);
  sp.addParam(QStringLiteral("@TALACAK"), db::ftFloat, db::pdOutput, 0.0);
  sp.setTimeout(kUzunSorgu);
  sp.execProc();
  CariHareketSonuc s;
  s.satirlar = sp.rowSet();
  // The totals come from the output parameters, alongside the row set.
  s.borc = db::value::real(sp.output(QStringLiteral("@TBORC")));
  s.alacak = db::value::real(sp.output(QStringLiteral("@TALACAK")));
  return s;
}

BakiyeGosterimi BakiyeHesapla(double borc, double alacak) {
  const double fark = kurus(borc - alacak);
  // Only a strictly positive difference is a debit. Zero falls through to the credit branch and
  // shows 0 under "Alacak Bakiye".
  if (fark > 0) return {fark, QStringLiteral("Borç Bakiye")};
  // kurus is applied to the negation as well, so a zero difference gives 0 rather than -0.
  return {kurus(-fark), QStringLiteral("Alacak Bakiye")};
}

db::RowSetPtr AylikBorcGetir(db::Connection& conn, const QString& cariKod) {
  db::Query q(conn, sql::account::AylikBorc);
  q.bind(QStringLiteral("CARIKOD"), cariKod);
  q.open();
  return q.rowSet();
}

report::Report CariHareketRaporuOlustur(db::RowSetPtr satirlar, const CariBaslik& cari, double borc, double alacak,
                                        const QString& firmaUnvan) {
  report::Report r(QStringLiteral(":/reports/CariHareket.html"));
  // The report's tarih and aciklama fields are mapped to the columns TARIH and ACIKLAMA.
  r.setDataSet(QStringLiteral("frxCariHareket"), std::move(satirlar),
               {{QStringLiteral("tarih"), QStringLiteral("TARIH")}, {QStringLiteral("aciklama"), QStringLiteral("ACIKLAMA")}});
  r.setVariable(QStringLiteral("FirmaUnvan"), firmaUnvan);
  r.setVariable(QStringLiteral("CariKod"), cari.kod);
  r.setVariable(QStringLiteral("CariIsim"), cari.isim);
  r.setVariable(QStringLiteral("CariAdres"), cari.adres);
  r.setVariable(QStringLiteral("CariIL"), cari.il);
  r.setVariable(QStringLiteral("CariILCE"), cari.ilce);
  r.setVariable(QStringLiteral("CariTEL"), cari.tel);
  r.setVariable(QStringLiteral("ToplamBorc"), borc);
  r.setVariable(QStringLiteral("ToplamAlacak"), alacak);
  // Signed: a credit balance prints negative.
  r.setVariable(QStringLiteral("Bakiye"), kurus(borc - alacak));
  return r;
}

std::optional<report::Report> CariHareketRaporu(db::Connection& conn, const QString& cariKod,
                                                const QString& firmaUnvan) {
  db::StoredProc sp(conn, sql::account::CariHareketDokumu);
  sp.addParam(QStringLiteral("@CARIKOD"), db::ftString, db::pdInput, cariKod);
  sp.addParam(QStringLiteral("@TBORC"), db::ftFloat, db::pdOutput);
  sp.addParam(QStringLiteral("@TALACAK"), db::ftFloat, db::pdOutput);
  for (const char* p : {"@CARIISIM", "@CARIADRES", "@CARIL", "@CARIILCE", "@CARITEL"})
    sp.addParam(QString::fromLatin1(p), db::ftString, db::pdOutput);
  sp.setTimeout(kUzunSorgu);
  sp.execProc();
  // With no rows there is no report, and the caller shows nothing.
  if (sp.isEmpty()) return std::nullopt;
  auto out = [&](const char* p) { return db::value::str(sp.output(QString::fromLatin1(p))); };
  const CariBaslik cari{cariKod, out("@CARIISIM"), out("@CARIADRES"), out("@CARIL"), out("@CARIILCE"), out("@CARITEL")};
  return CariHareketRaporuOlustur(sp.rowSet(), cari, db::value::real(sp.output(QStringLiteral("@TBORC"))),
                                  db::value::real(sp.output(QStringLiteral("@TALACAK"))), firmaUnvan);
}

std::optional<report::Report> OncekiSeneRaporu(db::Connection& conn, const CariBaslik& cari,
                                               const QString& firmaUnvan) {
  db::Query hareket(conn, sql::account::OncekiSeneCariHareket);
  hareket.bind(QStringLiteral("CARIKOD"), cari.kod);
  hareket.open();
  if (hareket.isEmpty()) return std::nullopt;
  db::RowSetPtr satirlar = hareket.rowSet();
  // Read to the end before the next statement: one statement at a time on a connection.
  satirlar->fetchAll();

  db::Query toplam(conn, sql::account::OncekiSeneCariToplam);
  toplam.bind(QStringLiteral("CARIKOD"), cari.kod);
  toplam.open();
  // With no totals row, or fewer than two columns, both totals stay 0 and the report still prints.
  double borc = 0, alacak = 0;
  // By position: the first column is the debit total, the second the credit total.
  if (db::RowSetPtr t = toplam.rowSet(); t && t->fetchMore(1) == 1 && t->columnCount() >= 2) {
    borc = db::value::real(t->value(0, 0));
    alacak = db::value::real(t->value(0, 1));
  }
  return CariHareketRaporuOlustur(satirlar, cari, borc, alacak, firmaUnvan);
}
