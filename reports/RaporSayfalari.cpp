/*
 * Builds every report list on the stock, salesman and sales-support pages from ListPageSpec
 * entries: columns, parameters read at load time, a guard on the range boxes, and an optional
 * detail grid and chart. Range and chooser boxes are created before their page and queued. ekle
 * then moves them into the toolbar of the page it makes next, so a page's boxes must be created
 * between the previous ekle and its own. After login, girisSonrasi resets the ranges, export
 * actions and salesman choosers. Clicks on rows reach other features only through hooks that may
 * still be empty.
 */
#include "reports/RaporSayfalari.h"

#include "catalogue/StokListesi.h"
#include "core/AppContext.h"
#include "core/ProgramUser.h"
#include "reports/RaporKurallari.h"
#include "reports/RaporSql.h"
#include "ui/common/Formats.h"
#include "ui/common/grid/Grid.h"

#include <QAction>
#include <QComboBox>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

using K = grid::ColumnKind;
using grid::GridColumn;
using grid::SumKind;
// The display mask shared by every money column made by para.
const QString kPara = QString::fromLatin1(fmt::kMoneyMask);
// The footer text of the summed money columns.
const QString kToplam = QStringLiteral("Toplam #,###.##");

// Field names are taken as Latin-1 and captions as UTF-8, since the captions carry Turkish
// letters.
GridColumn metin(const char* f, const char* c, int w) { return {QString::fromLatin1(f), QString::fromUtf8(c), w}; }
GridColumn para(const char* f, const char* c, int w) {
  return GridColumn{QString::fromLatin1(f), QString::fromUtf8(c), w, K::Money}.withFormat(kPara);
}
GridColumn miktar(const char* f, const char* c, int w) {
  return GridColumn{QString::fromLatin1(f), QString::fromUtf8(c), w, K::Quantity};
}
GridColumn tarihKolonu(const char* f, const char* c, int w) { return {QString::fromLatin1(f), QString::fromUtf8(c), w, K::Date}; }

// The picture column: the code "1" in IMG shows the catalogue icon, and urunCiftTiklama opens the
// picture only for that code.
GridColumn resim() {
  return GridColumn{QStringLiteral("IMG"), QStringLiteral("Resim"), 42, K::IconByCode}.withIcons(
      {{QStringLiteral("1"), {katalog::katalogSimgesi(18), {}}}});
}
// A stock status column with an icon and a description for each status code the catalogue lists.
GridColumn stokDurum(const char* f, const char* c) {
  grid::IconMap durum;
  for (const katalog::StokDurumKodu& d : katalog::stokDurumKodlari())
    durum.insert(QLatin1String(d.kod), {katalog::katalogSimgesi(d.resim), QString::fromUtf8(d.aciklama)});
  return GridColumn{QString::fromLatin1(f), QString::fromUtf8(c), 110, K::IconByCode}.withIcons(durum);
}

// The product columns the stock lists share, in their order; `araya` goes after the maker's code.
QVector<GridColumn> urunKolonlari(QVector<GridColumn> once, QVector<GridColumn> araya, bool muadil,
                                  const char* ureticiAlani = "uretici_kodu") {
  // Example for today's receipts: IMG, stok_kodu, stok_adi, uretici_kodu, the hidden STHAR_GCMIK,
  // muadil, then from urunSonu stok_durum, marka, arac_marka and LISTE_FIAT.
  QVector<GridColumn> k{resim()};
  k << once;
  k << metin("stok_kodu", "Stok Kodu", 110) << metin("stok_adi", "Ürün Adı", 220)
    << metin(ureticiAlani, "Üretici Kodu", 110);
  k << araya;
  // urunCiftTiklama reads this column to open the equivalents of the two movement lists.
  if (muadil) k << GridColumn{QStringLiteral("muadil"), QStringLiteral("Muadil"), 60, K::Integer};
  return k;
}
// The tail of a product list: status when durum is set, brand, vehicle brand when arac is set, any
// extra price columns, and the list price always last.
QVector<GridColumn> urunSonu(bool durum, bool arac, QVector<GridColumn> fiyatOnce = {}) {
  QVector<GridColumn> k;
  if (durum) k << stokDurum("stok_durum", "Stok Durum");
  k << metin("marka", "Marka", 100);
  if (arac) k << metin("arac_marka", "Araç", 100);
  k << fiyatOnce << para("LISTE_FIAT", "Liste Fiyatı ", 90);
  return k;
}

// A bar chart of the ten top brands by the given amount field.
ListChartSpec markaGrafigi(const char* alan, const char* baslik) {
  ListChartSpec g;
  g.kind = ListChartSpec::Kind::Bars;
  g.title = QString::fromUtf8(baslik);
  g.labelField = QStringLiteral("marka");
  g.valueFields = {QString::fromLatin1(alan)};
  g.seriesNames = {QString::fromUtf8(baslik)};
  g.topN = 10;
  return g;
}

// A line chart of one amount over a date field, grouped by month when aylik is set.
ListChartSpec zamanGrafigi(const char* tarihAlani, const char* alan, const char* baslik, bool aylik) {
  ListChartSpec g;
  g.kind = ListChartSpec::Kind::Line;
  g.title = QString::fromUtf8(baslik);
  g.labelField = QString::fromLatin1(tarihAlani);
  g.valueFields = {QString::fromLatin1(alan)};
  g.seriesNames = {QString::fromUtf8(baslik)};
  g.byMonth = aylik;
  return g;
}

// These columns are shared by the user's own bonus list and the all-salesmen list, so
// primCiftTiklama reads BELGE_NO, CARI_KOD, TARIH and CARI_ISIM from either one.
QVector<GridColumn> primKolonlari() {
  QVector<GridColumn> k{metin("TIPI", "Tipi", 100),         metin("BELGE_NO", "Belge No", 100),
                        tarihKolonu("TARIH", "Tarih", 100),       tarihKolonu("VADE_TARIHI", "Vade", 100),
                        metin("CARI_KOD", "Cari Kod", 100), metin("CARI_ISIM", "Cari İsim", 250),
                        metin("ACIKLAMA", "Açıklama", 150), para("TUTAR", "Tutar", 100).sumBy(SumKind::Sum, kToplam),
                        para("PRIM", "Prim", 100).sumBy(SumKind::Sum, kToplam)};
  return k;
}

}  // namespace

TRaporSayfalari::TRaporSayfalari(db::Connection& conn, TProgramUser& user, const RaporSekmeleri& s, QObject* parent)
    : QObject(parent), m_conn(conn), m_user(user), m_s(s) {
  // Each parameter is a function called at load time, so it binds the user's customer code as it
  // is then, not as it was at construction.
  auto cari = [this] { return QVariant(m_user.CariKodu); };
  // An empty salesman code binds NULL rather than empty text.
  auto kisit = [this] {
    return m_user.CariPlasiyerKodu.isEmpty() ? QVariant() : QVariant(m_user.CariPlasiyerKodu);
  };
  // Used as a load condition, so the login state is read when a list wants to load, not when it is
  // built.
  auto girisli = [] { return App().GirisBasarili; };
  // Returns a reader of the box, called at each load, so a list uses the dates showing when the
  // user asks for it.
  auto deger = [](QDateEdit* d) { return [d] { return QVariant(d->date()); }; };
  // Months bind the item data 1..12, not the shown name.
  auto ayDegeri = [](QComboBox* c) { return [c] { return c->currentData(); }; };

  // ---------------------------------------------------------------- stock page
  if (s.pgcStok) {
    {
      // The spec fields in order are grid name, statement, parameters and columns; the empty ones
      // are filled below.
      ListPageSpec sp{QStringLiteral("grdBugunGiren"), sql::rapor::BugunGiren, {}, {}};
      // The balance column starts hidden, and girisSonrasi shows it when the bugunGirenBakiye flag
      // allows.
      sp.columns = urunKolonlari({}, {miktar("STHAR_GCMIK", "Bakiye", 70).hidden()}, true) + urunSonu(true, true);
      // Boxes created here are queued for the toolbar of the next ekle, which is this page's.
      QDateEdit* ilk = tarih(QStringLiteral("edtBugunGirenIlk"), QStringLiteral("Başlangıç Tarihi"));
      QDateEdit* son = tarih(QStringLiteral("edtBugunGirenSon"), QStringLiteral("Bitiş Tarihi"));
      sp.params = {{QStringLiteral("CARIKOD"), cari}, {QStringLiteral("ILK"), deger(ilk)}, {QStringLiteral("SON"), deger(son)}};
      // At most 10 days between start and end: 1 to 11 March passes, and 1 to 12 March is refused.
      sp.guard = [ilk, son] { return rapor::TarihAraligiKontrol(ilk->date(), son->date(), 10); };
      ListPage* l = ekle(s.tabBugunGiren, sp);
      urunListesi(l, true, true);
    }
    {
      // The outgoing list has no designer tab. It is inserted right after today's receipts, which
      // is why the stock page needs tabBugunGiren.
      auto* tab = new QWidget;
      tab->setObjectName(QStringLiteral("tabBugunCikan"));
      s.pgcStok->insertTab(s.pgcStok->indexOf(s.tabBugunGiren) + 1, tab, QStringLiteral("Bugün Çıkanlar"));
      ListPageSpec sp{QStringLiteral("grdBugunCikan"), sql::rapor::BugunCikan, {}, {}};
      sp.columns = urunKolonlari({tarihKolonu("STHAR_TARIH", "Tarih", 80)}, {miktar("STHAR_GCMIK", "Miktar", 60)}, true) +
                   urunSonu(true, true);
      QDateEdit* ilk = tarih(QStringLiteral("edtBugunCikanIlk"), QStringLiteral("Başlangıç Tarihi"));
      QDateEdit* son = tarih(QStringLiteral("edtBugunCikanSon"), QStringLiteral("Bitiş Tarihi"));
      sp.params = {{QStringLiteral("CARIKOD"), cari}, {QStringLiteral("ILK"), deger(ilk)}, {QStringLiteral("SON"), deger(son)}};
      // Outgoing movements allow up to 30 days.
      sp.guard = [ilk, son] { return rapor::TarihAraligiKontrol(ilk->date(), son->date(), 30); };
      ListPage* l = ekle(tab, sp);
      urunListesi(l, true, true);
    }
    {
      // This statement names the maker's code field in upper case, so urunKolonlari is given that
      // name.
      ListPageSpec sp{QStringLiteral("grdEnCokSatan"), sql::rapor::CokSatan, {{QStringLiteral("CARIKOD"), cari}},
                      urunKolonlari({}, {}, false, "URETICI_KODU") + urunSonu(true, true)};
      // This list loads only after a successful login.
      sp.canLoad = girisli;
      // Enter does nothing on this list, and no equivalents column is added.
      urunListesi(ekle(s.tabEnCokSatan, sp), true, false);
    }
    {
      ListPageSpec sp{QStringLiteral("grdMarkaSatis"), sql::rapor::CariMarkaAnaliz, {},
                      {metin("marka", "MARKA", 160), para("satis_tutari", "SATIŞ TUTARI", 160).sumBy(SumKind::Sum, kToplam)}};
      sp.wait = true;
      // Choosing a brand row fills the detail grid from CariMarkaAnalizDetay, linked by the row's
      // marka field.
      sp.detail = ListDetailSpec{QStringLiteral("grdMarkaSatisDetay"), sql::rapor::CariMarkaAnalizDetay,
                                 QStringLiteral("Stok Bilgileri"),
                                 {metin("STOK_KODU", "Stok Kodu", 110), metin("STOK_ADI", "Stok Adı", 220),
                                  miktar("MIKTAR", "Toplam Miktar", 90)},
                                 QStringLiteral("marka")};
      sp.chart = markaGrafigi("satis_tutari", "Marka Satış Tutarı");
      // The defaults run from January to December, since ay's third argument is the 1-based month.
      QComboBox* ilk = ay(QStringLiteral("cmbMarkaSatisIlk"), QStringLiteral("Başlangıç"), 1);
      QComboBox* son = ay(QStringLiteral("cmbMarkaSatisSon"), QStringLiteral("Bitiş"), 12);
      sp.params = {{QStringLiteral("CARIKOD"), cari}, {QStringLiteral("STARTMONTH"), ayDegeri(ilk)},
                     {QStringLiteral("ENDMONTH"), ayDegeri(son)}};
      // The guard reads the month numbers from the item data, the same values the parameters bind.
      sp.guard = [ilk, son] { return rapor::AyAraligiKontrol(ilk->currentData().toInt(), son->currentData().toInt()); };
      ekle(s.tabMarkaSatis, sp);
    }
    {
      // Columns are built inline here: status and brand come before quantity, date and prices,
      // rather than through urunSonu.
      ListPageSpec sp{QStringLiteral("grdAlinanUrunler"), sql::rapor::AlinanUrunler, {{QStringLiteral("CARIKOD"), cari}},
                      urunKolonlari({}, {}, false) +
                          QVector<GridColumn>{stokDurum("stok_durum", "Stok Durum"), metin("marka", "Marka", 100),
                                              miktar("STHAR_GCMIK", "Adet", 60), tarihKolonu("STHAR_TARIH", "Tarih", 80),
                                              para("LISTE_FIAT", "Liste Fiyatı ", 90), para("TUTAR", "Tutar", 90).hidden()}};
      sp.canLoad = girisli;
      // Monthly purchases are drawn from the hidden TUTAR column.
      sp.chart = zamanGrafigi("STHAR_TARIH", "TUTAR", "Aylık Alımlar", true);
      // Neither Enter nor an equivalents column acts on this list; double click still adds to the
      // basket or opens a picture.
      urunListesi(ekle(s.tabAlinanUrunler, sp), false, false);
    }
  }

  // ---------------------------------------------------------------- salesman page
  if (s.pgcPlasiyer) {
    // New salesman tabs go right after the designer's order analysis tab, or at the end when that
    // tab is missing.
    int sira = s.tabPlasiyerSiparisAnaliz ? s.pgcPlasiyer->indexOf(s.tabPlasiyerSiparisAnaliz) + 1 : s.pgcPlasiyer->count();
    auto yeniSekme = [&](const char* ad, const char* baslik) {
      auto* tab = new QWidget;
      tab->setObjectName(QString::fromLatin1(ad));
      // sira is captured by reference and incremented, so the tabs follow in the order they are
      // made.
      s.pgcPlasiyer->insertTab(sira++, tab, QString::fromUtf8(baslik));
      return tab;
    };
    {
      ListPageSpec sp{QStringLiteral("grdSiparisAnaliz"), sql::rapor::SiparisAnaliz, {},
                      {metin("KOD1", "Bölge", 110), GridColumn{QStringLiteral("siparis_no"), QStringLiteral("Siparis No"), 70, K::Integer},
                       metin("PLSKODU", "Cari Plasiyer Kodu", 80), metin("cari_kodu", "Cari Kod", 90),
                       metin("cari_isim", "Cari İsim", 200), GridColumn{QStringLiteral("tarih"), QStringLiteral("Tarih"), 120, K::DateTime},
                       metin("SEVKTIPI", "Sevk Tipi", 80), metin("SEVKFIRMA", "Sevk Firma", 110),
                       metin("entegre_no", "Entegre No", 110), metin("onaylanmis", "Onaylanmışmı?", 60),
                       metin("plasiyermi", "Plasiyermi?", 60), metin("plasiyer_kodu", "Plasiyer Kodu", 80),
                       para("genel_toplam", "Genel Toplam", 100).sumBy(SumKind::Sum, kToplam),
                       metin("siparis_not", "Mesaj", 160), metin("IS_NOT", "Not ?", 40), metin("siparis_yanit", "Yanıt", 160)}};
      // This restricts orders to the user's salesman code, or binds NULL when the user has none.
      sp.params = {{QStringLiteral("PLASIYERKODU"), kisit}};
      QVector<GridColumn> satir{metin("stok_kodu", "Stok Kodu", 110), metin("stok_adi", "Stok Adı", 200),
                                metin("cari_kodu", "Cari Kodu", 90), miktar("miktar", "Miktar", 60),
                                stokDurum("stok_durumu", "Stok Durumu")};
      // Adds six line discount columns, ISK1 to ISK6, shown as percentages.
      for (int i = 1; i <= 6; ++i)
        satir << GridColumn{QStringLiteral("ISK%1").arg(i), QStringLiteral("İsk %1").arg(i), 50, K::Percent};
      satir << metin("KAYIT_ID", "Kaydeden", 80) << metin("GONDEREN_ID", "Gönderen", 80) << para("net_fiat", "Net Fiyat", 90)
            << para("nettutar", "Net Tutar", 90).sumBy(SumKind::Sum, kToplam)
            << para("kdvnettutar", "Kdv Dahil Net Tutar ", 110).sumBy(SumKind::Sum, kToplam);
      sp.detail = ListDetailSpec{QStringLiteral("grdSiparisAnalizDetay"), sql::rapor::SiparisAnalizDetay,
                                 QStringLiteral("Sipariş Satırları"), satir, QStringLiteral("siparis_no")};
      sp.chart = zamanGrafigi("tarih", "genel_toplam", "Günlük Sipariş Tutarı", false);
      QDateEdit* ilk = tarih(QStringLiteral("edtSiparisAnalizIlk"), QStringLiteral("Başlangıç"));
      QDateEdit* son = tarih(QStringLiteral("edtSiparisAnalizSon"), QStringLiteral("Bitiş"));
      // The dates are appended rather than assigned, which keeps the salesman restriction set
      // above.
      sp.params << ListParam{QStringLiteral("BASLANGIC"), deger(ilk)} << ListParam{QStringLiteral("BITIS"), deger(son)};
      // A limit of 0 allows any length of range; only a reversed range is refused.
      sp.guard = [ilk, son] { return rapor::TarihAraligiKontrol(ilk->date(), son->date(), 0); };
      // A missing designer tab is replaced by a new one at sira, ahead of the other new tabs.
      ekle(s.tabPlasiyerSiparisAnaliz ? s.tabPlasiyerSiparisAnaliz
                                      : yeniSekme("tabPlasiyerSiparisAnaliz", "Plasiyer Sipariş Analiz"),
           sp);
    }
    {
      ListPageSpec sp{QStringLiteral("grdHareketsizStok"), sql::rapor::HareketsizStok, {},
                      urunKolonlari({}, {miktar("stok_bakiye", "Stok Bakiye", 80)}, false) + urunSonu(false, true)};
      sp.canLoad = girisli;
      // Days without movement, 30 by default, within the spin box's range of 0 to 3650.
      QSpinBox* g = gun(QStringLiteral("edtHareketsizGun"), QStringLiteral("Belirtilen gün içinde hareketsiz stok"), 30);
      sp.params = {{QStringLiteral("CARIKOD"), cari},
                                                     {QStringLiteral("DAY"), [g] { return QVariant(g->value()); }}};
      ListPage* l = ekle(yeniSekme("tabHareketsizStok", "Hareketsiz Stok"), sp);
      urunListesi(l, true, false);
    }
    {
      ListPageSpec sp{QStringLiteral("grdFiyatiDegisen"), sql::rapor::FiyatiDegisen, {},
                      urunKolonlari({}, {}, false) + urunSonu(true, true, {para("FIAT1", "Önceki Fiyat", 90)})};
      // Days in which the price changed, 10 by default.
      QSpinBox* g = gun(QStringLiteral("edtFiyatDegisenGun"), QStringLiteral("Belirtilen Gün içinde Fiyatı değişenler"), 10);
      sp.params = {{QStringLiteral("CARIKOD"), cari},
                                                     {QStringLiteral("DAY"), [g] { return QVariant(g->value()); }}};
      ListPage* l = ekle(yeniSekme("tabFiyatiDegisen", "Fiyatı Değişen Ürünler"), sp);
      urunListesi(l, true, false);
    }
    {
      ListPageSpec sp{QStringLiteral("grdPlasiyerPrim"), sql::rapor::PlasiyerPrim, {{QStringLiteral("PLASIYERKODU"), kisit}},
                      primKolonlari()};
      sp.canLoad = girisli;
      sp.chart = zamanGrafigi("TARIH", "PRIM", "Aylık Prim", true);
      QDateEdit* ilk = tarih(QStringLiteral("edtPrimIlk"), QStringLiteral("Başlangıç"));
      QDateEdit* son = tarih(QStringLiteral("edtPrimSon"), QStringLiteral("Bitiş"));
      sp.params << ListParam{QStringLiteral("BASLAMA"), deger(ilk)} << ListParam{QStringLiteral("BITIS"), deger(son)};
      sp.guard = [ilk, son] { return rapor::TarihAraligiKontrol(ilk->date(), son->date(), 0); };
      ListPage* l = ekle(yeniSekme("tabPlasiyerPrim", "Plasiyer Prim Hesabı"), sp);
      // primListesi adds the invoice entry, which stays hidden until the invoice window is there.
      primListesi(l);
    }
    {
      ListPageSpec sp{QStringLiteral("grdPlsMarkaAnaliz"), sql::rapor::PlsMarkaAnaliz, {{QStringLiteral("PLASIYERKODU"), kisit}},
                      {metin("marka", "MARKA", 160), para("satis_tutari", "SATIŞ TUTARI", 160).sumBy(SumKind::Sum, kToplam)}};
      sp.wait = true;
      sp.chart = markaGrafigi("satis_tutari", "Marka Satış Tutarı");
      QComboBox* ilk = ay(QStringLiteral("cmbPlsMarkaIlk"), QStringLiteral("Başlangıç"), 1);
      QComboBox* son = ay(QStringLiteral("cmbPlsMarkaSon"), QStringLiteral("Bitiş"), 12);
      sp.params << ListParam{QStringLiteral("STARTMONTH"), ayDegeri(ilk)} << ListParam{QStringLiteral("ENDMONTH"), ayDegeri(son)};
      sp.guard = [ilk, son] { return rapor::AyAraligiKontrol(ilk->currentData().toInt(), son->currentData().toInt()); };
      ekle(yeniSekme("tabPlsMarkaAnaliz", "Marka Satış Analizi"), sp);
    }
    {
      // The first column's footer counts rows instead of summing them.
      ListPageSpec sp{QStringLiteral("grdAramaSorgulama"), sql::rapor::AramaSorgulama, {{QStringLiteral("PLAKODU"), kisit}},
                      {metin("KULLID", "Cari Kodu", 90).sumBy(SumKind::Count), metin("cari_isim", "Cari İsim", 220),
                       GridColumn{QStringLiteral("ZAMANI"), QStringLiteral("Arama Zamanı"), 130, K::DateTime},
                       metin("KISIT1", "Arama Kısıtı", 300), GridColumn{QStringLiteral("SONUC"), QStringLiteral("Sonuç"), 60, K::Integer}}};
      // These boxes default to the whole year, because their names contain Arama, which
      // araliklariSifirla looks for.
      QDateEdit* ilk = tarih(QStringLiteral("edtAramaIlk"), QStringLiteral("Başlangıç"));
      QDateEdit* son = tarih(QStringLiteral("edtAramaSon"), QStringLiteral("Bitiş"));
      sp.params << ListParam{QStringLiteral("BASTARIH"), deger(ilk)} << ListParam{QStringLiteral("BITTARIH"), deger(son)};
      sp.guard = [ilk, son] { return rapor::TarihAraligiKontrol(ilk->date(), son->date(), 0); };
      ekle(yeniSekme("tabAramaSorgulama", "Arama Sorgulama"), sp);
    }
  }

  // ---------------------------------------------------------------- sales-support page
  if (s.pgcSatisDestek) {
    // Sales-support tabs are simply appended in the order they are created.
    auto yeniSekme = [&](const char* ad, const char* baslik) {
      auto* tab = new QWidget;
      tab->setObjectName(QString::fromLatin1(ad));
      s.pgcSatisDestek->addTab(tab, QString::fromUtf8(baslik));
      return tab;
    };
    {
      // Same statement as the user's own bonus list, but the salesman comes from the chooser, so
      // any salesman can be asked for.
      ListPageSpec sp{QStringLiteral("grdTumPlsPrim"), sql::rapor::PlasiyerPrim, {}, primKolonlari()};
      sp.chart = zamanGrafigi("TARIH", "PRIM", "Aylık Prim", true);
      QComboBox* pls = plasiyerSecici(QStringLiteral("cmbTumPlsPrim"));
      QDateEdit* ilk = tarih(QStringLiteral("edtTumPrimIlk"), QStringLiteral("Başlangıç"));
      QDateEdit* son = tarih(QStringLiteral("edtTumPrimSon"), QStringLiteral("Bitiş"));
      sp.params = {{QStringLiteral("PLASIYERKODU"), [pls] { return QVariant(pls->currentText()); }},
                     {QStringLiteral("BASLAMA"), deger(ilk)}, {QStringLiteral("BITIS"), deger(son)}};
      // Loading needs a login and a chosen salesman; the chooser is empty until girisSonrasi fills
      // it, and then starts with no selection.
      sp.canLoad = [pls] { return App().GirisBasarili && !pls->currentText().isEmpty(); };
      sp.guard = [ilk, son] { return rapor::TarihAraligiKontrol(ilk->date(), son->date(), 0); };
      ListPage* l = ekle(yeniSekme("tabTumPlsPrim", "Tüm Plasiyer Prim Hesabı"), sp);
      primListesi(l);
    }
    {
      // No parameters, guard or load condition are set for this list.
      ListPageSpec sp{QStringLiteral("grdKritikStok"), sql::rapor::KritikStok, {},
                      {metin("STOK_KODU", "Stok Kodu", 110), metin("STOK_ADI", "Stok Adı", 200),
                       metin("URETICI_KODU", "Üretici Kodu", 100), metin("MARKA", "Marka", 90), metin("KOD_2", "Kod 2", 60),
                       metin("KOD_3", "Kod 3", 50), miktar("GIRIS_MIK", "Giriş Mik.", 70), miktar("CIKIS_MIK", "Çıkış Mik.", 70),
                       miktar("STOK_BAKIYE", "Stok Bakiye", 70), miktar("asgari_stok", "Asgari Miktar", 70),
                       miktar("AZAMI_STOK", "Azami Miktar", 70), miktar("STOK_MUSSIPMIK", "Müşteri Sipariş", 70),
                       miktar("stok_satsipmik", "Satıcı Sipariş", 70), para("SATIS_FIAT1", "Liste Fiyatı", 90),
                       para("SATIS_FIAT2", "Kampanya Fiyat", 90), para("ALIS_FIAT1", "Alış Fiyatı 1", 90),
                       para("ALIS_FIAT2", "Alış Fiyatı 2", 90)},
                      QStringLiteral("Yenile")};
      ekle(yeniSekme("tabKritikStok", "Kritik Stok Raporu"), sp);
    }
    {
      // The salesman brand analysis statement again, this time with the salesman taken from the
      // chooser.
      ListPageSpec sp{QStringLiteral("grdMarkaAnaliz"), sql::rapor::PlsMarkaAnaliz, {},
                      {metin("marka", "MARKA", 160), para("satis_tutari", "SATIŞ TUTARI", 160).sumBy(SumKind::Sum, kToplam)}};
      sp.chart = markaGrafigi("satis_tutari", "Marka Satış Tutarı");
      QComboBox* pls = plasiyerSecici(QStringLiteral("cmbMarkaAnalizPls"));
      QComboBox* ilk = ay(QStringLiteral("cmbMarkaAnalizIlk"), QStringLiteral("Başlangıç"), 1);
      QComboBox* son = ay(QStringLiteral("cmbMarkaAnalizSon"), QStringLiteral("Bitiş"), 12);
      sp.params = {{QStringLiteral("PLASIYERKODU"), [pls] { return QVariant(pls->currentText()); }},
                     {QStringLiteral("STARTMONTH"), ayDegeri(ilk)}, {QStringLiteral("ENDMONTH"), ayDegeri(son)}};
      // This loads once a salesman is chosen; unlike the bonus list, it does not check the login
      // state.
      sp.canLoad = [pls] { return !pls->currentText().isEmpty(); };
      sp.guard = [ilk, son] { return rapor::AyAraligiKontrol(ilk->currentData().toInt(), son->currentData().toInt()); };
      ekle(yeniSekme("tabMarkaAnaliz", "Marka Satiş Analizi"), sp);
    }
    {
      // Purchases by brand take only the month range.
      ListPageSpec sp{QStringLiteral("grdMarkaAlis"), sql::rapor::MarkaAlisAnaliz, {},
                      {metin("marka", "MARKA", 160), para("alis_tutari", "ALIŞ TUTARI", 160).sumBy(SumKind::Sum, kToplam)}};
      sp.chart = markaGrafigi("alis_tutari", "Marka Alış Tutarı");
      QComboBox* ilk = ay(QStringLiteral("cmbMarkaAlisIlk"), QStringLiteral("Başlangıç"), 1);
      QComboBox* son = ay(QStringLiteral("cmbMarkaAlisSon"), QStringLiteral("Bitiş"), 12);
      sp.params = {{QStringLiteral("STARTMONTH"), ayDegeri(ilk)}, {QStringLiteral("ENDMONTH"), ayDegeri(son)}};
      sp.guard = [ilk, son] { return rapor::AyAraligiKontrol(ilk->currentData().toInt(), son->currentData().toInt()); };
      ekle(yeniSekme("tabMarkaAlis", "Marka Alış Analizi"), sp);
    }
  }
  // Puts the default ranges into all date boxes before the first login; girisSonrasi does this
  // again later.
  araliklariSifirla();
}

namespace {
// Puts a labelled box before the page's button, after the boxes already there.
void kutuEkle(ListPage* l, const QString& etiket, QWidget* kutu) {
  // Label and box both go at the button's index, pushing the button right, so later boxes land
  // after earlier ones: boxes A then B give label A, A, label B, B, button.
  QHBoxLayout* t = l->toolbar();
  // Without a button, the box goes before the last item of the toolbar.
  const int yer = l->button() ? t->indexOf(static_cast<QWidget*>(l->button())) : t->count() - 1;
  auto* lbl = new QLabel(etiket, l);
  lbl->setBuddy(kutu);
  t->insertWidget(yer, lbl);
  t->insertWidget(yer + 1, kutu);
}
}  // namespace

ListPage* TRaporSayfalari::ekle(QWidget* tab, ListPageSpec spec) {
  // The page is a child of the tab, which keeps it alive.
  auto* l = new ListPage(m_conn, std::move(spec), tab);
  // A widget takes only one layout, so the designer's layout is deleted to let the new one be
  // installed.
  delete tab->layout();
  auto* lyt = new QVBoxLayout(tab);
  lyt->setContentsMargins(0, 0, 0, 0);
  lyt->addWidget(l);
  // bekle is read at each call, so the hook may be set after the pages are built, as the
  // controller does.
  l->waitHook = [this](bool acik) {
    if (bekle) bekle(acik);
  };
  // Moves every queued box into this page's toolbar and empties the queue, so the next page starts
  // with no boxes.
  for (const auto& [etiket, kutu] : std::as_const(m_bekleyen)) kutuEkle(l, etiket, kutu);
  m_bekleyen.clear();
  // Registered under the grid name, which is the name girisSonrasi uses to look the list up.
  m_listeler.insert(l->spec().name, l);
  return l;
}


QDateEdit* TRaporSayfalari::tarih(const QString& name, const QString& etiket) {
  // The box has no parent here; it gets one when kutuEkle inserts it into a toolbar.
  auto* d = new QDateEdit;
  d->setObjectName(name);
  d->setCalendarPopup(true);
  d->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
  m_bekleyen.append({etiket, d});
  // Keyed by object name, because araliklariSifirla picks the default range from that name.
  m_tarihler.insert(name, d);
  return d;
}

QSpinBox* TRaporSayfalari::gun(const QString& name, const QString& etiket, int varsayilan) {
  auto* g = new QSpinBox;
  g->setObjectName(name);
  g->setRange(0, 3650);
  g->setValue(varsayilan);
  m_bekleyen.append({etiket, g});
  m_gunler.insert(name, g);
  return g;
}

QComboBox* TRaporSayfalari::ay(const QString& name, const QString& etiket, int varsayilan) {
  auto* c = new QComboBox;
  c->setObjectName(name);
  const QStringList& adlar = rapor::AyAdlari();
  // Item i shows the month name and holds i + 1, the value the month guards and parameters read.
  for (int i = 0; i < adlar.size(); ++i) c->addItem(adlar[i], i + 1);
  // varsayilan is the 1-based month: 1 selects Ocak and 12 selects Aralık.
  c->setCurrentIndex(varsayilan - 1);
  m_bekleyen.append({etiket, c});
  m_seciciler.insert(name, c);
  return c;
}

QComboBox* TRaporSayfalari::plasiyerSecici(const QString& name) {
  auto* c = new QComboBox;
  c->setObjectName(name);
  // The salesman codes are filled in by girisSonrasi, not here.
  c->setMinimumWidth(90);
  m_bekleyen.append({QStringLiteral("Plasiyer"), c});
  m_seciciler.insert(name, c);
  return c;
}

void TRaporSayfalari::araliklariSifirla() {
  const QDate bugun = QDate::currentDate();
  const rapor::TarihAraligi gun = rapor::BugunAraligi(bugun), yil = rapor::YilAraligi(bugun);
  for (auto it = m_tarihler.cbegin(); it != m_tarihler.cend(); ++it) {
    // Boxes whose names contain Prim or Arama default to the whole year; all others default to
    // today.
    const bool yillik = it.key().contains(QLatin1String("Prim")) || it.key().contains(QLatin1String("Arama"));
    const rapor::TarihAraligi& a = yillik ? yil : gun;
    // Names ending in Ilk take the start and all others the end: edtPrimSon gets 31 December of
    // this year, and edtBugunGirenIlk gets today.
    it.value()->setDate(it.key().endsWith(QLatin1String("Ilk")) ? a.ilk : a.son);
  }
}

void TRaporSayfalari::girisSonrasi(const RaporGorunurluk& g, const QStringList& plasiyerKodlari) {
  araliklariSifirla();
  // The Excel export of the stock lists and of their detail grids follows a single flag.
  for (const char* ad : {"grdBugunGiren", "grdBugunCikan", "grdEnCokSatan", "grdMarkaSatis", "grdMarkaSatisDetay"}) {
    ListPage* l = liste(QString::fromLatin1(ad));
    if (l) l->grid()->exportAction()->setVisible(g.stokListeleriExcel);
    if (l && l->detailGrid()) l->detailGrid()->exportAction()->setVisible(g.stokListeleriExcel);
  }
  // Shows or hides the balance column of today's receipts.
  if (ListPage* l = liste(QStringLiteral("grdBugunGiren")))
    l->grid()->setColumnVisible(QStringLiteral("STHAR_GCMIK"), g.bugunGirenBakiye);
  for (const char* ad : {"cmbTumPlsPrim", "cmbMarkaAnalizPls"}) {
    QComboBox* c = secici(QString::fromLatin1(ad));
    if (!c) continue;
    // The chooser is refilled on each call, so a later login with other codes replaces the old
    // list.
    c->clear();
    c->addItems(plasiyerKodlari);
    // With no selection, the lists that need a salesman wait until one is picked.
    c->setCurrentIndex(-1);
  }
}

void TRaporSayfalari::urunListesi(ListPage* l, bool enter, bool muadil) {
  Q_UNUSED(muadil);
  // A double click on any cell goes to urunCiftTiklama; Enter is connected only when enter is set.
  connect(l->grid(), &grid::Grid::cellDoubleClicked, this,
          [this, l](int row, const QString& field) { urunCiftTiklama(l, row, field); });
  if (enter) connect(l->grid(), &grid::Grid::enterPressed, this, [this, l](int row) { urunEnter(l, row); });
}

void TRaporSayfalari::urunCiftTiklama(ListPage* l, int row, const QString& field) {
  // Row indexes outside the grid's rows are ignored.
  if (row < 0 || row >= l->grid()->rowCount()) return;
  const grid::GridRow r = l->grid()->model()->row(row);
  // Rows without a stock code do nothing.
  const QString kod = r.str(QStringLiteral("stok_kodu"));
  if (kod.isEmpty()) return;
  if (field.compare(QLatin1String("IMG"), Qt::CaseInsensitive) == 0) {
    // The picture opens only when the row's IMG code is 1 and the hook is set; otherwise the click
    // does nothing, and the basket is never touched from this column.
    if (r.str(QStringLiteral("IMG")).trimmed() == QLatin1String("1") && resimGoster) resimGoster(kod, l->grid());
    return;
  }
  // Only the two lists of today's movements open the equivalents from their column.
  const bool muadilKolonu = field.compare(QLatin1String("muadil"), Qt::CaseInsensitive) == 0 &&
                            (l->spec().name == QLatin1String("grdBugunGiren") || l->spec().name == QLatin1String("grdBugunCikan"));
  if (muadilKolonu) {
    // Equivalents open only for a positive count; a zero count still consumes the click without
    // adding to the basket.
    if (r.integer(QStringLiteral("muadil")) > 0 && muadilGoster) muadilGoster(kod);
    return;
  }
  // Any other column adds the product to the basket, when that hook is set.
  if (sepeteEkle) sepeteEkle(kod);
}

void TRaporSayfalari::urunEnter(ListPage* l, int row) {
  if (row < 0 || row >= l->grid()->rowCount()) return;
  const QString kod = l->grid()->model()->row(row).str(QStringLiteral("stok_kodu"));
  // Enter on a row with a stock code always goes to the basket.
  if (!kod.isEmpty() && sepeteEkle) sepeteEkle(kod);
}

// The invoice of a bonus row: hidden and inert until the invoice window is there.
void TRaporSayfalari::primListesi(ListPage* l) {
  // A double click on any column of a bonus row opens its invoice.
  connect(l->grid(), &grid::Grid::cellDoubleClicked, this, [this, l](int row, const QString&) { primCiftTiklama(l, row); });
  QMenu* menu = l->grid()->contextMenu();
  auto* ac = new QAction(QStringLiteral("Faturayı Aç"), menu);
  ac->setObjectName(QStringLiteral("mnFaturaAc"));
  ac->setVisible(false);
  // The entry becomes the menu's first; it is appended when the menu has no actions.
  menu->insertAction(menu->actions().value(0), ac);
  connect(ac, &QAction::triggered, this, [this, l] { primCiftTiklama(l, l->grid()->currentRow()); });
  // Kept so that faturaPenceresiHazir can show the entries of every bonus list at once.
  m_faturaMenuleri << ac;
}

void TRaporSayfalari::primCiftTiklama(ListPage* l, int row) {
  // Does nothing until the invoice window's opener is set, or when the row is outside the grid.
  if (!faturaAc || row < 0 || row >= l->grid()->rowCount()) return;
  const grid::GridRow r = l->grid()->model()->row(row);
  const QString belge = r.str(QStringLiteral("BELGE_NO"));
  // Rows without a document number do nothing; the date is read from TARIH as a date.
  if (!belge.isEmpty())
    faturaAc(belge, r.str(QStringLiteral("CARI_KOD")), db::value::date(r.value(QStringLiteral("TARIH"))),
             r.str(QStringLiteral("CARI_ISIM")));
}

void TRaporSayfalari::faturaPenceresiHazir(FaturaAcici ac) {
  // Passing an empty opener hides the entries again and makes double clicks do nothing.
  faturaAc = std::move(ac);
  for (QAction* a : m_faturaMenuleri) a->setVisible(bool(faturaAc));
}
