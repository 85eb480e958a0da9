#pragma once
// The remembered control properties of the current user (check-box states, column widths and
// visibility): kept in the user's configuration folder (KullaniciAyarKlasoru) in a file named
// after the firm identifier, given back to each
// control when it registers (as its page is built) and saved when the main window closes.
#include <QPointer>
#include <QSettings>
#include <QString>
#include <QVector>
#include <functional>
#include <memory>

class QObject;

class TPropertyStore {
 public:
  // `company` names the store (the firm identifier); `file` replaces the user's file (tests).
  explicit TPropertyStore(const QString& company, const QString& file = QString());

  // Remembers `property` of `object` under the object's name (which must be unique and stable) and
  // gives it its stored value at once; a value never stored leaves the property as it is.
  void add(QObject* object, const char* property);
  // Components that keep their own keys (grid layouts) register how they write them: `write` is
  // called by save() while `owner` exists, and by saveNow(owner) when it goes before the program.
  void addWriter(QObject* owner, std::function<void(QSettings&)> write);
  void saveNow(QObject* owner);
  // Stores the current values of the registered objects that still exist.
  void save();
  // The settings themselves, for components that keep their own keys (e.g. grid layouts).
  QSettings& settings() { return *m_settings; }

 private:
  struct Entry {
    QPointer<QObject> object;
    QString key;
    QByteArray property;
  };
  struct Writer {
    QPointer<QObject> owner;
    std::function<void(QSettings&)> write;
  };
  std::unique_ptr<QSettings> m_settings;
  QVector<Entry> m_entries;
  QVector<Writer> m_writers;
};
