#pragma once
// The amount-weighted average due date, used by the due-date calculator and the collections of
// a visit: each payment's days from a base date, weighted by its amount, averaged, rounded to a
// whole day (halves to the even neighbour) and added to the base date.
#include <QDate>
#include <QString>
#include <QVector>
#include <optional>

// Whole days from `baz` to `vade` (negative when the due date lies before the base).
int VadeGunu(const QDate& baz, const QDate& vade);

// Running sums of one list of payments. Amounts are taken to the kuruş, so the average is exact
// whatever binary remainders the amounts carry (10.5 days is a half and goes to 10).
class VadeOrtalamasi {
 public:
  void ekle(int gun, double tutar);
  void temizle() { m_toplam = m_agirlik = 0; }
  double toplam() const { return double(m_toplam) / 100.0; }
  // The weighted average of the days; nothing while the amounts add up to 0 (no payment, or
  // +100 and -100), where an average has no meaning.
  std::optional<int> ortalamaGun() const;

 private:
  qint64 m_toplam = 0;   // kuruş
  qint64 m_agirlik = 0;  // days x kuruş
};

struct VadeKalemi {
  QDate vade;
  double tutar = 0;
};
// The average due date of `kalemler` from `baz`; nothing when their amounts add up to 0.
std::optional<QDate> OrtalamaVade(const QDate& baz, const QVector<VadeKalemi>& kalemler);

// An amount as typed in a box: Turkish form ("1.234,50", "1234,5") or a plain point
// ("1234.50"). Nothing for a text that is not a number (letters, two commas, empty).
std::optional<double> TutarOku(const QString& text);

// The calculator's table: payments in entry order, each row with the running total, the average
// days up to it and the average date (base + days). Nothing reads or writes the database.
class VadeTablosu {
 public:
  struct Satir {
    int no = 0;  // INC_KEYNO: entry number for the life of the window
    QDate vade;
    double tutar = 0;
    double toplam = 0;  // VD_TOPLAM
    int gun = 0;        // VD_GUN
    QDate ortVade;      // VD_ORTVADE
  };

  QDate baz() const { return m_baz; }
  // A new base date: every row is computed again.
  void setBaz(const QDate& baz);
  // Adds a payment when the amount is above 0; false (and nothing added) otherwise.
  bool ekle(const QDate& vade, double tutar);
  // Deletes a row and computes the rest again in order.
  void sil(int index);
  // Empties the table; the entry numbers go on.
  void temizle();

  const QVector<Satir>& satirlar() const { return m_satirlar; }
  // The result boxes: those of the last row, or empty ones when there is none.
  double toplam() const { return m_satirlar.isEmpty() ? 0 : m_satirlar.last().toplam; }
  std::optional<int> gun() const;
  std::optional<QDate> ortVade() const;

 private:
  void hesapla(Satir& s, VadeOrtalamasi& o) const;
  void yenidenHesapla();

  QDate m_baz = QDate::currentDate();
  QVector<Satir> m_satirlar;
  int m_no = 0;
};
