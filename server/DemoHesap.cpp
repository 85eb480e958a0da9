// Demo rows of the customer account: the salesman of each movement, e-documents and cargo
// tracking pages of invoices, cheques and bonds with their credit movements, return invoices,
// points, the distributor's bank accounts, and a designed history for the demo customer
// (monthly invoices and payments over two years, the latest invoices still open, one of them
// overdue, a cheque due today).
#include "core/db/DbError.h"
#include "server/DemoData.h"

#include <QDate>
#include <QSqlError>
#include <QSqlQuery>
#include <cmath>

namespace standin {
namespace {

// Runs a statement that has no parameters. On failure it throws DbError carrying the first 60
// characters of the SQL text and the database's error text.
void execSql(QSqlDatabase& db, const QString& sql) {
  QSqlQuery q(db);
  if (!q.exec(sql)) throw db::DbError(sql.left(60), q.lastError().databaseText());
}

// Zero-pads the index to four digits, so kod(7) gives "120.01.0007" and kod(123) gives
// "120.01.0123".
QString kod(int i) { return QStringLiteral("120.01.%1").arg(i, 4, 10, QChar('0')); }
QString iso(const QDate& d) { return d.toString(Qt::ISODate); }
double kurus(double v) { return std::round(v * 100) / 100; }

// hex(n) appends eight-digit hex renderings of random words until it has at least n characters,
// then cuts to n. The third group is forced to start with 4 and the fourth with a, giving
// 8-4-4-4-12 groups.
QString uuid(Rng& rng) {
  auto hex = [&](int n) {
    QString s;
    while (s.size() < n) s += QStringLiteral("%1").arg(rng.next(), 8, 16, QChar('0'));
    return s.left(n);
  };
  return QStringLiteral("%1-%2-4%3-a%4-%5").arg(hex(8), hex(4), hex(3), hex(3), hex(12));
}

const char* const kBankalar[] = {"Türkiye İş Bankası", "Ziraat Bankası", "Garanti BBVA", "Yapı Kredi", "Akbank"};
const char* const kBorclular[] = {"Yılmaz Nakliyat", "Kaya Otomotiv", "Demir Lojistik", "Aydın Ticaret",
                                  "Çelik Taşımacılık", "Şahin Servis"};

// Holds one prepared insert for account movements and one for cheques and bonds, reused for every
// row. It also keeps a document counter, so numbers are unique only within one Yazici instance.
class Yazici {
 public:
  // The movement insert fills PLASIYER_KODU with a subquery on the customer record, using a ninth
  // bound value.
  explicit Yazici(QSqlDatabase& db)
      : har(prepareDemo(db, QStringLiteral("INSERT INTO TBLCAHAR (CARI_KOD, TARIH, VADE_TARIHI, BELGE_NO, ACIKLAMA, HKA,"
                                       " BORC, ALACAK, PLASIYER_KODU) VALUES (?,?,?,?,?,?,?,?,"
                                       " (SELECT PLASIYER_KODU FROM tb_carisabit WHERE CARI_KOD = ?))"))),
        cek(prepareDemo(db, QStringLiteral("INSERT INTO TBLCEK (CARI_KOD, EVRAK_TIPI, EVRAKNO, VADETARIH, ASIL_BORCLU,"
                                       " TUTAR, EVRAK_BILGI, CIRO_TARIH, CIRO_ISIM, SERINO, TAHSIL)"
                                       " VALUES (?,?,?,?,?,?,?,?,?,?,?)"))) {}

  void hareket(const QString& cari, const QDate& tarih, const QVariant& vade, const QString& belge,
               const QString& aciklama, const char* hka, double borc, double alacak) {
    // `cari` is bound twice: once as CARI_KOD and once as the key of the salesman subquery.
    runDemo(har, {cari, iso(tarih), vade, belge, aciklama, QString::fromLatin1(hka), borc, alacak, cari}, "TBLCAHAR");
  }
  // A cheque or bond received on `alis` and due on `vade`, with its credit movement.
  void cekSenet(Rng& rng, const QString& cari, const QDate& alis, const QDate& vade, double tutar) {
    // About 30 in 100 documents become bonds; the rest are cheques drawn on a random bank.
    const bool senet = rng.chance(30);
    // The counter is shared by cheques and bonds and increments before formatting. The first
    // document is therefore "CEK000001" or "SNT000001", and the next one takes 000002 whichever
    // kind it is.
    const QString no = QStringLiteral("%1%2").arg(senet ? "SNT" : "CEK").arg(++m_evrak, 6, 10, QChar('0'));
    // About a quarter are endorsed, dated three days after receipt. The others get null
    // endorsement fields. TAHSIL becomes 1 only when the due date is already before today.
    const bool cirolu = rng.chance(25);
    runDemo(cek,
        {cari, senet ? QStringLiteral("Senet") : QStringLiteral("Çek"), no, iso(vade),
         QString::fromUtf8(rng.pick(kBorclular)), tutar,
         senet ? QStringLiteral("İstanbul") : QString::fromUtf8(rng.pick(kBankalar)),
         cirolu ? QVariant(iso(alis.addDays(3))) : QVariant(), cirolu ? QVariant(QStringLiteral("Selvik Otomotiv")) : QVariant(),
         QStringLiteral("%1").arg(rng.between(100000, 999999)), vade < QDate::currentDate() ? 1 : 0},
        "TBLCEK");
    // The matching credit movement (HKA 'D') puts the amount in ALACAK and uses the document
    // number as BELGE_NO. The due date becomes the movement's VADE_TARIHI.
    hareket(cari, alis, iso(vade), no, senet ? QStringLiteral("Senet Girişi") : QStringLiteral("Çek Girişi"), "D", 0,
            tutar);
  }

 private:
  QSqlQuery har, cek;
  int m_evrak = 0;
};

// The demo customer's own history: an invoice early each month with 60 days to pay, paid in
// cash or by cheque about three months later; the last four invoices are still open, the
// oldest of them overdue.
void demoMusteriGecmisi(QSqlDatabase& db, Yazici& w, Rng& rng) {
  const QString cari = QString::fromLatin1(demo::kCustomer);
  // Movements the customer already had are deleted, so the designed history below replaces them.
  // This includes rows whose salesman code createDemoFinance has just filled.
  QSqlQuery sil = prepareDemo(db, QStringLiteral("DELETE FROM TBLCAHAR WHERE CARI_KOD = ?"));
  runDemo(sil, {cari}, "TBLCAHAR");
  const QDate bugun = QDate::currentDate();
  int belge = 0;
  // Runs from 24 months back to this month with an invoice on each 5th. The loop stops when that
  // 5th is not before today, which can happen only in the current month, on or before the 5th.
  for (int ay = 24; ay >= 0; --ay) {
    const QDate ayi = bugun.addMonths(-ay);
    const QDate tarih(ayi.year(), ayi.month(), 5);
    if (tarih >= bugun) break;
    const double tutar = kurus(rng.real(6000, 16000));
    // Invoice numbers are 2025900000 plus a running count, so the first is "SLV2025900001". The
    // due date is 60 days after the invoice.
    w.hareket(cari, tarih, iso(tarih.addDays(60)), QStringLiteral("SLV%1").arg(2025900000 + ++belge, 10, 10, QChar('0')),
              QStringLiteral("Satış Faturası"), "B", tutar, 0);
    // Invoices from the last four months (ay 3 down to 0) stay unpaid. The ay 3 invoice, dated
    // about three months ago, is already past its 60-day due date.
    if (ay < 4) continue;  // still open
    // Payment falls 80 to 95 days after the invoice and is skipped if that day is not yet in the
    // past.
    const QDate odeme = tarih.addDays(rng.between(80, 95));
    if (odeme >= bugun) continue;
    // Months divisible by three are paid by a cheque or bond due 45 days after payment; the rest
    // get a cash collection. For example, ay 12 gives a cheque and ay 11 a "TAH9" collection such
    // as "TAH900014".
    if (ay % 3 == 0)
      w.cekSenet(rng, cari, odeme, odeme.addDays(45), tutar);
    else
      w.hareket(cari, odeme, iso(odeme), QStringLiteral("TAH9%1").arg(belge, 5, 10, QChar('0')),
                QStringLiteral("Tahsilat"), "A", 0, tutar);
  }
  // A cheque due today.
  w.cekSenet(rng, cari, bugun.addDays(-50), bugun, 2500);
}

}  // namespace

void createDemoFinance(QSqlDatabase& db, const DemoOptions& o) {
  // XOR-ing the seed with a constant gives this part its own random stream.
  Rng rng(o.seed ^ 0xF1A4CE55u);  // its own stream: the other demo parts stay as they were
  // At least four customers are handled, even when the options ask for fewer.
  const int musteri = qMax(4, o.customers);
  const QDate bugun = QDate::currentDate();
  Yazici w(db);

  // Every movement already present gets its customer's salesman code. This must run before the new
  // rows are written, which fill the code themselves.
  execSql(db, QStringLiteral("UPDATE TBLCAHAR SET PLASIYER_KODU = (SELECT PLASIYER_KODU FROM tb_carisabit c"
                         " WHERE c.CARI_KOD = TBLCAHAR.CARI_KOD)"));
  demoMusteriGecmisi(db, w, rng);

  // The loop starts at index 2, so kod(1) gets no cheques or return invoices here.
  for (int i = 2; i <= musteri; ++i) {
    const QString cari = kod(i);
    // Cheques and bonds spread over the two years, some still to come.
    const int adet = rng.between(0, 3);
    for (int k = 0; k < adet; ++k) {
      const QDate alis = bugun.addDays(-rng.between(5, 700));
      w.cekSenet(rng, cari, alis, alis.addDays(rng.between(30, 150)), kurus(rng.real(1000, 20000)));
    }
    // Customers 7, 13, 19, … (i % 6 == 1) also get a cheque received 40 days ago and due today.
    if (i % 6 == 1) w.cekSenet(rng, cari, bugun.addDays(-40), bugun, kurus(rng.real(1000, 8000)));
    // Now and then a return invoice.
    if (i % 4 == 2) {
      // Return invoices go to customers 2, 6, 10, … as credit (ALACAK) rows dated up to 600 days
      // back.
      const QDate t = bugun.addDays(-rng.between(10, 600));
      w.hareket(cari, t, iso(t), QStringLiteral("IAD%1").arg(i, 6, 10, QChar('0')), QStringLiteral("İade Faturası"), "C",
                0, kurus(rng.real(5000, 9000)));
    }
  }

  // E-documents for most invoices, tracking pages for the recent ones, points for last year's.
  QSqlQuery fatura = prepareDemo(db, QStringLiteral("SELECT CARI_KOD, BELGE_NO, TARIH, BORC FROM TBLCAHAR"
                                                " WHERE HKA IN ('B', 'C') ORDER BY INC_KEY_NUMBER"));
  if (!fatura.exec()) throw db::DbError("TBLCAHAR", fatura.lastError().databaseText());
  QSqlQuery ebelge = prepareDemo(db, QStringLiteral("INSERT INTO TB_EBELGE (BELGE_NO, CARI_KOD, TIPI, UUID) VALUES (?,?,?,?)"));
  QSqlQuery kargo = prepareDemo(db, QStringLiteral("INSERT INTO TB_KARGO (BELGE_NO, CARI_KOD, KARGOHTML) VALUES (?,?,?)"));
  QSqlQuery puan = prepareDemo(db, QStringLiteral("INSERT INTO TB_PUAN (CARI_KOD, TARIH, BELGE_NO, ACIKLAMA, PUAN) VALUES (?,?,?,?,?)"));
  // Rows are collected in memory and inserted only after the reading loop ends, so no insert runs
  // while the SELECT is still being stepped.
  QVector<QVariantList> ebelgeler, kargolar, puanlar;
  while (fatura.next()) {
    const QString cari = fatura.value(0).toString(), belge = fatura.value(1).toString();
    const QDate tarih = QDate::fromString(fatura.value(2).toString().left(10), Qt::ISODate);
    // About 75 in 100 invoices get an e-document, and about 70 in 100 of those are EFATURA rather
    // than EARSIV.
    if (rng.chance(75)) ebelgeler.append({belge, cari, rng.chance(70) ? "EFATURA" : "EARSIV", uuid(rng)});
    // Uses daysTo, so any invoice dated within the last 60 days qualifies, and so would a
    // future-dated one.
    if (tarih.daysTo(bugun) <= 60)
      kargolar.append({belge, cari, QStringLiteral("http://127.0.0.1:8080/kargo/takip?no=%1").arg(belge)});
    // One point per full 100 of BORC, so 12,345.67 gives 123 points. Return invoices carry their
    // amount in ALACAK, so their BORC is not positive and they get no points.
    if (tarih.daysTo(bugun) <= 365 && fatura.value(3).toDouble() > 0)
      puanlar.append({cari, iso(tarih), belge, QStringLiteral("Fatura Puanı"), std::floor(fatura.value(3).toDouble() / 100)});
  }
  for (const auto& v : ebelgeler) runDemo(ebelge, v, "TB_EBELGE");
  for (const auto& v : kargolar) runDemo(kargo, v, "TB_KARGO");
  for (const auto& v : puanlar) runDemo(puan, v, "TB_PUAN");

  QSqlQuery banka = prepareDemo(db, QStringLiteral("INSERT INTO TB_BANKA (banka_adi, subesi, hesap_no, iban_no, aciklama)"
                                               " VALUES (?,?,?,?,?)"));
  const char* const subeler[] = {"Bayrampaşa", "Merter", "İkitelli OSB", "Ostim", "Karaköy"};
  // Five accounts pair kBankalar and subeler by position; only the first is described as the
  // transfer account.
  for (int b = 0; b < 5; ++b) {
    const QString hesap = QStringLiteral("%1-%2").arg(rng.between(1000, 9999)).arg(rng.between(1000000, 9999999));
    // The IBAN text is "TR", two random digits, then five four-digit groups and a final two-digit
    // group, separated by spaces.
    QString iban = QStringLiteral("TR%1 %2").arg(rng.between(10, 99)).arg(rng.between(1000, 9999));
    for (int g = 0; g < 4; ++g) iban += QStringLiteral(" %1").arg(rng.between(1000, 9999));
    iban += QStringLiteral(" %1").arg(rng.between(10, 99));
    runDemo(banka, {QString::fromUtf8(kBankalar[b]), QString::fromUtf8(subeler[b]), hesap, iban,
                b == 0 ? QStringLiteral("TL - Havale/EFT için") : QStringLiteral("TL")},
        "TB_BANKA");
  }
}

void addDemoMovements(QSqlDatabase& db, const QString& cari, int count, quint32 seed) {
  // A zero seed is replaced by 1.
  Rng rng(seed ? seed : 1);
  Yazici w(db);
  const QDate bugun = QDate::currentDate();
  // Each movement is dated 0 to 730 days back. About 60 in 100 are debit invoices due 60 days
  // later; the rest are same-day credit collections. Numbers come from the loop index, e.g. i = 42
  // gives "BNC00000042" or "BTH00000042".
  for (int i = 0; i < count; ++i) {
    const QDate t = bugun.addDays(-rng.between(0, 730));
    const bool fatura = rng.chance(60);
    const double tutar = kurus(rng.real(100, 20000));
    w.hareket(cari, t, iso(t.addDays(fatura ? 60 : 0)),
              QStringLiteral("%1%2").arg(fatura ? "BNC" : "BTH").arg(i, 8, 10, QChar('0')),
              fatura ? QStringLiteral("Satış Faturası") : QStringLiteral("Tahsilat"), fatura ? "B" : "A",
              fatura ? tutar : 0.0, fatura ? 0.0 : tutar);
  }
}

}  // namespace standin
