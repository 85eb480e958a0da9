// Procedures of the product master maintenance that sales support keeps: the quick product
// search of the equivalence window, equivalence groups, complement groups and the search
// dictionary. Every write belongs to sales support and is refused to any other session; each
// call changes all or nothing (the caller's savepoint).
//
// A group number is taken under the database's write lock: the first statement of a group's
// making is a write, so two staff members making groups at once are served one after the other
// and never share a number.
#include "server/Procedures.h"
#include "server/SqlFunctions.h"

#include <QRegularExpression>

namespace standin {
namespace {

db::RowSetPtr tekSatir(const QStringList& kolonlar, const QVector<QVariant>& degerler) {
  auto out = std::make_shared<db::MemoryRowSet>(kolonlar);
  out->addRow(degerler);
  return out;
}

// The codes of a list passed as one text, one code a line; blanks trimmed, repeats dropped.
QStringList kodlar(const ProcContext& c) {
  QStringList out;
  for (const QString& s : c.str("KODLAR").split(QLatin1Char('\n'))) {
    const QString k = s.trimmed();
    if (!k.isEmpty() && !out.contains(k, Qt::CaseInsensitive)) out << k;
  }
  return out;
}

// Waits for the database's write lock (a write that changes nothing), so that what is read next
// cannot change before this call ends.
void yazmaKilidi(ProcContext& c) { c.exec(QStringLiteral("UPDATE tb_robot SET inckeyno = inckeyno WHERE 0 = 1")); }

// The folded text the catalogue search matches (must match VW_STOKARAMA).
const char* const kMetin =
    "af_EngChange(IFNULL(s.STOK_KODU, '') || ' ' || IFNULL(s.STOK_ADI, '') || ' ' || IFNULL(s.URETICI_KODU, ''))";

// Every filter that is given narrows the list: the words of the text (each anywhere in code, name
// or maker's code), the brand, the equivalence group. A read of the catalogue like the search's,
// and a long one: it may run on a connection of its own, where nobody logged in.
db::RowSetPtr apHizliStok(ProcContext& c) {
  QVariantMap p;
  QStringList kosul;
  static const QRegularExpression bosluk(QStringLiteral("\\s+"));
  const QStringList kelimeler = engChange(c.str("METIN")).split(bosluk, Qt::SkipEmptyParts);
  for (int i = 0; i < kelimeler.size(); ++i) {
    const QString ad = QStringLiteral("K%1").arg(i);
    p[ad] = kelimeler[i];
    kosul << QStringLiteral("instr(%1, :%2) > 0").arg(QLatin1String(kMetin), ad);
  }
  if (const QString m = c.str("MARKA").trimmed(); !m.isEmpty()) {
    p["MARKA"] = m;
    kosul << QStringLiteral("s.MARKA = :MARKA");
  }
  if (const QString id = c.str("MUADILID").trimmed(); !id.isEmpty()) {
    bool sayi = false;
    p["MUADILID"] = id.toLongLong(&sayi);
    kosul << (sayi ? QStringLiteral("s.MUADILID = :MUADILID") : QStringLiteral("1 = 0"));  // no group is named so
  }
  QString sql = QStringLiteral(
      "SELECT s.IMG AS IMG, s.STOK_KODU AS STOK_KODU, s.STOK_ADI AS STOK_ADI, s.URETICI_KODU AS URETICI_KODU,"
      " b.STOK_BAKIYE AS STOK_BAKIYE, s.LISTE_FIAT AS SATIS1, s.MUADILID AS MUADIL_KOD, s.MARKA AS MARKA,"
      " s.MARKA AS GRUP_KODU, s.ANA_GRUP AS KOD_1, s.ALT_GRUP1 AS KOD_2, s.ALT_GRUP2 AS KOD_3,"
      " s.ARAC_MARKA AS KOD_4, s.ARAC_MODEL AS KOD_5, s.RAF_KODU AS KULL1S, s.ACIKLAMA AS KULL2S,"
      " s.ACIKLAMA1 AS KULL3S, s.ACIKLAMA2 AS KULL4S, NULL AS KULL5S, NULL AS KULL6S, NULL AS KULL7S,"
      " NULL AS KULL8S"
      " FROM TB_STOKSABIT s LEFT JOIN TB_STOKBAKIYE b ON b.STOK_KODU = s.STOK_KODU");
  if (!kosul.isEmpty()) sql += QStringLiteral(" WHERE ") + kosul.join(QLatin1String(" AND "));
  return c.select(sql, p);
}

// A new group of the listed products: MUADILID the group's number (0 when none was made, fewer
// than two of the products exist), ADET how many products joined it.
db::RowSetPtr apMuadilGrupYap(ProcContext& c) {
  c.personelGerekli("ap_MuadilGrupYap");
  const QStringList k = kodlar(c);
  yazmaKilidi(c);
  QStringList var;
  for (const QString& kod : k)
    if (c.scalar(QStringLiteral("SELECT 1 FROM TB_STOKSABIT WHERE STOK_KODU = :K"), {{"K", kod}}).isValid())
      var << kod;
  const QStringList kolonlar{QStringLiteral("MUADILID"), QStringLiteral("ADET")};
  if (var.size() < 2) return tekSatir(kolonlar, {0, 0});
  const qlonglong no =
      db::value::integer(c.scalar(QStringLiteral("SELECT IFNULL(MAX(MUADILID), 0) + 1 FROM TB_STOKSABIT")));
  int adet = 0;
  for (const QString& kod : var)
    adet += c.exec(QStringLiteral("UPDATE TB_STOKSABIT SET MUADILID = :NO WHERE STOK_KODU = :K"), {{"NO", no}, {"K", kod}});
  return tekSatir(kolonlar, {no, adet});
}

// The listed products leave their groups; ADET how many were in one.
db::RowSetPtr apMuadilGrupCikar(ProcContext& c) {
  c.personelGerekli("ap_MuadilGrupCikar");
  int adet = 0;
  for (const QString& kod : kodlar(c))
    adet += c.exec(QStringLiteral("UPDATE TB_STOKSABIT SET MUADILID = 0 WHERE STOK_KODU = :K AND MUADILID <> 0"),
                   {{"K", kod}});
  return tekSatir({QStringLiteral("ADET")}, {adet});
}

// SONUC of the complement and dictionary writes: 0 saved, 1 refused (empty text, unknown
// product), 2 the record is gone (deleted by someone else meanwhile), 3 a repeat (the product is
// already in the group, the word already has an entry).
db::RowSetPtr apTamamlayiciGrupKaydet(ProcContext& c) {
  c.personelGerekli("ap_TamamlayiciGrupKaydet");
  const QStringList kolonlar{QStringLiteral("SONUC"), QStringLiteral("TAMAMLAYICI_ID")};
  const QString aciklama = c.str("ACIKLAMA").trimmed();
  qlonglong id = c.integer("TAMAMLAYICI_ID");
  if (aciklama.isEmpty()) return tekSatir(kolonlar, {1, id});
  if (id == 0) {
    c.exec(QStringLiteral("INSERT INTO tb_tamamlayici_urun (aciklama) VALUES (:A)"), {{"A", aciklama}});
    return tekSatir(kolonlar, {0, c.lastInsertId()});
  }
  const int n = c.exec(QStringLiteral("UPDATE tb_tamamlayici_urun SET aciklama = :A WHERE tamamlayici_id = :ID"),
                       {{"A", aciklama}, {"ID", id}});
  return tekSatir(kolonlar, {n == 0 ? 2 : 0, id});
}

// A group goes with its products.
db::RowSetPtr apTamamlayiciGrupSil(ProcContext& c) {
  c.personelGerekli("ap_TamamlayiciGrupSil");
  const QVariantMap p{{"ID", c.integer("TAMAMLAYICI_ID")}};
  c.exec(QStringLiteral("DELETE FROM tb_tamamlayici_urundetay WHERE tamamlayici_id = :ID"), p);
  const int n = c.exec(QStringLiteral("DELETE FROM tb_tamamlayici_urun WHERE tamamlayici_id = :ID"), p);
  return tekSatir({QStringLiteral("ADET")}, {n});
}

// A member is its group and product code; ESKI_KOD names the member being changed (empty for a
// new one).
db::RowSetPtr apTamamlayiciUrunKaydet(ProcContext& c) {
  c.personelGerekli("ap_TamamlayiciUrunKaydet");
  const QStringList kolonlar{QStringLiteral("SONUC")};
  const qlonglong id = c.integer("TAMAMLAYICI_ID");
  const QString eski = c.str("ESKI_KOD").trimmed();
  const QString kod = c.str("STOK_KODU").trimmed();
  yazmaKilidi(c);
  if (kod.isEmpty() || !c.scalar(QStringLiteral("SELECT 1 FROM TB_STOKSABIT WHERE STOK_KODU = :K"), {{"K", kod}}).isValid())
    return tekSatir(kolonlar, {1});
  if (!c.scalar(QStringLiteral("SELECT 1 FROM tb_tamamlayici_urun WHERE tamamlayici_id = :ID"), {{"ID", id}}).isValid())
    return tekSatir(kolonlar, {2});
  const QVariantMap p{{"ID", id}, {"K", kod}, {"E", eski}};
  if (eski.compare(kod, Qt::CaseInsensitive) == 0) return tekSatir(kolonlar, {0});
  if (c.scalar(QStringLiteral("SELECT 1 FROM tb_tamamlayici_urundetay WHERE tamamlayici_id = :ID AND stok_kodu = :K"), p)
          .isValid())
    return tekSatir(kolonlar, {3});
  if (eski.isEmpty()) {
    c.exec(QStringLiteral("INSERT INTO tb_tamamlayici_urundetay (tamamlayici_id, stok_kodu) VALUES (:ID, :K)"), p);
    return tekSatir(kolonlar, {0});
  }
  const int n = c.exec(
      QStringLiteral("UPDATE tb_tamamlayici_urundetay SET stok_kodu = :K WHERE tamamlayici_id = :ID AND stok_kodu = :E"), p);
  return tekSatir(kolonlar, {n == 0 ? 2 : 0});
}

db::RowSetPtr apTamamlayiciUrunSil(ProcContext& c) {
  c.personelGerekli("ap_TamamlayiciUrunSil");
  const int n = c.exec(QStringLiteral("DELETE FROM tb_tamamlayici_urundetay WHERE tamamlayici_id = :ID AND stok_kodu = :K"),
                       {{"ID", c.integer("TAMAMLAYICI_ID")}, {"K", c.str("STOK_KODU").trimmed()}});
  return tekSatir({QStringLiteral("ADET")}, {n});
}

// The texts come folded by the client; the server only keeps one entry per correct word.
db::RowSetPtr apRobotKaydet(ProcContext& c) {
  c.personelGerekli("ap_RobotKaydet");
  const QStringList kolonlar{QStringLiteral("SONUC"), QStringLiteral("INCKEYNO")};
  const qlonglong key = c.integer("INCKEYNO");
  const QString d = c.str("D_KELIME").trimmed();
  const QString y = c.str("Y_KELIME").trimmed();
  if (d.isEmpty() || y.isEmpty()) return tekSatir(kolonlar, {1, key});
  yazmaKilidi(c);
  if (c.scalar(QStringLiteral("SELECT 1 FROM tb_robot WHERE d_kelime = :D AND inckeyno <> :KEY"), {{"D", d}, {"KEY", key}})
          .isValid())
    return tekSatir(kolonlar, {3, key});
  if (key == 0) {
    c.exec(QStringLiteral("INSERT INTO tb_robot (d_kelime, y_kelime) VALUES (:D, :Y)"), {{"D", d}, {"Y", y}});
    return tekSatir(kolonlar, {0, c.lastInsertId()});
  }
  const int n = c.exec(QStringLiteral("UPDATE tb_robot SET d_kelime = :D, y_kelime = :Y WHERE inckeyno = :KEY"),
                       {{"D", d}, {"Y", y}, {"KEY", key}});
  return tekSatir(kolonlar, {n == 0 ? 2 : 0, key});
}

db::RowSetPtr apRobotSil(ProcContext& c) {
  c.personelGerekli("ap_RobotSil");
  const int n = c.exec(QStringLiteral("DELETE FROM tb_robot WHERE inckeyno = :KEY"), {{"KEY", c.integer("INCKEYNO")}});
  return tekSatir({QStringLiteral("ADET")}, {n});
}

}  // namespace

void registerUrunTanimProcs(ProcRegistry& r) {
  using db::ftInteger;
  r.add({"ap_HizliStok", {"METIN", "MARKA", "MUADILID"}, apHizliStok});
  r.add({"ap_MuadilGrupYap", {"KODLAR"}, apMuadilGrupYap});
  r.add({"ap_MuadilGrupCikar", {"KODLAR"}, apMuadilGrupCikar});
  r.add({"ap_TamamlayiciGrupKaydet", {{"TAMAMLAYICI_ID", ftInteger}, "ACIKLAMA"}, apTamamlayiciGrupKaydet});
  r.add({"ap_TamamlayiciGrupSil", {{"TAMAMLAYICI_ID", ftInteger}}, apTamamlayiciGrupSil});
  r.add({"ap_TamamlayiciUrunKaydet", {{"TAMAMLAYICI_ID", ftInteger}, "ESKI_KOD", "STOK_KODU"}, apTamamlayiciUrunKaydet});
  r.add({"ap_TamamlayiciUrunSil", {{"TAMAMLAYICI_ID", ftInteger}, "STOK_KODU"}, apTamamlayiciUrunSil});
  r.add({"ap_RobotKaydet", {{"INCKEYNO", ftInteger}, "D_KELIME", "Y_KELIME"}, apRobotKaydet});
  r.add({"ap_RobotSil", {{"INCKEYNO", ftInteger}}, apRobotSil});
}

}  // namespace standin
