#pragma once
// Web addresses opened from the statement: the e-document portal page of a movement and the
// cargo tracking page. Values from the server are encoded as query values, and only http and
// https addresses are ever handed to the browser.
#include <QUrl>
#include <optional>

// The portal's base address is the option EBelgeAdres (tb_ayarlar.EBELGE_ADRES); the path and
// query keys below are fixed by the document service.
inline constexpr const char* kEBelgeAdresiYok =
    "E-Belge portalının adresi tanımlı değil (ayarlar tablosu tb_ayarlar, sütun EBELGE_ADRES).";

// portal + "home/index?MusteriId=<id>&uuid=<uuid>&Tip=<tip>", each value percent-encoded;
// invalid when the portal is not a web address.
QUrl EBelgeAdresi(const QString& musteriId, const QString& uuid, const QString& tip, const QString& portal);
// The address when it is a well-formed http or https address with a host; nothing otherwise.
std::optional<QUrl> AcilabilirAdres(const QString& text);

// Deployment settings of the documents, in Ayarlar.ini under [Belge]: the carrier's tracking page
// (KargoTakip) and the distributor's customer number there (KargoMusteriNo). An unreadable file
// leaves the defaults. (The e-document portal is the server's option, above.)
struct BelgeAyarlari {
  QString kargoTakipAdresi;
  QString kargoMusteriNo;
};
BelgeAyarlari BelgeAyarlariOku(const QString& iniFile);

// The carrier's tracking page of a shipment: the configured page with the keys "txtSiparisNo" and
// "musterino"; nothing when no tracking page is configured or it is not an http(s) address.
std::optional<QUrl> KargoTakipAdresi(const BelgeAyarlari& ayar, const QString& kargoNo);
