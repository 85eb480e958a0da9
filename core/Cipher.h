#pragma once
// The ciphers of the settings file and the edition secrets: AES-128 and two-key Triple DES, both in
// electronic-codebook mode with PKCS#7 padding, over Base64 text. The key is built from the
// edition's program key: a keyed digest (HMAC-SHA-256 with a fixed date constant) gives a key
// string of 16 hexadecimal digits, whose MD5 is the 128-bit cipher key.
#include <QByteArray>
#include <QString>

namespace cipher {

// The 16-hex-digit key string made from the (decoded) program key.
QString keyString(const QString& programKey);
// The 16-byte cipher key made from a key string.
QByteArray cipherKey(const QString& keyString);

// Base64 text in and out; decryption of text that is not valid gives an empty string.
QString aesEncrypt(const QString& plain, const QByteArray& key);
QString aesDecrypt(const QString& base64, const QByteArray& key);
QString tdesEncrypt(const QString& plain, const QByteArray& key);
QString tdesDecrypt(const QString& base64, const QByteArray& key);

}  // namespace cipher
