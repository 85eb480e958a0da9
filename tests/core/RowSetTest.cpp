// The row set's compact store: every value comes back as it went in, with its type, whatever the
// column's store became (narrow numbers widened, whole numbers of a double column, texts stored
// once, a column whose values change type).
#include "core/db/RowSet.h"

#include <QByteArray>
#include <cmath>
#include <gtest/gtest.h>

namespace {

TEST(RowSet, EveryValueComesBackWithItsType) {
  const QDateTime anlik(QDate(2026, 3, 29), QTime(2, 30, 15, 123));
  struct Case {
    const char* what;
    QVector<QVariant> values;  // one column, in row order
  };
  const Case cases[] = {
      {"int widened from 8 to 32 bits", {1, QVariant(), -128, 127, 100000, -2147483647 - 1}},
      {"int64 widened to 64 bits", {qlonglong(5), qlonglong(1) << 40, QVariant(), qlonglong(-3)}},
      {"bool", {true, false, QVariant(), true}},
      {"double: whole numbers, then fractions",
       {0.0, 12.0, QVariant(), 7.5, -0.0, 1e300, 3000000000.0, -2.25}},
      {"double: fractions first", {0.1, 2.0}},
      {"dates", {QDate(2026, 1, 31), QDate(1900, 1, 1)}},
      {"date-time", {anlik, QDateTime(QDate(1999, 12, 31), QTime(23, 59, 59, 999)), QVariant()}},
      {"texts, repeated and Turkish",
       {QStringLiteral("FREN"), QString(""), QStringLiteral("ŞİŞ ĞÜÇÖı"), QStringLiteral("FREN"), QVariant(),
        QString(300, QChar(u'ş')), QStringLiteral("FREN"), QString::fromUtf8("\xF0\x9F\x9A\x97 araç"),
        QStringLiteral("\u20AC 12")}},
      {"a column whose values change type", {qlonglong(3), QStringLiteral("3,5"), 2.5, QVariant(), QByteArray("\x01\x02")}},
      {"nulls only", {QVariant(), QVariant()}},
      {"bytes", {QByteArray("abc"), QByteArray()}},
  };
  for (const Case& c : cases) {
    db::MemoryRowSet rows({QStringLiteral("V")});
    for (const QVariant& v : c.values) rows.addRow({v});
    rows.fetchAll();
    ASSERT_EQ(rows.fetchedCount(), c.values.size()) << c.what;
    for (int r = 0; r < c.values.size(); ++r) {
      const QVariant want = c.values[r];
      const QVariant got = rows.value(r, 0);
      if (want.isNull()) {
        EXPECT_TRUE(got.isNull()) << c.what << " row " << r;
        continue;
      }
      EXPECT_EQ(got.typeId(), want.typeId()) << c.what << " row " << r;
      EXPECT_EQ(got, want) << c.what << " row " << r << ": " << got.toString().toStdString();
      if (want.typeId() == QMetaType::Double)
        EXPECT_EQ(std::signbit(got.toDouble()), std::signbit(want.toDouble())) << c.what << " row " << r;
    }
  }
}

}  // namespace
