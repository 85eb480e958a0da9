#pragma once
// The rules of the lists' range boxes, apart from any window: the day-range guards, the month
// range and the default ranges.
#include <QDate>
#include <QString>
#include <QStringList>

namespace rapor {

// "" when the range may be asked for; otherwise the message that refuses it. A reversed range
// is refused as well as one whose end is more than `enFazlaGun` days after its start (0: no
// limit).
QString TarihAraligiKontrol(const QDate& ilk, const QDate& son, int enFazlaGun);
// The same for months 1..12 of the month choosers.
QString AyAraligiKontrol(int ilkAy, int sonAy);

// "Ocak" .. "Aralık"; item i has the value i + 1.
const QStringList& AyAdlari();

struct TarihAraligi {
  QDate ilk, son;
};
// Today to today (stock movements and analyses) and the whole of this year (bonuses and the
// search log).
TarihAraligi BugunAraligi(const QDate& bugun);
TarihAraligi YilAraligi(const QDate& bugun);

}  // namespace rapor
