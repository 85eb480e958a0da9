// The main window's "Sipariş Gönder" and payment tab: the order's payment request is the only
// one (the tab's own direct request is skipped once), the page gets the request's address, and
// showing the tab by hand makes a direct request.
#include "basket/SepetKontrolcu.h"
#include "app/ListeMain.h"
#include "basket/OdemeSayfasi.h"
#include "basket/SepetSayfasi.h"
#include "core/AppContext.h"
#include "core/DataListeModul.h"
#include "core/MusteriYukle.h"
#include "core/ProgramUser.h"
#include "core/Properties.h"
#include "core/db/Query.h"
#include "tests/support/AnaPencere.h"
#include "tests/support/StandinFixture.h"
#include "ui/common/ScriptedPrompter.h"

#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolButton>

namespace {

// Sends a basket as the demo customer and follows the payment step it starts. The payment page's
// loader is replaced by a recorder, so the URLs it would open can be counted. istekler lists the
// notes of the stored payment requests, in order of their number. The test expects one request
// with an empty note from the order, and a second "DIREK POS" request only when the tab is
// refreshed by hand.
class ListeMainSiparisTest : public testsupport::StandinTest {};

// Binds the customer code as :C and runs the statement.
void calistir(db::Connection& c, const char* sql, const QString& cari) {
  db::Query q(c, db::Statement{"test.sql", sql});
  q.bind("C", cari);
  q.exec();
}
QList<QString> istekler(db::Connection& c) {
  // Ordered by ODEMENO, so the list follows the order in which requests were created.
  db::Query q(c, db::Statement{"test.istek", "SELECT SIPARIS_NOT FROM tb_odemeistek ORDER BY ODEMENO"});
  q.open();
  QList<QString> l;
  while (q.next()) l << q.str("SIPARIS_NOT");
  return l;
}

TEST_F(ListeMainSiparisTest, TheOrdersPaymentRequestIsTheOnlyOneAndTheTabMakesItsOwnLater) {
  QTemporaryDir klasor;
  TfrmListeMain frm(nullptr, klasor.path());
  TDataListeModul data;
  testsupport::anaPencereyiBagla(frm, data, database);
  ASSERT_NE(frm.kontrolcu<sepet::TSepetKontrolcu>()->odemeSayfasi(), nullptr);
  QList<QUrl> acilan;
  // Replaces loading the page. Each URL is recorded and nothing is opened.
  frm.kontrolcu<sepet::TSepetKontrolcu>()->odemeSayfasi()->yukleyici = [&](const QUrl& u) { acilan << u; };

  const QString kod = QString::fromLatin1(standin::demo::kCustomer);
  App().user->TerninalNo = 1;
  ASSERT_EQ(data.KullaniciGirisTest(kod, QString::fromLatin1(standin::demo::kPassword), 1, false), 0);
  MusteriYukle(data.dbSirket, *App().user, kod);
  App().GirisBasarili = true;
  // These settings and user flags are set before the send, as the test expects them.
  App().props->SanalPosUrl = "http://127.0.0.1:8080/odeme";
  App().props->PosExternal = false;
  App().props->Vade_UyariSistemi = false;
  App().props->SiparisLimitAktif = false;
  App().props->FaturaKilit = App().props->TumKilit = false;
  App().user->KargoLimitAktif = false;
  // The customer is set to POS_ONCE_ODEME 1, IS_KARGOLIMIT 0 and an empty CARIDURUM before the
  // send.
  calistir(conn, "UPDATE tb_carisabit SET POS_ONCE_ODEME = 1, IS_KARGOLIMIT = 0, CARIDURUM = '' WHERE CARI_KOD = :C",
           kod);
  // The basket is emptied, and then two products with a list price above zero are added with
  // quantity 2 each.
  calistir(conn, "DELETE FROM tb_sepet WHERE cari_kodu = :C", kod);
  calistir(conn, "INSERT INTO tb_sepet (cari_kodu, stok_kodu, miktar, plasiyermi, terminal_no, sp_onay)"
                 " SELECT :C, STOK_KODU, 2, 'H', 1, 1 FROM TB_STOKSABIT WHERE LISTE_FIAT > 0 LIMIT 2",
           kod);
  frm.actSepetExecute();

  ScriptedPrompter prompter;
  prompter.answers({true, true, true});  // whatever the edition asks (branch, cargo) is answered Yes
  frm.kontrolcu<sepet::TSepetKontrolcu>()->sepetSayfasi()->btnSiparisGonder()->click();
  // Exactly one request, with an empty note. The tab's own direct request did not happen on this
  // first showing.
  EXPECT_EQ(istekler(conn), QList<QString>{""});
  ASSERT_EQ(acilan.size(), 1);
  // The single URL is built from SanalPosUrl plus the page path and the order's number parameter.
  EXPECT_TRUE(acilan.first().toString().startsWith("http://127.0.0.1:8080/odeme/Home/IndexNewLite?SiparisOnNo="));
  EXPECT_EQ(frm.aktifSayfa(), frm.findChild<QWidget*>("tabSanalPOS"));
  EXPECT_TRUE(frm.findChild<QToolButton*>("btnSanalPos")->isChecked());
  EXPECT_EQ(frm.findChild<QTabWidget*>("pgcSanalPos")->currentWidget(), frm.findChild<QWidget*>("tabSanalPosIslem"));
  // After the send, the page's tag is 0 and the send button is enabled again.
  EXPECT_EQ(frm.kontrolcu<sepet::TSepetKontrolcu>()->odemeSayfasi()->tag, 0);
  EXPECT_TRUE(frm.kontrolcu<sepet::TSepetKontrolcu>()->sepetSayfasi()->btnSiparisGonder()->isEnabled());

  // "Sayfayı Yenile" on the tab: a direct payment request of its own.
  frm.kontrolcu<sepet::TSepetKontrolcu>()->odemeSayfasi()->btnYenile()->click();
  // A refresh adds a second request, noted "DIREK POS", and opens a second URL.
  EXPECT_EQ(istekler(conn), (QList<QString>{"", "DIREK POS"}));
  EXPECT_EQ(acilan.size(), 2);
}

}  // namespace
