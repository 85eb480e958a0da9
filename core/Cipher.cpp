/*
 * Encrypts and decrypts text with OpenSSL in ECB mode, either AES-128 or two-key Triple DES, with
 * Base64 text outside. Encryption turns UTF-8 bytes into ciphertext and then into Base64.
 * Decryption strictly decodes Base64, deciphers the bytes and reads them as UTF-8. Any failure
 * gives an empty string. The key comes from keyString, an HMAC-SHA-256 of the constant keyed by
 * the program key, followed by cipherKey, whose MD5 of it is 16 bytes and serves both ciphers.
 */
#include "core/Cipher.h"

#include <QMessageAuthenticationCode>
#include <QCryptographicHash>
#include <openssl/evp.h>
#include <memory>

namespace cipher {
namespace {

// Mixed into the key string so that the same program key gives different keys in other products.
constexpr char kDateConstant[] = "19.06.2009";

// `ok` stays false until every EVP step succeeds, so callers can tell an empty result from a
// failed one.
QByteArray run(const EVP_CIPHER* type, const QByteArray& key, const QByteArray& in, bool encrypt, bool& ok) {
  ok = false;
  std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> ctx(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
  if (!ctx) return {};
  const auto* k = reinterpret_cast<const unsigned char*>(key.constData());
  // No IV is given because ECB takes none. Padding stays on, so wrong key or corrupt input usually
  // makes the final step fail while decrypting.
  if (EVP_CipherInit_ex(ctx.get(), type, nullptr, k, nullptr, encrypt ? 1 : 0) != 1) return {};
  // Room for the input plus one padding block. For example, 20 bytes under AES give 16 from update
  // and 16 from final, which is 32.
  QByteArray out(in.size() + EVP_CIPHER_block_size(type) + 1, '\0');
  int len = 0, fin = 0;
  auto* o = reinterpret_cast<unsigned char*>(out.data());
  if (EVP_CipherUpdate(ctx.get(), o, &len, reinterpret_cast<const unsigned char*>(in.constData()), int(in.size())) != 1)
    return {};
  if (EVP_CipherFinal_ex(ctx.get(), o + len, &fin) != 1) return {};
  // The buffer is trimmed to the bytes actually produced.
  out.resize(len + fin);
  ok = true;
  return out;
}

QString encrypt(const EVP_CIPHER* type, const QString& plain, const QByteArray& key) {
  bool ok = false;
  const QByteArray out = run(type, key, plain.toUtf8(), true, ok);
  return ok ? QString::fromLatin1(out.toBase64()) : QString();
}

QString decrypt(const EVP_CIPHER* type, const QString& base64, const QByteArray& key) {
  // Surrounding whitespace is dropped, any invalid Base64 character fails the decode, and empty
  // input returns without reaching OpenSSL.
  const auto decoded = QByteArray::fromBase64Encoding(base64.trimmed().toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
  if (!decoded || decoded.decoded.isEmpty()) return {};
  bool ok = false;
  const QByteArray out = run(type, key, decoded.decoded, false, ok);
  return ok ? QString::fromUtf8(out) : QString();
}

}  // namespace

QString keyString(const QString& programKey) {
  const QByteArray mac = QMessageAuthenticationCode::hash(QByteArray(kDateConstant), programKey.toUtf8(),
                                                          QCryptographicHash::Sha256);
  // The 32-byte MAC gives 64 hex digits, and only the first 16 are kept, in upper case.
  return QString::fromLatin1(mac.toHex().left(16).toUpper());
}

QByteArray cipherKey(const QString& keyString) {
  // The 16-byte MD5 is the whole AES-128 key, and for des_ede it is the two 8-byte DES keys.
  return QCryptographicHash::hash(keyString.toLatin1(), QCryptographicHash::Md5);
}

QString aesEncrypt(const QString& plain, const QByteArray& key) { return encrypt(EVP_aes_128_ecb(), plain, key); }
QString aesDecrypt(const QString& b64, const QByteArray& key) { return decrypt(EVP_aes_128_ecb(), b64, key); }
QString tdesEncrypt(const QString& plain, const QByteArray& key) { return encrypt(EVP_des_ede_ecb(), plain, key); }
QString tdesDecrypt(const QString& b64, const QByteArray& key) { return decrypt(EVP_des_ede_ecb(), b64, key); }

}  // namespace cipher
