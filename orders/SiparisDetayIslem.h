#pragma once
// The rules of the order detail window, without a window: loading an order, its balance and
// profit grade, the totals worked out again from the lines, and the writes staff make on a waiting
// order (line change and delete, cancel, accounting approval). Every write is conditional on the
// order still being writable by this user; a write that changed nothing says why.
#include "core/db/Connection.h"
#include "core/db/RowSet.h"
#include "orders/SiparisKosulu.h"

#include <QString>
#include <QVariantMap>
#include <array>
#include <optional>

namespace siparis {

// ---------------------------------------------------------------- plain calculations

// The product of the three general discount factors as the text the totals use: up to 15
// significant digits, '.' as the decimal point ("1" when all three are 0).
QString genelCarpanMetni(double isk1o, double isk2o, double isk3o);

// The grade letter of a profit percent: "H" up to 0, then "G" .. "B" in steps of 5 up to 30,
// "A" above 30.
QString puanHarfi(double karYuzdesi);

// The profit grade of an order; empty (no grade) when it cannot be told: no net total (no lines,
// or lines worth nothing), or a line without a purchase price.
QString karPuani(double netToplam, double alisToplam, bool alisFiyatiEksik);

// The header's totals from the sums of the totals statement.
struct Toplamlar {
  double brutToplam = 0, iskonto = 0, kdv = 0, genelToplam = 0;
  double genelIsk1t = 0, genelIsk2t = 0, genelIsk3t = 0;
};
// `brut`, `iskonto`, `kdv`, `satirIskonto`: the statement's sums; the percents: the header's.
Toplamlar toplamlariHesapla(double brut, double iskonto, double kdv, double satirIskonto, double isk1o,
                            double isk2o, double isk3o);

// ---------------------------------------------------------------- the line dialog's input

// What a line holds of the dialog's boxes.
struct SatirDegerleri {
  double miktar = 0;
  std::array<double, 6> isk{};
};

// The result of reading the boxes: the values, or the message and the box (0 quantity, 1..6 the
// discounts) to put right.
struct SatirGirdisi {
  std::optional<SatirDegerleri> degerler;
  QString mesaj;
  int kutu = -1;
};

// The box text of a value (Turkish decimal comma, no needless zeros: 0.5 -> "0,5").
QString kutuMetni(double v);

// Reads the boxes. A box whose text is still the one it was filled with keeps the line's value
// exactly, so a discount's fraction never changes unless the user typed a new one. Numbers are
// typed the Turkish way (decimal comma). Refused: an empty box, letters, a negative number, a
// quantity that is 0 or not whole, a discount over 100.
SatirGirdisi satirGirdisiOku(const SatirDegerleri& onceki, const QString& miktar, const std::array<QString, 6>& isk);

// ---------------------------------------------------------------- the order

// The header row, read by column name (letter case ignored).
class SiparisBasligi {
 public:
  SiparisBasligi() = default;
  explicit SiparisBasligi(QVariantMap degerler);
  bool bos() const { return m_degerler.isEmpty(); }
  QVariant deger(const QString& kolon) const { return m_degerler.value(kolon.toUpper()); }
  QString str(const QString& kolon) const;
  double real(const QString& kolon) const;
  int integer(const QString& kolon) const;
  const QVariantMap& degerler() const { return m_degerler; }  // upper-case column names

 private:
  QVariantMap m_degerler;
};

struct Bakiye {
  double borc = 0, alacak = 0, bakiye = 0;
};

// The outcome of a write.
struct YazmaSonucu {
  enum Tur { Tamam, Engellendi, SatirYok };
  Tur tur = Tamam;
  QString mesaj;  // for the user; empty for Tamam
  bool tamam() const { return tur == Tamam; }
};

inline constexpr const char* kSatirBulunamadi =
    "Satır bulunamadı, başka bir kullanıcı tarafından silinmiş olabilir. Sipariş yeniden okundu.";
inline constexpr const char* kIslemTamamlanamadi = "İşlem Tamamlanamadı..";

class SiparisDetayIslem {
 public:
  // `kullanici`: the user code the writes are made for (lock holder, approver, canceller).
  SiparisDetayIslem(db::Connection& conn, QString kullanici);

  // ---- reads (throw db::DbError) ----
  SiparisBasligi baslikOku(int siparisNo);
  db::RowSetPtr kalemleriOku(int siparisNo);
  Bakiye bakiyeOku(const QString& kayitCariKodu);
  QString karPuaniOku(int siparisNo);
  db::RowSetPtr plasiyerleriOku();

  // ---- writes ----
  // Works the totals out from the lines and writes them into the header. Throws db::DbError.
  YazmaSonucu toplamlariYaz(const SiparisBasligi& baslik);
  // The quantity and six discounts of line `inckeyno` of order `siparisNo`, in a transaction
  // (the caller's when one is open). A database error is rolled back and reported as
  // kIslemTamamlanamadi (Engellendi), never thrown.
  YazmaSonucu satirGuncelle(int siparisNo, int inckeyno, const SatirDegerleri& d);
  // Throws db::DbError.
  YazmaSonucu satirSil(int siparisNo, int inckeyno);
  YazmaSonucu siparisIptal(int siparisNo);
  YazmaSonucu muhasebeOnayla(int siparisNo);

 private:
  // After a write that changed nothing: why. `satir`: the write was on a line, so with the
  // order writable the line itself is gone.
  YazmaSonucu engel(int siparisNo, bool satir);

  db::Connection& m_conn;
  QString m_kullanici;
};

}  // namespace siparis
