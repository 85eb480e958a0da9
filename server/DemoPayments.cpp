// Demo rows of card payments: the linked demo account (120.01.0002) pays its orders by card
// first, and the demo customer has a few payments on the payment site, the newest not yet
// reported to the staff.
#include "core/db/DbError.h"
#include "server/DemoData.h"

#include <QDateTime>
#include <QSqlError>
#include <QSqlQuery>

namespace standin {

// Runs every statement through calistir, which prepares it, binds the values by position and
// throws db::DbError named after the table if prepare or exec fails. The first failure therefore
// stops the whole function.
void createDemoPayments(QSqlDatabase& db) {
  auto calistir = [&](const QString& sql, const QVariantList& degerler, const char* ne) {
    QSqlQuery q(db);
    if (!q.prepare(sql)) throw db::DbError(QString::fromLatin1(ne), q.lastError().databaseText());
    for (int i = 0; i < degerler.size(); ++i) q.bindValue(i, degerler[i]);
    if (!q.exec()) throw db::DbError(QString::fromLatin1(ne), q.lastError().databaseText());
  };
  // Flags only the linked demo account. If no row has that code, the UPDATE changes nothing and
  // does not throw.
  calistir(QStringLiteral("UPDATE tb_carisabit SET POS_ONCE_ODEME = 1 WHERE CARI_KOD = ?"),
           {QString::fromLatin1(demo::kCustomerLinked)}, "tb_carisabit");
  const QDateTime simdi = QDateTime::currentDateTime();
  // gunOnce is the number of days before now. bildirildi goes to BILDIRILDI, where 0 marks a
  // payment not yet reported; here that is only the same-day Akbank row.
  struct Odeme {
    int gunOnce;
    const char* banka;
    int taksit;
    double tutar;
    int bildirildi;
  } const odemeler[] = {{40, "Ziraat Bankası", 1, 1850.40, 1}, {12, "Garanti BBVA", 3, 4720.00, 1},
                        {0, "Akbank", 1, 925.75, 0}};
  // n counts from 1, giving each row its own phone number, approval code and masked card ending.
  // For example, n = 2 gives P482192 and a card ending in 1202.
  int n = 0;
  for (const Odeme& o : odemeler) {
    ++n;
    // Instalment payments carry a 4% higher commissioned amount. For example, 4720.00 over 3
    // instalments stores 4908.80, while single payments store the same amount twice.
    calistir(QStringLiteral("INSERT INTO tb_sanalpos_odeme (CARI_KOD, ISLEMTARIHI, BANKAADI, TAKSITSAYISI,"
                            " KARTUZERINDEKIISIM, CepTelefonu, ONAYKODU, KARTNO, TUTAR, KOMISYONLUTUTAR, IPADRES,"
                            " BILDIRILDI) VALUES (?,?,?,?,?,?,?,?,?,?,?,?)"),
             {QString::fromLatin1(demo::kCustomer),
              simdi.addDays(-o.gunOnce).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz")), QString::fromUtf8(o.banka),
              o.taksit, QStringLiteral("AHMET YILMAZ"), QStringLiteral("0532 000 00 0%1").arg(n),
              QStringLiteral("P%1").arg(482190 + n), QStringLiteral("5400 36** **** 12%1").arg(n, 2, 10, QChar('0')),
              o.tutar, o.tutar * (o.taksit > 1 ? 1.04 : 1.0), QStringLiteral("127.0.0.1"), o.bildirildi},
             "tb_sanalpos_odeme");
  }
}

}  // namespace standin
