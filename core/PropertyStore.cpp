/*
 * Remembers chosen properties of named objects, plus writer callbacks, in a per-company INI file.
 * add registers a property and restores its stored value at once. save writes every registered
 * property and writer back and syncs the file. saveNow runs one owner's writers early and then
 * drops them.
 */
#include "core/PropertyStore.h"

#include "core/AyarKonumlari.h"

#include <QDir>
#include <QObject>
#include <QVariant>

TPropertyStore::TPropertyStore(const QString& company, const QString& file)
    : m_settings(std::make_unique<QSettings>(
          file.isEmpty() ? QDir(KullaniciAyarKlasoru()).filePath(company + QStringLiteral(".conf")) : file,
          QSettings::IniFormat)) {}

void TPropertyStore::add(QObject* object, const char* property) {
  // Objects without an objectName are skipped, because the name is the first part of the key: an
  // object named grid with property width gives "grid/width".
  if (!object || object->objectName().isEmpty()) return;
  const Entry e{object, object->objectName() + QLatin1Char('/') + QString::fromLatin1(property), property};
  m_entries.append(e);
  // The entry is registered even when nothing is stored yet, so the first save creates the key.
  if (!m_settings->contains(e.key)) return;
  QVariant v = m_settings->value(e.key);
  const QVariant current = object->property(property);
  // INI files give every value back as text: convert to the property's own type.
  if (current.isValid() && v.metaType() != current.metaType() && v.canConvert(current.metaType()))
    v.convert(current.metaType());
  object->setProperty(property, v);
}

void TPropertyStore::addWriter(QObject* owner, std::function<void(QSettings&)> write) {
  if (owner && write) m_writers.append({owner, std::move(write)});
}

void TPropertyStore::saveNow(QObject* owner) {
  for (auto it = m_writers.begin(); it != m_writers.end();) {
    if (it->owner == owner) {
      it->write(*m_settings);
      // Writers that ran here are removed, so the next save does not run them a second time.
      it = m_writers.erase(it);
    } else {
      ++it;
    }
  }
}

void TPropertyStore::save() {
  for (const Entry& e : m_entries)
    if (e.object) m_settings->setValue(e.key, e.object->property(e.property.constData()));
  for (const Writer& w : m_writers)
    if (w.owner) w.write(*m_settings);
  m_settings->sync();
}
