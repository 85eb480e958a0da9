/*
 * Keeps the customer's follow-up entries on the server; each query is bound to the user's
 * CariKodu. ekle adds an entry after checking for a duplicate and for the quantity. gelenler reads
 * the arrivals, fetching every row; onayla writes a tick and sil deletes an entry. sepeteAktar
 * first validates every ticked arrival through dogrudanDenetle. Only then does it write the basket
 * lines and delete their entries inside one transaction.
 */
#include "basket/TakipListesi.h"

#include "basket/DogrudanSepet.h"
#include "basket/SiparisKurallari.h"
#include "basket/StokBilgi.h"
#include "basket/TakipSql.h"
#include "core/ProgramUser.h"
#include "core/db/DbError.h"
#include "core/db/Query.h"
#include "ui/common/Prompter.h"

#include <cmath>

namespace sepet {

TTakipListesi::TTakipListesi(db::Connection& conn, const TProgramUser& user, const TProperties& props)
    : m_conn(conn), m_user(user), m_props(props) {}

TTakipListesi::Ekleme TTakipListesi::ekle(const QString& stokKodu, const QString& miktarMetni) {
  auto listede = [&] {
    db::Query q(m_conn, sql::takip::TakipVarMi);
    q.bind(QStringLiteral("CARIKODU"), m_user.CariKodu);
    q.bind(QStringLiteral("STOKKODU"), stokKodu);
    q.open();
    return q.next();
  };
  auto zatenVar = [] {
    MesajGoster(QStringLiteral("Daha önce Takip listesine eklemişsiniz."), mtDikkat);
    return Ekleme::ZatenVar;
  };
  if (listede()) return zatenVar();
  const std::optional<double> m = miktarOku(miktarMetni);
  // Only whole quantities from 1 to kEnBuyukMiktar pass. For example, "2.5", "0" and an unreadable
  // text all give MiktarHatali.
  if (!m || *m < 1 || *m > kEnBuyukMiktar || std::floor(*m) != *m) return Ekleme::MiktarHatali;
  db::Query q(m_conn, sql::takip::TakipEkle);
  q.bind(QStringLiteral("CARI_KODU"), m_user.CariKodu);
  q.bind(QStringLiteral("STOK_KODU"), stokKodu);
  q.bind(QStringLiteral("MIKTAR"), *m);
  try {
    q.exec();
  } catch (const db::DbError&) {
    // Another window of the customer listed it between the check and this row: the list's unique
    // key refused the second one, and the user hears what the check would have said.
    if (listede()) return zatenVar();
    throw;
  }
  return Ekleme::Eklendi;
}

db::RowSetPtr TTakipListesi::gelenler() {
  db::Query q(m_conn, sql::takip::TakipKontrol);
  q.bind(QStringLiteral("cari_kodu"), m_user.CariKodu);
  q.open();
  // Every row is fetched, so fetchedCount counts all arrivals; both the timer and sepeteAktar
  // depend on that.
  q.rowSet()->fetchAll();
  return q.rowSet();
}

void TTakipListesi::onayla(int key, bool onay) {
  db::Query q(m_conn, sql::takip::TakipOnay);
  q.bind(QStringLiteral("onay"), onay ? 1 : 0);
  q.bind(QStringLiteral("KEY"), key);
  q.bind(QStringLiteral("CARIKODU"), m_user.CariKodu);
  q.exec();
}

bool TTakipListesi::sepeteAktar(TStokBilgi& bilgi) {
  struct Aktarim {
    int key;
    QString stokKodu;
    double miktar;
  };
  QVector<Aktarim> secilen;
  {
    // Reads the ticks again from the server rather than from a grid, so what counts is what onayla
    // wrote.
    const db::RowSetPtr r = gelenler();
    const int onay = r->columnIndex(QStringLiteral("onay")), key = r->columnIndex(QStringLiteral("inckeyno")),
              kod = r->columnIndex(QStringLiteral("stok_kodu")), miktar = r->columnIndex(QStringLiteral("miktar"));
    for (int i = 0; i < r->fetchedCount(); ++i)
      if (db::value::integer(r->value(i, onay)) == 1)
        secilen.append({db::value::integer(r->value(i, key)), db::value::str(r->value(i, kod)),
                        db::value::real(r->value(i, miktar))});
  }
  if (secilen.isEmpty()) {
    MesajGoster(QStringLiteral("Sepete ekleme istediğiniz satırları Onaylamalısınız..."), mtDikkat);
    return false;
  }
  // Every line is checked before anything is written: a refused one stops the whole move.
  for (Aktarim& a : secilen) {
    const DogrudanDenetim d =
        dogrudanDenetle(m_conn, m_user, m_props, bilgi, a.stokKodu, QString::number(a.miktar, 'g', 15), QStringLiteral("takip"));
    // A line without a checked quantity stops the move. Only a quantity that breaks the order
    // rules gets a message here.
    if (!d.miktar) {
      if (d.miktarHatali)
        MesajGoster(a.stokKodu + QStringLiteral(" : takip listesindeki miktar sipariş kurallarına uymuyor."), mtDikkat);
      return false;
    }
    // The quantity that is written is the one dogrudanDenetle returned, not the listed one.
    a.miktar = *d.miktar;
  }
  {
    db::Transaction t(m_conn);
    for (const Aktarim& a : secilen) {
      // bilgi carries the product code into dogrudanYaz, so it is set again for each line.
      bilgi.StokKodu = a.stokKodu;
      dogrudanYaz(m_conn, m_user, bilgi, a.miktar);
      db::Query q(m_conn, sql::takip::TakipSil);
      q.bind(QStringLiteral("KEY"), a.key);
      q.bind(QStringLiteral("CARIKODU"), m_user.CariKodu);
      // The entry went meanwhile (another window moved it): nothing of this move is kept.
      if (q.exec() == 0) {
        MesajGoster(QStringLiteral("Takip listesi bu arada değişti, ürünler sepete eklenmedi."), mtDikkat);
        return false;
      }
    }
    t.commit();
  }
  MesajGoster(QStringLiteral("Takip listesindeki ürünler sepete eklendi..."), mtOlumlu);
  return true;
}

bool TTakipListesi::sil(int key) {
  if (!OnayAl(QStringLiteral("Satır silinecek eminmisiniz..."))) return false;
  db::Query q(m_conn, sql::takip::TakipSil);
  q.bind(QStringLiteral("KEY"), key);
  q.bind(QStringLiteral("CARIKODU"), m_user.CariKodu);
  // False both when the user declines and when no row matched the key for this customer.
  return q.exec() > 0;
}

}  // namespace sepet
