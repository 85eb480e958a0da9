#pragma once
// The order control sheet of a dispatch note ("S İ P A R İ Ş  K O N T R O L  F İ Ş İ"): the
// note's header and customer, its lines with shelf codes and the stock before the dispatch, the
// orders it delivers and the notes of the order. Filled once; printed or previewed by the report
// facility.
#include "ui/common/report/Report.h"

namespace db {
class Connection;
}

namespace bakiye {

inline constexpr const char* kKontrolFisiYok = "Sipariş bulunamadı tekrar kontrol ediniz...";

class KontrolFisi {
 public:
  KontrolFisi();
  // Reads the dispatch note `irsaliyeNo` of `cari`; false when there is no such note.
  bool hazirla(db::Connection& conn, const QString& irsaliyeNo, const QString& cari, const QString& yazdiran);
  const report::Report& rapor() const { return m_rapor; }
  // " B000..01 B000..02": every order number preceded by a blank.
  const QString& siparisNumaralari() const { return m_numaralar; }
  const QString& siparisTarihi() const { return m_tarih; }

 private:
  report::Report m_rapor;
  QString m_numaralar, m_tarih;
};

}  // namespace bakiye
