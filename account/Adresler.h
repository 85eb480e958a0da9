#pragma once
// Web addresses opened from the statement: the e-document portal page of a movement and the
// cargo tracking page. Values from the server are encoded as query values, and only http and
// https addresses are ever handed to the browser.
#include <QUrl>
#include <optional>

// The document service's portal; the path and query keys below are fixed by it.
inline constexpr const char* kEBelgePortali = "https://ebelge.selvik.example/";

// base + "home/index?MusteriId=<id>&uuid=<uuid>&Tip=<tip>", each value percent-encoded.
QUrl EBelgeAdresi(const QString& musteriId, const QString& uuid, const QString& tip,
                  const QString& portal = QString::fromLatin1(kEBelgePortali));
// The address when it is a well-formed http or https address with a host; nothing otherwise.
std::optional<QUrl> AcilabilirAdres(const QString& text);

// Deployment settings of the documents, in Ayarlar.ini under [Belge]: the e-document portal's
// base address (EBelgePortali, this edition's portal when not set), the carrier's tracking page
// (KargoTakip) and the distributor's customer number there (KargoMusteriNo). An unreadable file
// leaves the defaults.
struct BelgeAyarlari {
  QString ebelgePortali = QString::fromLatin1(kEBelgePortali);
  QString kargoTakipAdresi;
  QString kargoMusteriNo;
};
BelgeAyarlari BelgeAyarlariOku(const QString& iniFile);

// The carrier's tracking page of a shipment: the configured page with the keys "txtSiparisNo" and
// "musterino"; nothing when no tracking page is configured or it is not an http(s) address.
std::optional<QUrl> KargoTakipAdresi(const BelgeAyarlari& ayar, const QString& kargoNo);
