// Procedures of the customer account: the statement with its running balance and totals, the
// printed statement of this year and the previous one, the monthly debt, the aging report, the
// overdue check, cheques and bonds, BA/BS, the bank accounts, the points and the regional aging
// list. The aging rule is in Yaslandirma.h.
#include "server/Procedures.h"
#include "server/procs/Yaslandirma.h"

#include <QDate>
#include <QHash>

namespace standin {
namespace {

namespace y = yaslandirma;

// The queries compare this text with TARIH as strings, so both must use the ISO yyyy-MM-dd form
// for date order to hold.
QString iso(const QDate& d) { return d.toString(Qt::ISODate); }
// Looks the column up by name on every call; returns the value of that column in the given fetched
// row.
QVariant val(const db::RowSetPtr& r, int row, const char* col) { return r->value(row, r->columnIndex(col)); }

// The statement's rows in date and entry order. The running balance adds every movement's debit
// and subtracts its credit, a missing amount counting as 0.
constexpr const char* kHareketSql =
    "SELECT h.TARIH AS TARIH, h.BELGE_NO AS BELGE_NO, h.ACIKLAMA AS ACIKLAMA, h.PLASIYER_KODU AS PLASIYER_KODU,"
    "  h.VADE_TARIHI AS VADE_TARIHI, h.BORC AS BORC, h.ALACAK AS ALACAK,"
    "  ROUND(SUM(IFNULL(h.BORC, 0) - IFNULL(h.ALACAK, 0)) OVER (ORDER BY h.TARIH, h.INC_KEY_NUMBER), 2) AS BAKIYE,"
    "  CASE WHEN e.UUID IS NULL THEN '' ELSE 'Getir' END AS EBELGE,"
    "  CASE WHEN k.KARGOHTML IS NULL THEN '' ELSE 'Getir' END AS KARGO,"
    "  e.UUID AS UUID, e.TIPI AS TIP, k.KARGOHTML AS KARGOHTML, h.HKA AS HAREKET_TURU"
    " FROM TBLCAHAR h"
    " LEFT JOIN TB_EBELGE e ON e.rowid = (SELECT MIN(rowid) FROM TB_EBELGE x"
    "   WHERE x.BELGE_NO = h.BELGE_NO AND x.CARI_KOD = h.CARI_KOD)"
    " LEFT JOIN TB_KARGO k ON k.rowid = (SELECT MIN(rowid) FROM TB_KARGO x"
    "   WHERE x.BELGE_NO = h.BELGE_NO AND x.CARI_KOD = h.CARI_KOD)"
    " WHERE h.CARI_KOD = :KOD ORDER BY h.TARIH, h.INC_KEY_NUMBER";

// Runs two queries: the all-time totals go into the outputs before the statement rows are
// returned. A customer with no movements gets 0 and 0 through IFNULL.
db::RowSetPtr cariHareket(ProcContext& c) {
  const QVariantMap p{{"KOD", c.str("CARIKOD")}};
  auto t = c.select(QStringLiteral("SELECT ROUND(IFNULL(SUM(BORC), 0), 2) AS B, ROUND(IFNULL(SUM(ALACAK), 0), 2) AS A"
                                   " FROM TBLCAHAR WHERE CARI_KOD = :KOD"),
                    p);
  // The aggregate yields exactly one row, which must be fetched before row 0 can be read.
  t->fetchMore(1);
  c.setOut("TBORC", db::value::real(val(t, 0, "B")));
  c.setOut("TALACAK", db::value::real(val(t, 0, "A")));
  return c.select(QString::fromUtf8(kHareketSql), p);
}

// ---- the printed statement of one year ----
// The year's movements, preceded by the balance carried over from the years before ("DEVİR",
// dated the first day of the year) when there is one; the running balance starts from it. A year
// without movements prints nothing, carried balance or not. The totals are those of the printed
// rows, so that their difference is the balance of the last row.
constexpr const char* kYilSql =
    "WITH d AS (SELECT ROUND(IFNULL(SUM(IFNULL(BORC, 0) - IFNULL(ALACAK, 0)), 0), 2) AS DEVIR FROM TBLCAHAR"
    "             WHERE CARI_KOD = :KOD AND TARIH < :BAS),"
    " y AS (SELECT * FROM TBLCAHAR WHERE CARI_KOD = :KOD AND TARIH >= :BAS AND TARIH < :SON)"
    " SELECT :BAS AS TARIH, 'DEVİR' AS BELGE_NO, NULL AS VADE_TARIHI,"
    "   CASE WHEN DEVIR > 0 THEN DEVIR ELSE 0 END AS BORC, CASE WHEN DEVIR < 0 THEN -DEVIR ELSE 0 END AS ALACAK,"
    "   DEVIR AS BAKIYE, 'Devir Bakiyesi' AS ACIKLAMA, 0 AS SIRA, 0 AS K"
    " FROM d WHERE DEVIR <> 0 AND EXISTS (SELECT 1 FROM y)"
    " UNION ALL"
    " SELECT TARIH, BELGE_NO, VADE_TARIHI, BORC, ALACAK,"
    "   ROUND((SELECT DEVIR FROM d) + SUM(IFNULL(BORC, 0) - IFNULL(ALACAK, 0)) OVER (ORDER BY TARIH, INC_KEY_NUMBER), 2),"
    "   ACIKLAMA, 1, INC_KEY_NUMBER FROM y"
    " ORDER BY SIRA, TARIH, K";

// A positive carried balance adds to the debit total and a negative one to the credit total, as
// the DEVİR row does; with N = 0 both are 0, matching the empty printout. Example: DEVIR 150, year
// debits 400, credits 200 give TBORC 550 and TALACAK 200, whose difference 350 is 150 + 400 - 200,
// the last row's BAKIYE.
constexpr const char* kYilToplamSql =
    "WITH d AS (SELECT ROUND(IFNULL(SUM(IFNULL(BORC, 0) - IFNULL(ALACAK, 0)), 0), 2) AS DEVIR FROM TBLCAHAR"
    "             WHERE CARI_KOD = :KOD AND TARIH < :BAS),"
    " y AS (SELECT ROUND(IFNULL(SUM(BORC), 0), 2) AS B, ROUND(IFNULL(SUM(ALACAK), 0), 2) AS A, COUNT(*) AS N"
    "       FROM TBLCAHAR WHERE CARI_KOD = :KOD AND TARIH >= :BAS AND TARIH < :SON)"
    " SELECT CASE WHEN N = 0 THEN 0 ELSE B + MAX(DEVIR, 0) END AS TBORC,"
    "        CASE WHEN N = 0 THEN 0 ELSE A + MAX(-DEVIR, 0) END AS TALACAK FROM y, d";

// The year is the half-open range from its first day to the next year's first day; for 2024, BAS
// is 2024-01-01 and SON is 2025-01-01.
QVariantMap yil(const QString& kod, int year) {
  return {{"KOD", kod}, {"BAS", iso(QDate(year, 1, 1))}, {"SON", iso(QDate(year + 1, 1, 1))}};
}

// For an unknown customer all six outputs are set to empty strings rather than left unset.
void cariBilgi(ProcContext& c, const QString& kod) {
  auto r = c.select(QStringLiteral("SELECT CARI_ISIM, ADRES1, IL, ILCE, TELEFON1, KOSUL_KODU FROM tb_carisabit"
                                   " WHERE CARI_KOD = :KOD"),
                    {{"KOD", kod}});
  // A fetch that returns one row tells whether the customer exists.
  const bool var = r->fetchMore(1) == 1;
  auto s = [&](const char* col) { return var ? db::value::str(val(r, 0, col)) : QString(); };
  c.setOut("CARIISIM", s("CARI_ISIM"));
  c.setOut("CARIADRES", s("ADRES1"));
  c.setOut("CARIL", s("IL"));
  c.setOut("CARIILCE", s("ILCE"));
  c.setOut("CARITEL", s("TELEFON1"));
  c.setOut("CARIKOSULKOD", s("KOSUL_KODU"));
}

// Sets the year's totals and the customer's details as outputs, then returns the printed rows of
// the current calendar year by the server's date.
db::RowSetPtr cariHareketDokumu(ProcContext& c) {
  const QString kod = c.str("CARIKOD");
  const QVariantMap p = yil(kod, QDate::currentDate().year());
  auto t = c.select(QString::fromUtf8(kYilToplamSql), p);
  t->fetchMore(1);
  c.setOut("TBORC", db::value::real(val(t, 0, "TBORC")));
  c.setOut("TALACAK", db::value::real(val(t, 0, "TALACAK")));
  cariBilgi(c, kod);
  return c.select(QString::fromUtf8(kYilSql), p);
}

// The same printout for the previous calendar year, without totals or customer details.
db::RowSetPtr oncekiSeneHareket(ProcContext& c) {
  return c.select(QString::fromUtf8(kYilSql), yil(c.str("CARIKOD"), QDate::currentDate().year() - 1));
}

// Returns the previous year's totals as a one-row set instead of as outputs.
db::RowSetPtr oncekiSeneToplam(ProcContext& c) {
  return c.select(QString::fromUtf8(kYilToplamSql), yil(c.str("CARIKOD"), QDate::currentDate().year() - 1));
}

// ---- aging ----

// The customer's balance and his debits from the newest to the oldest.
QVector<y::Borc> borclar(ProcContext& c, const QString& kod, double* bakiye) {
  // This balance is not rounded; it is the sum of all debits minus all credits.
  auto b = c.select(QStringLiteral("SELECT IFNULL(SUM(IFNULL(BORC, 0) - IFNULL(ALACAK, 0)), 0) AS B FROM TBLCAHAR"
                                   " WHERE CARI_KOD = :KOD"),
                    {{"KOD", kod}});
  b->fetchMore(1);
  *bakiye = db::value::real(val(b, 0, "B"));
  QVector<y::Borc> out;
  // When the balance, passed through y::kurus, is not above zero, no debits are read and the list
  // is empty.
  if (y::kurus(*bakiye) <= 0) return out;
  auto r = c.select(QStringLiteral("SELECT BELGE_NO, ACIKLAMA, TARIH, VADE_TARIHI, BORC FROM TBLCAHAR"
                                   " WHERE CARI_KOD = :KOD AND BORC > 0 ORDER BY TARIH DESC, INC_KEY_NUMBER DESC"),
                    {{"KOD", kod}});
  // Read only as far back as the balance reaches.
  double kalan = *bakiye;
  // Fetches one row at a time and stops once the debits read cover the balance. Example: balance
  // 300 and debits 200, 150, 100 from newest: after 200 the remainder is 100, after 150 it is -50,
  // so two debits are returned.
  for (int i = 0; kalan > 0 && r->fetchMore(1) == 1; ++i) {
    y::Borc d{db::value::str(val(r, i, "BELGE_NO")), db::value::str(val(r, i, "ACIKLAMA")),
              db::value::date(val(r, i, "TARIH")), db::value::date(val(r, i, "VADE_TARIHI")),
              db::value::real(val(r, i, "BORC"))};
    kalan -= d.tutar;
    out.append(d);
  }
  return out;
}

// Reads the balance and the covering debits, then lets y::acikBorclar work out the open part of
// each as of `bugun`.
QVector<y::AcikBorc> acikBorclar(ProcContext& c, const QString& kod, const QDate& bugun) {
  double bakiye = 0;
  const QVector<y::Borc> b = borclar(c, kod, &bakiye);
  return y::acikBorclar(b, bakiye, bugun);
}

// Returns one row per open debt with its running total. The outputs hold the summary's delay and
// payment due date, plus the customer's details.
db::RowSetPtr getYaslandirma(ProcContext& c) {
  const QString kod = c.str("CARIKOD");
  const QDate bugun = QDate::currentDate();
  const QVector<y::AcikBorc> acik = acikBorclar(c, kod, bugun);
  const y::Ozet o = y::ozet(acik, bugun);
  auto rows = std::make_shared<db::MemoryRowSet>(
      QStringList{"FISNO", "ACIKLAMA", "VADE", "TUTAR", "ADAT", "GUN", "TOPLAM", "TARIH"});
  double toplam = 0;
  for (const y::AcikBorc& a : acik) {
    // The running total goes through y::kurus at each step, so TOPLAM is never carried unrounded
    // between rows.
    toplam = y::kurus(toplam + a.acik);
    // ADAT is the open amount times its days; GUN is passed as a double. The values must follow
    // the header's column order.
    rows->addRow({a.borc.belgeNo, a.borc.aciklama, storedForm(a.vade), a.acik, y::kurus(a.acik * a.gun), double(a.gun),
                  toplam, storedForm(a.borc.tarih)});
  }
  c.setOut("GECIKMEGUN", o.gecikmeGun);
  // An invalid payment date becomes a null output rather than an empty string.
  c.setOut("ODEMEVADE", o.odemeVade.isValid() ? storedForm(o.odemeVade) : QVariant());
  cariBilgi(c, kod);
  return rows;
}

// S1: the open debt more than VADE days past due.
db::RowSetPtr vadeKontrol(ProcContext& c) {
  // Only debts strictly more than VADE days past due count: with VADE 30, a debt at 30 days is
  // left out and one at 31 is included.
  const int gecmis = c.integer("VADE");
  double s1 = 0;
  for (const y::AcikBorc& a : acikBorclar(c, c.str("CARIKOD"), QDate::currentDate()))
    if (a.gun > gecmis) s1 += a.acik;
  auto rows = std::make_shared<db::MemoryRowSet>(QStringList{"S1"});
  rows->addRow({y::kurus(s1)});
  return rows;
}

// The open debt by the month it falls due in.
db::RowSetPtr aylikBorc(ProcContext& c) {
  // Keyed by the first day of the due month; QMap keeps its keys sorted, so the rows come out in
  // month order.
  QMap<QDate, double> ay;
  for (const y::AcikBorc& a : acikBorclar(c, c.str("CARIKOD"), QDate::currentDate()))
    ay[QDate(a.vade.year(), a.vade.month(), 1)] += a.acik;
  auto rows = std::make_shared<db::MemoryRowSet>(QStringList{"SURE", "BORCT"});
  for (auto it = ay.cbegin(); it != ay.cend(); ++it)
    rows->addRow({it.key().toString(QStringLiteral("dd.MM.yyyy")) + QStringLiteral(" - ") +
                      it.key().addMonths(1).addDays(-1).toString(QStringLiteral("dd.MM.yyyy")),
                  y::kurus(it.value())});
  return rows;
}

// Every customer of the salesman (PLASIYERKODU null or empty: of every salesman) with his
// balance, the weighted days past due of his open debt and the open debt in the six buckets.
db::RowSetPtr bolgeYaslandirma(ProcContext& c) {
  // The raw input is bound so that null and empty both select every salesman through IFNULL(:PLS,
  // '') = '' in the SQL.
  const QVariantMap p{{"PLS", c.in("PLASIYERKODU")}};
  const QDate bugun = QDate::currentDate();
  auto cari = c.select(QStringLiteral(
                           "SELECT IFNULL(b.KOD_ACIKLAMA, c.IL) AS KOD_ACIKLAMA, c.PLASIYER_KODU AS PLASIYER_KODU,"
                           "  c.IL AS IL, c.ILCE AS ILCE, c.CARI_KOD AS CARI_KOD, c.CARI_ISIM AS CARI_ISIM,"
                           "  c.KOSUL_KODU AS KOSUL_KODU, c.CARIDURUM AS KILIT,"
                           "  IFNULL((SELECT SUM(IFNULL(BORC, 0) - IFNULL(ALACAK, 0)) FROM TBLCAHAR h"
                           "          WHERE h.CARI_KOD = c.CARI_KOD), 0) AS BAKIYE"
                           " FROM tb_carisabit c LEFT JOIN TB_BOLGE b ON b.IL = c.IL"
                           " WHERE IFNULL(:PLS, '') = '' OR c.PLASIYER_KODU = :PLS"
                           " ORDER BY KOD_ACIKLAMA, c.PLASIYER_KODU, c.CARI_KOD"),
                       p);
  // fetchAll is needed so that fetchedCount covers every customer in the loop below.
  cari->fetchAll();
  // The debits of all those customers in one pass, newest first per customer.
  auto har = c.select(QStringLiteral(
                          "SELECT h.CARI_KOD AS CARI_KOD, h.TARIH AS TARIH, h.VADE_TARIHI AS VADE_TARIHI, h.BORC AS BORC"
                          " FROM TBLCAHAR h JOIN tb_carisabit c ON c.CARI_KOD = h.CARI_KOD"
                          " WHERE h.BORC > 0 AND (IFNULL(:PLS, '') = '' OR c.PLASIYER_KODU = :PLS)"
                          " ORDER BY h.CARI_KOD, h.TARIH DESC, h.INC_KEY_NUMBER DESC"),
                      p);
  har->fetchAll();
  // The debits are grouped by upper-cased customer code, and the lookup below upper-cases too so
  // both agree. Rows keep the query's newest-first order. Document number and description are left
  // empty, since this list does not show them.
  QHash<QString, QVector<y::Borc>> borc;
  const int hk = har->columnIndex("CARI_KOD"), ht = har->columnIndex("TARIH"), hv = har->columnIndex("VADE_TARIHI"),
            hb = har->columnIndex("BORC");
  // Unlike borclar, every debit is read here, not only those that cover the balance.
  for (int i = 0; i < har->fetchedCount(); ++i)
    borc[db::value::str(har->value(i, hk)).toUpper()].append(
        {QString(), QString(), db::value::date(har->value(i, ht)), db::value::date(har->value(i, hv)),
         db::value::real(har->value(i, hb))});

  auto rows = std::make_shared<db::MemoryRowSet>(QStringList{
      "KOD_ACIKLAMA", "PLASIYER_KODU", "IL", "ILCE", "CARI_KOD", "CARI_ISIM", "KOSUL_KODU", "VADE", "BAKIYE", "KILIT",
      "S1", "S2", "S3", "S4", "S5", "S6"});
  for (int i = 0; i < cari->fetchedCount(); ++i) {
    const QString kod = db::value::str(val(cari, i, "CARI_KOD"));
    const double bakiye = db::value::real(val(cari, i, "BAKIYE"));
    // A customer with no debits gets an empty vector from value(), so y::acikBorclar receives no
    // debts for him.
    const QVector<y::AcikBorc> acik = y::acikBorclar(borc.value(kod.toUpper()), bakiye, bugun);
    // Seven slots so y::kova's result can index directly; only slots 1 to 6 are written to the
    // row.
    double s[7] = {0, 0, 0, 0, 0, 0, 0};
    for (const y::AcikBorc& a : acik) s[y::kova(a.gun)] += a.acik;
    QVector<QVariant> row;
    for (const char* col : {"KOD_ACIKLAMA", "PLASIYER_KODU", "IL", "ILCE", "CARI_KOD", "CARI_ISIM", "KOSUL_KODU"})
      row << val(cari, i, col);
    // The weighted delay fills the VADE column; this order must match the header: VADE, BAKIYE,
    // KILIT, then S1 to S6.
    row << y::ozet(acik, bugun).gecikmeGun << y::kurus(bakiye) << val(cari, i, "KILIT");
    for (int k = 1; k <= 6; ++k) row << y::kurus(s[k]);
    rows->addRow(row);
  }
  return rows;
}

// ---- cheques and bonds not yet collected ----
constexpr const char* kCekSql =
    "SELECT EVRAK_TIPI, EVRAKNO, VADETARIH, ASIL_BORCLU, TUTAR, EVRAK_BILGI, CIRO_TARIH, CIRO_ISIM, SERINO"
    " FROM TBLCEK WHERE CARI_KOD = :KOD AND TAHSIL = 0";

// Only documents with TAHSIL = 0, in due-date then entry order.
db::RowSetPtr cekSenet(ProcContext& c) {
  return c.select(QString::fromUtf8(kCekSql) + QStringLiteral(" ORDER BY VADETARIH, INC_KEY_NUMBER"),
                  {{"KOD", c.str("CARIKOD")}});
}

db::RowSetPtr cekSenetBugun(ProcContext& c) {
  // The extra filter and ORDER BY are appended after kCekSql's WHERE, so that query must end in
  // its WHERE clause. Today is compared as ISO text.
  return c.select(QString::fromUtf8(kCekSql) + QStringLiteral(" AND VADETARIH = :BUGUN ORDER BY INC_KEY_NUMBER"),
                  {{"KOD", c.str("CARIKOD")}, {"BUGUN", iso(QDate::currentDate())}});
}

// BA/BS: per customer and month, the invoices that reach the reporting limit of 5.000 TL;
// sales invoices are BS, return invoices BA. CARIKOD null: every customer.
db::RowSetPtr babs(ProcContext& c) {
  // The raw CARIKOD is bound, so null selects every customer while an empty string matches only an
  // empty code. The month is the first seven characters of TARIH. The 5000 limit applies to the
  // sum of debits and credits per customer, month and type.
  return c.select(QStringLiteral(
                      "SELECT c.CARI_KOD AS CARI_KODU, c.CARI_ISIM AS CARI_ISIM, c.VERGI_DAIRESI AS vergi_dairesi,"
                      "  c.VERGI_NO AS vergi_no, substr(h.TARIH, 1, 7) AS AY, COUNT(*) AS BELGE_ADEDI,"
                      "  CASE h.HKA WHEN 'C' THEN 'BA' ELSE 'BS' END AS TIP,"
                      "  ROUND(SUM(IFNULL(h.BORC, 0) + IFNULL(h.ALACAK, 0)), 2) AS NETTOPLAM"
                      " FROM TBLCAHAR h JOIN tb_carisabit c ON c.CARI_KOD = h.CARI_KOD"
                      " WHERE h.HKA IN ('B', 'C') AND (:KOD IS NULL OR h.CARI_KOD = :KOD)"
                      " GROUP BY c.CARI_KOD, substr(h.TARIH, 1, 7), CASE h.HKA WHEN 'C' THEN 'BA' ELSE 'BS' END"
                      " HAVING SUM(IFNULL(h.BORC, 0) + IFNULL(h.ALACAK, 0)) >= 5000"
                      " ORDER BY c.CARI_KOD, AY DESC, TIP"),
                  {{"KOD", c.in("CARIKOD")}});
}

db::RowSetPtr bankaBilgileri(ProcContext& c) {
  return c.select(QStringLiteral("SELECT banka_adi, subesi, hesap_no, iban_no, aciklama FROM TB_BANKA ORDER BY SIRA"));
}

db::RowSetPtr puan(ProcContext& c) {
  // rowid breaks ties between entries on the same date, so the order is repeatable.
  return c.select(QStringLiteral("SELECT TARIH, BELGE_NO, ACIKLAMA, PUAN FROM TB_PUAN WHERE CARI_KOD = :KOD"
                                 " ORDER BY TARIH, rowid"),
                  {{"KOD", c.str("CARIKOD")}});
}

}  // namespace

// Each entry gives the procedure name, its parameters and the handler; entries marked pdOutput are
// the values the handler fills with setOut.
void registerAccountProcs(ProcRegistry& r) {
  using db::ftDate;
  using db::ftFloat;
  using db::ftInteger;
  using db::ftString;
  using db::pdOutput;
  r.add({"ap_CariHareket", {"CARIKOD", {"TBORC", ftFloat, pdOutput}, {"TALACAK", ftFloat, pdOutput}}, cariHareket});
  r.add({"ap_CariHareketDokumu",
         {"CARIKOD", {"TBORC", ftFloat, pdOutput}, {"TALACAK", ftFloat, pdOutput}, {"CARIISIM", ftString, pdOutput},
          {"CARIADRES", ftString, pdOutput}, {"CARIL", ftString, pdOutput}, {"CARIILCE", ftString, pdOutput},
          {"CARITEL", ftString, pdOutput}},
         cariHareketDokumu});
  r.add({"ap_OncekiSeneCariHareket", {"CARIKOD"}, oncekiSeneHareket});
  r.add({"ap_OncekiSeneCariToplam", {"CARIKOD"}, oncekiSeneToplam});
  r.add({"ap_GetAylikBorc", {"CARIKOD"}, aylikBorc});
  r.add({"ap_GetYaslandirma",
         {"CARIKOD", {"GECIKMEGUN", ftInteger, pdOutput}, {"ODEMEVADE", ftDate, pdOutput}, {"CARIISIM", ftString, pdOutput},
          {"CARIADRES", ftString, pdOutput}, {"CARIL", ftString, pdOutput}, {"CARIILCE", ftString, pdOutput},
          {"CARITEL", ftString, pdOutput}, {"CARIKOSULKOD", ftString, pdOutput}},
         getYaslandirma});
  r.add({"ap_VadeKontrolSistemi", {"CARIKOD", {"VADE", ftInteger}}, vadeKontrol});
  r.add({"ap_CekSenet", {"CARIKOD"}, cekSenet});
  r.add({"ap_CekSenet_BuGun", {"CARIKOD"}, cekSenetBugun});
  // PLASIYERKODU may be null or empty to list every salesman's customers.
  r.add({"ap_BolgeYaslandirmaListesi", {"PLASIYERKODU"}, bolgeYaslandirma});
  r.add({"ap_BABS", {"CARIKOD"}, babs});
  r.add({"ap_BankaBilgileri", {}, bankaBilgileri});
  r.add({"ap_Puan", {"CARIKOD"}, puan});
}

}  // namespace standin
