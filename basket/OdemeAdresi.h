#pragma once
// The addresses of the payment, second payment system and returns pages, built from the
// installation's base addresses and the server's numbers. Values are URL-encoded, and only http
// and https addresses come out: anything else gives an empty (invalid) QUrl, which is never opened.
#include <QUrl>

namespace sepet {

// base + "Home/IndexNewLite?SiparisOnNo=" + payment number.
QUrl odemeSayfasiAdresi(const QString& sanalPosUrl, qint64 odemeNo);
// base + "sanalpos3?Tutar=0&SabitTutar=false&KullId=" + id + "&CariKod=" + customer + "&SiparisNo=0".
QUrl sanalPos2Adresi(const QString& sanalPosUrl2, const QString& kullId, const QString& cariKod);
// base + "?iadegirisid=" + return number.
QUrl iadeAdresi(const QString& iadeUrl, qint64 iadeNo);
// Whether an address may be opened: a valid http or https address with a host.
bool acilabilirAdres(const QUrl& u);

}  // namespace sepet
