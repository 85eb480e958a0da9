#pragma once
// What the demo catalogue (createDemoCatalogue, declared in DemoData.h) guarantees beyond its
// random bulk, so that demos and tests find every case the client handles however small the
// catalogue is (from 12 products on). In insertion order (TB_STOKSABIT rowid 1, 2, ...):
//   1-8     the main-warehouse stock states 1VAR, 2KRT, 3YOL, 4SU, 5YOK, 3ARA, 3MAL, 3TOP in turn;
//   1       "ÖN FREN BALATASI" for the FIAT DOBLO 1.3 MJET, in an equivalence group of three and
//           in the complement group "FREN BAKIM SETİ - FIAT DOBLO 1.3 MJET"; three pictures
//           (PNG, BMP and an unreadable TIF);
//   2       an information text (TBLSTOKBIL);   3   a new product (YENI = 1);
//   4       a net-price campaign;               5   a percent campaign;
//   6       list price 0;                       7   a warning text (UYARI);
//   8       minimum order 5, case of 10;        9   minimum order 1, case of 12;
//   10-12   colour classes 1, 2 and 3.
// Everything else is drawn from the seed: the same options give the same rows.

namespace standin::catalogue {

inline constexpr int kShowcaseProducts = 12;
inline constexpr const char* kShowcaseVehicleMake = "FIAT";
inline constexpr const char* kShowcaseVehicleModel = "DOBLO 1.3 MJET";

}  // namespace standin::catalogue
