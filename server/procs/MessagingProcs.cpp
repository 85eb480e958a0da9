// Procedures of the banners, the notification messages, the running text, the catalogue links and
// the salesmen's notices.
#include "server/Procedures.h"

namespace standin {
namespace {

// Now and the start of today, in the stored form of times.
const char* const kSimdi = "strftime('%Y-%m-%d %H:%M:%f', 'now', 'localtime')";

QString gecerli(const QString& tablo) {
  return QStringLiteral("%1.BASLAMA_ZAMANI <= %2 AND %1.BITIS_ZAMANI >= date('now', 'localtime')")
      .arg(tablo, QLatin1String(kSimdi));
}

// Who asks: a salesman when PLAKODU is given (his code), a customer otherwise (CARIKOD).
struct Hedef {
  QString tur;  // 'P' salesman, 'M' customer
  QString kod;
};
Hedef hedef(const ProcContext& c) {
  const QString pla = c.str("PLAKODU").trimmed();
  if (!pla.isEmpty()) return {QStringLiteral("P"), pla};
  return {QStringLiteral("M"), c.str("CARIKOD").trimmed()};
}
const char* const kHedefKosulu =
    "(IFNULL(r.HEDEF, '') = '' OR r.HEDEF = :HEDEF) AND (IFNULL(r.HEDEF_KOD, '') = '' OR r.HEDEF_KOD = :KOD)";

// Ten valid pictures from position IPOS, in key order.
db::RowSetPtr bannerSayfasi(ProcContext& c, const QString& tablo, const QString& konumKosulu, QVariantMap p) {
  p.insert(QStringLiteral("IPOS"), qMax(0, c.integer("IPOS")));
  return c.select(QStringLiteral("SELECT r.INCKEYNO, r.RESIM, r.ARAMATEXT, r.MARKA, r.LINK, r.ISLINK FROM %1 r"
                                 " WHERE %2%3 ORDER BY r.INCKEYNO LIMIT 10 OFFSET :IPOS")
                      .arg(tablo, gecerli(QStringLiteral("r")), konumKosulu),
                  p);
}

db::RowSetPtr getBannerTr(ProcContext& c) {
  return bannerSayfasi(c, QStringLiteral("TB_BANNER"), QStringLiteral(" AND r.KONUM = :KONUM"),
                       {{"KONUM", c.str("KONUM")}});
}

db::RowSetPtr getFooterTr(ProcContext& c) { return bannerSayfasi(c, QStringLiteral("TB_FOOTER"), QString(), {}); }

// The first message of channel 1 for this place that this user and terminal has not been shown
// yet. The login message is never recorded, so it greets every login while it is valid.
db::RowSetPtr getMessage(ProcContext& c) {
  const Hedef h = hedef(c);
  return c.select(QStringLiteral("SELECT r.TIP, r.ACIKLAMA, r.INCKEYNO, r.RESIM FROM TB_REKLAM r"
                                 " WHERE r.AKTIF = 1 AND r.KANAL = 1 AND %1 AND %2"
                                 "   AND (IFNULL(r.YERI, '') = '' OR r.YERI = :YERI)"
                                 "   AND (:YERI = 'A' OR NOT EXISTS (SELECT 1 FROM tb_reklamdetay d"
                                 "        WHERE d.reklam_id = r.INCKEYNO AND d.terminal_no = :TERM AND d.musteri_id = :KOD))"
                                 " ORDER BY r.INCKEYNO LIMIT 1")
                      .arg(gecerli(QStringLiteral("r")), QLatin1String(kHedefKosulu)),
                  {{"HEDEF", h.tur}, {"KOD", h.kod}, {"TERM", c.integer("TERMINALNO")}, {"YERI", c.str("YERI")}});
}

// Channel 2: a message comes again TEKRAR_DK minutes after it was last shown. The display record
// is made here when the message is handed out, so that the client's update of its display time
// finds it.
db::RowSetPtr getMessage2(ProcContext& c) {
  const Hedef h = hedef(c);
  const QVariantMap p = {{"HEDEF", h.tur}, {"KOD", h.kod}, {"TERM", c.integer("TERMINALNO")}};
  db::RowSetPtr rows = c.select(
      QStringLiteral("SELECT r.TIP AS tip, r.ACIKLAMA, r.INCKEYNO AS inckeyno, r.RESIM FROM TB_REKLAM r"
                     " WHERE r.AKTIF = 1 AND r.KANAL = 2 AND %1 AND %2"
                     "   AND NOT EXISTS (SELECT 1 FROM tb_reklamdetay d WHERE d.reklam_id = r.INCKEYNO"
                     "        AND d.terminal_no = :TERM AND d.musteri_id = :KOD AND d.GOSTERIM_ZAMANI IS NOT NULL"
                     "        AND d.GOSTERIM_ZAMANI > strftime('%Y-%m-%d %H:%M:%f', 'now', 'localtime',"
                     "            '-' || IFNULL(r.TEKRAR_DK, 0) || ' minutes'))"
                     " ORDER BY r.INCKEYNO LIMIT 1")
          .arg(gecerli(QStringLiteral("r")), QLatin1String(kHedefKosulu)),
      p);
  rows->fetchAll();
  if (rows->fetchedCount() > 0) {
    QVariantMap k = p;
    k.insert(QStringLiteral("ID"), rows->value(0, rows->columnIndex(QStringLiteral("inckeyno"))));
    c.exec(QStringLiteral("INSERT INTO tb_reklamdetay (reklam_id, terminal_no, musteri_id, GOSTERIM_ZAMANI)"
                          " SELECT :ID, :TERM, :KOD, NULL WHERE NOT EXISTS (SELECT 1 FROM tb_reklamdetay"
                          " WHERE reklam_id = :ID AND terminal_no = :TERM AND musteri_id = :KOD)"),
           k);
  }
  return rows;
}

db::RowSetPtr getYuruyenYazi(ProcContext& c) {
  const Hedef h = hedef(c);
  return c.select(QStringLiteral("SELECT r.YAZI AS yazi, r.SURE AS sure FROM TB_YURUYENYAZI r"
                                 " WHERE r.AKTIF = 1 AND %1 ORDER BY r.SIRA, r.INCKEYNO")
                      .arg(QLatin1String(kHedefKosulu)),
                  {{"HEDEF", h.tur}, {"KOD", h.kod}});
}

db::RowSetPtr katalogListesi(ProcContext& c) {
  return c.select(QStringLiteral("SELECT KATALOG_ISIM AS katalogisim, KATALOG_ADRES AS katalogadres FROM TB_KATALOG"
                                 " ORDER BY SIRA, INCKEYNO"));
}

// The notices for every salesman and those for the salesman whose login code opens this
// session's program name (code.tN.vX).
db::RowSetPtr plasiyerBildirim(ProcContext& c) {
  const QString app = c.applicationName();
  const int t = app.indexOf(QLatin1String(".t"));
  const QString giris = t > 0 ? app.left(t) : QString();
  return c.select(QStringLiteral("SELECT BASLIK, ACIKLAMA, TARIH FROM TB_PLASIYERBILDIRIM"
                                 " WHERE AKTIF = 1 AND (IFNULL(PLASIYER_KODU, '') = '' OR PLASIYER_KODU IN"
                                 "   (SELECT PLASIYER_KODU FROM tb_plasiyer WHERE plasiyer_giris_kodu = :GIRIS))"
                                 " ORDER BY TARIH DESC, INCKEYNO DESC"),
                  {{"GIRIS", giris}});
}

}  // namespace

void registerMessagingProcs(ProcRegistry& r) {
  r.add({"ap_GetBannerTr", {"KONUM", {"IPOS", db::ftInteger}}, getBannerTr});
  r.add({"ap_GetFooterTr", {{"IPOS", db::ftInteger}}, getFooterTr});
  r.add({"ap_GetMessage", {"PLAKODU", "CARIKOD", {"TERMINALNO", db::ftInteger}, "YERI"}, getMessage});
  r.add({"ap_GetMessage2", {"PLAKODU", "CARIKOD", {"TERMINALNO", db::ftInteger}}, getMessage2});
  r.add({"ap_GetYuruyenYazi", {"PLAKODU", "CARIKOD"}, getYuruyenYazi});
  r.add({"ap_KatalogListesi", {}, katalogListesi});
  r.add({"ap_PlasiyerBildirim", {}, plasiyerBildirim});
}

}  // namespace standin
