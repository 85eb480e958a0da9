/*
 * Fills the control-sheet report from four reads made in order: the note's header, found by note
 * number and customer, then its lines as the data set "kalem", then the order numbers it delivers,
 * and last the date of the final order in that list. The header read decides success; the later
 * reads only add to the report.
 */
#include "orders/KontrolFisi.h"

#include "core/db/Query.h"
#include "orders/BakiyeSql.h"

#include <QTime>

namespace bakiye {

KontrolFisi::KontrolFisi() : m_rapor(QStringLiteral(":/reports/SiparisKontrolFisi.html")) {}

bool KontrolFisi::hazirla(db::Connection& conn, const QString& no, const QString& cari, const QString& yazdiran) {
  {
    db::Query u(conn, sql::bakiye::KontrolBaslik);
    u.bind(QStringLiteral("FATIRS_NO"), no).bind(QStringLiteral("CARI_KODU"), cari);
    u.open();
    // With no header, false is returned before any report variable is set.
    if (!u.next()) return false;
    for (const char* ad : {"FATIRS_NO", "CARI_KODU", "CARI_ISIM", "CARI_ADRES", "CARI_TEL", "PLASIYER_KODU", "ACIK4",
                           "ACIK8", "ACIK9", "ACIK10"})
      m_rapor.setVariable(QLatin1String(ad), u.str(QLatin1String(ad)));
    m_rapor.setVariable(QStringLiteral("TARIH"), u.date(QStringLiteral("TARIH")));
    m_rapor.setVariable(QStringLiteral("CARI_ILILCE"),
                        u.str(QStringLiteral("CARI_ILCE")) + QStringLiteral(" / ") + u.str(QStringLiteral("CARI_IL")));
  }
  {
    db::Query k(conn, sql::bakiye::KontrolKalemleri);
    k.bind(QStringLiteral("FISNO"), no).bind(QStringLiteral("CARI_KODU"), cari);
    k.open();
    // Every line is fetched before the row set is handed to the report.
    if (const db::RowSetPtr rows = k.rowSet()) rows->fetchAll();
    m_rapor.setDataSet(QStringLiteral("kalem"), k.rowSet());
  }
  QString sonSiparis;
  {
    db::Query s(conn, sql::bakiye::KontrolSiparisleri);
    s.bind(QStringLiteral("FISNO"), no).bind(QStringLiteral("STHAR_CARIKOD"), cari);
    s.open();
    while (s.next()) {
      // Each order number is appended after a blank; the last one read is kept for the date lookup
      // below.
      sonSiparis = s.str(QStringLiteral("STHAR_SIPNUM")).trimmed();
      m_numaralar += QLatin1Char(' ') + sonSiparis;
    }
  }
  // The date is read only when an order number was found; otherwise m_tarih stays as it was.
  if (!sonSiparis.isEmpty()) {
    db::Query t(conn, sql::bakiye::KontrolSiparisTarihi);
    t.bind(QStringLiteral("ENTEGRENO"), sonSiparis);
    t.open();
    if (t.next()) m_tarih = t.dateTime(QStringLiteral("TARIH")).toString(QStringLiteral("dd.MM.yyyy HH:mm:ss"));
  }
  m_rapor.setVariable(QStringLiteral("SiparisNumaralari"), m_numaralar);
  m_rapor.setVariable(QStringLiteral("SiparisTarihi"), m_tarih);
  m_rapor.setVariable(QStringLiteral("Yazdiran"), yazdiran);
  m_rapor.setVariable(QStringLiteral("BasimSaati"), QTime::currentTime().toString(QStringLiteral("hh:mm:ss")));
  return true;
}

}  // namespace bakiye
