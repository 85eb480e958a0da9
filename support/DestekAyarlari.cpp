/*
 * Reads the support services' settings from the settings file, trims each value, and passes the
 * account fields through MetinCoz.
 */
#include "support/DestekAyarlari.h"

#include "core/Properties.h"
#include "core/Utilities.h"

namespace {

QString oku(const TProperties& p, const char* bolum, const char* anahtar) {
  try {
    return IniOku(p.settingsFile(), QString::fromLatin1(bolum), QString::fromLatin1(anahtar), QString()).trimmed();
  } catch (const std::exception&) {
    return {};  // an unreadable settings file was reported at start-up; the service is not configured
  }
}

}  // namespace

HataPostaAyarlari HataPostaAyarlariOku(const TProperties& p) {
  HataPostaAyarlari a;
  a.sunucu = oku(p, "Destek", "HataSunucu");
  a.hesap = oku(p, "Destek", "HataHesabi");
  // Recipients are split on ';' and blank entries are dropped, so "a@x; ;b@y" yields two
  // addresses.
  for (const QString& s : oku(p, "Destek", "HataAdresi").split(QLatin1Char(';'), Qt::SkipEmptyParts))
    if (!s.trimmed().isEmpty()) a.alicilar << s.trimmed();
  a.sertifika = oku(p, "Destek", "HataSertifika");
  // The mail password comes from the properties rather than from the settings file.
  a.sifre = MetinCoz(p.FEmailPass);
  return a;
}

GuncellemeAyarlari GuncellemeAyarlariOku(const TProperties& p) {
  GuncellemeAyarlari a;
  a.sunucu = oku(p, "Guncelleme", "Sunucu");
  a.klasor = p.FCompanyBr;
  a.kullanici = MetinCoz(oku(p, "Guncelleme", "Kullanici"));
  a.sifre = MetinCoz(oku(p, "Guncelleme", "Sifre"));
  return a;
}
