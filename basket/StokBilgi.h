#pragma once
// TStokBilgi (unit uVariables): the stock information of one product for the current customer,
// gathered before the product enters the basket, and the checks that may stop the addition.
// One instance lives as long as the main window.
#include <QString>

namespace db {
class Connection;
}
class TProgramUser;
class TProperties;

class TStokBilgi {
 public:
  QString StokKodu;
  QString StokAdi;
  double ListeFiat = 0;
  double NetFiat = 0;
  double KdvliNetFiyat = 0;
  QString StokDurum, StokDurum1, StokDurum2;
  int FabrikaDurum = 0;
  int MinSiparis = 0;
  bool Yeni = true;
  int Image = 0;
  int KoliAdedi = 0;
  QString Birim;
  double SiparisMiktar = 0;
  double CepIsk = 0;
  int IskontoKisit = 0;
  int KayitNumarasi = 0;
  QString GonderimYeri;
  QString SatirNot;
  QString Uyari;
  double OzelFiyat = 0;

  // The product's prices, states, minimum, case and warning for `cariKodu`. When the server
  // knows no such product every product field is emptied (nothing of the previous product may
  // stay) and false comes back.
  bool BilgiGetir(db::Connection& conn, const QString& cariKodu);
  // The customer's basket line of the product, whoever wrote it: change mode with its values,
  // or a new line. Picked from a list, an existing line is announced first.
  void SepetKotrol(db::Connection& conn, const QString& cariKodu);
  // The quantity still open on the customer's earlier orders (0 when none).
  double SiparisKontrol(db::Connection& conn, const QString& sCariKod) const;

 private:
  void urunAlanlariniBosalt();
};

// SiparisEkle's steps before the dialog: fills `bilgi` for the product and asks the questions
// that may stop the addition (the product's warning, the open-order question of option
// SiparisUyarisi), refuses a product without a price and one the server does not know. True
// when the dialog is to open.
bool SiparisEkleHazirla(db::Connection& conn, const TProgramUser& user, const TProperties& props, TStokBilgi& bilgi,
                        const QString& sStokkodu, const QString& sGonderimYeri);

// The texts of the stock-status hints.
// Open supplier orders of the product: "Siparis Tarihi:<date> <quantity> Adet"; empty when none.
QString TedarikSiparisGetir(db::Connection& conn, const QString& stokKodu);
// Open customer orders: "Müşteri Siparişi :<quantity> Adet", for a salesman only.
QString MusteriSiparisGetir(db::Connection& conn, const QString& stokKodu, bool plasiyer);
// The quantity of the product in other customers' baskets, "0" when none.
QString DigerSepetMiktarGetir(db::Connection& conn, const QString& stokKodu, const QString& cariKodu);
