/*
 * Holds one customer-and-day visit and its collections. ac reads the visit row, or starts a new
 * one in memory, and then the collection rows. The setters flag changes, and ziyaretKaydet inserts
 * or updates the visit. Each collection insert or delete goes to the database at once and reloads
 * the list. adet and tahsilatSil treat the list as empty until ac has loaded it. TahsilatOzetle
 * sums a collection row set through VadeOrtalamasi.
 */
#include "account/Tahsilat.h"

#include "account/AccountSql.h"
#include "account/VadeHesabi.h"
#include "core/db/Query.h"

QStringList TahsilatSekilleri() {
  return {QStringLiteral("Nakit"),   QStringLiteral("Çek"),     QStringLiteral("Senet"),
          QStringLiteral("Havale"),  QStringLiteral("K.Kartı"), QStringLiteral("Taksitli K.Kartı"),
          QStringLiteral("Virman")};
}

// Only these two forms keep a typed due date in tahsilatKaydet; every other form is booked on the
// window's day.
bool VadeliSekil(const QString& sekil) { return sekil == QStringLiteral("Çek") || sekil == QLatin1String("Senet"); }

TahsilatOzeti TahsilatOzetle(const db::RowSetPtr& t, const QDate& bugun) {
  TahsilatOzeti o;
  if (!t) return o;
  VadeOrtalamasi ort;
  const int vade = t->columnIndex(QStringLiteral("TL_VADE")), miktar = t->columnIndex(QStringLiteral("TL_MIKTAR"));
  for (int r = 0; r < t->fetchedCount(); ++r) {
    const double tutar = db::value::real(t->value(r, miktar));
    // Days are counted from bugun. For example, 100 due in 10 days and 300 due in 30 days give
    // (100·10 + 300·30) / 400 = 25 days, so the average is bugun plus 25.
    ort.ekle(VadeGunu(bugun, db::value::date(t->value(r, vade))), tutar);
  }
  o.adet = t->fetchedCount();
  o.toplam = ort.toplam();
  // With no rows, or amounts adding up to 0, ortalamaVade stays empty.
  if (const auto gun = ort.ortalamaGun()) o.ortalamaVade = bugun.addDays(*gun);
  return o;
}

ZiyaretTahsilat::ZiyaretTahsilat(db::Connection& conn, QString cariKod, QDate gun, QString kaydeden)
    : m_conn(conn), m_cari(std::move(cariKod)), m_kaydeden(std::move(kaydeden)), m_gun(gun) {}

void ZiyaretTahsilat::ac() {
  {
    db::Query q(m_conn, sql::account::Ziyaret);
    q.bind(QStringLiteral("cari_kod"), m_cari).bind(QStringLiteral("tarih"), m_gun);
    q.open();
    if (q.next()) {
      m_yeni = false;
      m_giris = q.dateTime(QStringLiteral("giristarih"));
      m_cikis = q.dateTime(QStringLiteral("cikistarih"));
      m_notlar = q.str(QStringLiteral("notlar"));
    } else {
      // A new visit of the window's day, saved only at the close.
      m_yeni = true;
      // Both times start at now; only the exit time can be changed later, through setCikisTarihi.
      m_giris = m_cikis = QDateTime::currentDateTime();
      m_notlar.clear();
    }
    // Drains the remaining visit rows before the collection query runs on the same connection.
    q.rowSet()->fetchAll();
  }
  m_degisti = false;
  tahsilatlariYukle();
}

void ZiyaretTahsilat::tahsilatlariYukle() {
  db::Query q(m_conn, sql::account::Tahsilatlar);
  q.bind(QStringLiteral("CARIKOD"), m_cari).bind(QStringLiteral("TARIH"), m_gun);
  q.open();
  m_tahsilatlar = q.rowSet();
  m_tahsilatlar->fetchAll();
}

void ZiyaretTahsilat::setCikisTarihi(const QDateTime& t) {
  // The window shows minutes: the same minute is no change.
  const QString dakika = QStringLiteral("yyyyMMddHHmm");
  // For example, 14:05:10 against a stored 14:05:59 counts as no change, and m_degisti keeps its
  // value.
  if (t.toString(dakika) == m_cikis.toString(dakika)) return;
  m_cikis = t;
  m_degisti = true;
}

void ZiyaretTahsilat::setNotlar(const QString& n) {
  if (n == m_notlar) return;
  m_notlar = n;
  m_degisti = true;
}

void ZiyaretTahsilat::ziyaretKaydet() {
  if (m_yeni) {
    db::Query q(m_conn, sql::account::ZiyaretEkle);
    q.bind(QStringLiteral("cari_kod"), m_cari).bind(QStringLiteral("tarih"), m_gun);
    q.bind(QStringLiteral("giristarih"), m_giris).bind(QStringLiteral("cikistarih"), m_cikis);
    q.bind(QStringLiteral("notlar"), m_notlar);
    q.exec();
    // Once inserted, the row exists, so later saves take the update branch and only when something
    // has changed.
    m_yeni = false;
  } else if (m_degisti) {
    db::Query q(m_conn, sql::account::ZiyaretGuncelle);
    q.bind(QStringLiteral("cikistarih"), m_cikis).bind(QStringLiteral("notlar"), m_notlar);
    q.bind(QStringLiteral("cari_kod"), m_cari).bind(QStringLiteral("tarih"), m_gun);
    q.exec();
  }
  m_degisti = false;
}

void ZiyaretTahsilat::tahsilatKaydet(const TahsilatGirisi& g) {
  db::Query q(m_conn, sql::account::TahsilatEkle);
  q.bind(QStringLiteral("CARIKOD"), m_cari).bind(QStringLiteral("TARIH"), m_gun);
  q.bind(QStringLiteral("TAHSILATSEKLI"), g.sekil);
  // A 'Havale' with a typed date, or a 'Çek' without one, falls due on m_gun.
  q.bind(QStringLiteral("VADE"), VadeliSekil(g.sekil) && g.vade.isValid() ? g.vade : m_gun);
  q.bind(QStringLiteral("MIKTAR"), g.tutar).bind(QStringLiteral("NOT"), g.notlar);
  q.bind(QStringLiteral("KAYDEDEN"), m_kaydeden);
  q.exec();
  tahsilatlariYukle();
}

ZiyaretTahsilat::Silme ZiyaretTahsilat::tahsilatSil(int satir) {
  if (!m_tahsilatlar || satir < 0 || satir >= m_tahsilatlar->fetchedCount()) return Silme::Yok;
  auto deger = [&](const char* k) { return m_tahsilatlar->value(satir, m_tahsilatlar->columnIndex(QString::fromLatin1(k))); };
  // The owner is compared case-insensitively with blanks trimmed; on a mismatch the method returns
  // without reaching the server.
  if (db::value::str(deger("TL_KAYDEDEN")).trimmed().compare(m_kaydeden.trimmed(), Qt::CaseInsensitive) != 0)
    return Silme::BaskasininKaydi;
  db::Query q(m_conn, sql::account::TahsilatSil);
  q.bind(QStringLiteral("inckeyno"), db::value::int64(deger("TL_INCKEYNO")));
  q.bind(QStringLiteral("kaydeden"), m_kaydeden).bind(QStringLiteral("tarih"), m_gun);
  const int n = q.exec();
  tahsilatlariYukle();
  // Zero affected rows is reported as someone else's record; the list is reloaded in either case.
  return n > 0 ? Silme::Silindi : Silme::BaskasininKaydi;
}
