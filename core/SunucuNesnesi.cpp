/*
 * Recognises a server's "object does not exist" error and phrases it for the user. eksikNesne
 * tries each known error text in turn on the server text and returns the captured name without its
 * schema prefix; eksikNesneMesaji names that object and the upgrade script.
 */
#include "core/SunucuNesnesi.h"

#include <QRegularExpression>

namespace sunucu {

QString eksikNesne(const db::DbError& e, const QString& ad) {
  static const QRegularExpression kaliplar[] = {
      QRegularExpression(QStringLiteral("Invalid (?:column|object) name '([^']+)'"), QRegularExpression::CaseInsensitiveOption),
      QRegularExpression(QStringLiteral("Could not find stored procedure '([^']+)'"), QRegularExpression::CaseInsensitiveOption),
      QRegularExpression(QStringLiteral("no such (?:column|table|function): ([\\w.]+)"), QRegularExpression::CaseInsensitiveOption),
      QRegularExpression(QStringLiteral("has no column named (\\w+)"), QRegularExpression::CaseInsensitiveOption),
  };
  for (const QRegularExpression& k : kaliplar) {
    const auto m = k.match(e.serverText());
    if (!m.hasMatch()) continue;
    QString nesne = m.captured(1);
    // "dbo.X", "s.X": the object's own name.
    if (const qsizetype nokta = nesne.lastIndexOf(QLatin1Char('.')); nokta >= 0) nesne = nesne.mid(nokta + 1);
    // A match whose name differs from ad does not end the search: the next pattern is tried, and
    // no match at all gives an empty text.
    if (ad.isEmpty() || nesne.compare(ad, Qt::CaseInsensitive) == 0) return nesne;
  }
  return {};
}

QString eksikNesneMesaji(const QString& nesne) {
  // Passing both values in one arg() call keeps a '%' sequence inside the object name from being
  // substituted again.
  return QStringLiteral("Sunucuda \"%1\" bulunamadı. Veritabanı yöneticiniz programın sunucu güncelleme betiğini "
                        "(%2) çalıştırmalıdır.")
      .arg(nesne, QString::fromLatin1(kGuncellemeBetigi));
}

}  // namespace sunucu
