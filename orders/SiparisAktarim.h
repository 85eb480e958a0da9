#pragma once
// The transfer of waiting orders into the ERP as customer orders: one order from the detail
// window ("Netsis'e Aktar"), or the selected rows of the queue ("Netsis'e Aktar ve Yazdır").
//
// An order reaches the ERP exactly once, whatever two staff members or a broken connection do:
//   - each order is transferred in one transaction on the company connection: the claim (a
//     conditional update that must change exactly one row: waiting and not locked by another
//     user), the ERP document's save and the order's status update commit together or not at all;
//     a transfer that loses the claim changes nothing and says why;
//   - before a document is built, an ERP order that already carries this order's number in its
//     description is looked for; when one exists it is recorded instead of making a second.
// Printing comes after the commit: a print problem is reported as such, never as a failed
// transfer.
#include "orders/erp/ErpOturumu.h"
#include "orders/erp/NetOpenX.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVector>
#include <functional>
#include <stdexcept>

namespace db {
class Connection;
}
class TProperties;
class TProgramUser;
class TfrmPreloader;
class QWidget;

namespace aktarim {

// An ERP failure of a transfer, as the user reads it: "Netsis Uyari Mesajı: " and the error.
class AktarimHatasi : public std::runtime_error {
 public:
  explicit AktarimHatasi(const QString& mesaj);
  const QString& mesaj() const { return m_mesaj; }

 private:
  QString m_mesaj;
};

inline constexpr const char* kUyariMesaji = "Netsis Uyari Mesajı: %1";
inline constexpr const char* kAktarildi = "Sipariş hatasız bir şekilde Netsis'e aktarıldı...";
inline constexpr const char* kMuhasebeOnayi = "Muhasebe Onayından sonra netsise çevirebilirsiniz....";
inline constexpr const char* kKalemYok = "Siparişte Kalem Bilgileri Bulunamadı";
inline constexpr const char* kBaslikYok = "Sipariş Üst Bilgileri Bulunamadı";
inline constexpr const char* kOnay = "Sipariş Netsis'e Aktarılacak. Eminmisiniz";
inline constexpr const char* kSatirSecilmedi = "İrsaliye'ye çevirilecek satırları seçmelisiniz...";
inline constexpr const char* kBasilamadi = "Sipariş Basılamadı. Hata mesaji: %1";
// Another transfer holds the order right now (its transaction has not ended).
inline constexpr const char* kAktariliyor = "Sipariş başka bir kullanıcı tarafından aktarılıyor...";
inline constexpr const char* kNakliye = "NAKLİYE YAZILACAK";
inline constexpr const char* kIrsaliyeSorusu = "Siparişi ve bakiyeleri irsaliyeye çevirmek istiyormusunuz?";
// The link dropped during the transfer; after reconnecting, the order's own record says whether
// the server committed it.
inline constexpr const char* kKoptuAktarildi = "Bağlantı aktarım sırasında koptu; sipariş Netsis'e %1 numarasıyla aktarılmış.";
inline constexpr const char* kKoptuAktarilmadi = "Bağlantı aktarım sırasında koptu; sipariş Netsis'e aktarılmadı.";
inline constexpr const char* kKoptuBilinmiyor =
    "Bağlantı aktarım sırasında koptu ve yeniden kurulamadı; siparişin aktarılıp aktarılmadığı bilinmiyor.";
// The edition whose ERP documents carry "E" in the one-letter header field.
inline constexpr const char* kVenmoral = "venmoral";

// How one order is to be transferred.
struct Girdi {
  // The document number: typed (single transfer) or empty. With `seri` set and the number empty,
  // the next number of that series is taken; the number of the attempt is written back here, so
  // that a second attempt after an error uses the same number.
  QString belgeNo;
  QString seri;             // empty: no number is asked (the ERP numbers an empty one itself)
  QDate tarih;              // the document date
  QString cevap;            // the reply to the customer (siparis_yanit)
  bool plasiyerDegisir = false;  // the header salesman is `plasiyerKodu` instead of the card's
  QString plasiyerKodu;
  bool yazdir = false;
};

enum class Durum {
  Aktarildi,        // a document was saved and the order records it
  KayitliBulundu,   // the ERP already had this order's document; the order now records it
  Alinamadi,        // claim lost: transferred, cancelled, locked by another user, or being transferred
  MuhasebeOnayiYok,
  KalemYok,
  BaslikYok,
  SessizSon,        // the ERP kernel could not be created; the user was told
  Hata,             // the ERP or the database failed; nothing was written
};

struct Sonuc {
  Durum durum = Durum::Hata;
  int siparisNo = 0;
  QString belgeNo;   // the ERP document the order records
  QString cariKod;   // its customer: printing and the dispatch note use it
  QString mesaj;     // why it was not transferred (the text shown to the user), or the error
  bool basildi = false;
  QString basimDosyasi;  // the PDF of the print
  bool numaraKullanilmis = false;  // the save failed because its number was taken
  bool baglantiKoptu = false;      // the link dropped; `mesaj` says what the order records now
  // What the ERP session had to say while the caller's own transaction was still open (shown by
  // the transfer itself whenever it owned the transaction).
  erp::ErpBildirimleri erpBildirimleri;
  bool basarili() const { return durum == Durum::Aktarildi || durum == Durum::KayitliBulundu; }
};

// The order note in pieces of 100 characters for the ERP header's description fields 8, 9 and 10:
// always three pieces (empty where the note is shorter); what lies past 300 characters is not
// carried.
QStringList notParcalari(const QString& siparisNot);

// What the detail window holds when "Netsis'e Aktar" is pressed, and what the transfer does to it.
class AktarimPenceresi {
 public:
  virtual ~AktarimPenceresi() = default;
  virtual void basligiKaydet() = 0;        // a header being edited is posted first
  virtual int siparisNo() const = 0;
  virtual bool baslikVar() const = 0;      // the header data set has a row
  virtual QString cariKodu() const = 0;    // header cari_kodu
  virtual QString muhasebeOnay() const = 0;  // header muhasebe_onay
  virtual int subeKodu() const = 0;        // header SUBE_KODU
  virtual bool kalemlerAcik() const = 0;
  virtual int kalemSayisi() const = 0;
  virtual QString belgeNo() const = 0;     // the number box
  virtual QString seri() const = 0;        // the series box
  virtual QDate tarih() const = 0;         // the date box
  virtual bool basim() const = 0;          // "Basım"
  virtual QString cevap() const = 0;       // "Cevap"
  virtual QString plasiyerKodu() const = 0;  // the chosen salesman, empty when none
  virtual void setBelgeNo(const QString& no) = 0;
  virtual void belgeNoOdakla() = 0;
  virtual void setSubeKodu(int sube) = 0;  // fSubeKodu
};

// One selected queue row.
struct SeciliSatir {
  int siparisNo = 0;
  QString kilitli;
};

struct ListeSonucu {
  QVector<Sonuc> sonuclar;  // one per row that was tried, in selection order
  int aktarilan = 0;        // Aktarildi or KayitliBulundu
  int atlanan = 0;          // locked rows, lost claims and orders left waiting for a reason
  bool hataIleBitti = false;  // the last result is the error that ended the loop
};

// What the queue page lends the list transfer.
struct ListeKancalari {
  std::function<void()> zamanlayiciDurdur;
  std::function<void()> zamanlayiciBaslat;
  std::function<void()> kuyrukYenile;
  TfrmPreloader* bekle = nullptr;
  QWidget* merkez = nullptr;  // the wait window is centred on it
};

class SiparisAktarim {
 public:
  SiparisAktarim(db::Connection& conn, const TProperties& props, const TProgramUser& user);

  // Where prints are written (empty: the print job's default folder).
  void setBasimKlasoru(const QString& klasor) { m_basimKlasoru = klasor; }

  // The dispatch-note window for the transferred ERP order's customer, offered after a single
  // transfer when option IsIrsaliye is on (empty: not offered).
  std::function<void(const QString& cariKod)> irsaliyeyeCevir;

  // One order, in one transaction, without questions or messages of its own (the ERP session
  // still tells the user when the kernel, the company or a print fails). `kaydedildi` runs after
  // the commit and before printing. A number taken from the series that another session saved
  // first is replaced by the next free one (a few times); a typed number is refused as it is.
  Sonuc aktar(int siparisNo, Girdi& girdi, const std::function<void(const Sonuc&)>& kaydedildi = {});

  // "Netsis'e Aktar" of the detail window. Returns whether the window closes; an ERP failure
  // throws AktarimHatasi after the number of the attempt was written into the number box (the
  // window stays open).
  bool netsiseAktar(AktarimPenceresi& pencere);

  // The loop of the list transfer without the window's part: locked rows, lost claims and orders
  // without accounting approval or lines are skipped, each with its reason, and the first failure
  // ends the loop. Each order gets the next number of the series option, today's
  // date, and is printed.
  ListeSonucu listeyiAktar(const QVector<SeciliSatir>& satirlar);

  // "Netsis'e Aktar ve Yazdır" of the queue: question, wait window, the loop, a note naming every
  // order that was skipped, by reason, and on every way out the wait window hidden, the
  // queue refreshed and its timer running again. The failure that ended the loop is thrown as
  // AktarimHatasi.
  void netsiseAktarVeYazdir(const QVector<SeciliSatir>& satirlar, const ListeKancalari& kancalar);

 private:
  Sonuc aktarBirKez(int siparisNo, Girdi& girdi, const QString& reddedilenNo,
                    const std::function<void(const Sonuc&)>& kaydedildi);
  Sonuc aktarIslemde(int siparisNo, Girdi& girdi, const QString& reddedilenNo,
                     const std::function<void(const Sonuc&)>& kaydedildi, erp::ErpBildirimleri& bildirimler);
  // After a lost link: reconnects and reads what the order records (see kKoptu...).
  void koptuktanSonra(Sonuc& s);

  db::Connection& m_conn;
  const TProperties& m_props;
  const TProgramUser& m_user;
  QString m_basimKlasoru;
};

}  // namespace aktarim
