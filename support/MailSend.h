#pragma once
// TMailSend: sends one HTML mail through an SMTP server with libcurl. The message is MIME with an
// HTML body in the Turkish ISO character set (iso-8859-9); the sender address is the account's
// user name. With a password the mail goes only over STARTTLS (a server that does not offer it gets
// nothing); without one STARTTLS is used when offered. The password is handed to libcurl only; no
// text of this class ever holds it.
#include <QDateTime>
#include <QString>
#include <QStringList>

class TMailSend {
 public:
  // `host` is "name" or "name:port" (port 587 when none is given).
  TMailSend(const QString& host, const QString& gorunenAd, const QString& sifre, const QString& kullanici);

  // Sends `satirlar` (one HTML line each) to every address of `adresler`; false on any failure
  // (server down, login refused, no answer within `zamanAsimiSn`, mail refused). Shows nothing.
  bool SendMesaj(const QStringList& adresler, const QString& konu, const QStringList& satirlar);

  // What went wrong in the last send (libcurl's text; never the password).
  QString sonHata() const { return m_sonHata; }

  int zamanAsimiSn = 30;
  // Certificates to trust for STARTTLS besides the system's (a file in PEM form; empty: the
  // system's alone). A certificate that is not trusted ends the send; it never falls back.
  QString sertifikaDosyasi;
  static constexpr int kPort = 587;

  // The message as it goes over the wire: headers and the body, CR LF line ends.
  static QByteArray Mesaj(const QString& gonderen, const QString& gorunenAd, const QStringList& adresler,
                          const QString& konu, const QStringList& satirlar, const QDateTime& tarih);
  // Text in the ISO Turkish character set; characters it lacks become '?'.
  static QByteArray Iso88599(const QString& s);

 private:
  QString m_host, m_gorunenAd, m_sifre, m_kullanici, m_sonHata;
};
