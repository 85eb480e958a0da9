#pragma once
// "Sipariş Gönder" without a window: the refusal rules and questions, the question whether the
// order is paid first by card, the payment request, and the order save. The windows it needs
// (the shipping dialog, the payment page, the overdue warning) come in as functions, so that a
// test runs the whole road with a ScriptedPrompter.
#include <QString>
#include <QUrl>
#include <functional>

namespace db {
class Connection;
}
class TProgramUser;
class TProperties;

namespace sepet {

// What the basket page holds when the button is pressed.
struct SepetDurumu {
  double genelToplam = 0;     // "Genel Toplam" of the ticked lines of the scope
  bool tumu = true;           // scope "Tüm Sepet"
  bool satirVar = false;      // the scope has lines
  QString siparisNot;         // "Notlar"
  QString sevkiyatBaslik;     // caption of the chosen "Sevkiyat Yeri"
  QString sevkiyatDeger;      // its value: branch code followed by the warehouse code
  int depoKodu = 0;           // its tag
};

// What the shipping dialog gives.
struct SevkBilgisi {
  QString sevkTipi;        // the text of the shipping-type box
  QString bakiyeTakibi;    // "BVAR", "BYOK", or empty when the option is off
};

// Steps 3 to 10 of the sending: rights, minimum amount, cargo and branch questions, the overdue
// warning, customer locks and the selection. Shows each refusal's message and returns false at
// the first refusal; `nakliye` tells whether the cargo question was asked and answered Yes.
bool siparisKurallari(const TProgramUser& u, const TProperties& p, const SepetDurumu& s,
                      const std::function<void()>& vadeKontrol, bool& nakliye);

// The order values that the save and the payment request share.
struct SiparisDegerleri {
  SepetDurumu sepet;
  bool nakliye = false;
  SevkBilgisi sevk;
  QString subeKodu() const { return sepet.sevkiyatDeger.left(1); }
};

// Payment check: whether the order is paid first, and the server's amount (0 when not).
struct OdemeKontrolu {
  bool gerekli = false;
  double tutar = 0;
};
OdemeKontrolu OdemeyeYonlendir(db::Connection& conn, const TProgramUser& u, double genelToplam, bool nakliye);

// A payment request; returns the payment number. From an order with `d`, else the direct
// payment page's request (d empty). Errors reach the caller.
qint64 OdemeIstekKaydet(db::Connection& conn, const TProgramUser& u, const SiparisDegerleri* d, double tutar);

// The order save; returns the server's @MESAJ. Errors reach the caller as db::DbError.
QString SiparisKaydet(db::Connection& conn, const TProgramUser& u, const SiparisDegerleri& d);

// The return request; returns the return number.
qint64 IadeIstekKaydet(db::Connection& conn, const TProgramUser& u);

class TSiparisGonder {
 public:
  struct Baglam {
    db::Connection& conn;
    TProgramUser& user;
    const TProperties& props;
    std::function<void()> musteriYenile;  // reloads the customer into the user context
    std::function<void()> vadeKontrol;    // the overdue warning (only warns)
    std::function<bool(SevkBilgisi&)> siparisBilgiAl;  // the shipping dialog; false: cancelled
    // Switches to the payment tab without a second, direct request, before the request is made.
    std::function<void()> odemeSekmesineGec;
    std::function<void(const QUrl&)> odemeSayfasiAc;  // opens a checked http(s) address
  };

  enum class Sonuc { Reddedildi, Vazgecildi, OdemeyeYonlendirildi, Kaydedildi, Kaydedilemedi, Mesgul };

  explicit TSiparisGonder(Baglam b) : m_b(std::move(b)) {}

  // actHemenSiparis. While one sending runs (its dialogs are modal), a second press does
  // nothing and gives Mesgul: an order is sent once.
  Sonuc gonder(const std::function<SepetDurumu()>& sepetDurumu);

  qint64 sonOdemeNo() const { return m_sonOdemeNo; }

 private:
  Sonuc gonderIc(const std::function<SepetDurumu()>& sepetDurumu);
  Baglam m_b;
  bool m_gonderiliyor = false;
  qint64 m_sonOdemeNo = 0;
};

}  // namespace sepet
