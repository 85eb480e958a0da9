/*
 * Hashes the files of a release folder and writes a description and its signature beside them.
 * SurumKlasoruImzala checks the version and the firm, collects the name, size and SHA-256 of each
 * plain file in name order, turns the description into bytes with GuncellemeTanimi::Yaz, signs
 * those exact bytes and writes both files through yaz.
 */
#include "support/SurumImzalama.h"

#include "support/GuncellemeTanimi.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QSaveFile>

namespace {
bool yaz(const QString& dosya, const QByteArray& veri) {
  QSaveFile f(dosya);
  // True only when the file opens, every byte is written and commit() replaces the target.
  return f.open(QIODevice::WriteOnly) && f.write(veri) == veri.size() && f.commit();
}
}  // namespace

bool SurumKlasoruImzala(const QString& klasor, const QString& versiyon, const QString& firma,
                        const QByteArray& ozelAnahtar, QString* hata) {
  auto hataVer = [&](const QString& s) {
    if (hata) *hata = s;
    return false;
  };
  GuncellemeTanimi t;
  t.versiyon = versiyon.trimmed();
  // The value is trimmed first, so " 2.1 " passes as "2.1", while "2 1" and an empty value fail.
  if (t.versiyon.isEmpty() || t.versiyon.contains(QLatin1Char(' '))) return hataVer(QStringLiteral("bad version"));
  t.firma = firma.trimmed();
  if (t.firma.isEmpty() || t.firma.contains(QLatin1Char(' '))) return hataVer(QStringLiteral("bad firm"));
  const QDir dir(klasor);
  for (const QString& ad : dir.entryList(QDir::Files | QDir::Hidden, QDir::Name)) {
    // The description and signature left by an earlier run are skipped, so they are never listed
    // in the description itself.
    if (ad == QLatin1String(GuncellemeTanimi::kDosyaAdi) || ad == QLatin1String(GuncellemeTanimi::kImzaAdi)) continue;
    if (!GuvenliDosyaAdi(ad)) return hataVer(QStringLiteral("file name not allowed in a release: ") + ad);
    QFile f(dir.filePath(ad));
    QCryptographicHash h(QCryptographicHash::Sha256);
    if (!f.open(QIODevice::ReadOnly) || !h.addData(&f)) return hataVer(QStringLiteral("cannot read ") + ad);
    // The size and the hash are taken from the same open file.
    t.dosyalar << GuncellemeDosyasi{ad, f.size(), h.result()};
  }
  const QByteArray metin = t.Yaz();
  // The signature covers the very bytes written to the description file below.
  const QByteArray imzaDegeri = imza::imzala(metin, ozelAnahtar);
  if (imzaDegeri.isEmpty()) return hataVer(QStringLiteral("signing failed (is the key an Ed25519 seed?)"));
  // The description is written first; the signature is stored as base64 followed by a newline.
  if (!yaz(dir.filePath(QLatin1String(GuncellemeTanimi::kDosyaAdi)), metin) ||
      !yaz(dir.filePath(QLatin1String(GuncellemeTanimi::kImzaAdi)), imzaDegeri.toBase64() + "\n"))
    return hataVer(QStringLiteral("cannot write the description into ") + klasor);
  return true;
}
