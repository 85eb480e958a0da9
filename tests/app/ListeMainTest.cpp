// The close of the main window: its questions, the logout and the start-up checks it shares the
// window with.
#include "app/BaslangicSorgulari.h"
#include "app/FormArkaplan.h"
#include "app/KapanisKurallari.h"
#include "ui/common/CariKontrolcu.h"
#include "app/ListeMain.h"
#include "core/AppContext.h"
#include "core/DataListeModul.h"
#include "core/MusteriYukle.h"
#include "core/ProgramUser.h"
#include "core/Properties.h"
#include "core/db/Query.h"
#include "tests/support/AnaPencere.h"
#include "tests/support/StandinFixture.h"
#include "ui/common/ScriptedPrompter.h"

#include <QDialog>
#include <QTemporaryDir>
#include <QTimer>

namespace {

// The main window on a fresh stand-in database.
class ListeMainTest : public testsupport::StandinTest {};

// IF NOT EXISTS lets sepeteKoy recreate the basket table after the first test has dropped it, and
// leaves an existing table and its rows alone.
const db::Statement kSepetTablosu{"test.sepetTablosu", "CREATE TABLE IF NOT EXISTS tb_sepet (CARI_KODU TEXT, STOK_KODU TEXT)"};
// kSepetSil removes the whole table so SepetDoluMu meets a failing query; kSepetBosalt only
// empties it between cases.
const db::Statement kSepetSil{"test.sepetSil", "DROP TABLE IF EXISTS tb_sepet"};
const db::Statement kSepetBosalt{"test.sepetBosalt", "DELETE FROM tb_sepet"};
// Only the customer code is bound; every row gets the same stock code, so calling sepeteKoy twice
// for one customer gives two identical rows.
const db::Statement kSepeteEkle{"test.sepeteEkle", "INSERT INTO tb_sepet (CARI_KODU, STOK_KODU) VALUES (:KOD, 'TEST-1')"};
// Reads the session row that the login opened, found by the connection id kept after
// KullaniciGirisTest.
const db::Statement kOturum{"test.oturum", "SELECT AKTIF FROM tb_oturum WHERE BAGLANTIID = :ID"};
// Without a WHERE clause this sets both passive flags and the shared message on every settings
// row.
const db::Statement kPasif{"test.pasif",
                           "UPDATE tb_ayarlar SET PROGRAMMUSTERI_ISPASSIVE = :M, PROGRAMPLASIYER_ISPASSIVE = :P,"
                           " PROGRAMPASSIVE_MESSAGE = :MESAJ"};

// The prompter compares questions as whole strings, so these texts must match the window's wording
// exactly, punctuation included.
const QString kSepetSorusu = QString::fromUtf8("Sepetinizde ürün bulunmaktadır. Göndermeden çıkmak istiyormusunuz.");
const QString kCikisSorusu = QString::fromUtf8("Programdan çıkılacak eminmisiniz?.");

// Creates the table when it is missing, then adds one row for kod.
void sepeteKoy(db::Connection& conn, const QString& kod) {
  db::Query(conn, kSepetTablosu).exec();
  db::Query(conn, kSepeteEkle).bind("KOD", kod).exec();
}

// Three states in order: no table at all, a row that belongs to another customer, and a row of
// this customer; only the last counts as full.
TEST_F(ListeMainTest, BasketCountsAsFullOnlyWithRowsOfTheCustomerAndAnErrorAsEmpty) {
  const QString kod = QString::fromLatin1(standin::demo::kCustomer);
  // Dropping the table first makes the first check run against a query that fails.
  db::Query(conn, kSepetSil).exec();
  EXPECT_FALSE(SepetDoluMu(conn, kod)) << "a missing basket table";
  // A row under another customer code must not make this customer's basket full.
  sepeteKoy(conn, "120.01.0009");
  EXPECT_FALSE(SepetDoluMu(conn, kod));
  sepeteKoy(conn, kod);
  EXPECT_TRUE(SepetDoluMu(conn, kod));
}

// The whole close of a logged-in window: questions, page, logout.
TEST_F(ListeMainTest, CloseQuestionsAndLogout) {
  // One case: whether a login precedes the close, whether the basket holds a row, the scripted
  // answers in order, the exact questions expected, and whether close() must succeed.
  struct Durum {
    const char* ad;
    bool giris, sepetDolu;
    std::initializer_list<bool> cevaplar;
    QStringList sorular;
    bool kapandi;
  };
  // Before a login the window closes without asking even with a full basket; after a login the
  // basket picks the one question and the answer alone decides.
  const Durum durumlar[] = {
      {"before a successful login", false, true, {}, {}, true},
      {"empty basket, leave", true, false, {true}, {kCikisSorusu}, true},
      {"empty basket, stay", true, false, {false}, {kCikisSorusu}, false},
      {"full basket, leave anyway", true, true, {true}, {kSepetSorusu}, true},
      {"full basket, stay", true, true, {false}, {kSepetSorusu}, false},
  };
  const QString kod = QString::fromLatin1(standin::demo::kCustomer);
  for (const Durum& d : durumlar) {
    // Each case starts from an empty basket, so a row left by an earlier case cannot turn an
    // empty-basket case into a full one.
    db::Query(conn, kSepetBosalt).exec();
    if (d.sepetDolu) sepeteKoy(conn, kod);

    // A fresh folder per case, removed when klasor leaves scope at the end of the iteration.
    QTemporaryDir klasor;
    TfrmListeMain frm(nullptr, klasor.path());
    TDataListeModul data;
    testsupport::anaPencereyiBagla(frm, data, database);
    // The customer panel must exist before the close, so the null check after a successful close
    // proves the close removed it.
    ASSERT_NE(frm.kontrolcu<TCariKontrolcu>()->cariPaneli(), nullptr);
    // The basket question is on for every case; GirisBasarili is reset so only cases with giris
    // count as logged in.
    App().props->IsSepetSorgu = true;
    App().GirisBasarili = false;
    int oturum = 0;
    if (d.giris) {
      App().user->TerninalNo = 1;
      // KullaniciGirisTest returns 0 on success; fBaglantiID is read afterwards to find this
      // session's row once the window is closed.
      ASSERT_EQ(data.KullaniciGirisTest(kod, QString::fromLatin1(standin::demo::kPassword), 1, false), 0) << d.ad;
      MusteriYukle(data.dbSirket, *App().user, kod);
      App().GirisBasarili = true;
      oturum = data.fBaglantiID;
    }

    // Made after the setup, so it records only what close() asks; answers are consumed in order.
    ScriptedPrompter prompter;
    prompter.answers(d.cevaplar);
    EXPECT_EQ(frm.close(), d.kapandi) << d.ad;
    EXPECT_EQ(prompter.questions(), d.sorular) << d.ad;
    // A question asked beyond the scripted answers is collected here instead of being answered.
    EXPECT_TRUE(prompter.unexpectedQuestions().isEmpty()) << d.ad;
    if (!d.kapandi) {
      // Staying brings the user to the basket tab when it holds a row, otherwise to the search
      // tab.
      EXPECT_EQ(frm.aktifSayfa()->objectName(), d.sepetDolu ? "tabSepet" : "tabArama") << d.ad;
      EXPECT_NE(App().props, nullptr) << d.ad;
    } else {
      // After a successful close the global options, user and control settings are gone, the
      // controller pages before them, and the company connection is shut.
      EXPECT_EQ(App().props, nullptr) << "ProgramClose frees the options: " << d.ad;
      EXPECT_EQ(App().user, nullptr) << d.ad;
      EXPECT_EQ(App().kontrolOzellikleri, nullptr) << d.ad;
      EXPECT_EQ(frm.kontrolcu<TCariKontrolcu>(), nullptr) << "the pages that refer to them go first: " << d.ad;
      EXPECT_FALSE(data.dbSirket.isOpen()) << d.ad;
    }
    // Skipped for the case without a login; otherwise the row must exist, and it stays active
    // exactly when the window stayed open.
    if (d.giris) {
      db::Query q(conn, kOturum);
      q.bind("ID", oturum).open();
      ASSERT_TRUE(q.next()) << d.ad;
      EXPECT_EQ(q.boolean("AKTIF"), !d.kapandi) << "the session ends exactly when the window closes: " << d.ad;
    }
    App().GirisBasarili = false;
    // A window that stayed open is closed here so the next case starts with its globals released.
    if (!d.kapandi) frm.ProgramClose();
  }
  // Runs after every case's TDataListeModul has gone out of scope.
  App().data = nullptr;
}

TEST_F(ListeMainTest, LoadedCustomerFillsTheStatusBar) {
  QTemporaryDir klasor;
  TfrmListeMain frm(nullptr, klasor.path());
  const QString kod = QString::fromLatin1(standin::demo::kCustomer);
  // Set before the load, so panel 2 reads "Terminal No: 3".
  App().user->TerninalNo = 3;
  // The window already exists; the status bar has to follow the load, not the construction.
  MusteriYukle(conn, *App().user, kod);
  EXPECT_EQ(frm.durumPaneli(0), "Kodu : " + kod);
  EXPECT_EQ(frm.durumPaneli(1), QString::fromUtf8("Ünvanı : ") + App().user->Cariisim);
  // Guards against panel 1 matching only because the name is empty.
  EXPECT_FALSE(App().user->Cariisim.isEmpty());
  EXPECT_EQ(frm.durumPaneli(2), "Terminal No: 3");
  EXPECT_EQ(frm.durumPaneli(4), "Tel: " + App().user->CariTel);
}

TEST_F(ListeMainTest, ModalDialogsDarkenTheWindowBehindThemWhileTheOptionIsSet) {
  // Each option value gets its own window, backdrop and close.
  for (const bool karartma : {true, false}) {
    QTemporaryDir klasor;
    TfrmListeMain frm(nullptr, klasor.path());
    TFormArkaplan arkaplan(&frm);
    // Only the backdrop helper is given; the first two are null.
    frm.setYardimcilar(nullptr, nullptr, &arkaplan);
    App().props->EkrarKarartma = karartma;
    frm.BaslangicTamamla();  // start-up ends: the modal hooks are in place
    bool karanlik = false;
    QDialog dlg(&frm);
    // A zero timer fires once the dialog's own event loop runs, so it sees the backdrop while the
    // dialog is up, then accepts so execModal returns.
    QTimer::singleShot(0, &dlg, [&] {
      karanlik = arkaplan.isVisible();
      dlg.accept();
    });
    frm.show();
    execModal(dlg);
    EXPECT_EQ(karanlik, karartma);
    // The backdrop is hidden again after the dialog, whatever the option was.
    EXPECT_FALSE(arkaplan.isVisible()) << "the backdrop goes with the dialog";
    frm.ProgramClose();
  }
}

// Kind 0 reads the customer flag and the message, kind 1 the salesman flag, and kind 2 is never
// passive whatever the flags are.
TEST_F(ListeMainTest, ProgramSwitchedOffPerUserKind) {
  db::Query(conn, kPasif).bind("M", 1).bind("P", 0).bind("MESAJ", QString::fromUtf8("Bakım çalışması")).exec();
  const PasifDurum musteri = ProgramPasifMi(conn, 0);
  EXPECT_TRUE(musteri.pasif);
  EXPECT_EQ(musteri.mesaj, QString::fromUtf8("Bakım çalışması"));
  EXPECT_FALSE(ProgramPasifMi(conn, 1).pasif);
  // The flags swapped: only kind 1 is now passive.
  db::Query(conn, kPasif).bind("M", 0).bind("P", 1).bind("MESAJ", "x").exec();
  EXPECT_FALSE(ProgramPasifMi(conn, 0).pasif);
  EXPECT_TRUE(ProgramPasifMi(conn, 1).pasif);
  EXPECT_FALSE(ProgramPasifMi(conn, 2).pasif) << "sales support is never switched off";
}

}  // namespace
