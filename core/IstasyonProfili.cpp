/*
 * Builds the workstation profile from one of three sources. An environment variable naming a demo
 * workstation wins. Otherwise the [Istasyon] section of the installation settings file is read and
 * checked. A demo database with no section falls back to the customer demo workstation. Oku wraps
 * dosyadanOku so that an unreadable file yields no profile instead of an exception.
 */
#include "core/IstasyonProfili.h"

#include "core/AyarKonumlari.h"
#include "core/Utilities.h"

#include <QtGlobal>

std::optional<IstasyonProfili> IstasyonProfili::Demo(const QString& ad) {
  IstasyonProfili p;
  p.demo = true;
  // Matching ignores case and surrounding blanks, so " Musteri " selects the customer workstation.
  const QString n = ad.trimmed().toLower();
  if (n == QLatin1String("musteri")) {
    p.GirisSekli = 1;
    p.KullaniciKodu = QString::fromLatin1(kDemoMusteri);
  } else if (n == QLatin1String("plasiyer")) {
    p.GirisSekli = 0;
    p.KullaniciKodu = QString::fromLatin1(kDemoPlasiyer);
  } else if (n == QLatin1String("destek")) {
    p.GirisSekli = 0;
    p.KullaniciKodu = QString::fromLatin1(kDemoDestek);
  } else {
    return std::nullopt;
  }
  return p;
}

std::optional<IstasyonProfili> IstasyonProfili::Oku(bool demoVeritabani) {
  try {
    return dosyadanOku(demoVeritabani);
  } catch (const IniOkumaHatasi&) {
    return std::nullopt;
  }
}

std::optional<IstasyonProfili> IstasyonProfili::dosyadanOku(bool demoVeritabani) {
  const QString secim = qEnvironmentVariable("KAVLENA_ISTASYON");
  if (!secim.isEmpty()) {
    if (auto p = Demo(secim)) return p;
    // An unknown name only causes a warning; the settings file is then read as if the variable
    // were unset.
    qWarning("KAVLENA_ISTASYON=%s is not a demo workstation (musteri, plasiyer, destek)", qPrintable(secim));
  }

  const QString dosya = KurulumAyarDosyasi(), bolum = QString::fromLatin1(kBolum);
  const QString sekli = IniOku(dosya, bolum, QStringLiteral("GirisSekli")).trimmed();
  if (sekli.isEmpty()) {
    if (demoVeritabani) return Demo(QStringLiteral("musteri"));
    return std::nullopt;
  }

  IstasyonProfili p;
  bool ok = false;
  p.GirisSekli = sekli.toInt(&ok);
  // Any value other than 0 or 1, including text such as "yes", rejects the whole profile rather
  // than falling back to a default.
  if (!ok || (p.GirisSekli != 0 && p.GirisSekli != 1)) return std::nullopt;
  // A missing Terminal counts as "1"; a value such as 0 or 13 rejects the profile.
  const QString terminal = IniOku(dosya, bolum, QStringLiteral("Terminal"), QStringLiteral("1")).trimmed();
  p.Terminal = terminal.toInt(&ok);
  if (!ok || p.Terminal < 1 || p.Terminal > 12) return std::nullopt;
  p.KullaniciKodu = IniOku(dosya, bolum, QStringLiteral("KullaniciKodu")).trimmed();
  return p;
}
