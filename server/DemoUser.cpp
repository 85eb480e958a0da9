// Demo rows of the customer context: the firm, open baskets, the ERP's customer orders and a few
// customers who are online. The demo logins (120.01.0001 to 120.01.0003) get no basket, so their
// first start meets an empty one.
#include "core/db/DbError.h"
#include "server/DemoData.h"

#include <QDate>
#include <QDateTime>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>

namespace standin {
namespace {

QString kod(int i) { return QStringLiteral("120.01.%1").arg(i, 4, 10, QChar('0')); }

// Salesman of customer i, as the accounts were dealt out (PLS01 .. PLS04 in turn).
QString plasiyer(int i) { return QStringLiteral("PLS0%1").arg((i - 1) % 4 + 1); }

}  // namespace

void createDemoUserData(QSqlDatabase& db, const DemoOptions& o) {
  Rng rng(o.seed ^ 0x5A17C0DEu);  // its own stream: the other demo parts stay as they were
  const int musteri = qMax(4, o.customers);
  const int urun = qMax(1, o.products);
  const QDate bugun = QDate::currentDate();
  auto zaman = [&](int gunOnce, int dakika) {
    return QDateTime(bugun.addDays(-gunOnce), QTime(8, 30).addSecs(dakika * 60))
        .toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"));
  };

  QSqlQuery firma = prepareDemo(db, QStringLiteral("INSERT INTO TB_FIRMA (FIRMA) VALUES (?)"));
  runDemo(firma, {QStringLiteral("Selvik")}, "TB_FIRMA");

  // Open baskets: every fourth customer from the fifth on; the even ones filled by their
  // salesman, the odd ones by the customer at terminal 1.
  QSqlQuery stok = prepareDemo(db, QStringLiteral("SELECT STOK_KODU FROM TB_STOKSABIT WHERE rowid = ?"));
  QSqlQuery sepet = prepareDemo(db, QStringLiteral(
      "INSERT INTO tb_sepet (cari_kodu, stok_kodu, miktar, plasiyermi, plasiyer_kodu, terminal_no,"
      " cep_isk, kayit_id, sp_not, OZELFIYAT, sp_onay, kayit_zamani) VALUES (?,?,?,?,?,?,0,?,'',0,0,?)"));
  for (int i = 5; i <= musteri; i += 4) {
    const bool plasiyerYazdi = (i / 4) % 2 == 1;
    const int satir = rng.between(2, 7);
    QSet<QString> eklenen;  // one line per product, as the basket keeps it
    for (int s = 0; s < satir; ++s) {
      stok.bindValue(0, rng.between(1, urun));
      if (!stok.exec() || !stok.next()) continue;
      const QString stokKodu = stok.value(0).toString();
      stok.finish();
      if (eklenen.contains(stokKodu)) continue;
      eklenen.insert(stokKodu);
      runDemo(sepet,
          {kod(i), stokKodu, double(rng.between(1, 12)), plasiyerYazdi ? "E" : "H",
           plasiyerYazdi ? plasiyer(i) : QString(), 1,
           plasiyerYazdi ? plasiyer(i) : kod(i), zaman(rng.between(0, 20), rng.between(0, 540))},
          "tb_sepet");
    }
  }

  // The ERP's customer orders of the last year: a few per customer, the older ones closed.
  QSqlQuery siparis = prepareDemo(db, QStringLiteral(
      "INSERT INTO TBLSIPAMAS (FATIRS_NO, FTIRSIP, CARI_KODU, TARIH, TIPI, ACIKLAMA, UPDATE_KODU, SUBE_KODU)"
      " VALUES (?, '6', ?, ?, 2, ?, ?, 0)"));
  int no = 1;
  for (int i = 1; i <= musteri; ++i) {
    const int adet = rng.between(0, 4);
    for (int s = 0; s < adet; ++s) {
      const int gun = rng.between(1, 360);
      runDemo(siparis,
          {QStringLiteral("S%1").arg(no, 14, 10, QChar('0')), kod(i),
           bugun.addDays(-gun).toString(Qt::ISODate), QString::number(100000 + no),
           gun > 60 ? QStringLiteral("Y") : QString()},
          "TBLSIPAMAS");
      ++no;
    }
  }

  // Customers working right now (one of them on two terminals), and sessions that have ended.
  QSqlQuery oturum = prepareDemo(db, QStringLiteral(
      "INSERT INTO tb_oturum (PROGRAM_NAME, KULLANICI_KODU, ISPLASIYER, TERMINALNO, WANIP, LANIP, GIRIS_TARIHI,"
      " SON_ISLEM, CIKIS_TARIHI, AKTIF, SORGU_SAYISI) VALUES (?,?,0,?,?,?,?,?,?,?,?)"));
  const QString surum = QStringLiteral(KAVLENA_VERSION);
  struct Oturum {
    int musteri, terminal;
    bool aktif;
  };
  const Oturum oturumlar[] = {{5, 1, true}, {5, 2, true}, {6, 1, true}, {9, 1, true}, {13, 3, true},
                              {10, 1, false}, {17, 1, false}};
  for (const Oturum& t : oturumlar) {
    if (t.musteri > musteri) continue;
    // Logged in between a few minutes and three hours before the database was made.
    const QDateTime simdi = QDateTime::currentDateTime();
    const QDateTime giris =
        QDateTime(simdi.date(), QTime(simdi.time().hour(), simdi.time().minute())).addSecs(-60 * rng.between(5, 180));
    const QString format = QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz");
    runDemo(oturum,
        {kod(t.musteri) + QStringLiteral(".t%1.v").arg(t.terminal) + surum, kod(t.musteri), t.terminal,
         QStringLiteral("85.105.%1.%2").arg(rng.between(1, 254)).arg(rng.between(1, 254)),
         QStringLiteral("192.168.1.%1").arg(rng.between(10, 200)), giris.toString(format), giris.toString(format),
         t.aktif ? QVariant() : QVariant(giris.addSecs(60 * rng.between(3, 4)).toString(format)), t.aktif ? 1 : 0,
         rng.between(12, 480)},
        "tb_oturum");
  }
}

}  // namespace standin
