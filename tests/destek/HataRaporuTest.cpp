// The error report: its page (saved and compared with a reviewed file), the window's buttons, and
// the mail as an SMTP sink on 127.0.0.1 receives it.
#include "support/Hata.h"
#include "support/HataSayfasi.h"
#include "support/MailSend.h"
#include "tests/destek/Peer.h"
#include "ui/common/ScriptedPrompter.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QTcpServer>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using destektest::Peer;

namespace {

// Builds report data whose error text holds CR-LF line breaks and whose fields carry <, > and &
// alongside Turkish letters, so the comparison with the reviewed file also covers how the page
// writes these characters.
HataSayfaBilgisi ornekHata() {
  HataSayfaBilgisi b;
  b.zaman = QStringLiteral("13.12.2026 10:15:30");
  b.baslik = QStringLiteral("Selvik Otomotiv");
  b.sinif = QStringLiteral("db::DbError");
  b.gonderen = QStringLiteral("TfrmListeMain");
  b.versiyon = QStringLiteral("1.0.0.1");
  b.hata = QStringLiteral("DİKKAT! Hata Algılandı!\r\nTespit Edilen hata türü : \r\nSütun <MARKA> bulunamadı & sorgu durdu");
  b.company = QStringLiteral("Selvik");
  b.cariKodu = QStringLiteral("120.01.0001");
  b.cariIsim = QStringLiteral("ÖZ & OĞUL <OTO>");
  return b;
}

// Reads a whole file; a file that cannot be opened yields an empty array, so two unreadable files
// would compare equal, which is why the first test asserts the save before comparing.
QByteArray dosyaOku(const QString& ad) {
  QFile f(ad);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A self-signed certificate for 127.0.0.1 (PEM certificate and key).
bool sertifikaUret(const QString& sertifika, const QString& anahtar) {
  // Runs the openssl command-line tool to create a P-256 key and a one-day certificate whose
  // subject and alternative name both name the loopback IP, so a client checking the host name
  // against the certificate accepts it on that address.
  QProcess openssl;
  openssl.start(QStringLiteral("openssl"),
                {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"), QStringLiteral("ec"),
                 QStringLiteral("-pkeyopt"), QStringLiteral("ec_paramgen_curve:prime256v1"), QStringLiteral("-nodes"),
                 QStringLiteral("-keyout"), anahtar, QStringLiteral("-out"), sertifika, QStringLiteral("-days"),
                 QStringLiteral("1"), QStringLiteral("-subj"), QStringLiteral("/CN=127.0.0.1"), QStringLiteral("-addext"),
                 QStringLiteral("subjectAltName=IP:127.0.0.1")});
  // Waits at most 20 s; gives false when the tool is missing, times out or exits non-zero, and the
  // callers turn that into a failed assertion.
  return openssl.waitForFinished(20000) && openssl.exitCode() == 0;
}

// A report window filled as the error handler fills it, mailing to `port` on 127.0.0.1.
void doldur(TfrmHata& f, int port, const QString& sifre = QStringLiteral("gizli-Şifre")) {
  // The fields are set before FormShow, which the window test then expects to have copied into the
  // title, edits and error memo.
  f.fSenderClassName = QStringLiteral("TfrmListeMain");
  f.fClassName = QStringLiteral("db::DbError");
  f.fCaption = QStringLiteral("Selvik Otomotiv");
  f.fVersion = QStringLiteral("1.0.0.1");
  f.fHata = QStringLiteral("DİKKAT! Hata Algılandı!\r\nTespit Edilen hata türü : \r\nbağlantı yok");
  f.company = QStringLiteral("Selvik");
  f.cariKodu = QStringLiteral("120.01.0001");
  f.cariIsim = QStringLiteral("ÖZGÜR OTO");
  // The server is given as host:port; the window test passes port 1, where nothing listens, which
  // does not matter there because it sends no mail.
  f.posta.sunucu = QStringLiteral("127.0.0.1:%1").arg(port);
  f.posta.hesap = QStringLiteral("hata@kavlena.test");
  f.posta.sifre = sifre;
  f.posta.alicilar = {QStringLiteral("destek@kavlena.test")};
  f.FormShow();
}

}  // namespace

// The page from the sample data is compared byte for byte with the reviewed file in the test data
// directory, so any change to the page's markup, escaping or encoding must also update that file.
TEST(HataSayfasi, SavedReportMatchesTheReviewedFile) {
  QTemporaryDir dir;
  const QString dosya = dir.filePath(QStringLiteral("Hata.html"));
  ASSERT_TRUE(HataSayfasiKaydet(HataSayfasi(ornekHata()), dosya));
  EXPECT_EQ(dosyaOku(dosya), dosyaOku(QStringLiteral(KAVLENA_TEST_DATA "/hata_raporu.html")));
}

TEST(HataSayfasi, NoCustomerLeavesTheSeparatorBetweenEmptyValues) {
  // With every field empty the page still holds the cell line whose " - " would sit between two
  // values, so that line is written even when both sides are empty.
  const QStringList s = HataSayfasi(HataSayfaBilgisi{});
  EXPECT_TRUE(s.contains(QStringLiteral("<TD Style=\"Color: Navy;\"><b> - <b>")));
}

TEST(TfrmHata, ShowsTheErrorAndSavesOrGoesOnOrExits) {
  ScriptedPrompter p;
  QTemporaryDir dir;
  TfrmHata f;
  doldur(f, 1);
  // FormShow sets the fixed title and copies the fields into the controls; the memo shows the
  // error with CR-LF turned into LF, as the expected text shows.
  EXPECT_EQ(f.windowTitle(), QStringLiteral("Hata"));
  EXPECT_EQ(f.edtBASLIK->text(), QStringLiteral("Selvik Otomotiv"));
  EXPECT_EQ(f.edtGONDEREN->text(), QStringLiteral("TfrmListeMain"));
  EXPECT_EQ(f.memHATA->toPlainText(),
            QStringLiteral("DİKKAT! Hata Algılandı!\nTespit Edilen hata türü : \nbağlantı yok"));
  // The window fills the time itself, so only its presence is checked, not its value.
  EXPECT_FALSE(f.edtZAMAN->text().isEmpty());

  // A cancelled save dialog changes nothing; a chosen file receives the page and closes.
  f.dosyaSec = [] { return QString(); };
  // An empty name from dosyaSec stands for a cancelled dialog: nothing is written and result()
  // stays 0, its value before any accept.
  f.btnKAYDETClick();
  EXPECT_EQ(f.result(), 0);
  const QString dosya = dir.filePath(QStringLiteral("Hata.html"));
  f.dosyaSec = [&] { return dosya; };
  f.btnKAYDETClick();
  EXPECT_EQ(f.result(), QDialog::Accepted);
  // The saved bytes must equal HataSayfasiDosyasi of the window's own page, so the file and the
  // mailed page come from the same lines.
  EXPECT_EQ(dosyaOku(dosya), HataSayfasiDosyasi(f.sayfa()));

  int cikis = 0;
  // A second window without FormShow; cikis is replaced by a counter, so the test sees how often
  // each button calls it.
  TfrmHata g;
  g.cikis = [&] { ++cikis; };
  // Going on must not call cikis, while exiting calls it exactly once and sets cikisIstendi.
  g.btnDEVAMClick();
  EXPECT_EQ(cikis, 0);
  g.btnExitClick();
  EXPECT_EQ(cikis, 1);
  EXPECT_TRUE(g.cikisIstendi());
  // The prompter records every message shown while it lives; none of the three buttons may show
  // one.
  EXPECT_TRUE(p.messages().isEmpty());
}

// An SMTP sink requiring STARTTLS with the generated certificate and the given login receives the
// mail; the test then checks the success message, the JSON envelope, the headers and the base64
// body the sink stored.
TEST(TfrmHata, MailReachesTheSinkAsTurkishHtml) {
  QTemporaryDir dir, anahtarlar;
  const QString sertifika = anahtarlar.filePath(QStringLiteral("cert.pem"));
  const QString anahtar = anahtarlar.filePath(QStringLiteral("key.pem"));
  ASSERT_TRUE(sertifikaUret(sertifika, anahtar));
  Peer sink(QStringLiteral("smtp_sink.py"), {dir.path(), QStringLiteral("hata@kavlena.test"), QStringLiteral("gizli-Şifre"),
                                             QStringLiteral("--starttls"), sertifika, anahtar});
  // port() stays 0 when the script never printed its READY line, so the test stops instead of
  // mailing to port 0.
  ASSERT_GT(sink.port(), 0);
  ScriptedPrompter p;
  TfrmHata f;
  doldur(f, sink.port());
  // The extra certificate file makes the sender trust the self-signed sink; without it, as the
  // TMailSend test shows, no mail goes out.
  f.posta.sertifika = sertifika;
  f.btnPOSTAClick();
  // One mtOlumlu message and an accepted dialog are the window's signals of success.
  EXPECT_EQ(p.messages(), QStringList{QStringLiteral("Hata başarıyla gönderildi")});
  EXPECT_EQ(p.messageKinds(), QList<int>{mtOlumlu});
  EXPECT_EQ(f.result(), QDialog::Accepted);

  const QByteArray eml = dosyaOku(dir.filePath(QStringLiteral("mail0.eml")));
  const QJsonObject env = QJsonDocument::fromJson(dosyaOku(dir.filePath(QStringLiteral("mail0.env")))).object();
  EXPECT_EQ(env.value(QStringLiteral("from")).toString(), QStringLiteral("hata@kavlena.test"));
  EXPECT_EQ(env.value(QStringLiteral("login")).toString(), QStringLiteral("hata@kavlena.test"));
  EXPECT_EQ(env.value(QStringLiteral("to")).toVariant().toStringList(), QStringList{QStringLiteral("destek@kavlena.test")});

  // Headers end at the first empty line; splitting on LF leaves a trailing CR on each header,
  // which trimmed() removes in the lookup.
  const qsizetype bos = eml.indexOf("\r\n\r\n");
  ASSERT_GT(bos, 0);
  const QList<QByteArray> basliklar = eml.left(bos).split('\n');
  // Returns the trimmed value after "Name: " on the first matching header line, or an empty array
  // when no line matches.
  auto baslik = [&](const QByteArray& ad) {
    for (const QByteArray& b : basliklar)
      if (b.startsWith(ad + ": ")) return b.mid(ad.size() + 2).trimmed();
    return QByteArray();
  };
  // The subject is an encoded word built from the ISO-8859-9 bytes of the title in base64, so the
  // expected value uses the same Iso88599 conversion instead of a fixed string.
  EXPECT_EQ(baslik("Subject"), "=?iso-8859-9?B?" + TMailSend::Iso88599(QStringLiteral("Hata Kaydı")).toBase64() + "?=");
  // The sender's quoted display name is the company field followed by a fixed suffix; the address
  // is the mail account.
  EXPECT_EQ(baslik("From"), "\"Selvik - Kavlena\" <hata@kavlena.test>");
  EXPECT_EQ(baslik("To"), "<destek@kavlena.test>");
  EXPECT_EQ(baslik("Content-Type"), "text/html; charset=\"iso-8859-9\"");
  EXPECT_FALSE(baslik("Date").isEmpty());
  // The body: the report page in the Turkish ISO character set, one line per page line.
  const QByteArray govde = QByteArray::fromBase64(eml.mid(bos + 4));
  // The page lines are joined with CR-LF plus one final CR-LF, then converted to ISO-8859-9, so a
  // missing last line break or another encoding fails the check.
  EXPECT_EQ(govde, TMailSend::Iso88599(f.sayfa().join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")));
  EXPECT_TRUE(govde.contains("\xDD" "DKKAT") || govde.contains("D\xDDKKAT"));  // İ as 0xDD
  // The password is in neither the message nor its envelope.
  EXPECT_FALSE(eml.contains("gizli"));
}

// One STARTTLS sink serves three senders: one with no certificate file, one given the sink's
// certificate, and one whose extra file holds an unrelated certificate while SSL_CERT_FILE points
// at the sink's.
TEST(TMailSend, StartTlsWhenTheServerOffersItAndNoPlainFallback) {
  QTemporaryDir dir;
  const QString sertifika = dir.filePath(QStringLiteral("cert.pem")), anahtar = dir.filePath(QStringLiteral("key.pem"));
  ASSERT_TRUE(sertifikaUret(sertifika, anahtar));
  const QString kutu = dir.filePath(QStringLiteral("kutu"));
  QDir().mkpath(kutu);
  Peer sink(QStringLiteral("smtp_sink.py"), {kutu, QStringLiteral("u@kavlena.test"), QStringLiteral("p"),
                                             QStringLiteral("--starttls"), sertifika, anahtar});
  ASSERT_GT(sink.port(), 0);
  const QString sunucu = QStringLiteral("127.0.0.1:%1").arg(sink.port());

  // A certificate nobody trusts: the mail is not sent at all, encrypted or not.
  TMailSend guvenilmez(sunucu, QStringLiteral("X"), QStringLiteral("p"), QStringLiteral("u@kavlena.test"));
  // zamanAsimiSn bounds the send in seconds, so the failing handshake ends the call quickly.
  guvenilmez.zamanAsimiSn = 5;
  EXPECT_FALSE(guvenilmez.SendMesaj({QStringLiteral("a@kavlena.test")}, QStringLiteral("Hata Kaydı"), {QStringLiteral("<html>")}));
  // No .eml file shows the sink accepted no message at all, encrypted or plain.
  EXPECT_TRUE(QDir(kutu).entryList({QStringLiteral("*.eml")}).isEmpty());

  TMailSend m(sunucu, QStringLiteral("X"), QStringLiteral("p"), QStringLiteral("u@kavlena.test"));
  m.zamanAsimiSn = 5;
  // The sink's own certificate is added to what this sender trusts, so the handshake succeeds; on
  // failure sonHata is printed with the expectation.
  m.sertifikaDosyasi = sertifika;
  EXPECT_TRUE(m.SendMesaj({QStringLiteral("a@kavlena.test")}, QStringLiteral("Hata Kaydı"), {QStringLiteral("<html>")}))
      << m.sonHata().toStdString();
  const QJsonObject env = QJsonDocument::fromJson(dosyaOku(QDir(kutu).filePath(QStringLiteral("mail0.env")))).object();
  // The envelope's tls flag shows the sink saw STARTTLS before the login.
  EXPECT_TRUE(env.value(QStringLiteral("tls")).toBool());
  EXPECT_EQ(env.value(QStringLiteral("login")).toString(), QStringLiteral("u@kavlena.test"));

  // The extra file adds to the system's certificates: a server the system trusts (here through
  // OpenSSL's SSL_CERT_FILE) is still trusted while the extra file holds an unrelated certificate.
  const QString baska = dir.filePath(QStringLiteral("baska.pem"));
  ASSERT_TRUE(sertifikaUret(baska, dir.filePath(QStringLiteral("baska.key"))));
  // qgetenv returns a null array when the variable is unset, which lets the restore below tell
  // "unset" from "set to empty".
  const QByteArray eski = qgetenv("SSL_CERT_FILE");
  qputenv("SSL_CERT_FILE", sertifika.toLocal8Bit());
  TMailSend sistem(sunucu, QStringLiteral("X"), QStringLiteral("p"), QStringLiteral("u@kavlena.test"));
  sistem.zamanAsimiSn = 5;
  sistem.sertifikaDosyasi = baska;
  const bool sistemGitti = sistem.SendMesaj({QStringLiteral("a@kavlena.test")}, QStringLiteral("Hata Kaydı"), {QStringLiteral("<html>")});
  // Restores the variable right after the send and before any check, so later tests see the
  // environment as it was.
  if (eski.isNull()) qunsetenv("SSL_CERT_FILE"); else qputenv("SSL_CERT_FILE", eski);
  EXPECT_TRUE(sistemGitti) << sistem.sonHata().toStdString();
}

// A sink started without --starttls offers no STARTTLS; with a password set, SendMesaj must fail
// and the sink must store no message.
TEST(TMailSend, APasswordNeverGoesToAServerWithoutStartTls) {
  QTemporaryDir dir;
  Peer duz(QStringLiteral("smtp_sink.py"), {dir.path(), QStringLiteral("u@kavlena.test"), QStringLiteral("p")});
  ASSERT_GT(duz.port(), 0);
  TMailSend m(QStringLiteral("127.0.0.1:%1").arg(duz.port()), QStringLiteral("X"), QStringLiteral("p"), QStringLiteral("u@kavlena.test"));
  m.zamanAsimiSn = 5;
  EXPECT_FALSE(m.SendMesaj({QStringLiteral("a@kavlena.test")}, QStringLiteral("Hata Kaydı"), {QStringLiteral("<html>")}));
  EXPECT_TRUE(QDir(dir.path()).entryList({QStringLiteral("*.eml")}).isEmpty());
}

// Three failing servers are tried: a port closed right after it was taken, a sink that refuses the
// login, and a listener that accepts and never answers.
TEST(TMailSend, EveryFailureEndsInFalseWithinTheTimeLimit) {
  QTemporaryDir dir;
  Peer reddeden(QStringLiteral("smtp_sink.py"), {dir.path(), QStringLiteral("u"), QStringLiteral("p"), QStringLiteral("--refuse-login")});
  ASSERT_GT(reddeden.port(), 0);
  QTcpServer sessiz;  // takes the connection and never answers
  ASSERT_TRUE(sessiz.listen(QHostAddress::LocalHost));
  QTcpServer kapali;  // a port nobody listens on
  ASSERT_TRUE(kapali.listen(QHostAddress::LocalHost));
  // Listening on port 0 picks a free port; closing it leaves a number on which nothing listens for
  // this test.
  const int kapaliPort = kapali.serverPort();
  kapali.close();

  const struct {
    const char* durum;
    int port;
  } durumlar[] = {{"server down", kapaliPort}, {"login refused", reddeden.port()}, {"server silent", sessiz.serverPort()}};
  for (const auto& d : durumlar) {
    // SCOPED_TRACE names the case in every failure reported inside the loop.
    SCOPED_TRACE(d.durum);
    TMailSend m(QStringLiteral("127.0.0.1:%1").arg(d.port), QStringLiteral("X - Kavlena"), QStringLiteral("p"), QStringLiteral("u"));
    // With a 2 s limit each case must end within 6 s, three times the limit, so the check catches
    // a send that waits without bound rather than one that is a little slow.
    m.zamanAsimiSn = 2;
    QElapsedTimer t;
    t.start();
    EXPECT_FALSE(m.SendMesaj({QStringLiteral("a@b.test")}, QStringLiteral("Hata Kaydı"), {QStringLiteral("<html>")}));
    EXPECT_LT(t.elapsed(), 6000);
  }
  // The refusing sink must have stored nothing.
  EXPECT_TRUE(QDir(dir.path()).entryList({QStringLiteral("*.eml")}).isEmpty());

  // The window reports the failure and stays open for another try.
  ScriptedPrompter p;
  TfrmHata f;
  // The closed port makes the window's send fail.
  doldur(f, kapaliPort);
  f.btnPOSTAClick();
  EXPECT_EQ(p.messages(), QStringList{QStringLiteral("Hata gönderilemedi")});
  EXPECT_EQ(p.messageKinds(), QList<int>{mtDikkat});
  // The failure shows one mtDikkat message and leaves result() at 0, so the window is not accepted
  // and can try again.
  EXPECT_EQ(f.result(), 0);
}
