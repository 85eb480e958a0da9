/*
 * Loads what the add-to-basket dialog shows about one product for the current customer into
 * TStokBilgi, together with the basket line already stored for it. SiparisEkleHazirla sets the
 * code and the calling place, then runs BilgiGetir, the product's warning, the pending-order
 * question and the zero-price refusal, in that order. SepetKotrol fills the basket fields on its
 * own. The last three functions each return a short text about the product's orders and other
 * baskets.
 */
#include "basket/StokBilgi.h"

#include "basket/BasketSql.h"
#include "core/ProgramUser.h"
#include "core/Properties.h"
#include "core/db/Query.h"
#include "ui/common/Prompter.h"

namespace {

// A number as the shortest decimal text (12, 2.5).
QString sayiMetni(double v) { return QString::number(v, 'g', 15); }

// The first column of the first row, or an invalid value when there is no row.
QVariant ilkDeger(db::Query& q) {
  // Opens the query itself, so callers only bind parameters before the call.
  q.open();
  if (!q.next()) return {};
  return q.rowSet()->value(0, 0);
}

}  // namespace

void TStokBilgi::urunAlanlariniBosalt() {
  // Clears only the product fields; StokKodu, GonderimYeri and the basket fields such as
  // SiparisMiktar keep their values.
  StokAdi.clear();
  ListeFiat = NetFiat = KdvliNetFiyat = 0;
  StokDurum.clear();
  StokDurum1.clear();
  StokDurum2.clear();
  FabrikaDurum = MinSiparis = Image = KoliAdedi = IskontoKisit = 0;
  Birim.clear();
  Uyari.clear();
}

bool TStokBilgi::BilgiGetir(db::Connection& conn, const QString& cariKodu) {
  db::Query q(conn, sql::basket::StokBilgiGetir);
  q.bind(QStringLiteral("STOK_KODU"), StokKodu);
  q.bind(QStringLiteral("CARIKOD"), cariKodu);
  q.open();
  // Emptied after the query opens but before the row is read, so a code with no row leaves zeros
  // and empty texts instead of the previous product's values.
  urunAlanlariniBosalt();
  if (!q.next()) return false;
  StokAdi = q.str(QStringLiteral("STOK_ADI"));
  ListeFiat = q.real(QStringLiteral("LISTE_FIAT"));
  NetFiat = q.real(QStringLiteral("NETMALIYET"));
  KdvliNetFiyat = q.real(QStringLiteral("KDVNETMALIYET"));
  StokDurum = q.str(QStringLiteral("STOK_DURUM"));
  StokDurum1 = q.str(QStringLiteral("STOK_DURUM1"));
  StokDurum2 = q.str(QStringLiteral("STOK_DURUM2"));
  FabrikaDurum = q.integer(QStringLiteral("TSTOKDURUM"));
  // The minimum order quantity comes from BR1_PAYDA and the pieces per case from BR2_PAYDA.
  MinSiparis = q.integer(QStringLiteral("BR1_PAYDA"));
  Image = q.integer(QStringLiteral("IMG"));
  KoliAdedi = q.integer(QStringLiteral("BR2_PAYDA"));
  Birim = q.str(QStringLiteral("OLCU_BR1"));
  IskontoKisit = q.integer(QStringLiteral("KISIT"));
  Uyari = q.str(QStringLiteral("UYARI"));
  return true;
}

void TStokBilgi::SepetKotrol(db::Connection& conn, const QString& cariKodu) {
  db::Query q(conn, sql::basket::SepetKontrol);
  q.bind(QStringLiteral("stok_kodu"), StokKodu);
  q.bind(QStringLiteral("cari_kodu"), cariKodu);
  q.open();
  // No line for this customer and product: the dialog starts a new one from zero quantity,
  // discount and special price.
  if (!q.next()) {
    Yeni = true;
    SiparisMiktar = CepIsk = OzelFiyat = 0;
    KayitNumarasi = 0;
    SatirNot.clear();
    return;
  }
  Yeni = false;
  SiparisMiktar = q.real(QStringLiteral("miktar"));
  CepIsk = q.real(QStringLiteral("cep_isk"));
  KayitNumarasi = q.integer(QStringLiteral("inckeyno"));
  SatirNot = q.str(QStringLiteral("sp_not"));
  OzelFiyat = q.real(QStringLiteral("OZELFIYAT"));
  // Only from the "liste" place is the user told who added the line and its quantity (for example
  // "12 adet") before he changes it.
  if (GonderimYeri == QLatin1String("liste"))
    MesajGoster(QStringLiteral("Bu ürün ") + q.str(QStringLiteral("kayit_id")) + QStringLiteral(" kullanıcı tarafından ") +
                    sayiMetni(SiparisMiktar) + QStringLiteral(" adet eklenmiş değiştirmek üzeresiniz.."),
                mtDikkat);
}

double TStokBilgi::SiparisKontrol(db::Connection& conn, const QString& sCariKod) const {
  db::Query q(conn, sql::basket::BekleyenSiparisMiktar);
  q.bind(QStringLiteral("STOKKODU"), StokKodu);
  q.bind(QStringLiteral("CARIKODU"), sCariKod);
  // The pending quantity is the first column of the first row; SiparisEkleHazirla asks its
  // question only when it is above zero.
  return db::value::real(ilkDeger(q));
}

bool SiparisEkleHazirla(db::Connection& conn, const TProgramUser& user, const TProperties& props, TStokBilgi& bilgi,
                        const QString& sStokkodu, const QString& sGonderimYeri) {
  bilgi.StokKodu = sStokkodu;
  bilgi.GonderimYeri = sGonderimYeri;
  if (!bilgi.BilgiGetir(conn, user.CariKodu)) {
    MesajGoster(QStringLiteral("Stok bilgisi bulunamadı : ") + sStokkodu, mtDikkat);
    return false;
  }
  // A warning made only of blanks is ignored; a real one needs a Yes to go on.
  if (!bilgi.Uyari.trimmed().isEmpty() && !OnayAl(bilgi.Uyari)) return false;
  if (props.SiparisUyarisi) {
    const double q = bilgi.SiparisKontrol(conn, user.CariKodu);
    if (q > 0 && !OnayAl(QStringLiteral("Bu stok daha önce sipariş geçilmiş ve bakiyede ") + sayiMetni(q) +
                         QStringLiteral(" adet bulunmakta. Tekrar sipariş geçmek istiyormusunuz...")))
      return false;
  }
  // An exact zero list price refuses; this is checked after the warning and pending-order
  // questions.
  if (bilgi.ListeFiat == 0) {
    MesajGoster(QStringLiteral("Fiyatı Sıfır olan ürün sipariş geçilemez. Bilgi almak için Telefonla arayınız."), mtDikkat);
    return false;
  }
  return true;
}

QString TedarikSiparisGetir(db::Connection& conn, const QString& stokKodu) {
  db::Query q(conn, sql::basket::TedarikSiparis);
  q.bind(QStringLiteral("STOKKODU"), stokKodu);
  q.open();
  // No row gives an empty text. Otherwise column 0 becomes an ISO day and column 1 a quantity in
  // shortest form, so 12 reads "12 Adet".
  if (!q.next()) return {};
  const auto rows = q.rowSet();
  // The server sends the date as a date (the in-process stand-in as its text): shown as the day.
  return QStringLiteral("Siparis Tarihi:") + db::value::date(rows->value(0, 0)).toString(Qt::ISODate) + QLatin1Char(' ') +
         sayiMetni(db::value::real(rows->value(0, 1))) + QStringLiteral(" Adet");
}

QString MusteriSiparisGetir(db::Connection& conn, const QString& stokKodu, bool plasiyer) {
  db::Query q(conn, sql::basket::MusteriSiparis);
  q.bind(QStringLiteral("STOKKODU"), stokKodu);
  // The query runs for every caller, but only a salesman with a row gets the text; everyone else
  // gets an empty string.
  const QVariant v = ilkDeger(q);
  if (!v.isValid() || !plasiyer) return {};
  return QStringLiteral("Müşteri Siparişi :") + sayiMetni(db::value::real(v)) + QStringLiteral(" Adet");
}

QString DigerSepetMiktarGetir(db::Connection& conn, const QString& stokKodu, const QString& cariKodu) {
  db::Query q(conn, sql::basket::StokDigerSepetMiktar);
  q.bind(QStringLiteral("STOKKODU"), stokKodu);
  q.bind(QStringLiteral("CARIKODU"), cariKodu);
  q.open();
  // No row gives the text "0", so a product in no other basket shows 0.
  if (!q.next()) return QStringLiteral("0");
  return db::value::str(q.rowSet()->value(0, 0));
}
