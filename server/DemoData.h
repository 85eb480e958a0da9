#pragma once
// The deterministic demo database: the same options give the same rows. Dates (movements, orders,
// sessions) are placed relative to the day the file is made, so they stay current.
#include "core/IstasyonProfili.h"
#include "core/SifreDegisimi.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariantList>
#include <QString>
#include <QtGlobal>
#include <iterator>

namespace standin {

struct DemoOptions {
  int products = 3000;
  int customers = 60;
  quint32 seed = 20261212;
};

// The demo logins (also listed in the README).
namespace demo {
inline constexpr const char* kCustomer = IstasyonProfili::kDemoMusteri;  // terminal 1, linked with 120.01.0002
inline constexpr const char* kCustomerLinked = "120.01.0002";
inline constexpr const char* kCustomerFirstLogin = "120.01.0003";  // still on the initial password
inline constexpr const char* kSalesman = IstasyonProfili::kDemoPlasiyer;
inline constexpr const char* kSupport = IstasyonProfili::kDemoDestek;
inline constexpr const char* kPassword = "1234";
inline constexpr const char* kInitialPassword = SifreDegisimi::kIlkSifre;  // the system's own
}  // namespace demo

// A small deterministic generator (the same on every platform, unlike std:: distributions).
class Rng {
 public:
  explicit Rng(quint32 seed) : m_state(seed ? seed : 1) {}
  quint32 next() {
    m_state ^= m_state << 13;
    m_state ^= m_state >> 17;
    m_state ^= m_state << 5;
    return m_state;
  }
  int between(int lo, int hi) { return lo + int(next() % quint32(hi - lo + 1)); }  // inclusive
  double real(double lo, double hi) { return lo + (hi - lo) * (next() / 4294967295.0); }
  bool chance(int percent) { return int(next() % 100) < percent; }
  template <class C>
  const auto& pick(const C& c) { return c[next() % quint32(std::size(c))]; }

 private:
  quint32 m_state;
};

// Raise when the demo generator writes other rows with the same schema, so that files made by an
// older build are made anew.
inline constexpr int kDemoDataVersion = 12;

// The generator's statements: prepared, bound in order and run; a failure is a db::DbError.
QSqlQuery prepareDemo(QSqlDatabase& db, const QString& sql);
void runDemo(QSqlQuery& q, const QVariantList& values, const char* what);

// Writes a new database file (an existing one is replaced) stamped with schemaVersion(); throws
// db::DbError.
void createDemoDatabase(const QString& file, const DemoOptions& options);
// Whether `file` exists and was made by a generator of this build's schema and data.
bool isCurrentDemoDatabase(const QString& file);

// Parts of the demo, each on an open database inside the creating transaction.
void createDemoSettings(QSqlDatabase& db, const QString& version);
void createDemoAccounts(QSqlDatabase& db, const DemoOptions& options, Rng& rng);
void createDemoCatalogue(QSqlDatabase& db, const DemoOptions& options, Rng& rng);
// Baskets, ERP customer orders and online sessions (after the accounts and the catalogue).
void createDemoUserData(QSqlDatabase& db, const DemoOptions& options);
// What the customers bought (after the accounts and the catalogue).
void createDemoPurchases(QSqlDatabase& db, const DemoOptions& options);
// Banners, footer, messages, running text, catalogue links and salesmen's notices.
void createDemoMessaging(QSqlDatabase& db);
// Cheques and bonds, e-documents, tracking pages, points, bank accounts and the demo customer's
// designed account history (after the accounts).
void createDemoFinance(QSqlDatabase& db, const DemoOptions& options);
// `count` more invoices and collections for one customer over the last two years (benchmarks).
void addDemoMovements(QSqlDatabase& db, const QString& cariKod, int count, quint32 seed);
// Card payments and the account that pays its orders first (after the accounts).
void createDemoPayments(QSqlDatabase& db);
// Orders waiting for sales support and the demo customer's transferred order (after the catalogue).
void createDemoSiparis(QSqlDatabase& db);
// The ERP's company, user, branch parameters, condition prices and opening stock movements (after
// the accounts, the catalogue and the settings).
void createDemoErp(QSqlDatabase& db, const DemoOptions& options);
// The ERP documents of the statements' invoices and the salesman's visits and collections (after
// the ERP part, so their stock movements count into the balances).
void createDemoInvoices(QSqlDatabase& db, const DemoOptions& options);
// Open order balances, marks and scratch rows over the ERP orders (after createDemoErp).
void createDemoBakiye(QSqlDatabase& db);
// The demo customer's follow-up entries (DemoTakip.cpp).
void createDemoTakip(QSqlDatabase& db);
// A goods receipt of `miktar` pieces of a product into the main warehouse of the stand-in file.
void stokGirisi(const QString& file, const QString& stokKodu, double miktar);

// The years of stock data, the stock movements of the customers' invoices with their supplier
// receipts, today's arrivals and dispatches, an order of today and the search log (after the ERP).
void createDemoRapor(QSqlDatabase& db, const DemoOptions& options);

}  // namespace standin
