/*
 * Reads one invoice or dispatch note for the detail window and prints it. FaturaOku runs three
 * statements in turn on one connection, reading each result to the end before the next one opens.
 * The header comes first; only when it is found are the lines and the extra notes read, keyed by
 * FTIRSIP and the branch code taken from the header. The lines gain an ISK1 column computed from
 * STHAR_SATISK. FaturaRaporu fills the printed form from these sets, and EBelgeAdresiGetir turns a
 * document's UUID and type into a portal address.
 */
#include "account/FaturaDetay.h"

#include "account/AccountSql.h"
#include "account/Adresler.h"
#include "core/Utilities.h"
#include "core/db/Query.h"

namespace {

// The lines as read, with ISK1 (the first discount as a percent) after the server's columns.
db::RowSetPtr iskontoluSatirlar(const db::RowSetPtr& kaynak) {
  // Read fully so that fetchedCount covers every row before copying.
  kaynak->fetchAll();
  QStringList kolonlar = kaynak->columns();
  kolonlar << QStringLiteral("ISK1");
  auto out = std::make_shared<db::MemoryRowSet>(kolonlar);
  const int isk = kaynak->columnIndex(QStringLiteral("STHAR_SATISK"));
  for (int r = 0; r < kaynak->fetchedCount(); ++r) {
    QVector<QVariant> satir;
    satir.reserve(kolonlar.size());
    for (int c = 0; c < kaynak->columnCount(); ++c) satir << kaynak->value(r, c);
    satir << IlkIskontoYuzde(db::value::real(kaynak->value(r, isk)));
    out->addRow(satir);
  }
  out->fetchAll();
  return out;
}

db::RowSetPtr tumu(db::Query& q) {
  db::RowSetPtr r = q.rowSet();
  r->fetchAll();  // one statement at a time on the connection: read to the end before the next
  return r;
}

}  // namespace

// Maps FTIRSIP 1 to 4 onto GCKOD and BGTIP: 1 gives C/F, 2 gives G/F, 3 gives C/I and 4 gives G/I.
// Any other value gives empty codes, which are bound to the line query as they are.
SatirTuru FaturaSatirTuru(const QString& ftirsip) {
  const QString k = ftirsip.trimmed();
  if (k == QLatin1String("1")) return {QStringLiteral("C"), QStringLiteral("F")};
  if (k == QLatin1String("2")) return {QStringLiteral("G"), QStringLiteral("F")};
  if (k == QLatin1String("3")) return {QStringLiteral("C"), QStringLiteral("I")};
  if (k == QLatin1String("4")) return {QStringLiteral("G"), QStringLiteral("I")};
  return {};
}

double IlkIskontoYuzde(double sthar_satisk) { return sthar_satisk * kIlkIskontoOlcegi; }

QString FaturaTipiMetni(int tipi) {
  switch (tipi) {
    case 1: return QStringLiteral("Kapalı");
    case 2: return QStringLiteral("Açık");
    case 3: return QStringLiteral("Muhtelif");
    case 4: return QStringLiteral("İade");
    case 5: return QStringLiteral("Zayi İade");
    default: return QString();
  }
}

// Keeps the last six characters, so "ABC1234567" gives "234567". A number of six characters or
// fewer is kept whole.
QString KargoNumarasi(const QString& faturaNo) { return faturaNo.size() <= 6 ? faturaNo : faturaNo.right(6); }

QVariant FaturaDetayi::alan(const QString& kolon) const {
  // Before a header is found, every column reads as a null value.
  if (!bulundu()) return {};
  return ust->value(0, ust->columnIndex(kolon));
}

QString FaturaDetayi::ekMetin(const QString& kolon) const {
  // A missing or empty notes set gives empty text for every column.
  if (!ek || ek->fetchedCount() == 0) return QString();
  return db::value::str(ek->value(0, ek->columnIndex(kolon)));
}

bool FaturaDetayi::eBelgeVar() const {
  // An e-document exists only for a found header with EBELGEMI above zero and FTIRSIP equal to 1.
  return bulundu() && tutar(QStringLiteral("EBELGEMI")) > 0 && metin(QStringLiteral("FTIRSIP")).trimmed() == QLatin1String("1");
}

FaturaDetayi FaturaOku(db::Connection& conn, const FaturaAnahtari& a) {
  FaturaDetayi f;
  {
    db::Query q(conn, sql::account::Fatura);
    q.bind(QStringLiteral("NO"), a.faturaNo).bind(QStringLiteral("KOD"), a.cariKodu);
    // The day is bound as a half-open range from day D inclusive to D+1 exclusive, so a header
    // whose date carries a time of day still matches.
    q.bind(QStringLiteral("TARIH"), a.tarih).bind(QStringLiteral("TARIH2"), a.tarih.addDays(1));
    q.open();
    f.ust = tumu(q);
  }
  // Without a header, the lines and notes are not queried and stay null.
  if (!f.bulundu()) return f;

  const QString ftirsip = f.metin(QStringLiteral("FTIRSIP")).trimmed();
  const SatirTuru tur = FaturaSatirTuru(ftirsip);
  // The header's branch code keys both the lines query and the notes query.
  const int sube = db::value::integer(f.alan(QStringLiteral("SUBE_KODU")));
  {
    db::Query q(conn, sql::account::FaturaSatir);
    q.bind(QStringLiteral("FATIRS_NO"), a.faturaNo).bind(QStringLiteral("FTIRSIP"), ftirsip);
    q.bind(QStringLiteral("CARIKOD"), a.cariKodu).bind(QStringLiteral("GCKOD"), tur.gckod);
    q.bind(QStringLiteral("BGTIP"), tur.bgtip).bind(QStringLiteral("SUBEKODU"), sube);
    q.open();
    f.satirlar = iskontoluSatirlar(q.rowSet());
  }
  {
    db::Query q(conn, sql::account::FaturaEk);
    q.bind(QStringLiteral("SUBE_KODU"), sube).bind(QStringLiteral("FKOD"), ftirsip);
    q.bind(QStringLiteral("FATIRSNO"), a.faturaNo).bind(QStringLiteral("CKOD"), a.cariKodu);
    q.open();
    f.ek = tumu(q);
  }
  return f;
}

// The general total in words, after the fixed "YALNIZ : " prefix.
QString YaziIle(double genelToplam) { return QStringLiteral("YALNIZ : ") + TutarYaziIle(0, genelToplam); }

report::Report FaturaRaporu(const FaturaDetayi& f) {
  report::Report r(QStringLiteral(":/reports/Fatura.html"));
  r.setDataSet(QStringLiteral("frxSiparis"), f.ust);
  r.setDataSet(QStringLiteral("frxSiparisDetay"), f.satirlar);
  r.setVariable(QStringLiteral("YaziIle"), YaziIle(f.tutar(QStringLiteral("GENELTOPLAM"))));
  // The rates of the general discounts print between their label and the colon.
  for (const char* k : {"GEN_ISK1O", "GEN_ISK2O", "GEN_ISK3O"})
    r.setVariable(QString::fromLatin1(k), f.tutar(QString::fromLatin1(k)));
  for (const char* k : {"CARI_KOD", "CARI_ISIM", "ADRES1", "IL", "ILCE", "FATIRS_NO"})
    r.setVariable(QString::fromLatin1(k), f.metin(QString::fromLatin1(k)));
  r.setVariable(QStringLiteral("TARIH"), db::value::date(f.alan(QStringLiteral("TARIH"))));
  for (const char* k : {"BRUTTUTAR", "SAT_ISKT", "GEN_ISK1T", "GEN_ISK2T", "GEN_ISK3T", "KDV", "GENELTOPLAM"})
    r.setVariable(QString::fromLatin1(k), f.tutar(QString::fromLatin1(k)));
  r.setVariable(QStringLiteral("ARATOPLAM"), f.araToplam());
  r.pageFooter = QStringLiteral("P09-FROI                                        Sayfa %1 / %2");
  return r;
}

std::optional<QUrl> EBelgeAdresiGetir(db::Connection& conn, const QString& faturaNo, const QString& musteriId,
                                      const QString& portal) {
  db::Query q(conn, sql::account::EBelgeBilgi);
  q.bind(QStringLiteral("BELGENO"), faturaNo);
  q.open();
  // No row from ap_eBelgeBilgi, or a blank UUID, gives no address.
  if (!q.next()) return std::nullopt;
  const QString uuid = q.str(QStringLiteral("UUID")), tip = q.str(QStringLiteral("TIP"));
  if (uuid.trimmed().isEmpty()) return std::nullopt;
  // The result can still be an invalid URL when the portal setting is not an http(s) address.
  return EBelgeAdresi(musteriId, uuid, tip, portal);
}
