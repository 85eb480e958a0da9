// kavlena-imzala: the maker's tool for program updates.
//
//   kavlena-imzala anahtar OZEL_ANAHTAR_DOSYASI
//       makes a new Ed25519 key pair; writes the private key (base64, readable by the owner
//       only) and prints the public key in hex (build with -DKAVLENA_UPDATE_PUBKEY=<hex>).
//   kavlena-imzala imzala OZEL_ANAHTAR_DOSYASI VERSIYON FIRMA KLASOR
//       writes Veskupdate.inf (the release's version and firm, every file of KLASOR with size and
//       SHA-256) and its signature Veskupdate.inf.sig into KLASOR, ready to be copied into the
//       firm's folder on the server. A program of another firm refuses the release.
#include "support/GuncellemeTanimi.h"
#include "support/SurumImzalama.h"

#include <QCoreApplication>
#include <QFile>
#include <QTextStream>

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const QStringList a = app.arguments();
  QTextStream err(stderr), out(stdout);
  if (a.size() == 3 && a[1] == QLatin1String("anahtar")) {
    QByteArray ozel, acik;
    if (!imza::anahtarUret(ozel, acik)) {
      err << "key generation failed\n";
      return 1;
    }
    QFile f(a[2]);
    if (f.exists() || !f.open(QIODevice::WriteOnly, QFileDevice::ReadOwner | QFileDevice::WriteOwner)) {
      err << "cannot create " << a[2] << " (an existing key is never overwritten)\n";
      return 1;
    }
    f.write(ozel.toBase64() + "\n");
    out << acik.toHex() << "\n";
    return 0;
  }
  if (a.size() == 6 && a[1] == QLatin1String("imzala")) {
    QFile f(a[2]);
    if (!f.open(QIODevice::ReadOnly)) {
      err << "cannot read " << a[2] << "\n";
      return 1;
    }
    const QByteArray ozel = QByteArray::fromBase64(f.readAll().trimmed());
    QString hata;
    if (!SurumKlasoruImzala(a[5], a[3], a[4], ozel, &hata)) {
      err << hata << "\n";
      return 1;
    }
    out << "signed " << a[5] << " (version " << a[3] << ", firm " << a[4] << ", public key "
        << imza::acikAnahtar(ozel).toHex() << ")\n";
    return 0;
  }
  err << "usage: kavlena-imzala anahtar KEYFILE | kavlena-imzala imzala KEYFILE VERSION FIRM FOLDER\n";
  return 2;
}
