#include "basket/SiparisKurallari.h"

#include "ui/common/Formats.h"

#include <cmath>

namespace sepet {

double yuvarla2(double v) {
  if (!std::isfinite(v)) return 0;
  // The value is scaled and rounded to the nearest integer with ties to even; a tiny nudge
  // first removes the binary noise of values such as 12.345 that are meant as exact halves.
  const double scaled = v * 100.0;
  const double nearest = std::nearbyint(scaled);
  if (std::fabs(std::fabs(scaled - std::trunc(scaled)) - 0.5) < 1e-9) {
    const double lo = std::floor(scaled), hi = std::ceil(scaled);
    return (std::fmod(lo, 2.0) == 0 ? lo : hi) / 100.0;
  }
  return nearest / 100.0;
}

double iskontoluFiyat(double netFiat, double iskonto) { return yuvarla2(netFiat * (100.0 - iskonto) / 100.0); }

std::optional<double> fiyattanIskonto(double netFiat, double fiyat) {
  if (!(netFiat > 0) || !std::isfinite(fiyat) || fiyat < 0 || fiyat > netFiat) return std::nullopt;
  return yuvarla2(100.0 - fiyat * 100.0 / netFiat);
}

std::optional<double> miktarOku(const QString& metin) {
  const std::optional<double> v = fmt::parseNumber(metin);
  if (!v || !std::isfinite(*v)) return std::nullopt;
  return v;
}

bool minimumKatiMi(double q, double minSiparis) {
  const double m = std::ceil(minSiparis);
  if (m < 1) return true;
  return std::fmod(std::ceil(q), m) == 0;
}

bool koliSorusuGerekli(int koliAdedi, double q) {
  if (koliAdedi < 2 || !(q > 0)) return false;
  return std::fmod(q, double(koliAdedi)) != 0 && q / koliAdedi >= 0.5;
}

double koliyeTamamla(double q, int koliAdedi) {
  if (koliAdedi < 1) return q;
  return std::ceil(q / koliAdedi) * koliAdedi;
}

SiparisDenetimi siparisDenetle(const SiparisGirdisi& g) {
  SiparisDenetimi d;
  const std::optional<double> q = miktarOku(g.miktar);
  if (!q || *q <= 0 || *q > kEnBuyukMiktar) {
    d.odak = Odak::Miktar;
    return d;
  }
  if (!minimumKatiMi(*q, g.minSiparis)) {
    d.odak = Odak::Miktar;
    d.mesaj = QStringLiteral("Sipariş miktarı minimum adedin katları olmak zorunda");
    return d;
  }
  if (!std::isfinite(g.iskonto) || g.iskonto < 0 || g.iskonto > 100) {
    d.odak = Odak::Iskonto;
    return d;
  }
  d.iskonto = g.iskonto;
  if (g.kisitKontrol && g.iskonto > g.iskontoKisit) {
    if (g.iskontoGorunur) {
      d.odak = Odak::Iskonto;
      d.mesaj = QStringLiteral("En Fazla Yapabileceğiniz iskonto %1 dır.").arg(g.iskontoKisit);
      return d;
    }
    // Sending him to a box he cannot see would leave the line unsaveable for good.
    d.iskonto = g.iskontoKisit;
    d.uyari = QStringLiteral("İskonto, yapabileceğiniz en fazla iskonto olan %1 ile sınırlandı.").arg(g.iskontoKisit);
  }
  d.kabul = true;
  d.miktar = *q;
  d.koliMiktar = *q;
  // Whole cases are offered only where they keep the minimum-multiple rule; otherwise the typed
  // quantity, already a valid multiple, is stored as it is.
  if (koliSorusuGerekli(g.koliAdedi, *q)) {
    const double tam = koliyeTamamla(*q, g.koliAdedi);
    if (minimumKatiMi(tam, g.minSiparis) && tam <= kEnBuyukMiktar) {
      d.koliMiktar = tam;
      d.koliSorusu = QStringLiteral("Ürünün Kolisi %1 %2 Koliye tamamlamak istermisiniz..").arg(g.koliAdedi).arg(g.birim);
    }
  }
  return d;
}

}  // namespace sepet
