/*
 * Owns the session's options, control-property store and user context. The constructor publishes
 * raw pointers to them in the process-wide context, so code that reaches App() finds these same
 * objects.
 */
#include "core/Oturum.h"

#include "core/AppContext.h"
#include "core/DataListeModul.h"
#include "core/ProgramUser.h"
#include "core/Properties.h"
#include "core/PropertyStore.h"

TOturum::TOturum(const QString& programKlasoru)
    : m_props(std::make_unique<TProperties>(programKlasoru)),
      m_kontrolOzellikleri(std::make_unique<TPropertyStore>(m_props->FCompanyBr)),
      m_user(std::make_unique<TProgramUser>()) {
  // The login window and the core's helpers still find the session through the process context.
  App().props = m_props.get();
  App().kontrolOzellikleri = m_kontrolOzellikleri.get();
  App().user = m_user.get();
}

TOturum::~TOturum() { sonlandir(); }

void TOturum::sonlandir() {
  // Each entry is cleared only while it still points at this session, so a context that another
  // session took over is left alone.
  if (App().props == m_props.get()) App().props = nullptr;
  if (App().kontrolOzellikleri == m_kontrolOzellikleri.get()) App().kontrolOzellikleri = nullptr;
  if (App().user == m_user.get()) App().user = nullptr;
  // m_data is a QPointer: once the data module is destroyed it reads null, and the context's data
  // entry is not touched.
  if (m_data && App().data == m_data) App().data = nullptr;
}

void TOturum::setData(TDataListeModul* data) {
  m_data = data;
  App().data = data;
}

TDataListeModul* TOturum::data() const { return m_data; }

db::Connection& TOturum::dbSirket() const { return m_data->dbSirket; }

bool TOturum::girisBasarili() const { return App().GirisBasarili; }
