/*
 * Strips the objects beyond the server contract from a database file and records which procedures
 * are now absent. sozlesmeDisiNesneleriKaldir runs its steps in order, then writes each name from
 * sozlesmeDisiProsedurler into the marker table. kaldirilanProsedurler reads that table back on an
 * open connection.
 */
#include "server/SozlesmeDisi.h"

#include "core/db/DbError.h"
#include "server/StandinDb.h"

#include <QSqlError>
#include <QSqlQuery>

namespace standin {

namespace {
// A table that lists the procedures a database file does not have.
constexpr const char* kKaldirilanlar = "standin_kaldirilan_prosedur";
}  // namespace

QStringList sozlesmeDisiProsedurler() {
  return {QStringLiteral("ap_BekleyenSiparisImza"), QStringLiteral("ap_OturumAnahtari"), QStringLiteral("ap_OturumDevam")};
}

void sozlesmeDisiNesneleriKaldir(const QString& file) {
  QSqlDatabase db = openDatabase(file, false);
  // The triggers and index go before DEGISIKLIK because SQLite refuses to drop a column that they
  // reference. The ALTERs have no IF EXISTS, so a file that was already stripped fails there.
  // TB_ARAMA is rebuilt by copy and rename, leaving its key column out.
  const QStringList adimlar = {
      // The queue's change signature.
      QStringLiteral("DROP TRIGGER IF EXISTS tr_siparis_degisiklik_ekle"),
      QStringLiteral("DROP TRIGGER IF EXISTS tr_siparis_degisiklik_guncelle"),
      QStringLiteral("DROP INDEX IF EXISTS ix_siparis_degisiklik"),
      QStringLiteral("ALTER TABLE tb_siparis DROP COLUMN DEGISIKLIK"),
      // Who cancelled an order, and when.
      QStringLiteral("ALTER TABLE tb_siparis DROP COLUMN IPTAL_EDEN"),
      QStringLiteral("ALTER TABLE tb_siparis DROP COLUMN IPTAL_TARIH"),
      // The session key's digest.
      QStringLiteral("ALTER TABLE tb_oturum DROP COLUMN OTURUM_ANAHTARI"),
      // The e-document portal's address.
      QStringLiteral("ALTER TABLE tb_ayarlar DROP COLUMN EBELGE_ADRES"),
      // The ERP layer's company and user tables.
      QStringLiteral("DROP TABLE IF EXISTS TBLERPKULLANICI"),
      QStringLiteral("DROP TABLE IF EXISTS TBLERPSIRKET"),
      // The search log without its key column.
      QStringLiteral("CREATE TABLE TB_ARAMA_YENI (KULLID TEXT COLLATE TRCI, TERMINALNO INTEGER,"
                     " KISIT1 TEXT COLLATE TRCI, SONUC INTEGER, AKTIFSURE INTEGER, LOGINID INTEGER, TARIH TEXT)"),
      QStringLiteral("INSERT INTO TB_ARAMA_YENI SELECT KULLID, TERMINALNO, KISIT1, SONUC, AKTIFSURE, LOGINID, TARIH"
                     " FROM TB_ARAMA"),
      QStringLiteral("DROP TABLE TB_ARAMA"),
      QStringLiteral("ALTER TABLE TB_ARAMA_YENI RENAME TO TB_ARAMA"),
      QStringLiteral("CREATE TABLE IF NOT EXISTS %1 (AD TEXT COLLATE NOCASE PRIMARY KEY)").arg(QLatin1String(kKaldirilanlar)),
  };
  // Holds the first failure; it stays empty on success.
  QString hata;
  {
    QSqlQuery q(db);
    for (const QString& a : adimlar)
      if (!q.exec(a)) {
        hata = a + QStringLiteral(": ") + q.lastError().text();
        break;
      }
    // Skipped once a step has failed. With INSERT OR IGNORE and a NOCASE key, a repeated name is
    // stored only once.
    for (const QString& p : sozlesmeDisiProsedurler()) {
      if (!hata.isEmpty()) break;
      q.prepare(QStringLiteral("INSERT OR IGNORE INTO %1 (AD) VALUES (?)").arg(QLatin1String(kKaldirilanlar)));
      q.addBindValue(p);
      if (!q.exec()) hata = q.lastError().text();
    }
  }
  // The connection is closed before any throw, so a failure does not leave it open.
  closeDatabase(db);
  if (!hata.isEmpty()) throw db::DbError(QStringLiteral("sozlesmeDisiNesneleriKaldir"), hata);
}

QStringList kaldirilanProsedurler(const QString& connectionName) {
  QSqlDatabase db = QSqlDatabase::database(connectionName, false);
  QSqlQuery q(db);
  QStringList out;
  // Checks that the marker table exists first, so a file that was never stripped gives an empty
  // list rather than an error.
  if (!q.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND name = '%1'")
                  .arg(QLatin1String(kKaldirilanlar))) ||
      !q.next())
    return out;
  if (q.exec(QStringLiteral("SELECT AD FROM %1").arg(QLatin1String(kKaldirilanlar))))
    while (q.next()) out << q.value(0).toString();
  return out;
}

}  // namespace standin
