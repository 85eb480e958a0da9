/*
 * Builds one customer's aging report from a stored procedure and shows it.
 * YaslandirmaRaporuHazirla runs the procedure with the customer code as its only input. It binds
 * the returned rows to the report's data set and the procedure's outputs (delay days, payment
 * date, customer name and address, terms code) to report variables. YaslandirmaRaporu calls it and
 * then shows either the no-debt message or the report through the given display function.
 */
#include "account/Yaslandirma.h"

#include "account/AccountSql.h"
#include "core/ProgramUser.h"
#include "core/Properties.h"
#include "core/db/Query.h"
#include "ui/common/Prompter.h"

std::optional<report::Report> YaslandirmaRaporuHazirla(db::Connection& conn, const QString& cariKod,
                                                       const QString& firmaUnvan, bool plasiyer) {
  db::StoredProc sp(conn, sql::account::GetYaslandirma);
  sp.addParam(QStringLiteral("@CARIKOD"), db::ftString, db::pdInput, cariKod);
  // The outputs are declared before execProc so that sp.output can read them afterwards; each one
  // is looked up again by its exact name.
  sp.addParam(QStringLiteral("@GECIKMEGUN"), db::ftInteger, db::pdOutput, 0);
  sp.addParam(QStringLiteral("@ODEMEVADE"), db::ftDate, db::pdOutput);
  for (const char* p : {"@CARIISIM", "@CARIADRES", "@CARIL", "@CARIILCE", "@CARITEL", "@CARIKOSULKOD"})
    sp.addParam(QString::fromLatin1(p), db::ftString, db::pdOutput, QString());
  sp.setTimeout(90);
  sp.execProc();
  // An empty result means no open debt; the caller turns nullopt into the kBorcYok message instead
  // of printing an empty report.
  if (sp.isEmpty()) return std::nullopt;

  db::RowSetPtr rows = sp.rowSet();
  // All rows are fetched before the report reads them, because fetchedCount below must count every
  // row to find the last one.
  rows->fetchAll();
  auto out = [&](const char* p) { return db::value::str(sp.output(QString::fromLatin1(p))); };
  report::Report r(QStringLiteral(":/reports/Yaslandirma.html"));
  // Each pair maps a field name the report uses (left) to a column of the procedure's rows
  // (right).
  r.setDataSet(QStringLiteral("frxYaslandirma"), rows,
               {{QStringLiteral("fisno"), QStringLiteral("FISNO")},
                {QStringLiteral("aciklama"), QStringLiteral("ACIKLAMA")},
                {QStringLiteral("vade"), QStringLiteral("VADE")},
                {QStringLiteral("adat"), QStringLiteral("ADAT")},
                {QStringLiteral("gun"), QStringLiteral("GUN")},
                {QStringLiteral("tarih"), QStringLiteral("TARIH")}});
  r.setVariable(QStringLiteral("CariKod"), cariKod);
  r.setVariable(QStringLiteral("CariIsim"), out("@CARIISIM"));
  r.setVariable(QStringLiteral("CariAdres"), out("@CARIADRES"));
  r.setVariable(QStringLiteral("CariIL"), out("@CARIL"));
  r.setVariable(QStringLiteral("CariILCE"), out("@CARIILCE"));
  r.setVariable(QStringLiteral("CariTEL"), out("@CARITEL"));
  r.setVariable(QStringLiteral("FirmaUnvan"), firmaUnvan);
  // Example: for a customer user plasiyer is false, so KOSUL is set empty even when the procedure
  // returned a terms code.
  r.setVariable(QStringLiteral("KOSUL"), plasiyer ? out("@CARIKOSULKOD") : QString());
  r.setVariable(QStringLiteral("CariGun"), db::value::integer(sp.output(QStringLiteral("@GECIKMEGUN"))));
  // The last row's running total is the total debt.
  const int son = rows->fetchedCount() - 1;
  r.setVariable(QStringLiteral("BorcToplami"), db::value::real(rows->value(son, rows->columnIndex(QStringLiteral("TOPLAM")))));
  const QDate odeme = db::value::date(sp.output(QStringLiteral("@ODEMEVADE")));
  // A null date output reads as an invalid QDate; the variable then gets an empty QVariant instead
  // of an invalid date.
  r.setVariable(QStringLiteral("OdemeTarihi"), odeme.isValid() ? QVariant(odeme) : QVariant());
  return r;
}

void YaslandirmaRaporu(db::Connection& conn, const QString& cariKod, const TProperties& props,
                       const TProgramUser& user, const RaporGosterici& goster) {
  const auto r = YaslandirmaRaporuHazirla(conn, cariKod, props.FirmaUnvan, user.isSalesman());
  if (!r) {
    // No debt: a message of kind mtOlumlu replaces the report and goster is not called.
    MesajGoster(QString::fromUtf8(kBorcYok), mtOlumlu);
    return;
  }
  // With no display function set, the prepared report is dropped without being shown.
  if (goster) goster(*r, QStringLiteral("Yaşlandırma"));
}
