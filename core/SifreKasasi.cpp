#include "core/SifreKasasi.h"

#include <QEventLoop>
#include <QTimer>
#include <qt6keychain/keychain.h>

namespace {

// A store call gets this long before it counts as not answering, so that a hung D-Bus service
// cannot freeze the login window.
constexpr int kSureMs = 3000;

class KeychainKasasi : public SifreKasasi {
 public:
  explicit KeychainKasasi(const QString& ayarDosyasi)
      : m_servis(QStringLiteral("Kavlena ") + ayarDosyasi) {}

  bool kullanilabilir() override {
    if (m_durum == Bilinmiyor) oku();
    return m_durum == Var;
  }

  QString oku() override {
    if (m_durum == Yok) return {};
    auto* job = new QKeychain::ReadPasswordJob(m_servis);
    job->setKey(QString::fromLatin1(kAnahtar));
    const QKeychain::Error e = calistir(job);
    const QString sifre = e == QKeychain::NoError ? job->textData() : QString();
    job->deleteLater();
    m_durum = (e == QKeychain::NoError || e == QKeychain::EntryNotFound) ? Var : Yok;
    return sifre;
  }

  bool yaz(const QString& sifre) override {
    if (!kullanilabilir()) return false;
    auto* job = new QKeychain::WritePasswordJob(m_servis);
    job->setKey(QString::fromLatin1(kAnahtar));
    job->setTextData(sifre);
    const bool ok = calistir(job) == QKeychain::NoError;
    job->deleteLater();
    return ok;
  }

  void sil() override {
    if (!kullanilabilir()) return;
    auto* job = new QKeychain::DeletePasswordJob(m_servis);
    job->setKey(QString::fromLatin1(kAnahtar));
    calistir(job);
    job->deleteLater();
  }

 private:
  // Runs a job and waits for it, at most kSureMs; a job that does not finish in time counts as
  // "no store".
  static QKeychain::Error calistir(QKeychain::Job* job) {
    job->setAutoDelete(false);
    job->setInsecureFallback(false);
    QEventLoop loop;
    bool bitti = false;
    QObject::connect(job, &QKeychain::Job::finished, &loop, [&] {
      bitti = true;
      loop.quit();
    });
    QTimer::singleShot(kSureMs, &loop, &QEventLoop::quit);
    job->start();
    if (!bitti) loop.exec(QEventLoop::ExcludeUserInputEvents);
    return bitti ? job->error() : QKeychain::NoBackendAvailable;
  }

  static constexpr const char* kAnahtar = "Giris/Pass";
  enum Durum { Bilinmiyor, Var, Yok };
  QString m_servis;
  Durum m_durum = Bilinmiyor;
};

}  // namespace

std::unique_ptr<SifreKasasi> SifreKasasi::sistem(const QString& ayarDosyasi) {
  return std::make_unique<KeychainKasasi>(ayarDosyasi);
}
