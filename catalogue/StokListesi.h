#pragma once
// The stock list's rules without a window: its columns, the colours of the balances, the row
// styles, and every hint. Hints that need the server run once per product and are then kept for
// a while, so moving the mouse over the grid does not query anything again.
#include "ui/common/grid/GridColumn.h"

#include <QElapsedTimer>
#include <QHash>
#include <functional>

namespace db {
class Connection;
}

namespace katalog {

// One stock state code of the rows: its description, picture and hint.
struct StokDurumKodu {
  const char* kod;
  const char* aciklama;
  int resim;
  const char* ipucu;  // nullptr: the text of the legend "Arayınız.."
};
const QVector<StokDurumKodu>& stokDurumKodlari();

// The state hint of a code; `arayinizMetni` is the legend's text; `ilkKolon` is true for the
// first state column (only it knows "3TOP"). Empty for an unknown code.
QString stokDurumIpucu(const QString& kod, const QString& arayinizMetni, bool ilkKolon);
// The purchase/basket icon's hint; `digerSepet` is the quantity in other baskets.
QString stokIconIpucu(const QString& kod, const QString& digerSepet);
QString muadilIpucu(int muadil, bool muadilVarYok);
QString kampanyaIpucu(int kampanya);
// "İskonto : %..." with the net prices under it.
QString listeFiyatIpucu(const grid::GridRow& r);

// The background and text of a balance cell: `ilk` for the first balance column (which knows
// the factory stock).
grid::CellStyle bakiyeStili(const grid::GridRow& r, const QString& alan, bool ilk);
// The row style: campaign, then the colour classes "renk1" ... "renk3" (a later rule wins).
QString satirStili(const grid::GridRow& r);
inline const QString kRenkStili[3] = {QStringLiteral("renk1"), QStringLiteral("renk2"), QStringLiteral("renk3")};

// The pictures of the page's image lists by index, and of the purchase/basket codes.
QIcon katalogSimgesi(int index);
QIcon alimSimgesi(const QString& kod);

// Hints that ask the server, cached per product for `omurMs`.
class StokIpuclari {
 public:
  struct Baglam {
    QString cariKod;
    bool plasiyer = false;
    bool yoldaSiparisMiktari = false;  // option YoldaSiparisMiktari
    bool muadilVarYok = false;         // option MuadilVarYok
    bool listeFiyatIpucu = true;       // some editions show none
    QString arayinizMetni = QStringLiteral("Arayınız..");
    // The salesman's state hint (supplier and customer orders of the product); empty: the
    // state's own text. Filled by the stock information feature.
    std::function<QString(const QString& stokKodu)> yoldaMetni;
  };
  StokIpuclari(db::Connection& conn, Baglam baglam, qint64 omurMs = 5 * 60 * 1000);

  Baglam& baglam() { return m_baglam; }
  // The hint of a cell of the stock list (by the column's field).
  QString ipucu(const QString& alan, const grid::GridRow& r);
  // Puts the hints on the columns of a stock list definition.
  void kolonlaraBagla(QVector<grid::GridColumn>& kolonlar);
  void temizle() { m_onbellek.clear(); }
  int sunucuSorgusu() const { return m_sorgu; }  // server calls made (for tests and benchmarks)

 private:
  QString onbellekli(const QString& tur, const QString& stokKodu, const std::function<QString()>& sor);
  db::Connection& m_conn;
  Baglam m_baglam;
  qint64 m_omur;
  struct Kayit {
    QString metin;
    qint64 zaman;
  };
  QHash<QString, Kayit> m_onbellek;
  QElapsedTimer m_saat;
  int m_sorgu = 0;
};

// The columns of the stock list in grid order, with their kinds, pictures and colours (no hints:
// StokIpuclari::kolonlaraBagla adds them). `resimKolonu` is the picture column of the list view
// ("IMG"); the picture view's column is "STOK_IMG".
QVector<grid::GridColumn> stokListesiKolonlari();

}  // namespace katalog
