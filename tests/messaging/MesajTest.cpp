// Notification messages with their display records, the running text, the desktop alert and the
// web pages, on the main window over a fresh stand-in database.
#include "catalogue/AramaKontrolcu.h"
#include "messaging/MesajKontrolcu.h"
#include "app/ListeMain.h"
#include "catalogue/AramaSayfasi.h"
#include "core/AppContext.h"
#include "core/DataListeModul.h"
#include "core/Oturum.h"
#include "core/ProgramUser.h"
#include "core/Properties.h"
#include "core/db/Query.h"
#include "messaging/Banner.h"
#include "messaging/BannerPaneli.h"
#include "messaging/Bildirim.h"
#include "messaging/GuvenliWebSayfasi.h"
#include "messaging/MasaustuUyari.h"
#include "messaging/Mesajlasma.h"
#include "messaging/WebSayfalari.h"
#include "server/DemoPictures.h"
#include "tests/support/StandinFixture.h"
#include "ui/common/ScriptedPrompter.h"
#include "ui/common/grid/Grid.h"

#include <QDateTime>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Clears every message row, so each test sees only the messages it inserts itself through ekle.
const db::Statement kReklamSil{"test.reklamSil", "DELETE FROM TB_REKLAM"};
// Inserts one active message; HEDEF_KOD is always an empty string and AKTIF always 1, so rows
// differ only in type, text, picture, channel, place, target group, repeat and validity window.
const db::Statement kReklamEkle{
    "test.reklamEkle",
    "INSERT INTO TB_REKLAM (INCKEYNO, TIP, ACIKLAMA, RESIM, KANAL, YERI, HEDEF, HEDEF_KOD, TEKRAR_DK, BASLAMA_ZAMANI,"
    " BITIS_ZAMANI, AKTIF) VALUES (:ID, :TIP, :METIN, :RESIM, :KANAL, :YERI, :HEDEF, '', :TEKRAR, :BAS, :SON, 1)"};
// Reads the display records in ID order, so index 0 of kayitlar is the first record written during
// a test.
const db::Statement kDetay{"test.detay",
                           "SELECT reklam_id, terminal_no, musteri_id, GOSTERIM_ZAMANI FROM tb_reklamdetay"
                           " ORDER BY ID"};
const db::Statement kYaziSil{"test.yaziSil", "DELETE FROM TB_YURUYENYAZI"};
// Inserts an active running text with empty target fields;
// MarqueeShowsTheServerTextsAndStopsOnATextWithoutDuration expects a SURE of 12 to give a 12000 ms
// timer interval.
const db::Statement kYaziEkle{"test.yaziEkle",
                              "INSERT INTO TB_YURUYENYAZI (YAZI, SURE, SIRA, HEDEF, HEDEF_KOD, AKTIF)"
                              " VALUES (:YAZI, :SURE, :SIRA, '', '', 1)"};

// Year-first timestamp with milliseconds, the form in which ekle binds the BAS and SON bounds.
QString zaman(const QDateTime& t) { return t.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz")); }

// The defaults describe a text message (tip M) on channel 1 at place P, with no target group, no
// repeat and no picture; tests override only the fields they vary, using designated initializers.
struct Reklam {
  int id;
  QString tip = QStringLiteral("M");
  int kanal = 1;
  QString yeri = QStringLiteral("P");
  QString hedef;  // '', 'M', 'P'
  // Repeat interval in minutes; message 4 uses 60, so a second tmrReklam2Timer call within the
  // test does not show it again.
  int tekrarDk = 0;
  QByteArray resim = {};
};

// The main window of a logged-in customer or salesman (no login window: the user is set here).
class MesajTest : public testsupport::StandinTest {
 public:
  // The order matters: settings are loaded from the company connection opened two lines earlier,
  // and AyarlariUygula runs after that load so it reads them; the pages must exist before either
  // step.
  void SetUp() override {
    StandinTest::SetUp();
    // Set before the main window is built, so every page the window creates starts with the
    // setting off.
    TWebSayfasi::setTarayiciKullan(false);
    frm = std::make_unique<TfrmListeMain>(nullptr, klasor.path());
    data.setDisIpServisi(QString(""));
    data.dbSirket.open(database.source());
    frm->setYardimcilar(&data, nullptr, nullptr);
    frm->SayfalariKur();
    App().props->AyarYukle(data.dbSirket);
    frm->kontrolcu<TMesajKontrolcu>()->mesajlasma()->AyarlariUygula();
    // Replaces the real display with a recorder: the window's FormShow layout step runs, then
    // type, text, place, recorded operation, key and resulting size go into gosterilen for the
    // assertions.
    frm->kontrolcu<TMesajKontrolcu>()->mesajlasma()->setGosterici([this](TfrmBildirim& b) {
      b.FormShow();
      gosterilen.push_back({b.fTip, b.fMesaj, b.fYeri, b.fIslem, b.finckeyno, b.size()});
    });
    // Also removes any message rows the test database already holds, so counts depend only on what
    // ekle adds.
    db::Query(conn, kReklamSil).exec();
  }
  // Closes the program before destroying the window, then clears the global data pointer because
  // data dies with the fixture.
  void TearDown() override {
    frm->ProgramClose();
    frm.reset();
    App().data = nullptr;
  }
  // A customer: not a salesman, the demo customer code, no salesman code, terminal 2.
  void musteri() {
    App().user->Plasiyermi = "H";
    App().user->CariKodu = QString::fromLatin1(standin::demo::kCustomer);
    App().user->PlasiyerKodu.clear();
    App().user->TerninalNo = 2;
  }
  // A salesman with code PLS01 on terminal 1; CariKodu stays set, which
  // AudienceOfACustomerAndOfASalesman uses to show it is ignored.
  void plasiyer() {
    App().user->Plasiyermi = "E";
    App().user->PlasiyerKodu = "PLS01";
    App().user->CariKodu = QString::fromLatin1(standin::demo::kCustomer);  // the customer he works for
    App().user->TerninalNo = 1;
  }

 protected:
  // Every message is valid from one day ago to one day ahead, so it is current whatever the clock
  // says; its text is "Mesaj" followed by its id.
  void ekle(const Reklam& r) {
    db::Query q(conn, kReklamEkle);
    q.bind("ID", r.id).bind("TIP", r.tip).bind("METIN", QStringLiteral("Mesaj %1").arg(r.id)).bind("RESIM", r.resim);
    q.bind("KANAL", r.kanal).bind("YERI", r.yeri).bind("HEDEF", r.hedef).bind("TEKRAR", r.tekrarDk);
    q.bind("BAS", zaman(QDateTime::currentDateTime().addDays(-1)))
        .bind("SON", zaman(QDateTime::currentDateTime().addDays(1)));
    q.exec();
  }
  // One display record: message id, terminal, the stored customer code, and whether a display time
  // was written.
  struct Kayit {
    int reklam, terminal;
    QString musteri;
    bool zamanli;
  };
  // zamanli is true when GOSTERIM_ZAMANI reads back as non-empty text, that is, a display time was
  // set.
  QVector<Kayit> kayitlar() {
    QVector<Kayit> v;
    db::Query q(conn, kDetay);
    q.open();
    while (q.next())
      v.push_back({q.integer("reklam_id"), q.integer("terminal_no"), q.str("musteri_id"),
                   !q.str("GOSTERIM_ZAMANI").isEmpty()});
    return v;
  }
  // What the recorder from SetUp captured for one shown message.
  struct Gosterim {
    QString tip, mesaj, yeri, islem;
    int key;
    QSize boyut;
  };

  QTemporaryDir klasor;
  // Declared before frm, so members are destroyed with the window first and the data module it was
  // given after it.
  TDataListeModul data;
  std::unique_ptr<TfrmListeMain> frm;
  // Filled by the recorder in showing order; tests index it by that order.
  QVector<Gosterim> gosterilen;
};

// For a customer, MesajHedefi uses the customer code both as CARIKOD and musteriId with no
// salesman code; for a salesman, PLS01 becomes PLAKODU and musteriId and CARIKOD is emptied
// although CariKodu is still set.
TEST_F(MesajTest, AudienceOfACustomerAndOfASalesman) {
  musteri();
  MesajHedefi h = MesajHedefi::kullanicidan(*App().user);
  EXPECT_EQ(h.PLAKODU, "");
  EXPECT_EQ(h.CARIKOD, App().user->CariKodu);
  EXPECT_EQ(h.musteriId, App().user->CariKodu);
  EXPECT_EQ(h.TERMINALNO, 2);
  plasiyer();
  h = MesajHedefi::kullanicidan(*App().user);
  EXPECT_EQ(h.PLAKODU, "PLS01");
  EXPECT_EQ(h.CARIKOD, "");
  EXPECT_EQ(h.musteriId, "PLS01");
}

// What each channel shows to each audience, and the display records it leaves.
TEST_F(MesajTest, DisplayRecordsOfTheChannelsPerAudience) {
  // Four messages: 1 is the login message for everyone, 2 and 3 are periodic for customers and
  // salesmen, 4 is on the second channel for everyone and repeats hourly.
  ekle({.id = 1, .yeri = "A"});                     // login message, everyone
  ekle({.id = 2, .hedef = "M"});                    // periodic, customers
  ekle({.id = 3, .hedef = "P"});                    // periodic, salesmen
  ekle({.id = 4, .kanal = 2, .yeri = "", .tekrarDk = 60});  // second channel, everyone
  // periyodik is the id of the periodic message meant for that audience: 2 for a customer (hedef
  // M), 3 for a salesman (hedef P); kod is the code expected in musteri_id.
  struct Durum {
    const char* ad;
    void (MesajTest::*kullanici)();
    QString kod;
    int terminal, periyodik;
  };
  const Durum durumlar[] = {{"customer", &MesajTest::musteri, QString::fromLatin1(standin::demo::kCustomer), 2, 2},
                            {"salesman", &MesajTest::plasiyer, "PLS01", 1, 3}};
  // Records and captures are cleared for each audience, so the customer's records cannot suppress
  // the salesman's showings.
  for (const Durum& d : durumlar) {
    db::Query(conn, db::Statement{"test.detaySil", "DELETE FROM tb_reklamdetay"}).exec();
    gosterilen.clear();
    (this->*d.kullanici)();
    TMesajlasma& m = *frm->kontrolcu<TMesajKontrolcu>()->mesajlasma();

    // Only message 1 (place A) is shown at login, and it writes no display record.
    m.GirisMesaji();
    ASSERT_EQ(gosterilen.size(), 1) << d.ad;
    EXPECT_EQ(gosterilen[0].key, 1);
    EXPECT_EQ(gosterilen[0].yeri, "A");
    EXPECT_TRUE(kayitlar().isEmpty()) << "the login message is never recorded: " << d.ad;

    // The first tick shows the audience's periodic message as an INSERT; the second shows nothing
    // because a record now exists for this user and terminal.
    m.tmrReklamTimer();
    ASSERT_EQ(gosterilen.size(), 2) << d.ad;
    EXPECT_EQ(gosterilen[1].key, d.periyodik) << d.ad;
    EXPECT_EQ(gosterilen[1].islem, "INSERT");
    m.tmrReklamTimer();
    EXPECT_EQ(gosterilen.size(), 2) << "a periodic message is shown once per user and terminal: " << d.ad;
    EXPECT_TRUE(frm->kontrolcu<TMesajKontrolcu>()->tmrReklam().isActive()) << "the timer runs again after the check";

    // The second channel reports UPDATE; its second tick within the hour shows nothing.
    m.tmrReklam2Timer();
    ASSERT_EQ(gosterilen.size(), 3) << d.ad;
    EXPECT_EQ(gosterilen[2].key, 4);
    EXPECT_EQ(gosterilen[2].islem, "UPDATE");
    m.tmrReklam2Timer();
    EXPECT_EQ(gosterilen.size(), 3) << "shown again only after its repeat time: " << d.ad;

    // Two records are expected, the periodic message then message 4, both carrying the same code
    // as musteriId: the customer code, or PLS01.
    const QVector<Kayit> k = kayitlar();
    ASSERT_EQ(k.size(), 2) << d.ad;
    EXPECT_EQ(k[0].reklam, d.periyodik);
    EXPECT_EQ(k[0].terminal, d.terminal);
    EXPECT_EQ(k[0].musteri, d.kod) << "the customer's code, or the salesman's: " << d.ad;
    EXPECT_EQ(k[1].reklam, 4);
    EXPECT_EQ(k[1].musteri, d.kod);
    EXPECT_TRUE(k[1].zamanli) << "closing the second channel's window sets its display time: " << d.ad;
  }
}

// Expected sizes: a text message is 400x250 with its text panel; a picture message takes the
// picture's 300x200; a picture message with no data or undecodable data falls back to 408x371; an
// unknown type X is 400x250 without text.
TEST_F(MesajTest, NotificationWindowLayout) {
  const QByteArray png = standin::pictures::png(300, 200, standin::pictures::Shape::Box, 0x123456, 0xFFFFFF, 1);
  struct Durum {
    const char* tip;
    QByteArray resim;
    QSize boyut;
    bool metin;
  };
  const Durum durumlar[] = {{"M", {}, {400, 250}, true},
                            {"R", png, {300, 200}, false},
                            {"R", {}, {408, 371}, false},
                            {"R", "not a picture", {408, 371}, false},
                            {"X", {}, {400, 250}, false}};
  for (const Durum& d : durumlar) {
    TfrmBildirim b("Firma", "Selvik Otomotiv");
    b.fTip = d.tip;
    b.fMesaj = "Merhaba";
    b.resim = d.resim;
    b.FormShow();
    EXPECT_EQ(b.size(), d.boyut) << d.tip;
    EXPECT_EQ(b.pnlMesaj()->isVisibleTo(&b), d.metin) << d.tip;
    if (d.metin) EXPECT_EQ(b.lblMesaj()->text(), "Merhaba");
    EXPECT_EQ(b.windowTitle(), "Firma");
  }
  TfrmBildirim b("Firma", "Selvik Otomotiv");
  b.fTip = "M";
  b.show();
  // Clicking the text label closes the window, which the test takes as standing for a click
  // anywhere.
  QTest::mouseClick(b.lblMesaj(), Qt::LeftButton);
  EXPECT_FALSE(b.isVisible()) << "a click anywhere closes the window";
}

// With the company connection closed, the login message reports exactly one warning starting "Hata
// : ", while both timer handlers report nothing and leave their timers active.
TEST_F(MesajTest, AnErrorOfTheLoginMessageIsShownAndTheTimersSwallowTheirs) {
  musteri();
  ScriptedPrompter p;
  data.dbSirket.close();
  frm->kontrolcu<TMesajKontrolcu>()->mesajlasma()->GirisMesaji();
  ASSERT_EQ(p.messages().size(), 1);
  EXPECT_TRUE(p.messages()[0].startsWith("Hata : "));
  EXPECT_EQ(p.messageKinds()[0], mtDikkat);
  p.clear();
  frm->kontrolcu<TMesajKontrolcu>()->mesajlasma()->tmrReklamTimer();
  frm->kontrolcu<TMesajKontrolcu>()->mesajlasma()->tmrReklam2Timer();
  EXPECT_TRUE(p.messages().isEmpty());
  EXPECT_TRUE(frm->kontrolcu<TMesajKontrolcu>()->tmrReklam().isActive() && frm->kontrolcu<TMesajKontrolcu>()->tmrReklam2().isActive()) << "the timers keep running";
}

// Ticks of the running text: which ticks read the texts and which text each tick shows.
TEST_F(MesajTest, MarqueeReloadTicks) {
  // The loader records the tick at which it is called; every text has duration 5, so each tick
  // must ask for a 5000 ms interval.
  struct Durum {
    const char* ad;
    int tekrar, metin, tik;
    QVector<int> yuklemeler;
    QString gosterilen;  // the text index shown on each tick
  };
  // Trace of the second case: ticks 1 to 7 show 0,1,2,2,0,1,2 (the last text doubled only in the
  // first round), then tick 8 reloads after two rounds; with 0 cycles the texts are loaded once,
  // and with 1 cycle they reload after each round.
  const Durum durumlar[] = {
      {"one text, 2 cycles: every third tick", 2, 1, 10, {1, 4, 7, 10}, "0000000000"},
      {"three texts, 2 cycles: the last text stays a second interval except before a reload", 2, 3, 16, {1, 8, 15}, "0122012012201201"},
      {"0 cycles: loaded once", 0, 2, 20, {1}, "01101101101101101101"},
      {"1 cycle: after each round", 1, 2, 7, {1, 3, 5, 7}, "0101010"},
  };
  for (const Durum& d : durumlar) {
    int tik = 0;
    QVector<int> yuklemeler;
    YuruyenYaziDongusu dongu(d.tekrar, [&] {
      yuklemeler << tik;
      QVector<YuruyenMetin> v;
      for (int i = 0; i < d.metin; ++i) v.push_back({QString::number(i), 5});
      return v;
    });
    QString gosterilen;
    // tik is captured by reference in the loader, so each load records the tick in progress.
    for (tik = 1; tik <= d.tik; ++tik) {
      const auto a = dongu.tick();
      ASSERT_TRUE(a.goster) << d.ad;
      EXPECT_EQ(a.aralikMs, 5000);
      gosterilen += a.metin;
    }
    EXPECT_EQ(yuklemeler, d.yuklemeler) << d.ad;
    EXPECT_EQ(gosterilen, d.gosterilen) << d.ad;
  }
}

// Text one has SURE 12, so the timer runs at 12000 ms; the scroll delay is YaziHizi when positive,
// else 50. The next tick shows the text with SURE 0, which stops the timer.
TEST_F(MesajTest, MarqueeShowsTheServerTextsAndStopsOnATextWithoutDuration) {
  musteri();
  db::Query(conn, kYaziSil).exec();
  db::Query(conn, kYaziEkle).bind("YAZI", "Birinci").bind("SURE", 12).bind("SIRA", 1).exec();
  db::Query(conn, kYaziEkle).bind("YAZI", "Sonsuz").bind("SURE", 0).bind("SIRA", 2).exec();
  frm->kontrolcu<TMesajKontrolcu>()->mesajlasma()->tmrYuruyenYaziTimer();
  EXPECT_EQ(frm->kontrolcu<TMesajKontrolcu>()->mesajlasma()->ledHaber()->metin(), "Birinci");
  EXPECT_EQ(frm->kontrolcu<TMesajKontrolcu>()->tmrYuruyenYazi().interval(), 12000);
  EXPECT_TRUE(frm->kontrolcu<TMesajKontrolcu>()->tmrYuruyenYazi().isActive());
  EXPECT_EQ(frm->kontrolcu<TMesajKontrolcu>()->mesajlasma()->ledHaber()->gecikme(), App().props->YaziHizi > 0 ? App().props->YaziHizi : 50);
  frm->kontrolcu<TMesajKontrolcu>()->mesajlasma()->tmrYuruyenYaziTimer();
  EXPECT_EQ(frm->kontrolcu<TMesajKontrolcu>()->mesajlasma()->ledHaber()->metin(), "Sonsuz");
  EXPECT_FALSE(frm->kontrolcu<TMesajKontrolcu>()->tmrYuruyenYazi().isActive()) << "an interval of 0 stops the timer instead of spinning";
}

// For user type 2, each alert's header carries the count argument as "Uyari (1)", and clicking it
// switches the main window to the given page and sub-tab.
TEST_F(MesajTest, AlertHeaderAndThePageItsClickOpens) {
  App().user->KullaniciTipi = 2;
  struct Durum {
    UyariKonusu konu;
    const char* sayfa;
    const char* altSayfa;
  };
  const Durum durumlar[] = {{UyariKonusu::SiparisOnay, "tabSatisDestek", "tabSiparisOnay"},
                            {UyariKonusu::Odeme, "tabSanalPOS", "tabPosMakbuz"}};
  for (const Durum& d : durumlar) {
    // Starts from the search page, so the page switch on click is observable.
    frm->btnAramaClick();
    QPointer<TMasaustuUyari> u = frm->kontrolcu<TMesajKontrolcu>()->mesajlasma()->PopupMessage("Yeni sipariş geldi", "1", d.konu);
    ASSERT_TRUE(u);
    EXPECT_EQ(u->baslikMetni(), "Uyari (1)");
    EXPECT_EQ(u->mesajMetni(), QString::fromUtf8("Yeni sipariş geldi"));
    QTest::mouseClick(u.data(), Qt::LeftButton);
    EXPECT_EQ(frm->aktifSayfa()->objectName(), d.sayfa);
    auto* pgc = frm->aktifSayfa()->findChild<QTabWidget*>();
    ASSERT_NE(pgc, nullptr);
    EXPECT_EQ(pgc->currentWidget()->objectName(), d.altSayfa);
    // Runs the pending deferred deletions, so the QPointer becomes null if the alert used
    // deleteLater.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(u.isNull()) << "a clicked alert frees itself";
  }
}

// Only http and https addresses with a host are accepted, surrounding spaces included; a refused
// address loads nothing and leaves a non-empty reason in durum.
TEST_F(MesajTest, OnlyHttpAddressesOpen) {
  struct Durum {
    const char* adres;
    bool acilir;
  };
  const Durum durumlar[] = {{"http://127.0.0.1:8080/kampanya", true},
                            {"https://127.0.0.1/duyuru?a=1&b=%C3%A7", true},
                            {"  http://127.0.0.1/x  ", true},
                            {"", false},
                            {"ftp://127.0.0.1/katalog.pdf", false},
                            {"file:///etc/passwd", false},
                            {"javascript:alert(1)", false},
                            {"127.0.0.1/katalog", false},
                            {"\\\\sunucu\\paylasim\\katalog.exe", false}};
  for (const Durum& d : durumlar) {
    EXPECT_EQ(banner::guvenliAdres(d.adres).isValid(), d.acilir) << d.adres;
    TWebSayfasi s;
    s.ac(d.adres);
    EXPECT_EQ(s.yuklemeSayisi(), d.acilir ? 1 : 0) << d.adres;
    EXPECT_EQ(s.durum().isEmpty(), d.acilir) << "the page tells why it stays empty: " << d.adres;
  }
}

// The campaign page reloads each time it is shown; the web catalogue loads only on its first
// showing, and its refresh button forces a second load.
TEST_F(MesajTest, WebPagesLoadWhenShownAndTheCatalogueOnlyTheFirstTime) {
  musteri();
  TMesajlasma& m = *frm->kontrolcu<TMesajKontrolcu>()->mesajlasma();
  App().props->KampanyaWeAdres = "http://127.0.0.1:8080/kampanya";
  App().props->katalogAdresi = "http://127.0.0.1:8080/katalog";
  frm->btnKampanyaClick();
  frm->btnAramaClick();
  frm->btnKampanyaClick();
  EXPECT_EQ(m.kampanyaSayfasi()->yuklemeSayisi(), 2) << "the campaign page loads at each showing";
  EXPECT_EQ(m.kampanyaSayfasi()->adres(), QUrl(App().props->KampanyaWeAdres));
  frm->btnTaccatClick();
  frm->btnAramaClick();
  frm->btnTaccatClick();
  EXPECT_EQ(m.teccatSayfasi()->yuklemeSayisi(), 1) << "the web catalogue keeps the page as the user left it";
  m.teccatSayfasi()->btnRefreshClick();
  EXPECT_EQ(m.teccatSayfasi()->yuklemeSayisi(), 2);
}

// The list hides the address column; double-clicking the last row opens that row's address in the
// viewer.
TEST_F(MesajTest, CatalogueListOpensTheChosenCatalogue) {
  musteri();
  TMesajlasma& m = *frm->kontrolcu<TMesajKontrolcu>()->mesajlasma();
  m.btnKatalogClick();
  grid::Grid* g = m.katalogSayfasi()->grdKataloglar();
  ASSERT_GT(g->rowCount(), 0);
  EXPECT_FALSE(g->isColumnVisible("katalogadres"));
  const QString adres = g->model()->row(g->rowCount() - 1).str("katalogadres");
  m.katalogSayfasi()->view_kataloglarDblClick(g->rowCount() - 1);
  EXPECT_EQ(m.katalogSayfasi()->goruntuleyici()->adres(), QUrl(adres));
}

// Counts active notices with no salesman code or code PLS01, reopens the connection under a
// program name built from the salesman's login code, and expects the grid to hold exactly that
// many rows.
TEST_F(MesajTest, SalesmanNoticesAreHisAndEveryonesOnly) {
  plasiyer();
  const db::Statement pls{"test.pls", "SELECT plasiyer_giris_kodu AS G FROM tb_plasiyer WHERE PLASIYER_KODU = 'PLS01'"};
  db::Query q(conn, pls);
  q.open();
  ASSERT_TRUE(q.next());
  const db::Statement sayi{"test.bildirimSayisi",
                           "SELECT COUNT(*) AS N FROM TB_PLASIYERBILDIRIM WHERE AKTIF = 1 AND"
                           " (IFNULL(PLASIYER_KODU, '') = '' OR PLASIYER_KODU = 'PLS01')"};
  db::Query n(conn, sayi);
  n.open();
  ASSERT_TRUE(n.next());
  // The notices procedure knows the salesman from the session's program name.
  data.dbSirket.open(database.source(TDataListeModul::programAdi(q.str("G"), 1)));
  frm->kontrolcu<TMesajKontrolcu>()->mesajlasma()->tabPlasiyerBildirimShow();
  grid::Grid* g = frm->kontrolcu<TMesajKontrolcu>()->mesajlasma()->plasiyerBildirimSayfasi()->grdBildirim();
  EXPECT_EQ(g->rowCount(), n.integer("N"));
  EXPECT_EQ(g->columns()[0].caption, QString::fromUtf8("Başlık"));
  EXPECT_EQ(g->columns()[1].caption, QString::fromUtf8("Açıklama"));
}

// A double-clicked brand banner searches what it advertises on the search page, and leaves the
// page's boxes empty for the next search by hand.
TEST_F(MesajTest, BrandBannerDoubleClickSearchesWhatItAdvertises) {
  // Waits up to five seconds for the left strip to load, and requires its current banner to be of
  // link kind A before double-clicking it.
  musteri();
  TBannerPaneli* b = frm->kontrolcu<TMesajKontrolcu>()->mesajlasma()->banner();
  QSignalSpy yuklendi(b, &TBannerPaneli::yuklendi);
  frm->kontrolcu<TMesajKontrolcu>()->mesajlasma()->banner()->tmrBannerLeftTimer();
  ASSERT_TRUE(yuklendi.wait(5000));
  const BannerSeridi& s = b->seridi(BannerKonum::Sol);
  ASSERT_NE(s.gecerli(), nullptr);
  ASSERT_EQ(s.gecerli()->ISLINK, "A");
  const db::Statement kayitlar{"test.aramaKayitlari", "SELECT COUNT(*) AS N, MAX(KISIT1) AS K FROM TB_ARAMA"};
  auto aramalar = [&] {
    db::Query q(conn, kayitlar);
    q.open();
    q.next();
    return std::make_pair(q.integer("N"), q.str("K"));
  };
  const int once = aramalar().first;
  QTest::mouseDClick(b->resim(BannerKonum::Sol), Qt::LeftButton);
  // The double-click issues exactly one search request, carrying the banner's search text and
  // brand.
  EXPECT_EQ(frm->kontrolcu<katalog::TAramaKontrolcu>()->bannerAramaIstegi().sayi, 1);
  EXPECT_EQ(frm->kontrolcu<katalog::TAramaKontrolcu>()->bannerAramaIstegi().metin, s.gecerli()->ARAMATEXT);
  EXPECT_EQ(frm->kontrolcu<katalog::TAramaKontrolcu>()->bannerAramaIstegi().marka, s.gecerli()->MARKA);
  // One more TB_ARAMA row shows the search ran; KISIT1 of the newest logged search should name the
  // brand.
  const auto [sonra, kisit] = aramalar();
  EXPECT_EQ(sonra, once + 1) << "the search ran and was logged";
  // Checked only when the banner has a brand, since an empty brand leaves nothing to look for in
  // KISIT1.
  if (!s.gecerli()->MARKA.isEmpty()) EXPECT_TRUE(kisit.contains(s.gecerli()->MARKA, Qt::CaseInsensitive)) << kisit.toStdString();
  // The quick-search box stays empty, so the next search by hand starts clean.
  EXPECT_TRUE(frm->kontrolcu<katalog::TAramaKontrolcu>()->aramaSayfasi()->edtHizliArama()->text().isEmpty());
}

// With FooterIsActive false the action leaves pnlFooter's hidden state unchanged; with true it
// flips it.
TEST_F(MesajTest, F11TogglesTheFooterOnlyWhileItIsInUse) {
  for (const bool aktif : {false, true}) {
    App().props->FooterIsActive = aktif;
    QWidget* pnlFooter = frm->findChild<QWidget*>("pnlFooter");
    const bool once = pnlFooter->isHidden();
    frm->kontrolcu<TMesajKontrolcu>()->actFooterExecute();
    EXPECT_EQ(pnlFooter->isHidden(), aktif ? !once : once) << aktif;
  }
}

}  // namespace

namespace {

// What the server sends is shown as text, never rendered (no markup, no pictures or links it
// could pull in): the notification window and the desktop alert.
TEST_F(MesajTest, ServerTextsAreShownAsPlainText) {
  // Mixes bold markup, an image from a local address, an ampersand and a file link, so any
  // rich-text rendering would change the shown text.
  const QString metin = QStringLiteral("<b>Kalın</b><img src=\"http://127.0.0.1:1/x.png\"> & <a href=\"file:///etc\">bağ</a>");
  TfrmBildirim b("Firma", "Selvik Otomotiv");
  b.fTip = "M";
  b.fMesaj = metin;
  b.FormShow();
  EXPECT_EQ(b.lblMesaj()->textFormat(), Qt::PlainText);
  EXPECT_EQ(b.lblMesaj()->text(), metin);
  QPointer<TMasaustuUyari> u = frm->kontrolcu<TMesajKontrolcu>()->mesajlasma()->PopupMessage(metin, "<i>2</i>", UyariKonusu::SiparisOnay);
  ASSERT_TRUE(u);
  // Every non-empty label of the alert must be plain text, including the header built from the
  // marked-up count.
  for (QLabel* l : u->findChildren<QLabel*>())
    if (!l->text().isEmpty()) EXPECT_EQ(l->textFormat(), Qt::PlainText) << l->text().toStdString();
  EXPECT_EQ(u->mesajMetni(), metin);
  // Closed explicitly so the alert does not outlive the test.
  u->close();
}

// The embedded browser follows web addresses only, whatever a page links to.
TEST(GuvenliWebSayfasi, FollowsOnlyHttpAndHttps) {
  // The scheme check ignores case, so upper-case HTTPS passes; http with an empty host is refused.
  const struct {
    const char* adres;
    bool izinli;
  } durumlar[] = {{"http://127.0.0.1/kampanya", true},  {"https://ornek.test/a?b=1", true},
                  {"HTTPS://ORNEK.TEST/", true},         {"file:///etc/passwd", false},
                  {"ftp://127.0.0.1/a.pdf", false},      {"javascript:alert(1)", false},
                  {"data:text/html,<b>x</b>", false},    {"mailto:a@b.test", false},
                  {"ms-settings:display", false},        {"http:///yok", false}};
  for (const auto& d : durumlar) EXPECT_EQ(TGuvenliWebSayfasi::izinli(QUrl(d.adres)), d.izinli) << d.adres;
}

// A notification closed after the main window and its data module went writes nothing (and
// does not reach for the connection that went with them).
TEST_F(MesajTest, ANotificationClosedAfterTheDataModuleWentWritesNothing) {
  // Message 7 is periodic for customers, and the display records are cleared beforehand, so an
  // INSERT would normally leave one record.
  musteri();
  ekle({.id = 7, .hedef = "M"});
  db::Query(conn, db::Statement{"test.detaySil", "DELETE FROM tb_reklamdetay"}).exec();
  TMesajlasma& m = *frm->kontrolcu<TMesajKontrolcu>()->mesajlasma();
  // The displayer drops the session's data module while the window is shown, so the record must be
  // skipped when the window closes.
  m.setGosterici([this](TfrmBildirim&) { frm->oturum().setData(nullptr); });
  m.tmrReklamTimer();
  // Restores the data module before the check, so the fixture's later teardown and queries find it
  // again.
  frm->oturum().setData(&data);
  EXPECT_TRUE(kayitlar().isEmpty());
}

}  // namespace
