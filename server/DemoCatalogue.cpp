// The demo catalogue: brands, vehicles, categories, products with prices, discounts, stock,
// OEM numbers, campaigns, equivalence and complement groups and pictures.
//
// Products are made in families: one part (type, vehicle, OEM code) offered by one to four
// brands. A family of two or more is an equivalence group, as equivalents are in the trade: the
// same original part from different makers. Now and then a kit of families for one vehicle
// (brake service, timing belt, ...) becomes a complement group.
//
// A million products must load in about a minute, so the bulk goes through SQLite's own
// prepared statements (no per-row QVariant work), the indexes of the bulk tables are dropped for
// the load and built once afterwards, and rows stay compact (NULL for absent texts, small
// integers). Everything is drawn from the seeded generator in a fixed order.
#include "server/DemoCatalogue.h"

#include "core/db/DbError.h"
#include "server/DemoData.h"
#include "server/DemoPictures.h"

#include <QDate>
#include <QSqlDriver>
#include <QSqlQuery>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <sqlite3.h>
#include <string>
#include <vector>

namespace standin {
namespace {

// ---------------------------------------------------------------------------------------------
// Reference data

struct Category { const char* code; const char* name; };

// Main categories, level 1 in TB_KATEGORI. A product's ANA_GRUP is the first two characters of its
// sub-category code. The number those characters spell also picks the brand bit through cat().
const Category kMainCategories[] = {
    {"01", "FREN SİSTEMİ"}, {"02", "MOTOR"}, {"03", "FİLTRE"}, {"04", "SÜSPANSİYON VE DİREKSİYON"},
    {"05", "DEBRİYAJ VE ŞANZIMAN"}, {"06", "ELEKTRİK VE ATEŞLEME"}, {"07", "SOĞUTMA VE KLİMA"},
    {"08", "EGZOZ"}, {"09", "KAPORTA VE AYDINLATMA"}, {"10", "YAĞ VE KİMYASAL"}};

// Sub-categories, level 2. The first two digits of each code name the main category, so "0403"
// lies under "04". PartType::sub must be one of these codes.
const Category kSubCategories[] = {
    {"0101", "FREN BALATASI"}, {"0102", "FREN DİSKİ"}, {"0103", "FREN KAMPANASI VE PABUCU"},
    {"0104", "FREN HİDROLİĞİ VE SENSÖR"}, {"0201", "TRİGER VE KAYIŞ"}, {"0202", "CONTA VE KEÇE"},
    {"0203", "MOTOR MEKANİK"}, {"0204", "MOTOR TAKOZU"}, {"0301", "YAĞ FİLTRESİ"}, {"0302", "HAVA FİLTRESİ"},
    {"0303", "POLEN FİLTRESİ"}, {"0304", "YAKIT FİLTRESİ"}, {"0401", "AMORTİSÖR"}, {"0402", "ROT VE ROTİL"},
    {"0403", "RULMAN"}, {"0404", "YAY VE KÖRÜK"}, {"0501", "DEBRİYAJ"}, {"0502", "ŞANZIMAN VE AKS"},
    {"0601", "MARŞ VE ŞARJ"}, {"0602", "ATEŞLEME"}, {"0603", "SENSÖR VE VALF"}, {"0604", "AKÜ"},
    {"0701", "SOĞUTMA"}, {"0702", "KLİMA"}, {"0801", "EGZOZ"}, {"0901", "AYDINLATMA"}, {"0902", "KAPORTA"},
    {"0903", "SİLECEK VE CAM"}, {"1001", "MOTOR YAĞI"}, {"1002", "KİMYASAL"}, {"1003", "AMPUL"}};

// The third level: vehicle classes.
const Category kVehicleClasses[] = {
    {"B", "BİNEK ARAÇ"}, {"H", "HAFİF TİCARİ"}, {"A", "AĞIR VASITA"}, {"U", "ÜNİVERSAL"}};

// The brand mask bit for main category n, counted from 1. cat(1) is 1 and cat(10) is 0x200, so n
// must stay between 1 and 32.
constexpr unsigned cat(int n) { return 1u << (n - 1); }
// Bits 0 to 8 set, which covers main categories 1 to 9 and leaves out cat(10), "YAĞ VE KİMYASAL".
constexpr unsigned kAllButOil = 0x1FF;

// Invented supplier brands. pricePercent scales the family's base price (premium or budget).
struct Brand {
  // Stored as MARKA on products and in TB_MARKA.
  const char* name;
  // The prefix of the brand's stock codes, placed by stockCode according to codeStyle.
  const char* code;
  // Written only to TB_MARKA.ULKE.
  const char* country;
  int currency;  // TB_DOVIZ id: 0 lira, 1 dollar, 2 euro
  // The price level in hundredths. 140 makes the brand's price 1.4 times the family's base before
  // the random spread, and 60 makes it 0.6 times.
  int pricePercent;
  // A mask of cat() bits. family() draws a type's brands only among those whose mask holds the
  // type's main category, so every main category used in kTypes needs at least one brand here.
  unsigned categories;
  // Chooses one of the stockCode layouts. 0, 1 and 2 have their own cases, and any other value
  // takes the default layout.
  int codeStyle;
};
// The index of a brand in this array is the brandIndex that addPictures uses to choose colours.
// Reordering the array therefore changes which brands get which colours, as well as the draws that
// depend on m_brandsOfType.
const Brand kBrands[] = {
    {"ATLASFREN", "ATF", "TÜRKİYE", 0, 90, cat(1) | cat(4), 0},
    {"ÇELİKFREN", "CLF", "TÜRKİYE", 0, 85, cat(1), 1},
    {"BORANPARTS", "BRN", "TÜRKİYE", 0, 95, cat(2) | cat(5) | cat(7), 2},
    {"DURAFİL", "DRF", "TÜRKİYE", 0, 80, cat(3), 0},
    {"EKSENTEK", "EKT", "TÜRKİYE", 0, 100, cat(4) | cat(5), 3},
    {"FİLTREKS", "FLX", "TÜRKİYE", 0, 85, cat(3), 1},
    {"GÜÇLÜ OTO", "GUC", "TÜRKİYE", 0, 75, cat(2) | cat(4) | cat(9), 0},
    {"İPEKCONTA", "IPK", "TÜRKİYE", 0, 70, cat(2) | cat(8), 2},
    {"KORFEN", "KRF", "ALMANYA", 2, 140, cat(1) | cat(4), 3},
    {"LUMİNEKS", "LMX", "İTALYA", 2, 120, cat(6) | cat(9) | cat(10), 0},
    {"MOTORİS", "MTR", "ALMANYA", 2, 150, cat(2) | cat(5) | cat(6) | cat(7), 2},
    {"NORDAKS", "NRD", "İSVEÇ", 2, 135, cat(4) | cat(5), 1},
    {"ORVEL", "ORV", "FRANSA", 2, 125, cat(1) | cat(3) | cat(7), 0},
    {"PETRALİN", "PTL", "TÜRKİYE", 0, 90, cat(10), 1},
    {"ROTAKS", "RTK", "TÜRKİYE", 0, 80, cat(4), 3},
    {"SÜRTEKS", "SRT", "TÜRKİYE", 0, 75, cat(1) | cat(5), 0},
    {"TEKNOVA", "TKN", "KORE", 1, 105, cat(6) | cat(7) | cat(9), 2},
    {"VELTRA", "VLT", "İSPANYA", 2, 110, cat(2) | cat(6) | cat(8), 1},
    {"ZİRVEMAX", "ZRV", "TÜRKİYE", 0, 70, cat(8) | cat(9) | cat(10), 0},
    {"YILDIRIM AKÜ", "YLD", "TÜRKİYE", 0, 100, cat(6), 3},
    {"HAYAT EGZOZ", "HYT", "TÜRKİYE", 0, 80, cat(8), 1},
    {"KAYRA RULMAN", "KYR", "TÜRKİYE", 0, 85, cat(4) | cat(5), 2},
    {"ŞAHİNKAYIŞ", "SHK", "TÜRKİYE", 0, 90, cat(2), 0},
    {"ÖZDEM SOĞUTMA", "OZD", "TÜRKİYE", 0, 90, cat(7), 3},
    {"AKSOLİNE", "AKS", "ÇİN", 1, 60, kAllButOil, 1},
    {"DELTAPART", "DLT", "ÇİN", 1, 55, kAllButOil, 0},
    {"MAVİ ŞİMŞEK", "MSM", "TÜRKİYE", 0, 85, cat(6) | cat(9), 2},
    {"KIVILCIM", "KVL", "JAPONYA", 1, 130, cat(6), 1},
    {"TORKA", "TRK", "ALMANYA", 2, 145, cat(2) | cat(5), 3},
    {"ERGEN DİNAMO", "ERG", "TÜRKİYE", 0, 95, cat(6), 0},
    {"PROSİLEK", "PRS", "TÜRKİYE", 0, 70, cat(9) | cat(10), 2},
    {"ULTRAFLEKS", "ULF", "İTALYA", 2, 115, cat(8), 1},
    {"GÜNEY HİDROLİK", "GNY", "TÜRKİYE", 0, 85, cat(1) | cat(4), 3},
    {"BİRLİK CONTA", "BRL", "TÜRKİYE", 0, 65, cat(2) | cat(8), 0},
    {"NOVAKLİMA", "NVK", "KORE", 1, 100, cat(7), 2},
    {"ASTORİNO", "AST", "İTALYA", 2, 130, cat(1) | cat(3) | cat(4), 1},
};

// id must equal the position in kCurrencies, because products look up kCurrencies[brand.currency].
// rate is the number of lira for one unit of the currency.
struct Currency { int id; const char* name; double rate; };
// The same rows go into TB_DOVIZ, so the stored rate and the rate used to compute lira list prices
// always agree.
const Currency kCurrencies[] = {{0, "TL", 1.0}, {1, "USD", 41.25}, {2, "EURO", 47.80}};

// Vehicle makes and the shapes of their original part numbers: D digit, L letter, other
// characters as they stand; alternatives separated by '|'.
struct Make { const char* name; const char* oemPatterns; };
// A Vehicle refers to a make by its index here. The patterns are split once in the Generator
// constructor. PEUGEOT and CITROEN share the same shapes.
const Make kMakes[] = {
    {"FIAT", "5DDDDDDD|46DDDDDD|55DDDDDD|71DDDDDD"},
    {"TOFAŞ", "DDDDDDD|46DDDDDD"},
    {"RENAULT", "77DDDDDDDD|DDDDDDDDDR"},
    {"DACIA", "DDDDDDDDDR|60DDDDDDDD"},
    {"VOLKSWAGEN", "1K0DDDDDDLL|5Q0DDDDDD|04LDDDDDDL|03LDDDDDD|7E0DDDDDDL"},
    {"FORD", "1DDDDDD|2DDDDDD"},
    {"OPEL", "93DDDDDD|13DDDDDD|55DDDDDD"},
    {"PEUGEOT", "16DDDDDDDD|DDDD.LD|98DDDDDDDD"},
    {"CITROEN", "16DDDDDDDD|DDDD.LD|98DDDDDDDD"},
    {"TOYOTA", "DDDDD-DLDDD|DDDDD-DDDDD"},
    {"HYUNDAI", "DDDDD-DLLDD|DDDDD-LLDDD"},
    {"HONDA", "DDDDD-LLL-LDD"},
    {"MERCEDES-BENZ", "ADDDDDDDDDD"},
    {"BMW", "DDDDDDDDDDD"},
    {"ISUZU", "8DDDDDDDDD"},
};

// make indexes kMakes. cls is one of the vehicle class codes. to = 0 means the model is still in
// production: family() then writes years as "2016->", and TB_ARAC stores NULL for YIL_BITIS.
struct Vehicle { int make; const char* model; char cls; int from; int to; };
// Position matters. TB_ARAC ids are the index plus one, and index 0 (DOBLO 1.3 MJET) is the
// vehicle of the showcase kit that run() always builds first.
const Vehicle kVehicles[] = {
    {0, "DOBLO 1.3 MJET", 'H', 2010, 2015}, {0, "DOBLO 1.6 MJET", 'H', 2015, 2022},
    {0, "EGEA 1.4 FIRE", 'B', 2016, 0}, {0, "EGEA 1.3 MJET", 'B', 2016, 0}, {0, "LINEA 1.3 MJET", 'B', 2007, 2015},
    {0, "PUNTO 1.4", 'B', 2005, 2012}, {0, "FIORINO 1.3 MJET", 'H', 2008, 0}, {0, "DUCATO 2.3 MJET", 'H', 2006, 0},
    {1, "ŞAHİN 1.6", 'B', 1994, 2002}, {1, "DOĞAN SLX 1.6", 'B', 1993, 2002}, {1, "KARTAL 1.6", 'B', 1994, 2002},
    {2, "CLIO IV 1.5 DCI", 'B', 2012, 2019}, {2, "CLIO V 1.0 TCE", 'B', 2019, 0},
    {2, "MEGANE III 1.5 DCI", 'B', 2008, 2016}, {2, "MEGANE IV 1.3 TCE", 'B', 2016, 0},
    {2, "FLUENCE 1.5 DCI", 'B', 2010, 2016}, {2, "SYMBOL 1.2", 'B', 2008, 2013},
    {2, "KANGOO 1.5 DCI", 'H', 2008, 2021}, {2, "MASTER 2.3 DCI", 'H', 2010, 0},
    {3, "DUSTER 1.5 DCI", 'B', 2010, 0}, {3, "SANDERO 1.0", 'B', 2012, 0}, {3, "LOGAN 1.5 DCI", 'B', 2012, 2020},
    {4, "GOLF VII 1.6 TDI", 'B', 2013, 2020}, {4, "PASSAT B8 1.6 TDI", 'B', 2015, 0},
    {4, "POLO 1.4 TDI", 'B', 2014, 2017}, {4, "CADDY 2.0 TDI", 'H', 2010, 2020},
    {4, "TRANSPORTER T5 2.0 TDI", 'H', 2009, 2015}, {4, "JETTA 1.6 TDI", 'B', 2011, 2018},
    {5, "FOCUS III 1.6 TDCI", 'B', 2011, 2018}, {5, "FIESTA 1.4 TDCI", 'B', 2008, 2017},
    {5, "TRANSIT CONNECT 1.8 TDCI", 'H', 2002, 2013}, {5, "TRANSIT 2.2 TDCI", 'H', 2006, 2014},
    {5, "COURIER 1.5 TDCI", 'H', 2014, 0}, {5, "CARGO 1846", 'A', 2003, 0},
    {6, "ASTRA J 1.3 CDTI", 'B', 2009, 2015}, {6, "CORSA D 1.3 CDTI", 'B', 2006, 2014},
    {6, "INSIGNIA 2.0 CDTI", 'B', 2008, 2017}, {6, "COMBO 1.3 CDTI", 'H', 2012, 2018},
    {7, "301 1.6 HDI", 'B', 2012, 0}, {7, "308 1.6 HDI", 'B', 2008, 2013}, {7, "PARTNER 1.6 HDI", 'H', 2008, 2018},
    {7, "BOXER 2.2 HDI", 'H', 2006, 0}, {8, "C-ELYSEE 1.6 HDI", 'B', 2012, 0},
    {8, "BERLINGO 1.6 HDI", 'H', 2008, 2018}, {8, "C3 1.4 HDI", 'B', 2009, 2016},
    {9, "COROLLA 1.4 D-4D", 'B', 2007, 2018}, {9, "YARIS 1.33", 'B', 2011, 2020},
    {9, "HILUX 2.5 D-4D", 'H', 2005, 2015}, {9, "AURIS 1.6", 'B', 2007, 2018},
    {10, "I20 1.4 CRDI", 'B', 2008, 2014}, {10, "ACCENT BLUE 1.6 CRDI", 'B', 2011, 2018},
    {10, "TUCSON 1.7 CRDI", 'B', 2015, 2020}, {10, "I30 1.6 CRDI", 'B', 2012, 2017},
    {11, "CIVIC 1.6 I-VTEC", 'B', 2012, 2021}, {11, "CITY 1.5", 'B', 2009, 2014},
    {12, "SPRINTER 313 CDI", 'H', 2006, 2018}, {12, "C 180 W204", 'B', 2007, 2014}, {12, "ACTROS 1844", 'A', 2008, 0},
    {13, "3 SERİSİ E90 320D", 'B', 2005, 2012}, {13, "5 SERİSİ F10 520D", 'B', 2010, 2017},
    {14, "NPR 3.0", 'A', 2008, 0},
};

using pictures::Shape;

// Part types: sub-category, name, unit, minimum order, case, base price range in lira, universal
// (fits any vehicle), how common, picture shape, technical details to choose from.
struct PartType {
  // Must be a code from kSubCategories. Its first two digits choose the main category and the
  // eligible brands.
  const char* sub;
  // The product name (STOK_ADI). kKits refers to types by this exact text.
  const char* name;
  const char* unit;
  // Stored as BR1_PAYDA. Products 7 and 8 of the showcase override it.
  int minOrder;
  // Units per case, stored as BR2_PAYDA.
  int box;
  // priceLo and priceHi bound the family's base price in lira, before the vehicle-class and brand
  // factors.
  int priceLo;
  int priceHi;
  // A universal type gets no vehicle. Its products have class 'U', no make or model, and a random
  // OEM code of their own.
  bool universal;
  // The relative frequency in pickType. A type of weight 12 is drawn six times as often as one of
  // weight 2.
  int weight;
  // The drawing used for the type's pictures.
  Shape shape;
  // '|'-separated choices. An empty text splits into no choices, and then the family gets no
  // detail.
  const char* details;
};
// Kit definitions look these entries up by name, so renaming a type must go together with the same
// change in kKits.
const PartType kTypes[] = {
    {"0101", "ÖN FREN BALATASI", "TAKIM", 1, 10, 450, 2600, false, 12, Shape::Pad, "FİŞLİ|FİŞSİZ|SENSÖRLÜ"},
    {"0101", "ARKA FREN BALATASI", "TAKIM", 1, 10, 380, 2200, false, 8, Shape::Pad, "FİŞLİ|FİŞSİZ"},
    {"0102", "ÖN FREN DİSKİ", "ADET", 2, 2, 650, 4200, false, 8, Shape::Disc, "HAVALI|DÜZ|ÇAP 257 MM|ÇAP 280 MM|ÇAP 305 MM"},
    {"0102", "ARKA FREN DİSKİ", "ADET", 2, 2, 550, 3500, false, 5, Shape::Disc, "DÜZ|ÇAP 249 MM|ÇAP 264 MM"},
    {"0103", "ARKA FREN KAMPANASI", "ADET", 2, 2, 600, 2800, false, 3, Shape::Disc, ""},
    {"0103", "FREN PABUCU ARKA", "TAKIM", 1, 10, 400, 1600, false, 3, Shape::Pad, ""},
    {"0104", "FREN ANA MERKEZİ", "ADET", 1, 1, 900, 4800, false, 2, Shape::Cylinder, "ABS'Lİ|ABS'SİZ"},
    {"0104", "FREN HORTUMU ÖN", "ADET", 2, 10, 120, 650, false, 3, Shape::Cylinder, ""},
    {"0104", "ABS SENSÖRÜ ÖN", "ADET", 1, 1, 450, 2400, false, 3, Shape::Cylinder, "SAĞ|SOL"},
    {"0104", "BALATA FİŞİ", "ADET", 1, 20, 60, 320, false, 2, Shape::Box, ""},
    {"0201", "TRİGER SETİ", "SET", 1, 1, 1800, 9500, false, 6, Shape::Box, "DEVİRDAİMLİ|DEVİRDAİMSİZ"},
    {"0201", "TRİGER KAYIŞI", "ADET", 1, 5, 350, 1900, false, 4, Shape::Box, ""},
    {"0201", "V KAYIŞI", "ADET", 1, 10, 150, 900, false, 5, Shape::Box, "6PK 1070|6PK 1200|5PK 1140|4PK 890"},
    {"0201", "GERGİ RULMANI", "ADET", 1, 5, 300, 1700, false, 4, Shape::Disc, ""},
    {"0202", "SİLİNDİR KAPAK CONTASI", "ADET", 1, 5, 400, 2800, false, 3, Shape::Pad, "1.2 MM|1.3 MM|1.4 MM"},
    {"0202", "ÜST TAKIM CONTA", "TAKIM", 1, 5, 900, 4200, false, 3, Shape::Pad, ""},
    {"0202", "KARTER CONTASI", "ADET", 1, 10, 80, 450, false, 2, Shape::Pad, ""},
    {"0202", "KRANK KEÇESİ ÖN", "ADET", 1, 20, 90, 500, false, 3, Shape::Disc, ""},
    {"0203", "PİSTON SEGMAN TAKIMI", "TAKIM", 1, 1, 1500, 7800, false, 2, Shape::Cylinder, "STD|0.25|0.50"},
    {"0203", "YAĞ POMPASI", "ADET", 1, 1, 1100, 5200, false, 2, Shape::Box, ""},
    {"0203", "SUPAP İTİCİSİ", "ADET", 8, 16, 90, 420, false, 2, Shape::Cylinder, ""},
    {"0204", "MOTOR TAKOZU SAĞ", "ADET", 1, 4, 350, 2200, false, 3, Shape::Box, ""},
    {"0204", "MOTOR TAKOZU SOL", "ADET", 1, 4, 350, 2200, false, 3, Shape::Box, ""},
    {"0204", "ŞANZIMAN TAKOZU", "ADET", 1, 4, 300, 1900, false, 2, Shape::Box, ""},
    {"0301", "YAĞ FİLTRESİ", "ADET", 1, 20, 90, 650, false, 12, Shape::Cylinder, "KARTUŞ|KOMPLE"},
    {"0302", "HAVA FİLTRESİ", "ADET", 1, 10, 150, 900, false, 10, Shape::Box, ""},
    {"0303", "POLEN FİLTRESİ", "ADET", 1, 20, 120, 750, false, 8, Shape::Box, "KARBONLU|STANDART"},
    {"0304", "MAZOT FİLTRESİ", "ADET", 1, 20, 250, 1400, false, 6, Shape::Cylinder, "SU AYIRICILI"},
    {"0304", "BENZİN FİLTRESİ", "ADET", 1, 20, 120, 600, false, 3, Shape::Cylinder, ""},
    {"0401", "AMORTİSÖR ÖN SAĞ", "ADET", 1, 2, 900, 5200, false, 4, Shape::Cylinder, "GAZLI|YAĞLI"},
    {"0401", "AMORTİSÖR ÖN SOL", "ADET", 1, 2, 900, 5200, false, 4, Shape::Cylinder, "GAZLI|YAĞLI"},
    {"0401", "AMORTİSÖR ARKA SAĞ", "ADET", 1, 2, 700, 4200, false, 3, Shape::Cylinder, "GAZLI|YAĞLI"},
    {"0401", "AMORTİSÖR ARKA SOL", "ADET", 1, 2, 700, 4200, false, 3, Shape::Cylinder, "GAZLI|YAĞLI"},
    {"0401", "AMORTİSÖR TAKOZU", "ADET", 2, 10, 180, 1100, false, 3, Shape::Disc, "RULMANLI|RULMANSIZ"},
    {"0402", "ROT BAŞI SAĞ", "ADET", 1, 10, 200, 1200, false, 3, Shape::Cylinder, ""},
    {"0402", "ROT BAŞI SOL", "ADET", 1, 10, 200, 1200, false, 3, Shape::Cylinder, ""},
    {"0402", "ROTİL", "ADET", 1, 10, 220, 1300, false, 4, Shape::Disc, ""},
    {"0402", "Z ROT", "ADET", 2, 10, 150, 900, false, 3, Shape::Cylinder, ""},
    {"0402", "SALINCAK ÖN SAĞ", "ADET", 1, 2, 700, 3900, false, 3, Shape::Pad, ""},
    {"0402", "SALINCAK ÖN SOL", "ADET", 1, 2, 700, 3900, false, 3, Shape::Pad, ""},
    {"0403", "TEKER RULMANI ÖN", "ADET", 1, 10, 350, 2200, false, 4, Shape::Disc, "ABS'Lİ|ABS'SİZ"},
    {"0403", "TEKER RULMANI ARKA", "ADET", 1, 10, 350, 2000, false, 3, Shape::Disc, "ABS'Lİ|ABS'SİZ"},
    {"0404", "HELEZON YAY ÖN", "ADET", 2, 2, 500, 2600, false, 2, Shape::Spring, ""},
    {"0404", "HELEZON YAY ARKA", "ADET", 2, 2, 450, 2400, false, 2, Shape::Spring, ""},
    {"0404", "AKS KÖRÜĞÜ", "ADET", 1, 20, 90, 480, false, 3, Shape::Spring, "İÇ|DIŞ"},
    {"0501", "DEBRİYAJ SETİ", "SET", 1, 1, 2500, 14000, false, 6, Shape::Disc, "RULMANLI|RULMANSIZ"},
    {"0501", "DEBRİYAJ BASKI", "ADET", 1, 1, 1500, 7000, false, 2, Shape::Disc, ""},
    {"0501", "DEBRİYAJ DİSKİ", "ADET", 1, 1, 900, 4500, false, 2, Shape::Disc, ""},
    {"0501", "DEBRİYAJ RULMANI", "ADET", 1, 10, 400, 2400, false, 3, Shape::Disc, "HİDROLİK|MEKANİK"},
    {"0501", "DEBRİYAJ TELİ", "ADET", 1, 10, 180, 900, false, 2, Shape::Spring, ""},
    {"0502", "VOLANT", "ADET", 1, 1, 4500, 22000, false, 2, Shape::Disc, "ÇİFT KÜTLELİ|TEK KÜTLELİ"},
    {"0502", "ŞANZIMAN KEÇESİ", "ADET", 1, 20, 70, 380, false, 2, Shape::Disc, ""},
    {"0502", "AKS MİLİ SAĞ", "ADET", 1, 1, 2200, 9800, false, 2, Shape::Cylinder, ""},
    {"0502", "AKS MİLİ SOL", "ADET", 1, 1, 2200, 9800, false, 2, Shape::Cylinder, ""},
    {"0502", "AKS KAFASI", "ADET", 1, 5, 800, 3800, false, 3, Shape::Disc, "İÇ|DIŞ"},
    {"0601", "MARŞ MOTORU", "ADET", 1, 1, 2800, 12000, false, 3, Shape::Cylinder, "12V 1.4 KW|12V 2.0 KW"},
    {"0601", "ŞARJ DİNAMOSU", "ADET", 1, 1, 3200, 14000, false, 3, Shape::Cylinder, "90A|120A|150A"},
    {"0602", "BUJİ", "ADET", 4, 40, 90, 520, false, 6, Shape::Cylinder, "İRİDYUM|PLATİN|NİKEL"},
    {"0602", "KIZDIRMA BUJİSİ", "ADET", 4, 40, 150, 700, false, 3, Shape::Cylinder, ""},
    {"0602", "ATEŞLEME BOBİNİ", "ADET", 1, 4, 700, 3600, false, 3, Shape::Box, ""},
    {"0602", "BUJİ KABLOSU TAKIMI", "TAKIM", 1, 10, 300, 1500, false, 2, Shape::Spring, ""},
    {"0603", "OKSİJEN SENSÖRÜ", "ADET", 1, 5, 900, 4800, false, 2, Shape::Cylinder, ""},
    {"0603", "KRANK SENSÖRÜ", "ADET", 1, 10, 350, 1900, false, 2, Shape::Cylinder, ""},
    {"0603", "EGR VALFİ", "ADET", 1, 1, 1800, 8500, false, 2, Shape::Box, ""},
    {"0603", "HAVA AKIŞ METRESİ", "ADET", 1, 1, 1200, 6500, false, 2, Shape::Cylinder, ""},
    {"0604", "AKÜ 12V 60AH", "ADET", 1, 1, 2400, 4200, true, 2, Shape::Box, "SAĞ YATIK|SOL YATIK"},
    {"0604", "AKÜ 12V 72AH", "ADET", 1, 1, 2900, 5200, true, 2, Shape::Box, "SAĞ YATIK|SOL YATIK"},
    {"0604", "AKÜ 12V 100AH", "ADET", 1, 1, 4200, 7600, true, 1, Shape::Box, ""},
    {"0701", "SU POMPASI", "ADET", 1, 5, 600, 3800, false, 5, Shape::Disc, ""},
    {"0701", "TERMOSTAT", "ADET", 1, 10, 250, 1400, false, 4, Shape::Cylinder, "82 DERECE|87 DERECE|92 DERECE"},
    {"0701", "RADYATÖR", "ADET", 1, 1, 1800, 9800, false, 3, Shape::Box, "MANUEL|OTOMATİK"},
    {"0701", "FAN MOTORU", "ADET", 1, 1, 1500, 7200, false, 2, Shape::Disc, ""},
    {"0701", "RADYATÖR HORTUMU ÜST", "ADET", 1, 10, 150, 800, false, 3, Shape::Spring, ""},
    {"0701", "KALORİFER RADYATÖRÜ", "ADET", 1, 1, 900, 4200, false, 2, Shape::Box, ""},
    {"0702", "KLİMA KOMPRESÖRÜ", "ADET", 1, 1, 6500, 28000, false, 2, Shape::Cylinder, ""},
    {"0702", "KLİMA KONDANSERİ", "ADET", 1, 1, 1800, 7800, false, 2, Shape::Box, ""},
    {"0801", "EGZOZ ARKA SUSTURUCU", "ADET", 1, 1, 600, 3600, false, 3, Shape::Cylinder, ""},
    {"0801", "EGZOZ ORTA SUSTURUCU", "ADET", 1, 1, 550, 3200, false, 2, Shape::Cylinder, ""},
    {"0801", "KATALİTİK KONVERTÖR", "ADET", 1, 1, 4500, 19000, false, 2, Shape::Cylinder, ""},
    {"0801", "EGZOZ CONTASI", "ADET", 1, 20, 40, 260, false, 2, Shape::Disc, ""},
    {"0901", "FAR SAĞ", "ADET", 1, 1, 1800, 9500, false, 2, Shape::Box, "ELEKTRİKLİ|MANUEL|LED"},
    {"0901", "FAR SOL", "ADET", 1, 1, 1800, 9500, false, 2, Shape::Box, "ELEKTRİKLİ|MANUEL|LED"},
    {"0901", "STOP LAMBASI SAĞ", "ADET", 1, 1, 600, 3200, false, 2, Shape::Box, ""},
    {"0901", "STOP LAMBASI SOL", "ADET", 1, 1, 600, 3200, false, 2, Shape::Box, ""},
    {"0901", "SİS FARI", "ADET", 1, 2, 350, 1800, false, 2, Shape::Disc, "SAĞ|SOL"},
    {"0902", "DİKİZ AYNASI SAĞ", "ADET", 1, 1, 700, 3800, false, 2, Shape::Box, "ELEKTRİKLİ|MEKANİK"},
    {"0902", "DİKİZ AYNASI SOL", "ADET", 1, 1, 700, 3800, false, 2, Shape::Box, "ELEKTRİKLİ|MEKANİK"},
    {"0902", "ÖN TAMPON", "ADET", 1, 1, 1500, 6800, false, 1, Shape::Box, "ASTARLI|BOYALI"},
    {"0902", "KAPI KOLU DIŞ", "ADET", 1, 10, 150, 800, false, 2, Shape::Box, "ÖN SOL|ÖN SAĞ|ARKA SOL|ARKA SAĞ"},
    {"0903", "CAM KRİKOSU ÖN SOL", "ADET", 1, 1, 900, 3800, false, 2, Shape::Box, "ELEKTRİKLİ|MANUEL"},
    {"0903", "SİLECEK SÜPÜRGESİ 600 MM", "ADET", 1, 25, 150, 650, true, 2, Shape::Spring, "MUZ TİPİ|TELLİ"},
    {"0903", "SİLECEK SÜPÜRGESİ 450 MM", "ADET", 1, 25, 130, 600, true, 2, Shape::Spring, "MUZ TİPİ|TELLİ"},
    {"1001", "MOTOR YAĞI 5W-30 4 LT", "ADET", 1, 4, 1200, 3200, true, 3, Shape::Cylinder, "DPF UYUMLU"},
    {"1001", "MOTOR YAĞI 10W-40 4 LT", "ADET", 1, 4, 900, 2400, true, 2, Shape::Cylinder, ""},
    {"1001", "MOTOR YAĞI 5W-40 1 LT", "ADET", 1, 12, 350, 900, true, 2, Shape::Cylinder, ""},
    {"1001", "ŞANZIMAN YAĞI 75W-90 1 LT", "ADET", 1, 12, 400, 1100, true, 2, Shape::Cylinder, ""},
    {"1002", "ANTİFRİZ 3 LT", "ADET", 1, 6, 250, 800, true, 2, Shape::Box, "KIRMIZI|YEŞİL|MAVİ"},
    {"1002", "FREN HİDROLİĞİ DOT4 500 ML", "ADET", 1, 24, 120, 380, true, 2, Shape::Cylinder, ""},
    {"1002", "CAM SUYU 3 LT", "ADET", 1, 6, 60, 200, true, 1, Shape::Box, ""},
    {"1002", "GRES YAĞI 500 GR", "ADET", 1, 12, 90, 300, true, 1, Shape::Box, ""},
    {"1003", "AMPUL H7 12V 55W", "ADET", 10, 100, 40, 280, true, 2, Shape::Disc, "STANDART|+%50 IŞIK|XENON GÖRÜNÜM"},
    {"1003", "AMPUL H4 12V 60/55W", "ADET", 10, 100, 40, 260, true, 2, Shape::Disc, "STANDART|+%50 IŞIK"},
    {"1003", "AMPUL P21W 12V", "ADET", 10, 100, 10, 60, true, 1, Shape::Disc, ""},
};

// Kits: parts of one vehicle usually sold together, which become complement groups.
struct Kit { const char* name; const char* types[4]; };
// Each name must match a kTypes name exactly, since typeByName returns -1 when there is no match.
// nullptr ends a kit with fewer than four parts early.
const Kit kKits[] = {
    {"FREN BAKIM SETİ", {"ÖN FREN BALATASI", "ÖN FREN DİSKİ", "BALATA FİŞİ", nullptr}},
    {"PERİYODİK BAKIM SETİ", {"YAĞ FİLTRESİ", "HAVA FİLTRESİ", "POLEN FİLTRESİ", "MAZOT FİLTRESİ"}},
    {"TRİGER BAKIM SETİ", {"TRİGER SETİ", "SU POMPASI", "V KAYIŞI", "GERGİ RULMANI"}},
    {"DEBRİYAJ BAKIM SETİ", {"DEBRİYAJ SETİ", "VOLANT", "ŞANZIMAN KEÇESİ", nullptr}},
    {"ÖN DÜZEN SETİ", {"AMORTİSÖR ÖN SAĞ", "AMORTİSÖR ÖN SOL", "AMORTİSÖR TAKOZU", "ROTİL"}},
    {"ATEŞLEME SETİ", {"BUJİ", "ATEŞLEME BOBİNİ", "BUJİ KABLOSU TAKIMI", nullptr}},
};

// One remark is drawn for the ACIKLAMA2 column when chance(12) comes up; otherwise that column
// stays NULL.
const char* const kRemarks[] = {"ORİJİNAL KUTULU", "TÜRKİYE ÜRETİMİ", "İTHAL", "ÇİFT OLARAK SATILIR",
                                "MONTAJ SETİ DAHİL", "GARANTİ 2 YIL"};
// UYARI texts. Product 6 of the showcase always gets the first one.
const char* const kWarnings[] = {
    "Bu ürün iade alınmamaktadır. Yine de sepete eklensin mi?",
    "Şasi numarası kontrol edilmeden sipariş verilmemelidir. Devam edilsin mi?",
    "Ürün yalnızca sipariş üzerine getirilmektedir, teslim süresi 7 gündür. Devam edilsin mi?"};
// Written as one TBLSTOKBIL row for a product when chance(3) comes up, and always for product 1.
const char* const kInfoTexts[] = {
    "Montaj sırasında yeni bağlantı cıvataları kullanılması tavsiye edilir.",
    "Ürün orijinal ambalajında ve faturası ile 14 gün içinde iade alınır.",
    "Sensör kablosu ayrıca satılmaktadır.",
    "Şasi numarası ile uyumluluğunu kontrol ediniz.",
    "Sıkma torku 110 Nm'dir. Montajdan sonra rot ayarı yaptırınız.",
    "Üretici garantisi 2 yıl veya 50.000 km'dir."};

// The stock states with their share of the main warehouse (per cent) and of the other two.
struct StockState { const char* code; const char* searchCode; const char* text; int mainShare; int otherShare; };
// Each share column adds up to 100: 50+10+8+6+16+3+3+4 and 40+10+5+5+35+2+3+0. drawState depends
// on this. The order also matters: the first eight products take these states in turn for the main
// warehouse.
const StockState kStates[] = {
    {"1VAR", "S1", "Var", 50, 40},
    {"2KRT", "S2", "Kritik", 10, 10},
    {"3YOL", "S3", "Tedarik Sürecinde", 8, 5},
    {"4SU", "S4", "Sipariş İle", 6, 5},
    {"5YOK", "S5", "Yok", 16, 35},
    {"3ARA", "S6", "Arayınız", 3, 2},
    {"3MAL", "S7", "Mal Kabul Aşamasında", 3, 3},
    {"3TOP", "S8", "Fabrikada var", 4, 0},
};

// Search dictionary: a correct word and its usual misspellings.
const char* const kDictionary[][2] = {
    {"BALATA", "BALETA PALATA BALATTA"},
    {"AMORTISOR", "AMORTIZOR AMORTISÖR AMORTİSOR AMORTOSOR"},
    {"DEBRIYAJ", "DEBRİYAJ DEBRYAJ DEBRIAJ"},
    {"FILTRE", "FİLİTRE FLITRE FILTER"},
    {"TRIGER", "TRİGER TIRIGER TRIGGER"},
    {"RULMAN", "RULMAN RULMAM RULMEN"},
    {"BUJI", "BUJİ BUJY BUJU"},
    {"ROTIL", "ROTİL ROTILL ROTEL"},
    {"RADYATOR", "RADYATÖR RADIATOR RADYETOR"},
    {"KOMPRESOR", "KOMPRESÖR KONPRESOR KOMPRESSOR"},
    {"SUSTURUCU", "SUSDURUCU SUSTURCU"},
    {"TERMOSTAT", "TERMOSDAT TERMOSTATT"},
};

// ---------------------------------------------------------------------------------------------
// SQLite statements without the per-row overhead of the Qt layer

[[noreturn]] void fail(sqlite3* db, const char* what) {
  // Never returns. `what` is the failing SQL or a label, and the second part is SQLite's latest
  // message for this connection.
  throw db::DbError(QString::fromUtf8(what), QString::fromUtf8(sqlite3_errmsg(db)));
}

// Runs one or more statements with no result callback. Any error becomes a DbError that carries
// the SQL text.
void execRaw(sqlite3* db, const std::string& sql) {
  // The SQL is passed as the label, so a failed DROP or CREATE names itself in the error.
  if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) fail(db, sql.c_str());
}

// One prepared statement, bound by position (?1, ?2, ...) and run once per row. Texts are bound
// without copying: they must live until run().
class Insert {
 public:
  // Prepared once and reused for every row. If preparation fails, the constructor throws, so no
  // half-built Insert exists.
  Insert(sqlite3* db, const char* sql) : m_db(db) {
    if (sqlite3_prepare_v2(db, sql, -1, &m_st, nullptr) != SQLITE_OK) fail(db, sql);
  }
  // Finalises the statement. Copying is deleted because two copies would finalise the same handle
  // twice.
  ~Insert() { sqlite3_finalize(m_st); }
  // Deleted together with assignment, which also makes the Generator, holding eight of these,
  // non-copyable.
  Insert(const Insert&) = delete;
  Insert& operator=(const Insert&) = delete;

  // Null and empty texts both bind SQL NULL, so text(8, nullptr) for a universal part leaves
  // ARAC_MARKA NULL. Literal tables live for the whole program, so binding them with SQLITE_STATIC
  // needs no copy.
  Insert& text(int i, const char* s) {
    if (s && *s)
      sqlite3_bind_text(m_st, i, s, -1, SQLITE_STATIC);
    else
      sqlite3_bind_null(m_st, i);
    return *this;
  }
  // The std::string must outlive run(). The callers' locals and Family fields stay in scope until
  // the row has been stepped.
  Insert& text(int i, const std::string& s) {
    if (s.empty())
      sqlite3_bind_null(m_st, i);
    else
      sqlite3_bind_text(m_st, i, s.data(), int(s.size()), SQLITE_STATIC);
    return *this;
  }
  // Binds a 64-bit integer. Callers pass ids, counts and 0/1 flags.
  Insert& integer(int i, qint64 v) {
    sqlite3_bind_int64(m_st, i, v);
    return *this;
  }
  // Binds a double. Prices, rates, balances and the small discount figures all go through here.
  Insert& real(int i, double v) {
    sqlite3_bind_double(m_st, i, v);
    return *this;
  }
  // Binds SQL NULL explicitly. Needed wherever a column is optional, because run() does not clear
  // earlier bindings.
  Insert& null(int i) {
    sqlite3_bind_null(m_st, i);
    return *this;
  }
  // Bound without a copy as well, so the QByteArray must stay alive until run(). The size is
  // narrowed to int, which picture-sized blobs fit.
  Insert& blob(int i, const QByteArray& b) {
    sqlite3_bind_blob(m_st, i, b.constData(), int(b.size()), SQLITE_STATIC);
    return *this;
  }
  // An INSERT that works yields SQLITE_DONE. Anything else, such as a constraint or type error,
  // throws with the statement text.
  void run() {
    // sqlite3_reset rewinds the statement for the next row but keeps the bound values. Every call
    // site therefore binds every position again, or the previous row's values carry over.
    if (sqlite3_step(m_st) != SQLITE_DONE) fail(m_db, sqlite3_sql(m_st));
    sqlite3_reset(m_st);
  }

 private:
  // Kept only to read the error message on failure.
  sqlite3* m_db;
  // Stays null if prepare fails; sqlite3_finalize accepts null.
  sqlite3_stmt* m_st = nullptr;
};

// The indexes of the bulk tables, dropped for the load and created again from their own text.
class DeferredIndexes {
 public:
  // Reads index names and their CREATE texts in creation order. `sql IS NOT NULL` skips the
  // automatic indexes SQLite makes for UNIQUE and PRIMARY KEY, which cannot be dropped or rebuilt
  // from text. lower() matches the table names whatever their case in the schema.
  explicit DeferredIndexes(sqlite3* db) : m_db(db) {
    static const char* const kSql =
        "SELECT name, sql FROM sqlite_master WHERE type = 'index' AND sql IS NOT NULL AND lower(tbl_name) IN"
        " ('tb_stoksabit', 'tb_stokbakiye', 'tb_stokoem', 'tb_kampanya', 'tblstokbil', 'tblevrak',"
        "  'tb_tamamlayici_urundetay') ORDER BY rowid";
    // A raw read of sqlite_master, finalised before any DROP so that the schema is not changed
    // under an open statement.
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, kSql, -1, &st, nullptr) != SQLITE_OK) fail(db, kSql);
    // The names are kept only for the drops. The CREATE texts stay in m_create for create().
    std::vector<std::string> names;
    while (sqlite3_step(st) == SQLITE_ROW) {
      names.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
      m_create.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(st, 1)));
    }
    sqlite3_finalize(st);
    // Names are double-quoted so that names with special characters still parse.
    for (const std::string& n : names) execRaw(db, "DROP INDEX \"" + n + "\"");
  }
  // Rebuilds each index once over the full tables, in the order it was first created. This must
  // run after every bulk row is in.
  void create() {
    for (const std::string& sql : m_create) execRaw(m_db, sql);
  }

 private:
  sqlite3* m_db;
  // The CREATE INDEX statements exactly as the schema stored them.
  std::vector<std::string> m_create;
};

// The triggers that keep the search index in step with the products: dropped for the load (one
// index build at the end is far cheaper than one update per row) and created again afterwards.
class DeferredSearchIndex {
 public:
  // Same pattern as DeferredIndexes, for triggers on the product and OEM tables. Triggers always
  // have SQL text, so no NULL filter is needed.
  explicit DeferredSearchIndex(sqlite3* db) : m_db(db) {
    static const char* const kSql =
        "SELECT name, sql FROM sqlite_master WHERE type = 'trigger' AND lower(tbl_name) IN"
        " ('tb_stoksabit', 'tb_stokoem') ORDER BY rowid";
    // Finalised before the DROP TRIGGER statements run, for the same reason as in DeferredIndexes.
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, kSql, -1, &st, nullptr) != SQLITE_OK) fail(db, kSql);
    std::vector<std::string> names;
    while (sqlite3_step(st) == SQLITE_ROW) {
      names.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
      m_create.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(st, 1)));
    }
    sqlite3_finalize(st);
    // With the triggers gone, the bulk inserts into TB_STOKSABIT and TB_STOKOEM leave TB_STOKARAMA
    // untouched until create().
    for (const std::string& n : names) execRaw(db, "DROP TRIGGER \"" + n + "\"");
  }
  // Indexes every product at once, then restores the triggers.
  void create() {
    // One statement fills the search table from the view. rowid is set to the product's ID, which
    // links each search row to its product for the triggers restored next.
    execRaw(m_db, "INSERT INTO TB_STOKARAMA(rowid, METIN) SELECT ID, METIN FROM VW_STOKARAMA");
    // Restored after the bulk fill, so changes made later go through the triggers again.
    for (const std::string& sql : m_create) execRaw(m_db, sql);
  }

 private:
  sqlite3* m_db;
  // The CREATE TRIGGER texts exactly as stored.
  std::vector<std::string> m_create;
};

// ---------------------------------------------------------------------------------------------
// The generator

double round2(double v) { return std::round(v * 100.0) / 100.0; }

// The format attribute lets the compiler check the arguments of every call against the format
// string.
std::string textf(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
// For example, textf("%s-%07d", "ATF", 42) gives "ATF-0000042".
std::string textf(const char* fmt, ...) {
  // Every text built here is short: codes, shelf labels, year spans and kit names.
  char buf[256];
  va_list ap;
  va_start(ap, fmt);
  // vsnprintf returns the length it wanted to write. That can be more than the buffer holds, or
  // negative on an encoding error.
  const int n = std::vsnprintf(buf, sizeof buf, fmt, ap);
  va_end(ap);
  // Longer output is cut to 255 characters, and a negative result gives an empty string.
  return std::string(buf, size_t(qBound(0, n, int(sizeof buf) - 1)));
}

// Splits "a|b|c" into its parts (static texts, split once).
std::vector<std::string> split(const char* s) {
  // Used on the static tables only: PartType::details and Make::oemPatterns.
  std::vector<std::string> out;
  std::string cur;
  // Every '|' closes the current part, so "a||b" gives "a", "" and "b".
  for (const char* p = s; *p; ++p) {
    if (*p == '|') {
      out.push_back(cur);
      cur.clear();
    } else {
      cur += *p;
    }
  }
  // An empty input gives no parts. A trailing '|' after at least one part adds an empty last part:
  // "a|" gives "a" and "".
  if (!cur.empty() || !out.empty()) out.push_back(cur);
  return out;
}

// Generates the products. All eight inserts share one running counter m_made, which is also each
// product's sequence number, and one seeded Rng. The calls go run → kit or family → product →
// balance, campaign, info and pictures. The order of draws therefore fixes the whole catalogue,
// and moving a draw changes every later row.
class Generator {
 public:
  // The tables must already exist, because all eight statements are prepared here. m_today comes
  // from the clock, so the same seed gives the same rows except for the dates.
  Generator(sqlite3* db, const DemoOptions& o, Rng& rng)
      : m_rng(rng), m_total(o.products), m_today(QDate::currentDate()),
        m_product(db,
                  "INSERT INTO TB_STOKSABIT (STOK_KODU, STOK_ADI, URETICI_KODU, MARKA, ANA_GRUP, ALT_GRUP1,"
                  " ALT_GRUP2, ARAC_MARKA, ARAC_MODEL, ACIKLAMA, ACIKLAMA1, ACIKLAMA2, OLCU_BR1, BR1_PAYDA,"
                  " BR2_PAYDA, RAF_KODU, KDV_ORANI, LISTE_FIAT, DOV_FIAT, DOVIZ_TIPI, ALIS_FIAT1, ONCEKI_FIAT,"
                  " FIYAT_TARIHI, ORAN4, ORAN6, KISIT, MUADILID, IMG, YENI, RENK, PUAN, UYARI, ONCEKI_KOD)"
                  " VALUES (?1,?2,?3,?4,?5,?6,?7,?8,?9,?10,?11,?12,?13,?14,?15,?16,?17,?18,?19,?20,?21,?22,"
                  "?23,?24,?25,?26,?27,?28,?29,?30,?31,?32,?33)"),
        m_balance(db,
                  "INSERT INTO TB_STOKBAKIYE (STOK_KODU, STOK_BAKIYE, STOK_BAKIYE1, STOK_BAKIYE2, STOK_BAKIYE3,"
                  " STOK_DURUM, STOK_DURUM1, STOK_DURUM2, TSTOKDURUM, YOLDA_MIK, GIRISMIK, CIKISMIK, ASGARI_STOK,"
                  " AZAMI_STOK) VALUES (?1,?2,?3,?4,?5,?6,?7,?8,?9,?10,?11,?12,?13,?14)"),
        m_oem(db, "INSERT INTO TB_STOKOEM (STOK_KODU, OEM_KODU) VALUES (?1,?2)"),
        m_campaign(db,
                   "INSERT INTO TB_KAMPANYA (STOK_KODU, KAMPANYA, KAMPANYA_FIAT, KAMPANYA_ORAN, KMP_ACIKLAMA,"
                   " BASLANGIC, BITIS) VALUES (?1,?2,?3,?4,?5,?6,?7)"),
        m_info(db, "INSERT INTO TBLSTOKBIL (STOK_KODU, BILGI) VALUES (?1,?2)"),
        m_picture(db, "INSERT INTO TBLEVRAK (KOD, DOSYAADI, BILGI) VALUES (?1,?2,?3)"),
        m_group(db, "INSERT INTO tb_tamamlayici_urun (tamamlayici_id, aciklama) VALUES (?1,?2)"),
        m_groupItem(db, "INSERT INTO tb_tamamlayici_urundetay (tamamlayici_id, stok_kodu) VALUES (?1,?2)") {
    // m_details follows kTypes index for index, and the weight sum feeds pickType.
    for (const PartType& t : kTypes) {
      m_typeWeightSum += t.weight;
      m_details.push_back(split(t.details));
    }
    // m_oemPatterns follows kMakes index for index.
    for (const Make& m : kMakes) m_oemPatterns.push_back(split(m.oemPatterns));
    // For each type, the indexes of the brands that make its main category, in kBrands order.
    for (size_t t = 0; t < std::size(kTypes); ++t) {
      std::vector<int> brands;
      // The first two characters of the sub code parsed as a number: "0403" becomes 4, then cat(4)
      // is 8.
      const int main = std::atoi(std::string(kTypes[t].sub, 2).c_str());
      for (size_t b = 0; b < std::size(kBrands); ++b)
        if (kBrands[b].categories & cat(main)) brands.push_back(int(b));
      m_brandsOfType.push_back(brands);
    }
    // Pictures for a few products only: about 3 in 100 of a small catalogue, some 150 in a large one.
    m_picturePerMillion = m_total > 0 ? int(qMin<qint64>(30000, 150000000LL / m_total)) : 0;
  }

  // Loops until exactly m_total products exist. family() caps each family at the products still
  // missing, and kit() stops when the catalogue is full. With m_total at zero or below, nothing
  // runs, not even the showcase.
  void run() {
    // Step 0 always builds the showcase kit, so the first products and their fixed features come
    // before any random draw of run itself.
    int step = 0;
    while (m_made < m_total) {
      if (step == 0)
        kit(0, 0, 3);  // the showcase kit (see DemoCatalogue.h)
      else if (m_rng.chance(3)) {
        const int k = int(m_rng.next() % std::size(kKits));
        kit(k, int(m_rng.next() % std::size(kVehicles)), 0);
      } else {
        const int t = pickType();
        family(t, kTypes[t].universal ? -1 : int(m_rng.next() % std::size(kVehicles)), 0);
      }
      // Counts loop passes, not products; only pass 0 is special.
      ++step;
    }
  }

 private:
  // A weighted draw. r starts below the weight sum and each type's weight is subtracted until r
  // goes negative. For example, r = 15 passes type 0 (weight 12, leaving 3) and stops at type 1
  // (weight 8), ARKA FREN BALATASI.
  int pickType() {
    int r = int(m_rng.next() % quint32(m_typeWeightSum));
    for (size_t t = 0; t < std::size(kTypes); ++t) {
      r -= kTypes[t].weight;
      if (r < 0) return int(t);
    }
    // Unreachable while the sum is positive: subtracting every weight from r < sum always ends
    // below zero.
    return 0;
  }

  // Linear search by exact bytes. Only kit() uses it, a few times per kit.
  int typeByName(const char* name) const {
    for (size_t t = 0; t < std::size(kTypes); ++t)
      if (std::strcmp(kTypes[t].name, name) == 0) return int(t);
    return -1;
  }

  // A part number from a pattern: D digit, L letter (no I or O, as makers avoid them), else literal.
  std::string fromPattern(const std::string& pattern) {
    // 23 letters: A to Z without I, O and Q. sizeof counts the terminating NUL, hence the minus
    // one below.
    static const char kLetters[] = "ABCDEFGHJKLMNPRSTUVWXYZ";
    std::string out;
    out.reserve(pattern.size());
    // Each D or L uses one draw and each literal uses none. For example, "5DDDDDDD" gives a 5
    // followed by seven random digits.
    for (char c : pattern) {
      if (c == 'D')
        out += char('0' + m_rng.next() % 10);
      else if (c == 'L')
        out += kLetters[m_rng.next() % (sizeof kLetters - 1)];
      else
        out += c;
    }
    return out;
  }

  // Two kinds of draw: one pattern among the make's shapes, then the characters of that pattern.
  std::string oemCode(int vehicle) {
    const auto& patterns = m_oemPatterns[size_t(kVehicles[vehicle].make)];
    return fromPattern(patterns[m_rng.next() % patterns.size()]);
  }

  // Stock codes: the brand's prefix and a seven-digit number that is a permutation of the running
  // product number, so codes never repeat (up to ten million) yet look scattered.
  std::string stockCode(const Brand& b, int seq) {
    // 7,368,787 has no factor 2 or 5, so multiplying by it modulo 10^7 is a bijection, and n
    // repeats only after ten million products. Seq 0 gives 2654435. Seq 1 gives 10023222 mod 10^7
    // = 0023222. qint64 keeps the product from overflowing.
    const int n = int((qint64(seq) * 7368787LL + 2654435LL) % 10000000LL);
    // For seq 0 the four layouts give "ATF-2654435", "CLF2654435", "BRN.265.4435" and
    // "26.54435.EKT".
    switch (b.codeStyle) {
      case 0: return textf("%s-%07d", b.code, n);
      case 1: return textf("%s%07d", b.code, n);
      case 2: return textf("%s.%03d.%04d", b.code, n / 10000, n % 10000);
      default: return textf("%02d.%05d.%s", n / 100000, n % 100000, b.code);
    }
  }

  // A kit of families for one vehicle; its first products form a complement group.
  void kit(int k, int vehicle, int firstMembers) {
    std::vector<std::string> items;
    for (const char* typeName : kKits[k].types) {
      // A nullptr ends a short kit. A full catalogue also ends the kit.
      if (!typeName || m_made >= m_total) break;
      items.push_back(family(typeByName(typeName), vehicle, firstMembers));
      firstMembers = 0;
    }
    // A kit cut short after one family makes no group. That family's products stay ordinary ones.
    if (items.size() < 2) return;
    const Vehicle& v = kVehicles[vehicle];
    std::string name = textf("%s - %s %s", kKits[k].name, kMakes[v.make].name, v.model);
    // A repeated kit on the same vehicle gets a counter, for example "FREN BAKIM SETİ - FIAT DOBLO
    // 1.3 MJET (2)", so group names stay distinct.
    const int repeat = ++m_kitNames[name];
    if (repeat > 1) name += textf(" (%d)", repeat);
    // Group ids run 1, 2, 3 … in creation order.
    ++m_groupId;
    m_group.integer(1, m_groupId).text(2, name).run();
    for (const std::string& code : items) m_groupItem.integer(1, m_groupId).text(2, code).run();
  }

  // One part offered by one or more brands; returns the first product's code.
  std::string family(int t, int vehicle, int members) {
    const PartType& type = kTypes[t];
    const std::vector<int>& eligible = m_brandsOfType[size_t(t)];
    if (members <= 0) {
      const int r = int(m_rng.next() % 100);
      // r from 0 to 49 gives 1 brand (50 of 100), 50 to 77 gives 2 (28), 78 to 92 gives 3 (15),
      // and 93 to 99 gives 4 (7).
      members = r < 50 ? 1 : r < 78 ? 2 : r < 93 ? 3 : 4;
    }
    // Capped by the eligible brands and by the products still missing. With four requested, three
    // eligible brands and two products left, the family has 2 members.
    members = qMin(members, qMin(int(eligible.size()), m_total - m_made));

    Family f;
    f.type = t;
    f.vehicle = vehicle;
    // An equivalence id is spent only when at least two members remain after the cap. Single
    // products keep MUADILID 0.
    f.muadil = members >= 2 ? ++m_muadilId : 0;
    if (vehicle >= 0) {
      f.oem = oemCode(vehicle);
      // When chance(40) comes up, one or two further OEM numbers of the same make are drawn. They
      // become TB_STOKOEM rows for every member.
      if (m_rng.chance(40)) {
        const int extra = m_rng.between(1, 2);
        for (int i = 0; i < extra; ++i) f.extraOem.push_back(oemCode(vehicle));
      }
      const Vehicle& v = kVehicles[vehicle];
      // Gives "2010-2015" for an ended model and "2016->" for one still in production. Universal
      // parts leave years empty, which binds NULL.
      f.years = v.to ? textf("%d-%d", v.from, v.to) : textf("%d->", v.from);
    }
    const auto& details = m_details[size_t(t)];
    if (!details.empty() && m_rng.chance(70)) f.detail = details[m_rng.next() % details.size()];
    // For example, a draw of 1000 becomes 2500 on a heavy vehicle ('A') or 1200 on a light
    // commercial one ('H'). Universal parts keep the drawn value.
    double base = m_rng.between(type.priceLo, type.priceHi);
    if (vehicle >= 0 && kVehicles[vehicle].cls == 'A') base *= 2.5;
    if (vehicle >= 0 && kVehicles[vehicle].cls == 'H') base *= 1.2;
    f.basePrice = base;

    // distinct brands, drawn from those that make this kind of part
    std::vector<int> brands;
    // Draws with rejection until `members` distinct brands are found. The cap above keeps members
    // at or below eligible.size(), so the loop ends.
    while (int(brands.size()) < members) {
      const int b = eligible[m_rng.next() % eligible.size()];
      if (std::find(brands.begin(), brands.end(), b) == brands.end()) brands.push_back(b);
    }
    std::string first;
    // Products are written in draw order, and the first one's code is the family's code for kit
    // groups.
    for (int b : brands) {
      const std::string code = product(f, kBrands[b], b);
      if (first.empty()) first = code;
    }
    return first;
  }

  // The values shared by all brands of one family. muadil 0 means no equivalence group. vehicle -1
  // means universal, with oem and years empty.
  struct Family {
    int type = 0;
    int vehicle = -1;
    int muadil = 0;
    double basePrice = 0;
    std::string oem, years, detail;
    std::vector<std::string> extraOem;
  };

  // seq is taken before anything else. It fixes the stock code, the showcase overrides and the
  // showcase stock state.
  std::string product(const Family& f, const Brand& brand, int brandIndex) {
    const int seq = m_made++;
    const PartType& type = kTypes[f.type];
    const Vehicle* v = f.vehicle >= 0 ? &kVehicles[f.vehicle] : nullptr;

    const std::string code = stockCode(brand, seq);
    // Universal products get a random number of the form "12345-AB", drawn per product rather than
    // per family.
    const std::string oem = v ? f.oem : fromPattern("DDDDD-LL");
    const std::string sub(type.sub);
    const std::string main = sub.substr(0, 2);
    // A one-character C string for ALT_GRUP2: the vehicle's class, or 'U' for universal parts.
    const char cls[2] = {v ? v->cls : 'U', 0};
    const std::string remark = m_rng.chance(12) ? std::string(m_rng.pick(kRemarks)) : std::string();
    const char shelfRow = char('A' + m_rng.between(0, 7));
    const int shelfNo = m_rng.between(1, 40);
    const int shelfLevel = m_rng.between(1, 12);
    // A shelf label such as "C-07-11": row letter, bay and level.
    const std::string shelf = textf("%c-%02d-%02d", shelfRow, shelfNo, shelfLevel);
    // Not const, because showcase products 7 and 8 override them.
    int minOrder = type.minOrder, box = type.box;

    // Prices: the family's base, the brand's level and a little spread; foreign brands are priced
    // in their currency and the lira price follows from today's rate.
    const double tl = f.basePrice * brand.pricePercent / 100.0 * m_rng.real(0.92, 1.08);
    double dov = 0, liste = round2(tl);
    // In euro at 47.80 this gives dov = round2(1400 / 47.80) = 29.29 and liste = round2(29.29 ×
    // 47.80) = 1400.06. The lira list price is rebuilt from the rounded foreign price so that the
    // two agree to the cent.
    if (brand.currency) {
      const double rate = kCurrencies[brand.currency].rate;
      dov = round2(tl / rate);
      liste = round2(dov * rate);
    }
    // The purchase price is a fraction of the list price, between 0.52 and 0.68 of it.
    const double alis = round2(liste * m_rng.real(0.52, 0.68));
    double onceki = 0;
    std::string fiyatTarihi;
    if (m_rng.chance(6)) {
      // Dividing by a factor above 1 keeps the previous price below today's list price. The price
      // date lies some days in the past.
      onceki = round2(liste / m_rng.real(1.03, 1.25));
      fiyatTarihi = m_today.addDays(-m_rng.between(1, 90)).toString(Qt::ISODate).toStdString();
    }
    const int oran4 = m_rng.chance(15) ? m_rng.pick(std::array<int, 3>{2, 3, 5}) : 0;
    const int oran6 = m_rng.chance(5) ? m_rng.between(1, 3) : 0;
    const int kisit = m_rng.chance(70) ? m_rng.pick(std::array<int, 3>{5, 10, 15}) : 0;
    int yeni = m_rng.chance(3) ? 1 : 0;
    int renk = m_rng.chance(4) ? m_rng.between(1, 3) : 0;
    const int puan = m_rng.chance(10) ? m_rng.between(1, 20) * 5 : 0;
    // Two chances in a row make warnings far rarer than either chance alone.
    const char* uyari = m_rng.chance(1) && m_rng.chance(40) ? m_rng.pick(kWarnings) : nullptr;
    // An earlier code such as "ESK-004217", or NULL for most products.
    const std::string oncekiKod = m_rng.chance(2) ? textf("ESK-%06u", m_rng.next() % 1000000u) : std::string();
    // A draw below one million is compared with the per-million rate. A hit gives one picture, or
    // two when chance(25) also comes up. Random products never get three.
    int pictures = int(m_rng.next() % 1000000u) < m_picturePerMillion ? (m_rng.chance(25) ? 2 : 1) : 0;
    bool info = m_rng.chance(3);
    // Kind 1 is a net campaign price and kind 2 a percentage.
    int campaign = m_rng.chance(3) && m_rng.chance(80) ? (m_rng.chance(60) ? 1 : 2) : 0;

    // The showcase at the head of the catalogue (DemoCatalogue.h).
    switch (seq) {
      // Every random draw above has already happened, so these overrides change no later draw.
      // Products 0 to 11 each show one feature: three pictures, an info text, the new flag, two
      // campaign kinds, a zero price, a warning, two order units and three colours.
      case 0: pictures = 3; break;
      case 1: info = true; break;
      case 2: yeni = 1; break;
      case 3: campaign = 1; break;
      case 4: campaign = 2; break;
      // Zero list and foreign prices with no campaign.
      case 5: liste = dov = 0, campaign = 0; break;
      case 6: uyari = kWarnings[0]; break;
      case 7: minOrder = 5, box = 10; break;
      case 8: minOrder = 1, box = 12; break;
      // Products 9, 10 and 11 get colours 1, 2 and 3.
      case 9: case 10: case 11: renk = seq - 8; break;
      default: break;
    }

    // All 33 positions are bound on every row, because bindings outlive run(). real(17, 20) is a
    // fixed KDV_ORANI of 20. The strings bound here stay alive until run() below.
    m_product.text(1, code).text(2, type.name).text(3, oem).text(4, brand.name).text(5, main).text(6, sub)
        .text(7, cls).text(8, v ? kMakes[v->make].name : nullptr).text(9, v ? v->model : nullptr)
        .text(10, f.detail).text(11, f.years).text(12, remark).text(13, type.unit).integer(14, minOrder)
        .integer(15, box).text(16, shelf).real(17, 20).real(18, liste).real(19, dov).integer(20, brand.currency)
        .real(21, alis);
    // Bound explicitly either way, since a NULL must replace the previous row's value.
    if (onceki > 0)
      m_product.real(22, onceki);
    else
      m_product.null(22);
    m_product.text(23, fiyatTarihi).real(24, oran4).real(25, oran6).real(26, kisit).integer(27, f.muadil)
        .integer(28, pictures ? 1 : 0).integer(29, yeni).integer(30, renk).real(31, puan).text(32, uyari)
        .text(33, oncekiKod)
        .run();

    // Only the extra numbers go to TB_STOKOEM. The main OEM code is already on the product row as
    // URETICI_KODU.
    for (const std::string& extra : f.extraOem) m_oem.text(1, code).text(2, extra).run();
    // The stock row is written before the campaign, info and picture rows, which fixes the order
    // of their draws.
    balance(code, seq);
    // Campaigns take the final list price, after the showcase overrides.
    if (campaign) addCampaign(code, campaign, liste);
    if (info) m_info.text(1, code).text(2, m_rng.pick(kInfoTexts)).run();
    if (pictures) addPictures(code, type, brandIndex, pictures);
    return code;
  }

  // A cumulative draw over the 100-share columns. For example, r = 55 in the main warehouse passes
  // 1VAR (50, leaving 5) and stops at 2KRT (10), "Kritik".
  const StockState& drawState(bool main) {
    int r = int(m_rng.next() % 100);
    for (const StockState& s : kStates) {
      r -= main ? s.mainShare : s.otherShare;
      if (r < 0) return s;
    }
    // Reached only if a share column summed to less than 100.
    return kStates[0];
  }

  // Balances agree with the states: stock only where the state says "in stock" or "critical".
  void balance(const std::string& code, int seq) {
    // The first eight products take kStates 0 to 7 in the main warehouse, so each state appears at
    // the head of the catalogue. Brace initialisers run left to right, so the draws always come in
    // the same order.
    const StockState* states[3] = {seq < 8 ? &kStates[seq] : &drawState(true), &drawState(false),
                                   &drawState(false)};
    // The minimum stock. The balances, ASGARI_STOK and AZAMI_STOK (twenty times it) all follow
    // from it.
    const int asgari = m_rng.between(2, 10);
    double bal[3];
    for (int w = 0; w < 3; ++w) {
      const char* c = states[w]->code;
      // For example, with asgari 4: "Var" gives 5 to 304, "Kritik" gives 1 to 4, and every other
      // state gives 0.
      bal[w] = std::strcmp(c, "1VAR") == 0   ? m_rng.between(asgari + 1, asgari + 300)
               : std::strcmp(c, "2KRT") == 0 ? m_rng.between(1, asgari)
                                             : 0;
    }
    // The factory flag is set for a main state of 3TOP, or when chance(12) comes up. Its quantity
    // goes to STOK_BAKIYE3 and the flag to TSTOKDURUM.
    const bool fabrika = std::strcmp(states[0]->code, "3TOP") == 0 || m_rng.chance(12);
    const double factory = fabrika ? m_rng.between(10, 2000) : 0;
    // A main state of 3YOL always has goods in transit. Other states have them only when chance(5)
    // comes up.
    const double yolda = std::strcmp(states[0]->code, "3YOL") == 0 ? m_rng.between(5, 200)
                         : m_rng.chance(5)                         ? m_rng.between(5, 100)
                                                                   : 0;
    const double cikis = m_rng.between(0, 1500);
    // GIRISMIK is outflow plus the three balances, so goods in minus goods out equals the stock on
    // hand.
    m_balance.text(1, code).real(2, bal[0]).real(3, bal[1]).real(4, bal[2]).real(5, factory)
        .text(6, states[0]->code).text(7, states[1]->code).text(8, states[2]->code).integer(9, fabrika ? 1 : 0)
        .real(10, yolda).real(11, cikis + bal[0] + bal[1] + bal[2]).real(12, cikis).real(13, asgari)
        .real(14, asgari * 20)
        .run();
  }

  // The start lies in the past and the end in the future, so every campaign is running today.
  void addCampaign(const std::string& code, int kind, double liste) {
    const std::string from = m_today.addDays(-m_rng.between(1, 20)).toString(Qt::ISODate).toStdString();
    const std::string to = m_today.addDays(m_rng.between(5, 60)).toString(Qt::ISODate).toStdString();
    // The grid's campaign column is narrow: "NET" or the per cent.
    const double price = kind == 1 ? round2(liste * m_rng.real(0.70, 0.85)) : 0;
    const int oran = kind == 2 ? m_rng.pick(std::array<int, 4>{5, 10, 15, 20}) : 0;
    // "%%%d" prints a percent sign before the number, for example "%15".
    const std::string text = kind == 1 ? std::string("NET") : textf("%%%d", oran);
    m_campaign.text(1, code).integer(2, kind).real(3, price).real(4, oran).text(5, text).text(6, from).text(7, to).run();
  }

  // Colours follow the brand index, so all pictures of one brand share them. Brand 7 gets ground 7
  // % 6 = 1 and ink 7 % 12 = 7.
  void addPictures(const std::string& code, const PartType& type, int brandIndex, int count) {
    static const quint32 kGrounds[] = {0xF4F1EA, 0xEAF2F8, 0xF3EEF7, 0xEEF6EE, 0xFBF3E4, 0xF0F0F0};
    static const quint32 kInks[] = {0x8A2B2B, 0x2B4F8A, 0x3E7A3A, 0x8A6A1F, 0x5A3E8A, 0x4A4A4A,
                                    0x1F7A7A, 0xA0522D, 0x2F4F4F, 0x6B8E23, 0x8B008B, 0x483D8B};
    const quint32 ground = kGrounds[brandIndex % std::size(kGrounds)];
    const quint32 ink = kInks[brandIndex % std::size(kInks)];
    // One draw per picture set. The second picture uses variant + 7, so it differs from the first.
    const int variant = int(m_rng.next() % 64);
    // Upper-case extensions: the viewer upper-cases them under Turkish rules, where "gif" or
    // "tif" would become "GİF", "TİF".
    const QByteArray png = pictures::png(160, 120, type.shape, ground, ink, variant);
    // The name is the stock code plus "_1.PNG". The local QByteArray outlives run(), as the
    // no-copy blob binding requires.
    m_picture.text(1, code).text(2, code + "_1.PNG").blob(3, png).run();
    if (count >= 2) {
      const QByteArray bmp = pictures::bmp(64, 48, type.shape, ground, ink, variant + 7);
      m_picture.text(1, code).text(2, code + "_2.BMP").blob(3, bmp).run();
    }
    if (count >= 3) {
      // A format the viewer does not read: its page stays empty.
      static const QByteArray tif("II*\0\x08\0\0\0\0\0", 10);
      m_picture.text(1, code).text(2, code + "_3.TIF").blob(3, tif).run();
    }
  }

  Rng& m_rng;
  // The exact number of products to make, taken from DemoOptions::products.
  const int m_total;
  // Read once, so every date in one load is measured from the same day.
  const QDate m_today;
  // Products made so far, and also the next product's sequence number.
  int m_made = 0;
  // The last equivalence id handed out. 0 is reserved for "none".
  int m_muadilId = 0;
  // The last complement group id.
  int m_groupId = 0;
  int m_typeWeightSum = 0;
  int m_picturePerMillion = 0;
  std::vector<std::vector<std::string>> m_details;
  std::vector<std::vector<std::string>> m_oemPatterns;
  std::vector<std::vector<int>> m_brandsOfType;
  // Counts kit names to give repeats a suffix.
  std::map<std::string, int> m_kitNames;
  // Declared last, so they are prepared after the other members and finalised before them.
  Insert m_product, m_balance, m_oem, m_campaign, m_info, m_picture, m_group, m_groupItem;
};

// The small tables: currencies, stock states, categories, vehicles, brands, discounts, dictionary.
void createReferenceData(QSqlDatabase& qdb, sqlite3* db, Rng& rng) {
  {
    // Each block finalises its statement at its closing brace, before the next table is filled.
    Insert q(db, "INSERT INTO TB_DOVIZ (DOVIZ_ID, DOVIZ_ACIKLAMA, DOVIZ_DEGER) VALUES (?1,?2,?3)");
    // DOVIZ_ID equals the array position, which brand.currency relies on.
    for (const Currency& c : kCurrencies) q.integer(1, c.id).text(2, c.name).real(3, c.rate).run();
  }
  {
    Insert q(db, "INSERT INTO TB_STOKDURUM (STOK_DURUM, ARAMA_KODU, ACIKLAMA) VALUES (?1,?2,?3)");
    for (const StockState& s : kStates) q.text(1, s.code).text(2, s.searchCode).text(3, s.text).run();
  }
  {
    Insert q(db, "INSERT INTO TB_KATEGORI (KATEGORI_KODU, SEVIYE, ACIKLAMA) VALUES (?1,?2,?3)");
    // Three levels in one table: main categories, sub-categories and vehicle classes.
    for (const Category& c : kMainCategories) q.text(1, c.code).integer(2, 1).text(3, c.name).run();
    for (const Category& c : kSubCategories) q.text(1, c.code).integer(2, 2).text(3, c.name).run();
    for (const Category& c : kVehicleClasses) q.text(1, c.code).integer(2, 3).text(3, c.name).run();
  }
  {
    // Ids are numbered from 1 in kVehicles order.
    Insert q(db, "INSERT INTO TB_ARAC (ARAC_ID, ARAC_MARKA, ARAC_MODEL, ARAC_SINIFI, YIL_BASLANGIC, YIL_BITIS)"
                 " VALUES (?1,?2,?3,?4,?5,?6)");
    int id = 0;
    for (const Vehicle& v : kVehicles) {
      const char cls[2] = {v.cls, 0};
      q.integer(1, ++id).text(2, kMakes[v.make].name).text(3, v.model).text(4, cls).integer(5, v.from);
      // A model still in production gets NULL for its end year.
      if (v.to)
        q.integer(6, v.to);
      else
        q.null(6);
      q.run();
    }
  }
  {
    Insert q(db, "INSERT INTO TB_MARKA (MARKA, MARKA_KODU, ULKE, DOVIZ_TIPI) VALUES (?1,?2,?3,?4)");
    // One row per brand. DOVIZ_TIPI matches the currency its products are priced in.
    for (const Brand& b : kBrands) q.text(1, b.name).text(2, b.code).text(3, b.country).integer(4, b.currency).run();
  }
  {
    // General discounts for every discount group the customers carry, per brand.
    std::vector<std::string> groups;
    // This reads the customer table through Qt on the same connection, so the customers must be in
    // place before the catalogue. ORDER BY 1 keeps the group order, and with it the order of
    // draws, fixed.
    QSqlQuery g(qdb);
    g.exec(QStringLiteral("SELECT DISTINCT ISKONTO_GRUBU FROM tb_carisabit WHERE ISKONTO_GRUBU <> '' ORDER BY 1"));
    while (g.next()) groups.push_back(g.value(0).toString().toStdString());
    Insert q(db, "INSERT INTO TB_ISKONTO (ISKONTO_GRUBU, MARKA, ORAN1, ORAN2, ORAN3, ORAN7) VALUES (?1,?2,?3,?4,?5,?6)");
    // With no groups there are no discount rows, and no draws are used.
    for (size_t i = 0; i < groups.size(); ++i) {
      // i % 4 gives 30, 25, 20, 15, then 30 again. ORAN1 moves that level by −5, 0 or +5: level 30
      // gives 25, 30 or 35.
      const int level = 30 - 5 * int(i % 4);  // the first groups buy more and get more
      for (const Brand& b : kBrands) {
        q.text(1, groups[i]).text(2, b.name).real(3, level + 5 * rng.between(-1, 1))
            .real(4, rng.pick(std::array<int, 3>{0, 5, 10})).real(5, rng.chance(30) ? rng.between(2, 3) : 0)
            .real(6, rng.chance(15) ? 2 : 0)
            .run();
      }
    }
  }
  {
    // One row per correct word with its misspellings, separated by spaces.
    Insert q(db, "INSERT INTO tb_robot (d_kelime, y_kelime) VALUES (?1,?2)");
    for (const auto& w : kDictionary) q.text(1, w[0]).text(2, w[1]).run();
  }
}

}  // namespace

void createDemoCatalogue(QSqlDatabase& qdb, const DemoOptions& o, Rng& rng) {
  // The Qt SQLite driver exposes its connection as a QVariant holding a sqlite3 pointer. The type
  // name check rejects any other driver before the cast.
  const QVariant h = qdb.driver()->handle();
  sqlite3* db = h.isValid() && qstrcmp(h.typeName(), "sqlite3*") == 0 ? *static_cast<sqlite3* const*>(h.constData())
                                                                      : nullptr;
  // Anything other than a SQLite connection stops the load here.
  if (!db) throw db::DbError(QStringLiteral("catalogue"), QStringLiteral("not a stand-in database"));
  // A large page cache and in-memory sorting make the index builds of a big catalogue several
  // times faster; both only last as long as this connection.
  execRaw(db, "PRAGMA cache_size = -524288");
  // Temporary tables and sort files, such as those of index builds, stay in memory.
  execRaw(db, "PRAGMA temp_store = MEMORY");
  // Lets SQLite use helper threads for large sorts.
  execRaw(db, "PRAGMA threads = 2");

  // The reference tables are filled while their indexes still exist, and they use the shared Rng
  // first, so their draws shift every later product.
  createReferenceData(qdb, db, rng);
  // The indexes are dropped before the search triggers, and rebuilt before the search table is
  // filled.
  DeferredIndexes indexes(db);
  DeferredSearchIndex search(db);
  // A temporary, so its eight prepared statements are finalised when the statement ends, before
  // the indexes are rebuilt.
  Generator(db, o, rng).run();
  indexes.create();
  // Runs last, so the search table is built from the complete catalogue with all indexes in place.
  search.create();
}

}  // namespace standin
