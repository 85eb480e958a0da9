#pragma once
// The Windows Turkish code page (1254): password digests are taken over these bytes, so the
// server and every client must encode a password the same way.
#include <QByteArray>
#include <QString>

namespace text {

// Characters outside the code page become '?', as Windows does.
QByteArray toCp1254(const QString& s);
QString fromCp1254(const QByteArray& bytes);
// MD5 of the code-page bytes as 32 upper-case hexadecimal digits.
QString md5Cp1254(const QString& s);

}  // namespace text
