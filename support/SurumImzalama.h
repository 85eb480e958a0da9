#pragma once
// The maker's side of an update: writes the signed description of a release folder.
#include <QByteArray>
#include <QString>

// Lists every file of `klasor` (not the description and its signature; no sub-folders) with its
// size and SHA-256, writes the description for `versiyon` of the edition `firma` and its
// signature with `ozelAnahtar` (the 32-byte Ed25519 seed). False with `hata` set when a name
// cannot be listed or a file cannot be read or written.
bool SurumKlasoruImzala(const QString& klasor, const QString& versiyon, const QString& firma,
                        const QByteArray& ozelAnahtar, QString* hata = nullptr);
