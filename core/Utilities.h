#pragma once
// Small shared services: the amount in Turkish words, the Turkish-letter conversion for
// server-side matching, the password digest, the text encoder for stored secrets, the program
// version, the settings file and the registry, and the network probes.
//
// The probes block the calling thread (the user-interface thread, like everything else) but
// always for a bounded time: each takes a time-out and gives up with false or an empty text.
#include <QString>
#include <stdexcept>

// The amount in Turkish capital words as printed on invoices.
// mode 0: "<lira>.TL / <kuruş>.KR ", mode 1: "<lira>.TL ", mode 2: "<kuruş>.KR "; any other
// mode gives an empty text. The amount is taken with 15 significant digits and the kuruş are
// the first two decimals of that text (truncated, not rounded). A negative amount is written
// by its magnitude (the sign is never spelled on a document). Amounts of 10^18 and more, and
// NaN or infinity, have no words: the result is empty.
QString TutarYaziIle(int mode, double amount);

// Replaces Ş→þ, ş→Þ, İ→Ý, ı→ý, Ğ→Ð, ğ→ð: the form in which the server keeps the texts that
// searches are matched against.
QString TrHarfCevir(const QString& text);

// MD5 of the text's Windows Turkish code page bytes, 32 upper-case hexadecimal digits.
// Passwords are stored and compared only in this form.
QString SifreOzeti(const QString& text);

// Six-bit text encoder for stored secrets, over the system's own 64-character alphabet
// (digits, letters, '-' and '_'), without filler characters. The text is taken as its Windows
// Turkish code page bytes, so Turkish letters come back from MetinCoz unchanged; a character
// outside that code page is encoded as '?'.
QString MetinKodla(const QString& text);
// The reverse of MetinKodla. Stops at the first character that is not in the alphabet and
// returns what was decoded up to there.
QString MetinCoz(const QString& text);

// Replaces every `from` in `text` by `to`, in place (e.g. a decimal comma by a point).
void KarakterDegistir(QString& text, QChar from, QChar to);

// The program's version, "major.minor.release.build".
QString ProgramVersiyonu();
// The version of a file as "%d.%d.%d.%d". Only the program itself carries a version: an empty
// name or the program's own file gives ProgramVersiyonu(), any other file an empty text.
QString DosyaVersiyonu(const QString& file = QString());

// The folder settings files are taken from: the program's folder unless overridden
// (setProgramFolder with an empty text restores the program's folder).
QString programFolder();
void setProgramFolder(const QString& folder);

// An INI file that exists but cannot be read (no rights, not an INI file). The caller shows
// mesaj() once (caption "Hata") and goes on without the file's values.
class IniOkumaHatasi : public std::runtime_error {
 public:
  explicit IniOkumaHatasi(const QString& file);
  const QString& file() const { return m_file; }
  static QString mesaj();

 private:
  QString m_file;
};

// Reads `key` of `section` from the INI file `file` in the program folder (an absolute path is
// taken as it is). A missing file or key gives `defaultValue`; a file that cannot be read throws
// IniOkumaHatasi.
QString IniOku(const QString& file, const QString& section, const QString& key,
               const QString& defaultValue = QString());
// Writes a value into the INI file in the program folder; false on any error, silently.
bool IniYaz(const QString& file, const QString& section, const QString& key, const QString& value);

// Writes a string value under the machine's "SOFTWARE" + path key (the registry on Windows,
// the system-wide native settings elsewhere); false on any error (e.g. no rights).
bool RegYaz(const QString& path, const QString& name, const QString& value);

// True when a TCP connection to host:port can be made within timeoutMs; it is closed again.
bool PortAcikMi(const QString& host, int port, int timeoutMs = 3000);

// True when the web address answers with HTTP status 200 or 302 within timeoutMs. An address
// without "http://" or "https://" (any letter case) gets "http://" in front.
bool UrlVarMi(const QString& address, int timeoutMs = 5000);

// The workstation's public address as returned by the IP-echo service at serviceUrl
// (plain-text answer), trimmed and cut to 20 characters; empty on any error or time-out.
QString DisIpAl(const QString& serviceUrl, int timeoutMs = 5000);
