#pragma once
// The user's column settings (GetGridValues): one row of visibility values per customer
// (tb_carisabit) or salesman (tb_plasiyer); 0 hidden, 1 shown, 2 hidden and locked (the user
// neither sees nor changes it). A missing row reads as 0 everywhere.
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVector>

namespace db {
class Connection;
}
class TProgramUser;
class TProperties;

namespace katalog {

// One visibility column: its caption in "Ayarlar" (empty: no row there) and what it drives
// (stock list fields and the price panel's controls by name).
struct KolonAyarTanimi {
  const char* kolon;
  const char* baslik;
  QStringList surdugu;
  int iskonto = 0;  // 1-7: the caption comes from the option IskKolon<n>
};
const QVector<KolonAyarTanimi>& kolonAyarTanimlari();

struct KolonAyari {
  bool satirVar = false;
  QString baslik;  // caption of the sale price column
  double carpan = 0, iskCarpan = 0;  // the user's multipliers of the resale column (priced in by the server)
  QHash<QString, int> deger;         // by lower-case column name; missing reads 0

  int degerOf(const QString& kolon) const { return deger.value(kolon.toLower(), 0); }
  bool gosterilir(const QString& kolon) const {
    const int v = degerOf(kolon);
    return v != 0 && v != 2;
  }
};

// Where the settings take effect: the stock list's columns and the page's controls by name.
class KolonHedefi {
 public:
  virtual ~KolonHedefi() = default;
  virtual void gorunur(const QString& ad, bool gorunur) = 0;
  // Hidden and not for the user to show (a locked setting, a warehouse or option the firm does
  // not have): the column chooser does not offer it.
  virtual void kilitle(const QString& ad) = 0;
  virtual void baslik(const QString& alan, const QString& baslik) = 0;
};

// Reads the user's row (the login code is a bound parameter).
KolonAyari kolonAyarlariniOku(db::Connection& conn, const TProgramUser& user);
// Applies the settings; `stokDurum` and the point options come from the program options.
void kolonAyarlariniUygula(const KolonAyari& ayar, const TProperties& props, KolonHedefi& hedef);
// The same settings on the basket grid (its fields: list price, discounts, net prices, unit,
// producer code, shelf, state, factory and balance columns).
void sepetKolonAyarlariniUygula(const KolonAyari& ayar, const TProperties& props, KolonHedefi& hedef);
// Writes every setting back into the user's row (locked values stay 2).
void kolonAyarlariniKaydet(db::Connection& conn, const TProgramUser& user, const KolonAyari& ayar);

}  // namespace katalog
