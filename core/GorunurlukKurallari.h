#pragma once
// Which parts of the main window a user sees and which of its timers run, worked out from the
// program options, the logged-in user and a customer's permissions. The main window applies the
// parts it owns and hands the whole to each feature's controller, which applies the items of its
// pages (menu items, columns, timers).
#include "core/DataListeModul.h"

#include <QString>

class TProperties;
class TProgramUser;

struct Gorunurluk {
  // ---- main toolbar ----
  bool btnKampanya = false;
  bool btnTaccat = false;
  QString btnTaccatCaption;  // empty: the button keeps its own caption
  bool btnSanalPos = false;
  bool btnPlasiyer = false;
  bool btnSatisDestek = false;
  bool btnIade = false;
  // ---- small toolbars and their actions ----
  bool ackCariSecim = false;         // customer selection enabled and shown
  bool actMusteriBilgileri = false;  // customer information, action and button
  // ---- bars and panels ----
  bool pnlCariIsim = false;     // customer name bar
  bool pnlYuruyenYazi = false;  // marquee bar
  bool pnlFooter = false;       // footer banner
  bool pnlFiyat = false;        // price panel of the search page
  bool pnlDoviz = false;        // currency panel of the search page
  bool pnlCari = false;         // the salesman's customer panel of the basket page
  // ---- sub-pages and page buttons (a customer's permissions) ----
  bool tabCariHareket = true, tabBeklemeEvrak = true, tabSanalPosIslem = true, tabEnCokSatan = true,
       tabMarkaSatis = true, btnYaslandirmaHesapla = true;
  bool tabKazanilanPuanlar = false;  // earned points (option PuanUygulamasi)
  // ---- items of pages that their features build ----
  bool excelAktarAramaSepet = false;           // "Excel'e Aktar" of the search and basket grids
  bool ciroEdilenKolonu = false;               // pending documents grid
  bool siparisIslemleriButonu = false;         // order page
  bool siparisBakiyeMenuleri = false;          // search grid: order balances per stock / per customer
  bool stokListeleriExcel = false;             // "Excel'e Aktar" of the three stock lists
  bool ciroTarihiKolonu = false;               // pending documents grid
  bool bugunGirenBakiyeKolonu = false;         // today's arrivals grid
  bool ozelFiyatKolonu = false;                // special price column of the basket
  bool farkliCariyeAktarMenusu = false;        // basket: "Seçili Ürünleri Farklı Cariye aktar"
  bool urunSepetMusteriListesiMenusu = false;  // search grid: "Ürün Sepet Müşteri Listesi"
  bool mobilIskontoKolonu = false;             // basket's mobile discount column
  bool aracMarkaKolonlari = false;             // vehicle brand columns of four stock lists
  bool resimKolonlari = true;                  // picture columns of the stock list and the basket
  bool muadilKolonlari = true;                 // equivalent indicators and "Muadillerini Göster"
  bool bakiyeKolonlari = true;                 // balance columns of the stock list and the basket
  // ---- timers ----
  bool tmrSiparisOnay = false;
  bool TimerPos = false;
  bool tmrYuruyenYazi = false;
  bool tmrBanner = false;  // tmrBannerLeft and tmrBannerRight
  bool tmrFooter = false;
  int bannerAraligiMs = 0;  // interval of the banner timers when they run
};

// `yetki`: the customer's permissions (null, or not found: everything allowed);
// `cokluCariVar`: the customer's linked-account group holds more than one account.
Gorunurluk GorunurlukHesapla(const TProperties& props, const TProgramUser& user,
                             const TDataListeModul::CariYetki* yetki, bool cokluCariVar);
