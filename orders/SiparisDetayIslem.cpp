/*
 * Implements the window-free rules: plain calculations (discount multiplier, grade letter,
 * totals), checking of the line dialog's boxes, and the reads and writes made through db::Query on
 * the shared connection. Each of the five writes runs one conditional statement and, when it
 * reports zero changed rows, asks engel why; engel asks yazmaEngeli for the order and user and
 * turns the answer into a YazmaSonucu message. Reads and most writes let db::DbError through;
 * satirGuncelle catches it, and siparisIptal catches it only to retry with a second statement.
 */
#include "orders/SiparisDetayIslem.h"

#include "core/SunucuNesnesi.h"
#include "core/db/DbError.h"
#include "core/db/Query.h"
#include "orders/DetaySql.h"
#include "ui/common/Formats.h"

#include <QLocale>
#include <cmath>

namespace siparis {

// ---------------------------------------------------------------- plain calculations

QString genelCarpanMetni(double isk1o, double isk2o, double isk3o) {
  // The discounts compound rather than add: 10, 20 and 0 give 0.9 * 0.8 * 1 = 0.72, a 28% cut, not
  // 30%.
  const double f = (1 - isk1o / 100) * (1 - isk2o / 100) * (1 - isk3o / 100);
  // The general number format of the C locale already writes '.'; the replacement keeps the text
  // a valid SQL number whatever the locale's habit.
  return QString::number(f, 'g', 15).replace(QLatin1Char(','), QLatin1Char('.'));
}

// Each bound is inclusive: 5 gives "G", 5.01 gives "F", 30 gives "B" and 30.01 gives "A".
QString puanHarfi(double p) {
  if (p <= 0) return QStringLiteral("H");
  if (p <= 5) return QStringLiteral("G");
  if (p <= 10) return QStringLiteral("F");
  if (p <= 15) return QStringLiteral("E");
  if (p <= 20) return QStringLiteral("D");
  if (p <= 25) return QStringLiteral("C");
  if (p <= 30) return QStringLiteral("B");
  return QStringLiteral("A");
}

QString karPuani(double netToplam, double alisToplam, bool alisFiyatiEksik) {
  // Written as !(net > 0) so that a NaN net total is refused too; the division below therefore
  // never divides by zero. Example: net 1000 and purchase 800 give (200 * 100) / 1000 = 20, so the
  // grade is "D".
  if (alisFiyatiEksik || !(netToplam > 0) || !std::isfinite(alisToplam)) return {};
  return puanHarfi((netToplam - alisToplam) * 100 / netToplam);
}

Toplamlar toplamlariHesapla(double brut, double iskonto, double kdv, double satirIskonto, double isk1o,
                            double isk2o, double isk3o) {
  Toplamlar t;
  t.brutToplam = brut;
  t.kdv = kdv;
  // The grand total is VAT plus gross minus the statement's discount: brut 1000, iskonto 100 and
  // kdv 180 give 1080.
  t.genelToplam = kdv + (brut - iskonto);
  t.iskonto = iskonto;
  const double s = brut - satirIskonto;  // after the six line discounts
  // Each general discount is taken from what the earlier ones left. With s = 1000 and 10, 20 and 5
  // percent, the amounts are 100, then 20% of 900 = 180, then 5% of 720 = 36.
  t.genelIsk1t = isk1o / 100 * s;
  t.genelIsk2t = isk2o / 100 * (s - t.genelIsk1t);
  t.genelIsk3t = isk3o / 100 * (s - t.genelIsk1t - t.genelIsk2t);
  return t;
}

// ---------------------------------------------------------------- the line dialog's input

QString kutuMetni(double v) {
  // The Turkish locale writes '.' as its thousands separator, so it is dropped: 1234.5 becomes
  // "1.234,5" and then "1234,5".
  return QLocale(QLocale::Turkish, QLocale::Turkey).toString(v, 'g', 15).remove(QLatin1Char('.'));
}

namespace {

// A box's number, or the reason it is none.
std::optional<double> sayi(const QString& metin, QString& hata) {
  // The checks run in order: empty, then not a number, then negative. Only the first failure is
  // reported.
  const QString t = metin.trimmed();
  if (t.isEmpty()) {
    hata = QStringLiteral("Boş bırakılamaz.");
    return std::nullopt;
  }
  const auto v = fmt::parseNumber(t);
  if (!v) {
    hata = QStringLiteral("Sayı giriniz (ondalık ayırıcı virgül).");
    return std::nullopt;
  }
  if (*v < 0) {
    hata = QStringLiteral("Negatif değer girilemez.");
    return std::nullopt;
  }
  return v;
}

}  // namespace

SatirGirdisi satirGirdisiOku(const SatirDegerleri& onceki, const QString& miktar, const std::array<QString, 6>& isk) {
  SatirGirdisi g;
  SatirDegerleri d = onceki;
  QString hata;
  // The box is compared with the text it was filled with. If the user types the same value in
  // another form, such as "2,0" for "2", the box is parsed again.
  if (miktar.trimmed() != kutuMetni(onceki.miktar)) {
    const auto m = sayi(miktar, hata);
    // sayi has already refused negative numbers, so this rejects only 0 and fractions such as 2,5.
    if (m && (*m == 0 || std::floor(*m) != *m)) hata = QStringLiteral("Tam sayı ve sıfırdan büyük olmalıdır.");
    if (!hata.isEmpty()) {
      g.mesaj = QStringLiteral("Miktar : ") + hata;
      g.kutu = 0;
      return g;
    }
    // Reaching this line means hata stayed empty, so m holds a value. Each error returns at once,
    // so the shared hata is still empty at every later check.
    d.miktar = *m;
  }
  for (int i = 0; i < 6; ++i) {
    if (isk[i].trimmed() == kutuMetni(onceki.isk[i])) continue;  // untouched: the value stays exact
    const auto v = sayi(isk[i], hata);
    // 100 itself is allowed; 100,5 is refused.
    if (v && *v > 100) hata = QStringLiteral("100'den büyük olamaz.");
    if (!hata.isEmpty()) {
      g.mesaj = QStringLiteral("İsk %1 : ").arg(i + 1) + hata;
      g.kutu = i + 1;
      return g;
    }
    d.isk[i] = *v;
  }
  g.degerler = d;
  return g;
}

// ---------------------------------------------------------------- the order

SiparisBasligi::SiparisBasligi(QVariantMap degerler) {
  // Keys are upper-cased so that deger's upper-cased lookup matches any letter case. Two columns
  // that differ only in case end up as one key, and one value overwrites the other.
  for (auto it = degerler.cbegin(); it != degerler.cend(); ++it) m_degerler.insert(it.key().toUpper(), it.value());
}
QString SiparisBasligi::str(const QString& kolon) const { return db::value::str(deger(kolon)); }
double SiparisBasligi::real(const QString& kolon) const { return db::value::real(deger(kolon)); }
int SiparisBasligi::integer(const QString& kolon) const { return db::value::integer(deger(kolon)); }

SiparisDetayIslem::SiparisDetayIslem(db::Connection& conn, QString kullanici)
    : m_conn(conn), m_kullanici(std::move(kullanici)) {}

SiparisBasligi SiparisDetayIslem::baslikOku(int siparisNo) {
  db::Query q(m_conn, sql::detay::Baslik);
  q.bind("siparis_no", siparisNo);
  q.open();
  // With no row, the result is an empty header whose bos() is true.
  if (!q.next()) return {};
  QVariantMap m;
  for (const QString& kolon : q.rowSet()->columns()) m.insert(kolon, q.value(kolon));
  return SiparisBasligi(m);
}

db::RowSetPtr SiparisDetayIslem::kalemleriOku(int siparisNo) {
  db::Query q(m_conn, sql::detay::Kalemler);
  q.bind("siparis_no", siparisNo);
  q.open();
  db::RowSetPtr rows = q.rowSet();
  // A null row set is returned unchanged; otherwise every row is fetched before the query goes out
  // of scope.
  if (rows) rows->fetchAll();
  return rows;
}

Bakiye SiparisDetayIslem::bakiyeOku(const QString& kayitCariKodu) {
  db::Query q(m_conn, sql::detay::Bakiye);
  q.bind("cari_kod", kayitCariKodu);
  q.open();
  Bakiye b;
  // With no row, all three figures stay 0.
  if (q.next()) {
    b.borc = q.real("TBORC");
    b.alacak = q.real("TALACAK");
    // Only the size of the balance is kept: borc 500 and alacak 800 give 300. Callers compare borc
    // and alacak to tell which side it is on.
    b.bakiye = std::abs(b.borc - b.alacak);
  }
  return b;
}

QString SiparisDetayIslem::karPuaniOku(int siparisNo) {
  double net = 0, alis = 0;
  {
    db::Query q(m_conn, sql::detay::KarPuani);
    q.bind("siparis_no", siparisNo);
    q.open();
    // With no row there is no grade at all, which is an empty string and not "H".
    if (!q.next()) return {};
    net = q.real("nettoplam");
    alis = q.real("alistoplam");
  }
  db::Query e(m_conn, sql::detay::AlisFiyatiEksik);
  e.bind("siparis_no", siparisNo);
  e.open();
  // A missing row counts as no line lacking a purchase price.
  const bool eksik = e.next() && e.integer("eksik") > 0;
  return karPuani(net, alis, eksik);
}

db::RowSetPtr SiparisDetayIslem::plasiyerleriOku() {
  db::Query q(m_conn, sql::detay::Plasiyerler);
  q.open();
  db::RowSetPtr rows = q.rowSet();
  if (rows) rows->fetchAll();
  return rows;
}

YazmaSonucu SiparisDetayIslem::engel(int siparisNo, bool satir) {
  const YazmaDurumu d = yazmaEngeli(m_conn, siparisNo, m_kullanici);
  if (d.engel != Engel::Yok) return {YazmaSonucu::Engellendi, engelMesaji(d)};
  if (satir) return {YazmaSonucu::SatirYok, QString::fromUtf8(kSatirBulunamadi)};
  return {};
}

YazmaSonucu SiparisDetayIslem::toplamlariYaz(const SiparisBasligi& b) {
  const int no = b.integer("siparis_no");
  const double o1 = b.real("genel_isk1o"), o2 = b.real("genel_isk2o"), o3 = b.real("genel_isk3o");
  Toplamlar t;
  {
    db::Query q(m_conn, sql::detay::Toplamlar);
    // The multiplier goes through its text form and is bound as a double, for example 0.72.
    q.bind("F", genelCarpanMetni(o1, o2, o3).toDouble());
    q.bind("cari_kodu", b.str("cari_kodu"));
    q.bind("siparis_no", no);
    q.open();
    // With no row, every field of t stays 0, and those zeros are what gets written.
    if (q.next())
      t = toplamlariHesapla(q.real("Bruttutar"), q.real("iskonto"), q.real("kdv"), q.real("satiriskonto"), o1, o2,
                            o3);
  }
  db::Query u(m_conn, sql::detay::ToplamYaz);
  u.bind("brut_toplam", t.brutToplam)
      .bind("kdv", t.kdv)
      .bind("genel_toplam", t.genelToplam)
      .bind("iskonto", t.iskonto)
      .bind("genel_isk1t", t.genelIsk1t)
      .bind("genel_isk2t", t.genelIsk2t)
      .bind("genel_isk3t", t.genelIsk3t)
      .bind("siparis_no", no)
      .bind("kullanici", m_kullanici);
  if (u.exec() == 0) return engel(no, false);
  return {};
}

YazmaSonucu SiparisDetayIslem::satirGuncelle(int siparisNo, int inckeyno, const SatirDegerleri& d) {
  int degisen = 0;
  try {
    std::optional<db::Transaction> tr;
    // A transaction is opened and committed here only when the caller has none open. If DbError is
    // thrown, tr leaves scope without a commit.
    if (!m_conn.inTransaction()) tr.emplace(m_conn);
    db::Query q(m_conn, sql::detay::SatirGuncelle);
    q.bind("miktar", d.miktar);
    for (int i = 0; i < 6; ++i) q.bind(QStringLiteral("ISK%1").arg(i + 1), d.isk[i]);
    q.bind("inckeyno", inckeyno).bind("kullanici", m_kullanici);
    degisen = q.exec();
    if (tr) tr->commit();
  } catch (const db::DbError&) {
    return {YazmaSonucu::Engellendi, QString::fromUtf8(kIslemTamamlanamadi)};
  }
  // If the order is still writable, a zero count means the line is gone, so the result is
  // SatirYok.
  if (degisen == 0) return engel(siparisNo, true);
  return {};
}

YazmaSonucu SiparisDetayIslem::satirSil(int siparisNo, int inckeyno) {
  db::Query q(m_conn, sql::detay::SatirSil);
  q.bind("inckeyno", inckeyno).bind("kullanici", m_kullanici);
  // Unlike satirGuncelle, a DbError here reaches the caller.
  if (q.exec() == 0) return engel(siparisNo, true);
  return {};
}

YazmaSonucu SiparisDetayIslem::siparisIptal(int siparisNo) {
  int degisen = 0;
  try {
    db::Query q(m_conn, sql::detay::SiparisIptal);
    q.bind("IPTAL_EDEN", m_kullanici).bind("siparis_no", siparisNo).bind("kullanici", m_kullanici);
    degisen = q.exec();
  } catch (const db::DbError& e) {
    // The error is rethrown unless it names IPTAL_EDEN or IPTAL_TARIH as a missing object. In that
    // case the second statement runs with ONAYLAYAN instead, and a failure there propagates.
    if (sunucu::eksikNesne(e, QStringLiteral("IPTAL_EDEN")).isEmpty() &&
        sunucu::eksikNesne(e, QStringLiteral("IPTAL_TARIH")).isEmpty())
      throw;
    db::Query q(m_conn, sql::detay::SiparisIptalSozlesme);
    q.bind("ONAYLAYAN", m_kullanici).bind("siparis_no", siparisNo).bind("kullanici", m_kullanici);
    degisen = q.exec();
  }
  if (degisen == 0) {
    YazmaSonucu s = engel(siparisNo, false);
    // If the order is writable but nothing changed, the result is reported as Engellendi with the
    // not-found message.
    if (s.tamam()) s = {YazmaSonucu::Engellendi, engelMesaji({Engel::Bulunamadi, {}})};
    return s;
  }
  return {};
}

YazmaSonucu SiparisDetayIslem::muhasebeOnayla(int siparisNo) {
  db::Query q(m_conn, sql::detay::MuhasebeOnay);
  q.bind("onaylayan", m_kullanici).bind("siparis_no", siparisNo).bind("kullanici", m_kullanici);
  // A zero count first asks engel whether the order is still writable for this user.
  if (q.exec() == 0) {
    YazmaSonucu s = engel(siparisNo, false);
    // Writable, yet nothing changed: someone approved it meanwhile.
    if (s.tamam()) s = {YazmaSonucu::Engellendi, QStringLiteral("Siparişin muhasebe onayı verilmiş.")};
    return s;
  }
  return {};
}

}  // namespace siparis
