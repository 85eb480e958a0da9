#pragma once
// A salesman's visit to a customer on one day and the payments he collected there: the visit
// row (entry and exit time, notes) kept in memory until the window closes, the day's
// collections written at once, and their count, total and weighted due date.
#include "core/db/RowSet.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <optional>

namespace db {
class Connection;
}

// The payment forms offered, in this order. Only "Çek" and "Senet" have a due date of their
// own; the others fall due on the day.
QStringList TahsilatSekilleri();
bool VadeliSekil(const QString& sekil);

struct TahsilatGirisi {
  QString sekil;
  QDate vade;
  double tutar = 0;
  QString notlar;
};

// Count, total and average due date of a day's collections; the average is measured from
// `bugun` and is absent while the amounts add up to 0.
struct TahsilatOzeti {
  int adet = 0;
  double toplam = 0;
  std::optional<QDate> ortalamaVade;
};
TahsilatOzeti TahsilatOzetle(const db::RowSetPtr& tahsilatlar, const QDate& bugun);

class ZiyaretTahsilat {
 public:
  // `gun`: the day the window shows, on which its visit and its new collections are recorded.
  // `kaydeden`: the salesman recording (the owner of the collections he enters).
  ZiyaretTahsilat(db::Connection& conn, QString cariKod, QDate gun, QString kaydeden);

  // Reads the visit of the day (a new one, not yet saved, when there is none) and the day's
  // collections.
  void ac();
  void tahsilatlariYukle();

  // ---- the visit row ----
  bool ziyaretYeni() const { return m_yeni; }
  QDateTime girisTarihi() const { return m_giris; }
  QDateTime cikisTarihi() const { return m_cikis; }
  QString notlar() const { return m_notlar; }
  void setCikisTarihi(const QDateTime& t);
  void setNotlar(const QString& n);
  // At the close: true when the new visit would be saved only after asking (no collection).
  bool kayitSorulur() const { return m_yeni && adet() == 0; }
  // Writes the visit row: a new one is inserted, a changed one updated; nothing otherwise.
  void ziyaretKaydet();

  // ---- the collections ----
  db::RowSetPtr tahsilatlar() const { return m_tahsilatlar; }
  int adet() const { return m_tahsilatlar ? m_tahsilatlar->fetchedCount() : 0; }
  // Records a collection on the window's day and reads the day's collections again. Throws
  // db::DbError.
  void tahsilatKaydet(const TahsilatGirisi& g);
  enum class Silme { Silindi, BaskasininKaydi, Yok };
  // Deletes the collection of row `satir` when it is the recorder's own of this day; the
  // statement itself carries both conditions, so the server refuses anyone else's as well.
  Silme tahsilatSil(int satir);

 private:
  db::Connection& m_conn;
  QString m_cari, m_kaydeden;
  QDate m_gun;
  bool m_yeni = false, m_degisti = false;
  QDateTime m_giris, m_cikis;
  QString m_notlar;
  db::RowSetPtr m_tahsilatlar;
};

inline constexpr const char* kZiyaretSorusu = "Ziyaret kaydı oluşturulsun mu?";
inline constexpr const char* kKayitSilSorusu = "Kayıt silinecek eminmisiniz..";
