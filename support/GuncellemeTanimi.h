#pragma once
// The update description of a release folder ("Veskupdate.inf") and its signature
// ("Veskupdate.inf.sig"). The description is UTF-8 text:
//
//   KAVLENA-GUNCELLEME 1
//   VERSIYON 1.0.0.2
//   FIRMA <the firm identifier of the edition the release is for>
//   DOSYA <size in bytes> <SHA-256, 64 hex digits> <file name>
//   ...
//   NOT <a line of what is new>          (optional, any number: the wizard's "Neler Yeni")
//   LISANS <a line of the licence>       (optional: the wizard asks for its acceptance)
//
// The signature is the Ed25519 signature of the description's bytes, in base64. Only the maker
// holds the private key; the program checks with the public key built into it, so a description
// (and with it every listed file) that the maker did not sign is never installed.
#include <QByteArray>
#include <QList>
#include <QStringList>
#include <QString>
#include <optional>

struct GuncellemeDosyasi {
  QString ad;          // a plain file name of the program folder (no folder part)
  qint64 boyut = 0;
  QByteArray sha256;   // 32 bytes
};

struct GuncellemeTanimi {
  QString versiyon;
  QString firma;  // the edition (firm identifier) the release is built for
  QStringList notlar;  // what is new, one line each
  QStringList lisans;  // the licence text, one line each; empty: none to accept
  QList<GuncellemeDosyasi> dosyalar;

  static constexpr const char* kDosyaAdi = "Veskupdate.inf";
  static constexpr const char* kImzaAdi = "Veskupdate.inf.sig";
  static constexpr qint64 kEnBuyukBoyut = 64 * 1024;  // a longer description is not one

  // The description, or nothing when the text is not one (unknown line, bad name, size, digest,
  // no firm).
  static std::optional<GuncellemeTanimi> Oku(const QByteArray& metin);
  QByteArray Yaz() const;
};

// Whether `ad` may be written in the program folder: letters, digits, '.', '_', '-' only, not
// beginning with '.', so a description can name no other folder.
bool GuvenliDosyaAdi(const QString& ad);

// Versions "a.b.c.d" compared part by part as numbers (missing parts count as 0); a part that
// is not a number makes the text compare as text. <0, 0, >0.
int VersiyonKarsilastir(const QString& a, const QString& b);

namespace imza {

// The maker's public key built into the program (32 bytes).
QByteArray yerlesikAcikAnahtar();
// True when `imza` (64 bytes) is the Ed25519 signature of `veri` under `acikAnahtar` (32 bytes).
bool dogrula(const QByteArray& veri, const QByteArray& imza, const QByteArray& acikAnahtar);
// The signature of `veri` with the private key `ozelAnahtar` (32-byte seed); empty on failure.
QByteArray imzala(const QByteArray& veri, const QByteArray& ozelAnahtar);
// A new key pair: the private seed and the public key (32 bytes each).
bool anahtarUret(QByteArray& ozelAnahtar, QByteArray& acikAnahtar);
// The public key of a private seed.
QByteArray acikAnahtar(const QByteArray& ozelAnahtar);

}  // namespace imza
