#pragma once
// Open ERP order lines and the dispatch note made of them ("İrsaliye Oluştur" of the
// "Sipariş Birleştirme" window, also reached after a transfer and from the balance lists).
//
// Nothing is delivered twice: inside the dispatch's transaction every selected line is read
// again (open quantity, stock of its warehouse, still open) with the rows held, and the
// quantities are decided on those figures: each line at most what is open now, and the stock of
// one product in one warehouse shared by the lines in selection order (two lines of a product
// with stock 3 dispatch 3 together). Lines trimmed or dropped that way are reported. The ERP's
// own save refuses a delivery beyond the open quantity, should anything slip past.
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVector>
#include <array>
#include <memory>

namespace db {
class Connection;
class RowSet;
}  // namespace db
class TProperties;
class TProgramUser;

namespace bakiye {

inline constexpr const char* kSatirSecilmedi = "İrsaliye'ye çevirilecek satırları seçmelisiniz...";
inline constexpr const char* kStokYok = "Teslim edilecek stok bulunamadı......";
inline constexpr const char* kIrsaliyeOnay = "Sipariş irsaliyeleştirilecek. Eminmisiniz";
inline constexpr const char* kIrsaliyeTamam = "Sipariş hatasız bir şekilde irsaliyeye çevrildi...";
inline constexpr const char* kIrsaliyeBasilamadi = "Irsaliye Basılamadı. Hata mesaji: %1";
inline constexpr const char* kUyari = "Netsis Uyari Mesajı: %1";
inline constexpr const char* kSecilenTutar = "Seçilenlerin Tutarı : ";

// One open order line as the lists of the closing and dispatch windows hold it.
struct AcikSatir {
  QString fisNo;       // FISNO: the ERP order
  int sira = 0;        // STRA_SIPKONT: the line's counter in its order
  QString stokKodu;
  QString cari;        // STHAR_ACIKLAMA: the order's customer as the line keeps it
  QString teslimCari;  // STHAR_CARIKOD
  double kalan = 0;      // KALANMIK
  double bakiye = 0;     // BAKIYE: stock of the line's warehouse
  double kesilecek = 0;  // KESILECEKMIK
  double brutFiyat = 0, netFiyat = 0, netTutar = 0;
  std::array<double, 6> iskonto{0, 0, 0, 0, 0, 0};
  int depoKodu = 0;
  int subeKodu = 0;
  int incKeyNo = 0;  // the line's open mark (0: none)
  QString aciklama;  // ACIKLAMA: the program's order number the ERP order keeps
  QString ekAlan;    // EKALAN1: the line note
  QDateTime vade;
  int odemeGunu = 0;
  QString fatirsNo, cariKodu;  // the order header's number and customer
};

AcikSatir satirOku(const db::RowSet& rows, int row);
// Closes the open marks of kind `islem` ("SEVK" or "IPTAL") on the line `s`, in the name of
// `kapatan`: a dispatched or closed line takes its marks with it.
void satirIsaretleriniKapat(db::Connection& conn, const QString& kapatan, const QString& islem, const AcikSatir& s);

// What each line may take when the lines are dispatched together in this order: at most its open
// quantity, and the stock of a product in a warehouse (the first line's figure) shared out in
// turn. Quantities below zero count as zero.
QVector<double> stokPaylari(const QVector<AcikSatir>& satirlar);

// The sum of the open amounts of the given lines ("Seçilenlerin Tutarı : " and the sum, 0.00).
double secilenTutar(const QVector<AcikSatir>& satirlar);
// An amount as the selection labels show it: '0.00' with the user's decimal separator, no grouping.
QString tutarYazisi(double tutar, char bicim = 'f', int basamak = 2);

struct IrsaliyeGirdi {
  QString cariKod;   // the customer box
  int sube = 0;      // "Şube Kodu"
  QString belgeNo;   // "İrsaliye No"; with SeriOtomatik and empty, the next of `seri`
  QString seri;
  QDate tarih = QDate::currentDate();
  bool isaretler = false;  // "Sipariş Bakiye İşlemlerindekini getir": close the lines' marks
  bool yazdir = false;     // "Basım"
  // The order whose extra descriptions the note takes (FATIRS_NO, customer): the list's first
  // (most recent) line. Empty: the first selected line's.
  QString ekAciklamaBelgesi, ekAciklamaCarisi;
};

struct IrsaliyeSonucu {
  enum Durum { Olusturuldu, StokYok, SessizSon, Hata } durum = Hata;
  QString belgeNo;
  QString mesaj;             // the error, or for StokYok kStokYok
  QStringList degisenler;    // lines dispatched with less than was shown, or not at all, and why
  int kalemSayisi = 0;
  QString basimDosyasi;
};

class IrsaliyeOlusturucu {
 public:
  IrsaliyeOlusturucu(db::Connection& conn, const TProperties& props, const TProgramUser& user);
  void setBasimKlasoru(const QString& klasor) { m_basimKlasoru = klasor; }

  // Builds and saves the dispatch note of the selected lines in one transaction with the marks it
  // closes and the scratch rows it removes; prints after the commit. No questions or messages of
  // its own (the ERP session still tells the user when the kernel or the company fails).
  IrsaliyeSonucu olustur(const QVector<AcikSatir>& secili, IrsaliyeGirdi& girdi);

 private:
  db::Connection& m_conn;
  const TProperties& m_props;
  const TProgramUser& m_user;
  QString m_basimKlasoru;
};

}  // namespace bakiye
