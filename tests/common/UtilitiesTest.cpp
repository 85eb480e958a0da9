/*
 * Checks the core utilities. TutarYaziIle spells an amount in capital words, in a TL part and a
 * kuruş part chosen by mode. The file also covers TrHarfCevir's letter swap, the upper-case MD5
 * digest SifreOzeti over code page bytes, the six-bit MetinKodla/MetinCoz coding,
 * KarakterDegistir, program and file versions, and the ini reader and writer. IniTest points
 * setProgramFolder at a temporary folder in SetUp and clears it in TearDown, so IniOku and IniYaz
 * find bare file names there. A ScriptedPrompter in IniTest keeps any message so the tests can
 * check that nothing was shown.
 */
#include "ui/common/ScriptedPrompter.h"
#include "core/Utilities.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <limits>

namespace {

QString u8(const char* s) { return QString::fromUtf8(s); }

// ---- amount in words ----------------------------------------------------------------------

struct TutarCase {
  // As the cases show, 0 gives both parts, 1 only TL, 2 only kuruş, and 3 an empty string.
  int mode;
  double amount;
  const char* expected;
};

class TutarYaziIleTest : public ::testing::TestWithParam<TutarCase> {};

TEST_P(TutarYaziIleTest, WritesTheAmountInWords) {
  const TutarCase& c = GetParam();
  // The streamed amount and mode identify the failing case in the output.
  EXPECT_EQ(TutarYaziIle(c.mode, c.amount), u8(c.expected)) << c.amount << " mode " << c.mode;
}

// Each part ends with its unit and a space, and a zero part is spelled as nothing, so 0 gives just
// ".TL / .KR ". For example, 1250.5 splits into 1250 and 50 kuruş: BİN, İKİYÜZ and ELLİ are joined
// with no spaces before .TL, then ELLİ.KR. NaN, infinity and 1e18 give an empty string.
INSTANTIATE_TEST_SUITE_P(
    Amounts, TutarYaziIleTest,
    ::testing::Values(
        TutarCase{0, 1250.5, "BİNİKİYÜZELLİ.TL / ELLİ.KR "},
        TutarCase{0, 1234.5, "BİNİKİYÜZOTUZDÖRT.TL / ELLİ.KR "},
        TutarCase{0, 0, ".TL / .KR "},
        // "BİN", never "BİRBİN", but a million is "BİRMİLYON"
        TutarCase{0, 1000, "BİN.TL / .KR "},
        TutarCase{0, 1999, "BİNDOKUZYÜZDOKSANDOKUZ.TL / .KR "},
        TutarCase{0, 2000, "İKİBİN.TL / .KR "},
        TutarCase{0, 1000000, "BİRMİLYON.TL / .KR "},
        TutarCase{0, 1001000, "BİRMİLYONBİN.TL / .KR "},
        TutarCase{0, 100, "YÜZ.TL / .KR "},
        TutarCase{0, 200, "İKİYÜZ.TL / .KR "},
        TutarCase{0, 110, "YÜZON.TL / .KR "},
        TutarCase{0, 101, "YÜZBİR.TL / .KR "},
        // the fraction is cut after two digits, not rounded
        TutarCase{0, 12.345, "ONİKİ.TL / OTUZDÖRT.KR "},
        TutarCase{0, 0.999, ".TL / DOKSANDOKUZ.KR "},
        TutarCase{0, 0.1 + 0.2, ".TL / OTUZ.KR "},  // 0.30000000000000004
        // 0.29 is 0.28999... in binary: the 15-digit text decides, as on the screen
        TutarCase{0, 0.29, ".TL / YİRMİDOKUZ.KR "},
        TutarCase{0, 0.05, ".TL / BEŞ.KR "},
        TutarCase{1, 1250.5, "BİNİKİYÜZELLİ.TL "},
        TutarCase{2, 1250.5, "ELLİ.KR "},
        TutarCase{2, 7, ".KR "},
        TutarCase{3, 1250.5, ""},
        // limits: the sign is not spelled, tiny amounts have no kuruş, large ones no exponent
        TutarCase{0, -1250.5, "BİNİKİYÜZELLİ.TL / ELLİ.KR "},
        TutarCase{0, 1e-7, ".TL / .KR "},
        TutarCase{1, 999999999999999.0,
                  "DOKUZYÜZDOKSANDOKUZTRİLYONDOKUZYÜZDOKSANDOKUZMİLYARDOKUZYÜZDOKSANDOKUZMİLYON"
                  "DOKUZYÜZDOKSANDOKUZBİNDOKUZYÜZDOKSANDOKUZ.TL "},
        TutarCase{1, 1e15, "BİRKATRİLYON.TL "},
        TutarCase{1, 2e17, "İKİYÜZKATRİLYON.TL "},
        TutarCase{0, 1e18, ""},
        TutarCase{0, std::numeric_limits<double>::quiet_NaN(), ""},
        TutarCase{0, std::numeric_limits<double>::infinity(), ""}));

// ---- letters, digest ------------------------------------------------------------------------

TEST(TrHarfCevirTest, ReplacesTheSixTurkishLettersOnly) {
  const struct {
    const char* in;
    const char* out;
  } cases[] = {
      {"Şiş", "þiÞ"},  // the Ş pair swaps case
      {"İĞDIR ığdır", "ÝÐDIR ýðdýr"},
      {"Çöğüş", "ÇöðüÞ"},
      {"ABC abc 123", "ABC abc 123"},
      {"", ""},
  };
  // Ç, ö, ü, ASCII and the empty string come back unchanged; only the listed Turkish letters are
  // replaced.
  for (const auto& c : cases) EXPECT_EQ(TrHarfCevir(u8(c.in)), u8(c.out)) << c.in;
}

TEST(SifreOzetiTest, IsUpperCaseMd5OfTheTurkishCodePageBytes) {
  // The digest is written as upper-case hex.
  EXPECT_EQ(SifreOzeti("abc"), "900150983CD24FB0D6963F7D28E17F72");
  // Ş ğ ı are single bytes 0xDE 0xF0 0xFD in the Turkish code page, not their UTF-8 pairs
  const QByteArray cp1254("\xDE" "if\xF0" "r\xFD", 6);
  // The expected digest is computed from the raw bytes, so it follows from the stated encoding
  // rather than from a copied value.
  const QString expected = QString::fromLatin1(QCryptographicHash::hash(cp1254, QCryptographicHash::Md5).toHex().toUpper());
  EXPECT_EQ(SifreOzeti(u8("Şifğrı")), expected);
  // Case matters: the text is hashed as given, not folded.
  EXPECT_NE(SifreOzeti("ABC"), SifreOzeti("abc"));
}

// ---- text encoder ---------------------------------------------------------------------------

TEST(MetinKodlaTest, RoundTripsTextsOfTheTurkishCodePage) {
  // Takes byte values 1 to 255 as characters, skipping 0x80–0x9F and six places where the code
  // page character is not the Latin-1 one; those letters and the euro sign are added from UTF-8
  // below, so each character appears once.
  QString everyByte;  // every character the code page has, each once
  for (int b = 1; b < 256; ++b) {
    const QChar c = QChar(char16_t(b));
    if (b < 0x80 || (b >= 0xA0 && b != 0xD0 && b != 0xDD && b != 0xDE && b != 0xF0 && b != 0xFD && b != 0xFE))
      everyByte += c;
  }
  everyByte += u8("ĞİŞğış€");
  for (const QString& text : {QString(), QStringLiteral("a"), QStringLiteral("ab"), QStringLiteral("abc"),
                              QStringLiteral("Parola 123!"), u8("Şifre Ğüİı"), everyByte}) {
    const QString coded = MetinKodla(text);
    EXPECT_EQ(MetinCoz(coded), text);
    // six bits a character, no filler, only letters, digits, '-' and '_'
    EXPECT_EQ(coded.size(), (text.size() * 8 + 5) / 6);
    EXPECT_TRUE(QRegularExpression("^[0-9A-Za-z_-]*$").match(coded).hasMatch()) << coded.toStdString();
  }
}

TEST(MetinKodlaTest, AlphabetIsFixed) {
  // Stored secrets were written with this alphabet: 'A' = 010000|01 → positions 16 and 16.
  EXPECT_EQ(MetinKodla("A"), "KK");
  EXPECT_EQ(MetinCoz("KK"), "A");
}

TEST(MetinKodlaTest, CharactersOutsideTheCodePageBecomeQuestionMarks) {
  // 中 has no byte in the code page, so it comes back as a question mark while its neighbours
  // survive.
  EXPECT_EQ(MetinCoz(MetinKodla(u8("a中b"))), "a?b");
}

TEST(MetinCozTest, StopsAtTheFirstCharacterOutsideTheAlphabet) {
  // Decoding keeps what it read before the first character outside the alphabet; padding such as
  // "==" is outside it, and a leading Ş gives nothing at all.
  EXPECT_EQ(MetinCoz(MetinKodla("abc") + "*" + MetinKodla("xyz")), "abc");
  EXPECT_EQ(MetinCoz(MetinKodla("ab") + "=="), "ab");
  EXPECT_EQ(MetinCoz(u8("Ş") + MetinKodla("abc")), "");
  EXPECT_EQ(MetinCoz(""), "");
}

TEST(KarakterDegistirTest, ReplacesEveryOccurrenceInPlace) {
  QString s = "1.234,5,0";
  // Changes s in place: every comma becomes a period, including the last one.
  KarakterDegistir(s, u',', u'.');
  EXPECT_EQ(s, "1.234.5.0");
}

TEST(DosyaVersiyonuTest, OnlyTheProgramCarriesItsVersion) {
  const QString v = ProgramVersiyonu();
  // The version is four dot-separated numbers.
  EXPECT_TRUE(QRegularExpression("^\\d+\\.\\d+\\.\\d+\\.\\d+$").match(v).hasMatch()) << v.toStdString();
  // With no argument, DosyaVersiyonu reports the running program's version.
  EXPECT_EQ(DosyaVersiyonu(), v);
  EXPECT_EQ(DosyaVersiyonu(QCoreApplication::applicationFilePath()), v);
  QTemporaryDir dir;
  QFile other(dir.filePath("other.exe"));
  ASSERT_TRUE(other.open(QIODevice::WriteOnly));
  other.close();
  // An empty file carries no version, and a missing file also gives an empty string instead of an
  // error.
  EXPECT_EQ(DosyaVersiyonu(other.fileName()), "");
  EXPECT_EQ(DosyaVersiyonu(dir.filePath("missing.exe")), "");
}

// ---- settings file --------------------------------------------------------------------------

class IniTest : public ::testing::Test {
 protected:
  // Bare ini file names in these tests resolve inside the temporary folder.
  void SetUp() override { setProgramFolder(dir.path()); }
  // Clearing the folder stops later tests from resolving names into this deleted folder.
  void TearDown() override { setProgramFolder(QString()); }
  void writeFile(const QString& name, const QByteArray& content) {
    QFile f(dir.filePath(name));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(content);
  }
  QTemporaryDir dir;
  // Holds any message an ini call shows, so the tests can check that none was shown.
  ScriptedPrompter prompter;
};

TEST_F(IniTest, MissingFileSectionOrKeyGivesTheDefault) {
  // The file does not exist yet, so the default is returned.
  EXPECT_EQ(IniOku("Ayarlar.ini", "Giris", "Pass", "80"), "80");
  ASSERT_TRUE(IniYaz("Ayarlar.ini", "Giris", "bayi_kodu", "C001"));
  // The file now exists but has no Pass key, and the key on the next line exists only in another
  // section; both give the default.
  EXPECT_EQ(IniOku("Ayarlar.ini", "Giris", "Pass", "80"), "80");
  EXPECT_EQ(IniOku("Ayarlar.ini", "Connect", "bayi_kodu", "yok"), "yok");
  EXPECT_EQ(IniOku("Ayarlar.ini", "Giris", "bayi_kodu", "yok"), "C001");
  EXPECT_TRUE(prompter.entries().isEmpty());
}

TEST_F(IniTest, ValuesComeBackAsWritten) {
  // Commas, equals signs, slashes, semicolons, non-ASCII letters and the empty string must all
  // come back unchanged. The empty value is read back as empty, not as the default "x".
  for (const QString& value : {QStringLiteral("-1"), QStringLiteral("DBMSSOCN,10.0.0.5,2500"),
                               QStringLiteral("q1w2e3==+/"), u8("Şifre; İğ"), QString()}) {
    ASSERT_TRUE(IniYaz("Ayarlar.ini", "Connect", "Host", value));
    EXPECT_EQ(IniOku("Ayarlar.ini", "Connect", "Host", "x"), value);
  }
  EXPECT_TRUE(QFile::exists(dir.filePath("Ayarlar.ini")));
}

TEST_F(IniTest, ReadsAHandWrittenFile) {
  // CRLF line ends are accepted, and everything after '=' is the value, comma included.
  writeFile("Ayarlar.ini", "[Connect]\r\nHost=abc,def\r\n[Giris]\r\nbayi_kodu=C001\r\nlocal=-1\r\n");
  EXPECT_EQ(IniOku("Ayarlar.ini", "Connect", "Host"), "abc,def");
  EXPECT_EQ(IniOku("Ayarlar.ini", "Giris", "bayi_kodu"), "C001");
  EXPECT_EQ(IniOku("Ayarlar.ini", "Giris", "local", "False"), "-1");
}

TEST_F(IniTest, UnreadableOrBrokenFileThrowsAndShowsNothing) {
  // A folder with the file's name makes both reading and writing fail.
  ASSERT_TRUE(QDir(dir.path()).mkdir("Klasor.ini"));  // exists but cannot be read as a file
  // The unclosed section header makes the file fail to parse instead of being read as an empty
  // section.
  writeFile("Bozuk.ini", "[Giris\nbayi_kodu=C001\n");
  for (const char* file : {"Klasor.ini", "Bozuk.ini"}) {
    // Both cases throw IniOkumaHatasi instead of returning the default.
    EXPECT_THROW(IniOku(file, "Giris", "bayi_kodu", "varsayilan"), IniOkumaHatasi) << file;
  }
  EXPECT_TRUE(prompter.entries().isEmpty()) << "the caller shows the message, once";
  EXPECT_EQ(IniOkumaHatasi::mesaj(), u8("Ini dosyadan okunamadı"));
  // A failed write is reported by a false return, not by an exception.
  EXPECT_FALSE(IniYaz("Klasor.ini", "Giris", "bayi_kodu", "C001"));
}

}  // namespace
