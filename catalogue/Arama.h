#pragma once
// The rules of the product search, without a window: what the criteria boxes send to the
// server, whether anything was asked at all, the log row's criteria text, the message when
// nothing was found, and the history of the last searches.
#include "core/db/RowSet.h"

#include <QString>
#include <QVariantMap>
#include <array>

namespace db {
class Connection;
}

namespace katalog {

// One entry of the stock state box: the value sent to the server, its text and picture.
struct StokDurumSecenegi {
  const char* deger;
  const char* metin;
  int resim;  // index in the page's small image list
};
// The entries of the stock state box in order; entry 0 is the blank one (no filter).
const std::array<StokDurumSecenegi, 9>& stokDurumSecenekleri();

// How an edition's hidden boxes change the category parameters (one per edition that needs it).
enum class AramaKurali {
  Yok,
  OemVeGrupKategoriye,  // ANAGRUP := OEM code box, ALTGRUP1 := group code box
  YedekAltGrup2,        // the edition check box sets ALTGRUP2 = "E"
  YedekAltGrup1GrupAlt2,  // the edition check box sets ALTGRUP1 = "E", a group code ALTGRUP2 = "E"
};

// What the criteria boxes hold.
struct AramaKriterleri {
  QString metin;                 // edtHizliArama
  QString marka;                 // cmbMarka
  QString aracMarka, aracModel;  // cmbAracMarka, cmbModel
  QString anaKod, anaMetin;      // cmbAna: the chosen entry (empty: the blank entry or none)
  QString alt1Kod, alt1Metin;    // cmbAlt1
  QString alt2Kod, alt2Metin;    // cmbAlt2
  int durum = -1;                // cmbDurum entry: -1 none chosen, 0 the blank entry, 1-8
  bool kampanya = false, yeni = false;
  QString muadil, tamamlayici;   // hidden equivalence and complement codes
  QString orjinalKodu, grupKodu;  // edition boxes
  bool ldYedek = false;           // edition check box

  // vrtkontrol: whether any criterion is filled (the blank stock state entry counts).
  bool kriterVar() const;
  // The procedure's parameters besides CARIKOD and ISPLASIYER.
  QVariantMap parametreler(AramaKurali kural = AramaKurali::Yok) const;
  // The criteria text of the log row (KISIT1).
  QString kisitMetni() const;
  // The message when nothing was found; empty when none of its parts applies.
  QString sonucYokMesaji() const;
};

// The search history: 21 entries, the newest at 20, and a position for "<".
class AramaGecmisi {
 public:
  static constexpr int kBoyut = 21;
  struct Giris {
    QString metin;
    bool kampanya = false, yeni = false;
    int durum = -1;
    QString marka, aracMarka, aracModel, orjinalKodu, grupKodu;
  };
  static Giris girisOf(const AramaKriterleri& k);
  // Drops entry 0, moves the others down and stores the criteria as entry 20.
  void ekle(const Giris& g);
  // "<": one step back (from 0 to 20) and the entry there.
  const Giris& onceki();
  void sifirla() { m_konum = 0; }
  int konum() const { return m_konum; }
  const Giris& giris(int i) const { return m_girisler.at(i); }

 private:
  std::array<Giris, kBoyut> m_girisler;
  int m_konum = 0;
};

// Runs the search procedure (list or picture view) for a customer; the rows arrive as the grid
// reads them.
db::RowSetPtr stokAra(db::Connection& conn, bool resimli, const QVariantMap& kriterler, const QString& cariKod,
                      bool plasiyer);

// One row of the search log.
struct AramaGunlugu {
  QString kullId;
  int terminalNo = 0;
  QString kisit;
  int sonuc = 0;
  qint64 aktifSaniye = 0;  // the active clock; written as whole minutes
  qint64 loginId = 0;
};
void aramaGunluguYaz(db::Connection& conn, const AramaGunlugu& g);
// Sets the number of rows of the row aramaGunluguYaz wrote last for this login and user.
void aramaGunluguGuncelle(db::Connection& conn, const AramaGunlugu& g);

}  // namespace katalog
