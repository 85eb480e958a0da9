/*
 * Builds the table of edition profiles from small effect builders, keeps it in a function-local
 * static built on the first call, and filters it per firm and logged-in user. profilEtkileri walks
 * every profile whose identifier list holds the firm and drops effects whose condition the user
 * fails. It expands the PersonelOgesi and PlasiyerOgeleri steps into Goster effects and passes the
 * rest on in table order. profilAramaKurali reads the search rule from the same table and ignores
 * user conditions.
 */
#include "catalogue/SurumProfili.h"

namespace katalog {
namespace {

using T = EtkiTuru;

// Builders of the table below.
Etki e(T t, const char* ad = "", QVariant deger = {}, Kosul k = Kosul::Herkes) {
  // Every builder funnels through here, and the name is read as UTF-8. An effect without a name or
  // value (kGenislet, kPersonel) gets an empty QString and an invalid QVariant. The condition
  // defaults to Herkes, so an effect applies to everyone unless its builder passes a condition.
  return {t, QString::fromUtf8(ad), std::move(deger), k};
}
Etki etiket(const char* ad, const char* metin, Kosul k = Kosul::Herkes) {
  // Captions are converted from UTF-8 because they carry Turkish letters; the same holds for the
  // column captions made by baslik.
  return e(T::Etiket, ad, QString::fromUtf8(metin), k);
}
Etki baslik(const char* alan, const char* metin, Kosul k = Kosul::Herkes) {
  return e(T::KolonBaslik, alan, QString::fromUtf8(metin), k);
}
Etki goster(const char* ad, Kosul k = Kosul::Herkes) { return e(T::Goster, ad, {}, k); }
Etki gizle(const char* ad, Kosul k = Kosul::Herkes) { return e(T::Gizle, ad, {}, k); }
Etki pasif(const char* ad, Kosul k = Kosul::Herkes) { return e(T::Pasif, ad, {}, k); }
// The position is either an int column index or a string naming a neighbour: "+FIELD" places the
// column after that field, "-FIELD" before it. This builder takes no condition, so an ordering
// applies to every user.
Etki sira(const char* alan, QVariant yer) { return e(T::KolonSira, alan, std::move(yer)); }
Etki genislik(const char* alan, int px) { return e(T::KolonGenislik, alan, px); }
// Field names and alignment words are plain ASCII, hence the Latin-1 conversion; the words used
// are "sag" and "orta".
Etki hiza(const char* alan, const char* h) { return e(T::KolonHiza, alan, QString::fromLatin1(h)); }
// Redirects a column to read another field while it stays addressed by its old one:
// alan("LISTE_FIAT", "SATIS1") leaves the column named LISTE_FIAT but fills it from SATIS1.
Etki alan(const char* alan, const char* yeni, Kosul k = Kosul::Herkes) {
  return e(T::KolonAlan, alan, QString::fromLatin1(yeni), k);
}
// The value may be a bool, an int, a string or a string list; whatever reads the setting named
// `ad` gives it its meaning.
Etki ayar(const char* ad, QVariant deger, Kosul k = Kosul::Herkes) { return e(T::Ayar, ad, std::move(deger), k); }
// Shared constant effects are copied into each profile that lists them. profilEtkileri never emits
// PersonelOgesi or PlasiyerOgeleri as they are; it replaces them.
const Etki kGenislet = e(T::Genislet);
const Etki kPersonel = e(T::PersonelOgesi);
const Etki kPlasiyer = e(T::PlasiyerOgeleri);
// A width of 0 keeps the designed width of the re-laid panel.
Etki panel(int genislik = 0) { return e(T::PanelDuzeni, "", genislik); }
// The rule is stored as an int in the QVariant, and profilAramaKurali casts it back.
Etki kural(AramaKurali k) { return e(T::AramaKurali, "", int(k)); }

// Makes one Gizle per name, all with the same condition and in the order given.
QVector<Etki> gizleHepsi(std::initializer_list<const char*> adlar, Kosul k = Kosul::Herkes) {
  QVector<Etki> out;
  for (const char* a : adlar) out << gizle(a, k);
  return out;
}
// A braced list cannot be the left operand of +, so table entries that concatenate start with an
// explicit QVector<Etki>{...} or a builder call. The left vector is taken by value and b is
// appended after it, so effect order is kept across a chain of +.
QVector<Etki> operator+(QVector<Etki> a, const QVector<Etki>& b) {
  a += b;
  return a;
}

// Each list holds six interval captions and is handed on as the value of an ayar("yaslandirma",
// ...) effect; each profile that sets it picks one list.
const QStringList kYaslandirmaBelvost{"[-120,0]", "[1,30]", "[31-60]", "[61-90]", "[91-180", "[180-700]"};
const QStringList kYaslandirmaPelvin{"[-120,0]", "[1,30]", "[31-60]", "[61-90]", "[91-360", "[361-700]"};
const QStringList kYaslandirmaKorvi{"[1,15]", "[16,30]", "[31-45]", "[46-60]", "[61-90", "[91-360]"};
const QStringList kYaslandirmaVenmoral{"[-360,0]", "[1,30]", "[31-60]", "[61-90]", "[91-120", "[121-1800]"};

// The search panel of the editions that re-lay it out with the edition boxes (Korvi, Ombret).
QVector<Etki> korviPaneli() {
  // edtOrjinalKodu is first shown and then disabled, so the box stays visible but cannot be
  // edited. panel(500) re-lays the search panel 500 pixels wide.
  return QVector<Etki>{goster("mnSepetExcel"), goster("btnSiparisIslemleri"), gizle("btnTumSepetiSil"),
                       goster("chkLDYedek"), goster("edtOrjinalKodu"), pasif("edtOrjinalKodu"),
                       goster("btnGorunum"), panel(500), etiket("lblAlt2", "Önceki Alımlar")} +
         gizleHepsi({"lblAna", "cmbAna", "lblAlt1", "cmbAlt1", "lblAracMarka", "cmbAracMarka", "lblAracModel",
                     "cmbModel", "lblDurum", "cmbDurum"});
}

// The two-row search panel (gavrino, Gaszen).
QVector<Etki> gavrinoPaneli() {
  // Relabels the search boxes and enlarges the main group box's font through a setting. It also
  // hides the vehicle, state and first sub-group boxes with their labels.
  return QVector<Etki>{panel(548), etiket("lblMarka", "Marka"), etiket("lblAna", "Ürün Grubu"),
                       ayar("cmbAna.fontPt", 12), etiket("chkKmp", "Kmp"), etiket("chkYeni", "Var"),
                       etiket("lblAlt2", "Dip"), goster("edtOrjinalKodu"), pasif("edtOrjinalKodu"),
                       goster("chkLDYedek"), goster("btnFirsat")} +
         gizleHepsi({"lblAracMarka", "cmbAracMarka", "lblAracModel", "cmbModel", "lblDurum", "cmbDurum", "lblAlt1",
                     "cmbAlt1"});
}

// pelvin and rostan: view button, no list price hint, the kind-2 and other users' menu items.
QVector<Etki> pelvinOrtak() {
  // Support users (kind 2) get the stock movement item, and all other users lose the Excel item.
  // ACIKLAMA is shown as a 100-pixel "Detay" column. The result is a plain vector, so callers add
  // it on the right of +.
  return {goster("btnGorunum"), e(T::ListeFiyatIpucuYok), goster("mnStokHareket", Kosul::Destek),
          gizle("mnExcel", Kosul::DestekDegil), kGenislet, baslik("ACIKLAMA", "Detay"), genislik("ACIKLAMA", 100),
          goster("ACIKLAMA")};
}

// The state columns of solvane and Nostrel for the users who see states.
QVector<Etki> durumKolonlari(Kosul k) {
  // Each state column is shown both in the stock list and in the basket grid (the "sepet:"
  // prefix).
  return {goster("stok_durum", k), goster("stok_durum1", k), goster("sepet:stok_durum", k),
          goster("sepet:stok_durum1", k)};
}
// Shows the balance columns and hides the same state columns, all under one condition. It is
// paired with durumKolonlari under the opposite condition (DestekDegil with Destek, or Musteri
// with Plasiyer). A user passes one condition or the other, never both, so each user receives
// either the state effects or the balance effects.
QVector<Etki> bakiyeKolonlari(Kosul k) {
  return {goster("stok_bakiye", k), goster("stok_bakiye1", k), goster("sepet:stok_bakiye", k),
          goster("sepet:stok_bakiye1", k), gizle("stok_durum", k), gizle("stok_durum1", k),
          gizle("sepet:stok_durum", k), gizle("sepet:stok_durum1", k)};
}

QVector<SurumProfili> profiller() {
  // Short aliases for the conditions keep the table rows readable.
  const Kosul P = Kosul::Plasiyer, D = Kosul::Destek, DD = Kosul::DestekDegil, M = Kosul::Musteri, Y = Kosul::Yedek;
  // Profiles and their effects are listed in the order in which profilEtkileri emits them. A
  // profile with several firm identifiers serves each of them. Example: for a profile holding
  // {kGenislet, kPlasiyer}, a salesman receives Genislet, then Goster "mnStokHareket" and Goster
  // "mnExcel", while a customer receives Genislet alone.
  return {
      {{"Selvik"},
       {etiket("lblAracMarka", "Traktör Marka"), etiket("lblAracModel", "Traktör Model"),
        etiket("lblAna", "Ana Aksamlar"), etiket("lblAlt1", "Ana Aksam Alt Grubu"), etiket("lblAlt2", "Aksamlar"),
        alan("LISTE_FIAT", "SATIS1"), e(T::AltKategori2Doldur), kGenislet}},
      {{"DAMLOK"},
       {kGenislet, kPersonel, alan("stok_adi", "ORJINAL_KOD", Y), alan("sepet:stok_adi", "ORJINAL_KOD", Y),
        gizle("mnSepetExcel", Y), ayar("paraBicimi", ",0.00 €;-,0.00 €", Y), alan("KDVNETMALIYET", "netmaliyet", Y),
        alan("sepet:KDVFIYAT", "NETMALIYET", Y), alan("sepet:KDVTOPLAM", "NETTOPLAM", Y)}},
      {{"Vorlen"},
       {kPersonel, goster("br2_payda"), etiket("lblAlt2", "Motor"), gizle("cmbAlt2"), goster("edtGrupKodu"),
        pasif("edtGrupKodu"), goster("chkLDYedek"), baslik("ACIKLAMA", ""), genislik("ACIKLAMA", 30),
        hiza("ACIKLAMA", "orta"), ayar("ACIKLAMA.koyu", true), goster("ACIKLAMA"), sira("ACIKLAMA", 34), kGenislet}},
      {{"Hestov"},
       {kPersonel, baslik("stok_durum", "MERKEZ"), baslik("stok_bakiye", "MERKEZ"), baslik("stok_durum1", "ŞUBE"),
        baslik("stok_bakiye1", "ŞUBE"), goster("stok_durum1"), baslik("raf_kodu", "M.Raf Kodu"),
        baslik("ACIKLAMA", "Ş.Raf Kodu"), goster("ACIKLAMA"), hiza("ACIKLAMA", "sag"), sira("ACIKLAMA", 37),
        goster("stok_bakiye1", P)}},
      {{"Nivral"}, {kPersonel, sira("IMG", 11), kGenislet}},
      {{"kumbril"}, {kPersonel}},
      {{"Belvost"},
       QVector<Etki>{kPersonel, gizle("cari:CIRO_ADI"), ayar("yaslandirma", kYaslandirmaBelvost),
                     e(T::Stil10, "", false), e(T::BuyukSimge), baslik("ACIKLAMA", "TEDARİKÇİ NO"),
                     goster("ACIKLAMA"), sira("ACIKLAMA1", 4), hiza("ACIKLAMA1", "sag"),
                     baslik("ACIKLAMA1", "ÖLÇÜ (MM)"), goster("ACIKLAMA1"), gizle("mnYaslandirmaHesapla", P)} +
           gizleHepsi({"lblAna", "cmbAna", "lblAlt1", "cmbAlt1", "lblAlt2", "cmbAlt2"})},
      {{"Quesda"},
       {kPersonel, sira("uretici_kodu", 2), baslik("uretici_kodu", "OEM NO"), baslik("ACIKLAMA", "MOTOR HACMİ"),
        goster("ACIKLAMA"), sira("ACIKLAMA", 7), sira("IMG", 8), kGenislet, hiza("stok_kodu", "orta")}},
      {{"Ubrin"},
       QVector<Etki>{gizle("tabOEM", DD), kPersonel, kGenislet, baslik("ACIKLAMA", "Marka"), goster("ACIKLAMA"),
                     etiket("lblMarka", "Kategori"), baslik("Marka", "Kategori"), baslik("sepet:Marka", "Kategori"),
                     panel()} +
           gizleHepsi({"lblAracMarka", "cmbAracMarka", "lblAracModel", "cmbModel", "lblAlt2", "cmbAlt2"})},
      {{"solvane"},
       QVector<Etki>{baslik("netmaliyet", "KDVSİZ MALİYET"), baslik("KDVNETMALIYET", "NET MALİYET"), kPersonel,
                     kGenislet, panel()} +
           gizleHepsi({"lblAlt1", "cmbAlt1", "lblAlt2", "cmbAlt2"}) + durumKolonlari(DD) + bakiyeKolonlari(D)},
      {{"Kobrest"}, {kPersonel, alan("stok_kodu", "KULL1S"), alan("sepet:stok_kodu", "KULL1S")}},
      {{"Morbis"},
       QVector<Etki>{etiket("lblAlt1", "Orjinal Kodu"), etiket("lblAlt2", "Grup Kodu"), goster("edtOrjinalKodu"),
                     goster("edtGrupKodu"), goster("cari:CIRO_ADI"), kGenislet,
                     kural(AramaKurali::OemVeGrupKategoriye)} +
           gizleHepsi({"lblAna", "cmbAna", "cmbAlt1", "cmbAlt2"})},
      {{"Holmet", "Kulmet"},
       {kGenislet, baslik("KDVNETMALIYET", "Net Maliyet"), goster("stok_bakiye1", P),
        ayar("sepet:stok_bakiye1", "ilkGibi", P), kPersonel}},
      {{"brekto"},
       QVector<Etki>{kGenislet, etiket("lblMarka", "Ürün"), baslik("Marka", "Ürün"), baslik("sepet:Marka", "Ürün"),
                     baslik("arac_marka", "Ebat"), baslik("ACIKLAMA", "Marka"), baslik("ACIKLAMA1", "Tipi"),
                     baslik("ACIKLAMA2", "DOT"), goster("ACIKLAMA"), goster("ACIKLAMA1"), goster("ACIKLAMA2"),
                     gizle("sepet:stok_durum"), etiket("lblAracMarka", "Bijon aralığı"), etiket("lblAna", "İnç"),
                     gizle("sepet:NETTOPLAM"), alan("LISTE_FIAT", "LISTE_FIATKDV"), goster("stok_bakiye1", P),
                     goster("stok_bakiye2", P), goster("stok_bakiye3", P), ayar("sepet:bakiyeler", "ilkGibi", P),
                     goster("mnExcel", P), kPersonel} +
           gizleHepsi({"lblAracModel", "cmbModel", "lblAlt1", "cmbAlt1", "lblAlt2", "cmbAlt2"})},
      {{"Molvik"}, {kGenislet, goster("stok_bakiye1", P), ayar("sepet:stok_bakiye1", "ilkGibi", P), kPersonel}},
      {{"Nostrel"},
       QVector<Etki>{goster("btnGorunum"), gizle("btnTumSepetiSil"), ayar("yaslandirma4", "[31-60]"),
                     ayar("yaslandirma5", "[61-90]"), kGenislet} +
           durumKolonlari(Kosul::Musteri) + bakiyeKolonlari(P)},
      {{"Rulfin"}, {kGenislet, goster("mnStokHareket", P)}},
      {{"pelvin"}, QVector<Etki>{ayar("yaslandirma", kYaslandirmaPelvin)} + pelvinOrtak()},
      {{"Gundar"},
       {kGenislet, baslik("ACIKLAMA", "Araç Model"), genislik("ACIKLAMA", 100), goster("ACIKLAMA"),
        sira("ACIKLAMA", 10), goster("mnStokHareket", D), gizle("mnExcel", DD)}},
      {{"Grimsa"},
       {e(T::ListeFiyatIpucuYok), goster("mnStokHareket", D), gizle("mnExcel", DD), goster("stok_bakiye1", P),
        baslik("ACIKLAMA", "Detay"), genislik("ACIKLAMA", 100), goster("ACIKLAMA")}},
      {{"rostan"}, QVector<Etki>{ayar("unvanBaslikta", true)} + pelvinOrtak()},
      {{"Drimol"}, {kGenislet, goster("mnStokHareket", D), gizle("mnExcel", DD)}},
      {{"Zorben"},
       {etiket("lblMarka", "Marka"), baslik("Marka", "Marka"), kGenislet, baslik("ACIKLAMA", "ÖN ÖDEMELİ PEŞİN FİYATI"),
        hiza("ACIKLAMA", "sag"), sira("ACIKLAMA", QStringLiteral("-KDVNETMALIYET")), goster("ACIKLAMA"),
        goster("mnStokHareket", D), goster("tabBugunCikan", D)}},
      {{"mirvalo"}, {kPersonel, gizle("btnStok", M)}},
      {{"tazmir"},
       {kPersonel, etiket("lblMarka", "Marka"), baslik("Marka", "Marka"), kGenislet, goster("br2_payda"),
        baslik("ACIKLAMA", "Kdv"), genislik("ACIKLAMA", 40), sira("ACIKLAMA", QStringLiteral("-LISTE_FIAT")),
        goster("ACIKLAMA"), etiket("tabOEM", "Detaylı Bilgi"), baslik("oem:OEM_KODU", "Bilgi"),
        sira("ACIKLAMA1", QStringLiteral("+stok_bakiye")), goster("ACIKLAMA1"), etiket("lblAlt2", "Ürün Özellik")}},
      {{"bertino"}, {goster("mnStokHareket", D), goster("tabBugunCikan", D), kGenislet}},
      {{"Dulvar"},
       {kPersonel, kGenislet, baslik("ACIKLAMA", "MANN KODU"), sira("ACIKLAMA", 5), goster("ACIKLAMA"),
        baslik("ACIKLAMA1", "Filtre Türü"), sira("ACIKLAMA1", QStringLiteral("+stok_kodu")), goster("ACIKLAMA1")}},
      {{"peltaro"},
       {etiket("lblLejantArayiniz", "2 Güne Tedarik"), ayar("durum6", "2 Güne Tedarik"), kGenislet,
        baslik("uretici_kodu", "Üretici Kodu"), sira("arac_marka", 2), baslik("arac_marka", "Orjinal Kodu"),
        gizle("btnTumSepetiSil"), goster("cari:KARGO"), e(T::ListeFiyatIpucuYok), goster("mnStokHareket", P),
        baslik("stok_bakiye", "Pel Bakiye", P), baslik("sepet:stok_bakiye", "Pel Bakiye", P),
        baslik("stok_bakiye2", "Taro Bakiye", P), goster("stok_bakiye2", P)}},
      {{"Korvi"},
       korviPaneli() + QVector<Etki>{ayar("yaslandirma", kYaslandirmaKorvi), baslik("ACIKLAMA", "fiyat değiştirme"),
                                     sira("ACIKLAMA", QStringLiteral("+raf_kodu")), goster("ACIKLAMA"),
                                     gizle("tabBugunGiren", M), goster("tabBugunGiren", P),
                                     goster("mnStokHareket", P), kural(AramaKurali::YedekAltGrup2)}},
      {{"gavrino"},
       gavrinoPaneli() + QVector<Etki>{gizle("btnTumSepetiSil"), gizle("mnYaslandirmaHesapla"),
                                       goster("mnStokHareket", P), kural(AramaKurali::YedekAltGrup1GrupAlt2)}},
      {{"juvelo"}, {gizle("lblAlt2"), gizle("cmbAlt2"), kGenislet, kPlasiyer}},
      {{"Pelmon", "Saventi", "Ternap", "Yordan", "vestro"}, {kGenislet, kPlasiyer}},
      {{"Gaszen"},
       gavrinoPaneli() + QVector<Etki>{baslik("ACIKLAMA", "KOLİ ADET"), genislik("ACIKLAMA", 40),
                                       sira("ACIKLAMA", QStringLiteral("+br1_payda")), goster("ACIKLAMA"), kPlasiyer}},
      {{"Ombret"}, korviPaneli() + QVector<Etki>{kPlasiyer}},
      {{"Mireth"},
       {gizle("tabOEM"), gizle("btnKatalog"), baslik("ACIKLAMA", "Satış Fiyatı KDV Dahil"),
        e(T::KolonBicim, "ACIKLAMA", QStringLiteral(",0.00;-,0.00")), sira("ACIKLAMA", QStringLiteral("+KDVNETMALIYET")),
        goster("ACIKLAMA"), baslik("stok_bakiye", "Stok Miktar"), kPlasiyer}},
      {{"venmoral"},
       QVector<Etki>{ayar("kampanyaKalin", false), etiket("btnFinans", "Cari Hesap"), goster("btnGorunum"),
                     ayar("yaslandirma", kYaslandirmaVenmoral), ayar("gridCizgiRengi", 3815994),
                     gizle("pnlYaslandirma"), etiket("lblMarka", "Marka"), etiket("btnOnceki", "Geri"), panel(634),
                     ayar("plasiyerSayfaSirasi",
                          QStringList{"Sanal POS Raporu", "Online Müşteri", "Bölge Yaşlandırma Listesi",
                                      "Tahsilat Listesi", "Plasiyer Prim Hesabı", "Müşteri Sipariş Bakiyeleri",
                                      "Bekleyen İrsaliyeler", "Arama Sorgulama"}),
                     goster("GIRISMIK", P), goster("CIKISMIK", P), gizle("btnTumSepetiSil"),
                     kural(AramaKurali::OemVeGrupKategoriye)} +
           gizleHepsi({"lblAna", "cmbAna", "lblAlt1", "cmbAlt1", "lblAlt2", "cmbAlt2", "lblAracMarka", "cmbAracMarka",
                       "lblAracModel", "cmbModel", "lblDurum", "cmbDurum", "edtOrjinalKodu", "edtGrupKodu",
                       "lblLejantKritik", "lblLejantArayiniz", "lblLejantTedarik", "lblLejantSiparis"})},
      {{"Lumbric"}, {e(T::Stil10, "", true), ayar("cariBarFontPt", 13)}},
      {{"Farnel"},
       QVector<Etki>{kGenislet, gizle("tabBugunGiren", P)} +
           gizleHepsi({"btnTumSepetiSil", "chkKmp", "chkYeni", "lblAna", "cmbAna", "lblAlt1", "cmbAlt1", "lblAlt2",
                       "cmbAlt2"})},
      {{"Talvo"},
       {gizle("btnTumSepetiSil"), gizle("btnSepetTumu"), ayar("btnBul.renk", 9240575), kGenislet,
        ayar("sanalPosSayfasi", QStringLiteral("Pos Makbuzları"))}},
      {{"Plevak"},
       {kGenislet, ayar("eskiSimgeler", true), baslik("raf_kodu", "FINISH KODU"), ayar("kampanyaSekmesiAc", true),
        kPersonel}},
      {{"Tervil"},
       {goster("mnKartOnay"), goster("br2_payda"), kGenislet, baslik("netmaliyet", "Maliyet"),
        baslik("KDVNETMALIYET", "Net Maliyet"), baslik("sepet:NETFIYAT", "Maliyet"),
        baslik("sepet:KDVFIYAT", "Net Maliyet"), baslik("sepet:TOPLAM", "Toplam"),
        baslik("sepet:NETTOPLAM", "Net Toplam"), goster("mnStokHareket", P)}},
      {{"Fembri"},
       {ayar("sepet:stok_bakiye1", "ilkGibi"), pasif("ackIskonto", M), gizle("pnlIskonto", M), gizle("tabOEM", M),
        goster("arac_marka", P), baslik("arac_marka", "KOD1", P), kPersonel}},
      {{"Pravel"},
       {goster("stok_bakiye", P), goster("stok_bakiye1", P), goster("stok_bakiye2", P),
        baslik("stok_bakiye", "Esenyurt", P), baslik("stok_bakiye1", "İkitelli", P),
        baslik("stok_bakiye2", "Küçük çekmece", P)}},
      {{"Lorvan"}, {e(T::Stil10, "", true), kGenislet, goster("mnStokHareket", P)}},
      {{"Crevan"}, {e(T::BuyukSimge), kGenislet, goster("mnStokHareket", P)}},
  };
}

// Destek and DestekDegil test for a user kind of exactly 2, and Yedek reads the login's yedek
// flag. Musteri and Plasiyer split on the salesman flag, so each user passes exactly one of the
// two.
bool gecerli(Kosul k, const ProfilKullanici& u) {
  switch (k) {
    case Kosul::Herkes: return true;
    case Kosul::Musteri: return !u.plasiyer;
    case Kosul::Plasiyer: return u.plasiyer;
    case Kosul::Destek: return u.kullaniciTipi == 2;
    case Kosul::DestekDegil: return u.kullaniciTipi != 2;
    case Kosul::Yedek: return u.yedek;
  }
  // Reached only for a value outside the enumerators; such an effect applies to no one.
  return false;
}

}  // namespace

const QVector<SurumProfili>& surumProfilleri() {
  // The table is built on the first call and shared afterwards; C++ runs this initialisation once,
  // even when first calls come at the same time.
  static const QVector<SurumProfili> p = profiller();
  return p;
}

QVector<Etki> profilEtkileri(const QString& firma, const ProfilKullanici& u) {
  QVector<Etki> out;
  for (const SurumProfili& p : surumProfilleri()) {
    // The match is exact and case-sensitive, so a firm that differs only in letter case matches no
    // profile. Every matching profile runs in turn, so a firm named in two profiles gets both
    // effect lists.
    if (!p.firmalar.contains(firma, Qt::CaseSensitive)) continue;
    for (const Etki& e : p.etkiler) {
      // Conditions are checked before expansion, so a PersonelOgesi or PlasiyerOgeleri that
      // carries a condition is dropped outright for users who fail it.
      if (!gecerli(e.kosul, u)) continue;
      // The two recurring steps are never passed on as they are; they become the Goster effects
      // below, or nothing for other users.
      if (e.tur == T::PersonelOgesi) {
        // Only kind-2 users get the item, and the emitted effect carries Destek to match the user
        // it was made for.
        if (u.kullaniciTipi == 2) out << Etki{T::Goster, QStringLiteral("mnStokHareket"), {}, Kosul::Destek};
      } else if (e.tur == T::PlasiyerOgeleri) {
        // A salesman gets two effects, stock movement and then Excel export, each marked Plasiyer;
        // other users get neither.
        if (u.plasiyer)
          out << Etki{T::Goster, QStringLiteral("mnStokHareket"), {}, Kosul::Plasiyer}
              << Etki{T::Goster, QStringLiteral("mnExcel"), {}, Kosul::Plasiyer};
      } else {
        // Every other kind passes through unchanged, AramaKurali effects included.
        out << e;
      }
    }
  }
  // Empty when no profile names the firm.
  return out;
}

// Ignores user conditions and returns the first AramaKurali effect found in table order; a firm
// without one yields AramaKurali::Yok.
AramaKurali profilAramaKurali(const QString& firma) {
  for (const SurumProfili& p : surumProfilleri()) {
    if (!p.firmalar.contains(firma, Qt::CaseSensitive)) continue;
    for (const Etki& e : p.etkiler)
      if (e.tur == T::AramaKurali) return AramaKurali(e.deger.toInt());
  }
  return AramaKurali::Yok;
}

}  // namespace katalog
