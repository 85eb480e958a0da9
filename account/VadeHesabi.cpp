/*
 * Computes the amount-weighted average due date with integer kuruş sums and exact rounding. It
 * also parses amounts typed as text and keeps the calculator table, which recomputes every row's
 * running figures from the top after each change.
 */
#include "account/VadeHesabi.h"

#include <QLocale>
#include <QRegularExpression>
#include <cmath>

int VadeGunu(const QDate& baz, const QDate& vade) {
  // An invalid date on either side counts as 0 days, that is, due on the base date.
  if (!baz.isValid() || !vade.isValid()) return 0;
  return int(baz.daysTo(vade));
}

void VadeOrtalamasi::ekle(int gun, double tutar) {
  // Rounds to whole kuruş first: 10.25 becomes 1025.
  const qint64 kurus = std::llround(tutar * 100.0);
  m_toplam += kurus;
  m_agirlik += qint64(gun) * kurus;
}

std::optional<int> VadeOrtalamasi::ortalamaGun() const {
  if (m_toplam == 0) return std::nullopt;
  qint64 pay = m_agirlik, payda = m_toplam;
  // A negative total is flipped together with its weight, so the division below has a positive
  // divisor.
  if (payda < 0) {
    pay = -pay;
    payda = -payda;
  }
  // Floor division, then the remainder decides: above half up, exactly half to the even one.
  qint64 bolum = pay / payda, kalan = pay % payda;
  if (kalan < 0) {
    --bolum;
    kalan += payda;
  }
  // For 21 / 2, bolum is 10 and kalan is 1, an exact half, and 10 is even, so the result is 10.
  // For 23 / 2, bolum is 11, which is odd, so it becomes 12. For -7 / 2, C++ gives -3 remainder
  // -1, corrected to -4 remainder 1; -4 is even and stays.
  if (2 * kalan > payda || (2 * kalan == payda && (bolum % 2 != 0))) ++bolum;
  return int(bolum);
}

std::optional<QDate> OrtalamaVade(const QDate& baz, const QVector<VadeKalemi>& kalemler) {
  VadeOrtalamasi o;
  for (const VadeKalemi& k : kalemler) o.ekle(VadeGunu(baz, k.vade), k.tutar);
  const auto gun = o.ortalamaGun();
  if (!gun) return std::nullopt;
  return baz.addDays(*gun);
}

std::optional<double> TutarOku(const QString& text) {
  QString t = text.trimmed();
  t.remove(QLatin1Char(' '));
  if (t.endsWith(QLatin1String("TL"), Qt::CaseInsensitive)) t.chop(2);
  // Dot groups must have exactly three digits. So '1.234' reads as 1234, while '12.34' fails here
  // and reads as 12.34 through the plain-point pattern.
  static const QRegularExpression turkce(QStringLiteral(R"(^-?(\d{1,3}(\.\d{3})+|\d+)(,\d+)?$)"));
  static const QRegularExpression nokta(QStringLiteral(R"(^-?\d+\.\d+$)"));
  if (turkce.match(t).hasMatch()) {
    t.remove(QLatin1Char('.'));
    t.replace(QLatin1Char(','), QLatin1Char('.'));
  } else if (!nokta.match(t).hasMatch()) {
    return std::nullopt;
  }
  bool ok = false;
  const double v = QLocale::c().toDouble(t, &ok);
  if (!ok || !std::isfinite(v)) return std::nullopt;
  return v;
}

void VadeTablosu::setBaz(const QDate& baz) {
  m_baz = baz;
  yenidenHesapla();
}

void VadeTablosu::hesapla(Satir& s, VadeOrtalamasi& o) const {
  o.ekle(VadeGunu(m_baz, s.vade), s.tutar);
  s.toplam = o.toplam();
  s.gun = o.ortalamaGun().value_or(0);  // the amounts here are all above 0
  s.ortVade = m_baz.addDays(s.gun);
}

bool VadeTablosu::ekle(const QDate& vade, double tutar) {
  // The negated comparison also turns away NaN, which fails every comparison.
  if (!(tutar > 0) || !vade.isValid()) return false;
  Satir s;
  s.no = ++m_no;
  s.vade = vade;
  s.tutar = tutar;
  m_satirlar.append(s);
  yenidenHesapla();
  return true;
}

void VadeTablosu::sil(int index) {
  if (index < 0 || index >= m_satirlar.size()) return;
  m_satirlar.removeAt(index);
  yenidenHesapla();
}

void VadeTablosu::temizle() { m_satirlar.clear(); }

void VadeTablosu::yenidenHesapla() {
  VadeOrtalamasi o;
  for (Satir& s : m_satirlar) hesapla(s, o);
}

std::optional<int> VadeTablosu::gun() const {
  if (m_satirlar.isEmpty()) return std::nullopt;
  return m_satirlar.last().gun;
}

std::optional<QDate> VadeTablosu::ortVade() const {
  if (m_satirlar.isEmpty()) return std::nullopt;
  return m_satirlar.last().ortVade;
}
