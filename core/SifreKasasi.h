#pragma once
// Where "Şifremi Hatırla" keeps the password: the operating system's credential store (Secret
// Service, Keychain, Credential Manager), never a file. Where no store answers, nothing is kept.
#include <QString>
#include <memory>

class SifreKasasi {
 public:
  virtual ~SifreKasasi() = default;
  // Whether a store answers at all (asked once; the answer is kept).
  virtual bool kullanilabilir() = 0;
  // The remembered password; empty when there is none or the store does not answer.
  virtual QString oku() = 0;
  // Keeps `sifre` (replacing the remembered one); false when the store refused.
  virtual bool yaz(const QString& sifre) = 0;
  // Forgets the remembered password.
  virtual void sil() = 0;

  // The store of the operating system for the installation whose settings file is `ayarDosyasi`
  // (copies of the program in other folders remember their own password).
  static std::unique_ptr<SifreKasasi> sistem(const QString& ayarDosyasi);
};
