#pragma once
// A sales-support user on a fresh stand-in database with waiting orders, ready to transfer them
// into the ERP: the staff login on the test's connection, the options from the settings row,
// a scripted prompter and a folder for the prints.
#include "core/ProgramUser.h"
#include "core/Properties.h"
#include "orders/SiparisAktarim.h"
#include "server/DemoAktarim.h"
#include "server/DemoGiris.h"
#include "tests/support/StandinFixture.h"
#include "ui/common/ScriptedPrompter.h"

#include <QTemporaryDir>
#include <QVariantMap>
#include <memory>

namespace testsupport {

// Logs `user` in as the demo's sales-support user on `conn` (the server then knows the session
// as staff) and fills what the transfer reads: user code and ERP login.
using standin::demo::personelGirisi;

// Writes waiting orders into the database file (seen by every route) and returns their numbers.
QVector<int> bekleyenSiparisler(const StandinDatabase& database, const standin::BekleyenSiparisSecenekleri& o);

class AktarimTest : public StandinTest {
 protected:
  void SetUp() override;
  // A value of the first row of a statement of the test (invalid when there is no row).
  QVariant deger(const char* sql, const QVariantMap& params, const char* column);
  int calistir(const char* sql, const QVariantMap& params);
  // How many ERP customer orders carry this order's number.
  int erpSiparisSayisi(int siparisNo);
  QString durum(int siparisNo) { return deger("select onaylanmis from tb_siparis where siparis_no=:no", {{"no", siparisNo}}, "onaylanmis").toString(); }

  TProperties props;
  TProgramUser user;
  ScriptedPrompter prompter;
  QTemporaryDir basim;
  std::unique_ptr<aktarim::SiparisAktarim> aktarim;
};

// The detail window as the transfer sees it, loaded from the order as the window loads it.
struct DetayPenceresi : aktarim::AktarimPenceresi {
  DetayPenceresi(db::Connection& conn, int no);
  void basligiKaydet() override { ++kayit; }
  int siparisNo() const override { return no; }
  bool baslikVar() const override { return baslik; }
  QString cariKodu() const override { return cari; }
  QString muhasebeOnay() const override { return muhasebe; }
  int subeKodu() const override { return sube; }
  bool kalemlerAcik() const override { return true; }
  int kalemSayisi() const override { return kalem; }
  QString belgeNo() const override { return numara; }
  QString seri() const override { return seriKutusu; }
  QDate tarih() const override { return tarihKutusu; }
  bool basim() const override { return basimKutusu; }
  QString cevap() const override { return cevapKutusu; }
  QString plasiyerKodu() const override { return plasiyer; }
  void setBelgeNo(const QString& n) override { numara = n; }
  void belgeNoOdakla() override { ++odak; }
  void setSubeKodu(int s) override { fSubeKodu = s; }

  int no = 0;
  bool baslik = false;
  QString cari, muhasebe;
  int sube = 0, kalem = 0;
  QString numara, seriKutusu, cevapKutusu, plasiyer;
  QDate tarihKutusu = QDate::currentDate();
  bool basimKutusu = false;
  int kayit = 0, odak = 0, fSubeKodu = -1;
};

}  // namespace testsupport
