/*
 * Keeps the fixed table of column settings and the functions that read, apply and write them.
 * kolonAyarTanimlari pairs each stored column name with its caption in the settings window and
 * with the grid fields or controls it drives. kolonAyarlariniOku loads a user's row into a
 * KolonAyari keyed by lower-case names. kolonAyarlariniUygula and sepetKolonAyarlariniUygula turn
 * that into visibility, locks and a caption on a KolonHedefi. kolonAyarlariniKaydet binds every
 * table entry back. Salesmen and customers use separate statements, chosen by isSalesman and keyed
 * by the user code or the customer code.
 */
#include "catalogue/KolonAyarlari.h"

#include "catalogue/CatalogueSql.h"
#include "core/ProgramUser.h"
#include "core/Properties.h"
#include "core/db/Query.h"

namespace katalog {

// Built on the first call and returned by reference. Its order fixes the row order in the settings
// window, and the kolon strings also serve as the column and parameter names when reading and
// saving.
const QVector<KolonAyarTanimi>& kolonAyarTanimlari() {
  static const QVector<KolonAyarTanimi> k{
      {"kl_resim", "Resim", {"IMG", "STOK_IMG"}},
      {"kl_stok_kodu", "Stok Kodu", {"stok_kodu"}},
      {"kl_stok_adi", "Ürün Adı", {"stok_adi"}},
      {"kl_marka", "Marka", {"Marka"}},
      {"kl_arac", "Araç", {"arac_marka"}},
      {"kl_ureticikodu", "Üretici Kodu", {"uretici_kodu"}},
      {"kl_muadil", "Muadil", {"muadil"}},
      {"kl_stoknot", "Stok Not", {"STOKNOT"}},
      {"kl_tamamlayici", "Tamamlayıcı ", {"tamamlayici"}},
      {"kl_birim", "Birim", {"olcu_br1"}},
      {"kl_min_siparisadet", "Min Sip. Adet", {"br1_payda"}},
      {"KL_KOLIADEDI", "Koli Adet", {"br2_payda"}},
      {"kl_stok_durumu", "Stok Durumu", {"stok_durum"}},
      {"kl_TedarikciDurum", "", {"TSTOKDURUM"}},
      {"kl_bakiye", "Bakiye", {"stok_bakiye"}},
      {"kl_kampanya", "Kampanya", {"KAMPANYA"}},
      {"kl_liste_fiyati", "Liste Fiyatı", {"LISTE_FIAT"}},
      {"kl_kampanya_fiyati", "Kampanya Fiyatı", {"KAMPANYA_FIAT"}},
      {"kl_dovizfiat", "Döviz Fiyatı", {"DOV_FIAT"}},
      {"kl_doviztipi", "Döviz Tipi", {"DOVIZ_ACIKLAMA"}},
      {"kl_isk1", "", {"oran1", "lblIsk1", "edtIsk1"}, 1},
      {"kl_isk2", "", {"oran2", "lblIsk2", "edtIsk2"}, 2},
      {"kl_isk3", "", {"oran3", "lblIsk3", "edtIsk3"}, 3},
      {"kl_isk4", "", {"oran4", "lblIsk4", "edtIsk4"}, 4},
      {"kl_isk5", "", {"ORAN5", "lblIsk5", "edtIsk5"}, 5},
      {"kl_isk6", "", {"ORAN6", "lblIsk6", "edtIsk6"}, 6},
      {"kl_isk7", "", {"ORAN7", "lblIsk7", "edtIsk7"}, 7},
      {"kl_net_maliyet", "Net Maliyet", {"netmaliyet"}},
      {"kl_kdv_dahil_net_maliyet", "KDV Dahil Net Maliyet", {"KDVNETMALIYET"}},
      {"kl_sizin_fiyatiniz", "Sizin Fiyatınız", {"sizin_fiat"}},
      {"kl_isk_fiat", "İsk. Fiyat", {"ISKFIAT"}},
      {"kl_rafkodu", "Raf Kodu", {"raf_kodu"}},
  };
  return k;
}

KolonAyari kolonAyarlariniOku(db::Connection& conn, const TProgramUser& user) {
  const bool plasiyer = user.isSalesman();
  // isSalesman chooses both the statement and the code bound to KOD, the same pairing
  // kolonAyarlariniKaydet uses.
  db::Query q(conn, plasiyer ? sql::catalogue::KolonAyarPlasiyer : sql::catalogue::KolonAyarCari);
  q.bind(QStringLiteral("KOD"), plasiyer ? user.KullaniciKodu : user.CariKodu);
  q.open();
  KolonAyari a;
  // With no row, satirVar stays false and deger stays empty, so every degerOf reads 0 and every
  // column counts as hidden.
  if (!q.next()) return a;
  a.satirVar = true;
  a.baslik = q.str(QStringLiteral("kl_baslik"));
  a.carpan = q.real(QStringLiteral("kl_carpan"));
  a.iskCarpan = q.real(QStringLiteral("kl_iskcarpan"));
  for (const KolonAyarTanimi& t : kolonAyarTanimlari())
    a.deger.insert(QString::fromLatin1(t.kolon).toLower(), q.integer(QString::fromLatin1(t.kolon)));
  return a;
}

void kolonAyarlariniUygula(const KolonAyari& ayar, const TProperties& props, KolonHedefi& hedef) {
  // Locked means a stored 2; gosterilir already treats such names as hidden, and they are also
  // passed to kilitle.
  auto kilitli = [&ayar](const char* kolon) { return ayar.degerOf(QString::fromLatin1(kolon)) == 2; };
  for (const KolonAyarTanimi& t : kolonAyarTanimlari()) {
    const bool goster = ayar.gosterilir(QString::fromLatin1(t.kolon));
    // One setting can drive several names: kl_isk1 shows or hides the oran1 column together with
    // the lblIsk1 and edtIsk1 controls.
    for (const QString& ad : t.surdugu) {
      hedef.gorunur(ad, goster);
      if (kilitli(t.kolon)) hedef.kilitle(ad);
    }
  }
  // The further warehouses follow the first one's setting, as far as the option lets them; a
  // warehouse the firm does not have is not offered at all.
  const bool durum = ayar.gosterilir(QStringLiteral("kl_stok_durumu"));
  const bool bakiye = ayar.gosterilir(QStringLiteral("kl_bakiye"));
  const struct {
    const char* ad;
    const char* kolon;
    bool var;
  } depolar[] = {{"stok_durum1", "kl_stok_durumu", props.StokDurum > 1},
                 {"stok_durum2", "kl_stok_durumu", props.StokDurum == 3},
                 {"stok_bakiye1", "kl_bakiye", props.StokDurum > 1},
                 {"stok_bakiye2", "kl_bakiye", props.StokDurum == 3}};
  for (const auto& d : depolar) {
    // Each entry names one of two settings, so this comparison picks the bakiye or durum flag read
    // above.
    const bool ayarli = QLatin1String(d.kolon) == QLatin1String("kl_bakiye") ? bakiye : durum;
    hedef.gorunur(QLatin1String(d.ad), ayarli && d.var);
    if (!d.var || kilitli(d.kolon)) hedef.kilitle(QLatin1String(d.ad));
  }
  // An empty stored caption leaves the sale price column's caption unchanged.
  if (!ayar.baslik.isEmpty()) hedef.baslik(QStringLiteral("sizin_fiat"), ayar.baslik);
  // grup(1) checks kl_isk1 to kl_isk3 and grup(4) checks kl_isk4 to kl_isk6; a panel is shown when
  // any of its three discounts is shown, and kl_isk7 belongs to neither.
  auto grup = [&](int ilk) {
    for (int i = ilk; i < ilk + 3; ++i)
      if (ayar.gosterilir(QStringLiteral("kl_isk%1").arg(i))) return true;
    return false;
  };
  hedef.gorunur(QStringLiteral("pnlIsk123"), grup(1));
  hedef.gorunur(QStringLiteral("pnlIsk456"), grup(4));
  // The point columns follow the program options alone, not the user's row, and are locked
  // whenever their option is off.
  hedef.gorunur(QStringLiteral("STOKPUAN"), props.PuanUygulamasi);
  hedef.gorunur(QStringLiteral("STOKPUANDEGER"), props.PuanDeger);
  if (!props.PuanUygulamasi) hedef.kilitle(QStringLiteral("STOKPUAN"));
  if (!props.PuanDeger) hedef.kilitle(QStringLiteral("STOKPUANDEGER"));
}

void sepetKolonAyarlariniUygula(const KolonAyari& ayar, const TProperties& props, KolonHedefi& hedef) {
  // The basket grid uses its own field names (STOK_BAKIYE, Liste_fiat, ORAN1), hence this separate
  // map; only the settings listed here affect the basket.
  static const struct {
    const char* kolon;
    QStringList alanlar;
  } kSepet[] = {
      {"kl_ureticikodu", {"uretici_kodu"}},  {"kl_birim", {"olcu_br1"}},
      {"kl_stok_durumu", {"stok_durum"}},    {"kl_TedarikciDurum", {"TSTOKDURUM"}},
      {"kl_bakiye", {"STOK_BAKIYE"}},        {"kl_liste_fiyati", {"Liste_fiat"}},
      {"kl_isk1", {"ORAN1"}},                {"kl_isk2", {"ORAN2"}},
      {"kl_isk3", {"ORAN3"}},                {"kl_isk4", {"ORAN4"}},
      {"kl_isk5", {"ORAN5"}},                {"kl_isk6", {"ORAN6"}},
      {"kl_isk7", {"ORAN7"}},                {"kl_net_maliyet", {"NETMALIYET"}},
      {"kl_kdv_dahil_net_maliyet", {"KDVNETMALIYET", "KDVLINETTOPLAM"}},
      {"kl_rafkodu", {"raf_kodu"}},
  };
  auto kilitli = [&ayar](const char* kolon) { return ayar.degerOf(QString::fromLatin1(kolon)) == 2; };
  for (const auto& t : kSepet)
    for (const QString& alan : t.alanlar) {
      hedef.gorunur(alan, ayar.gosterilir(QString::fromLatin1(t.kolon)));
      if (kilitli(t.kolon)) hedef.kilitle(alan);
    }
  const bool durum = ayar.gosterilir(QStringLiteral("kl_stok_durumu"));
  const bool bakiye = ayar.gosterilir(QStringLiteral("kl_bakiye"));
  // Same warehouse rule as the stock list: bakiyeMi picks the setting, and var comes from the
  // StokDurum option.
  const struct {
    const char* alan;
    bool bakiyeMi;
    bool var;
  } depolar[] = {{"stok_durum1", false, props.StokDurum > 1},
                 {"stok_durum2", false, props.StokDurum == 3},
                 {"STOK_BAKIYE1", true, props.StokDurum > 1},
                 {"STOK_BAKIYE2", true, props.StokDurum == 3}};
  for (const auto& d : depolar) {
    hedef.gorunur(QLatin1String(d.alan), (d.bakiyeMi ? bakiye : durum) && d.var);
    if (!d.var || kilitli(d.bakiyeMi ? "kl_bakiye" : "kl_stok_durumu")) hedef.kilitle(QLatin1String(d.alan));
  }
}

void kolonAyarlariniKaydet(db::Connection& conn, const TProgramUser& user, const KolonAyari& ayar) {
  const bool plasiyer = user.isSalesman();
  // The values are bound under the table's column names, the same names kolonAyarlariniOku reads.
  db::Query q(conn, plasiyer ? sql::catalogue::KolonAyarKaydetPlasiyer : sql::catalogue::KolonAyarKaydetCari);
  q.bind(QStringLiteral("kl_baslik"), ayar.baslik);
  q.bind(QStringLiteral("kl_carpan"), ayar.carpan);
  q.bind(QStringLiteral("kl_iskcarpan"), ayar.iskCarpan);
  for (const KolonAyarTanimi& t : kolonAyarTanimlari())
    q.bind(QString::fromLatin1(t.kolon), ayar.degerOf(QString::fromLatin1(t.kolon)));
  q.bind(QStringLiteral("kod"), plasiyer ? user.KullaniciKodu : user.CariKodu);
  q.exec();
}

}  // namespace katalog
