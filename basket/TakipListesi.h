#pragma once
// The follow-up list of the current customer without a window: adding a product, the arrivals
// (listed products now in stock), the ticks of the arrivals dialog, the move of the ticked
// arrivals into the basket, and deleting an entry.
#include "core/db/RowSet.h"

#include <QString>

namespace db {
class Connection;
}
class TProgramUser;
class TProperties;
class TStokBilgi;

namespace sepet {

class TTakipListesi {
 public:
  TTakipListesi(db::Connection& conn, const TProgramUser& user, const TProperties& props);

  enum class Ekleme { Eklendi, ZatenVar, MiktarHatali };
  // "Takibe Ekle": an entry already there is announced and nothing is written; a quantity that
  // is not a whole number above 0 is refused without a message.
  Ekleme ekle(const QString& stokKodu, const QString& miktarMetni);

  // The arrivals of the customer, read to their end.
  db::RowSetPtr gelenler();
  // A tick of the arrivals dialog, written to the customer's entry.
  void onayla(int key, bool onay);
  // "Sepete Ekle": every ticked arrival passes the add dialog's checks and lands on the basket's
  // line of its product, and its entry goes; all of them or none. True when they were moved.
  bool sepeteAktar(TStokBilgi& bilgi);
  // "Satır Sil" after the question; only an entry of the current customer goes.
  bool sil(int key);

 private:
  db::Connection& m_conn;
  const TProgramUser& m_user;
  const TProperties& m_props;
};

}  // namespace sepet
