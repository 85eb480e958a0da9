/*
 * Works out where the installation's and the user's settings files lie, and reads and writes the
 * values the program remembers for a user. The installation file is Ayarlar.ini beside the
 * program, else the one in the system folder, else the program folder's path even when missing.
 * The user folder is created on every lookup. Reading tries the user's file, then the installation
 * file, then the caller's default; writing touches the user's file only. Both folder overrides
 * live in function-local statics, so a setter changes every later lookup, and an empty text brings
 * the default back.
 */
#include "core/AyarKonumlari.h"

#include "core/Utilities.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

#ifndef KAVLENA_SISTEM_AYAR_KLASORU
#define KAVLENA_SISTEM_AYAR_KLASORU "/etc/kavlena"
#endif

namespace {

const QString kAyarlar = QStringLiteral("Ayarlar.ini");

QString& sistemKlasoru() {
  static QString klasor;
  return klasor;
}

QString& kullaniciKlasoru() {
  static QString klasor;
  return klasor;
}

// A value of an INI file, or a null text when the file or the key is missing or unreadable.
QString oku(const QString& dosya, const QString& bolum, const QString& anahtar) {
  // A missing file reads as an absent key and never reaches QSettings or IniOku.
  if (!QFileInfo::exists(dosya)) return QString();
  {
    // The inner scope closes this QSettings before IniOku reads the same file. A key with an empty
    // value still passes contains().
    QSettings ini(dosya, QSettings::IniFormat);
    ini.beginGroup(bolum);
    if (ini.status() != QSettings::NoError || !ini.contains(anahtar)) return QString();
  }
  try {
    const QString deger = IniOku(dosya, bolum, anahtar, QString());
    // A present but empty key must stay non-null. For example, "Kod=" in the user's file yields ""
    // and ends HatirlananOku's search instead of falling through to Ayarlar.ini.
    return deger.isNull() ? QStringLiteral("") : deger;  // an empty value is a value
  } catch (const IniOkumaHatasi&) {
    return QString();
  }
}

}  // namespace

QString SistemAyarKlasoru() {
  // An empty override means the folder fixed at build time.
  return sistemKlasoru().isEmpty() ? QStringLiteral(KAVLENA_SISTEM_AYAR_KLASORU) : sistemKlasoru();
}

QString KurulumAyarDosyasi(const QString& programKlasoru) {
  // With "/usr/bin" lacking Ayarlar.ini and /etc/kavlena/Ayarlar.ini present, the result is the
  // latter; with neither present, "/usr/bin/Ayarlar.ini".
  const QString yaninda = QDir(programKlasoru.isEmpty() ? programFolder() : programKlasoru).filePath(kAyarlar);
  if (QFileInfo::exists(yaninda)) return yaninda;
  const QString sistem = QDir(SistemAyarKlasoru()).filePath(kAyarlar);
  return QFileInfo::exists(sistem) ? sistem : yaninda;
}

QString KullaniciAyarKlasoru() {
  // The folder QSettings gives the organisation on this system (~/.config/Kavlena), so the
  // remembered control properties kept there by earlier versions stay where they were.
  const QString klasor = kullaniciKlasoru().isEmpty()
                             ? QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
                                   .filePath(QStringLiteral("Kavlena"))
                             : kullaniciKlasoru();
  // mkpath's result is ignored here; a folder that cannot be made shows up as a failed write
  // later.
  QDir().mkpath(klasor);
  return klasor;
}

QString KullaniciAyarDosyasi() { return QDir(KullaniciAyarKlasoru()).filePath(QStringLiteral("Kullanici.ini")); }

QString HatirlananOku(const QString& bolum, const QString& anahtar, const QString& varsayilan) {
  QString deger = oku(KullaniciAyarDosyasi(), bolum, anahtar);
  if (deger.isNull()) deger = oku(KurulumAyarDosyasi(), bolum, anahtar);
  return deger.isNull() ? varsayilan : deger;
}

bool HatirlananYaz(const QString& bolum, const QString& anahtar, const QString& deger) {
  return IniYaz(KullaniciAyarDosyasi(), bolum, anahtar, deger);
}

KurulumTuru KurulumTuruBul(const QString& programKlasoru) {
  const QDir klasor(programKlasoru.isEmpty() ? programFolder() : programKlasoru);
  if (QFileInfo::exists(klasor.filePath(QLatin1String(kPaketIsareti)))) return KurulumTuru::PaketKurulumu;
  // Without the marker, a folder the user cannot write counts as a package installation too.
  return QFileInfo(klasor.absolutePath()).isWritable() ? KurulumTuru::KullaniciKurulumu : KurulumTuru::PaketKurulumu;
}

void setSistemAyarKlasoru(const QString& klasor) { sistemKlasoru() = klasor; }
void setKullaniciAyarKlasoru(const QString& klasor) { kullaniciKlasoru() = klasor; }
