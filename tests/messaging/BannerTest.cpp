// The banner and footer strips: what a load reads, how a strip rotates and reloads, what a double
// click asks for, and the hand-over from the worker threads.
#include "core/db/Query.h"
#include "messaging/Banner.h"
#include "messaging/BannerPaneli.h"
#include "tests/support/StandinFixture.h"
#include "ui/common/ScriptedPrompter.h"

#include <QBuffer>
#include <QDateTime>
#include <QImage>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

namespace {

// Used by SetUp so each test sees only the rows it inserts itself.
const db::Statement kBannerSil{"test.bannerSil", "DELETE FROM TB_BANNER"};
const db::Statement kFooterSil{"test.footerSil", "DELETE FROM TB_FOOTER"};
const db::Statement kBannerEkle{
    "test.bannerEkle",
    "INSERT INTO TB_BANNER (INCKEYNO, KONUM, RESIM, ARAMATEXT, MARKA, LINK, ISLINK, BASLAMA_ZAMANI, BITIS_ZAMANI)"
    " VALUES (:ID, :KONUM, :RESIM, :ARAMA, :MARKA, :LINK, :ISLINK, :BAS, :SON)"};
// Footer rows have no position column; their search text and link are always empty and ISLINK is
// always 'A'.
const db::Statement kFooterEkle{
    "test.footerEkle",
    "INSERT INTO TB_FOOTER (INCKEYNO, RESIM, ARAMATEXT, MARKA, LINK, ISLINK, BASLAMA_ZAMANI, BITIS_ZAMANI)"
    " VALUES (:ID, :RESIM, '', :MARKA, '', 'A', :BAS, :SON)"};

// Validity times are bound as text in this fixed format, with milliseconds.
QString zaman(const QDateTime& t) { return t.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz")); }

// A small single-colour JPEG (40×20 by default) used as a usable picture wherever a test needs
// one.
QByteArray jpeg(int w = 40, int h = 20) {
  QImage img(w, h, QImage::Format_RGB32);
  img.fill(Qt::darkBlue);
  QByteArray b;
  QBuffer buf(&b);
  buf.open(QIODevice::WriteOnly);
  img.save(&buf, "JPG");
  return b;
}

// The defaults describe a valid left-position row with a real picture, valid from yesterday until
// ten days ahead, so a test overrides only the fields its case is about.
struct Satir {
  int id;
  QString konum = QStringLiteral("L");
  QByteArray resim = jpeg();
  QString arama, marka, link, islink = QStringLiteral("A");
  QDateTime bas = QDateTime::currentDateTime().addDays(-1);
  QDateTime son = QDateTime::currentDateTime().addDays(10);
};

void ekle(db::Connection& c, const Satir& s) {
  db::Query q(c, kBannerEkle);
  q.bind("ID", s.id).bind("KONUM", s.konum).bind("RESIM", s.resim).bind("ARAMA", s.arama).bind("MARKA", s.marka);
  q.bind("LINK", s.link).bind("ISLINK", s.islink).bind("BAS", zaman(s.bas)).bind("SON", zaman(s.son));
  q.exec();
}

// Keeps the order of the result, so comparisons check both which rows were read and their order.
QVector<int> anahtarlar(const BannerSonucu& s) {
  QVector<int> v;
  for (const BannerKaydi& k : s.kayitlar) v << k.INCKEYNO;
  return v;
}

class BannerTest : public testsupport::StandinTest {
 protected:
  void SetUp() override {
    StandinTest::SetUp();
    db::Query(conn, kBannerSil).exec();
    db::Query(conn, kFooterSil).exec();
  }
};

TEST_F(BannerTest, LoadAsksForPagesOfTenFromTheValidCount) {
  struct Durum {
    int adet;
    QVector<int> sayfalar;
  };
  // Expected page offsets per valid row count, listed rather than computed: 0 rows ask for no
  // page, 1 and 10 rows for one, 11 rows for two, and both 20 and 25 rows for three.
  const Durum durumlar[] = {{0, {}}, {1, {0}}, {10, {0}}, {11, {0, 10}}, {20, {0, 10, 20}}, {25, {0, 10, 20}}};
  for (const Durum& d : durumlar) {
    db::Query(conn, kBannerSil).exec();
    QVector<int> beklenen;
    for (int i = 1; i <= d.adet; ++i) {
      ekle(conn, {.id = 100 - i});  // keys descending in insertion order: the strip sorts them
      // Prepending reverses the descending inserts: with two rows, 99 then 98 are inserted and
      // beklenen becomes {98, 99}.
      beklenen.prepend(100 - i);
    }
    // Key 500 never appears in beklenen, so reading the left position must leave out the
    // right-position row.
    ekle(conn, {.id = 500, .konum = "R"});  // the other position is not counted
    const BannerSonucu s = banner::oku(conn, BannerKonum::Sol);
    EXPECT_EQ(s.sayfalar, d.sayfalar) << d.adet;
    EXPECT_EQ(anahtarlar(s), beklenen) << "every valid picture once, keys ascending: " << d.adet;
    EXPECT_TRUE(s.hata.isEmpty()) << s.hata.toStdString();
  }
}

TEST_F(BannerTest, PictureIsValidFromItsStartUntilTheEndOfItsLastDay) {
  const QDateTime simdi = QDateTime::currentDateTime();
  const QDateTime bugunBasi(simdi.date(), QTime(0, 0));
  struct Durum {
    const char* ad;
    QDateTime bas, son;
    bool gosterilir;
  };
  // The first case shows an end time of today's midnight still counts as valid, while one second
  // earlier does not; a start an hour ahead is also left out.
  const Durum durumlar[] = {
      {"ends today at midnight", simdi.addDays(-3), bugunBasi, true},
      {"ended yesterday", simdi.addDays(-3), bugunBasi.addSecs(-1), false},
      {"started a minute ago", simdi.addSecs(-60), simdi.addDays(1), true},
      {"starts in an hour", simdi.addSecs(3600), simdi.addDays(1), false},
  };
  // Keys run 1 to 4 in case order, so beklenen becomes {1, 3}.
  int id = 0;
  QVector<int> beklenen;
  for (const Durum& d : durumlar) {
    ekle(conn, {.id = ++id, .bas = d.bas, .son = d.son});
    if (d.gosterilir) beklenen << id;
  }
  EXPECT_EQ(anahtarlar(banner::oku(conn, BannerKonum::Sol)), beklenen);
}

TEST_F(BannerTest, RowsWithoutAUsablePictureAreLeftOutAndTheRestShown) {
  const QByteArray yirmiMb(20 * 1024 * 1024, 'x');
  QByteArray buyukJpeg = jpeg();
  // Padding by the limit itself pushes the total past banner::kEnBuyukResim whatever the JPEG's
  // own size, while the data still begins as a real picture.
  buyukJpeg.append(QByteArray(banner::kEnBuyukResim, '\0'));  // a real picture, but far too large
  ekle(conn, {.id = 1, .resim = QByteArray("not a picture")});
  ekle(conn, {.id = 2, .resim = QByteArray()});
  ekle(conn, {.id = 3, .resim = yirmiMb});
  ekle(conn, {.id = 4, .resim = buyukJpeg});
  ekle(conn, {.id = 5});
  const BannerSonucu s = banner::oku(conn, BannerKonum::Sol);
  EXPECT_EQ(anahtarlar(s), QVector<int>{5});
  // Each of the four unusable rows is counted as skipped, not silently dropped.
  EXPECT_EQ(s.atlanan, 4);
  EXPECT_FALSE(s.kayitlar[0].resim.isNull());
}

TEST_F(BannerTest, FooterShowsItsNewestPicturesFirst) {
  // Keys are inserted out of order, so a descending result proves the read sorts them.
  for (int id : {3, 12, 7, 1, 30, 11, 4, 9, 2, 5, 8, 6}) {
    db::Query q(conn, kFooterEkle);
    q.bind("ID", id).bind("RESIM", jpeg()).bind("MARKA", QString::number(id));
    q.bind("BAS", zaman(QDateTime::currentDateTime().addDays(-1))).bind("SON", zaman(QDateTime::currentDateTime().addDays(1)));
    q.exec();
  }
  const BannerSonucu s = banner::oku(conn, BannerKonum::Alt);
  QVector<int> v = anahtarlar(s);
  EXPECT_EQ(v.size(), 12);
  EXPECT_TRUE(std::is_sorted(v.begin(), v.end(), std::greater<int>()));
  EXPECT_EQ(s.sayfalar, (QVector<int>{0, 10}));
}

// n records keyed 1..n with every other field left at its default.
QVector<BannerKaydi> kayitlar(int n) {
  QVector<BannerKaydi> v(n);
  for (int i = 0; i < n; ++i) v[i].INCKEYNO = i + 1;
  return v;
}

// Ticks of one strip: which ticks start a load (the load answers at once with `resim` pictures),
// and the picture shown after each of the first ticks.
TEST_F(BannerTest, RotationOrderAndReloadTicks) {
  struct Durum {
    const char* ad;
    // tekrar is the configured reload count, resim is how many pictures each load returns, and tik
    // is how many ticks are simulated.
    int tekrar, resim, tik;
    QVector<int> yuklemeler;  // ticks that started a load
    QVector<int> ilkResimler;  // index shown after ticks 1..n
  };
  // The first case traces as follows: the load on tick 1 shows index 0, and each later tick steps
  // one picture, wrapping from 4 back to 0. Loads then come at ticks 150 and 299, 149 ticks apart.
  // With four or no pictures the loads are 999 ticks apart instead, and -1 means nothing is shown.
  const Durum durumlar[] = {
      {"configured 150, five pictures: reloaded every 149 ticks", 150, 5, 400, {1, 150, 299}, {0, 1, 2, 3, 4, 0, 1}},
      {"configured 100, twelve pictures", 100, 12, 200, {1, 100, 199}, {0, 1, 2, 3, 4, 5, 6}},
      {"four pictures: only every 999 ticks", 150, 4, 2100, {1, 1000, 1999}, {0, 1, 2, 3, 0, 1, 2}},
      {"no picture: empty until the next reload", 150, 0, 1500, {1, 1000}, {-1, -1, -1}},
  };
  for (const Durum& d : durumlar) {
    BannerSeridi s(d.tekrar);
    QVector<int> yuklemeler, resimler;
    for (int t = 1; t <= d.tik; ++t) {
      if (s.tick()) {
        yuklemeler << t;
        EXPECT_EQ(s.gecerli(), nullptr) << "nothing to show while loading: " << d.ad;
        // Answering inside the same tick keeps the strip loading for no longer than the tick that
        // started it.
        s.yuklemeBitti(kayitlar(d.resim));
      }
      if (resimler.size() < d.ilkResimler.size()) resimler << s.gecerliIndis();
    }
    EXPECT_EQ(yuklemeler, d.yuklemeler) << d.ad;
    EXPECT_EQ(resimler, d.ilkResimler) << d.ad;
    EXPECT_EQ(s.tekrar(), d.tekrar) << "the configured count is kept: " << d.ad;
  }
}

TEST_F(BannerTest, ManualStepsAndDoubleClicksDoNothingWhileLoading) {
  BannerSeridi s(100);
  // The first tick starts a load, and everything up to yuklemeBitti below runs while it is still
  // loading.
  EXPECT_TRUE(s.tick());
  EXPECT_FALSE(s.ileri());
  EXPECT_FALSE(s.geri());
  EXPECT_EQ(s.ciftTiklama().tur, BannerHedefi::Yok);
  EXPECT_FALSE(s.tick()) << "a tick while loading starts nothing";
  s.yuklemeBitti(kayitlar(3));
  const int sayac = s.sayac();
  EXPECT_TRUE(s.geri());
  EXPECT_EQ(s.gecerliIndis(), 0) << "the first picture has no previous one";
  EXPECT_TRUE(s.ileri());
  // With three pictures, three steps forward from index 0 pass through 1 and 2 and come back to 0.
  EXPECT_TRUE(s.ileri());
  EXPECT_TRUE(s.ileri());
  EXPECT_EQ(s.gecerliIndis(), 0) << "after the last comes the first";
  EXPECT_EQ(s.sayac(), sayac) << "manual steps leave the tick counter alone";
}

TEST_F(BannerTest, DoubleClickTargets) {
  struct Durum {
    const char* islink;
    const char* arama;
    const char* marka;
    const char* link;
    BannerHedefi::Tur tur;
  };
  // With ISLINK 'A', a search text or a brand gives a search and a link alone gives nothing. With
  // 'W', only an http(s) address with a host gives a link; file, javascript, a Windows path and a
  // bare scheme give nothing. Any other ISLINK gives nothing.
  const Durum durumlar[] = {
      {"A", "BALATA", "KORFEN", "", BannerHedefi::Arama},
      {"A", "", "ORVEL", "http://127.0.0.1/x", BannerHedefi::Arama},
      {"A", "FILTRE", "", "", BannerHedefi::Arama},
      {"A", "", "", "http://127.0.0.1/x", BannerHedefi::Yok},
      {"W", "BALATA", "KORFEN", "https://127.0.0.1/kampanya?a=1", BannerHedefi::Link},
      {"W", "", "", "", BannerHedefi::Yok},
      {"W", "", "", "file:///etc/passwd", BannerHedefi::Yok},
      {"W", "", "", "javascript:alert(1)", BannerHedefi::Yok},
      {"W", "", "", "C:\\Windows\\system32\\cmd.exe", BannerHedefi::Yok},
      {"W", "", "", "http://", BannerHedefi::Yok},
      {"X", "BALATA", "KORFEN", "http://127.0.0.1/x", BannerHedefi::Yok},
  };
  for (const Durum& d : durumlar) {
    BannerSeridi s;
    // Starts the load that yuklemeBitti finishes, making the single record the current picture.
    s.tick();
    BannerKaydi k;
    k.ISLINK = d.islink;
    k.ARAMATEXT = d.arama;
    k.MARKA = d.marka;
    k.LINK = d.link;
    s.yuklemeBitti({k});
    const BannerHedefi h = s.ciftTiklama();
    EXPECT_EQ(h.tur, d.tur) << d.islink << " " << d.link;
    if (h.tur == BannerHedefi::Arama) {
      EXPECT_EQ(h.metin, QString(d.arama));
      EXPECT_EQ(h.marka, QString(d.marka));
    }
    if (h.tur == BannerHedefi::Link) EXPECT_EQ(h.adres.toString(), QString(d.link));
  }
}

// The panel on real worker threads: the first tick of each strip loads on a connection of its
// own, the rows reach the window by a queued signal, and a double click on a brand banner asks
// for the search with that banner's text and brand.
TEST_F(BannerTest, WorkersHandTheirRowsOverAndADoubleClickAsksForTheSearch) {
  // Keys 1 and 2 fill the left strip, 1 as a search banner and 2 as a link banner; key 3 alone
  // fills the right strip.
  ekle(conn, {.id = 1, .arama = "BALATA", .marka = "KORFEN"});
  ekle(conn, {.id = 2, .link = "http://127.0.0.1:8080/kampanya", .islink = "W"});
  ekle(conn, {.id = 3, .konum = "R", .marka = "ORVEL"});
  QWidget footer;
  // The timers belong to the test and are passed by reference, so the test can check when each
  // strip stops and restarts its own.
  QTimer l, r, f;
  TBannerPaneli p(&footer, l, r, f);
  // Each worker opens its own connection from the source this returns.
  p.setBannerConnection([this] { return database.source(); });
  QSignalSpy yuklendi(&p, &TBannerPaneli::yuklendi);
  QSignalSpy arama(&p, &TBannerPaneli::aramaIstendi);
  QSignalSpy link(&p, &TBannerPaneli::linkAcilsin);
  // The timer slots are called directly, so all three loads start at once without waiting for a
  // timeout.
  p.tmrBannerLeftTimer();
  p.tmrBannerRightTimer();
  p.tmrFooterTimer();
  EXPECT_TRUE(p.yukleniyor(BannerKonum::Sol));
  EXPECT_FALSE(l.isActive()) << "a strip's timer is off while its worker runs";
  QTest::mouseDClick(p.resim(BannerKonum::Sol), Qt::LeftButton);
  EXPECT_EQ(arama.count(), 0) << "a double click during the load does nothing";
  // Waits at most 200 × 50 ms for all three strips; wait() runs the event loop, which lets the
  // queued signals arrive.
  for (int i = 0; i < 200 && yuklendi.count() < 3; ++i) yuklendi.wait(50);
  ASSERT_EQ(yuklendi.count(), 3);
  EXPECT_TRUE(l.isActive());
  EXPECT_EQ(p.seridi(BannerKonum::Sol).kayitlar().size(), 2);
  EXPECT_FALSE(p.resim(BannerKonum::Sol)->pixmap().isNull());

  QTest::mouseDClick(p.resim(BannerKonum::Sol), Qt::LeftButton);
  ASSERT_EQ(arama.count(), 1);
  EXPECT_EQ(arama[0][0].toString(), "BALATA");
  EXPECT_EQ(arama[0][1].toString(), "KORFEN");
  EXPECT_TRUE(l.isActive()) << "the timer runs again after the double click";

  p.btnNextClick();  // both banners one step: the link banner on the left
  QTest::mouseDClick(p.resim(BannerKonum::Sol), Qt::LeftButton);
  ASSERT_EQ(link.count(), 1);
  EXPECT_EQ(link[0][0].toUrl(), QUrl("http://127.0.0.1:8080/kampanya"));
  // The footer table was emptied in SetUp, so the bottom strip loads nothing.
  EXPECT_TRUE(p.resim(BannerKonum::Alt)->isHidden()) << "an empty strip hides its picture";
}

// A load that cannot reach the server still ends: the strip is empty, hidden and rotating, and the
// next reload comes at the tick limit.
TEST_F(BannerTest, AFailedLoadLeavesTheStripEmptyAndItsTimerRunning) {
  // A file source naming a database file that does not exist in the test's folder.
  db::DataSource yok = database.fileSource();
  yok.file = database.folder() + "/yok.sqlite";
  // The failure comes back in hata rather than escaping from oku.
  EXPECT_FALSE(banner::oku(yok, BannerKonum::Sol).hata.isEmpty());
  QWidget footer;
  QTimer l, r, f;
  TBannerPaneli p(&footer, l, r, f);
  p.setBannerConnection([&] { return yok; });
  QSignalSpy yuklendi(&p, &TBannerPaneli::yuklendi);
  p.tmrBannerLeftTimer();
  ASSERT_TRUE(yuklendi.wait(5000));
  EXPECT_TRUE(l.isActive());
  EXPECT_EQ(p.seridi(BannerKonum::Sol).gecerli(), nullptr);
  EXPECT_TRUE(p.pnlBanner()->isHidden());
  // After the failed load, the next reload comes at kAzResimSiniri, the same limit the rotation
  // test traces for a strip that loaded no picture.
  EXPECT_EQ(p.seridi(BannerKonum::Sol).sinir(), banner::kAzResimSiniri);
}

// Closing while the workers load: every close waits for or stops its workers, and a result that
// arrives afterwards touches nothing.
TEST_F(BannerTest, FastCloseWhileWorkersLoadLeavesNoThreadBehind) {
  // Twenty-five rows make the left strip read three pages, which keeps its worker busy longer.
  for (int i = 1; i <= 25; ++i) ekle(conn, {.id = i});
  for (int tur = 0; tur < 40; ++tur) {
    QWidget footer;
    QTimer l, r, f;
    auto p = std::make_unique<TBannerPaneli>(&footer, l, r, f);
    p->setBannerConnection([this] { return database.source(); });
    p->tmrBannerLeftTimer();
    p->tmrBannerRightTimer();
    p->tmrFooterTimer();
    if (tur % 2) QTest::qWait(1);  // some closes come during the load, some right at its start
    // kapat must leave no strip loading and every timer stopped before the panel is destroyed on
    // the next line.
    p->kapat();
    EXPECT_FALSE(p->yukleniyor(BannerKonum::Sol));
    EXPECT_FALSE(l.isActive() || r.isActive() || f.isActive());
    p.reset();
    QCoreApplication::processEvents();  // queued results of stopped workers find no receiver
  }
}

}  // namespace
