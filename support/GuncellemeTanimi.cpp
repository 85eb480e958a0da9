/*
 * Reads and writes the update description text, and supplies the file-name rule, the version
 * comparison and the raw Ed25519 key, signing and verifying helpers. Oku is strict: an unknown
 * line, a repeated VERSIYON or FIRMA, a duplicate file name, or a bad size, digest or name rejects
 * the whole text instead of skipping the line. Yaz writes the same line format that Oku parses.
 * The signing helpers use OpenSSL's EVP interface on 32-byte keys, and smart pointers free each
 * key and context on every return.
 */
#include "support/GuncellemeTanimi.h"

#include <QRegularExpression>
#include <QStringList>
#include <openssl/evp.h>
#include <memory>

std::optional<GuncellemeTanimi> GuncellemeTanimi::Oku(const QByteArray& metin) {
  // The size limit is checked on the raw bytes before decoding, so an oversized text is never
  // split.
  if (metin.size() > kEnBuyukBoyut) return std::nullopt;
  const QStringList satirlar = QString::fromUtf8(metin).split(QLatin1Char('\n'));
  GuncellemeTanimi t;
  bool baslik = false;
  // Lines are trimmed, so CRLF endings and indentation are accepted and blank lines skipped; p
  // splits on runs of spaces, while geriKalan keeps the inner spacing of everything after the
  // first word.
  for (QString s : satirlar) {
    s = s.trimmed();
    if (s.isEmpty()) continue;
    const QStringList p = s.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    const QString geriKalan = s.section(QLatin1Char(' '), 1).trimmed();
    // NOT and LISANS are tested before the other keys and only after the header, so a NOT line
    // before the header fails the header check below.
    if (baslik && p[0] == QLatin1String("NOT")) {
      t.notlar << geriKalan;
      continue;
    }
    if (baslik && p[0] == QLatin1String("LISANS")) {
      t.lisans << geriKalan;
      continue;
    }
    if (!baslik) {
      // The first non-blank line must be exactly the two header words; any other first line
      // rejects the text.
      if (p != QStringList{QStringLiteral("KAVLENA-GUNCELLEME"), QStringLiteral("1")}) return std::nullopt;
      baslik = true;
    } else if (p.size() == 2 && p[0] == QLatin1String("VERSIYON") && t.versiyon.isEmpty()) {
      t.versiyon = p[1];
    } else if (p.size() == 2 && p[0] == QLatin1String("FIRMA") && t.firma.isEmpty()) {
      t.firma = p[1];
    } else if (p.size() == 4 && p[0] == QLatin1String("DOSYA")) {
      GuncellemeDosyasi d;
      bool ok = false;
      d.boyut = p[1].toLongLong(&ok);
      static const QRegularExpression hex(QStringLiteral("^[0-9a-fA-F]{64}$"));
      // Example: "DOSYA 1024 <64 hex digits> Vesk.exe" passes, while a size of -1, 63 hex digits
      // or the name ../x returns nothing.
      if (!ok || d.boyut < 0 || !hex.match(p[2]).hasMatch() || !GuvenliDosyaAdi(p[3])) return std::nullopt;
      d.sha256 = QByteArray::fromHex(p[2].toLatin1());
      d.ad = p[3];
      // Names are compared case-insensitively, so Vesk.exe and VESK.EXE cannot both be listed; on
      // a case-insensitive file system they are one file.
      for (const auto& o : t.dosyalar)
        if (o.ad.compare(d.ad, Qt::CaseInsensitive) == 0) return std::nullopt;
      t.dosyalar << d;
    } else {
      return std::nullopt;
    }
  }
  // An empty text, or one with only the header, has no version or firm and is rejected.
  if (!baslik || t.versiyon.isEmpty() || t.firma.isEmpty()) return std::nullopt;
  return t;
}

QByteArray GuncellemeTanimi::Yaz() const {
  // Oku reads this output back only when the version, the firm and every file name are single
  // words without spaces.
  QByteArray out = "KAVLENA-GUNCELLEME 1\nVERSIYON " + versiyon.toUtf8() + "\nFIRMA " + firma.toUtf8() + "\n";
  for (const auto& d : dosyalar)
    out += "DOSYA " + QByteArray::number(d.boyut) + " " + d.sha256.toHex() + " " + d.ad.toUtf8() + "\n";
  // simplified() folds line breaks inside a note or licence line into spaces, so each one stays a
  // single NOT or LISANS line when read back.
  for (const QString& n : notlar) out += "NOT " + n.simplified().toUtf8() + "\n";
  for (const QString& l : lisans) out += "LISANS " + l.simplified().toUtf8() + "\n";
  return out;
}

bool GuvenliDosyaAdi(const QString& ad) {
  // The first character cannot be '.', which excludes "." and ".." and hidden names; the whole
  // name is at most 128 characters.
  static const QRegularExpression re(QStringLiteral("^[A-Za-z0-9_-][A-Za-z0-9._-]{0,127}$"));
  // The .yeni and .eski suffixes are kept for the download and backup copies that the updater
  // places beside each file.
  return re.match(ad).hasMatch() && !ad.endsWith(QLatin1String(".yeni")) && !ad.endsWith(QLatin1String(".eski"));
}

int VersiyonKarsilastir(const QString& a, const QString& b) {
  const QStringList pa = a.trimmed().split(QLatin1Char('.')), pb = b.trimmed().split(QLatin1Char('.'));
  for (int i = 0; i < qMax(pa.size(), pb.size()); ++i) {
    bool oka = true, okb = true;
    const qlonglong x = i < pa.size() ? pa[i].toLongLong(&oka) : 0;
    const qlonglong y = i < pb.size() ? pb[i].toLongLong(&okb) : 0;
    // oka and okb start true, so a missing part never forces the text comparison; "1.0a" against
    // "1.0" is compared as text.
    if (!oka || !okb) return QString::compare(a.trimmed(), b.trimmed());
    if (x != y) return x < y ? -1 : 1;
  }
  return 0;
}

namespace imza {

namespace {
using Anahtar = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;
using Baglam = std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)>;
}  // namespace

QByteArray yerlesikAcikAnahtar() { return QByteArray::fromHex(KAVLENA_UPDATE_PUBKEY); }

bool dogrula(const QByteArray& veri, const QByteArray& imza, const QByteArray& acik) {
  // The lengths are checked before OpenSSL reads the buffers, so a key or signature of the wrong
  // size returns false.
  if (imza.size() != 64 || acik.size() != 32) return false;
  Anahtar k(EVP_PKEY_new_raw_public_key(EVP_PKEY_ED25519, nullptr,
                                        reinterpret_cast<const unsigned char*>(acik.constData()), 32),
            &EVP_PKEY_free);
  Baglam c(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
  // Ed25519 uses no separate digest, so the digest type is null and verification is one call over
  // the whole data.
  if (!k || !c || EVP_DigestVerifyInit(c.get(), nullptr, nullptr, nullptr, k.get()) != 1) return false;
  return EVP_DigestVerify(c.get(), reinterpret_cast<const unsigned char*>(imza.constData()), 64,
                          reinterpret_cast<const unsigned char*>(veri.constData()), size_t(veri.size())) == 1;
}

QByteArray imzala(const QByteArray& veri, const QByteArray& ozel) {
  if (ozel.size() != 32) return {};
  Anahtar k(EVP_PKEY_new_raw_private_key(EVP_PKEY_ED25519, nullptr,
                                         reinterpret_cast<const unsigned char*>(ozel.constData()), 32),
            &EVP_PKEY_free);
  Baglam c(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
  if (!k || !c || EVP_DigestSignInit(c.get(), nullptr, nullptr, nullptr, k.get()) != 1) return {};
  // n reports the length written; anything other than 64 bytes gives an empty result.
  QByteArray out(64, '\0');
  size_t n = 64;
  if (EVP_DigestSign(c.get(), reinterpret_cast<unsigned char*>(out.data()), &n,
                     reinterpret_cast<const unsigned char*>(veri.constData()), size_t(veri.size())) != 1 || n != 64)
    return {};
  return out;
}

QByteArray acikAnahtar(const QByteArray& ozel) {
  if (ozel.size() != 32) return {};
  Anahtar k(EVP_PKEY_new_raw_private_key(EVP_PKEY_ED25519, nullptr,
                                         reinterpret_cast<const unsigned char*>(ozel.constData()), 32),
            &EVP_PKEY_free);
  QByteArray out(32, '\0');
  size_t n = 32;
  if (!k || EVP_PKEY_get_raw_public_key(k.get(), reinterpret_cast<unsigned char*>(out.data()), &n) != 1) return {};
  return out;
}

bool anahtarUret(QByteArray& ozel, QByteArray& acik) {
  std::unique_ptr<EVP_PKEY_CTX, decltype(&EVP_PKEY_CTX_free)> c(EVP_PKEY_CTX_new_id(EVP_PKEY_ED25519, nullptr),
                                                                &EVP_PKEY_CTX_free);
  EVP_PKEY* ham = nullptr;
  // The key is wrapped only after keygen succeeds, and from then on k frees it on every return.
  if (!c || EVP_PKEY_keygen_init(c.get()) != 1 || EVP_PKEY_keygen(c.get(), &ham) != 1) return false;
  Anahtar k(ham, &EVP_PKEY_free);
  ozel = QByteArray(32, '\0');
  size_t n = 32;
  if (EVP_PKEY_get_raw_private_key(k.get(), reinterpret_cast<unsigned char*>(ozel.data()), &n) != 1) return false;
  // The public key is derived again from the extracted seed, so a seed that fails to load also
  // fails here.
  acik = acikAnahtar(ozel);
  return acik.size() == 32;
}

}  // namespace imza
