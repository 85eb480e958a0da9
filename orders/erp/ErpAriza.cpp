/*
 * Keeps one process-wide armed fault in a function-local static. Constructing an ErpArizasi
 * overwrites it and any destructor clears it, so a second arming replaces the first.
 */
#include "orders/erp/ErpAriza.h"

#include "orders/erp/NetOpenX.h"

namespace erp {

namespace {
struct Kurulu {
  ArizaNoktasi nokta = ArizaNoktasi::Yok;
  int sonra = 0;
  QString metin;
};
Kurulu& kurulu() {
  static Kurulu k;
  return k;
}
}  // namespace

ErpArizasi::ErpArizasi(ArizaNoktasi nokta, int sonra, QString metin) { kurulu() = {nokta, sonra, std::move(metin)}; }

ErpArizasi::~ErpArizasi() { kurulu() = {}; }

void ariza::tetikle(ArizaNoktasi nokta, int adim) {
  const Kurulu& k = kurulu();
  if (k.nokta == ArizaNoktasi::Yok || k.nokta != nokta) return;
  // Kaydet fires only at its armed step; other points fire on every call.
  if (nokta == ArizaNoktasi::Kaydet && adim != k.sonra) return;
  throw NetOpenXHatasi(k.metin);
}

}  // namespace erp
