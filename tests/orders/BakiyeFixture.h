#pragma once
// Sales support on the demo's open order balances: the demo customer's two ERP orders (one with
// a product on two lines), the salesman's marks on the first, the scratch rows of their
// products.
#include "orders/AcikSatirPenceresi.h"
#include "tests/orders/AktarimFixture.h"

namespace testsupport {

inline constexpr const char* kBakiyeCarisi = "120.01.0001";
inline constexpr const char* kIlkSiparis = "B00000000000001";
inline constexpr const char* kIkinciSiparis = "B00000000000002";

class BakiyeTest : public AktarimTest {
 protected:
  bakiye::PencereBaglami baglam() { return {conn, props, user, basim.path()}; }
  // The open lines of the demo customer (newest first), as the dispatch window lists them.
  QVector<bakiye::AcikSatir> acikSatirlar(const QString& cari = QString::fromLatin1(kBakiyeCarisi), int sube = 0);
  // A number of the first row of a statement of the test.
  double sayi(const char* sql, const QVariantMap& params = {});
  double teslim(const QString& fis, int sira);  // FIRMA_DOVTUT of an order line
  double stok(const QString& stokKodu);         // main warehouse balance
};

}  // namespace testsupport
