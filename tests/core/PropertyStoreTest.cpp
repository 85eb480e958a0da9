#include "core/PropertyStore.h"

#include <QCheckBox>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TEST(PropertyStore, RestoresWhatWasSavedAndLeavesTheRest) {
  QTemporaryDir dir;
  const QString file = dir.filePath("store.ini");
  {
    QCheckBox kilit, ses;
    kilit.setObjectName("chkKilit");
    ses.setObjectName("chkSes");
    kilit.setChecked(true);
    TPropertyStore store("Selvik", file);
    store.add(&kilit, "checked");
    store.add(&ses, "checked");
    store.save();
  }
  QCheckBox kilit, ses, mesaj;
  kilit.setObjectName("chkKilit");
  ses.setObjectName("chkSes");
  mesaj.setObjectName("chkMesaj");
  ses.setChecked(true);
  mesaj.setChecked(true);
  TPropertyStore store("Selvik", file);
  store.add(&kilit, "checked");
  store.add(&ses, "checked");
  store.add(&mesaj, "checked");  // never saved: keeps its state
  EXPECT_TRUE(kilit.isChecked());
  EXPECT_FALSE(ses.isChecked());
  EXPECT_TRUE(mesaj.isChecked());
}

}  // namespace
