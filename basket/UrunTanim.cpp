/*
 * Wraps each product-master write in one statement from sql::basket. Each function binds its
 * arguments, opens the query and reads the single answer row through kayitOku (a SONUC code plus
 * an optional key) or adetOku (an ADET count). A missing row reads as Reddedildi with key 0, or as
 * a count of 0. Dictionary texts are folded by RobotKelimeCevir before binding, and KayitMesaji
 * turns answer codes into the texts the windows show.
 */
#include "basket/UrunTanim.h"

#include "basket/BasketSql.h"
#include "core/db/Query.h"

namespace urun {

QString RobotKelimeCevir(const QString& text) {
  static const std::pair<QChar, QChar> kCevrim[] = {{u'İ', u'I'}, {u'Ğ', u'G'}, {u'Ş', u'S'}, {u'ı', u'I'},
                                                    {u'Ç', u'C'}, {u'Ö', u'O'}, {u'Ü', u'U'}};
  QString s = text;
  for (const auto& [from, to] : kCevrim) s.replace(from, to);
  return s;
}

// "12", " 12 " and an empty box pass; "+12", "-3", "1.5" and "2147483648" (above the int maximum)
// fail.
bool MuadilIdGecerli(const QString& text) {
  const QString t = text.trimmed();
  if (t.isEmpty()) return true;
  bool ok = false;
  const qlonglong v = t.toLongLong(&ok);
  return ok && v >= 0 && v <= std::numeric_limits<int>::max() && !t.startsWith(QLatin1Char('+'));
}

namespace {

// Trims each code and drops blank ones before joining them with newlines, so {" A1 ", "", "B2"}
// becomes A1 and B2 on two lines.
QString liste(const QStringList& kodlar) {
  QStringList out;
  for (const QString& k : kodlar)
    if (!k.trimmed().isEmpty()) out << k.trimmed();
  return out.join(QLatin1Char('\n'));
}

// With no answer row the default Kayit comes back, which is Reddedildi with key 0; the key column
// is read only when `anahtar` names one.
Kayit kayitOku(db::Query& q, const char* anahtar) {
  q.open();
  Kayit k;
  if (!q.next()) return k;
  k.sonuc = static_cast<KayitSonucu>(q.integer(QStringLiteral("SONUC")));
  if (anahtar) k.id = q.value(QLatin1String(anahtar)).toLongLong();
  return k;
}

int adetOku(db::Query& q) {
  q.open();
  return q.next() ? q.integer(QStringLiteral("ADET")) : 0;
}

}  // namespace

MuadilSonucu MuadilYap(db::Connection& conn, const QStringList& stokKodlari) {
  db::Query q(conn, sql::basket::MuadilGrupYap);
  q.bind("KODLAR", liste(stokKodlari));
  q.open();
  MuadilSonucu s;
  if (q.next()) {
    s.muadilId = q.value(QStringLiteral("MUADILID")).toLongLong();
    s.adet = q.integer(QStringLiteral("ADET"));
  }
  return s;
}

int MuadilCikar(db::Connection& conn, const QStringList& stokKodlari) {
  db::Query q(conn, sql::basket::MuadilGrupCikar);
  q.bind("KODLAR", liste(stokKodlari));
  return adetOku(q);
}

Kayit TamamlayiciGrupKaydet(db::Connection& conn, qint64 id, const QString& aciklama) {
  db::Query q(conn, sql::basket::TamamlayiciGrupKaydet);
  q.bind("TAMAMLAYICI_ID", id).bind("ACIKLAMA", aciklama.trimmed());
  return kayitOku(q, "TAMAMLAYICI_ID");
}

int TamamlayiciGrupSil(db::Connection& conn, qint64 id) {
  db::Query q(conn, sql::basket::TamamlayiciGrupSil);
  q.bind("TAMAMLAYICI_ID", id);
  return adetOku(q);
}

Kayit TamamlayiciUrunKaydet(db::Connection& conn, qint64 id, const QString& eskiKod, const QString& stokKodu) {
  db::Query q(conn, sql::basket::TamamlayiciUrunKaydet);
  q.bind("TAMAMLAYICI_ID", id).bind("ESKI_KOD", eskiKod.trimmed()).bind("STOK_KODU", stokKodu.trimmed());
  // The member statement returns no key, so the group's own id is passed back.
  Kayit k = kayitOku(q, nullptr);
  k.id = id;
  return k;
}

int TamamlayiciUrunSil(db::Connection& conn, qint64 id, const QString& stokKodu) {
  db::Query q(conn, sql::basket::TamamlayiciUrunSil);
  q.bind("TAMAMLAYICI_ID", id).bind("STOK_KODU", stokKodu.trimmed());
  return adetOku(q);
}

Kayit RobotKaydet(db::Connection& conn, qint64 key, const QString& dogruKelime, const QString& yanlisKelimeler) {
  db::Query q(conn, sql::basket::RobotKaydet);
  q.bind("INCKEYNO", key)
      .bind("D_KELIME", RobotKelimeCevir(dogruKelime.trimmed()))
      .bind("Y_KELIME", RobotKelimeCevir(yanlisKelimeler.trimmed()));
  return kayitOku(q, "INCKEYNO");
}

int RobotSil(db::Connection& conn, qint64 key) {
  db::Query q(conn, sql::basket::RobotSil);
  q.bind("INCKEYNO", key);
  return adetOku(q);
}

QString KayitMesaji(KayitSonucu s, bool robot) {
  switch (s) {
    case KayitSonucu::Yok:
      return QStringLiteral("Kayıt bu arada başka bir kullanıcı tarafından silinmiş..");
    case KayitSonucu::Tekrar:
      // `robot` picks the fitting Tekrar text: a word already in the dictionary, or a product
      // already in the group. Kaydedildi and Reddedildi give an empty text.
      return robot ? QStringLiteral("Bu kelime için zaten bir kayıt var..")
                   : QStringLiteral("Bu stok zaten bu tamamlayıcı grubunda..");
    default:
      return {};
  }
}

}  // namespace urun
