#pragma once
// One invoice or dispatch note of the ERP as the invoice detail window shows and prints it: the
// header with its customer, the lines with their six discounts, the extra texts and the totals.
// Read-only: nothing here writes.
#include "core/db/RowSet.h"
#include "ui/common/report/Report.h"

#include <QDate>
#include <QString>
#include <QUrl>
#include <optional>

namespace db {
class Connection;
}

// The key the window is opened with.
struct FaturaAnahtari {
  QString faturaNo;  // FATIRS_NO
  QString cariKodu;
  QDate tarih;       // the document's day; a time of day on the stored header does not matter
};

// The line movements of a document kind: GCKOD (in or out) and BGTIP (invoice or dispatch
// line). "1" sales invoice C/F, "2" purchase invoice G/F, "3" sales dispatch note C/I,
// "4" purchase dispatch note G/I; any other kind has none (both empty).
struct SatirTuru {
  QString gckod, bgtip;
};
SatirTuru FaturaSatirTuru(const QString& ftirsip);

// The ERP keeps the first line discount as the percent divided by 100 000; the window and the
// print show it as a percent (0.0002 is 20,00).
inline constexpr double kIlkIskontoOlcegi = 100000.0;
double IlkIskontoYuzde(double sthar_satisk);

// The document type drawn by TIPI: 1 "Kapalı", 2 "Açık", 3 "Muhtelif", 4 "İade", 5 "Zayi İade".
QString FaturaTipiMetni(int tipi);

// The last six characters of the document number (the whole of a shorter one): the shipment
// number at the carrier.
QString KargoNumarasi(const QString& faturaNo);

struct FaturaDetayi {
  db::RowSetPtr ust;      // one row: the header query's columns (TBLFATUIRS.*, the customer, ARATOPLAM, EBELGEMI)
  db::RowSetPtr satirlar; // the lines with the computed ISK1, every row read
  db::RowSetPtr ek;       // ACIK1..ACIK4 (no row when the document has none)

  bool bulundu() const { return ust && ust->fetchedCount() > 0; }
  QVariant alan(const QString& kolon) const;  // a header column; invalid when not found
  QString metin(const QString& kolon) const { return db::value::str(alan(kolon)); }
  double tutar(const QString& kolon) const { return db::value::real(alan(kolon)); }
  QString ekMetin(const QString& kolon) const;
  // "Ara Toplam": the grand total less the VAT.
  double araToplam() const { return tutar(QStringLiteral("GENELTOPLAM")) - tutar(QStringLiteral("KDV")); }
  // An electronic document exists for it and it can be fetched (only sales invoices have one on
  // the portal).
  bool eBelgeVar() const;
};

// Reads the header, then (when there is one) the lines and the extra texts. Throws db::DbError.
FaturaDetayi FaturaOku(db::Connection& conn, const FaturaAnahtari& anahtar);

// The text printed under the lines: "YALNIZ : " and the grand total in words, lira and kuruş.
QString YaziIle(double genelToplam);

// The print on the firm's pre-printed form: data sets frxSiparis (the header) and
// frxSiparisDetay (the lines), the variable YaziIle.
report::Report FaturaRaporu(const FaturaDetayi& f);

// The portal page of the invoice's electronic document (ap_eBelgeBilgi); nothing when the
// server knows none for the number.
std::optional<QUrl> EBelgeAdresiGetir(db::Connection& conn, const QString& faturaNo, const QString& musteriId,
                                      const QString& portal);
