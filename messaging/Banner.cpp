/*
 * Reads a strip's pictures from the server page by page and drives one strip's rotation. oku first
 * counts the rows, then fetches pages of kSayfaBoyu at offsets 0, 10, 20 and so on, decoding each
 * picture and dropping rows that fail. The DataSource overload opens its own connection around the
 * same read. BannerSeridi is a small state machine: tick counts toward m_sinir and asks for a
 * reload, yuklemeBitti installs the new rows, and the stepping and double-click methods act only
 * while the strip rotates.
 */
#include "messaging/Banner.h"

#include "core/db/Connection.h"
#include "core/db/DbError.h"
#include "core/db/Query.h"
#include "messaging/MessagingSql.h"

#include <QBuffer>
#include <QImageReader>

QString konumKodu(BannerKonum k) {
  switch (k) {
    case BannerKonum::Sol: return QStringLiteral("L");
    case BannerKonum::Sag: return QStringLiteral("R");
    case BannerKonum::Alt: break;
  }
  return QString();
}

namespace banner {

// For example, 10 rows give 1 page, 11 give 2, and 20 give 3 (20 / 10 + 1).
int sayfaSayisi(int adet) { return adet <= kSayfaBoyu ? 1 : adet / kSayfaBoyu + 1; }

namespace {

// The picture of a row, or a null image when it is empty, too large or not a picture.
QImage resimOku(const QByteArray& bytes) {
  if (bytes.isEmpty() || bytes.size() > kEnBuyukResim) return {};
  QBuffer buf;
  buf.setData(bytes);
  buf.open(QIODevice::ReadOnly);
  QImageReader r(&buf);
  // A picture that claims an absurd size is refused before it is decoded.
  const QSize s = r.size();
  // QImageReader::size reads only the header. An invalid size means the reader cannot tell what
  // the bytes are, so nothing is decoded.
  if (!s.isValid() || s.width() > 8000 || s.height() > 8000) return {};
  return r.read();
}

}  // namespace

BannerSonucu oku(db::Connection& conn, BannerKonum konum, const std::atomic<bool>* iptal) {
  BannerSonucu s;
  const bool alt = konum == BannerKonum::Alt;
  try {
    int adet = 0;
    {
      // The count query lives in its own block, so its Query is gone before the page queries open
      // on the same connection.
      db::Query q(conn, alt ? sql::messaging::FooterSayisi : sql::messaging::BannerSayisi);
      if (!alt) q.bind(QStringLiteral("KONUM"), konumKodu(konum));
      q.open();
      if (q.next()) adet = db::value::integer(q.rowSet()->value(0, 0));
    }
    // A zero or negative count returns an empty result without error and asks for no pages.
    if (adet <= 0) return s;
    const int sayfa = sayfaSayisi(adet);
    for (int i = 0; i < sayfa; ++i) {
      // Cancellation is checked only between pages, so a page already requested is read to its
      // end.
      if (iptal && iptal->load()) {
        s.iptal = true;
        break;
      }
      // Page i starts at row i * 10, e.g. the third page asks for IPOS 20.
      const int ipos = i * kSayfaBoyu;
      s.sayfalar << ipos;
      db::Query q(conn, alt ? sql::messaging::FooterSayfasi : sql::messaging::BannerSayfasi);
      if (!alt) q.bind(QStringLiteral("KONUM"), konumKodu(konum));
      q.bind(QStringLiteral("IPOS"), ipos);
      q.open();
      while (q.next()) {
        BannerKaydi k;
        k.INCKEYNO = q.integer(QStringLiteral("INCKEYNO"));
        k.resim = resimOku(q.value(QStringLiteral("RESIM")).toByteArray());
        if (k.resim.isNull()) {
          ++s.atlanan;
          continue;
        }
        k.ARAMATEXT = q.str(QStringLiteral("ARAMATEXT"));
        k.MARKA = q.str(QStringLiteral("MARKA"));
        k.LINK = q.str(QStringLiteral("LINK"));
        k.ISLINK = q.str(QStringLiteral("ISLINK"));
        s.kayitlar << k;
      }
    }
  } catch (const std::exception& e) {
    // Rows and page offsets gathered before the failure stay in the result.
    s.hata = QString::fromUtf8(e.what());
  }
  // The footer shows its newest pictures first.
  if (alt) std::sort(s.kayitlar.begin(), s.kayitlar.end(), [](const BannerKaydi& a, const BannerKaydi& b) {
    return a.INCKEYNO > b.INCKEYNO;
  });
  return s;
}

BannerSonucu oku(const db::DataSource& kaynak, BannerKonum konum, const std::atomic<bool>* iptal) {
  db::Connection conn;
  try {
    conn.open(kaynak);
  } catch (const std::exception& e) {
    BannerSonucu s;
    s.hata = QString::fromUtf8(e.what());
    return s;
  }
  BannerSonucu s = oku(conn, konum, iptal);
  // Exceptions from the read are caught inside oku, so the connection is always closed here once
  // it has opened.
  conn.close();
  return s;
}

QUrl guvenliAdres(const QString& metin) {
  // The text is cut to kLinkUzunlugu characters before parsing, so a longer address is judged by
  // its prefix.
  const QString t = metin.trimmed().left(kLinkUzunlugu);
  if (t.isEmpty()) return {};
  const QUrl u(t, QUrl::StrictMode);
  const QString sema = u.scheme().toLower();
  if (!u.isValid() || (sema != QLatin1String("http") && sema != QLatin1String("https")) || u.host().isEmpty())
    return {};
  return u;
}

}  // namespace banner

bool BannerSeridi::tick() {
  switch (m_durum) {
    case Durum::Yukleniyor: return false;
    case Durum::Bos: break;
    case Durum::Donuyor:
      if (!m_kayitlar.isEmpty()) m_indis = (m_indis + 1) % m_kayitlar.size();
      // Worked example with m_sinir 3: a load leaves m_sayac at 1; the next tick makes it 2 and
      // rotates; the one after makes it 3 and asks for a reload.
      if (++m_sayac < m_sinir) return false;
      break;
  }
  // A never-loaded strip reaches here on its first tick, so it asks for a load at once.
  m_durum = Durum::Yukleniyor;
  m_sayac = 1;
  return true;
}

void BannerSeridi::yuklemeBitti(QVector<BannerKaydi> kayitlar) {
  m_kayitlar = std::move(kayitlar);
  m_indis = m_kayitlar.isEmpty() ? -1 : 0;
  // Few pictures change seldom on the server: such a strip is reloaded only now and then. The
  // configured count itself is never changed.
  m_sinir = m_kayitlar.size() <= banner::kAzResim ? banner::kAzResimSiniri : qMax(2, m_tekrar);
  m_durum = Durum::Donuyor;
}

bool BannerSeridi::ileri() {
  if (m_durum != Durum::Donuyor || m_kayitlar.isEmpty()) return false;
  m_indis = (m_indis + 1) % m_kayitlar.size();
  return true;
}

bool BannerSeridi::geri() {
  if (m_durum != Durum::Donuyor || m_kayitlar.isEmpty()) return false;
  // Unlike ileri, stepping back stops at the first picture instead of wrapping.
  if (m_indis > 0) --m_indis;
  return true;
}

const BannerKaydi* BannerSeridi::gecerli() const {
  if (m_durum != Durum::Donuyor || m_indis < 0 || m_indis >= m_kayitlar.size()) return nullptr;
  return &m_kayitlar[m_indis];
}

BannerHedefi BannerSeridi::ciftTiklama() const {
  BannerHedefi h;
  const BannerKaydi* k = gecerli();
  if (!k) return h;
  // ISLINK "A" needs a search text or a brand. "W" becomes a Link only when guvenliAdres accepts
  // the address. Anything else returns Yok.
  if (k->ISLINK == QLatin1String("A") && (!k->ARAMATEXT.isEmpty() || !k->MARKA.isEmpty())) {
    h.tur = BannerHedefi::Arama;
    h.metin = k->ARAMATEXT;
    h.marka = k->MARKA;
  } else if (k->ISLINK == QLatin1String("W")) {
    h.adres = banner::guvenliAdres(k->LINK);
    if (h.adres.isValid()) h.tur = BannerHedefi::Link;
  }
  return h;
}
