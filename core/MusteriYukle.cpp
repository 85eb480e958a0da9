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
  if (c.sepetAktif && c.sepetAktif()) {
    if (c.sepetAc) c.sepetAc();
  } else if (c.aramaKriteriVar && c.aramaKriteriVar()) {
    if (c.aramaYap) c.aramaYap();
  } else if (c.aramaTemizle) {
    c.aramaTemizle();
  }
}

void MusteriYukle(db::Connection& connection, TProgramUser& user, const QString& kod) {
  db::Query q(connection, sql::core::MusteriYukle);
  q.bind(QStringLiteral("cari_kod"), kod);
  q.open();
  const bool var = q.next();  // with no row every read below gives the empty value
  user.CariKodu = kod;
  user.Cariisim = var ? q.str(QStringLiteral("cari_isim")) : QString();
  user.CariAdres = var ? q.str(QStringLiteral("adres1")) : QString();
  user.CariIl = var ? q.str(QStringLiteral("il")) : QString();
  user.CariIlce = var ? q.str(QStringLiteral("ilce")) : QString();
  user.CariTel = var ? q.str(QStringLiteral("tel1")) : QString();
  user.Durumu = var ? q.str(QStringLiteral("cari_durumu")) : QString();
  user.AyniCari = var ? q.str(QStringLiteral("AYNICARI")) : QString();
  user.KargoLimitAktif = var && q.boolean(QStringLiteral("IS_KARGOLIMIT"));
  user.KosulKodu = var ? q.str(QStringLiteral("kosul_kodu")) : QString();
  CariBildirim& bildirim = CariBildirim::instance();
  emit bildirim.musteriYuklendi();
  bildirim.CalismaAlaniniYenile();
}

void MusteriYukle(const QString& kod) { MusteriYukle(App().data->dbSirket, *App().user, kod); }
