/*
 * Builds the table of lookup kinds once and assembles a lookup's search with its bound parameters.
 * Each kind row carries the caption, the source with its base condition, the return column, the
 * fields, the order, the focus field and the width. RehberSorgusu joins a select line, one
 * parameterised condition per filled find text, the caller's restriction and an optional ORDER BY
 * into a DinamikSorgu. The DinamikSorgu keeps the UTF-8 text alive for db::Statement.
 */
#include "ui/common/RehberTurleri.h"

#include "core/ProgramUser.h"
#include "core/db/Query.h"
#include "ui/common/CommonSql.h"
#include "core/Utilities.h"

namespace {

using K = grid::ColumnKind;

// Converts the table's UTF-8 literals to QString; the column kind defaults to text.
RehberAlani alan(const char* ad, const char* baslik, int genislik, K tur = K::Text) {
  return {QString::fromUtf8(ad), QString::fromUtf8(baslik), genislik, tur};
}

// The open-basket lookups of salesmen share their fields; only the widths differ.
QVector<RehberAlani> plasiyerSepetAlanlari(std::initializer_list<int> w) {
  // Widths are read by position, so the list needs seven numbers: the first goes to cari_kodu and
  // the seventh to TUTAR.
  const int* g = w.begin();
  return {alan("cari_kodu", "Cari Kod", g[0]), alan("cari_isim", "Cari İsim", g[1]), alan("ilce", "ilçe", g[2]),
          alan("il", "İl", g[3]),          alan("PLASIYER_KODU", "Pls Kodu", g[4]),
          alan("KALEMADET", "Adedi", g[5], K::Quantity), alan("TUTAR", "Tutarı", g[6], K::Money)};
}

QVector<RehberAlani> stokAlanlari() {
  return {alan("stok_kodu", "Stok Kodu", 80), alan("stok_adi", "Stok Adı", 200), alan("grup_kodu", "Grup Kodu", 80),
          alan("kod_1", "Kod 1", 80), alan("kod_2", "Kod 2", 80)};
}

QVector<RehberTuru> turler() {
  auto tur = [](TRehberListType t, const char* baslik, const char* kaynak, const char* donus,
                QVector<RehberAlani> alanlar, const char* sira, const char* odak, int genislik) {
    return RehberTuru{t, QString::fromUtf8(baslik), QString::fromUtf8(kaynak), QString::fromUtf8(donus),
                      std::move(alanlar), QString::fromUtf8(sira), QString::fromUtf8(odak), genislik};
  };
  // The equivalent-group kind shows the five stock fields plus MUADIL_GRUP as a sixth, integer
  // column.
  QVector<RehberAlani> muadil = stokAlanlari();
  muadil << alan("MUADIL_GRUP", "Muadil Grup", 80, K::Integer);
  // Rows must stay in the enum's order, since RehberTuruBilgisi indexes this vector by the enum's
  // value.
  return {
      tur(rbCari, "Cari Rehber", "VW_CARIBAKIYE where 1=1", "cari_kod",
          {alan("cari_kod", "Cari Kodu", 120), alan("cari_isim", "Cari İsim", 200), alan("tel1", "Telefon", 80),
           alan("il", "İl", 80), alan("ilce", "İlçe", 80), alan("BAKIYE_R", "Bakiye", 100, K::Money),
           alan("PLASIYER_KODU", "Pls Kodu", 60), alan("Kosul_Kodu", "Koşul Kodu", 60), alan("GRUBU", "Grup Kodu", 60)},
          "cari_kod", "cari_isim", 1080),
      tur(rbStok, "Stok Rehber", "vw_liste where 1=1", "stok_kodu", stokAlanlari(), "stok_kodu", "", 800),
      tur(rbPlsAcikSepet, "Plasiyer Açık Sepet Rehberi", "vw_pls_aciksepet where 1=1", "cari_kodu",
          plasiyerSepetAlanlari({100, 400, 100, 100, 40, 40, 60}), "cari_kodu", "", 1100),
      tur(rbTumAcikSepet, "Tüm Plasiyer Açık Sepet Rehberi", "vw_pls_aciksepet where 1=1", "cari_kodu",
          plasiyerSepetAlanlari({80, 300, 100, 100, 40, 40, 60}), "cari_kodu", "", 950),
      tur(rbMusteriAcikSepet, "Tüm Açık Sepet Rehberi", "vw_musteri_aciksepet where 1=1", "cari_kodu",
          {alan("cari_kodu", "Cari Kod", 80), alan("cari_isim", "Cari İsim", 300), alan("ilce", "ilçe", 100),
           alan("il", "İl", 100), alan("PLASIYER_KODU", "Pls Kodu", 60), alan("GRUBU", "Grup Kodu", 60),
           alan("KAYITTARIH", "Son Ekleme", 80, K::Date), alan("KALEMADET", "Adedi", 40, K::Quantity),
           alan("TUTAR", "Tutarı", 70, K::Money)},
          "cari_kodu", "", 1120),
      tur(rbBekleyenSip, "Bekleyen Sipariş Rehberi", "VW_SIPARIS_TESLIM where 1=1", "sipno",
          {alan("sipno", "Sipariş No", 120), alan("cari_kod", "Cari Kodu", 100), alan("cari_isim", "Cari İsim", 220),
           alan("Tarih", "Tarih", 100, K::Date)},
          "TARIH DESC", "Tarih", 700),
      tur(rbMusteriSiparis, "Müşteri Sipariş Rehberi", "VW_MUSTERI_SIPARIS where 1=1", "FATIRS_NO",
          {alan("FATIRS_NO", "Sipariş No", 120), alan("CARI_KOD", "Cari Kodu", 100), alan("CARI_ISIM", "Cari İsim", 220),
           alan("TARIH", "Tarih", 100, K::Date)},
          "TARIH DESC", "TARIH", 700),
      tur(rbMuadil, "Muadil Rehberi", "vw_liste where 1=1", "MUADIL_GRUP", muadil, "MUADIL_GRUP", "stok_adi", 800),
      tur(rbTamamlayici, "Tamamlayıcı Rehberi", "TB_TAMAMLAYICI_URUN WHERE 1=1", "TAMAMLAYICI_ID",
          {alan("TAMAMLAYICI_ID", "Tamamlayıcı ID", 100, K::Integer), alan("ACIKLAMA", "Tamamlayıcı Grubu", 300)},
          "TAMAMLAYICI_ID", "ACIKLAMA", 500),
      tur(rbMusteri, "Cari Rehber", "VW_CARI where 1=1", "cari_kod",
          {alan("cari_kod", "Cari Kodu", 80), alan("cari_isim", "Cari İsim", 200), alan("KOSUL_KODU", "Koşul Kodu", 80)},
          "cari_kod", "cari_isim", 580),
      tur(rbMarka, "Marka Rehberi", "VW_MARKA where 1=1", "MARKA", {alan("MARKA", "MARKA", 300)}, "", "MARKA", 700),
  };
}

}  // namespace

const QVector<RehberTuru>& RehberTurleri() {
  // Built on first use; a function-local static is initialised only once.
  static const QVector<RehberTuru> tablo = turler();
  return tablo;
}

// Takes the row at the enum's numeric value; for example, rbMuadil (7) gives the eighth row.
const RehberTuru& RehberTuruBilgisi(TRehberListType tur) { return RehberTurleri().at(int(tur)); }

QString IcerirDeseni(const QString& yazilan) {
  return QLatin1Char('%') + TrHarfCevir(yazilan) + QLatin1Char('%');
}

DinamikSorgu::DinamikSorgu(const char* ad, const QString& metin, const QString& standin)
    : m_ad(ad), m_sql(metin.toUtf8()), m_standin(standin.toUtf8()) {}

db::Statement DinamikSorgu::statement() const {
  return {m_ad.constData(), m_sql.constData(), m_standin.isEmpty() ? nullptr : m_standin.constData()};
}

void DinamikSorgu::parametreleriBagla(db::Query& q) const {
  for (auto it = parametreler.cbegin(); it != parametreler.cend(); ++it) q.bind(it.key(), it.value());
}

DinamikSorgu RehberSorgusu(const QString& kaynak, const QStringList& alanlar, const QStringList& bulMetinleri,
                           const QString& siraAlani, const RehberKisiti& kisit) {
  using namespace sql::common;
  QStringList satirlar;
  satirlar << QLatin1String(RehberSelect) + alanlar.join(QLatin1Char(',')) + QLatin1String(RehberFrom) + kaynak;
  // Starts from the restriction's parameters; a find parameter with the same name replaces one of
  // them.
  QVariantMap parametreler = kisit.parametreler;
  // Only as many pairs as the shorter list holds are used.
  for (int i = 0; i < alanlar.size() && i < bulMetinleri.size(); ++i) {
    if (bulMetinleri[i].isEmpty()) continue;
    // The name follows the field's position, not the count of filled boxes: with the second and
    // fourth boxes filled, the parameters are F1 and F3.
    const QString ad = QLatin1Char('F') + QString::number(i);
    satirlar << QLatin1String(RehberBulKosuluBas) + alanlar[i] + QLatin1String(RehberBulKosuluOrta) + ad +
                    QLatin1String(RehberBulKosuluSon);
    // The typed text is only bound as a value; it is never put into the statement text.
    parametreler.insert(ad, IcerirDeseni(bulMetinleri[i]));
  }
  const QString kisitMetni = KisitMetni(kisit.satirlar);
  if (!kisitMetni.isEmpty()) satirlar << kisitMetni;
  if (!siraAlani.isEmpty()) satirlar << QLatin1String(RehberSira) + siraAlani;
  // Lines are joined with line breaks; for example, the select line, two find conditions and an
  // ORDER BY line give a four-line text.
  DinamikSorgu s("common.Rehber", satirlar.join(QLatin1Char('\n')));
  s.parametreler = parametreler;
  return s;
}
