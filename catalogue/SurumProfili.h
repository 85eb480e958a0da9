#pragma once
// Edition profiles: per firm identifier, the captions, columns and controls that differ from the
// designed look. The profiles are data (one list of effects per identifier) applied by one
// routine; every profile whose identifier equals the firm's (exactly, letter case included) runs.
//
// Effects name their targets: controls and menu items by their component name ("lblAracMarka",
// "mnStokHareket"), stock list columns by field ("LISTE_FIAT"), columns of other grids with the
// grid's prefix ("sepet:stok_durum"). A target that does not know a name passes it on.
#include "catalogue/Arama.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <functional>

namespace katalog {

enum class EtkiTuru {
  Genislet,          // the view button shown, the free-text box 400 pixels wide
  PersonelOgesi,     // user kind 2: "Stok Hareket" shown
  PlasiyerOgeleri,   // salesman: "Stok Hareket" and "Excel'e Aktar" shown
  BuyukSimge,        // large icons for the icon columns; row, focused-row, cost and campaign styles bold
  Stil10,            // row, focused-row, cost and campaign styles 10 points (bold: deger true)
  Etiket,            // ad: control, deger: its new caption
  Goster,            // ad: control or column
  Gizle,
  Pasif,             // ad: control shown but disabled
  KolonBaslik,       // ad: field, deger: caption
  KolonAlan,         // ad: field, deger: the field it now reads
  KolonGenislik,     // ad: field, deger: pixels
  KolonSira,         // ad: field, deger: position (int) or the field it follows ("+FIELD") or precedes ("-FIELD")
  KolonHiza,         // ad: field, deger: "sag", "orta"
  KolonBicim,        // ad: field, deger: display mask
  AltKategori2Doldur,  // the second sub-group box listed from ap_AltKategori2
  ListeFiyatIpucuYok,  // no list price hint
  AramaKurali,       // deger: int(katalog::AramaKurali)
  PanelDuzeni,       // the search panel re-laid out; deger: its width (0: as designed)
  Ayar,              // a setting of another page: ad its name, deger its value (aging intervals ...)
};

enum class Kosul { Herkes, Musteri, Plasiyer, Destek, DestekDegil, Yedek };

struct Etki {
  EtkiTuru tur;
  QString ad;
  QVariant deger;
  Kosul kosul = Kosul::Herkes;
};

struct SurumProfili {
  QStringList firmalar;
  QVector<Etki> etkiler;
};

// Every profile, in profile order.
const QVector<SurumProfili>& surumProfilleri();

// Who is logged in, for the effects with a condition.
struct ProfilKullanici {
  bool plasiyer = false;
  int kullaniciTipi = 0;
  bool yedek = false;  // bYedek of the login
};

// The effects that apply for the firm and user, in order (recurring steps expanded).
QVector<Etki> profilEtkileri(const QString& firma, const ProfilKullanici& kullanici);

// The search parameter rule of the firm's profile (AramaKurali::Yok when none).
AramaKurali profilAramaKurali(const QString& firma);

}  // namespace katalog
