// The print job: a saved document as the ERP's form, through the program's report facility.
#include "core/db/DbError.h"
#include "core/db/Query.h"
#include "orders/erp/ErpAriza.h"
#include "orders/erp/ErpSql.h"
#include "orders/erp/NetOpenX.h"
#include "ui/common/report/ReportOutput.h"

#include <QDir>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRegularExpression>

namespace erp {

IBasim::IBasim(ISirket& sirket)
    : m_sirket(sirket), m_klasor(QDir::temp().filePath(QStringLiteral("KavlenaBasim"))) {}
IBasim::~IBasim() = default;

void IBasim::yazdir(BelgeTipi tip, const QString& belgeNo, const QString& cariKod) {
  ariza::tetikle(ArizaNoktasi::Basim);
  db::Connection& c = m_sirket.baglanti();
  const bool siparis = tip == BelgeTipi::MusteriSiparisi;
  report::Report r(QStringLiteral(":/reports/ErpBelge.html"));
  r.setVariable(QStringLiteral("Baslik"), siparis ? QStringLiteral("SİPARİŞ") : QStringLiteral("İRSALİYE"));
  try {
    // The header and line statements are picked by document kind. Both are keyed by number and
    // customer, so a number reused by another customer is not found.
    db::Query ust(c, siparis ? sql::erp::BasimSiparisUst : sql::erp::BasimIrsaliyeUst);
    ust.bind(QStringLiteral("FATIRS_NO"), belgeNo);
    ust.bind(QStringLiteral("CARI_KODU"), cariKod);
    ust.open();
    if (!ust.next()) throw NetOpenXHatasi(QStringLiteral("Belge bulunamadı: %1").arg(belgeNo));
    // Every header column becomes a report variable under its own name. TARIH is then set again as
    // a date-time value.
    for (const QString& ad : ust.rowSet()->columns()) r.setVariable(ad, ust.value(ad));
    r.setVariable(QStringLiteral("TARIH"), ust.dateTime(QStringLiteral("TARIH")));
    db::Query kalem(c, siparis ? sql::erp::BasimSiparisKalem : sql::erp::BasimIrsaliyeKalem);
    kalem.bind(QStringLiteral("FATIRS_NO"), belgeNo);
    kalem.bind(QStringLiteral("CARI_KODU"), cariKod);
    kalem.open();
    const db::RowSetPtr rows = kalem.rowSet();
    rows->fetchAll();  // read before the next statement: one active statement per connection
    r.setDataSet(QStringLiteral("kalemler"), rows);
  } catch (const db::DbError& e) {
    throw NetOpenXHatasi(e.message());
  }
  if (!QDir().mkpath(m_klasor)) throw NetOpenXHatasi(QStringLiteral("Klasör oluşturulamadı: %1").arg(m_klasor));
  // The number is the user's text: only letters, digits and '-' go into the file name.
  QString ad = belgeNo;
  // Example: "A/12 3" becomes "A_12_3", so a slash cannot reach another folder.
  ad.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9-]")), QStringLiteral("_"));
  const QString dosya =
      QDir(m_klasor).filePath(QStringLiteral("%1_%2.pdf").arg(siparis ? QStringLiteral("Siparis") : QStringLiteral("Irsaliye"), ad));
  QString hata;
  if (!report::writePdf(r, dosya, &hata)) throw NetOpenXHatasi(hata);
  // The file name is recorded once the PDF exists, before printing. A session without a printer
  // still gets the file through sonBasim().
  m_sonDosya = dosya;
  if (!m_yazici) return;
  const QPrinterInfo yazici = QPrinterInfo::defaultPrinter();
  // When printing is off or there is no default printer, the method returns quietly after the PDF.
  if (yazici.isNull()) return;
  QPrinter printer(yazici, QPrinter::HighResolution);
  report::paint(r, printer);
}

}  // namespace erp
