#pragma once
// A stand-in database with two customers of known accounts besides the demo ones.
//
// TST.0001 "TEST OTOMOTİV", dated back from today:
//   100 days ago  invoice  F1  debit 1.000  due 70 days ago
//    80 days ago  payment  A1  credit  400
//    40 days ago  invoice  F2  debit   500  due 10 days ago
//    20 days ago  invoice  F3  debit   250  no due date
//     5 days ago  movement X1  no amounts
// TST.0002 "İKİNCİ OTO", for the printed statement of this year:
//   15 December of last year  invoice P1 debit 300 (carried into this year)
//    2 January of this year   invoice Y1 debit 1.234,50
//    3 January of this year   payment Y2 credit 1.000
#include "core/db/Query.h"
#include "tests/support/StandinFixture.h"

#include <QDate>

namespace testsupport {

class HesapTest : public StandinTest {
 protected:
  void SetUp() override;
  void hareket(const QString& kod, const QDate& tarih, const QVariant& vade, const QString& belge, const char* tur,
               const QVariant& borc, const QVariant& alacak);
  void cekSenet(const QString& kod, const QString& tip, const QString& no, const QDate& vade, double tutar);
  QDate bugun = QDate::currentDate();
};

}  // namespace testsupport
