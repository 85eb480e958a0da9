#pragma once
// A quantity that reaches the basket without the add dialog (an equivalent's row, an arrived
// follow-up entry) passes the dialog's checks all the same, and lands on the basket's one line
// of the product.
#include <QString>
#include <optional>

namespace db {
class Connection;
}
class TProgramUser;
class TProperties;
class TStokBilgi;

namespace sepet {

struct DogrudanDenetim {
  std::optional<double> miktar;  // the quantity to store; none: refused
  bool miktarHatali = false;     // refused for the quantity (the quantity box takes the focus)
};

// The product known and priced, its warning and the open-order question answered, the quantity
// a positive multiple of the minimum, the case question asked. Messages go through MesajGoster;
// `bilgi` holds the product afterwards.
DogrudanDenetim dogrudanDenetle(db::Connection& conn, const TProgramUser& user, const TProperties& props,
                                TStokBilgi& bilgi, const QString& stokKodu, const QString& miktarMetni,
                                const QString& kaynak);

// Writes `miktar` as the customer's line of bilgi.StokKodu: a new line, or the line already there
// with its own discount, note and special price kept (the quantity replaces the old one).
void dogrudanYaz(db::Connection& conn, const TProgramUser& user, TStokBilgi& bilgi, double miktar);

}  // namespace sepet
