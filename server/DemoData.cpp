#include "server/DemoData.h"

#include "core/db/DbError.h"
#include "core/text/Cp1254.h"
#include "server/Schema.h"
#include "server/SqlFunctions.h"
#include "server/StandinDb.h"

#include <QDate>
#include <cmath>
#include <QFile>
#include <QSqlError>
#include <QSqlQuery>

namespace standin {
namespace {

// Binds nothing itself: the caller binds first, so one prepared statement can be bound and run
// again on each loop pass.
void exec(QSqlQuery& q, const char* what) {
  if (!q.exec()) throw db::DbError(QString::fromLatin1(what), q.lastError().databaseText());
}

// Province and district pairs, assigned by index: customer i gets entry (i-1) % 15, so customers 1
// and 16 both get İSTANBUL Bayrampaşa.
const char* const kCities[][2] = {
    {"İSTANBUL", "Bayrampaşa"}, {"İSTANBUL", "İkitelli"}, {"ANKARA", "Ostim"}, {"ANKARA", "Siteler"},
    {"İZMİR", "Kemalpaşa"},     {"BURSA", "Nilüfer"},     {"KONYA", "Karatay"}, {"ADANA", "Seyhan"},
    {"KAYSERİ", "Kocasinan"},   {"GAZİANTEP", "Şehitkamil"}, {"ESKİŞEHİR", "Odunpazarı"},
    {"SAMSUN", "İlkadım"},      {"TRABZON", "Ortahisar"}, {"DİYARBAKIR", "Bağlar"}, {"ANTALYA", "Kepez"}};
// Name parts chosen through rng.pick; adding, removing or reordering entries changes the generated
// names for a given seed.
const char* const kFirstWords[] = {"Özgür", "Yıldız", "Güneş", "Doğan", "Şahin", "Kartal", "Çelik",
                                   "Akın", "Ergün", "Işık", "Tekin", "Öztürk", "Kılıç", "Aydın",
                                   "Coşkun", "Bulut", "Demir", "Karaca", "Uğur", "Şimşek"};
const char* const kTrades[] = {"Oto Yedek Parça", "Otomotiv", "Oto Elektrik", "Rulman ve Conta",
                               "Fren Sistemleri", "Motor Parçaları", "Oto Aksesuar", "Kardeşler Otomotiv"};
const char* const kSuffixes[] = {"Ltd. Şti.", "San. ve Tic. Ltd. Şti.", "A.Ş.", "Tic."};

}  // namespace

// Writes the single settings row. Only the version is bound; every other value is literal, so the
// column list and the value list must stay equal in count and order. A column added to one list
// needs a value at the same position in the other.
void createDemoSettings(QSqlDatabase& db, const QString& version) {
  QSqlQuery q = prepareDemo(db, QStringLiteral(
      "INSERT INTO tb_ayarlar (teccat_adres, ISKATALOG, KATALOG_NAME, VTSUNUCU_ADRES, VTSUNUCU_USER,"
      " VTSUNUCU_PASSWORD, vtsunucu_dbase, SERINO, VERSIYON, YAZIHIZI,"
      " ISK1NAME, ISK2NAME, ISK3NAME, ISK4NAME, ISK5NAME, ISK6NAME, ISK7NAME,"
      " DOVIZ_ISVISIBLE, HDOKUM_ISPASSWORD, ISIRSALIYE, FATURA_KILIT, FATURA_MESAJ, TUM_KILIT, TUM_MESAJ,"
      " ISSEPETSORGU, ISPRINTCHECK, PRG_BASLIK, ISMINSIPARIS, ISPLSCHANGE, IS_SIPARISLIMIT,"
      " SIPARIS_LIMITTUTAR, SIPARIS_LIMITMESAJ, KARGO_LIMITTUTAR, KARGO_LIMITMESAJ, YASLANDIRMA,"
      " IRSALIYE_OZELDIZAYN, KDVDAHIL, ISSIPARISBAKIYE, BANNER_SURE, BANNER_TEKRAR, YAZI_TEKRAR,"
      " VADE_UYARI, VADE_ALTLIMIT, VADE_GECMISGUN, VADE_MESAJ, ISBAKIYETAKIBI, ISKALEMNOT, COKLUCARI,"
      " PROJE_KODU, IS_PROJE, MUADILVARYOK, EKRAN_KARARTMA, MUADIL_AYRIEKRAN, PRG_BILGI, IS_COKLUSUBE,"
      " PUAN_AKTIF, PUAN_URUN, SIPARIS_DEGISIM, SIPARIS_ISKONTODEGISTIREMESIN, SANALPOS_EXTERNAL,"
      " IADE_AKTIF, CEKSENET_BUGUN_UYARI, IADEURL, SEPET_HIZLICARI, AYLIKBORC_GOSTER, STOKBAKIYECOLON,"
      " STOKBAKIYECAPTION1, STOKBAKIYECAPTION2, STOKBAKIYECAPTION3, STOKBAKIYECAPTION4, ISKAMPANYA,"
      " KAMPANYA_ADRES, DUYURU_ADRES, SEPET_KARSILANABILIR, IS_YOLDASIPMIKTARI, KATALOG_GORUNUM,"
      " RENK1, RENK2, RENK3, SANALPOS_ISACTIVE, SANALPOS_WEB_ADRESYENI, SERIOTOGELSIN, MUHASEBEONAY,"
      " YASLANDIRMACIKSIN, MUSTERIISIM, YURUYENYAZI, POS_IMAGE, ALTBANNER, FIYATSEKMESI, SIPARIS_UYARISI,"
      " USTBANNER, EBELGE_ADRES) VALUES ("
      " 'http://127.0.0.1:8080/katalog', 1, 'E-Katalog', '127.0.0.1', 'netsis', '', 'SELVIK2026', 'W', :VER, 120,"
      " 'İsk.1', 'İsk.2', 'İsk.3', 'İsk.4', 'İsk.5', 'Kampanya İsk.', 'Ek İsk.',"
      " 1, 0, 1, 1, 'Faturası ödenmemiş cari hesabınız bulunmaktadır. Lütfen muhasebe ile görüşünüz.', 1,"
      " 'Hesabınız kilitlidir. Lütfen satış temsilcinizle görüşünüz.',"
      " 1, 1, 'Selvik Otomotiv B2B', 1, 0, 1, 500, 'Minimum sipariş tutarı 500 TL''dir.',"
      " 2500, 'Ücretsiz kargo limitinin altındasınız. Yine de göndermek istiyor musunuz?', 0,"
      " 0, 0, 1, 8, 100, 3,"
      " 1, 1000, 30, 'Vadesi geçmiş bakiyeniz bulunmaktadır.', 0, 1, 1,"
      " '', 0, 1, 0, 0, 'Destek: 0212 555 00 00', 0,"
      " 0, 0, 1, 0, 0,"  // SIPARIS_DEGISIM: sales support may change an order's lines
      " 1, 1, 'http://127.0.0.1:8080/iade', 1, 1, 3,"
      " 'Merkez', 'İstanbul', 'Ankara', 'Fabrika', 1,"
      " 'http://127.0.0.1:8080/kampanya', 'http://127.0.0.1:8080/duyuru', 1, 1, 0,"
      " NULL, NULL, NULL, 1, 'http://127.0.0.1:8080/odeme', 'E', 'E',"
      " 'E', 'E', 'E', NULL, 'E', 'E', 'H',"
      " 'E', 'http://127.0.0.1:8080/ebelge/')"));
  q.bindValue(QStringLiteral(":VER"), version);
  exec(q, "tb_ayarlar");
}

// Both password columns hold text::md5Cp1254 digests, not the plain demo passwords. Every rng draw
// here shifts the stream that createDemoCatalogue reads next.
void createDemoAccounts(QSqlDatabase& db, const DemoOptions& o, Rng& rng) {
  const QString pass = text::md5Cp1254(QString::fromLatin1(demo::kPassword));
  const QString initial = text::md5Cp1254(QString::fromLatin1(demo::kInitialPassword));

  // Salesmen: PLS01 .. PLS05, each with a region; PLS01 is restricted to his own customers.
  QSqlQuery pls = prepareDemo(db, QStringLiteral(
      "INSERT INTO tb_plasiyer (plasiyer_giris_kodu, PLASIYER_KODU, PLASIYER_ADI, TELEFON, EMAIL, sifre,"
      " KULLANICITIPI, NETSISADI, NETSISFIFRE, PLSKISIT, ISK_ISACTIVE, ISKKISIT_ISACTIVE, SIPARIS_MESSAGE,"
      " POS_MESSAGE, ISOZELFIYAT, IADEYETKI) VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)"));
  // kisit goes into PLSKISIT as an SQL fragment starting with AND, and an empty one means no
  // restriction. tip 2 marks the support login, the only row with SIPARIS_MESSAGE and POS_MESSAGE
  // set to 1.
  struct Pls { const char* giris; const char* kod; const char* ad; int tip; const char* kisit; };
  const Pls salesmen[] = {
      {demo::kSalesman, "PLS01", "Murat Yılmaz", 1, "AND PLASIYER_KODU = 'PLS01'"},
      {"PLS02", "PLS02", "Ayşe Kaya", 1, ""},
      {"PLS03", "PLS03", "Hüseyin Çakır", 1, "AND IL = 'ANKARA'"},
      {"PLS04", "PLS04", "Gülşen Öztürk", 1, ""},
      {demo::kSupport, "DESTEK", "Satış Destek", 2, ""},
  };
  for (const Pls& p : salesmen) {
    // Sixteen values, in the same order as the sixteen columns of the INSERT.
    const QVariantList values = {p.giris, p.kod, QString::fromUtf8(p.ad), "0532 555 10 10",
                                 QString::fromLatin1(p.kod).toLower() + "@selvik.example", pass, p.tip,
                                 "NETSIS", "", QString::fromUtf8(p.kisit), 1, 0, p.tip == 2 ? 1 : 0,
                                 p.tip == 2 ? 1 : 0, 0, 1};
    for (int i = 0; i < values.size(); ++i) pls.bindValue(i, values[i]);
    exec(pls, "tb_plasiyer");
  }

  QSqlQuery cari = prepareDemo(db, QStringLiteral(
      "INSERT INTO tb_carisabit (CARI_KOD, CARI_ISIM, ADRES1, IL, ILCE, TELEFON1, EMAIL, VERGI_DAIRESI,"
      " VERGI_NO, KOSUL_KODU, PLASIYER_KODU, GRUP_KODU, CARIDURUM, ISKONTO_GRUBU, IS_KARGOLIMIT, RISK_LIMITI,"
      " sifre1, sifre2, sifre3, IADEYETKI) VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)"));
  // At least four customers, so the fixed roles of customers 1 to 3 and all four salesman codes
  // always occur.
  const int n = qMax(4, o.customers);
  const char* const plsCodes[] = {"PLS01", "PLS02", "PLS03", "PLS04"};
  for (int i = 1; i <= n; ++i) {
    // Customer i gets a zero-padded code, e.g. i = 7 gives "120.01.0007"; the later loops rebuild
    // the same code from i.
    const QString kod = QStringLiteral("120.01.%1").arg(i, 4, 10, QChar('0'));
    const auto& city = kCities[(i - 1) % (sizeof kCities / sizeof kCities[0])];
    const QString isim = QStringLiteral("%1 %2 %3")
                             .arg(QString::fromUtf8(rng.pick(kFirstWords)), QString::fromUtf8(rng.pick(kTrades)),
                                  QString::fromUtf8(rng.pick(kSuffixes)));
    // Defaults: each customer is its own group, has an empty status and uses the demo password.
    QString grup = kod, durum, sifre1 = pass;
    if (i == 1 || i == 2) grup = QStringLiteral("GRP-0001");  // the demo customer's linked accounts
    if (i == 3) sifre1 = initial;
    // Customer 17 gets status B and 29 gets C. Because the check for C comes last, a multiple of
    // both (e.g. 493) ends with C.
    if (i % 17 == 0) durum = QStringLiteral("B");
    if (i % 29 == 0) durum = QStringLiteral("C");
    // The tax number is 1000000000 + next() % 900000000, always ten digits. KOSUL_KODU is K1 only
    // for multiples of 11. The salesman cycles PLS01 to PLS04, so customers 1 and 5 both get
    // PLS01. The discount group is G1 to G3 (i = 1 gives G2). The risk limit is 50000 + 10000·(i %
    // 10), e.g. 120000 for i = 7. sifre2 is set only for multiples of 4, and sifre3 is always
    // null.
    const QVariantList values = {
        kod, foldTurkish(isim),  // ŞAHİN, not ŞAHIN
        QStringLiteral("Sanayi Sitesi %1. Blok No:%2").arg(rng.between(1, 40)).arg(rng.between(1, 120)),
        QString::fromUtf8(city[0]), QString::fromUtf8(city[1]),
        QStringLiteral("0%1 %2 %3 %4").arg(rng.between(212, 488)).arg(rng.between(200, 999)).arg(rng.between(10, 99)).arg(rng.between(10, 99)),
        QStringLiteral("bayi%1@example.com").arg(i), QString::fromUtf8(city[1]) + " V.D.",
        QString::number(1000000000LL + rng.next() % 900000000LL), i % 11 == 0 ? QStringLiteral("K1") : QString(),
        QString::fromLatin1(plsCodes[(i - 1) % 4]), grup, durum, QStringLiteral("G%1").arg(1 + i % 3),
        i % 5 == 0 ? 1 : 0, double(50000 + 10000 * (i % 10)), sifre1, i % 4 == 0 ? QVariant(pass) : QVariant(),
        QVariant(), i % 3 == 0 ? 1 : 0};
    for (int k = 0; k < values.size(); ++k) cari.bindValue(k, values[k]);
    exec(cari, "tb_carisabit");
  }

  // Permissions: the demo customer may do everything; some others are restricted.
  QSqlQuery yetki = prepareDemo(db, QStringLiteral(
      "INSERT INTO TB_CARIYETKI (CARI_KOD, TERMINALNO, SIPARIS_GECME, ARAMA_YAPSIN, HAREKET_GORME,"
      " YASLANDIRMA_GORME, POS_KULLANIM, BEKLEMEVRAK_GORME, ENCOKSATAN_GORME, REPXPERT_GORME, RESIM_GOSTER,"
      " MUADIL_GOSTER, MIKTAR_GOSTERME) VALUES (?,0,?,1,?,?,?,1,?,1,1,1,?)"));
  for (int i = 1; i <= n; ++i) {
    // Only customers 1, 8, 15, 22, 29, … get a permission row. Within these, i % 14 == 8 (8, 22,
    // 36) blocks ordering, i % 21 == 15 (15, 36, 57) hides aging, and i % 28 == 22 (22, 50) sets
    // MIKTAR_GOSTERME. Customer 1 keeps every right.
    if (i % 7 != 1) continue;
    const QVariantList values = {QStringLiteral("120.01.%1").arg(i, 4, 10, QChar('0')), i % 14 == 8 ? 0 : 1,
                                 1, i % 21 == 15 ? 0 : 1, 1, 1, i % 28 == 22 ? 1 : 0};
    for (int k = 0; k < values.size(); ++k) yetki.bindValue(k, values[k]);
    exec(yetki, "TB_CARIYETKI");
  }

  // Customer movements of the last two years: invoices (debts) and collections (credits).
  QSqlQuery har = prepareDemo(db, QStringLiteral(
      "INSERT INTO TBLCAHAR (CARI_KOD, TARIH, VADE_TARIHI, BELGE_NO, ACIKLAMA, HKA, BORC, ALACAK)"
      " VALUES (?,?,?,?,?,?,?,?)"));
  // Dates count back from the day the file is made, so two files made on different days differ
  // only in dates.
  const QDate today = QDate::currentDate();
  // One counter across all customers, so document numbers are unique over the whole table.
  int belge = 1;
  for (int i = 1; i <= n; ++i) {
    const QString kod = QStringLiteral("120.01.%1").arg(i, 4, 10, QChar('0'));
    const int moves = rng.between(4, 14);
    for (int m = 0; m < moves; ++m) {
      const QDate tarih = today.addDays(-rng.between(1, 700));
      // About 60% of rows are invoices: debts (HKA B) due 60 days after their date. The rest are
      // collections: credits (A) due the same day.
      const bool fatura = rng.chance(60);
      // Rounds to cents, e.g. 1234.567 → 123456.7 → 123457 → 1234.57.
      const double tutar = std::round(rng.real(250, 25000) * 100) / 100;
      const QVariantList values = {
          kod, tarih.toString(Qt::ISODate), tarih.addDays(fatura ? 60 : 0).toString(Qt::ISODate),
          fatura ? QStringLiteral("SLV%1").arg(2026000000 + belge, 10, 10, QChar('0')) : QStringLiteral("TAH%1").arg(belge, 6, 10, QChar('0')),
          fatura ? QStringLiteral("Satış Faturası") : QStringLiteral("Tahsilat"), fatura ? "B" : "A",
          fatura ? tutar : 0.0, fatura ? 0.0 : tutar};
      ++belge;
      for (int k = 0; k < values.size(); ++k) har.bindValue(k, values[k]);
      exec(har, "TBLCAHAR");
    }
  }
}

// On a failed prepare, the first 60 characters of the SQL become the error label. The query comes
// back prepared, ready for repeated positional binding.
QSqlQuery prepareDemo(QSqlDatabase& db, const QString& sql) {
  QSqlQuery q(db);
  if (!q.prepare(sql)) throw db::DbError(sql.left(60), q.lastError().databaseText());
  return q;
}

// Binds the values by position, in order, then runs the statement.
void runDemo(QSqlQuery& q, const QVariantList& values, const char* what) {
  for (int i = 0; i < values.size(); ++i) q.bindValue(i, values[i]);
  if (!q.exec()) throw db::DbError(QString::fromLatin1(what), q.lastError().databaseText());
}

bool isCurrentDemoDatabase(const QString& file) { return fileSchemaVersion(file) == schemaVersion(); }

void createDemoDatabase(const QString& file, const DemoOptions& o) {
  // The -wal and -shm companions are removed too, so SQLite cannot pair an old journal with the
  // new file.
  for (const QString& f : {file, file + "-wal", file + "-shm"})
    if (QFile::exists(f) && !QFile::remove(f)) throw db::DbError("create", "cannot replace " + f);
  QSqlDatabase db = openDatabase(file, true);
  try {
    QSqlQuery(db).exec(QStringLiteral("PRAGMA journal_mode=OFF"));
    QSqlQuery(db).exec(QStringLiteral("PRAGMA synchronous=OFF"));
    db.transaction();
    createSchema(db);
    // A single generator for the whole run: reordering the parts, or adding draws to the accounts,
    // changes the catalogue rows for the same seed.
    Rng rng(o.seed);
    createDemoSettings(db, QStringLiteral(KAVLENA_VERSION));
    createDemoAccounts(db, o, rng);
    createDemoCatalogue(db, o, rng);
    // The order follows the parts' dependencies: user data, purchases and orders need the accounts
    // and catalogue, the ERP part needs the settings, and invoices and balances need the ERP rows.
    createDemoUserData(db, o);
    createDemoPurchases(db, o);
    createDemoMessaging(db);
    createDemoFinance(db, o);
    createDemoPayments(db);
    createDemoSiparis(db);
    createDemoErp(db, o);
    createDemoInvoices(db, o);
    createDemoBakiye(db);
    createDemoRapor(db, o);
    createDemoTakip(db);
    // Stamped inside the transaction, so a run that fails before commit leaves no current-version
    // stamp.
    QSqlQuery(db).exec(QStringLiteral("PRAGMA user_version=%1").arg(schemaVersion()));
    if (!db.commit()) throw db::DbError("commit", db.lastError().databaseText());
    // Done after commit, because SQLite cannot switch into WAL inside a transaction. ANALYZE then
    // records table statistics for the query planner.
    QSqlQuery(db).exec(QStringLiteral("PRAGMA journal_mode=WAL"));
    QSqlQuery(db).exec(QStringLiteral("ANALYZE"));
  } catch (...) {
    // Any failure rolls back and closes the connection before rethrowing the same exception.
    db.rollback();
    closeDatabase(db);
    throw;
  }
  closeDatabase(db);
}

}  // namespace standin
