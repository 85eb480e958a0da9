/*
 * Implements the shared helpers. The amount words come from three word tables applied to an
 * 18-digit zero-padded lira text. The encoder packs code page bytes into six-bit indexes of one
 * alphabet and unpacks them the same way. httpGet and PortAcikMi wait on a local event loop that a
 * single-shot timer can end, and the INI helpers resolve names against programFolder(), which a
 * function-local static can override.
 */
#include "core/Utilities.h"

#include "core/text/Cp1254.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSettings>
#include <QTcpSocket>
#include <QTimer>
#include <QUrl>
#include <cmath>
#include <memory>

namespace {

// ---- amount in words -------------------------------------------------------------------

constexpr QStringView kBirler[10] = {u"", u"BİR", u"İKİ", u"ÜÇ", u"DÖRT", u"BEŞ", u"ALTI", u"YEDİ", u"SEKİZ", u"DOKUZ"};
constexpr QStringView kOnlar[10] = {u"", u"ON", u"YİRMİ", u"OTUZ", u"KIRK", u"ELLİ", u"ALTMIŞ", u"YETMİŞ", u"SEKSEN", u"DOKSAN"};
// Scale words of the six three-digit groups, the highest first.
constexpr QStringView kBasamak[6] = {u"KATRİLYON", u"TRİLYON", u"MİLYAR", u"MİLYON", u"BİN", u""};

// The amount as plain decimal text with at most 15 significant digits ("1250.5", "12.345");
// empty when it does not fit the 18 integer digits that have words.
QString amountDigits(double amount) {
  if (!std::isfinite(amount)) return QString();
  amount = std::fabs(amount);
  if (amount >= 1e18) return QString();
  // With 15 significant digits 1250.5 stays "1250.5" and 0.125 stays "0.125"; a value like 1e-20
  // comes out in exponent form and is handled below.
  QString s = QString::number(amount, 'g', 15);
  if (s.contains(u'e')) {
    // Too small for any kuruş, or too large for 15 digits: keep the whole lira.
    s = amount < 1 ? QStringLiteral("0") : QString::number(std::trunc(amount), 'f', 0);
  }
  return s;
}

// Position i must hold a decimal digit; the callers pass only zero-padded digit texts.
int digitAt(const QString& s, int i) { return s.at(i).digitValue(); }

QString groupWord(const QString& digits, int group) {
  // Group 0 covers digits 0-2 of the 18-digit text with scale KATRİLYON, group 5 digits 15-17 with
  // no scale. For "125" in group 4: h 1 adds only YÜZ (no BİR before it), then YİRMİ and BEŞ, then
  // BİN.
  const int h = digitAt(digits, group * 3), t = digitAt(digits, group * 3 + 1), u = digitAt(digits, group * 3 + 2);
  QString word;
  if (h > 1) word += kBirler[h];
  if (h > 0) word += u"YÜZ";
  word += kOnlar[t];
  word += kBirler[u];
  // An all-zero group gets no scale word.
  if (!word.isEmpty()) word += kBasamak[group];
  // 1000 would otherwise read BİRBİN, while 21000 keeps YİRMİBİRBİN.
  if (group == 4 && word == u"BİRBİN") word = QStringLiteral("BİN");
  return word;
}

// ---- text encoder ------------------------------------------------------------------------

// The system's alphabet of the six-bit encoder; changing it makes every stored value unreadable.
constexpr char kAlfabe[] = "j5qY7RaD9yZgdQNpKG3-lc_CBn40Lf1EkMe86rxoJUVzXhImsPbS2uATwOiWvHFt";
static_assert(sizeof(kAlfabe) == 65, "the alphabet holds 64 characters");

// Linear search; any non-ASCII character and any ASCII one absent from the alphabet give -1, which
// makes MetinCoz stop.
int alphabetIndex(QChar c) {
  if (c.unicode() > 0x7F) return -1;
  for (int i = 0; i < 64; ++i)
    if (kAlfabe[i] == char(c.unicode())) return i;
  return -1;
}

// ---- HTTP --------------------------------------------------------------------------------

struct HttpAnswer {
  int status = 0;       // 0 when no answer came
  bool complete = false;  // the whole answer arrived without a network error
  QByteArray body;
};

// One GET, bounded by timeoutMs. With statusOnly the request is dropped as soon as the status
// line is in. Runs a local event loop that does not take user input, so windows still repaint
// but no other handler starts meanwhile.
HttpAnswer httpGet(const QUrl& url, int timeoutMs, bool statusOnly, bool followRedirects) {
  HttpAnswer answer;
  if (!url.isValid() || url.host().isEmpty()) return answer;
  QNetworkAccessManager nam;
  QNetworkRequest req(url);
  req.setHeader(QNetworkRequest::UserAgentHeader, QStringLiteral("InetURL:/1.0"));
  req.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
  req.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
  req.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                   followRedirects ? QNetworkRequest::NoLessSafeRedirectPolicy : QNetworkRequest::ManualRedirectPolicy);
  // reply is declared after nam, so it is destroyed first, before the manager that created it.
  std::unique_ptr<QNetworkReply> reply(nam.get(req));
  QEventLoop loop;
  QTimer timer;
  timer.setSingleShot(true);
  QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
  QObject::connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
  // Ending the loop at the first status lets UrlVarMi decide without downloading the body; such a
  // reply is unfinished, so complete stays false.
  if (statusOnly) {
    QObject::connect(reply.get(), &QNetworkReply::metaDataChanged, &loop, [&] {
      if (reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid()) loop.quit();
    });
  }
  timer.start(qMax(0, timeoutMs));
  // A reply that has already finished skips the wait.
  if (!reply->isFinished()) loop.exec(QEventLoop::ExcludeUserInputEvents);
  answer.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
  answer.complete = reply->isFinished() && reply->error() == QNetworkReply::NoError;
  if (answer.complete) answer.body = reply->readAll();
  // Aborting stops a reply still running after the time-out or the status-only exit before it is
  // destroyed.
  reply->abort();
  return answer;
}

// ---- settings ----------------------------------------------------------------------------

QString& folderOverride() {
  static QString folder;
  return folder;
}

// QDir::filePath returns an absolute file name unchanged, so only relative names land in the
// program folder.
QString iniPath(const QString& file) { return QDir(programFolder()).filePath(file); }

}  // namespace

QString TutarYaziIle(int mode, double amount) {
  if (mode < 0 || mode > 2) return QString();
  const QString text = amountDigits(amount);
  if (text.isEmpty()) return QString();
  const int sep = text.indexOf(u'.');
  // Example 1250.5: lira "000000000000001250", kurus "5" padded on the right to "50", giving
  // "BİNİKİYÜZELLİ.TL / ELLİ.KR " in mode 0; 0.129 keeps "12", truncated.
  const QString lira = (sep < 0 ? text : text.left(sep)).trimmed().rightJustified(18, u'0');
  const QString kurus = (sep < 0 ? QStringLiteral("00") : text.mid(sep + 1, 2).trimmed()).leftJustified(2, u'0');

  QString liraText;
  for (int g = 0; g < 6; ++g) liraText += groupWord(lira, g);
  QString kurusText;
  // Kuruş use only tens and units, so "05" gives BEŞ and "00" an empty word.
  kurusText += kOnlar[digitAt(kurus, 0)];
  kurusText += kBirler[digitAt(kurus, 1)];

  switch (mode) {
    case 0: return liraText + QStringLiteral(".TL / ") + kurusText + QStringLiteral(".KR ");
    case 1: return liraText + QStringLiteral(".TL ");
    default: return kurusText + QStringLiteral(".KR ");
  }
}

QString TrHarfCevir(const QString& text) {
  static constexpr struct { char16_t from, to; } kHarfler[] = {
      {u'Ş', u'þ'}, {u'ş', u'Þ'}, {u'İ', u'Ý'}, {u'ı', u'ý'}, {u'Ğ', u'Ð'}, {u'ğ', u'ð'}};
  QString out = text;
  // None of the replacement letters is itself a source letter, so the table's order does not
  // matter and no letter is converted twice.
  for (const auto& h : kHarfler) out.replace(QChar(h.from), QChar(h.to));
  return out;
}

QString SifreOzeti(const QString& text) { return text::md5Cp1254(text); }

QString MetinKodla(const QString& text) {
  const QByteArray bytes = text::toCp1254(text);
  QString out;
  out.reserve(bytes.size() * 4 / 3 + 1);
  // acc keeps only the bits not yet written, at most 13 at a time; each byte adds 8 bits and every
  // full 6 leave as one character, so three bytes give exactly four characters.
  unsigned acc = 0;
  int bits = 0;
  for (char b : bytes) {
    acc = (acc << 8) | static_cast<unsigned char>(b);
    bits += 8;
    while (bits > 5) {
      bits -= 6;
      out += QLatin1Char(kAlfabe[acc >> bits]);
      acc &= (1u << bits) - 1;
    }
  }
  // The remaining bits are shifted to the top of a last character and zero-filled; a one-byte text
  // thus encodes to 2 characters.
  if (bits > 0) out += QLatin1Char(kAlfabe[acc << (6 - bits)]);
  return out;
}

QString MetinCoz(const QString& text) {
  QByteArray bytes;
  bytes.reserve(text.size() * 3 / 4 + 1);
  unsigned acc = 0;
  int bits = 0;
  for (QChar c : text) {
    const int pos = alphabetIndex(c);
    if (pos < 0) break;
    acc = (acc << 6) | unsigned(pos);
    bits += 6;
    // Every 8 collected bits make one byte; the 2 or 4 filler bits of a final character never
    // reach 8 and are dropped.
    if (bits > 7) {
      bits -= 8;
      bytes += char((acc >> bits) & 0xFF);
      acc &= (1u << bits) - 1;
    }
  }
  return text::fromCp1254(bytes);
}

void KarakterDegistir(QString& text, QChar from, QChar to) { text.replace(from, to); }

QString ProgramVersiyonu() { return QStringLiteral(KAVLENA_VERSION); }

QString DosyaVersiyonu(const QString& file) {
  if (file.isEmpty()) return ProgramVersiyonu();
  const QFileInfo asked(file);
  const QFileInfo self(QCoreApplication::applicationFilePath());
  // Canonical paths resolve links and relative parts; the exists check comes first because a
  // missing file has no canonical path.
  if (asked.exists() && asked.canonicalFilePath() == self.canonicalFilePath()) return ProgramVersiyonu();
  return QString();
}

QString programFolder() {
  const QString& o = folderOverride();
  return o.isEmpty() ? QCoreApplication::applicationDirPath() : o;
}

void setProgramFolder(const QString& folder) { folderOverride() = folder; }

IniOkumaHatasi::IniOkumaHatasi(const QString& file)
    : std::runtime_error("Ini dosyadan okunamadı"), m_file(file) {}

QString IniOkumaHatasi::mesaj() { return QStringLiteral("Ini dosyadan okunamadı"); }

QString IniOku(const QString& file, const QString& section, const QString& key, const QString& defaultValue) {
  const QString path = iniPath(file);
  // A missing file is not an error: the default comes back without throwing.
  if (!QFileInfo::exists(path)) return defaultValue;
  QSettings ini(path, QSettings::IniFormat);
  if (ini.status() != QSettings::NoError) throw IniOkumaHatasi(path);  // not readable, or not an INI file
  ini.beginGroup(section);
  const QVariant v = ini.value(key);
  if (!v.isValid()) return defaultValue;
  // An unquoted value with commas is read as a list; it was one text in the file.
  if (v.typeId() == QMetaType::QStringList) return v.toStringList().join(u',');
  return v.toString();
}

bool IniYaz(const QString& file, const QString& section, const QString& key, const QString& value) {
  QSettings ini(iniPath(file), QSettings::IniFormat);
  if (ini.status() != QSettings::NoError) return false;
  ini.beginGroup(section);
  ini.setValue(key, value);
  ini.endGroup();
  // sync() performs the write, so the status checked after it reports a file that could not be
  // written.
  ini.sync();
  return ini.status() == QSettings::NoError;
}

bool RegYaz(const QString& path, const QString& name, const QString& value) {
#ifdef Q_OS_WIN
  QSettings reg(QStringLiteral("HKEY_LOCAL_MACHINE\\SOFTWARE") + path, QSettings::NativeFormat);
#else
  QSettings reg(QSettings::NativeFormat, QSettings::SystemScope, QStringLiteral("Kavlena"), QStringLiteral("Registry"));
  // The path is appended as it is, so its own leading backslash separates it from SOFTWARE;
  // backslashes become '/' so that QSettings nests the groups.
  reg.beginGroup(QStringLiteral("SOFTWARE") + QString(path).replace(u'\\', u'/'));
#endif
  if (reg.status() != QSettings::NoError) return false;
  reg.setValue(name, value);
  reg.sync();
  return reg.status() == QSettings::NoError;
}

bool PortAcikMi(const QString& host, int port, int timeoutMs) {
  if (host.trimmed().isEmpty() || port <= 0 || port > 65535) return false;
  QTcpSocket socket;
  QEventLoop loop;
  QTimer timer;
  timer.setSingleShot(true);
  QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
  QObject::connect(&socket, &QTcpSocket::connected, &loop, &QEventLoop::quit);
  QObject::connect(&socket, &QTcpSocket::errorOccurred, &loop, &QEventLoop::quit);
  // The name lookup runs in the background too, so the time-out bounds it as well.
  socket.connectToHost(host.trimmed(), quint16(port));
  timer.start(qMax(0, timeoutMs));
  // connectToHost may already have ended connected or unconnected (an immediate error), and then
  // no wait is needed; otherwise the loop ends on connection, error or time-out, whichever comes
  // first.
  if (socket.state() != QAbstractSocket::ConnectedState && socket.state() != QAbstractSocket::UnconnectedState)
    loop.exec(QEventLoop::ExcludeUserInputEvents);
  const bool open = socket.state() == QAbstractSocket::ConnectedState;
  // abort drops the test connection at once instead of closing it gracefully.
  socket.abort();
  return open;
}

bool UrlVarMi(const QString& address, int timeoutMs) {
  QString a = address.trimmed();
  if (a.isEmpty()) return false;
  if (!a.startsWith(u"https://", Qt::CaseInsensitive) && !a.startsWith(u"http://", Qt::CaseInsensitive))
    a.prepend(u"http://");
  // Redirects are not followed, so a 302 is seen as such and counts as an existing address.
  const HttpAnswer answer = httpGet(QUrl(a), timeoutMs, true, false);
  return answer.status == 200 || answer.status == 302;
}

QString DisIpAl(const QString& serviceUrl, int timeoutMs) {
  if (serviceUrl.trimmed().isEmpty()) return QString();
  // Here redirects are followed, except to a less secure scheme, and the full body is needed.
  const HttpAnswer answer = httpGet(QUrl(serviceUrl.trimmed()), timeoutMs, false, true);
  if (!answer.complete || answer.status < 200 || answer.status > 299) return QString();
  return QString::fromUtf8(answer.body).trimmed().left(20);
}
