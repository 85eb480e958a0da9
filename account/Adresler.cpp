/*
 * Builds the web addresses that the statement opens. Each text is first checked by
 * AcilabilirAdres: it must parse strictly, have a host, and use http or https. The e-document
 * address appends home/index to the portal path and percent-encodes each query value. The tracking
 * address replaces any query already on the configured page with the shipment number and customer
 * number.
 */
#include "account/Adresler.h"

#include "core/Utilities.h"

#include <QUrlQuery>

QUrl EBelgeAdresi(const QString& musteriId, const QString& uuid, const QString& tip, const QString& portal) {
  const auto taban = AcilabilirAdres(portal);
  if (!taban) return {};
  QUrl url = *taban;
  QString yol = url.path();
  if (!yol.endsWith(QLatin1Char('/'))) yol += QLatin1Char('/');
  url.setPath(yol + QStringLiteral("home/index"));
  QUrlQuery q;
  // Encoded one by one, so that '&', '=' or '#' in a value cannot add or change a key.
  auto enc = [](const QString& v) { return QString::fromLatin1(QUrl::toPercentEncoding(v)); };
  q.setQuery(QStringLiteral("MusteriId=") + enc(musteriId) + QStringLiteral("&uuid=") + enc(uuid) +
             QStringLiteral("&Tip=") + enc(tip));
  url.setQuery(q);
  return url;
}

std::optional<QUrl> AcilabilirAdres(const QString& text) {
  const QUrl url(text.trimmed(), QUrl::StrictMode);
  if (!url.isValid() || url.host().isEmpty()) return std::nullopt;
  const QString scheme = url.scheme().toLower();
  if (scheme != QLatin1String("http") && scheme != QLatin1String("https")) return std::nullopt;
  return url;
}

BelgeAyarlari BelgeAyarlariOku(const QString& iniFile) {
  BelgeAyarlari a;
  try {
    a.kargoTakipAdresi = IniOku(iniFile, QStringLiteral("Belge"), QStringLiteral("KargoTakip"), QString()).trimmed();
    a.kargoMusteriNo = IniOku(iniFile, QStringLiteral("Belge"), QStringLiteral("KargoMusteriNo"), QString()).trimmed();
  } catch (const IniOkumaHatasi&) {
    // If reading either key fails, both are discarded, so half-read settings are never returned.
    return BelgeAyarlari{};
  }
  return a;
}

std::optional<QUrl> KargoTakipAdresi(const BelgeAyarlari& ayar, const QString& kargoNo) {
  auto url = AcilabilirAdres(ayar.kargoTakipAdresi);
  if (!url) return std::nullopt;
  auto enc = [](const QString& v) { return QString::fromLatin1(QUrl::toPercentEncoding(v)); };
  url->setQuery(QStringLiteral("txtSiparisNo=") + enc(kargoNo) + QStringLiteral("&musterino=") + enc(ayar.kargoMusteriNo));
  return url;
}
