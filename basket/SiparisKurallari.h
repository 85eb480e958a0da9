#pragma once
// The rules of the add-to-basket dialog without a window: the quantity (positive, a multiple of
// the minimum order quantity, rounded up to whole cases on request), the salesman's extra
// discount with its limit, and the two views of that discount (percent and price).
#include <QString>
#include <optional>

namespace sepet {

// The largest quantity the quantity box takes.
inline constexpr double kEnBuyukMiktar = 1000000;

// Two decimals, a half going to the even neighbour.
double yuvarla2(double v);

// The price after the extra discount: net x (100 - discount) / 100, to two decimals.
double iskontoluFiyat(double netFiat, double iskonto);
// The discount that gives `fiyat`: 100 - fiyat x 100 / net, to two decimals. None when the net
// price is not positive (no discount can be worked out) or the price lies outside 0 .. net (the
// discount would leave 0 .. 100).
std::optional<double> fiyattanIskonto(double netFiat, double fiyat);

// A typed quantity as a number (Turkish or plain digits); none for letters or an empty box.
std::optional<double> miktarOku(const QString& metin);

// Whether q (rounded up to a whole number) is a whole multiple of the minimum (rounded up); a
// minimum below 1 sets no rule.
bool minimumKatiMi(double q, double minSiparis);

// The case question is due when the case holds at least 2, q is not a whole number of cases and
// at least half a case was asked for.
bool koliSorusuGerekli(int koliAdedi, double q);
// q rounded up to whole cases.
double koliyeTamamla(double q, int koliAdedi);

// What the dialog has when "Sepete Ekle" is pressed.
struct SiparisGirdisi {
  QString miktar;          // the quantity box's text
  double iskonto = 0;      // the extra discount percent
  int minSiparis = 1;      // TStokBilgi::MinSiparis
  int koliAdedi = 0;       // pieces per case
  QString birim;           // unit, named in the case question
  int iskontoKisit = 0;    // TStokBilgi::IskontoKisit
  bool kisitKontrol = false;  // TProgramUser::CepIskKisit
  bool iskontoGorunur = true;  // the discount row is shown (the user can change the discount)
};

enum class Odak { Yok, Miktar, Iskonto };

// The outcome of the checks. Refused: `odak` names the box to focus and `mesaj` the attention
// message (empty: none). Accepted: the case question `koliSorusu` is due when not empty; the
// stored quantity is `koliMiktar` on Yes and `miktar` on No, with the discount `iskonto`. A
// discount above the limit that the user cannot change (its row hidden: a line stored before the
// limit fell) is lowered to the limit, and `uyari` tells him so.
struct SiparisDenetimi {
  bool kabul = false;
  Odak odak = Odak::Yok;
  QString mesaj;
  double miktar = 0;
  double iskonto = 0;
  QString uyari;
  QString koliSorusu;
  double koliMiktar = 0;
};

SiparisDenetimi siparisDenetle(const SiparisGirdisi& g);

}  // namespace sepet
