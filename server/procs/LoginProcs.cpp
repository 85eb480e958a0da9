// Login-time procedures: the login check with its session, a customer's permissions, the logout.
#include "server/Procedures.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QRandomGenerator>

namespace standin {
namespace {

QString now() { return QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz")); }

const QStringList kLoginColumns = {
    "SONUC", "CARIDURUM", "PLSKODU", "IS_KARGOLIMIT", "BYEDEK", "FYEDEK", "SYEDEK", "IADEYETKI",
    "BAGLANTIID", "NETSISADI", "NETSISFIFRE", "KULLANICITIPI", "PLSKISIT", "ISK_ISACTIVE",
    "ISKKISIT_ISACTIVE", "SIPARIS_MESSAGE", "POS_MESSAGE", "ISOZELFIYAT"};

// SONUC: 0 accepted, 2 faulty definitions (unknown or inactive user), 7 wrong password.
// No row at all when the customer's terminal is not set up. Secrets only travel on success.
db::RowSetPtr loginKontrol(ProcContext& c) {
  const QString kod = c.str("GIRISKODU").trimmed();
  const QString pass = c.str("PASS");
  const bool plasiyer = c.boolean("ISPLASIYER");
  const int terminal = c.integer("TERMINALNO");
  QVector<QVariant> row(kLoginColumns.size());
  auto set = [&](const char* col, const QVariant& v) { row[kLoginColumns.indexOf(col)] = v; };

  int sonuc = 0;
  if (plasiyer) {
    auto r = c.select(QStringLiteral(
        "SELECT sifre, PLASIYER_KODU, KULLANICITIPI, NETSISADI, NETSISFIFRE, PLSKISIT, ISK_ISACTIVE,"
        " ISKKISIT_ISACTIVE, SIPARIS_MESSAGE, POS_MESSAGE, ISOZELFIYAT, IADEYETKI, BYEDEK, FYEDEK, SYEDEK, AKTIF"
        " FROM tb_plasiyer WHERE plasiyer_giris_kodu = :KOD"), {{"KOD", kod}});
    if (r->fetchMore(1) == 0 || !db::value::boolean(r->value(0, r->columnIndex("AKTIF")))) {
      sonuc = 2;
    } else {
      auto v = [&](const char* col) { return r->value(0, r->columnIndex(col)); };
      sonuc = db::value::str(v("sifre")) == pass ? 0 : 7;
      set("PLSKODU", v("PLASIYER_KODU"));
      set("KULLANICITIPI", v("KULLANICITIPI"));
      for (const char* col : {"ISK_ISACTIVE", "ISKKISIT_ISACTIVE", "SIPARIS_MESSAGE", "POS_MESSAGE",
                              "ISOZELFIYAT", "IADEYETKI", "BYEDEK", "FYEDEK", "SYEDEK"})
        set(col, v(col));
      if (sonuc == 0) {
        set("NETSISADI", v("NETSISADI"));
        set("NETSISFIFRE", v("NETSISFIFRE"));
        set("PLSKISIT", v("PLSKISIT"));
      }
    }
  } else {
    if (terminal < 1 || terminal > 12) return std::make_shared<db::MemoryRowSet>(kLoginColumns);
    const QString sifreCol = QStringLiteral("sifre%1").arg(terminal);
    auto r = c.select(QStringLiteral("SELECT %1 AS SIFRE, CARIDURUM, PLASIYER_KODU, IS_KARGOLIMIT, BYEDEK,"
                                     " FYEDEK, SYEDEK, IADEYETKI FROM tb_carisabit WHERE CARI_KOD = :KOD")
                          .arg(sifreCol),
                      {{"KOD", kod}});
    if (r->fetchMore(1) == 0) {
      sonuc = 2;
    } else {
      auto v = [&](const char* col) { return r->value(0, r->columnIndex(col)); };
      if (v("SIFRE").isNull()) return std::make_shared<db::MemoryRowSet>(kLoginColumns);
      sonuc = db::value::str(v("SIFRE")) == pass ? 0 : 7;
      set("CARIDURUM", v("CARIDURUM"));
      set("PLSKODU", v("PLASIYER_KODU"));
      for (const char* col : {"IS_KARGOLIMIT", "BYEDEK", "FYEDEK", "SYEDEK", "IADEYETKI"}) set(col, v(col));
      set("KULLANICITIPI", 0);
    }
  }
  set("SONUC", sonuc);
  if (sonuc == 0) {
    c.exec(QStringLiteral(
               "INSERT INTO tb_oturum (PROGRAM_NAME, KULLANICI_KODU, ISPLASIYER, TERMINALNO, WANIP, LANIP,"
               " HDDID, CPUID, PRODUCTID, GIRIS_TARIHI, SON_ISLEM, AKTIF)"
               " VALUES (:APP, :KOD, :PLS, :TERM, :WANIP, :LANIP, :HDD, :CPU, :PROD, :NOW, :NOW, 1)"),
           {{"APP", c.applicationName()}, {"KOD", kod}, {"PLS", plasiyer ? 1 : 0}, {"TERM", terminal},
            {"WANIP", c.str("WANIP")}, {"LANIP", c.str("LANIP")}, {"HDD", c.str("HDDID")},
            {"CPU", c.str("CPUID")}, {"PROD", c.str("PRODUCTID")}, {"NOW", now()}});
    set("BAGLANTIID", c.lastInsertId());
    c.setOturum(kod, plasiyer ? db::value::integer(row[kLoginColumns.indexOf("KULLANICITIPI")]) : 0,
                c.lastInsertId());
  } else {
    c.setOturum(QString(), -1);
  }
  auto out = std::make_shared<db::MemoryRowSet>(kLoginColumns);
  out->addRow(row);
  return out;
}

// The customer's permissions for the terminal, or those for every terminal (0); no row when none.
db::RowSetPtr cariYetkiGetir(ProcContext& c) {
  return c.select(QStringLiteral(
                      "SELECT * FROM TB_CARIYETKI WHERE CARI_KOD = :KOD AND TERMINALNO IN (:TERM, 0)"
                      " ORDER BY TERMINALNO DESC LIMIT 1"),
                  {{"KOD", c.str("CARIKOD")}, {"TERM", c.integer("TERMINALNO")}});
}

db::RowSetPtr logout(ProcContext& c) {
  c.exec(QStringLiteral("UPDATE tb_oturum SET AKTIF = 0, CIKIS_TARIHI = :NOW WHERE BAGLANTIID = :ID AND AKTIF = 1"),
         {{"ID", c.integer("ID")}, {"NOW", now()}});
  c.setOturum(QString(), -1);
  return nullptr;
}

// The digest a session key is kept as: SHA-256 of its text, in upper-case hex (as T-SQL's
// CONVERT(CHAR(64), HASHBYTES('SHA2_256', @ANAHTAR), 2) writes it).
QString anahtarOzeti(const QString& anahtar) {
  return QString::fromLatin1(QCryptographicHash::hash(anahtar.toLatin1(), QCryptographicHash::Sha256).toHex().toUpper());
}

// The key that lets the session's further connections carry its login: given once, and only on
// the connection that made the login. The server keeps its digest.
db::RowSetPtr oturumAnahtari(ProcContext& c) {
  auto out = std::make_shared<db::MemoryRowSet>(QStringList{"ANAHTAR"});
  const qint64 id = c.integer("BAGLANTIID");
  if (id <= 0 || c.oturumBaglantiId() != id) return out;
  QByteArray rasgele(32, Qt::Uninitialized);
  QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(rasgele.data()), rasgele.size() / 4);
  const QString anahtar = QString::fromLatin1(rasgele.toHex().toUpper());
  if (c.exec(QStringLiteral("UPDATE tb_oturum SET OTURUM_ANAHTARI = :OZET"
                            " WHERE BAGLANTIID = :ID AND AKTIF = 1 AND OTURUM_ANAHTARI IS NULL"),
             {{"OZET", anahtarOzeti(anahtar)}, {"ID", id}}) != 1)
    return out;
  out->addRow({anahtar});
  return out;
}

// A further connection of a session (the connection opened again, or a second one for a long
// list) takes the session's login when it shows the session's key; anything else leaves it
// without one. It returns no rows: it runs first on a long list's own connection, which must be
// free afterwards.
db::RowSetPtr oturumDevam(ProcContext& c) {
  const qint64 id = c.integer("BAGLANTIID");
  auto r = c.select(QStringLiteral("SELECT o.KULLANICI_KODU, o.ISPLASIYER, o.OTURUM_ANAHTARI, p.KULLANICITIPI"
                                   " FROM tb_oturum o LEFT JOIN tb_plasiyer p ON p.plasiyer_giris_kodu = o.KULLANICI_KODU"
                                   " WHERE o.BAGLANTIID = :ID AND o.AKTIF = 1"),
                    {{"ID", id}});
  bool tamam = false;
  if (r->fetchMore(1) > 0) {
    const QString ozet = db::value::str(r->value(0, 2));
    tamam = !ozet.isEmpty() && !c.str("ANAHTAR").isEmpty() && ozet == anahtarOzeti(c.str("ANAHTAR"));
    if (tamam) {
      const bool plasiyer = db::value::integer(r->value(0, 1)) == 1;
      c.setOturum(db::value::str(r->value(0, 0)), plasiyer ? db::value::integer(r->value(0, 3)) : 0, id);
    }
  }
  if (!tamam) c.setOturum(QString(), -1);
  return nullptr;
}

}  // namespace

void registerLoginProcs(ProcRegistry& r) {
  r.add({"ap_LoginKontrolNew",
         {"GIRISKODU", "PASS", {"TERMINALNO", db::ftInteger}, {"ISPLASIYER", db::ftBoolean}, {"ISKONTROL", db::ftBoolean},
          "HDDID", "CPUID", "PRODUCTID", "WANIP", "LANIP"},
         loginKontrol});
  r.add({"ap_CariYetkiGetir", {"CARIKOD", {"TERMINALNO", db::ftInteger}}, cariYetkiGetir});
  r.add({"ap_Logout", {{"ID", db::ftInteger}}, logout});
  r.add({"ap_OturumAnahtari", {{"BAGLANTIID", db::ftInteger}}, oturumAnahtari});
  r.add({"ap_OturumDevam", {{"BAGLANTIID", db::ftInteger}, "ANAHTAR"}, oturumDevam});
}

}  // namespace standin
