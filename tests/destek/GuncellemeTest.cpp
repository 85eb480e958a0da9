// The program update against an FTP server on 127.0.0.1: a signed newer release is installed
// (and the wizard restarts), anything that does not match its signed description is refused and
// leaves the program folder as it was; and the version timer's rule.
#include "core/db/Query.h"
#include "support/GuncellemeSihirbazi.h"
#include "support/Guncelleyici.h"
#include "support/SurumImzalama.h"
#include "support/VersiyonKontrol.h"
#include "tests/destek/Peer.h"
#include "tests/support/StandinFixture.h"

#include <QDir>
#include <QFile>
#include <QAbstractButton>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProcess>
#include <QRadioButton>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

using destektest::Peer;

namespace {

// Names both the release folder on the server and the firm each release is signed for; the refusal
// cases sign for another firm or drop the FIRMA line to break that match.
const QString kFirma = QStringLiteral("Selvik");
const QString kKullanici = QStringLiteral("guncelle");
const QString kSifre = QStringLiteral("ftp-sifre");

// Replaces the file's contents; a failed open fails the test but, being an ASSERT in a void
// helper, returns only from here.
void yaz(const QString& dosya, const QByteArray& veri) {
  QFile f(dosya);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  f.write(veri);
}

// An unreadable file reads as empty, so content checks fail instead of stopping the test.
QByteArray oku(const QString& dosya) {
  QFile f(dosya);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// An update server with the firm's release folder, a program folder with the running version,
// and the maker's key pair of the test.
class GuncellemeTest : public ::testing::Test {

 public:  // the table of the refusal test prepares through these
  // Also called again by the table tests to reset; each call makes a new key pair and rewrites the
  // release and program files, but leaves the release's description and signature alone.
  void SetUp() override {
    ASSERT_TRUE(imza::anahtarUret(ozel, acik));
    ASSERT_TRUE(QDir(sunucu.path()).mkpath(kFirma));
    surum = QDir(sunucu.path()).filePath(kFirma);
    // The 200000 filler bytes give the refusal cases room to change byte 1000 or to cut the file
    // to 150000 bytes.
    yaz(QDir(surum).filePath(QStringLiteral("kavlena")), QByteArray(200000, 'N') + "program 1.0.0.2");
    yaz(QDir(surum).filePath(QStringLiteral("libkavlena.so")), "kitaplik 1.0.0.2");
    yaz(program(QStringLiteral("kavlena")), "program 1.0.0.1");
    yaz(program(QStringLiteral("libkavlena.so")), "kitaplik 1.0.0.1");
    yaz(program(QStringLiteral("Ayarlar.ini")), "[Connect]\n");
  }

  QString program(const QString& ad) const { return QDir(programKlasoru.path()).filePath(ad); }
  QString surumDosyasi(const QString& ad) const { return QDir(surum).filePath(ad); }
  void imzala(const QString& versiyon = QStringLiteral("1.0.0.2")) {
    QString hata;
    ASSERT_TRUE(SurumKlasoruImzala(surum, versiyon, kFirma, ozel, &hata)) << hata.toStdString();
  }
  // The server address is host:port on the loopback, with the firm folder and the FTP account the
  // test server is started with.
  GuncellemeAyarlari ayarlar(int port) const {
    GuncellemeAyarlari a;
    a.sunucu = QStringLiteral("127.0.0.1:%1").arg(port);
    a.klasor = kFirma;
    a.kullanici = kKullanici;
    a.sifre = kSifre;
    a.zamanAsimiSn = 3;
    return a;
  }
  // The program folder is as it was: the old files, nothing downloaded left beside them.
  void eskisiGibi() const {
    EXPECT_EQ(oku(program(QStringLiteral("kavlena"))), "program 1.0.0.1");
    EXPECT_EQ(oku(program(QStringLiteral("libkavlena.so"))), "kitaplik 1.0.0.1");
    EXPECT_EQ(QDir(programKlasoru.path()).entryList(QDir::Files).size(), 3);
  }

  QTemporaryDir sunucu, programKlasoru;
  QString surum;
  // ozel signs releases; acik is handed to each Guncelleyici to check them.
  QByteArray ozel, acik;
};

TEST_F(GuncellemeTest, SignedNewerReleaseIsInstalledAndTheWizardRestarts) {
  imzala();
  // Runs the FTP test server over sunucu with the account; a port that is not above zero means it
  // did not start.
  Peer ftp(QStringLiteral("ftp_server.py"), {sunucu.path(), kKullanici, kSifre});
  ASSERT_GT(ftp.port(), 0);
  Guncelleyici g(ayarlar(ftp.port()), programKlasoru.path(), QStringLiteral("1.0.0.1"), acik);
  TGuncellemeSihirbazi w(g);
  int yenidenBaslatma = 0;
  // Restarting and opening a file are replaced by recorders, so the test counts restarts and
  // captures the path instead of launching anything.
  w.yenidenBaslat = [&] { ++yenidenBaslatma; };
  QStringList acilan;
  w.dosyaAc = [&](const QString& d) { acilan << d; };
  w.show();
  w.Kontrol();
  ASSERT_EQ(w.durum(), Guncelleyici::YeniSurum);
  EXPECT_TRUE(w.lblKontrol->text().startsWith(QStringLiteral("Yeni sürüm mevcut.")));
  EXPECT_TRUE(w.lblKontrol->text().contains(QStringLiteral("1.0.0.2")));
  EXPECT_EQ(w.buttonText(QWizard::NextButton), QStringLiteral("Güncellemeleri Al"));
  EXPECT_EQ(w.lstBilesenler->count(), 2);  // "Mevcut uygulama bileşenleri"
  w.next();  // "Güncellemeleri Al": no notes or licence in this release; the download page downloads by itself
  // Download and install go on by themselves; this waits up to 20 seconds for the done page and
  // prints the download label on failure.
  EXPECT_TRUE(QTest::qWaitFor([&] { return w.currentId() == TGuncellemeSihirbazi::sTamam; }, 20000))
      << w.lblIndirme->text().toStdString();
  // Compared with the release file itself, since that file is 200000 bytes long.
  EXPECT_EQ(oku(program(QStringLiteral("kavlena"))), oku(surumDosyasi(QStringLiteral("kavlena"))));
  EXPECT_EQ(oku(program(QStringLiteral("libkavlena.so"))), "kitaplik 1.0.0.2");
  // No .yeni, .eski or journal left; the wizard's log beside the program.
  EXPECT_EQ(QDir(programKlasoru.path()).entryList(QDir::Files, QDir::Name),
            (QStringList{"Ayarlar.ini", "UPDATE.LOG", "kavlena", "libkavlena.so"}));
  const QString log = QString::fromUtf8(oku(program(QStringLiteral("UPDATE.LOG"))));
  EXPECT_TRUE(log.contains(QStringLiteral("Yeni sürüm mevcut.")) && log.contains(QStringLiteral("Yüklendi: kavlena")) &&
              log.contains(QStringLiteral("Güncelleme tamamlandı ... 1.0.0.2")))
      << log.toStdString();
  EXPECT_EQ(w.buttonText(QWizard::CustomButton2), QStringLiteral("View in Notepad"));
  // Sends the log's path to dosyaAc, which is checked next.
  w.button(QWizard::CustomButton2)->click();
  EXPECT_EQ(acilan, QStringList{program(QStringLiteral("UPDATE.LOG"))});
  w.accept();  // "Yeniden Başlat"
  EXPECT_EQ(yenidenBaslatma, 1);
  EXPECT_TRUE(w.yenidenBaslatildi());
}

TEST_F(GuncellemeTest, WhatDoesNotMatchItsSignedDescriptionIsRefused) {
  // A second key pair, valid but not the one the updater checks with.
  QByteArray baskaOzel, baskaAcik;
  ASSERT_TRUE(imza::anahtarUret(baskaOzel, baskaAcik));
  const QString prg = QStringLiteral("kavlena");
  const struct Durum {
    const char* ad;
    std::function<void(GuncellemeTest&)> hazirla;
    Guncelleyici::Durum kontrol;  // the check's result
    QString hata;                 // what the user reads
  } durumlar[] = {
      {"no newer version", [](GuncellemeTest& t) { t.imzala(QStringLiteral("1.0.0.1")); }, Guncelleyici::YeniSurumYok, {}},
      {"one byte changed",
       [&](GuncellemeTest& t) {
         t.imzala();
         QByteArray v = oku(t.surumDosyasi(prg));
         // Byte 1000 lies in the filler, so the size stays the same and only the content differs
         // from what was signed.
         v[1000] = 'X';
         yaz(t.surumDosyasi(prg), v);
       },
       Guncelleyici::YeniSurum, Guncelleyici::kYuklenemedi},
      {"truncated file",
       [&](GuncellemeTest& t) {
         t.imzala();
         yaz(t.surumDosyasi(prg), oku(t.surumDosyasi(prg)).left(150000));
       },
       Guncelleyici::YeniSurum, Guncelleyici::kYuklenemedi},
      {"longer file",
       [&](GuncellemeTest& t) {
         t.imzala();
         yaz(t.surumDosyasi(prg), oku(t.surumDosyasi(prg)) + "ek");
       },
       Guncelleyici::YeniSurum, Guncelleyici::kYuklenemedi},
      {"description changed after signing",
       [](GuncellemeTest& t) {
         t.imzala();
         const QString inf = t.surumDosyasi(QStringLiteral("Veskupdate.inf"));
         // Editing the description after signing breaks its signature, so the check itself refuses
         // it.
         yaz(inf, oku(inf).replace("1.0.0.2", "1.0.0.3"));
       },
       Guncelleyici::Gecersiz, Guncelleyici::kYuklenemedi},
      {"signed with another key",
       [&](GuncellemeTest& t) { ASSERT_TRUE(SurumKlasoruImzala(t.surum, QStringLiteral("1.0.0.2"), kFirma, baskaOzel)); },
       Guncelleyici::Gecersiz, Guncelleyici::kYuklenemedi},
      {"signed for another firm",
       [&](GuncellemeTest& t) { ASSERT_TRUE(SurumKlasoruImzala(t.surum, QStringLiteral("1.0.0.2"), "Vorlen", t.ozel)); },
       Guncelleyici::Gecersiz, Guncelleyici::kYuklenemedi},
      {"a description that names no firm",
       [&](GuncellemeTest& t) {
         t.imzala();
         const QString inf = t.surumDosyasi(QStringLiteral("Veskupdate.inf"));
         const QByteArray metin = oku(inf).replace("FIRMA Selvik\n", "");
         yaz(inf, metin);
         // Signed again with the right key: the signature holds, yet a description without the
         // firm is still refused.
         yaz(t.surumDosyasi(QStringLiteral("Veskupdate.inf.sig")), imza::imzala(metin, t.ozel).toBase64());
       },
       Guncelleyici::Gecersiz, Guncelleyici::kYuklenemedi},
      {"signed text that is no description",
       [&](GuncellemeTest& t) {
         // Properly signed but not a usable description: it has a file line whose path leads out
         // of the folder, and no FIRMA line.
         const QByteArray metin = "KAVLENA-GUNCELLEME 1\nVERSIYON 1.0.0.2\nDOSYA 5 00 ../../etc/passwd\n";
         yaz(t.surumDosyasi(QStringLiteral("Veskupdate.inf")), metin);
         yaz(t.surumDosyasi(QStringLiteral("Veskupdate.inf.sig")), imza::imzala(metin, t.ozel).toBase64());
       },
       Guncelleyici::Gecersiz, Guncelleyici::kYuklenemedi},
      {"newer version without files",
       [&](GuncellemeTest& t) {
         // A signed, newer description with a firm but no DOSYA lines makes the check report
         // DosyaYok instead of YeniSurum.
         const QByteArray metin = "KAVLENA-GUNCELLEME 1\nVERSIYON 1.0.0.2\nFIRMA Selvik\n";
         yaz(t.surumDosyasi(QStringLiteral("Veskupdate.inf")), metin);
         yaz(t.surumDosyasi(QStringLiteral("Veskupdate.inf.sig")), imza::imzala(metin, t.ozel).toBase64());
       },
       Guncelleyici::DosyaYok, Guncelleyici::kDosyaYok},
      {"no description on the server", [](GuncellemeTest&) {}, Guncelleyici::GuncellemeYok, Guncelleyici::kGuncellemeYok},
      {"program folder cannot be written",
       [](GuncellemeTest& t) {
         t.imzala();
         // A folder at the name of a downloaded file's .yeni copy makes the download fail to write
         // it.
         QDir(t.programKlasoru.path()).mkdir(QStringLiteral("libkavlena.so.yeni"));
       },
       Guncelleyici::YeniSurum, Guncelleyici::kYuklenemedi},
  };
  // One server serves all cases, each case preparing the files it serves.
  Peer ftp(QStringLiteral("ftp_server.py"), {sunucu.path(), kKullanici, kSifre});
  ASSERT_GT(ftp.port(), 0);
  for (const Durum& d : durumlar) {
    SCOPED_TRACE(d.ad);
    // SetUp does not remove the description and signature, so the previous case's are deleted
    // here; otherwise the no-description case would find one.
    for (const QString& f : QDir(surum).entryList({QStringLiteral("Veskupdate*")}, QDir::Files))
      QFile::remove(QDir(surum).filePath(f));
    // This also makes new keys, so every case signs afresh and the new Guncelleyici gets the
    // matching acik.
    SetUp();  // the release and the program folder as they were
    d.hazirla(*this);
    Guncelleyici g(ayarlar(ftp.port()), programKlasoru.path(), QStringLiteral("1.0.0.1"), acik);
    EXPECT_EQ(g.Kontrol(), d.kontrol) << g.ayrinti().toStdString();
    // Only a found newer version is downloaded, and every such case must fail there.
    if (d.kontrol == Guncelleyici::YeniSurum) EXPECT_FALSE(g.Indir());
    // For the no-newer-version case the expected message is empty.
    EXPECT_EQ(g.hata(), d.hata);
    QDir(programKlasoru.path()).rmdir(QStringLiteral("libkavlena.so.yeni"));
    eskisiGibi();
  }
}

TEST_F(GuncellemeTest, AReplacementFailingHalfWayPutsTheOldVersionBack) {
  imzala();
  Peer ftp(QStringLiteral("ftp_server.py"), {sunucu.path(), kKullanici, kSifre});
  ASSERT_GT(ftp.port(), 0);
  Guncelleyici g(ayarlar(ftp.port()), programKlasoru.path(), QStringLiteral("1.0.0.1"), acik);
  ASSERT_EQ(g.Kontrol(), Guncelleyici::YeniSurum);
  ASSERT_TRUE(g.Indir());
  // The second file cannot be moved aside (a folder holding a file stands where its backup goes).
  const QString engel = program(QStringLiteral("libkavlena.so.eski"));
  ASSERT_TRUE(QDir().mkpath(engel));
  yaz(QDir(engel).filePath(QStringLiteral("x")), "x");
  // Kur stops at the second file and must put the first one back and drop the downloaded copies.
  EXPECT_FALSE(g.Kur());
  EXPECT_EQ(g.hata(), Guncelleyici::kYuklenemedi);
  QDir(engel).removeRecursively();
  // eskisiGibi then shows both old files back and no .yeni or .eski file left.
  eskisiGibi();
}

// A release with what is new and a licence: the wizard shows both and goes on only once the
// licence is accepted.
TEST_F(GuncellemeTest, WhatIsNewAndTheLicenceMustBeAccepted) {
  imzala();
  const QString inf = surumDosyasi(QStringLiteral("Veskupdate.inf"));
  // The NOT and LISANS lines add the notes and the licence; the text is signed again because the
  // old signature covers the old text.
  const QByteArray metin = oku(inf) + "NOT Sepette toplamlar düzeltildi.\nLISANS Yalnız Selvik bayileri kullanır.\n";
  yaz(inf, metin);
  yaz(surumDosyasi(QStringLiteral("Veskupdate.inf.sig")), imza::imzala(metin, ozel).toBase64());
  Peer ftp(QStringLiteral("ftp_server.py"), {sunucu.path(), kKullanici, kSifre});
  ASSERT_GT(ftp.port(), 0);
  Guncelleyici g(ayarlar(ftp.port()), programKlasoru.path(), QStringLiteral("1.0.0.1"), acik);
  TGuncellemeSihirbazi w(g);
  w.yenidenBaslat = [] {};
  w.show();
  w.Kontrol();
  ASSERT_EQ(w.durum(), Guncelleyici::YeniSurum);
  w.next();
  // With notes in the release, Next leads to the notes page instead of the download.
  ASSERT_EQ(w.currentId(), TGuncellemeSihirbazi::sNotlar);
  EXPECT_EQ(w.currentPage()->title(), QStringLiteral("Neler Yeni"));
  EXPECT_EQ(w.memNotlar->toPlainText(), QStringLiteral("Sepette toplamlar düzeltildi."));
  EXPECT_EQ(w.buttonText(QWizard::NextButton), QStringLiteral("Sonraki"));
  w.next();
  ASSERT_EQ(w.currentId(), TGuncellemeSihirbazi::sLisans);
  EXPECT_EQ(w.currentPage()->title(), QStringLiteral("Lisans Anlaşması"));
  EXPECT_EQ(w.rdoRet->text(), QStringLiteral("Kabul Etmiyorum"));
  // The licence page stays incomplete until Kabul Ediyorum is chosen, which blocks Next.
  EXPECT_FALSE(w.currentPage()->isComplete());
  w.rdoKabul->setChecked(true);
  EXPECT_EQ(w.rdoKabul->text(), QStringLiteral("Kabul Ediyorum"));
  EXPECT_TRUE(w.currentPage()->isComplete());
  w.next();
  EXPECT_TRUE(QTest::qWaitFor([&] { return w.currentId() == TGuncellemeSihirbazi::sTamam; }, 20000));
  EXPECT_EQ(oku(program(QStringLiteral("libkavlena.so"))), "kitaplik 1.0.0.2");
}

// A swap the process did not live to finish: the next start finishes it when every new file is
// there and puts the old version back when one is missing; the program file is there throughout,
// and nothing of the swap stays behind.
TEST_F(GuncellemeTest, AnInterruptedSwapIsFinishedOrUndoneAtTheNextStart) {
  imzala();
  Peer ftp(QStringLiteral("ftp_server.py"), {sunucu.path(), kKullanici, kSifre});
  ASSERT_GT(ftp.port(), 0);
  const struct {
    const char* ad;
    int olduguYer;           // renames done when the process died
    bool yeniKaybolur;       // a downloaded file is gone as well
    Guncelleyici::Kurtarma sonuc;
  } durumlar[] = {
      {"before the first rename", 0, false, Guncelleyici::Kurtarma::Tamamlandi},
      {"between the renames", 1, false, Guncelleyici::Kurtarma::Tamamlandi},
      {"after the renames, before the clean-up", 2, false, Guncelleyici::Kurtarma::Tamamlandi},
      {"between the renames, a download lost", 1, true, Guncelleyici::Kurtarma::GeriAlindi},
  };
  for (const auto& d : durumlar) {
    SCOPED_TRACE(d.ad);
    // Each case gets fresh keys, hence the new signature on the next line.
    SetUp();
    imzala();
    // Drops what the previous case left in the program folder, such as the log or the journal, and
    // keeps the three original files.
    for (const QString& f : QDir(programKlasoru.path()).entryList(QDir::Files))
      if (f != QLatin1String("Ayarlar.ini") && f != QLatin1String("kavlena") && f != QLatin1String("libkavlena.so"))
        QFile::remove(program(f));
    Guncelleyici g(ayarlar(ftp.port()), programKlasoru.path(), QStringLiteral("1.0.0.1"), acik);
    ASSERT_EQ(g.Kontrol(), Guncelleyici::YeniSurum);
    ASSERT_TRUE(g.Indir());
    // kesinti is given the number of renames done; returning true at olduguYer makes Kur stop
    // there, as if the process had died.
    g.kesinti = [&](int yapilan) { return yapilan == d.olduguYer; };
    EXPECT_FALSE(g.Kur());
    // The program file exists at every stopping point, and the journal is left for the next start.
    EXPECT_TRUE(QFile::exists(program(QStringLiteral("kavlena"))));
    EXPECT_TRUE(QFile::exists(program(QString::fromLatin1(Guncelleyici::kGunlukAdi))));
    // Losing a downloaded file makes the swap impossible to finish, so recovery must roll back
    // instead.
    if (d.yeniKaybolur) QFile::remove(program(QStringLiteral("libkavlena.so.yeni")));

    // Called with the folder alone, as a new start would, with no updater object.
    EXPECT_EQ(Guncelleyici::YarimKalaniTamamla(programKlasoru.path()), d.sonuc);
    const bool yeni = d.sonuc == Guncelleyici::Kurtarma::Tamamlandi;
    EXPECT_EQ(oku(program(QStringLiteral("kavlena"))),
              yeni ? oku(surumDosyasi(QStringLiteral("kavlena"))) : QByteArray("program 1.0.0.1"));
    EXPECT_EQ(oku(program(QStringLiteral("libkavlena.so"))), yeni ? "kitaplik 1.0.0.2" : "kitaplik 1.0.0.1");
    QStringList kalan = QDir(programKlasoru.path()).entryList(QDir::Files, QDir::Name);
    // The log may stay; everything else from the swap must be gone.
    kalan.removeAll(QStringLiteral("UPDATE.LOG"));
    EXPECT_EQ(kalan, (QStringList{"Ayarlar.ini", "kavlena", "libkavlena.so"}));
    // A second run finds nothing left to do.
    EXPECT_EQ(Guncelleyici::YarimKalaniTamamla(programKlasoru.path()), Guncelleyici::Kurtarma::Yok);
  }
}

// An update server that offers TLS gets the account encrypted: one that takes logins over TLS only
// is served (a client that never asked for TLS is refused there).
TEST_F(GuncellemeTest, FtpGoesOverTlsWhenTheServerOffersIt) {
  imzala();
  QTemporaryDir anahtarlar;
  const QString sertifika = anahtarlar.filePath(QStringLiteral("cert.pem")), anahtar = anahtarlar.filePath(QStringLiteral("key.pem"));
  QProcess openssl;
  openssl.start(QStringLiteral("openssl"),
                {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"), QStringLiteral("rsa:2048"),
                 QStringLiteral("-nodes"), QStringLiteral("-keyout"), anahtar, QStringLiteral("-out"), sertifika,
                 QStringLiteral("-days"), QStringLiteral("1"), QStringLiteral("-subj"), QStringLiteral("/CN=127.0.0.1"),
                 QStringLiteral("-addext"), QStringLiteral("subjectAltName=IP:127.0.0.1")});
  ASSERT_TRUE(openssl.waitForFinished(30000) && openssl.exitCode() == 0);
  Peer ftp(QStringLiteral("ftp_server.py"), {sunucu.path(), kKullanici, kSifre, QStringLiteral("--tls"), sertifika, anahtar});
  ASSERT_GT(ftp.port(), 0);
  // The server's certificate is trusted as a system certificate would be.
  const QByteArray eski = qgetenv("SSL_CERT_FILE");
  // OpenSSL reads SSL_CERT_FILE as its default trust file, so the self-signed certificate passes
  // verification.
  qputenv("SSL_CERT_FILE", sertifika.toLocal8Bit());
  Guncelleyici g(ayarlar(ftp.port()), programKlasoru.path(), QStringLiteral("1.0.0.1"), acik);
  const Guncelleyici::Durum durum = g.Kontrol();
  // The download is tried only when the check found a newer version.
  const bool indirildi = durum == Guncelleyici::YeniSurum && g.Indir();
  // The environment is put back before any expectation, whatever the outcome.
  if (eski.isNull()) qunsetenv("SSL_CERT_FILE"); else qputenv("SSL_CERT_FILE", eski);
  EXPECT_EQ(durum, Guncelleyici::YeniSurum) << g.ayrinti().toStdString();
  EXPECT_TRUE(indirildi) << g.ayrinti().toStdString();
}

TEST_F(GuncellemeTest, UnreachableServerOrRefusedLogin) {
  imzala();
  Peer ftp(QStringLiteral("ftp_server.py"), {sunucu.path(), kKullanici, kSifre});
  ASSERT_GT(ftp.port(), 0);
  QTcpServer kapali;
  ASSERT_TRUE(kapali.listen(QHostAddress::LocalHost));
  const int kapaliPort = kapali.serverPort();
  // Listening and then closing again leaves a loopback port with nothing behind it, so the
  // connection is refused.
  kapali.close();
  // sessiz listens but never sends anything, so the updater must give up waiting for the server.
  QTcpServer sessiz;
  ASSERT_TRUE(sessiz.listen(QHostAddress::LocalHost));

  // The real server with a wrong password: a refused login also counts as no connection.
  GuncellemeAyarlari yanlisSifre = ayarlar(ftp.port());
  yanlisSifre.sifre = QStringLiteral("yanlis");
  for (const GuncellemeAyarlari& a : {ayarlar(kapaliPort), ayarlar(sessiz.serverPort()), yanlisSifre}) {
    SCOPED_TRACE(a.sunucu.toStdString());
    Guncelleyici g(a, programKlasoru.path(), QStringLiteral("1.0.0.1"), acik);
    EXPECT_EQ(g.Kontrol(), Guncelleyici::BaglantiYok);
    EXPECT_EQ(g.hata(), Guncelleyici::kBaglantiYok);
  }
  eskisiGibi();
}

TEST(VersiyonKontrol, TimerRuleAsATable) {
  // farkli is the expected VersiyonFarkli result against 3.1.0.12. Blanks around the required
  // version are ignored, an empty or blank one counts as no difference, and any other text
  // differs, whether higher or lower.
  const struct {
    const char* gereken;
    bool farkli;
  } durumlar[] = {
      {"3.1.0.12", false}, {"3.1.0.12 ", false}, {" 3.1.0.12\t", false},
      {"3.1.0.13", true},  {"3.1.0.1", true},    {"", false}, {"  ", false},
  };
  for (const auto& d : durumlar) {
    SCOPED_TRACE(d.gereken);
    EXPECT_EQ(VersiyonFarkli(QString::fromLatin1(d.gereken), QStringLiteral("3.1.0.12")), d.farkli);
  }
}

class VersiyonOkuma : public testsupport::StandinTest {};

TEST_F(VersiyonOkuma, RequiredVersionComesFromTheSettingsTable) {
  // The stored text comes back with its trailing blank; trimming is left to VersiyonFarkli.
  db::Query(conn, {"t.v", "update tb_ayarlar set VERSIYON = '3.1.0.12 '"}).exec();
  EXPECT_EQ(GerekenVersiyon(conn), QStringLiteral("3.1.0.12 "));
  // With no settings row the required version is empty, which the timer rule treats as no
  // difference.
  db::Query(conn, {"t.d", "delete from tb_ayarlar"}).exec();
  EXPECT_EQ(GerekenVersiyon(conn), QString());
}

}  // namespace
