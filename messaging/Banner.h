#pragma once
// The pictures of the banner and footer strips: reading them from the server (on any thread),
// the rotation of a strip, and what a double click on a picture asks for. No widget here.
#include "core/db/Backend.h"

#include <QImage>
#include <QMetaType>
#include <QString>
#include <QUrl>
#include <QVector>
#include <atomic>

namespace db {
class Connection;
}

// The three strips: the two top banners (positions "L" and "R") and the footer.
enum class BannerKonum { Sol, Sag, Alt };
QString konumKodu(BannerKonum k);  // "L", "R"; empty for the footer

struct BannerKaydi {
  int INCKEYNO = 0;
  QImage resim;  // decoded on the loading thread; a row whose picture does not decode is dropped
  QString ARAMATEXT, MARKA, LINK, ISLINK;
};

struct BannerSonucu {
  QVector<BannerKaydi> kayitlar;
  QVector<int> sayfalar;  // the IPOS values asked for, in order
  int atlanan = 0;        // rows dropped: no picture, not a picture, or too large
  QString hata;           // the server's text when the load broke off (rows read until then stay)
  bool iptal = false;     // stopped because the window closes
};
Q_DECLARE_METATYPE(BannerSonucu)

namespace banner {

inline constexpr int kSayfaBoyu = 10;
// Pictures larger than this are not shown (a banner is a few hundred kilobytes).
inline constexpr int kEnBuyukResim = 5 * 1024 * 1024;
// A strip whose last load gave this many pictures or fewer is reloaded only every kAzResimSiniri
// ticks.
inline constexpr int kAzResim = 4;
inline constexpr int kAzResimSiniri = 1000;
inline constexpr int kLinkUzunlugu = 299;

// How many pages of ten a load asks for: 1 up to ten pictures, otherwise count / 10 + 1.
int sayfaSayisi(int adet);

// Reads the valid pictures of a strip on `conn`: the count, then the pages of ten. Stops between
// pages when `iptal` is set. Server errors end the load and are returned in `hata`.
BannerSonucu oku(db::Connection& conn, BannerKonum konum, const std::atomic<bool>* iptal = nullptr);
// Opens a connection of its own on `kaynak` (for a worker thread) and reads.
BannerSonucu oku(const db::DataSource& kaynak, BannerKonum konum, const std::atomic<bool>* iptal = nullptr);

// A web address from the server that may be opened: its first kLinkUzunlugu characters, http
// or https with a host; anything else gives an invalid QUrl.
QUrl guvenliAdres(const QString& metin);

}  // namespace banner

// What a double click on the current picture asks for.
struct BannerHedefi {
  enum Tur { Yok, Arama, Link } tur = Yok;
  QString metin, marka;  // Arama
  QUrl adres;            // Link
};

// One strip's rows and rotation: idle (never loaded) -> loading -> rotating -> loading again after
// the tick limit. While it loads the strip has no rows to show, step or double-click: the worker's
// rows arrive whole through yuklemeBitti.
class BannerSeridi {
 public:
  enum class Durum { Bos, Yukleniyor, Donuyor };
  // `tekrar`: ticks between reloads as configured.
  explicit BannerSeridi(int tekrar = 100) : m_tekrar(tekrar) {}

  // A timer tick: true when the caller must start a load (the strip is then loading and its timer
  // must stay off until yuklemeBitti). On a rotating strip moves to the next picture first.
  bool tick();
  void yuklemeBitti(QVector<BannerKaydi> kayitlar);

  // Manual steps; they leave the tick counter alone and do nothing while loading.
  bool ileri();
  bool geri();
  // What a double click asks for (nothing while loading or without a picture).
  BannerHedefi ciftTiklama() const;

  Durum durum() const { return m_durum; }
  const BannerKaydi* gecerli() const;
  int gecerliIndis() const { return m_indis; }
  int sayac() const { return m_sayac; }
  int sinir() const { return m_sinir; }
  int tekrar() const { return m_tekrar; }
  void setTekrar(int t) { m_tekrar = t; }
  const QVector<BannerKaydi>& kayitlar() const { return m_kayitlar; }

 private:
  QVector<BannerKaydi> m_kayitlar;
  Durum m_durum = Durum::Bos;
  int m_indis = -1;
  int m_sayac = 0;
  int m_tekrar;
  int m_sinir = banner::kAzResimSiniri;
};
