#include "support/Guncelleyici.h"

#include "support/FtpIndirici.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>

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

bool Guncelleyici::basarisiz(const QString& ayrinti) {
  m_hata = kYuklenemedi;
  m_ayrinti = ayrinti;
  return false;
}

Guncelleyici::Durum Guncelleyici::Kontrol() {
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
  for (const auto& d : m_tanim.dosyalar) QFile::remove(QDir(m_klasor).filePath(yeniAdi(d.ad)));
}

bool Guncelleyici::Indir() {
  if (!m_kontrolEdildi) return basarisiz(QStringLiteral("güncelleme denetlenmedi"));
  qint64 toplam = 0, toplamAlinan = 0;
  for (const auto& d : m_tanim.dosyalar) toplam += d.boyut;
  FtpIndirici ftp(m_ayarlar.sunucu, m_ayarlar.klasor, m_ayarlar.kullanici, m_ayarlar.sifre, m_ayarlar.zamanAsimiSn);
  const QDir klasor(m_klasor);
  for (int i = 0; i < m_tanim.dosyalar.size(); ++i) {
    const GuncellemeDosyasi& d = m_tanim.dosyalar[i];
    QFile f(klasor.filePath(yeniAdi(d.ad)));
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
      yenileriSil();
      return basarisiz(QStringLiteral("program klasörüne yazılamadı: ") + f.fileName());
    }
    auto adim = [&](qint64 alinan) { return !ilerleme || ilerleme(i, alinan, d.boyut, toplamAlinan + alinan, toplam); };
    const FtpIndirici::Sonuc r = ftp.indir(d.ad, f, d.boyut, adim);
    f.close();
    QString sorun;
    if (r == FtpIndirici::FazlaBuyuk) sorun = d.ad + QStringLiteral(": tanımdakinden uzun");
    else if (r != FtpIndirici::Tamam) sorun = d.ad + QStringLiteral(": ") + ftp.sonHata();
    else if (f.size() != d.boyut) sorun = d.ad + QStringLiteral(": eksik indirildi");
    if (sorun.isEmpty()) {
      QCryptographicHash h(QCryptographicHash::Sha256);
      if (!f.open(QIODevice::ReadOnly) || !h.addData(&f) || h.result() != d.sha256)
        sorun = d.ad + QStringLiteral(": özet tutmuyor");
      f.close();
    }
    if (!sorun.isEmpty()) {
      yenileriSil();
      return basarisiz(sorun);
    }
    toplamAlinan += d.boyut;
  }
  return true;
}

bool Guncelleyici::Kur() {
  const QDir klasor(m_klasor);
  struct Yapilan {
    QString hedef, eski;
    bool vardi;
  };
  QList<Yapilan> yapilan;
  auto geriAl = [&] {
    for (auto it = yapilan.crbegin(); it != yapilan.crend(); ++it) {
      QFile::remove(it->hedef);
      if (it->vardi) QFile::rename(it->eski, it->hedef);
    }
    yenileriSil();
  };
  for (const auto& d : m_tanim.dosyalar) {
    const QString hedef = klasor.filePath(d.ad), yeni = klasor.filePath(yeniAdi(d.ad)), eski = klasor.filePath(eskiAdi(d.ad));
    const bool vardi = QFile::exists(hedef);
    QFile::remove(eski);
    if (vardi) QFile::setPermissions(yeni, QFile::permissions(hedef));
    if (vardi && !QFile::rename(hedef, eski)) {
      geriAl();
      return basarisiz(d.ad + QStringLiteral(": değiştirilemedi"));
    }
    if (!QFile::rename(yeni, hedef)) {
      if (vardi) QFile::rename(eski, hedef);
      geriAl();
      return basarisiz(d.ad + QStringLiteral(": değiştirilemedi"));
    }
    yapilan << Yapilan{hedef, eski, vardi};
  }
  // The old files go last; one still in use stays until the next update removes it.
  for (const auto& y : yapilan)
    if (y.vardi) QFile::remove(y.eski);
  return true;
}
