#pragma once
// The main window of a test, joined to a data module whose connections open on the test's
// database (on the test's route) and which asks no outside service for the public address, with
// the pages a logged-in user sees.
#include "app/ListeMain.h"
#include "core/AppContext.h"
#include "core/DataListeModul.h"
#include "core/MusteriYukle.h"
#include "core/ProgramUser.h"
#include "server/DemoData.h"
#include "tests/support/StandinFixture.h"

namespace testsupport {

inline void anaPencereyiBagla(TfrmListeMain& frm, TDataListeModul& data, const StandinDatabase& database) {
  data.setDisIpServisi(QString(""));
  data.setBaglantiAcici(
      [&database](db::Connection& c, const db::DataSource& s) { c.open(database.source(s.applicationName)); });
  frm.setYardimcilar(&data, nullptr, nullptr);
  frm.SayfalariKur();
}

// A test of the main window: logs a demo user of the test's database into it (type `tip` of the
// login procedure) and closes it again as the program does.
class AnaPencereTest : public StandinTest {
 protected:
  void girisYap(TfrmListeMain& frm, TDataListeModul& data, const QString& kod, int tip) {
    anaPencereyiBagla(frm, data, database);
    App().user->TerninalNo = 1;
    App().user->KullaniciKodu = kod;
    ASSERT_EQ(data.KullaniciGirisTest(kod, QString::fromLatin1(standin::demo::kPassword), tip, false), 0);
    App().GirisBasarili = true;
  }
  // The demo customer logged in on his terminal 1, or the demo salesman working for him; the
  // customer is loaded either way.
  void musteriGirisi(TfrmListeMain& frm, TDataListeModul& data) { demoGirisi(frm, data, standin::demo::kCustomer, 1); }
  void plasiyerGirisi(TfrmListeMain& frm, TDataListeModul& data) { demoGirisi(frm, data, standin::demo::kSalesman, 0); }
  void kapat(TfrmListeMain& frm) {
    App().GirisBasarili = false;
    frm.ProgramClose();
    App().data = nullptr;
  }
 private:
  void demoGirisi(TfrmListeMain& frm, TDataListeModul& data, const char* kod, int tip) {
    girisYap(frm, data, QString::fromLatin1(kod), tip);
    MusteriYukle(data.dbSirket, *App().user, QString::fromLatin1(standin::demo::kCustomer));
  }
};

}  // namespace testsupport
