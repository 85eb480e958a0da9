// The main window's finance side as the demo customer logs in: the warnings with the demo
// settings, the "Finans" button, the statement of the demo customer, the regional aging tab.
#include "account/CariHareketSayfasi.h"
#include "account/FinansSayfasi.h"
#include "account/FinansKontrolcu.h"
#include "app/ListeMain.h"
#include "core/AppContext.h"
#include "core/DataListeModul.h"
#include "core/MusteriYukle.h"
#include "core/ProgramUser.h"
#include "core/Properties.h"
#include "tests/support/AnaPencere.h"
#include "tests/support/StandinFixture.h"
#include "ui/common/Formats.h"
#include "ui/common/ScriptedPrompter.h"
#include "ui/common/grid/Grid.h"

#include "account/FrmFaturaDetay.h"

#include <QApplication>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>

namespace {

// Logs the demo customer into the main window and follows the finance side: the warnings shown at
// login, the Finans button and its statement tab, and an invoice opened from a statement row. Each
// test does the same login by hand: connect the window, log in, load the settings and the
// customer, then set the login flag. Each test ends by clearing the flag, closing the program, and
// dropping the data module pointer. A ScriptedPrompter captures every message, so the warnings and
// errors can be compared as text.
class ListeMainFinansTest : public testsupport::StandinTest {};

TEST_F(ListeMainFinansTest, DemoCustomerWarningsAndStatement) {
  QTemporaryDir klasor;
  TfrmListeMain frm(nullptr, klasor.path());
  TDataListeModul data;
  testsupport::anaPencereyiBagla(frm, data, database);
  const QString kod = QString::fromLatin1(standin::demo::kCustomer);
  App().user->TerninalNo = 1;
  // Login returns 0 on success. The customer logs in with 1 as the third argument.
  ASSERT_EQ(data.KullaniciGirisTest(kod, QString::fromLatin1(standin::demo::kPassword), 1, false), 0);
  App().props->AyarYukle(data.dbSirket);
  MusteriYukle(data.dbSirket, *App().user, kod);
  App().GirisBasarili = true;

  // The demo customer owes more than the limit beyond 30 days and has a cheque due today.
  ScriptedPrompter prompter;
  frm.kontrolcu<TFinansKontrolcu>()->UyariKontrol();
  // Exactly two warnings are expected. On failure, all captured messages are printed, one per
  // line.
  ASSERT_EQ(prompter.messages().size(), 2) << prompter.messages().join("\n").toStdString();
  EXPECT_TRUE(prompter.messages()[0].startsWith(QString::fromUtf8("Vadesi Geçmiş Ödenmeyen Borç Tutarınız ")));
  // The warning ends with the amount's " TL Dir." followed by the Vade_Mesaj text from the loaded
  // settings.
  EXPECT_TRUE(prompter.messages()[0].endsWith(QString::fromUtf8(" TL Dir.") + App().props->Vade_Mesaj));
  EXPECT_TRUE(prompter.messages()[1].startsWith(QString::fromUtf8("Ödemesi gelen ")));

  frm.btnFinansClick();
  EXPECT_EQ(frm.aktifSayfa()->objectName(), "tabFinans");
  EXPECT_EQ(frm.findChild<QTabWidget*>("pgcFinans")->currentWidget()->objectName(), "tabCariHareket");
  TCariHareketSayfasi* cari = frm.kontrolcu<TFinansKontrolcu>()->finansSayfasi()->cariHareket();
  // The statement is filled only when this button is pressed; before that the grid may be empty.
  cari->btnCariHesapClick();
  EXPECT_GT(cari->grdCarihareket()->rowCount(), 10);
  EXPECT_EQ(cari->bakiyeBasligi(), QString::fromUtf8("Borç Bakiye"));

  // Choosing a customer empties the statement.
  CariBildirim::instance().HesapEkstresiTemizle();
  EXPECT_EQ(cari->grdCarihareket()->rowCount(), 0);
  EXPECT_EQ(cari->bakiye(), "0,00");

  EXPECT_NE(frm.findChild<QTabWidget*>("pgcPlasiyer")->findChild<QWidget*>("tabBolgeYaslandirma"), nullptr);
  App().GirisBasarili = false;
  frm.ProgramClose();
  App().data = nullptr;
}

// The demo customer's statement leads to his invoices: each invoice row opens its ERP document,
// whose grand total is the row's amount; the salesman page has the collection tabs.
TEST_F(ListeMainFinansTest, DemoInvoiceOpensFromTheStatement) {
  QTemporaryDir klasor;
  TfrmListeMain frm(nullptr, klasor.path());
  TDataListeModul data;
  testsupport::anaPencereyiBagla(frm, data, database);
  const QString kod = QString::fromLatin1(standin::demo::kCustomer);
  App().user->TerninalNo = 1;
  ASSERT_EQ(data.KullaniciGirisTest(kod, QString::fromLatin1(standin::demo::kPassword), 1, false), 0);
  App().props->AyarYukle(data.dbSirket);
  MusteriYukle(data.dbSirket, *App().user, kod);
  App().GirisBasarili = true;
  ScriptedPrompter prompter;
  frm.btnFinansClick();
  TCariHareketSayfasi* cari = frm.kontrolcu<TFinansKontrolcu>()->finansSayfasi()->cariHareket();
  cari->btnCariHesapClick();
  grid::Grid* g = cari->grdCarihareket();
  g->model()->fetchAll();
  int satir = -1;
  // Scans from the last row backwards and stops at the first "B" row found, so the latest such row
  // is used.
  for (int i = g->rowCount() - 1; i >= 0 && satir < 0; --i)
    if (g->model()->row(i).str("HAREKET_TURU") == "B") satir = i;
  ASSERT_GE(satir, 0);
  const grid::GridRow r = g->model()->row(satir);

  QString no, genel;
  int kalem = 0;
  // A zero-delay timer fires once the invoice dialog's own event loop is running. It reads the
  // fields and then rejects the dialog, which lets the double-click call return. If the active
  // modal widget is not the invoice dialog, no, genel and kalem keep their empty values and the
  // checks below fail.
  QTimer::singleShot(0, [&] {
    auto* detay = qobject_cast<TFrmFaturaDetay*>(QApplication::activeModalWidget());
    if (!detay) return;
    no = detay->kutu("FATIRS_NO");
    genel = detay->kutu("GENELTOPLAM");
    kalem = detay->grdFaturaSatir()->rowCount();
    if (qEnvironmentVariableIsSet("KAVLENA_SCREENSHOTS")) detay->grab().save(QStringLiteral("/tmp/fatura_detay.png"));
    detay->reject();
  });
  cari->grdCarihareketViewCellDblClick(satir, "ACIKLAMA");
  EXPECT_EQ(no, r.str("BELGE_NO"));
  // The invoice's grand total must equal the row's BORC amount, formatted with fmt::money.
  EXPECT_EQ(genel, fmt::money(r.real("BORC")));
  EXPECT_GE(kalem, 2);
  // An empty message list means opening the invoice raised no error.
  EXPECT_TRUE(prompter.messages().isEmpty()) << prompter.lastMessage().toStdString();

  auto* plasiyer = frm.findChild<QTabWidget*>("pgcPlasiyer");
  EXPECT_NE(plasiyer->findChild<QWidget*>("tabTahsil"), nullptr);
  EXPECT_NE(plasiyer->findChild<QWidget*>("tabTahsilatAnalizi"), nullptr);
  App().GirisBasarili = false;
  frm.ProgramClose();
  App().data = nullptr;
}

}  // namespace
