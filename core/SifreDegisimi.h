#pragma once
// The password change: a customer changes the password of his terminal, a salesman his own.
// The window (TfrmUserPasswordChange) shows the first problem and focuses its field.
#include <QString>
#include <optional>

class TProgramUser;
namespace db {
class Connection;
}

class SifreDegisimi {
 public:
  enum Alan { EskiSifre, YeniSifre, SifreTekrari };
  struct Sorun {
    QString mesaj;
    Alan alan;
  };
  // The checks made before the server is asked, in order; the first failing one.
  static std::optional<Sorun> Dogrula(const QString& eski, const QString& yeni, const QString& tekrar);

  // Which account the change addresses: the customer's terminal password for user kinds 0, 3
  // and 4, the salesman's own password for every other kind. It is always the account that
  // logged in (TProgramUser::GirisKodu), also after a customer switched to a linked account.
  struct Hesap {
    bool cari = false;
    QString kod;
    int terminal = 0;  // customers only
  };
  static Hesap HesapBul(const TProgramUser& user);

  // Checks the old password against the stored digest and stores the new one. Returns the
  // problem "Eski şifreniz doğru değil..." when the old password does not match (nothing is
  // changed). Database errors reach the caller as db::DbError.
  static std::optional<Sorun> Degistir(db::Connection& connection, const TProgramUser& user, const QString& eski,
                                       const QString& yeni);

  // The password every account starts with; a login with it must change it at once.
  static constexpr const char* kIlkSifre = "qxv";
  static bool IlkSifreMi(const QString& sifre) { return sifre == QLatin1String(kIlkSifre); }

  static const QString kBos, kUyusmuyor, kAyni, kEskiYanlis, kBasarili, kZorunlu;
};
