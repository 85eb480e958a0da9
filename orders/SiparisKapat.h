#pragma once
// Closing open ERP order lines ("Siparişleri Kapat" of the two "Sipariş Kapatma" windows).
//
// A close is whole: all selected lines are closed in one transaction, each line in the ERP's
// order lines and in its stock movements. A line that no longer changes (closed, delivered or
// of another branch by now) is left out and reported; a failure rolls every line back. The
// line's "IPTAL" marks are closed with it, and only when the line itself was closed.
#include "orders/IrsaliyeOlustur.h"

namespace bakiye {

inline constexpr const char* kKapatmaOnay = "Siparişler Kapatılacak. Eminmisiniz";
inline constexpr const char* kKapatildi = "Siparişler Kapatıldı";
inline constexpr const char* kKapatilacakSecilmedi = "Kapatılacak satırları seçmelisiniz...";

struct KapatmaSonucu {
  enum Durum { Tamam, Kismen, SessizSon, Hata } durum = Hata;
  int kapanan = 0;
  QStringList kapanmayanlar;  // "order / line (product)" of lines that were not closed
  QString mesaj;              // the error
};

class SiparisKapatici {
 public:
  SiparisKapatici(db::Connection& conn, const TProperties& props, const TProgramUser& user);
  // `isaretler`: also close the closed lines' open "IPTAL" marks.
  KapatmaSonucu kapat(const QVector<AcikSatir>& secili, int sube, bool isaretler);

 private:
  db::Connection& m_conn;
  const TProperties& m_props;
  const TProgramUser& m_user;
};

}  // namespace bakiye
