#pragma once
// The process-wide objects and flags of a running program. They live from the main window's
// creation to ProgramClose; the main window creates and frees them.
class TProperties;
class TProgramUser;
class TDataListeModul;
class TPropertyStore;

struct AppContext {
  TProperties* props = nullptr;
  TProgramUser* user = nullptr;
  TDataListeModul* data = nullptr;
  // The remembered control properties and grid layouts of the user (one store for all).
  TPropertyStore* kontrolOzellikleri = nullptr;
  // Set by the login window when the login succeeded; cleared whenever the program decides to end
  // during start-up or after a lost connection. While false, closing asks nothing and writes no logout.
  bool GirisBasarili = false;
  // Set when the password typed at login was the initial one: the change is forced.
  bool SifreDegistirilmeli = false;
};

AppContext& App();
