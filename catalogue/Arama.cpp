/*
 * Turns the search boxes' state into what the server and the log need. It builds the procedure's
 * parameter map, the KISIT1 criteria text and the no-result message. stokAra binds that map plus
 * the customer and salesman flag to the list or picture statement. The log row is written once by
 * aramaGunluguYaz and later updated by aramaGunluguGuncelle, both binding the same four key
 * parameters. AramaGecmisi keeps a fixed ring of the last 21 criteria and walks it backwards.
 */
#include "catalogue/Arama.h"

#include "catalogue/CatalogueSql.h"
#include "core/SunucuNesnesi.h"
#include "core/db/Query.h"

namespace katalog {

const std::array<StokDurumSecenegi, 9>& stokDurumSecenekleri() {
  // Built once on first call. Entry 0 is the blank entry, with empty value and text and picture
  // -1.
  static const std::array<StokDurumSecenegi, 9> k{{{"", "", -1},
                                                   {"S1", "Var", 11},
                                                   {"S2", "Kritik", 13},
                                                   {"S3", "Tedarik Sürecinde", 25},
                                                   {"S4", "Sipariş İle", 22},
                                                   {"S5", "Yok", 12},
                                                   {"S6", "Arayınız", 19},
                                                   {"S7", "Mal Kabul Aşamasında", 27},
                                                   {"S8", "Fabrikada var", 29}}};
  return k;
}

bool AramaKriterleri::kriterVar() const {
  // The durum >= 0 test makes the blank stock-state entry (0) count as a criterion, while -1,
  // nothing chosen, does not.
  return !metin.isEmpty() || !anaKod.isEmpty() || !alt1Kod.isEmpty() || !alt2Kod.isEmpty() || !marka.isEmpty() ||
         !aracMarka.isEmpty() || !aracModel.isEmpty() || !grupKodu.isEmpty() || !orjinalKodu.isEmpty() ||
         durum >= 0 || !muadil.isEmpty() || !tamamlayici.isEmpty() || kampanya || yeni || ldYedek;
}

QVariantMap AramaKriterleri::parametreler(AramaKurali kural) const {
  // The group code is sent as a prefix pattern, so "AB" becomes "AB%"; an empty code stays a null
  // string.
  QString ana = anaKod.isEmpty() ? QString() : anaKod + QLatin1Char('%');
  QString alt1 = alt1Kod, alt2 = alt2Kod;
  const QString evet = QStringLiteral("E");
  switch (kural) {
    case AramaKurali::OemVeGrupKategoriye:
      // This rule replaces the category codes outright, with no trailing %.
      ana = orjinalKodu;
      alt1 = grupKodu;
      break;
    case AramaKurali::YedekAltGrup2:
      if (ldYedek) alt2 = evet;
      break;
    case AramaKurali::YedekAltGrup1GrupAlt2:
      if (ldYedek) alt1 = evet;
      if (!grupKodu.isEmpty()) alt2 = evet;
      break;
    case AramaKurali::Yok: break;
  }
  // Only entries 1 to 8 send a value, so durum 5 sends "S5". The blank entry, -1 and out-of-range
  // numbers send a null string.
  const QString durumDegeri =
      durum > 0 && durum < int(stokDurumSecenekleri().size()) ? QString::fromUtf8(stokDurumSecenekleri()[durum].deger)
                                                              : QString();
  return {{"METIN", metin},         {"MARKA", marka},         {"ANAGRUP", ana},
          {"ALTGRUP1", alt1},       {"ALTGRUP2", alt2},       {"ARACMARKA", aracMarka},
          {"ARACMODEL", aracModel}, {"MUADIL", muadil},       {"TAMAMLAYICI", tamamlayici},
          {"STOKDURUM", durumDegeri}, {"KMP", kampanya},      {"YENI", yeni}};
}

QString AramaKriterleri::kisitMetni() const {
  QString t;
  // Each filled part adds its label, the value and "} "; empty values add nothing.
  auto parca = [&t](const char* ad, const QString& deger) {
    if (!deger.isEmpty()) t += QString::fromUtf8(ad) + deger + QStringLiteral("} ");
  };
  parca("[Hızlı Arama]->{", metin);
  parca("[Araç Marka]->{", aracMarka);
  parca("[Araç Model]->{", aracModel);
  // The stock state appears as the entry's text, not its server value.
  if (durum > 0 && durum < int(stokDurumSecenekleri().size()))
    parca("[Stok Durumu]->{", QString::fromUtf8(stokDurumSecenekleri()[durum].metin));
  parca("[Tedarikçi]->{", marka);
  parca("[Ana Ürün Grubu]->{", anaMetin);
  parca("[Alt Ürün Grubu 1]->{", alt1Metin);
  parca("[Alt Ürün Grubu 2]->{", alt2Metin);
  if (kampanya) t += QStringLiteral("[Kampanya]->{x} ");
  if (yeni) t += QStringLiteral("[Yeni]->{x} ");
  parca("[Muadil]->{", muadil);
  parca("[Orjinal Kodu]->{", orjinalKodu);
  parca("[Grup Kodu]->{", grupKodu);
  return t;
}

QString AramaKriterleri::sonucYokMesaji() const {
  QString m;
  if (!marka.isEmpty()) m += marka + QStringLiteral(" Markalı ");
  if (kampanya) m += QStringLiteral(" Kampanyalı ");
  if (yeni) m += QStringLiteral(" Yeni ");
  if (!metin.isEmpty()) m += QStringLiteral(" ") + metin + QStringLiteral(" aramalı ");
  // With no part applying, the caller gets an empty string rather than the bare trailing sentence.
  if (m.isEmpty()) return {};
  return m + QStringLiteral(" ürün bulunamadı.. ");
}

AramaGecmisi::Giris AramaGecmisi::girisOf(const AramaKriterleri& k) {
  return {k.metin, k.kampanya, k.yeni, k.durum, k.marka, k.aracMarka, k.aracModel, k.orjinalKodu, k.grupKodu};
}

void AramaGecmisi::ekle(const Giris& g) {
  // The position is left alone, so after ekle it may point at a shifted entry until sifirla is
  // called.
  for (int i = 0; i < kBoyut - 1; ++i) m_girisler[i] = m_girisler[i + 1];
  m_girisler[kBoyut - 1] = g;
}

const AramaGecmisi::Giris& AramaGecmisi::onceki() {
  // Stepping back from 0 wraps to 20, the newest entry, then 19, 18 and so on.
  m_konum = m_konum == 0 ? kBoyut - 1 : m_konum - 1;
  return m_girisler[m_konum];
}

db::RowSetPtr stokAra(db::Connection& conn, bool resimli, const QVariantMap& kriterler, const QString& cariKod,
                      bool plasiyer) {
  db::Query q(conn, resimli ? sql::catalogue::ListeNew : sql::catalogue::Liste);
  // Every key of the map is bound by name, so the map's keys must match the statement's
  // parameters.
  for (auto it = kriterler.cbegin(); it != kriterler.cend(); ++it) q.bind(it.key(), it.value());
  q.bind(QStringLiteral("CARIKOD"), cariKod);
  q.bind(QStringLiteral("ISPLASIYER"), plasiyer);
  q.setLongList();  // a search for everything returns every product
  q.open();
  return q.rowSet();
}

namespace {
// Who searched, from where, in which login, and how many rows: what the writing and the later
// update of a log row both name.
void gunlukSatiriniBagla(db::Query& q, const AramaGunlugu& g) {
  q.bind(QStringLiteral("KULLID"), g.kullId);
  q.bind(QStringLiteral("TERMINALNO"), g.terminalNo);
  q.bind(QStringLiteral("SONUC"), g.sonuc);
  q.bind(QStringLiteral("LOGINID"), g.loginId);
}
}  // namespace

void aramaGunluguYaz(db::Connection& conn, const AramaGunlugu& g) {
  db::Query q(conn, sql::catalogue::AramaGunlugu);
  gunlukSatiriniBagla(q, g);
  q.bind(QStringLiteral("KISIT1"), g.kisit);
  // Integer division: 119 active seconds are written as 1 minute.
  q.bind(QStringLiteral("AKTIFSURE"), g.aktifSaniye / 60);
  q.exec();
}

void aramaGunluguGuncelle(db::Connection& conn, const AramaGunlugu& g) {
  db::Query q(conn, sql::catalogue::AramaGunluguGuncelle);
  gunlukSatiriniBagla(q, g);
  try {
    // Only an error naming the missing INCKEYNO object is swallowed; every other database error
    // goes on to the caller.
    q.exec();
  } catch (const db::DbError& e) {
    // A log without its key column (the upgrade script adds it) keeps the row of the search as
    // it was written.
    if (sunucu::eksikNesne(e, QStringLiteral("INCKEYNO")).isEmpty()) throw;
  }
}

}  // namespace katalog
