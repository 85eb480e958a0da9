#pragma once
// The main window of a test, joined to a data module whose connections open on the test's
// database (on the test's route) and which asks no outside service for the public address, with
// the pages a logged-in user sees.
#include "app/ListeMain.h"
#include "core/DataListeModul.h"
#include "tests/support/StandinFixture.h"

namespace testsupport {

inline void anaPencereyiBagla(TfrmListeMain& frm, TDataListeModul& data, const StandinDatabase& database) {
  data.setDisIpServisi(QString(""));
  data.setBaglantiAcici(
      [&database](db::Connection& c, const db::DataSource& s) { c.open(database.source(s.applicationName)); });
  frm.setYardimcilar(&data, nullptr, nullptr);
  frm.SayfalariKur();
}

}  // namespace testsupport
