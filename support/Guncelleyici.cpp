/*
 * Runs the update through three calls that must come in order. Kontrol fetches the description and
 * its signature over FTP into memory, verifies the signature before parsing, checks the firm and
 * the version, and allows Indir only on YeniSurum. Indir downloads each listed file as
 * <name>.yeni, checks its size and SHA-256, and deletes every .yeni on any failure. Kur writes a
 * journal, keeps each replaced file as <name>.eski, renames the new file over it and rolls back on
 * failure. YarimKalaniTamamla uses a journal left by an interrupted swap at the next start to
 * finish it or undo it.
 */
#include "support/Guncelleyici.h"

#include "support/FtpIndirici.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QSaveFile>

#include <cstdio>
#include <optional>
#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <unistd.h>
#endif

// These are the user texts that hata() returns; basarisiz always sets kYuklenemedi.
const QString Guncelleyici::kBaglantiYok = QStringLiteral("Sunucu veya güncelleme bağlantısı kurulamadı");
const QString Guncelleyici::kGuncellemeYok = QStringLiteral("Sunucu da hiç bir güncelleme bulunamadı..");
const QString Guncelleyici::kDosyaYok = QStringLiteral("Güncelleştirme için dosya bulunamadı.");
const QString Guncelleyici::kYuklenemedi = QStringLiteral("Güncelleme yüklemesi yapılamadı");

namespace {
QString yeniAdi(const QString& ad) { return ad + QStringLiteral(".yeni"); }
QString eskiAdi(const QString& ad) { return ad + QStringLiteral(".eski"); }
}  // namespace

Guncelleyici::Guncelleyici(GuncellemeAyarlari ayarlar, QString programKlasoru, QString mevcutVersiyon,
                           QByteArray acikAnahtar)
    : m_ayarlar(std::move(ayarlar)),
      m_klasor(std::move(programKlasoru)),
      m_mevcut(std::move(mevcutVersiyon)),
      m_anahtar(std::move(acikAnahtar)) {}

// Returns false so that callers can write return basarisiz(...).
bool Guncelleyici::basarisiz(const QString& ayrinti) {
  m_hata = kYuklenemedi;
  m_ayrinti = ayrinti;
  return false;
}

Guncelleyici::Durum Guncelleyici::Kontrol() {
  // Cleared first, so Indir runs only after a Kontrol that ended in YeniSurum.
  m_kontrolEdildi = false;
  m_hata.clear();
  m_ayrinti.clear();
  if (m_ayarlar.sunucu.isEmpty()) {
    m_hata = kBaglantiYok;
    m_ayrinti = QStringLiteral("güncelleme sunucusu ayarlanmamış");
    return BaglantiYok;
  }
  FtpIndirici ftp(m_ayarlar.sunucu, m_ayarlar.klasor, m_ayarlar.kullanici, m_ayarlar.sifre, m_ayarlar.zamanAsimiSn);
  QByteArray metin, imzaMetni;
  QBuffer b1(&metin), b2(&imzaMetni);
  b1.open(QIODevice::WriteOnly);
  b2.open(QIODevice::WriteOnly);
  // The description is limited to kEnBuyukBoyut and the signature to 1024 bytes; the signature is
  // fetched only after the description arrives, so r holds the first failure, and a missing
  // signature also reports GuncellemeYok.
  FtpIndirici::Sonuc r = ftp.indir(QString::fromLatin1(GuncellemeTanimi::kDosyaAdi), b1, GuncellemeTanimi::kEnBuyukBoyut);
  if (r == FtpIndirici::Tamam)
    r = ftp.indir(QString::fromLatin1(GuncellemeTanimi::kImzaAdi), b2, 1024);
  if (r != FtpIndirici::Tamam) {
    m_ayrinti = ftp.sonHata();
    if (r == FtpIndirici::DosyaYok) {
      m_hata = kGuncellemeYok;
      return GuncellemeYok;
    }
    if (r == FtpIndirici::BaglantiYok) {
      m_hata = kBaglantiYok;
      return BaglantiYok;
    }
    // Any other FTP failure becomes the general kYuklenemedi text, with the FTP error kept as the
    // detail.
    basarisiz(m_ayrinti);
    return Gecersiz;
  }
  // The signature first: nothing of a description the maker did not sign is looked at.
  if (!imza::dogrula(metin, QByteArray::fromBase64(imzaMetni.trimmed()), m_anahtar)) {
    basarisiz(QStringLiteral("güncelleme tanımının imzası geçersiz"));
    return Gecersiz;
  }
  const auto tanim = GuncellemeTanimi::Oku(metin);
  if (!tanim) {
    basarisiz(QStringLiteral("güncelleme tanımı okunamadı"));
    return Gecersiz;
  }
  // A release built for another firm (edition) never replaces this one.
  if (tanim->firma != m_ayarlar.klasor) {
    basarisiz(QStringLiteral("güncelleme başka bir firma için hazırlanmış: ") + tanim->firma);
    return Gecersiz;
  }
  // The description is stored before the version test, so tanim() shows the server's version even
  // when YeniSurumYok is returned.
  m_tanim = *tanim;
  if (VersiyonKarsilastir(m_tanim.versiyon, m_mevcut) <= 0) return YeniSurumYok;
  if (m_tanim.dosyalar.isEmpty()) {
    m_hata = kDosyaYok;
    return DosyaYok;
  }
  m_kontrolEdildi = true;
  return YeniSurum;
}

void Guncelleyici::yenileriSil() {
  // Removes the .yeni name of every listed file, whether or not it was written.
  for (const auto& d : m_tanim.dosyalar) QFile::remove(QDir(m_klasor).filePath(yeniAdi(d.ad)));
}

bool Guncelleyici::Indir() {
  if (!m_kontrolEdildi) return basarisiz(QStringLiteral("güncelleme denetlenmedi"));
  qint64 toplam = 0, toplamAlinan = 0;
  // The total is the sum of the declared sizes and feeds the overall progress bar.
  for (const auto& d : m_tanim.dosyalar) toplam += d.boyut;
  FtpIndirici ftp(m_ayarlar.sunucu, m_ayarlar.klasor, m_ayarlar.kullanici, m_ayarlar.sifre, m_ayarlar.zamanAsimiSn);
  const QDir klasor(m_klasor);
  for (int i = 0; i < m_tanim.dosyalar.size(); ++i) {
    const GuncellemeDosyasi& d = m_tanim.dosyalar[i];
    QFile f(klasor.filePath(yeniAdi(d.ad)));
    // Truncate overwrites any .yeni left from an earlier attempt.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
      yenileriSil();
      return basarisiz(QStringLiteral("program klasörüne yazılamadı: ") + f.fileName());
    }
    // Overall bytes are the declared sizes of the finished files plus this file's bytes: with
    // files of 100 and 300 bytes and the second at 50, that is 150 of 400. With no callback set,
    // the download is never cancelled.
    auto adim = [&](qint64 alinan) { return !ilerleme || ilerleme(i, alinan, d.boyut, toplamAlinan + alinan, toplam); };
    // The declared size is passed as the limit; more bytes than that yields FazlaBuyuk.
    const FtpIndirici::Sonuc r = ftp.indir(d.ad, f, d.boyut, adim);
    // On the disk before anything is renamed over the program.
    f.flush();
#ifdef Q_OS_UNIX
    ::fsync(f.handle());
#endif
    f.close();
    QString sorun;
    // A longer-than-declared file is reported first, then any other FTP error, then a file shorter
    // than declared.
    if (r == FtpIndirici::FazlaBuyuk) sorun = d.ad + QStringLiteral(": tanımdakinden uzun");
    else if (r != FtpIndirici::Tamam) sorun = d.ad + QStringLiteral(": ") + ftp.sonHata();
    else if (f.size() != d.boyut) sorun = d.ad + QStringLiteral(": eksik indirildi");
    if (sorun.isEmpty()) {
      QCryptographicHash h(QCryptographicHash::Sha256);
      // The digest is computed from the file as read back from disk, so it checks what was
      // actually written.
      if (!f.open(QIODevice::ReadOnly) || !h.addData(&f) || h.result() != d.sha256)
        sorun = d.ad + QStringLiteral(": özet tutmuyor");
      f.close();
    }
    if (!sorun.isEmpty()) {
      // One bad file deletes every .yeni, including those already checked, and the program's own
      // files stay untouched.
      yenileriSil();
      return basarisiz(sorun);
    }
    toplamAlinan += d.boyut;
  }
  return true;
}

namespace {

// The journal of a swap: the files being replaced, each with the digest of its new content and
// whether an old one was there. Written (and flushed) before the first rename, removed after the
// last clean-up; finding it at start-up means the swap was interrupted.
struct GunlukSatiri {
  QString ad;
  QByteArray sha256;
  bool vardi = false;
};

QString gunlukDosyasi(const QDir& klasor) { return klasor.filePath(QString::fromLatin1(Guncelleyici::kGunlukAdi)); }

bool gunlukYaz(const QDir& klasor, const QList<GunlukSatiri>& satirlar) {
  QByteArray metin = "KAVLENA-DEGISIM 1\n";
  for (const auto& s : satirlar)
    metin += "DOSYA " + s.sha256.toHex() + (s.vardi ? " 1 " : " 0 ") + s.ad.toUtf8() + "\n";
  QSaveFile f(gunlukDosyasi(klasor));
  // QSaveFile commits the whole journal at once, so a reader finds either the complete journal or
  // none.
  return f.open(QIODevice::WriteOnly) && f.write(metin) == metin.size() && f.commit();
}

std::optional<QList<GunlukSatiri>> gunlukOku(const QDir& klasor) {
  QFile f(gunlukDosyasi(klasor));
  // No journal means there is nothing to recover, and YarimKalaniTamamla returns Yok.
  if (!f.open(QIODevice::ReadOnly)) return std::nullopt;
  QList<GunlukSatiri> out;
  const QList<QByteArray> satirlar = f.readAll().split('\n');
  // The header line is skipped without being checked, and malformed lines are dropped.
  for (int i = 1; i < satirlar.size(); ++i) {
    const QList<QByteArray> p = satirlar[i].trimmed().split(' ');
    if (p.size() != 4 || p[0] != "DOSYA") continue;
    const QString ad = QString::fromUtf8(p[3]);
    // Only names a description may carry: the journal cannot lead outside the program folder.
    if (!GuvenliDosyaAdi(ad)) continue;
    out << GunlukSatiri{ad, QByteArray::fromHex(p[1]), p[2] == "1"};
  }
  return out;
}

QByteArray ozet(const QString& dosya) {
  QFile f(dosya);
  QCryptographicHash h(QCryptographicHash::Sha256);
  // A missing or unreadable file gives an empty digest, which never equals a 32-byte one.
  if (!f.open(QIODevice::ReadOnly) || !h.addData(&f)) return {};
  return h.result();
}

// Writes a folder's entries (the renames) to disk.
void klasoruDiskeYaz(const QDir& klasor) {
#ifdef Q_OS_UNIX
  // An fsync on the folder itself makes its renames durable; on other systems this does nothing.
  const int fd = ::open(QFile::encodeName(klasor.absolutePath()).constData(), O_RDONLY | O_DIRECTORY);
  if (fd >= 0) {
    ::fsync(fd);
    ::close(fd);
  }
#else
  Q_UNUSED(klasor);
#endif
}

// Puts `kaynak` in the place of `hedef` in one step: `hedef` is never missing on the way.
bool yerineKoy(const QString& kaynak, const QString& hedef) {
  return std::rename(QFile::encodeName(kaynak).constData(), QFile::encodeName(hedef).constData()) == 0;
}

// A copy of `hedef` as its backup, made without moving `hedef` (a second name for the same file
// where the file system allows it).
bool yedekle(const QString& hedef, const QString& yedek) {
  // Removed first: link fails on an existing name, and QFile::copy does not overwrite one.
  QFile::remove(yedek);
#ifdef Q_OS_UNIX
  if (::link(QFile::encodeName(hedef).constData(), QFile::encodeName(yedek).constData()) == 0) return true;
#endif
  return QFile::copy(hedef, yedek);
}

}  // namespace

bool Guncelleyici::Kur() {
  const QDir klasor(m_klasor);
  QList<GunlukSatiri> gunluk;
  // Whether each file already exists is recorded before any change, which tells the rollback
  // whether to restore a backup or delete the file.
  for (const auto& d : m_tanim.dosyalar) gunluk << GunlukSatiri{d.ad, d.sha256, QFile::exists(klasor.filePath(d.ad))};
  if (!gunlukYaz(klasor, gunluk)) {
    yenileriSil();
    return basarisiz(QStringLiteral("değişim günlüğü yazılamadı"));
  }
  QList<GunlukSatiri> yapilan;
  // Undoes only the swaps that completed, newest first, restoring each backup or deleting a file
  // that was new; it then drops the downloads and the journal.
  auto geriAl = [&] {
    for (auto it = yapilan.crbegin(); it != yapilan.crend(); ++it) {
      const QString hedef = klasor.filePath(it->ad);
      if (it->vardi)
        yerineKoy(klasor.filePath(eskiAdi(it->ad)), hedef);
      else
        QFile::remove(hedef);
    }
    yenileriSil();
    klasoruDiskeYaz(klasor);
    QFile::remove(gunlukDosyasi(klasor));
  };
  for (const auto& g : gunluk) {
    const QString hedef = klasor.filePath(g.ad), yeni = klasor.filePath(yeniAdi(g.ad));
    if (g.vardi) {
      // The new file takes the old file's permissions, so an executable bit survives the swap.
      QFile::setPermissions(yeni, QFile::permissions(hedef));
      if (!yedekle(hedef, klasor.filePath(eskiAdi(g.ad)))) {
        geriAl();
        return basarisiz(g.ad + QStringLiteral(": yedeklenemedi"));
      }
    }
    // Returning without cleanup leaves the journal, the backups and the remaining .yeni files,
    // exactly as a crash would.
    if (kesinti && kesinti(int(yapilan.size()))) return false;  // the process "dies" here
    if (!yerineKoy(yeni, hedef)) {
      // The old file is still in place, so only its fresh backup goes before the earlier swaps are
      // undone.
      QFile::remove(klasor.filePath(eskiAdi(g.ad)));
      geriAl();
      return basarisiz(g.ad + QStringLiteral(": değiştirilemedi"));
    }
    yapilan << g;
  }
  // Asked once more with every rename done, before the folder is synced and cleaned up.
  if (kesinti && kesinti(int(yapilan.size()))) return false;
  // The renames reach the disk before the backups are removed, so a crash cannot lose both
  // versions.
  klasoruDiskeYaz(klasor);
  // The old files go last; one still in use stays until the next update removes it.
  for (const auto& g : yapilan)
    if (g.vardi) QFile::remove(klasor.filePath(eskiAdi(g.ad)));
  // The journal goes last, and only once the swap is complete.
  QFile::remove(gunlukDosyasi(klasor));
  klasoruDiskeYaz(klasor);
  return true;
}

void Guncelleyici::LogaYaz(const QString& programKlasoru, const QString& satir) {
  QFile f(QDir(programKlasoru).filePath(QString::fromLatin1(kLogAdi)));
  // A log that cannot be opened drops the line without any error.
  if (!f.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text)) return;
  QString t = satir;
  // Line breaks become spaces, so each entry stays one dated line.
  t.replace(QLatin1Char('\n'), QLatin1Char(' '));
  f.write((QDateTime::currentDateTime().toString(QStringLiteral("dd.MM.yyyy HH:mm:ss")) + QStringLiteral("  ") + t +
           QLatin1Char('\n'))
              .toUtf8());
}

Guncelleyici::Kurtarma Guncelleyici::YarimKalaniTamamla(const QString& programKlasoru) {
  const QDir klasor(programKlasoru);
  const auto gunluk = gunlukOku(klasor);
  if (!gunluk) return Kurtarma::Yok;
  // Forward when every new file is in place or still waiting beside it; back otherwise.
  bool ileri = true;
  // Example: with three files, the first already renamed and the other two still waiting as .yeni,
  // all three match and the swap goes forward; one damaged .yeni whose target is not yet new sends
  // everything back.
  for (const auto& g : *gunluk) {
    const bool yerinde = ozet(klasor.filePath(g.ad)) == g.sha256;
    const bool bekliyor = ozet(klasor.filePath(yeniAdi(g.ad))) == g.sha256;
    ileri = ileri && (yerinde || bekliyor);
  }
  Kurtarma sonuc = ileri ? Kurtarma::Tamamlandi : Kurtarma::GeriAlindi;
  for (const auto& g : *gunluk) {
    const QString hedef = klasor.filePath(g.ad), yeni = klasor.filePath(yeniAdi(g.ad)), eski = klasor.filePath(eskiAdi(g.ad));
    const bool yerinde = ozet(hedef) == g.sha256;
    if (ileri) {
      // Going forward, each target that does not yet hold the new content gets its .yeni renamed
      // over it.
      if (!yerinde && !yerineKoy(yeni, hedef)) sonuc = Kurtarma::Basarisiz;
    } else if (yerinde) {
      // The new file stands where the old one was: the backup goes back, or the file goes.
      if (g.vardi ? !yerineKoy(eski, hedef) : !QFile::remove(hedef)) sonuc = Kurtarma::Basarisiz;
    } else if (g.vardi && !QFile::exists(hedef) && QFile::exists(eski) && !yerineKoy(eski, hedef)) {
      // The target is missing and a backup exists, so the backup is renamed back.
      sonuc = Kurtarma::Basarisiz;
    }
  }
  klasoruDiskeYaz(klasor);
  LogaYaz(programKlasoru, sonuc == Kurtarma::Tamamlandi   ? QStringLiteral("Yarım kalan güncelleme tamamlandı.")
                          : sonuc == Kurtarma::GeriAlindi ? QStringLiteral("Yarım kalan güncelleme geri alındı.")
                                                          : QStringLiteral("Yarım kalan güncelleme düzeltilemedi."));
  // The .yeni and .eski files stay as well, so the next start can try again.
  if (sonuc == Kurtarma::Basarisiz) return sonuc;  // the journal stays for the next start
  // Leftovers of every journaled file go: the backups after going forward, the downloads after
  // going back.
  for (const auto& g : *gunluk) {
    QFile::remove(klasor.filePath(yeniAdi(g.ad)));
    QFile::remove(klasor.filePath(eskiAdi(g.ad)));
  }
  QFile::remove(gunlukDosyasi(klasor));
  klasoruDiskeYaz(klasor);
  return sonuc;
}
