#pragma once
// The program update: reads the firm folder's signed description from the update server (it must
// name this edition's firm), downloads the listed files beside the program, checks each against
// the description (size and SHA-256), flushes them to disk and only then renames them over the
// program's files. A failure at any step leaves the program folder as it was. The swap keeps a
// journal: a process that dies half-way leaves it behind, and the next start finishes the swap
// or puts the old version back (YarimKalaniTamamla); the program file is never missing on the way.
#include "support/DestekAyarlari.h"
#include "support/GuncellemeTanimi.h"

#include <QString>
#include <functional>

class Guncelleyici {
 public:
  enum Durum { YeniSurum, YeniSurumYok, BaglantiYok, GuncellemeYok, DosyaYok, Gecersiz };

  Guncelleyici(GuncellemeAyarlari ayarlar, QString programKlasoru, QString mevcutVersiyon,
               QByteArray acikAnahtar = imza::yerlesikAcikAnahtar());

  // Reads and checks the description; YeniSurum when it offers a newer program than this one.
  Durum Kontrol();
  // Downloads and checks every file as `<name>.yeni` beside the program; false (with hata())
  // when any is missing, too long, too short, has another digest, or cannot be written.
  bool Indir();
  // Replaces the program's files with the checked downloads; all or nothing.
  bool Kur();

  // At start-up, before anything else: an interrupted swap of the program folder is finished
  // (every new file is there) or undone (the old version comes back).
  enum class Kurtarma { Yok, Tamamlandi, GeriAlindi, Basarisiz };
  static Kurtarma YarimKalaniTamamla(const QString& programKlasoru);
  static constexpr const char* kGunlukAdi = "GUNCELLEME.GUNLUK";

  // The update's log "UPDATE.LOG" in the program folder: one line per step ("dd.MM.yyyy
  // HH:mm:ss  text"), appended.
  static constexpr const char* kLogAdi = "UPDATE.LOG";
  static void LogaYaz(const QString& programKlasoru, const QString& satir);

  // For tests: asked before each rename with the number done; true ends Kur() there, as a
  // process that dies would (nothing cleaned up).
  std::function<bool(int)> kesinti;

  const GuncellemeTanimi& tanim() const { return m_tanim; }
  const QString& mevcutVersiyon() const { return m_mevcut; }
  const QString& programKlasoru() const { return m_klasor; }
  // The user's text for the last failure, and a detail for the wizard's log.
  QString hata() const { return m_hata; }
  QString ayrinti() const { return m_ayrinti; }

  // Progress: file index, bytes of it, its size, bytes of all, total size. Returning false cancels.
  std::function<bool(int, qint64, qint64, qint64, qint64)> ilerleme;

  static const QString kBaglantiYok, kGuncellemeYok, kDosyaYok, kYuklenemedi;

 private:
  bool basarisiz(const QString& ayrinti);
  void yenileriSil();
  GuncellemeAyarlari m_ayarlar;
  QString m_klasor, m_mevcut, m_hata, m_ayrinti;
  QByteArray m_anahtar;
  GuncellemeTanimi m_tanim;
  bool m_kontrolEdildi = false;
};
