/*
 * Checks what HataIsleyici does with an exception. An ordinary error is written as one log line
 * and handed to raporGoster. A lost-link error only calls baglantiKontrol, leaving no log file and
 * no report. The tests also pin the exact log line format and where the log file goes. Each test
 * swaps the handler's hooks for lambdas that record into a Kayit, so the counts can be checked
 * afterwards.
 */
#include "app/HataIsleyici.h"

#include "core/db/DbError.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

// A log that was never created reads as zero lines. SkipEmptyParts drops the empty piece after the
// last newline.
QStringList lines(const QString& file) {
  QFile f(file);
  if (!f.open(QIODevice::ReadOnly)) return {};
  return QString::fromUtf8(f.readAll()).split('\n', Qt::SkipEmptyParts);
}

struct Kayit {
  int baglantiKontrol = 0;
  QList<HataRaporu> raporlar;
};

// The hooks capture kayit by reference, so the Kayit must outlive the returned handler. The
// connection check always reports success.
HataIsleyici isleyici(const QString& log, Kayit& kayit) {
  HataIsleyici h;
  h.gunlukDosyasi = log;
  h.aktifFormAdi = [] { return QStringLiteral("frmListeMain"); };
  h.pencereBasligi = [] { return QStringLiteral("Selvik Otomotiv B2B"); };
  h.baglantiKontrol = [&kayit] {
    ++kayit.baglantiKontrol;
    return true;
  };
  h.raporGoster = [&kayit](const HataRaporu& r) { kayit.raporlar << r; };
  return h;
}

// Fields are joined by " : ", and the third field is empty, which gives the doubled space before
// "db::DbError". The time is written day first as dd.MM.yyyy hh:mm:ss.
TEST(HataIsleyici, LogLineJoinsTimeFormEmptyFieldClassAndMessage) {
  const QDateTime t(QDate(2026, 3, 5), QTime(14, 7, 9));
  EXPECT_EQ(HataIsleyici::GunlukSatiri(t, "frmListeMain", "db::DbError", "no such column: X"),
            "05.03.2026 14:07:09 : frmListeMain :  : db::DbError : no such column: X");
}

TEST(HataIsleyici, OtherErrorsAreLoggedAndReported) {
  QTemporaryDir dir;
  const QString log = dir.filePath("kavlena.log");
  Kayit kayit;
  HataIsleyici h = isleyici(log, kayit);

  h.UygulamaHatasi(nullptr, std::runtime_error("Liste okunamadı"));
  // The third argument carries a bound value, "PASS" = "GIZLI"; the log line must not contain it.
  h.UygulamaHatasi(nullptr, db::DbError("catalogue.Liste", "no such column: STOK_ADI", {{"PASS", "GIZLI"}}));

  const QStringList l = lines(log);
  ASSERT_EQ(l.size(), 2);
  EXPECT_TRUE(l[0].endsWith(QString::fromUtf8(" : frmListeMain :  : std::runtime_error : Liste okunamadı"))) << l[0].toStdString();
  EXPECT_TRUE(l[1].contains(" : db::DbError : no such column: STOK_ADI")) << l[1].toStdString();
  EXPECT_FALSE(l[1].contains("GIZLI")) << "bound values stay out of the log";
  // Ordinary errors never reach the connection check.
  EXPECT_EQ(kayit.baglantiKontrol, 0);
  ASSERT_EQ(kayit.raporlar.size(), 2);
  // The report text is a fixed warning header, CRLF line breaks, then the exception's message.
  EXPECT_EQ(kayit.raporlar[0].metin,
            QString::fromUtf8("DİKKAT! Hata Algılandı!\r\nTespit Edilen hata türü : \r\nListe okunamadı"));
  EXPECT_EQ(kayit.raporlar[0].hataSinifi, "std::runtime_error");
  EXPECT_EQ(kayit.raporlar[0].pencereBasligi, "Selvik Otomotiv B2B");
  EXPECT_FALSE(kayit.raporlar[0].versiyon.isEmpty());
}

TEST(HataIsleyici, ConnectionLossGoesToTheConnectionCheckWithoutLogOrReport) {
  // The cases cover five known texts, plus a DbError whose fourth argument marks it as a lost
  // link.
  const std::vector<std::pair<const char*, std::function<void(HataIsleyici&)>>> cases = {
      {"socket reset", [](HataIsleyici& h) { h.UygulamaHatasi(nullptr, std::runtime_error("Socket Error # 10054")); }},
      {"old provider", [](HataIsleyici& h) {
         h.UygulamaHatasi(nullptr, std::runtime_error("[DBNETLIB][ConnectionWrite (send()).]General network error."));
       }},
      {"closed data set", [](HataIsleyici& h) {
         h.UygulamaHatasi(nullptr, std::runtime_error("Cannot perform this operation on a closed dataset"));
       }},
      {"Turkish provider text", [](HataIsleyici& h) {
         h.UygulamaHatasi(nullptr, db::DbError("core.AyarYukle", QString::fromUtf8("Bağlantı başarısız oldu (10054)")));
       }},
      {"parameter object", [](HataIsleyici& h) {
         h.UygulamaHatasi(nullptr, std::runtime_error("Parametre nesnesi hatalı tanımlanmış."));
       }},
      {"marked lost", [](HataIsleyici& h) { h.UygulamaHatasi(nullptr, db::DbError("x", "gone", {}, true)); }},
  };
  // A fresh folder and handler per case, so "no log file" is checked on its own for each case.
  for (const auto& [name, raise] : cases) {
    QTemporaryDir dir;
    const QString log = dir.filePath("kavlena.log");
    Kayit kayit;
    HataIsleyici h = isleyici(log, kayit);
    raise(h);
    EXPECT_EQ(kayit.baglantiKontrol, 1) << name;
    EXPECT_FALSE(QFile::exists(log)) << name;
    EXPECT_TRUE(kayit.raporlar.isEmpty()) << name;
  }
}

// Only the known texts and what the driver marks as lost (SQLSTATE class 08) are a lost link: a
// server message that merely mentions such a code is an ordinary error, logged and reported.
TEST(HataIsleyici, ErrorTextsThatOnlyLookLikeALostLinkAreReported) {
  // Each text contains a word or code that a lost link also produces. All four must still take the
  // ordinary path: one log file and one report.
  for (const char* text : {"Invalid object name 'T08001'.", "[FreeTDS][SQL Server]Read from the server failed",
                           "Connection reset", "not connected"}) {
    QTemporaryDir dir;
    const QString log = dir.filePath("kavlena.log");
    Kayit kayit;
    HataIsleyici h = isleyici(log, kayit);
    h.UygulamaHatasi(nullptr, db::DbError("x", QString::fromLatin1(text)));
    EXPECT_EQ(kayit.baglantiKontrol, 0) << text;
    EXPECT_TRUE(QFile::exists(log)) << text;
    EXPECT_EQ(kayit.raporlar.size(), 1) << text;
  }
}

TEST(HataIsleyici, LogGoesBesideTheProgramOrToTheUsersDataFolder) {
  // Test mode points writableLocation at a test folder instead of the user's real data. It is
  // switched off again at the end.
  QStandardPaths::setTestModeEnabled(true);
  QTemporaryDir dir;
  // A writable program folder gets the log beside it, named after the program with ".log".
  EXPECT_EQ(HataIsleyici::GunlukDosyasi(dir.path(), "kavlena"), QDir(dir.path()).filePath("kavlena.log"));
  EXPECT_FALSE(QFile::exists(QDir(dir.path()).filePath("kavlena.log"))) << "the probe leaves no empty file";

  // A folder that does not exist falls back to the application data location.
  const QString unwritable = dir.filePath("no/such/folder");
  const QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
  EXPECT_EQ(HataIsleyici::GunlukDosyasi(unwritable, "kavlena"), QDir(data).filePath("kavlena.log"));
  QStandardPaths::setTestModeEnabled(false);
}

}  // namespace
