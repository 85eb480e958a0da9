#pragma once
// The session of one run of the program: the program options, the remembered control properties,
// the user context and the data module with the connections. The main window makes it before the
// login window (which fills the user context through it) and frees it after every page that
// refers to it; pages and their controllers get it, or the parts of it they need, passed in.
#include <QPointer>
#include <QString>
#include <memory>

class TProperties;
class TProgramUser;
class TDataListeModul;
class TPropertyStore;
namespace db {
class Connection;
}

class TOturum {
 public:
  // Reads the installation's settings from `programKlasoru` (empty: the program's folder).
  explicit TOturum(const QString& programKlasoru = QString());
  ~TOturum();
  TOturum(const TOturum&) = delete;
  TOturum& operator=(const TOturum&) = delete;

  TProperties& props() const { return *m_props; }
  TProgramUser& user() const { return *m_user; }
  TPropertyStore& kontrolOzellikleri() const { return *m_kontrolOzellikleri; }
  // The data module is made by the entry beside the window; null until it is joined and after it
  // went.
  TDataListeModul* data() const;
  void setData(TDataListeModul* data);
  // The company connection of the data module (which must be joined).
  db::Connection& dbSirket() const;
  // The login succeeded and the program has not decided to end.
  bool girisBasarili() const;
  // The session ended (the program closes): the process-wide context no longer points at it. The
  // objects themselves live on until the session is freed, after the last page.
  void sonlandir();

 private:
  std::unique_ptr<TProperties> m_props;
  std::unique_ptr<TPropertyStore> m_kontrolOzellikleri;
  std::unique_ptr<TProgramUser> m_user;
  QPointer<TDataListeModul> m_data;
};
