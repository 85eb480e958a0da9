// Procedures of the product search: the search itself (list and picture view), the pickers of
// the criteria boxes and the hints of the stock list.
//
// The search ANDs every criterion that is given. The free text is matched word by word against
// the product's code, name and OEM numbers, folded the Turkish way on both sides; a word of three
// letters or more goes through the trigram index TB_STOKARAMA, shorter ones are checked on the
// rows the other criteria leave. A misspelt word of the dictionary (tb_robot) also finds its
// correct form. Rows come back in catalogue order, computed as they are read, so the first rows
// of a large result are there long before its last.
#include "server/Procedures.h"
#include "server/SqlFunctions.h"

#include <QDate>
#include <QRegularExpression>

namespace standin {
namespace {

// The text the search index holds for a product (must match VW_STOKARAMA).
const char* const kAramaMetni =
    "af_EngChange(IFNULL(s.STOK_KODU, '') || ' ' || IFNULL(s.STOK_ADI, '') || ' ' || IFNULL(s.URETICI_KODU, '')"
    " || IFNULL((SELECT ' ' || group_concat(o.OEM_KODU, ' ') FROM TB_STOKOEM o WHERE o.STOK_KODU = s.STOK_KODU), ''))";

// The columns of the stock list, for the customer of :CARIKOD (discount group :IG) in year :YIL.
// Prices: the general discounts 1-3 and 7 come from TB_ISKONTO by the customer's discount group
// and the brand, 4 and 6 from the product, 5 from a percent campaign; a net-price campaign sets
// the net price itself.
const char* const kSecim =
    "SELECT s.IMG AS IMG, s.STOK_KODU AS stok_kodu, s.STOK_ADI AS stok_adi,"
    " CASE WHEN EXISTS (SELECT 1 FROM TBLSTOKBIL n WHERE n.STOK_KODU = s.STOK_KODU) THEN 1 ELSE 0 END AS STOKNOT,"
    " s.URETICI_KODU AS uretici_kodu, s.MARKA AS Marka, s.ACIKLAMA AS ACIKLAMA, s.ACIKLAMA1 AS ACIKLAMA1,"
    " s.ACIKLAMA2 AS ACIKLAMA2,"
    " (CASE WHEN EXISTS (SELECT 1 FROM TB_STOKALIM a WHERE a.CARI_KOD = :CARIKOD AND a.STOK_KODU = s.STOK_KODU"
    "        AND a.TARIH >= :BUYIL) THEN '1' ELSE '' END)"
    " || (CASE WHEN EXISTS (SELECT 1 FROM TB_STOKALIM a WHERE a.CARI_KOD = :CARIKOD AND a.STOK_KODU = s.STOK_KODU"
    "        AND a.TARIH >= :GECENYIL AND a.TARIH < :BUYIL) THEN '2' ELSE '' END)"
    " || (CASE WHEN EXISTS (SELECT 1 FROM tb_sepet k WHERE k.cari_kodu = :CARIKOD AND k.stok_kodu = s.STOK_KODU)"
    "        THEN '3' ELSE '' END)"
    " || (CASE WHEN EXISTS (SELECT 1 FROM tb_sepet k WHERE k.stok_kodu = s.STOK_KODU AND k.cari_kodu <> :CARIKOD)"
    "        THEN '4' ELSE '' END) AS STOKICON,"
    " s.ARAC_MARKA AS arac_marka, s.ARAC_MODEL AS arac_model,"
    " CASE WHEN s.MUADILID = 0 THEN '0'"
    "      WHEN EXISTS (SELECT 1 FROM TB_STOKSABIT m JOIN TB_STOKBAKIYE mb ON mb.STOK_KODU = m.STOK_KODU"
    "                   WHERE m.MUADILID = s.MUADILID AND m.rowid <> s.rowid AND mb.STOK_BAKIYE > 0) THEN '1'"
    "      WHEN EXISTS (SELECT 1 FROM TB_STOKSABIT m WHERE m.MUADILID = s.MUADILID AND m.rowid <> s.rowid) THEN '2'"
    "      ELSE '0' END AS muadil,"
    " s.MUADILID AS muadil_kod,"
    " CASE WHEN EXISTS (SELECT 1 FROM tb_tamamlayici_urundetay t WHERE t.stok_kodu = s.STOK_KODU) THEN 1 ELSE 0 END"
    "   AS tamamlayici,"
    " k.KMP_ACIKLAMA AS KMP_ACIKLAMA, s.OLCU_BR1 AS olcu_br1, s.BR1_PAYDA AS br1_payda, s.BR2_PAYDA AS br2_payda,"
    " b.STOK_DURUM AS stok_durum, b.STOK_DURUM1 AS stok_durum1, b.STOK_DURUM2 AS stok_durum2,"
    " b.TSTOKDURUM AS TSTOKDURUM, b.GIRISMIK AS GIRISMIK, b.CIKISMIK AS CIKISMIK,"
    " b.STOK_BAKIYE AS stok_bakiye, b.STOK_BAKIYE1 AS stok_bakiye1, b.STOK_BAKIYE2 AS stok_bakiye2,"
    " b.STOK_BAKIYE3 AS stok_bakiye3, IFNULL(k.KAMPANYA, 0) AS KAMPANYA,"
    " s.DOV_FIAT AS DOV_FIAT, CASE WHEN s.DOVIZ_TIPI = 0 THEN NULL ELSE d.DOVIZ_ACIKLAMA END AS DOVIZ_ACIKLAMA,"
    " s.LISTE_FIAT AS LISTE_FIAT, s.LISTE_FIAT AS liste_fiat,"
    " round(CASE WHEN s.DOVIZ_TIPI <> 0 AND s.DOV_FIAT > 0 THEN s.DOV_FIAT * d.DOVIZ_DEGER ELSE s.LISTE_FIAT END, 2)"
    "   AS SATIS1,"
    " round(s.LISTE_FIAT * (1 + s.KDV_ORANI / 100.0), 2) AS LISTE_FIATKDV,"
    " CASE WHEN k.KAMPANYA = 1 THEN k.KAMPANYA_FIAT END AS KAMPANYA_FIAT,"
    " s.PUAN AS STOKPUAN, round(s.PUAN * 0.1, 2) AS STOKPUANDEGER,"
    " IFNULL(i.ORAN1, 0) AS oran1, IFNULL(i.ORAN2, 0) AS oran2, IFNULL(i.ORAN3, 0) AS oran3, s.ORAN4 AS oran4,"
    " CASE WHEN k.KAMPANYA = 2 THEN k.KAMPANYA_ORAN ELSE 0 END AS ORAN5, s.ORAN6 AS ORAN6,"
    " IFNULL(i.ORAN7, 0) AS ORAN7,"
    " round(CASE WHEN k.KAMPANYA = 1 THEN k.KAMPANYA_FIAT ELSE s.LISTE_FIAT * (1 - IFNULL(i.ORAN1, 0) / 100.0)"
    "   * (1 - IFNULL(i.ORAN2, 0) / 100.0) * (1 - IFNULL(i.ORAN3, 0) / 100.0) * (1 - s.ORAN4 / 100.0)"
    "   * (1 - (CASE WHEN k.KAMPANYA = 2 THEN k.KAMPANYA_ORAN ELSE 0 END) / 100.0) * (1 - s.ORAN6 / 100.0)"
    "   * (1 - IFNULL(i.ORAN7, 0) / 100.0) END, 2) AS netmaliyet,"
    " round(CASE WHEN k.KAMPANYA = 1 THEN k.KAMPANYA_FIAT ELSE s.LISTE_FIAT * (1 - IFNULL(i.ORAN1, 0) / 100.0)"
    "   * (1 - IFNULL(i.ORAN2, 0) / 100.0) * (1 - IFNULL(i.ORAN3, 0) / 100.0) * (1 - s.ORAN4 / 100.0)"
    "   * (1 - (CASE WHEN k.KAMPANYA = 2 THEN k.KAMPANYA_ORAN ELSE 0 END) / 100.0) * (1 - s.ORAN6 / 100.0)"
    "   * (1 - IFNULL(i.ORAN7, 0) / 100.0) END * (1 + s.KDV_ORANI / 100.0), 2) AS KDVNETMALIYET,"
    " round(s.LISTE_FIAT * (1 + s.KDV_ORANI / 100.0) * :CARPAN, 2) AS sizin_fiat,"
    " round(s.LISTE_FIAT * (1 - IFNULL(i.ORAN1, 0) / 100.0) * (1 - IFNULL(i.ORAN2, 0) / 100.0)"
    "   * (1 - IFNULL(i.ORAN3, 0) / 100.0), 2) AS ISKFIAT,"
    " s.RAF_KODU AS raf_kodu, s.RAF_KODU AS KULL1S, s.URETICI_KODU AS ORJINAL_KOD, s.RENK AS RENK1";

// The joins of every row; the driving table (s, or the index f joined to s) comes before.
const char* const kBirlesim =
    " LEFT JOIN TB_STOKBAKIYE b ON b.STOK_KODU = s.STOK_KODU"
    " LEFT JOIN TB_KAMPANYA k ON k.STOK_KODU = s.STOK_KODU"
    " LEFT JOIN TB_ISKONTO i ON i.ISKONTO_GRUBU = :IG AND i.MARKA = s.MARKA"
    " LEFT JOIN TB_DOVIZ d ON d.DOVIZ_ID = s.DOVIZ_TIPI";

// The folded words of the free text, each with its correct forms from the dictionary.
struct Kelime {
  QString metin;
  QStringList dogrulari;
};

QVector<Kelime> kelimeler(ProcContext& c, const QString& metin) {
  QVector<Kelime> out;
  static const QRegularExpression bosluk(QStringLiteral("\\s+"));
  const QStringList parcalar = engChange(metin).split(bosluk, Qt::SkipEmptyParts);
  if (parcalar.isEmpty()) return out;
  // The dictionary is a few hundred words: read once per search.
  QHash<QString, QStringList> sozluk;  // misspelt -> correct
  auto rows = c.select(QStringLiteral("SELECT d_kelime, y_kelime FROM tb_robot"));
  rows->fetchAll();
  for (int r = 0; r < rows->fetchedCount(); ++r) {
    const QString dogru = engChange(db::value::str(rows->value(r, 0))).trimmed();
    for (const QString& y : engChange(db::value::str(rows->value(r, 1))).split(bosluk, Qt::SkipEmptyParts))
      if (!dogru.isEmpty() && y != dogru) sozluk[y] << dogru;
  }
  for (const QString& p : parcalar) out.append({p, sozluk.value(p)});
  return out;
}

// A word as an FTS5 string (quotes doubled); the trigram index finds it anywhere in the text.
QString ftsTerimi(const QString& w) {
  QString q = w;
  q.replace('"', QLatin1String("\"\""));
  return '"' + q + '"';
}

db::RowSetPtr liste(ProcContext& c, bool resimli) {
  QVariantMap p;
  const QString cari = c.str("CARIKOD").trimmed();
  p["CARIKOD"] = cari;
  p["IG"] = c.scalar(QStringLiteral("SELECT ISKONTO_GRUBU FROM tb_carisabit WHERE CARI_KOD = :K"), {{"K", cari}});
  // The searching user's resale multipliers ("Çarpan" and "İsk. Çarpan" of his column settings)
  // are priced in here, and nowhere else: a salesman's own, otherwise the customer's; an empty
  // or zero one multiplies by one.
  const char* const kCarpan =
      "SELECT (CASE WHEN IFNULL(kl_carpan, 0) > 0 THEN kl_carpan ELSE 1 END)"
      " * (CASE WHEN IFNULL(kl_iskcarpan, 0) > 0 THEN kl_iskcarpan ELSE 1 END)";
  const QVariant carpan =
      c.boolean("ISPLASIYER") && c.oturumTipi() == 1
          ? c.scalar(QLatin1String(kCarpan) + QStringLiteral(" FROM tb_plasiyer WHERE plasiyer_giris_kodu = :K"),
                     {{"K", c.oturumKullanicisi().trimmed()}})
          : c.scalar(QLatin1String(kCarpan) + QStringLiteral(" FROM tb_carisabit WHERE CARI_KOD = :K"), {{"K", cari}});
  p["CARPAN"] = carpan.isValid() && !carpan.isNull() ? db::value::real(carpan) : 1.0;
  const int yil = QDate::currentDate().year();
  p["BUYIL"] = QStringLiteral("%1-01-01").arg(yil);
  p["GECENYIL"] = QStringLiteral("%1-01-01").arg(yil - 1);

  QString kaynak = QStringLiteral(" FROM TB_STOKSABIT s");
  QStringList kosul;
  // Free text: long words (with their correct forms) through the index, short ones on the rows.
  QStringList fts, kisa;
  const QVector<Kelime> ks = kelimeler(c, c.str("METIN"));
  for (int i = 0; i < ks.size(); ++i) {
    QStringList secenek{ks[i].metin};
    secenek << ks[i].dogrulari;
    bool hepsiUzun = true;
    for (const QString& s : secenek) hepsiUzun = hepsiUzun && s.size() >= 3;
    if (hepsiUzun) {
      QStringList t;
      for (const QString& s : secenek) t << ftsTerimi(s);
      fts << (t.size() > 1 ? '(' + t.join(QLatin1String(" OR ")) + ')' : t.first());
    } else {
      QStringList t;
      for (int j = 0; j < secenek.size(); ++j) {
        const QString ad = QStringLiteral("K%1_%2").arg(i).arg(j);
        p[ad] = secenek[j];
        t << QStringLiteral("instr(%1, :%2) > 0").arg(QLatin1String(kAramaMetni), ad);
      }
      kisa << '(' + t.join(QLatin1String(" OR ")) + ')';
    }
  }
  if (!fts.isEmpty()) {
    kaynak = QStringLiteral(" FROM TB_STOKARAMA f JOIN TB_STOKSABIT s ON s.rowid = f.rowid");
    kosul << QStringLiteral("TB_STOKARAMA MATCH :FTS");
    p["FTS"] = fts.join(QLatin1String(" AND "));
  }
  kosul << kisa;

  auto esit = [&](const char* param, const char* kolon) {
    const QString v = c.str(QLatin1String(param)).trimmed();
    if (v.isEmpty()) return;
    p[QLatin1String(param)] = v;
    kosul << QStringLiteral("%1 = :%2").arg(QLatin1String(kolon), QLatin1String(param));
  };
  esit("MARKA", "s.MARKA");
  esit("ARACMARKA", "s.ARAC_MARKA");
  esit("ARACMODEL", "s.ARAC_MODEL");
  esit("ALTGRUP1", "s.ALT_GRUP1");
  esit("ALTGRUP2", "s.ALT_GRUP2");
  // The main category comes as a pattern (its code followed by "%").
  if (const QString ana = c.str("ANAGRUP").trimmed(); !ana.isEmpty()) {
    p["ANAGRUP"] = ana;
    kosul << QStringLiteral("s.ANA_GRUP LIKE :ANAGRUP");
  }
  if (const QString m = c.str("MUADIL").trimmed(); !m.isEmpty()) {
    p["MUADIL"] = m.toLongLong();
    kosul << QStringLiteral("s.MUADILID = :MUADIL AND s.MUADILID <> 0");
  }
  // The complement criterion is a group's number: the server joins the group's products itself,
  // so no product code ever travels inside the statement. Anything else finds nothing.
  if (const QString t = c.str("TAMAMLAYICI").trimmed(); !t.isEmpty()) {
    bool sayi = false;
    p["TAMAMLAYICI"] = t.toLongLong(&sayi);
    if (!sayi) p["TAMAMLAYICI"] = -1;
    kosul << QStringLiteral(
        "s.STOK_KODU IN (SELECT d.stok_kodu FROM tb_tamamlayici_urundetay d WHERE d.tamamlayici_id = :TAMAMLAYICI)");
  }
  // The state box sends its entry's value ("S1" ...); the rows carry the warehouse codes.
  if (const QString d = c.str("STOKDURUM").trimmed(); !d.isEmpty()) {
    p["STOKDURUM"] = d;
    kosul << QStringLiteral("b.STOK_DURUM IN (SELECT STOK_DURUM FROM TB_STOKDURUM WHERE ARAMA_KODU = :STOKDURUM)");
  }
  if (c.boolean("KMP")) kosul << QStringLiteral("k.KAMPANYA > 0");
  if (c.boolean("YENI")) kosul << QStringLiteral("s.YENI = 1");

  QString sql = QLatin1String(kSecim);
  if (resimli)
    sql += QStringLiteral(
        ", (SELECT e.BILGI FROM TBLEVRAK e WHERE e.KOD = s.STOK_KODU ORDER BY e.INCKEYNO LIMIT 1) AS STOK_IMG");
  sql += kaynak + QLatin1String(kBirlesim);
  if (!kosul.isEmpty()) sql += QStringLiteral(" WHERE ") + kosul.join(QLatin1String(" AND "));
  // No ORDER BY: the driving index gives catalogue order, and sorting would compute every row of
  // a large result before the first could be read.
  return c.select(sql, p);
}

db::RowSetPtr apListe(ProcContext& c) { return liste(c, false); }
db::RowSetPtr apListeNew(ProcContext& c) { return liste(c, true); }

db::RowSetPtr apMarka(ProcContext& c) {
  return c.select(QStringLiteral("SELECT MARKA FROM TB_MARKA ORDER BY MARKA"));
}
db::RowSetPtr apAracMarka(ProcContext& c) {
  return c.select(QStringLiteral("SELECT DISTINCT ARAC_MARKA FROM TB_ARAC ORDER BY ARAC_MARKA"));
}
db::RowSetPtr apAracModel(ProcContext& c) {
  return c.select(QStringLiteral("SELECT ARAC_MODEL FROM TB_ARAC WHERE ARAC_MARKA = :M ORDER BY ARAC_MODEL"),
                  {{"M", c.str("MARKA")}});
}
db::RowSetPtr apAnaKategori(ProcContext& c) {
  return c.select(QStringLiteral(
      "SELECT KATEGORI_KODU AS KOD, ACIKLAMA FROM TB_KATEGORI WHERE SEVIYE = 1 ORDER BY KATEGORI_KODU"));
}
db::RowSetPtr apAltKategori(ProcContext& c) {
  return c.select(QStringLiteral("SELECT KATEGORI_KODU AS KOD, ACIKLAMA FROM TB_KATEGORI"
                                 " WHERE SEVIYE = 2 AND KATEGORI_KODU LIKE :KOD ORDER BY KATEGORI_KODU"),
                  {{"KOD", c.str("KOD")}});
}
db::RowSetPtr apAltKategori2(ProcContext& c) {
  return c.select(QStringLiteral(
      "SELECT KATEGORI_KODU AS KOD, ACIKLAMA FROM TB_KATEGORI WHERE SEVIYE = 3 ORDER BY KATEGORI_KODU"));
}

// The factory's stock of a product as a hint text; a salesman also reads the quantity.
db::RowSetPtr apTedarikciStokAciklama(ProcContext& c) {
  return c.select(QStringLiteral(
                      "SELECT CASE WHEN :PLS = 1 THEN 'Fabrika stoğu: ' || CAST(CAST(STOK_BAKIYE3 AS INTEGER) AS TEXT)"
                      "   || ' adet' ELSE 'Fabrikada stok var' END AS ACIKLAMA"
                      " FROM TB_STOKBAKIYE WHERE STOK_KODU = :K AND TSTOKDURUM = 1"),
                  {{"K", c.str("STOKKODU")}, {"PLS", c.boolean("PLASIYERMI") ? 1 : 0}});
}

db::RowSetPtr apGetStokBilgi(ProcContext& c) {
  return c.select(QStringLiteral("SELECT BILGI FROM TBLSTOKBIL WHERE STOK_KODU = :K"), {{"K", c.str("STOKKODU")}});
}

// The quantity of a product in the baskets of the other customers.
db::RowSetPtr apStokDigerSepetMiktar(ProcContext& c) {
  return c.select(QStringLiteral("SELECT CAST(IFNULL(SUM(miktar), 0) AS INTEGER) AS MIKTAR FROM tb_sepet"
                                 " WHERE stok_kodu = :K AND cari_kodu <> :C"),
                  {{"K", c.str("STOKKODU")}, {"C", c.str("CARIKODU")}});
}

}  // namespace

void registerCatalogueProcs(ProcRegistry& r) {
  using db::ftBoolean;
  const QVector<ProcParam> aramaParams = {"METIN",     "MARKA",       "CARIKOD",   "ANAGRUP",
                                          "ALTGRUP1",  "ALTGRUP2",    "ARACMARKA", "ARACMODEL",
                                          "MUADIL",    "TAMAMLAYICI", "STOKDURUM", {"KMP", ftBoolean},
                                          {"YENI", ftBoolean}, {"ISPLASIYER", ftBoolean}};
  r.add({"ap_Liste", aramaParams, apListe});
  r.add({"ap_ListeNew", aramaParams, apListeNew});
  r.add({"ap_Marka", {}, apMarka});
  r.add({"ap_AracMarka", {}, apAracMarka});
  r.add({"ap_AracModel", {"MARKA"}, apAracModel});
  r.add({"ap_AnaKategori", {}, apAnaKategori});
  r.add({"ap_AltKategori", {"KOD"}, apAltKategori});
  r.add({"ap_AltKategori2", {}, apAltKategori2});
  r.add({"ap_TedarikciStokAciklama", {"STOKKODU", {"PLASIYERMI", ftBoolean}}, apTedarikciStokAciklama});
  r.add({"ap_GetStokBilgi", {"STOKKODU"}, apGetStokBilgi});
  r.add({"ap_StokDigerSepetMiktar", {"STOKKODU", "CARIKODU"}, apStokDigerSepetMiktar});
}

}  // namespace standin
