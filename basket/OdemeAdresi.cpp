#include "basket/OdemeAdresi.h"

namespace sepet {

namespace {

// The base address with `yol` appended to its path and the query items added. The base is the
// installation's; the appended values are encoded, so a value cannot add parameters or change
// the path.
QUrl adres(const QString& taban, const QString& yol, const QList<QPair<QString, QString>>& ogeler) {
  QUrl u(taban.trimmed(), QUrl::StrictMode);
  if (!acilabilirAdres(u)) return {};
  if (!yol.isEmpty()) {
    QString p = u.path();
    if (!p.endsWith(QLatin1Char('/'))) p += QLatin1Char('/');
    u.setPath(p + yol);
  }
  QByteArray sorgu = u.query(QUrl::FullyEncoded).toLatin1();
  for (const auto& [ad, deger] : ogeler) {
    if (!sorgu.isEmpty()) sorgu += '&';
    sorgu += QUrl::toPercentEncoding(ad) + '=' + QUrl::toPercentEncoding(deger);
  }
  u.setQuery(QString::fromLatin1(sorgu), QUrl::StrictMode);
  return acilabilirAdres(u) ? u : QUrl();
}

}  // namespace

bool acilabilirAdres(const QUrl& u) {
  const QString s = u.scheme().toLower();
  return u.isValid() && (s == QLatin1String("http") || s == QLatin1String("https")) && !u.host().isEmpty();
}

QUrl odemeSayfasiAdresi(const QString& sanalPosUrl, qint64 odemeNo) {
  return adres(sanalPosUrl, QStringLiteral("Home/IndexNewLite"), {{QStringLiteral("SiparisOnNo"), QString::number(odemeNo)}});
}

QUrl sanalPos2Adresi(const QString& sanalPosUrl2, const QString& kullId, const QString& cariKod) {
  return adres(sanalPosUrl2, QStringLiteral("sanalpos3"),
               {{QStringLiteral("Tutar"), QStringLiteral("0")},
                {QStringLiteral("SabitTutar"), QStringLiteral("false")},
                {QStringLiteral("KullId"), kullId},
                {QStringLiteral("CariKod"), cariKod},
                {QStringLiteral("SiparisNo"), QStringLiteral("0")}});
}

QUrl iadeAdresi(const QString& iadeUrl, qint64 iadeNo) {
  return adres(iadeUrl, QString(), {{QStringLiteral("iadegirisid"), QString::number(iadeNo)}});
}

}  // namespace sepet
