#pragma once
// A running program's process-wide objects on a fresh stand-in database: settings folder,
// TProperties, TProgramUser, the data module, and a scripted prompter.
#include "core/AppContext.h"
#include "core/DataListeModul.h"
#include "core/ProgramUser.h"
#include "core/Properties.h"
#include "core/SifreKasasi.h"
#include "core/db/Query.h"
#include "tests/support/StandinFixture.h"
#include "ui/common/ScriptedPrompter.h"

#include <QTemporaryDir>
#include <memory>

namespace testsupport {

// The credential store of a machine, in memory; `var` false is a machine without one.
class SahteKasa : public SifreKasasi {
 public:
  explicit SahteKasa(bool var, QString* depo) : m_var(var), m_depo(depo) {}
  bool kullanilabilir() override { return m_var; }
  QString oku() override { return m_var ? *m_depo : QString(); }
  bool yaz(const QString& sifre) override {
    if (m_var) *m_depo = sifre;
    return m_var;
  }
  void sil() override {
    if (m_var) m_depo->clear();
  }

 private:
  bool m_var;
  QString* m_depo;
};

class GirisTestBase : public StandinTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Writes the workstation profile into Ayarlar.ini.
  void istasyon(int girisSekli, int terminal, const QString& kod);
  // Names the database host and port in Ayarlar.ini, enciphered as the installation does.
  void sunucu(const QString& host, int port);
  // A value the program remembers for the user (the user's file, else what an older version
  // left in Ayarlar.ini).
  QString ini(const QString& section, const QString& key) const;
  // Runs a statement of the test on the test's own connection.
  QVariant deger(const db::Statement& s, const QVariantMap& params, const QString& column);
  int calistir(const db::Statement& s, const QVariantMap& params);

  QTemporaryDir ayarlar;
  std::unique_ptr<TProperties> props;
  std::unique_ptr<TProgramUser> user;
  std::unique_ptr<TDataListeModul> data;
  std::unique_ptr<ScriptedPrompter> prompter;

 private:
  QString m_oncekiKullanici;
};

}  // namespace testsupport
