/*
 * Defines the stock list grid: its columns, the icons drawn for coded cells, the cell and row
 * styles, and the hover hints. stokListesiKolonlari builds the column set and gets its icons from
 * katalogSimgesi and alimSimgesi, which draw each picture once and keep it in a static cache.
 * kolonlaraBagla then attaches a hint function to the columns named in kIpuclu, and each hint
 * calls StokIpuclari::ipucu with the column's field and the row. Hints that need a query are
 * cached by kind and stock code for omurMs milliseconds, timed from construction.
 */
#include "catalogue/StokListesi.h"

#include "catalogue/CatalogueSql.h"
#include "core/db/Query.h"
#include "ui/common/grid/GridFormat.h"
#include "ui/common/grid/GridStyle.h"

#include <QFont>
#include <QPainter>
#include <QPixmap>

namespace katalog {

using grid::ColumnKind;
using grid::GridColumn;
using grid::GridRow;

// Each entry holds a status code, a label, the katalogSimgesi index of its picture and its hint
// text; a null hint means the caller's own text is shown instead.
const QVector<StokDurumKodu>& stokDurumKodlari() {
  static const QVector<StokDurumKodu> k{
      {"1VAR", "Var", 11, "Stok Var"},
      {"5YOK", "Yok", 12, "Stok Yok"},
      {"2KRT", "Kritik", 13, "Stok Kritik Miktarda"},
      {"3YOL", "Tedarik Sürecinde", 25, "Stok Tedarik Sürecinde"},
      {"4SU", "Sipariş ile", 15, "Sipariş Üzerine Getirtilir."},
      {"3ARA", "Arayınız !!", 19, nullptr},
      {"3MAL", "Toplama Aşamasında", 27, "Mal Kabul Aşamasında."},
      {"3TOP", "Fabrikada var", 29, "Fabrikada var."},
  };
  return k;
}

// The code is trimmed and matched case-insensitively, so " 1var" finds 1VAR. Outside the first
// warehouse column 3TOP gives no hint, and an unknown code gives an empty string.
QString stokDurumIpucu(const QString& kod, const QString& arayinizMetni, bool ilkKolon) {
  const QString k = kod.trimmed();
  if (!ilkKolon && k == QLatin1String("3TOP")) return {};
  for (const StokDurumKodu& d : stokDurumKodlari())
    if (k.compare(QLatin1String(d.kod), Qt::CaseInsensitive) == 0)
      return d.ipucu ? QString::fromUtf8(d.ipucu) : arayinizMetni;
  return {};
}

// The code lists its flags as digits in order, and each case containing 4 adds n, the count in
// other baskets. Example: kod "14" with n "5" gives "Bu Sene almış ve farklı sepetlerde 5 adet
// var". Codes not listed return an empty hint.
QString stokIconIpucu(const QString& kod, const QString& n) {
  const QString diger = QStringLiteral("farklı sepetlerde ") + n + QStringLiteral(" adet  var");
  const QString k = kod.trimmed();
  if (k == QLatin1String("1")) return QStringLiteral("Bu sene almış");
  if (k == QLatin1String("2")) return QStringLiteral("Geçen sene almış");
  if (k == QLatin1String("3")) return QStringLiteral("Sepette var");
  if (k == QLatin1String("4")) return QStringLiteral("Farklı sepetlerde ") + n + QStringLiteral(" adet  var");
  if (k == QLatin1String("12")) return QStringLiteral("Bu Sene ve geçen sene almış");
  if (k == QLatin1String("13")) return QStringLiteral("Bu Sene almış ve sepette var");
  if (k == QLatin1String("14")) return QStringLiteral("Bu Sene almış ve ") + diger;
  if (k == QLatin1String("23")) return QStringLiteral("Geçen Sene almış ve sepette var");
  if (k == QLatin1String("24")) return QStringLiteral("Geçen Sene almış ve ") + diger;
  if (k == QLatin1String("34")) return QStringLiteral("Sepette var ve ") + diger;
  if (k == QLatin1String("123")) return QStringLiteral("Bu Sene, geçen sene almış ve sepette var");
  if (k == QLatin1String("124")) return QStringLiteral("Bu Sene, geçen sene almış ve ") + diger;
  if (k == QLatin1String("134")) return QStringLiteral("Bu Sene almış, Sepette var ve ") + diger;
  if (k == QLatin1String("1234")) return QStringLiteral("Bu Sene, geçen sene almış,sepette var ve ") + diger;
  return {};
}

// muadilVarYok decides whether the stock state is added; a value other than 1 or 2 gives no hint.
QString muadilIpucu(int muadil, bool muadilVarYok) {
  if (muadil == 1) return muadilVarYok ? QStringLiteral("Muadili var, stokta mevcut") : QStringLiteral("Muadili var");
  if (muadil == 2)
    return muadilVarYok ? QStringLiteral("Muadili var, stokta mevcut değil") : QStringLiteral("Muadili var");
  return {};
}

QString kampanyaIpucu(int kampanya) {
  if (kampanya == 1) return QStringLiteral("Net Fiyat Kampanyası");
  if (kampanya == 2) return QStringLiteral("Yüzde Kampanyası");
  return {};
}

// Lists the positive discount rates and skips the rest; rates one to three get a trailing plus,
// the fourth gets none, and five to seven get a leading one. Example: oran1 10, oran2 5, oran4 2
// and the others 0 give "İskonto : %10+5+2". The net and VAT-inclusive net prices follow.
QString listeFiyatIpucu(const GridRow& r) {
  static const char* const kOran[7] = {"oran1", "oran2", "oran3", "oran4", "ORAN5", "ORAN6", "ORAN7"};
  QString t = QStringLiteral("İskonto : %");
  for (int i = 0; i < 7; ++i) {
    const double v = r.real(QLatin1String(kOran[i]));
    if (v <= 0) continue;
    const QString s = QString::number(v);
    if (i < 3)
      t += s + QLatin1Char('+');
    else if (i == 3)
      t += s;
    else
      t += QLatin1Char('+') + s;
  }
  const QString mask = QStringLiteral("###,##0.00");
  t += QStringLiteral("\n\nNet Fiyat : ") + grid::formatNumber(r.real(QStringLiteral("netmaliyet")), mask) +
       QStringLiteral(" TL\nKDV'li Net Fiyat : ") + grid::formatNumber(r.real(QStringLiteral("KDVNETMALIYET")), mask) +
       QStringLiteral(" TL");
  return t;
}

// Three states by the balance in alan. Above zero is "var". Otherwise the first balance column
// shows "fabrika" when TSTOKDURUM is set, and anything else is "yok". The colours are converted
// once through fromWinColor.
grid::CellStyle bakiyeStili(const GridRow& r, const QString& alan, bool ilk) {
  static const QColor yesil = grid::GridStyle::fromWinColor(7995257);
  static const QColor mavi = grid::GridStyle::fromWinColor(15309321);
  static const QColor kirmizi = grid::GridStyle::fromWinColor(5987327);
  grid::CellStyle s;
  if (r.real(alan) > 0) {
    s.state = QStringLiteral("var");
    s.background = yesil;
    s.foreground = Qt::black;
  } else if (ilk && r.boolean(QStringLiteral("TSTOKDURUM"))) {
    s.state = QStringLiteral("fabrika");
    s.background = mavi;
    s.foreground = Qt::black;
  } else {
    s.state = QStringLiteral("yok");
    s.background = kirmizi;
    s.foreground = Qt::white;
  }
  return s;
}

// A row with a positive KAMPANYA gets the campaign style; a RENK1 of 1 to 3 then overrides it with
// kRenkStili, and other RENK1 values leave it as it is.
QString satirStili(const GridRow& r) {
  QString s;
  if (r.integer(QStringLiteral("KAMPANYA")) > 0) s = grid::kCampaignStyle;
  const int renk = r.integer(QStringLiteral("RENK1"));
  if (renk >= 1 && renk <= 3) s = kRenkStili[renk - 1];
  return s;
}

// ------------------------------------------------------------------------------------- pictures

namespace {

struct SimgeTanimi {
  int index;
  QColor renk;
  const char* yazi;
  bool kare;
};

// Draws a filled circle or rounded square, inset by a sixteenth of the size, with a darker
// outline. The centred bold text is half the size for up to two characters and a quarter for
// longer text, with a floor of 6 pixels. Text is black on fills with lightness above 150 and white
// otherwise. Example: at size 16, three characters give 4, raised to 6.
QPixmap cizPixmap(const QColor& renk, const QString& yazi, bool kare, int boyut) {
  QPixmap pm(boyut, boyut);
  pm.fill(Qt::transparent);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(renk.darker(150));
  p.setBrush(renk);
  const qreal kenar = boyut / 16.0;
  const QRectF r(kenar, kenar, boyut - 2 * kenar, boyut - 2 * kenar);
  if (kare)
    p.drawRoundedRect(r, boyut / 6.0, boyut / 6.0);
  else
    p.drawEllipse(r);
  QFont f;
  f.setBold(true);
  f.setPixelSize(qMax(6, yazi.size() > 2 ? boyut / 4 : boyut / 2));
  p.setFont(f);
  p.setPen(renk.lightness() > 150 ? Qt::black : Qt::white);
  p.drawText(r, Qt::AlignCenter, yazi);
  return pm;
}

// Drawn at the sizes grid cells take, so painting a cell never scales a picture.
QIcon ciz(const QColor& renk, const QString& yazi, bool kare, int enBuyuk = 32) {
  // With the default enBuyuk of 32 the icon gets eight pixmaps, from 14 to 32; alimSimgesi passes
  // 64 and gets all ten.
  QIcon icon;
  for (int boyut : {14, 16, 18, 20, 22, 24, 28, 32, 48, 64})
    if (boyut <= enBuyuk) icon.addPixmap(cizPixmap(renk, yazi, kare, boyut));
  return icon;
}

}  // namespace

// Pictures are looked up by index in the fixed table and cached per index; an index with no entry
// is cached as an empty icon. Every index this file passes, including each resim in
// stokDurumKodlari, has an entry.
QIcon katalogSimgesi(int index) {
  static const SimgeTanimi kSimgeler[] = {
      {0, QColor(46, 160, 67), "M", false},    {1, QColor(200, 60, 50), "M", false},
      {2, QColor(90, 110, 200), "M", false},   {3, QColor(30, 90, 200), "F", true},
      {7, QColor(230, 120, 20), "N", true},    {9, QColor(230, 120, 20), "%", true},
      {11, QColor(46, 160, 67), "✓", false},   {12, QColor(200, 40, 40), "✕", false},
      {13, QColor(240, 170, 20), "!", false},  {15, QColor(140, 80, 180), "S", false},
      {18, QColor(80, 80, 80), "▣", true},     {19, QColor(250, 220, 60), "?", false},
      {22, QColor(140, 80, 180), "S", false},  {23, QColor(0, 140, 150), "T", true},
      {25, QColor(40, 120, 220), "→", false},  {27, QColor(0, 150, 130), "K", false},
      {29, QColor(30, 90, 200), "F", false},   {48, QColor(250, 200, 60), "i", true},
  };
  static QHash<int, QIcon> onbellek;
  // Cached icons are returned as stored, so each picture is drawn at most once per index while the
  // program runs.
  if (auto it = onbellek.constFind(index); it != onbellek.cend()) return *it;
  QIcon icon;
  for (const SimgeTanimi& s : kSimgeler)
    if (s.index == index) icon = ciz(s.renk, QString::fromUtf8(s.yazi), s.kare);
  onbellek.insert(index, icon);
  return icon;
}

// The code itself is drawn as the label, so "123" gets three characters at a quarter of the size.
// Any code containing 3 is green, exactly "4" is orange, and everything else is blue; "34"
// contains 3, so it is green.
QIcon alimSimgesi(const QString& kod) {
  static QHash<QString, QIcon> onbellek;
  if (auto it = onbellek.constFind(kod); it != onbellek.cend()) return *it;
  // Blue for bought, green for in this basket, orange for other baskets.
  QColor renk = QColor(40, 120, 220);
  if (kod.contains(QLatin1Char('3'))) renk = QColor(46, 160, 67);
  if (kod == QLatin1String("4")) renk = QColor(230, 120, 20);
  const QIcon icon = ciz(renk, kod, true, 64);
  onbellek.insert(kod, icon);
  return icon;
}

// ------------------------------------------------------------------------------------- columns

QVector<GridColumn> stokListesiKolonlari() {
  // ikon, sayi and para build the three recurring column kinds with their icon map or their
  // display mask.
  auto ikon = [](const char* alan, const char* baslik, int genislik, const grid::IconMap& m) {
    return GridColumn{QString::fromUtf8(alan), QString::fromUtf8(baslik), genislik, ColumnKind::IconByCode}.withIcons(m);
  };
  grid::IconMap durum;
  // All three status columns share one map built from stokDurumKodlari and keyed by the raw code.
  for (const StokDurumKodu& d : stokDurumKodlari()) durum.insert(QLatin1String(d.kod), {katalogSimgesi(d.resim), {}});
  grid::IconMap alim;
  // One picture for each flag combination listed here; a code that is not listed has no entry in
  // the map.
  for (const char* k : {"1", "2", "3", "4", "12", "13", "14", "23", "24", "34", "123", "124", "134", "234", "1234"})
    alim.insert(QLatin1String(k), {alimSimgesi(QLatin1String(k)), {}});
  const QString miktar = QStringLiteral(",0.;-,0.");
  const QString tl = QStringLiteral(",0.00 TL;-,0.00 TL");
  auto sayi = [&](const char* alan, const char* baslik, int genislik) {
    return GridColumn{QString::fromUtf8(alan), QString::fromUtf8(baslik), genislik, ColumnKind::Quantity}.withFormat(miktar);
  };
  auto para = [](const char* alan, const char* baslik, int genislik, const QString& mask) {
    return GridColumn{QString::fromUtf8(alan), QString::fromUtf8(baslik), genislik, ColumnKind::Money}.withFormat(mask);
  };
  // Balance columns are 50-wide quantity columns styled by bakiyeStili; only stok_bakiye passes
  // ilk, so only it can show the fabrika state. The field name is captured by value, so the style
  // function keeps it after this call returns.
  auto bakiye = [&](const char* alan, const char* baslik, bool ilk) {
    const QString a = QString::fromUtf8(alan);
    return sayi(alan, baslik, 50).withCellStyle([a, ilk](const GridRow& r) { return bakiyeStili(r, a, ilk); });
  };
  const QString para2 = QStringLiteral(",0.00;-,0.00");
  // The order here is the grid's column order; these fields are the names kolonAyarlariniUygula
  // passes to its target and the ones kolonlaraBagla looks for.
  QVector<GridColumn> k{
      ikon("IMG", "", 42, {{QStringLiteral("1"), {katalogSimgesi(18), {}}}}),
      GridColumn{QStringLiteral("STOK_IMG"), QString(), 200, ColumnKind::Picture}.hidden(),
      {QStringLiteral("stok_kodu"), QStringLiteral("STOK KODU"), 110},
      {QStringLiteral("stok_adi"), QStringLiteral("ÜRÜN ADI"), 350},
      ikon("STOKNOT", "Not", 30, {{QStringLiteral("1"), {katalogSimgesi(48), {}}}}),
      {QStringLiteral("uretici_kodu"), QStringLiteral("ORJİNAL KODU"), 80},
      {QStringLiteral("Marka"), QStringLiteral("TEDARİKÇİ"), 80},
      GridColumn{QStringLiteral("ACIKLAMA"), QStringLiteral("AÇIKLAMA"), 100}.hidden(),
      GridColumn{QStringLiteral("ACIKLAMA1"), QString(), 80}.hidden(),
      GridColumn{QStringLiteral("ACIKLAMA2"), QString(), 80}.hidden(),
      ikon("STOKICON", "Alım / Sepet", 60, alim),
      {QStringLiteral("arac_marka"), QStringLiteral("ARAÇ"), 80},
      ikon("muadil", "MUADİL", 100, {{QStringLiteral("1"), {katalogSimgesi(0), {}}}, {QStringLiteral("2"), {katalogSimgesi(1), {}}}}),
      ikon("tamamlayici", "T", 30, {{QStringLiteral("1"), {katalogSimgesi(23), {}}}}),
      {QStringLiteral("KMP_ACIKLAMA"), QStringLiteral("KMP"), 36},
      {QStringLiteral("olcu_br1"), QStringLiteral("BİRİM"), 45},
      sayi("br1_payda", "MİN. SİP. ADET", 60),
      sayi("br2_payda", "KOLİ ADET", 40),
      ikon("stok_durum", "Stok ", 50, durum),
      ikon("stok_durum1", "2", 50, durum),
      ikon("stok_durum2", "3", 50, durum),
      ikon("TSTOKDURUM", "Fabrika Stok", 50, {{QStringLiteral("1"), {katalogSimgesi(3), {}}}}),
      sayi("GIRISMIK", "GİRİŞ", 35).hidden(),
      sayi("CIKISMIK", "ÇIKIŞ", 35).hidden(),
      bakiye("stok_bakiye", "BAKIYE", true),
      bakiye("stok_bakiye1", "DEPO", false),
      bakiye("stok_bakiye2", "DEPO 3", false),
      bakiye("stok_bakiye3", "", false).hidden(),
      ikon("KAMPANYA", "KMP", 40, {{QStringLiteral("1"), {katalogSimgesi(7), {}}}, {QStringLiteral("2"), {katalogSimgesi(9), {}}}}),
      para("DOV_FIAT", "DÖVİZ FİYATI", 60, para2),
      {QStringLiteral("DOVIZ_ACIKLAMA"), QStringLiteral("DÖVİZ TİPİ"), 50},
      para("LISTE_FIAT", "LİSTE FİYATI", 60, para2),
      para("KAMPANYA_FIAT", "KAMPANYA FIYATI", 60, para2),
      sayi("STOKPUAN", "Puan", 40).hidden(),
      para("STOKPUANDEGER", "Stok puan Değeri", 60, para2).hidden(),
      sayi("oran1", "İSK1 %", 30), sayi("oran2", "İSK2 %", 30), sayi("oran3", "İSK3 %", 30),
      sayi("oran4", "İSK1 %", 30), sayi("ORAN5", "KMP %", 30), sayi("ORAN6", "İSK6 %", 30), sayi("ORAN7", "", 30),
      para("netmaliyet", "NET MALİYET", 60, tl),
      para("KDVNETMALIYET", "KDV DAHİL NET MALİYET", 85, tl).cost(),
      para("sizin_fiat", "SATIŞ FİYATINIZ", 70, tl),
      para("ISKFIAT", "İsk. Fiyat", 60, tl),
      {QStringLiteral("raf_kodu"), QStringLiteral("Raf Kodu"), 70},
      GridColumn{QStringLiteral("RENK1"), QStringLiteral("RENK"), 30}.locked(),
  };
  return k;
}

// ------------------------------------------------------------------------------------- hints

StokIpuclari::StokIpuclari(db::Connection& conn, Baglam baglam, qint64 omurMs)
    : m_conn(conn), m_baglam(std::move(baglam)), m_omur(omurMs) {
  // The clock starts here, and cache stamps are milliseconds since construction.
  m_saat.start();
}

// Kind and stock code are joined with a separator character so that two different pairs do not run
// together into one key. An entry younger than m_omur is returned as it is. Otherwise sor runs,
// m_sorgu counts the call, and the new text replaces the old one with a fresh stamp, empty results
// included. Example: with omur 60000, a hint read at 10 s is reused until 70 s.
QString StokIpuclari::onbellekli(const QString& tur, const QString& stokKodu, const std::function<QString()>& sor) {
  const QString anahtar = tur + QLatin1Char('\x1f') + stokKodu;
  const qint64 simdi = m_saat.elapsed();
  if (auto it = m_onbellek.constFind(anahtar); it != m_onbellek.cend() && simdi - it->zaman < m_omur) return it->metin;
  ++m_sorgu;
  const QString metin = sor();
  m_onbellek.insert(anahtar, {metin, simdi});
  return metin;
}

// Dispatches on the lower-cased field, and the row's stock code keys every cached lookup. ilkSutun
// runs a statement with the given parameters bound and returns the first column of the first row,
// or an empty string when there is no row.
QString StokIpuclari::ipucu(const QString& alan, const GridRow& r) {
  const QString a = alan.toLower();
  const QString stokKodu = r.str(QStringLiteral("stok_kodu"));
  auto ilkSutun = [&](const db::Statement& st, const QVariantMap& p) {
    db::Query q(m_conn, st);
    for (auto it = p.cbegin(); it != p.cend(); ++it) q.bind(it.key(), it.value());
    q.open();
    if (!q.next()) return QString();
    return db::value::str(q.rowSet()->value(0, 0));
  };
  if (a == QLatin1String("stok_durum")) {
    const QString kod = r.str(alan).trimmed();
    // For a salesman with a yoldaMetni callback, the in-transit text replaces the usual hint when
    // yoldaSiparisMiktari is set or the code is 3YOL; that text is cached under "yolda".
    if (m_baglam.plasiyer && m_baglam.yoldaMetni &&
        (m_baglam.yoldaSiparisMiktari || kod == QLatin1String("3YOL")))
      return onbellekli(QStringLiteral("yolda"), stokKodu, [&] { return m_baglam.yoldaMetni(stokKodu); });
    // ilkKolon is true here, so 3TOP keeps its hint in the first warehouse column.
    return stokDurumIpucu(kod, m_baglam.arayinizMetni, true);
  }
  if (a == QLatin1String("stok_durum1") || a == QLatin1String("stok_durum2"))
    return stokDurumIpucu(r.str(alan), m_baglam.arayinizMetni, false);
  if (a == QLatin1String("stokicon")) {
    const QString kod = r.str(alan).trimmed();
    QString n;
    // Only codes carrying the other-baskets flag need the count; it is queried for this customer
    // and cached under "sepet", and an empty result shows as 0.
    if (kod.contains(QLatin1Char('4')))
      n = onbellekli(QStringLiteral("sepet"), stokKodu, [&] {
        const QString m = ilkSutun(sql::catalogue::StokDigerSepetMiktar,
                                   {{"STOKKODU", stokKodu}, {"CARIKODU", m_baglam.cariKod}});
        return m.isEmpty() ? QStringLiteral("0") : m;
      });
    return stokIconIpucu(kod, n);
  }
  if (a == QLatin1String("muadil")) return muadilIpucu(r.integer(alan), m_baglam.muadilVarYok);
  if (a == QLatin1String("tamamlayici"))
    return r.integer(alan) > 0 ? QStringLiteral("Tamamlayıcısı var") : QString();
  if (a == QLatin1String("kampanya")) return kampanyaIpucu(r.integer(alan));
  // Only a value of exactly 1 queries the factory stock description, which is cached under
  // "fabrika".
  if (a == QLatin1String("tstokdurum")) {
    if (r.integer(alan) != 1) return {};
    return onbellekli(QStringLiteral("fabrika"), stokKodu, [&] {
      return ilkSutun(sql::catalogue::TedarikciStokAciklama, {{"STOKKODU", stokKodu}, {"PLASIYERMI", m_baglam.plasiyer}});
    });
  }
  if (a == QLatin1String("stoknot")) {
    if (r.integer(alan) != 1) return {};
    // Errors from the note query are caught inside the lambda, so an empty hint is cached and the
    // query is not run again until that entry ages out.
    return onbellekli(QStringLiteral("not"), stokKodu, [&] {
      try {
        return ilkSutun(sql::catalogue::GetStokBilgi, {{"STOKKODU", stokKodu}});
      } catch (const std::exception&) {
        return QString();  // a failing note gives no hint
      }
    });
  }
  // The context's listeFiyatIpucu flag turns the price breakdown on or off.
  if (a == QLatin1String("liste_fiat")) return m_baglam.listeFiyatIpucu ? listeFiyatIpucu(r) : QString();
  if (a == QLatin1String("sizin_fiat"))  // the column left of it as designed; the page follows moves
    return grid::formatNumber(r.real(QStringLiteral("KDVNETMALIYET")), QStringLiteral("###,##0.00"));
  return {};
}

// Only fields named in kIpuclu get a hint, compared case-insensitively. The hint captures this, so
// the StokIpuclari object must outlive the columns it was bound to.
void StokIpuclari::kolonlaraBagla(QVector<GridColumn>& kolonlar) {
  static const QStringList kIpuclu{"stok_durum", "stok_durum1", "stok_durum2", "stokicon", "muadil", "tamamlayici",
                                   "kampanya", "tstokdurum", "stoknot", "liste_fiat", "sizin_fiat"};
  for (GridColumn& c : kolonlar) {
    if (!kIpuclu.contains(c.field.toLower())) continue;
    const QString alan = c.field;
    // The field keeps its original case: ipucu lowers it only for dispatch and reads the row with
    // the name as given.
    c.hint = [this, alan](const GridRow& r) { return ipucu(alan, r); };
  }
}

}  // namespace katalog
