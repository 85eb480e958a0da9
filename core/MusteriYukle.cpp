#include "core/MusteriYukle.h"

#include "core/AppContext.h"
#include "core/CoreSql.h"
#include "core/DataListeModul.h"
#include "core/ProgramUser.h"
#include "core/db/Query.h"

CariBildirim& CariBildirim::instance() {
  static CariBildirim bildirim;
  return bildirim;
}

void CariBildirim::CalismaAlaniniYenile() {
  const CalismaAlani& c = calismaAlani;
  if (c.sepetAktif && c.sepetAktif() && c.sepetAc) c.sepetAc();
  // The stock list follows the customer even behind the basket: its prices, discounts and basket
  // marks are the customer's.
  if (c.aramaKriteriVar && c.aramaKriteriVar()) {
    if (c.aramaYap) c.aramaYap();
  } else if (c.aramaTemizle) {
    c.aramaTemizle();
  }
}

void MusteriYukle(db::Connection& connection, TProgramUser& user, const QString& kod) {
  db::Query q(connection, sql::core::MusteriYukle);
  q.bind(QStringLiteral("cari_kod"), kod);
  q.open();
  q.next();  // a code the server does not know: every read below gives the empty value
  user.CariKodu = kod;
  user.Cariisim = q.str(QStringLiteral("cari_isim"));
  user.CariAdres = q.str(QStringLiteral("adres1"));
  user.CariIl = q.str(QStringLiteral("il"));
  user.CariIlce = q.str(QStringLiteral("ilce"));
  user.CariTel = q.str(QStringLiteral("tel1"));
  user.Durumu = q.str(QStringLiteral("cari_durumu"));
  user.AyniCari = q.str(QStringLiteral("AYNICARI"));
  user.KargoLimitAktif = q.boolean(QStringLiteral("IS_KARGOLIMIT"));
  user.KosulKodu = q.str(QStringLiteral("kosul_kodu"));
  CariBildirim& bildirim = CariBildirim::instance();
  emit bildirim.musteriYuklendi();
  bildirim.CalismaAlaniniYenile();
}

void MusteriYukle(const QString& kod) { MusteriYukle(App().data->dbSirket, *App().user, kod); }
