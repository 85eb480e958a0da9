#pragma once
// The workstation profile: every installation is set up for one login mode, one terminal number
// and one user code. It is kept in the installation's Ayarlar.ini (KurulumAyarDosyasi), section
// "Istasyon":
//
//   [Istasyon]
//   GirisSekli=1          ; 0 salesman workstation, 1 customer workstation
//   Terminal=1            ; the customer's terminal (1 to 12); salesmen always log in on 1
//   KullaniciKodu=120.01.0001
//   DisIpServisi=         ; optional: address of the public-address echo service (empty: none)
//
// The environment variable KAVLENA_ISTASYON=musteri|plasiyer|destek selects one of the demo
// database's three workstations instead. Without a profile the demo database starts as the
// customer workstation; a real server needs the section, or the program cannot start.
#include <QString>
#include <optional>

struct IstasyonProfili {
  int GirisSekli = 1;  // 0 salesman, 1 customer
  int Terminal = 1;
  QString KullaniciKodu;
  bool demo = false;  // one of the demo workstations

  // The profile of this installation; nothing when there is none (or the file is unreadable:
  // that is reported once at start-up).
  // `demoVeritabani`: the program runs on the embedded demo database.
  static std::optional<IstasyonProfili> Oku(bool demoVeritabani);
  // The demo workstation named "musteri", "plasiyer" or "destek"; nothing for other names.
  static std::optional<IstasyonProfili> Demo(const QString& ad);

  // The demo database's workstations (its generator creates these logins).
  static constexpr const char* kDemoMusteri = "120.01.0001";
  static constexpr const char* kDemoPlasiyer = "PLS01";
  static constexpr const char* kDemoDestek = "DESTEK";

  static constexpr const char* kBolum = "Istasyon";

 private:
  static std::optional<IstasyonProfili> dosyadanOku(bool demoVeritabani);
};
