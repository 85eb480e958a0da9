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
  if (h.cari) {
    if (h.terminal < 1 || h.terminal > 12)
      throw db::DbError(QStringLiteral("core.CariSifreOku"),
                        QStringLiteral("Invalid column name 'sifre%1'.").arg(h.terminal));
    db::Query oku(connection, sql::core::CariSifreOku);
    oku.bind(QStringLiteral("cari_kod"), h.kod);
    oku.open();
    oku.next();
    if (oku.str(QStringLiteral("sifre%1").arg(h.terminal)) != SifreOzeti(eski)) return Sorun{kEskiYanlis, EskiSifre};
    db::Query yaz(connection, sql::core::CariSifreYaz[h.terminal - 1]);
    yaz.bind(QStringLiteral("sifre"), SifreOzeti(yeni)).bind(QStringLiteral("cari_kod"), h.kod);
    yaz.exec();
  } else {
    db::Query oku(connection, sql::core::PlasiyerSifreOku);
    oku.bind(QStringLiteral("kodu"), h.kod);
    oku.open();
    oku.next();
    if (oku.str(QStringLiteral("sifre")) != SifreOzeti(eski)) return Sorun{kEskiYanlis, EskiSifre};
    db::Query yaz(connection, sql::core::PlasiyerSifreYaz);
    yaz.bind(QStringLiteral("sifre"), SifreOzeti(yeni)).bind(QStringLiteral("kodu"), h.kod);
    yaz.exec();
  }
  return std::nullopt;
}
