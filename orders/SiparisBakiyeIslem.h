#pragma once
// A salesman marks open balance lines of the current customer for dispatch ("SEVK") or
// cancellation ("IPTAL") with a note (TfrmSiparisBakiyeIslem, "Sipariş Bakiye İşlemleri"); staff
// work the marks off in the closing and dispatch windows.
#include <QDateTime>
#include <QDialog>
#include <QString>
#include <QVector>

class QLabel;
class QTableWidget;
class TProgramUser;
namespace db {
class Connection;
class RowSet;
}  // namespace db

namespace bakiye {

inline constexpr const char* kIslemSecilmedi = "En az bir sipariş için işlem seçmelisiniz...";
inline constexpr const char* kAciklamaYok = "Açıklama kısmını doldurmalısınız...";
inline constexpr const char* kIsaretOnay = "Sipariş Bakiye İşlemleri kaydedilecek eminmisiniz?.";

// One row of the marking grid, filled from a balance row of ap_MSiparisBak.
struct IsaretSatiri {
  QDateTime tarih;
  QString fisNo, stokKodu, stokAdi, ureticiKodu, marka, stokDurum;
  double bakiye = 0, kalan = 0, netTutar = 0;
  QString islem;     // "", "IPTAL", "SEVK"
  QString aciklama;  // at most 200 characters
};

QVector<IsaretSatiri> isaretSatirlari(const db::RowSet& bakiyeler);
// The open amount of the rows marked "SEVK".
double sevkTutari(const QVector<IsaretSatiri>& satirlar);
// The first problem of a save, checked from the top: no row marked, or the first marked row
// without a note; empty when it may be saved.
QString isaretSorunu(const QVector<IsaretSatiri>& satirlar);
// Writes one open mark per marked row, all in one transaction.
int isaretleriKaydet(db::Connection& conn, const TProgramUser& user, const QVector<IsaretSatiri>& satirlar,
                     const QDate& bugun = QDate::currentDate());

class TfrmSiparisBakiyeIslem : public QDialog {
  Q_OBJECT
 public:
  TfrmSiparisBakiyeIslem(db::Connection& conn, const TProgramUser& user, const db::RowSet& bakiyeler,
                         bool bakiyeGorunur, QWidget* parent = nullptr);
  QTableWidget* grdIslem() const { return m_grid; }
  // Sets a row's "İşlem" ("IPTAL", "SEVK" or empty) and "Açıklama" as the user would.
  void satiriIsaretle(int satir, const QString& islem, const QString& aciklama);
  QVector<IsaretSatiri> satirlar() const;
  QString tutarMetni() const;
  void btnKaydetClick();

 private:
  void tutariGoster();
  db::Connection& m_conn;
  const TProgramUser& m_user;
  QVector<IsaretSatiri> m_satirlar;
  QTableWidget* m_grid;
  QLabel* m_lblTutar;
};

}  // namespace bakiye
