/*
 * Checks that a TPropertyStore writes each added object's property under its object name to an INI
 * file, and that a new store on the same file applies the saved values as soon as an object is
 * added. Objects with no saved value are left untouched. Without a file of its own, the store
 * writes "<name>.conf" in the user's configuration folder.
 */
#include "core/PropertyStore.h"

#include "core/AyarKonumlari.h"

#include <QCheckBox>
#include <QDir>
#include <QSettings>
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
  // ses is checked before the restore, so the saved false has to overwrite it.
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

// Without a file of its own the store is the user's, in the user's configuration folder, never
// beside the program.
TEST(PropertyStore, KeptInTheUsersConfigurationFolder) {
  QTemporaryDir dir;
  // The folder is kept here and put back afterwards, so later tests see the real one.
  const QString onceki = KullaniciAyarKlasoru();
  setKullaniciAyarKlasoru(dir.filePath("kullanici"));
  {
    QCheckBox ses;
    ses.setObjectName("chkSes");
    ses.setChecked(true);
    TPropertyStore store("Deneme");
    store.add(&ses, "checked");
    store.save();
  }
  setKullaniciAyarKlasoru(onceki);
  const QSettings written(QDir(dir.filePath("kullanici")).filePath("Deneme.conf"), QSettings::IniFormat);
  EXPECT_EQ(written.value("chkSes/checked").toString(), "true");
}

}  // namespace
