/*
 * Implements the ERP objects on a plain database connection. The kernel checks the connection and
 * opens a company after verifying the company name, the user's salted password digest and the
 * user's branch rights. The company then hands out documents, query objects and print jobs bound
 * to it. Each object reaches the database only through ISirket::baglanti(), which throws once the
 * company or its kernel is closed, and its statements run inside erpCagri so database failures
 * surface as NetOpenXHatasi. A document collects a header and lines, can price lines by the
 * customer's condition, totals itself in hesapla() and writes everything in one transaction in
 * kaydet().
 */
#include "orders/erp/NetOpenX.h"

#include "core/SunucuNesnesi.h"
#include "core/db/DbError.h"
#include "core/db/Query.h"
#include "orders/erp/ErpAriza.h"
#include "orders/erp/ErpSql.h"

#include <QCryptographicHash>
#include <algorithm>
#include <optional>

namespace erp {

namespace {

// Runs `f`, turning a database failure into the ERP's own error with the server's text.
template <class F>
auto erpCagri(F&& f) -> decltype(f()) {
  // The return type follows f, so both value-returning and void lambdas fit. Only db::DbError is
  // translated; NetOpenXHatasi and any other exception thrown inside f pass through unchanged.
  try {
    return f();
  } catch (const db::DbError& e) {
    // A table of the program's ERP layer that the server lacks is named, for the administrator.
    if (const QString eksik = sunucu::eksikNesne(e); !eksik.isEmpty())
      throw NetOpenXHatasi(sunucu::eksikNesneMesaji(eksik));
    throw NetOpenXHatasi(e.message());
  }
}

QString ozet(const QString& tuz, const QString& sifre) {
  // Produces the hex SHA-256 of salt followed by password as UTF-8. toHex gives lower case, which
  // is why yeniSirket lowers the stored digest before comparing.
  return QString::fromLatin1(
      QCryptographicHash::hash((tuz + sifre).toUtf8(), QCryptographicHash::Sha256).toHex());
}

// An invalid date is bound as a null of date-time type rather than as an invalid value.
QVariant tarihDegeri(const QDateTime& t) { return t.isValid() ? QVariant(t) : QVariant(QMetaType(QMetaType::QDateTime)); }
QVariant metin(const QString& s) { return s.isNull() ? QVariant(QString()) : QVariant(s); }

// A unique key refused the row: SQL Server's "Violation of PRIMARY KEY/UNIQUE KEY constraint"
// and "Cannot insert duplicate key", the stand-in's "UNIQUE constraint failed".
bool anahtarIhlali(const db::DbError& e) {
  const QString t = e.message();
  // Matching is by message text, ignoring case; any message containing one of the three phrases
  // counts as a key violation.
  return t.contains(QLatin1String("UNIQUE constraint failed"), Qt::CaseInsensitive) ||
         t.contains(QLatin1String("duplicate key"), Qt::CaseInsensitive) ||
         t.contains(QLatin1String("PRIMARY KEY constraint"), Qt::CaseInsensitive);
}

// The kind code stored with the extra descriptions is "6" for a customer order and "3" for every
// other type.
const char* kindKodu(BelgeTipi tip) { return tip == BelgeTipi::MusteriSiparisi ? "6" : "3"; }

}  // namespace

// The QString is kept next to the std::string copy, so mesaj() returns the original text.
NetOpenXHatasi::NetOpenXHatasi(const QString& mesaj) : std::runtime_error(mesaj.toStdString()), m_mesaj(mesaj) {}

// ---------------------------------------------------------------- company

ISirket::ISirket(IKernel& kernel, db::Connection& conn, QString vtAdi, QString kullanici, int sube)
    : m_kernel(kernel), m_conn(conn), m_vtAdi(std::move(vtAdi)), m_kullanici(std::move(kullanici)), m_sube(sube),
      m_acik(true) {}

ISirket::~ISirket() { kapat(); }

db::Connection& ISirket::baglanti() {
  // Both a closed company and a closed kernel refuse here with the same message.
  if (!m_acik || !m_kernel.acik()) throw NetOpenXHatasi(QStringLiteral("Şirket açık değil"));
  return m_conn;
}

void ISirket::kapat() { m_acik = false; }

// ---------------------------------------------------------------- header and line

void IFatUst::setAcik(int n, const QString& metin) {
  // Descriptions are numbered from 1. An n outside 1..size is ignored when setting and reads as an
  // empty string.
  if (n >= 1 && n <= int(m_acik.size())) m_acik[size_t(n - 1)] = metin;
}

QString IFatUst::acik(int n) const { return n >= 1 && n <= int(m_acik.size()) ? m_acik[size_t(n - 1)] : QString(); }

double IFatKalem::hesaplananNetFiyat() const {
  // An explicit net price wins. Otherwise the gross price, or the list price when no gross is set,
  // loses each line discount in turn, compounded. Example: gross 100 with discounts 10 and 5 gives
  // 100 × 0.90 × 0.95 = 85.5.
  if (netFiyat != 0) return netFiyat;
  double f = brutFiyat != 0 ? brutFiyat : fiyat;
  for (double i : iskonto) f *= 1 - i / 100.0;
  return f;
}

// ---------------------------------------------------------------- document

IFatura::IFatura(ISirket& sirket, BelgeTipi tip) : m_sirket(sirket), m_tip(tip) {}
IFatura::~IFatura() = default;

QString IFatura::sonrakiNumara(const QString& seri) {
  ariza::tetikle(ArizaNoktasi::NumaraAl);
  // A number is always kBelgeNoUzunlugu characters: the series plus zero-padded digits. A series
  // that leaves no digit is refused before any database access.
  const int hane = kBelgeNoUzunlugu - int(seri.size());
  if (hane < 1) throw NetOpenXHatasi(QStringLiteral("Seri çok uzun: %1").arg(seri));
  db::Connection& c = m_sirket.baglanti();
  return erpCagri([&] {
    db::Query q(c, m_tip == BelgeTipi::MusteriSiparisi ? sql::erp::SiparisNumaralari : sql::erp::IrsaliyeNumaralari);
    // ALT and UST span the series' range with exactly hane digits; when hane is 4 that is "AB0000"
    // to "AB9999".
    q.bind(QStringLiteral("ALT"), seri + QString(hane, QLatin1Char('0')));
    q.bind(QStringLiteral("UST"), seri + QString(hane, QLatin1Char('9')));
    q.bind(QStringLiteral("UZUNLUK"), kBelgeNoUzunlugu);
    q.open();
    qulonglong enBuyuk = 0;
    bool bulundu = false;
    // Read to the end: a result left half-read is cancelled on the SQL Server route, and the
    // document's save follows on the same connection.
    while (q.next()) {
      // Only the first row that fits counts; later rows are read only to drain the result.
      if (bulundu) continue;
      const QString no = q.str(QStringLiteral("FATIRS_NO"));
      // Numbers compare without regard to letter case on the server, so "a" and "A" are one series.
      if (!no.startsWith(seri, Qt::CaseInsensitive)) continue;
      bool sayi = false;
      const QString kuyruk = no.mid(seri.size());
      const qulonglong n = kuyruk.toULongLong(&sayi);
      // Parsing alone is not enough: the tail must also be exactly hane characters, each a digit.
      // A tail with a sign or any other character never counts.
      if (sayi && kuyruk.size() == hane && std::all_of(kuyruk.begin(), kuyruk.end(), [](QChar ch) { return ch.isDigit(); })) {
        enBuyuk = n;
        bulundu = true;
      }
    }
    // With hane 4, a highest "AB0041" gives "AB0042". "AB9999" gives 10000, which has five digits,
    // so the series is full and the call throws. When nothing fits, numbering starts at "AB0001".
    const QString sonraki = QString::number(enBuyuk + 1);
    if (sonraki.size() > hane) throw NetOpenXHatasi(QStringLiteral("Seri dolu: %1").arg(seri));
    return seri + sonraki.rightJustified(hane, QLatin1Char('0'));
  });
}

void IFatura::kosulHazirla() {
  // The condition code is read once per document. An unknown customer throws and leaves
  // m_kosulHazir false, so the next call reads again. A blank code makes kosulluFiyat keep list
  // prices.
  db::Connection& c = m_sirket.baglanti();
  erpCagri([&] {
    db::Query q(c, sql::erp::CariKosul);
    q.bind(QStringLiteral("CARI_KOD"), m_ust.cariKod);
    q.open();
    if (!q.next()) throw NetOpenXHatasi(QStringLiteral("Cari bulunamadı: %1").arg(m_ust.cariKod));
    m_kosulKodu = q.str(QStringLiteral("KOSUL_KODU")).trimmed();
  });
  m_kosulHazir = true;
}

void IFatura::kosulFiyatla() {
  // Earlier priced copies are dropped and every line is priced again. The lines themselves are not
  // changed, and kaydet writes the lines, not these copies.
  if (!m_kosulHazir) kosulHazirla();
  m_kosullu.clear();
  for (int i = 0; i < kalemSayisi(); ++i) kosulluKalem(i);
}

IFatKalem& IFatura::yeniKalem(const QString& stokKodu) {
  // The stock card supplies the product code as stored, the list price and the VAT rate. The
  // warehouse comes from the branch parameters read when the company opened. An unknown code
  // throws and adds no line. Each line sits behind its own pointer, so the returned reference
  // stays valid as more lines are added.
  db::Connection& c = m_sirket.baglanti();
  auto k = std::make_unique<IFatKalem>();
  erpCagri([&] {
    db::Query q(c, sql::erp::StokKarti);
    q.bind(QStringLiteral("STOK_KODU"), stokKodu);
    q.open();
    if (!q.next()) throw NetOpenXHatasi(QStringLiteral("Stok kartı bulunamadı: %1").arg(stokKodu));
    k->stokKodu = q.str(QStringLiteral("STOK_KODU"));
    k->fiyat = q.real(QStringLiteral("FIYAT"));
    k->kdvOrani = q.real(QStringLiteral("KDV_ORANI"));
  });
  k->depoKodu = m_sirket.depoKodu();
  m_kalemler.push_back(std::move(k));
  return *m_kalemler.back();
}

IFatKalem& IFatura::kalem(int i) {
  if (i < 0 || i >= kalemSayisi()) throw NetOpenXHatasi(QStringLiteral("Kalem bulunamadı: %1").arg(i));
  return *m_kalemler[size_t(i)];
}

IFatKalem IFatura::kosulluFiyat(const IFatKalem& k) {
  // The copy starts at price type 1 with no payment days, due on the document date. Only when
  // conditions apply and the condition lists the product does it take the condition price, type 2
  // and a due date moved by ODEGUN days. Example: a document date plus 30 days when ODEGUN is 30.
  IFatKalem r = k;
  r.fiyatTipi = r.kosulFiyatTipi = 1;
  r.odemeGunu = 0;
  r.vadeTarihi = m_ust.tarih;
  if (kosulsuz || m_kosulKodu.isEmpty()) return r;
  db::Connection& c = m_sirket.baglanti();
  erpCagri([&] {
    db::Query q(c, sql::erp::KosulFiyat);
    q.bind(QStringLiteral("KOSUL_KODU"), m_kosulKodu);
    q.bind(QStringLiteral("STOK_KODU"), k.stokKodu);
    q.open();
    // This leaves only the lambda, so without a matching row the copy keeps the line's price and
    // type 1.
    if (!q.next()) return;
    r.fiyat = q.real(QStringLiteral("FIYAT"));
    r.fiyatTipi = r.kosulFiyatTipi = 2;
    r.odemeGunu = q.integer(QStringLiteral("ODEGUN"));
    r.vadeTarihi = m_ust.tarih.isValid() ? m_ust.tarih.addDays(r.odemeGunu) : QDateTime();
  });
  return r;
}

const IFatKalem& IFatura::kosulluKalem(int i) {
  const IFatKalem& k = kalem(i);
  if (!m_kosulHazir) kosulHazirla();
  // m_kosullu grows to cover lines added after an earlier call; it is indexed the same way as
  // m_kalemler.
  if (m_kosullu.size() < m_kalemler.size()) m_kosullu.resize(m_kalemler.size());
  // Priced anew on every ask: the line's product may have been read before its quantity was set.
  m_kosullu[size_t(i)] = std::make_unique<IFatKalem>(kosulluFiyat(k));
  return *m_kosullu[size_t(i)];
}

void IFatura::hesapla() {
  // Gross is quantity times gross (or list) price, and the line discount is gross minus net.
  // Example: one line of 2 × 50 at 20% VAT, no line discounts, general discounts 10 and 5: net 100
  // loses 10 and then 4.5, leaving 85.5. oran is then 0.855, VAT 20 × 0.855 = 17.1 and the total
  // 102.6 when prices exclude VAT.
  double brut = 0, net = 0, kdv = 0;
  for (const auto& k : m_kalemler) {
    const double b = k->brutFiyat != 0 ? k->brutFiyat : k->fiyat;
    const double n = k->miktar * k->hesaplananNetFiyat();
    brut += k->miktar * b;
    net += n;
    kdv += n * k->kdvOrani / 100.0;
  }
  m_ust.brutTutar = brut;
  m_ust.satirIskonto = brut - net;
  // The general discounts one after the other on what the lines leave; VAT follows the same
  // share, since every line loses the same fraction.
  double kalan = net;
  for (size_t g = 0; g < m_ust.genelIskonto.size(); ++g) {
    m_ust.genelIskontoTutari[g] = kalan * m_ust.genelIskonto[g] / 100.0;
    kalan -= m_ust.genelIskontoTutari[g];
  }
  // A zero net, meaning no lines or all-zero amounts, keeps oran at 1 instead of dividing by zero.
  const double oran = net != 0 ? kalan / net : 1.0;
  if (m_ust.kdvDahil) {
    // Prices that include VAT: the VAT is the part of the amount above its base.
    double vergi = 0;
    for (const auto& k : m_kalemler) {
      const double n = k->miktar * k->hesaplananNetFiyat() * oran;
      // Example: an amount of 120 at 20% holds 120 − 120/1.2 = 20 VAT. The total is the discounted
      // amount itself.
      vergi += n - n / (1 + k->kdvOrani / 100.0);
    }
    m_ust.kdvTutari = vergi;
    m_ust.genelToplam = kalan;
  } else {
    m_ust.kdvTutari = kdv * oran;
    m_ust.genelToplam = kalan + m_ust.kdvTutari;
  }
}

void IFatura::kaydet() {
  // All checks run before any write: a saved document refuses a second save, and the customer, at
  // least one line, positive quantities and a number of at most kBelgeNoUzunlugu characters are
  // required.
  if (m_kaydedildi) throw NetOpenXHatasi(QStringLiteral("Belge zaten kaydedildi: %1").arg(m_ust.belgeNo));
  db::Connection& c = m_sirket.baglanti();
  if (m_ust.cariKod.trimmed().isEmpty()) throw NetOpenXHatasi(QStringLiteral("Belgenin cari kodu boş"));
  if (m_kalemler.empty()) throw NetOpenXHatasi(QStringLiteral("Belgede kalem yok"));
  for (const auto& k : m_kalemler)
    if (k->miktar <= 0) throw NetOpenXHatasi(QStringLiteral("Miktar sıfırdan büyük olmalı: %1").arg(k->stokKodu));
  const QString girilen = m_ust.belgeNo;
  if (girilen.size() > kBelgeNoUzunlugu) throw NetOpenXHatasi(QStringLiteral("Belge numarası 15 karakteri aşıyor"));
  // Totals are computed before the writes, so the header values bound by ustDegerleri are current.
  hesapla();
  // An empty number takes the next one of the empty series (digits only).
  const QString no = girilen.isEmpty() ? sonrakiNumara(QString()) : girilen;
  erpCagri([&] {
    // One ERP transaction; a caller that already opened one on this connection (so that its own
    // writes go with the document) gets the document inside it, and rolls both back together.
    std::optional<db::Transaction> tr;
    if (!c.inTransaction()) tr.emplace(c);
    db::Query var(c, m_tip == BelgeTipi::MusteriSiparisi ? sql::erp::SiparisVar : sql::erp::IrsaliyeVar);
    var.bind(QStringLiteral("FATIRS_NO"), no);
    var.open();
    // A count above 0 means the number already exists. BelgeNoKullanilmis lets the caller tell
    // this case apart from other failures.
    if (var.next() && var.integer(QStringLiteral("ADET")) > 0)
      throw BelgeNoKullanilmis(QStringLiteral("%1 numaralı belge daha önce kaydedilmiş").arg(no));
    // The number is set before writing because every write helper binds m_ust.belgeNo.
    m_ust.belgeNo = no;
    try {
      if (m_tip == BelgeTipi::MusteriSiparisi)
        kaydetSiparis(c);
      else
        kaydetIrsaliye(c);
      kaydetEkAciklama(c);
    } catch (const db::DbError& e) {
      // Any failure during the writes restores the number the caller entered, so a retry of an
      // empty number asks for a fresh one.
      m_ust.belgeNo = girilen;
      // Two sessions that both passed the check above: the ERP's key refuses the second header.
      if (anahtarIhlali(e))
        throw BelgeNoKullanilmis(QStringLiteral("%1 numaralı belge daha önce kaydedilmiş").arg(no));
      // A rethrown DbError reaches erpCagri and becomes NetOpenXHatasi with the server's text.
      throw;
    } catch (...) {
      m_ust.belgeNo = girilen;
      throw;
    }
    // The commit happens only when this call began the transaction; otherwise the caller's
    // transaction decides.
    if (tr) tr->commit();
  });
  // The flag is set only after the writes succeeded, so a failed save can be tried again.
  m_kaydedildi = true;
}

namespace {
// Binds the header columns that both order and dispatch-note headers use; each caller adds its
// own. Only the first three general discounts are bound, as GEN_ISK1O/1T through GEN_ISK3O/3T.
void ustDegerleri(db::Query& q, const IFatUst& u, int sube, const QString& kullanici, int sayisal, bool kosulsuz) {
  q.bind(QStringLiteral("FATIRS_NO"), u.belgeNo);
  q.bind(QStringLiteral("CARI_KODU"), u.cariKod);
  q.bind(QStringLiteral("TARIH"), tarihDegeri(u.tarih));
  q.bind(QStringLiteral("ACIKLAMA"), metin(u.aciklama));
  q.bind(QStringLiteral("SUBE_KODU"), sube);
  q.bind(QStringLiteral("KOD1"), metin(u.kod1));
  q.bind(QStringLiteral("KOD2"), metin(u.kod2));
  q.bind(QStringLiteral("PLA_KODU"), metin(u.plasiyerKodu));
  q.bind(QStringLiteral("KDV_DAHILMI"), u.kdvDahil ? QStringLiteral("E") : QStringLiteral("H"));
  q.bind(QStringLiteral("SIPARIS_TEST"), tarihDegeri(u.teslimTarihi));
  q.bind(QStringLiteral("KAYITTARIHI"), tarihDegeri(u.kayitTarihi));
  q.bind(QStringLiteral("DUZELTMETARIHI"), tarihDegeri(u.duzeltmeTarihi));
  q.bind(QStringLiteral("FIILI_TARIH"), tarihDegeri(u.fiiliTarih));
  q.bind(QStringLiteral("KAYITYAPANKUL"), kullanici);
  q.bind(QStringLiteral("SIPARIS_TIPI"), sayisal);
  q.bind(QStringLiteral("KOSULSUZ"), kosulsuz ? 1 : 0);
  q.bind(QStringLiteral("PROJE_KODU"), metin(u.projeKodu));
  q.bind(QStringLiteral("NAKLIYE_TUTAR"), u.nakliyeTutari);
  q.bind(QStringLiteral("BRUTTUTAR"), u.brutTutar);
  q.bind(QStringLiteral("SAT_ISKT"), u.satirIskonto);
  for (int g = 0; g < 3; ++g) {
    q.bind(QStringLiteral("GEN_ISK%1O").arg(g + 1), u.genelIskonto[size_t(g)]);
    q.bind(QStringLiteral("GEN_ISK%1T").arg(g + 1), u.genelIskontoTutari[size_t(g)]);
  }
  q.bind(QStringLiteral("KDV"), u.kdvTutari);
  q.bind(QStringLiteral("GENELTOPLAM"), u.genelToplam);
}

// Binds the line columns both kinds share. BF falls back to the list price as hesapla does, NF is
// the computed net price, the six line discounts bind as ISK1 to ISK6, and the date is the
// header's.
void kalemDegerleri(db::Query& q, const IFatKalem& k, const QString& fisNo, int sube, const QDateTime& tarih) {
  q.bind(QStringLiteral("FISNO"), fisNo);
  q.bind(QStringLiteral("STOK_KODU"), k.stokKodu);
  q.bind(QStringLiteral("TARIH"), tarihDegeri(tarih));
  q.bind(QStringLiteral("MIKTAR"), k.miktar);
  q.bind(QStringLiteral("SUBE_KODU"), sube);
  q.bind(QStringLiteral("DEPO_KODU"), k.depoKodu);
  q.bind(QStringLiteral("FIYAT"), k.fiyat);
  q.bind(QStringLiteral("BF"), k.brutFiyat != 0 ? k.brutFiyat : k.fiyat);
  q.bind(QStringLiteral("NF"), k.hesaplananNetFiyat());
  q.bind(QStringLiteral("KDV"), k.kdvOrani);
  for (int i = 0; i < 6; ++i) q.bind(QStringLiteral("ISK%1").arg(i + 1), k.iskonto[size_t(i)]);
  q.bind(QStringLiteral("ODEGUN"), k.odemeGunu);
  q.bind(QStringLiteral("VADE"), tarihDegeri(k.vadeTarihi));
  q.bind(QStringLiteral("NOT"), metin(k.aciklama));
  q.bind(QStringLiteral("PROJE_KODU"), metin(k.projeKodu));
}
}  // namespace

void IFatura::kaydetSiparis(db::Connection& c) {
  // The header is written first, then one row per line with SIRA counted from 1 in line order. The
  // condition code goes only on lines priced by condition (type 2).
  db::Query ust(c, sql::erp::SiparisUstYaz);
  ustDegerleri(ust, m_ust, m_sirket.subeKodu(), m_sirket.kullanici(), sayisalAyar, kosulsuz);
  ust.exec();
  for (int i = 0; i < kalemSayisi(); ++i) {
    ariza::tetikle(ArizaNoktasi::Kaydet, i);
    const IFatKalem& k = *m_kalemler[size_t(i)];
    db::Query q(c, sql::erp::SiparisKalemYaz);
    kalemDegerleri(q, k, m_ust.belgeNo, m_sirket.subeKodu(), m_ust.tarih);
    q.bind(QStringLiteral("CARI_KODU"), m_ust.cariKod);
    q.bind(QStringLiteral("SIRA"), i + 1);
    q.bind(QStringLiteral("TESLIM"), tarihDegeri(m_ust.teslimTarihi));
    q.bind(QStringLiteral("FIYATTIP"), k.fiyatTipi);
    q.bind(QStringLiteral("KOSULFIYATTIP"), k.kosulFiyatTipi);
    q.bind(QStringLiteral("KOSULKODU"), k.fiyatTipi == 2 ? QVariant(m_kosulKodu) : QVariant(QString()));
    q.exec();
  }
  ariza::tetikle(ArizaNoktasi::Kaydet, kalemSayisi());
}

void IFatura::kaydetIrsaliye(db::Connection& c) {
  db::Query ust(c, sql::erp::IrsaliyeUstYaz);
  ustDegerleri(ust, m_ust, m_sirket.subeKodu(), m_sirket.kullanici(), sayisalAyar, kosulsuz);
  // Only the dispatch-note header also takes the approval date, taken from islemZamani.
  ust.bind(QStringLiteral("ONAYTARIHI"), tarihDegeri(m_ust.islemZamani));
  ust.exec();
  for (int i = 0; i < kalemSayisi(); ++i) {
    ariza::tetikle(ArizaNoktasi::Kaydet, i);
    const IFatKalem& k = *m_kalemler[size_t(i)];
    db::Query q(c, sql::erp::IrsaliyeKalemYaz);
    kalemDegerleri(q, k, m_ust.belgeNo, m_sirket.subeKodu(), m_ust.tarih);
    q.bind(QStringLiteral("CARI_KODU"), m_ust.cariKod);
    q.bind(QStringLiteral("SIPNUM"), metin(k.siparisNo));
    q.bind(QStringLiteral("SIRA"), k.siparisSira);
    q.exec();
    if (k.siparisNo.isEmpty()) continue;
    db::Query teslim(c, sql::erp::SiparisTeslimEt);
    teslim.bind(QStringLiteral("MIKTAR"), k.miktar);
    teslim.bind(QStringLiteral("FISNO"), k.siparisNo);
    teslim.bind(QStringLiteral("SIRA"), k.siparisSira);
    teslim.bind(QStringLiteral("STOK_KODU"), k.stokKodu);
    // A line that names an order also updates that order line. The update must affect exactly one
    // row; zero or several rows throw naming the order, line and product, and the whole save
    // fails.
    if (teslim.exec() != 1)
      throw NetOpenXHatasi(QStringLiteral("%1 siparişinin %2. satırı (%3) bulunamadı ya da açık miktarı %4 değil")
                               .arg(k.siparisNo)
                               .arg(k.siparisSira)
                               .arg(k.stokKodu)
                               .arg(k.miktar));
  }
  ariza::tetikle(ArizaNoktasi::Kaydet, kalemSayisi());
}

void IFatura::kaydetEkAciklama(db::Connection& c) {
  // Writes description slots 1 to 14 in one row keyed by number, kind code and customer.
  db::Query q(c, sql::erp::EkAciklamaYaz);
  q.bind(QStringLiteral("FATIRSNO"), m_ust.belgeNo);
  q.bind(QStringLiteral("FKOD"), QString::fromLatin1(kindKodu(m_tip)));
  q.bind(QStringLiteral("CKOD"), m_ust.cariKod);
  for (int n = 1; n <= 14; ++n) q.bind(QStringLiteral("ACIK%1").arg(n), metin(m_ust.acik(n)));
  q.exec();
}

// ---------------------------------------------------------------- query object

ISorgu::ISorgu(ISirket& sirket) : m_sirket(sirket) {}
ISorgu::~ISorgu() = default;

void ISorgu::ac(const db::Statement& st, const QVariantMap& parametreler) {
  db::Connection& c = m_sirket.baglanti();
  // Earlier results are cleared first, even when the new statement then fails. A statement without
  // a result set leaves the query empty.
  m_alanlar.clear();
  m_satirlar.clear();
  m_satir = 0;
  erpCagri([&] {
    db::Query q(c, st);
    for (auto it = parametreler.begin(); it != parametreler.end(); ++it) q.bind(it.key(), it.value());
    q.open();
    const db::RowSetPtr rows = q.rowSet();
    if (!rows) return;
    rows->fetchAll();
    // The whole result is kept in memory as text with upper-cased column names. alan() can then
    // ignore case, and the connection is free for the next statement.
    for (const QString& ad : rows->columns()) m_alanlar << ad.toUpper();
    for (int r = 0; r < rows->fetchedCount(); ++r) {
      QStringList satir;
      for (int col = 0; col < rows->columnCount(); ++col) satir << db::value::str(rows->value(r, col));
      m_satirlar << satir;
    }
  });
}

int ISorgu::calistir(const db::Statement& st, const QVariantMap& parametreler) {
  db::Connection& c = m_sirket.baglanti();
  return erpCagri([&] {
    db::Query q(c, st);
    for (auto it = parametreler.begin(); it != parametreler.end(); ++it) q.bind(it.key(), it.value());
    // Returns what exec() reports and keeps nothing for alan().
    return q.exec();
  });
}

QString ISorgu::alan(const QString& ad) const {
  // The column is looked up by upper-cased name, then read from the current row. An unknown name
  // throws, and so does a position where sonda() holds.
  const int col = m_alanlar.indexOf(ad.toUpper());
  if (col < 0) throw NetOpenXHatasi(QStringLiteral("Alan bulunamadı: %1").arg(ad));
  if (sonda()) throw NetOpenXHatasi(QStringLiteral("Kayıt yok: %1").arg(ad));
  return m_satirlar[m_satir][col];
}

// ---------------------------------------------------------------- kernel

IKernel::IKernel(db::Connection& conn) : m_conn(conn) {
  ariza::tetikle(ArizaNoktasi::KernelOlustur);
  // The kernel only checks that the caller's connection is open; it neither opens nor closes it.
  if (!conn.isOpen()) throw NetOpenXHatasi(QStringLiteral("ERP veritabanına bağlantı yok"));
  m_acik = true;
}

IKernel::~IKernel() {
  try {
    kapat();
  } catch (...) {
  }
}

std::unique_ptr<ISirket> IKernel::yeniSirket(int, const QString& vtAdi, const QString& temelSet, const QString&,
                                             const QString& kullanici, const QString& sifre, int sube) {
  // The unnamed int and string parameters are ignored. The base-settings name must be TEMELSET, in
  // any letter case.
  if (!m_acik) throw NetOpenXHatasi(QStringLiteral("Kernel kapalı"));
  ariza::tetikle(ArizaNoktasi::SirketAc);
  if (temelSet.compare(QLatin1String("TEMELSET"), Qt::CaseInsensitive) != 0)
    throw NetOpenXHatasi(QStringLiteral("Temel ayar veritabanı bulunamadı: %1").arg(temelSet));
  int depo = 0;
  erpCagri([&] {
    db::Query s(m_conn, sql::erp::Sirket);
    s.bind(QStringLiteral("SIRKET"), vtAdi);
    s.open();
    // A blank name counts as not found even when the statement returned a row.
    if (vtAdi.trimmed().isEmpty() || !s.next()) throw NetOpenXHatasi(QStringLiteral("Şirket bulunamadı: %1").arg(vtAdi));
    db::Query k(m_conn, sql::erp::Kullanici);
    k.bind(QStringLiteral("KULLANICI"), kullanici);
    k.open();
    // Fails the same way for an unknown user and a wrong password. The stored digest is lowered to
    // match ozet's lower-case hex.
    if (!k.next() || ozet(k.str(QStringLiteral("TUZ")), sifre) != k.str(QStringLiteral("SIFRE_OZET")).toLower())
      throw NetOpenXHatasi(QStringLiteral("Kullanıcı adı veya şifre hatalı"));
    // A user who serves some branches only writes nothing for another one.
    const QString subeler = k.str(QStringLiteral("SUBELER")).trimmed();
    if (!subeler.isEmpty()) {
      bool hizmet = false;
      // SUBELER is a comma list. Example: with "1, 3", branch 3 passes and branch 2 throws. An
      // empty list allows every branch.
      for (const QString& s : subeler.split(QLatin1Char(','), Qt::SkipEmptyParts))
        if (s.trimmed() == QString::number(sube)) hizmet = true;
      if (!hizmet) throw NetOpenXHatasi(QStringLiteral("%1 numaralı şubede yetkiniz yok").arg(sube));
    }
    db::Query p(m_conn, sql::erp::SubeParametre);
    p.bind(QStringLiteral("SUBE_KODU"), sube);
    p.open();
    if (!p.next()) throw NetOpenXHatasi(QStringLiteral("Şube parametreleri bulunamadı: %1").arg(sube));
    // The warehouse is kept on the company and used by yeniKalem for each new line.
    depo = p.integer(QStringLiteral("DEPO_KODU"));
  });
  // No company is made unless every check above passed. It shares the kernel's connection.
  auto sirket = std::unique_ptr<ISirket>(new ISirket(*this, m_conn, vtAdi, kullanici, sube));
  sirket->m_depo = depo;
  return sirket;
}

std::unique_ptr<IFatura> IKernel::yeniBelge(ISirket& sirket, BelgeTipi tip) {
  // Calling baglanti() first makes a closed company refuse before any object is made.
  sirket.baglanti();
  return std::unique_ptr<IFatura>(new IFatura(sirket, tip));
}

std::unique_ptr<ISorgu> IKernel::yeniSorgu(ISirket& sirket) {
  sirket.baglanti();
  return std::unique_ptr<ISorgu>(new ISorgu(sirket));
}

std::unique_ptr<IBasim> IKernel::yeniBasim(ISirket& sirket) {
  sirket.baglanti();
  return std::unique_ptr<IBasim>(new IBasim(sirket));
}

void IKernel::kapat() {
  // A second call does nothing. After the first, yeniSirket refuses and every company of this
  // kernel refuses in baglanti().
  if (!m_acik) return;
  m_acik = false;
  ariza::tetikle(ArizaNoktasi::KernelKapat);
}

}  // namespace erp
