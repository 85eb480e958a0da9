/*
 * Checks and applies a password change. Dogrula tests the three entered texts without asking the
 * server, HesapBul decides which account is addressed, and Degistir runs one update that matches
 * only when the stored digest equals the old password's digest. A wrong old password and a missing
 * account therefore both come back as kEskiYanlis.
 */
#include "core/SifreDegisimi.h"

#include "core/CoreSql.h"
#include "core/ProgramUser.h"
#include "core/db/DbError.h"
#include "core/db/Query.h"
#include "core/Utilities.h"

const QString SifreDegisimi::kBos = QStringLiteral("Şifre Boş Bırakılamaz");
const QString SifreDegisimi::kUyusmuyor = QStringLiteral("Şifreler Uyuşmuyor....");
const QString SifreDegisimi::kAyni = QStringLiteral("Aynı Şifreyi koyamazsınız. Farklı şifre yazınız...");
const QString SifreDegisimi::kEskiYanlis = QStringLiteral("Eski şifreniz doğru değil. Tekrar deneyiniz...");
const QString SifreDegisimi::kBasarili = QStringLiteral("Şifreniz başarıyla değiştirildi....");
const QString SifreDegisimi::kZorunlu = QStringLiteral("İlk şifreyi kesinlikle değiştirmeniz gerekiyor...");

std::optional<SifreDegisimi::Sorun> SifreDegisimi::Dogrula(const QString& eski, const QString& yeni,
                                                           const QString& tekrar) {
  // Empty fields are reported first, in field order; with eski "a", yeni "b" and tekrar "c" the
  // mismatch check answers kUyusmuyor on SifreTekrari before the old-equals-new check is reached.
  if (eski.isEmpty()) return Sorun{kBos, EskiSifre};
  if (yeni.isEmpty()) return Sorun{kBos, YeniSifre};
  if (tekrar.isEmpty()) return Sorun{kBos, SifreTekrari};
  if (tekrar != yeni) return Sorun{kUyusmuyor, SifreTekrari};
  if (eski == yeni) return Sorun{kAyni, YeniSifre};
  return std::nullopt;
}

SifreDegisimi::Hesap SifreDegisimi::HesapBul(const TProgramUser& user) {
  Hesap h;
  h.cari = user.KullaniciTipi == 0 || user.KullaniciTipi == 3 || user.KullaniciTipi == 4;
  if (h.cari) {
    h.kod = user.GirisKodu.isEmpty() ? user.CariKodu : user.GirisKodu;
    h.terminal = user.TerninalNo;
  } else {
    h.kod = user.GirisKodu.isEmpty() ? user.KullaniciKodu : user.GirisKodu;
  }
  return h;
}

std::optional<SifreDegisimi::Sorun> SifreDegisimi::Degistir(db::Connection& connection, const TProgramUser& user,
                                                            const QString& eski, const QString& yeni) {
  const Hesap h = HesapBul(user);
  // Each terminal 1 to 12 selects its own statement in CariSifreYaz by index terminal - 1; any
  // other number would fall outside that array, so it fails as a database error naming the column
  // it would need.
  if (h.cari && (h.terminal < 1 || h.terminal > 12))
    throw db::DbError(QStringLiteral("core.CariSifreYaz"), QStringLiteral("Invalid column name 'sifre%1'.").arg(h.terminal));
  db::Query yaz(connection, h.cari ? sql::core::CariSifreYaz[h.terminal - 1] : sql::core::PlasiyerSifreYaz);
  // Both passwords are bound as SifreOzeti digests, the form the server keeps, and the old one is
  // compared inside the statement itself.
  yaz.bind(QStringLiteral("sifre"), SifreOzeti(yeni)).bind(QStringLiteral("eski"), SifreOzeti(eski));
  yaz.bind(h.cari ? QStringLiteral("cari_kod") : QStringLiteral("kodu"), h.kod);
  // No row changed: the old password was wrong (or the account is gone); never report success.
  if (yaz.exec() != 1) return Sorun{kEskiYanlis, EskiSifre};
  return std::nullopt;
}
