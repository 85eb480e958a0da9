#include "app/HataIsleyici.h"

#include "core/AyarKonumlari.h"
#include "core/db/DbError.h"
#include "core/Utilities.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QObject>
#include <QStandardPaths>
#include <QTextStream>
#include <typeinfo>
#if defined(__GNUG__)
#include <cxxabi.h>
#include <cstdlib>
#endif

bool HataIsleyici::HataKontrol(const QString& mesaj) { return db::DbError::looksLikeConnectionLoss(mesaj); }

bool HataIsleyici::HataKontrol(const std::exception& error) {
  // A database error has judged its own text when it was made.
  if (const auto* d = dynamic_cast<const db::DbError*>(&error)) return d->connectionLost();
  return HataKontrol(QString::fromUtf8(error.what()));
}

QString HataIsleyici::GunlukSatiri(const QDateTime& zaman, const QString& formAdi, const QString& sinif,
                                   const QString& mesaj) {
  const QString sep = QStringLiteral(" : ");
  return zaman.toString(QStringLiteral("dd.MM.yyyy HH:mm:ss")) + sep + formAdi + sep + sep + sinif + sep + mesaj;
}

bool HataIsleyici::GunlugeYaz(const QString& dosya, const QString& satir) {
  QFile f(dosya);
  if (!f.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text)) return false;
  QTextStream out(&f);
  out.setEncoding(QStringConverter::Utf8);
  out << QString(satir).replace(QLatin1Char('\n'), QLatin1Char(' ')).remove(QLatin1Char('\r')) << '\n';
  return out.status() == QTextStream::Ok;
}

QString HataIsleyici::GunlukDosyasi(const QString& programKlasoru, const QString& programAdi) {
  const QString klasor = programKlasoru.isEmpty() ? QCoreApplication::applicationDirPath() : programKlasoru;
  const QString ad = (programAdi.isEmpty() ? QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName()
                                           : programAdi) + QStringLiteral(".log");
  const QString yaninda = QDir(klasor).filePath(ad);
  // Writable when the file can be opened for appending there (a read-only folder, or one the
  // user has no rights in, sends the log to the user's data folder). A packaged program's folder
  // belongs to the package manager, even for an administrator who could write there.
  QFile deneme(yaninda);
  const bool vardi = deneme.exists();
  if (KurulumTuruBul(klasor) == KurulumTuru::KullaniciKurulumu && deneme.open(QIODevice::WriteOnly | QIODevice::Append)) {
    deneme.close();
    if (!vardi) deneme.remove();
    return yaninda;
  }
  const QString veri = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
  QDir().mkpath(veri);
  return QDir(veri).filePath(ad);
}

QString HataIsleyici::SinifAdi(const std::exception& error) {
  const char* name = typeid(error).name();
#if defined(__GNUG__)
  int status = 0;
  char* demangled = abi::__cxa_demangle(name, nullptr, nullptr, &status);
  if (status == 0 && demangled) {
    QString s = QString::fromLatin1(demangled);
    std::free(demangled);
    return s;
  }
#endif
  return QString::fromLatin1(name);
}

QString HataIsleyici::Mesaj(const std::exception& error) {
  if (auto* dbError = dynamic_cast<const db::DbError*>(&error)) return dbError->message();
  return QString::fromUtf8(error.what());
}

void HataIsleyici::UygulamaHatasi(const QObject* sender, const std::exception& error) {
  if (preloaderKapat) preloaderKapat();
  const QString formAdi = aktifFormAdi ? aktifFormAdi() : QString();
  const QString mesaj = Mesaj(error);

  if (HataKontrol(error)) {
    if (baglantiKontrol) baglantiKontrol();
    return;
  }

  const auto* dbError = dynamic_cast<const db::DbError*>(&error);
  const QString sinif = SinifAdi(error);
  const QString dosya = gunlukDosyasi.isEmpty() ? GunlukDosyasi() : gunlukDosyasi;
  // The log also names the statement of a database error; its bound values stay out of the log,
  // as they may hold a password digest.
  const QString gunlukMesaji =
      dbError && !dbError->statement().isEmpty() ? mesaj + QStringLiteral(" [") + dbError->statement() + QLatin1Char(']') : mesaj;
  GunlugeYaz(dosya, GunlukSatiri(QDateTime::currentDateTime(), formAdi, sinif, gunlukMesaji));

  if (!raporGoster) return;
  HataRaporu rapor;
  rapor.gonderenSinifi = sender ? QString::fromLatin1(sender->metaObject()->className()) : QString();
  rapor.hataSinifi = sinif;
  rapor.pencereBasligi = pencereBasligi ? pencereBasligi() : QString();
  rapor.versiyon = ProgramVersiyonu();
  rapor.metin = HataRaporuMetni(mesaj);
  raporGoster(rapor);
}
