#pragma once
// A customer's own orders: "Onaylanmamış Siparişler" (not yet in the ERP) and "Onaylanmış
// Siparişler" (transferred, with the ERP number and the reply), each a list of order headers with
// the focused order's lines under it ("Stok Bilgileri").
#include "core/db/RowSet.h"

#include <QWidget>

class QAction;
class QLabel;
class TPropertyStore;
namespace db {
class Connection;
}
namespace grid {
class Grid;
}

namespace siparis {

class TMusteriSiparisSayfasi : public QWidget {
  Q_OBJECT
 public:
  // `onaylanmis`: the transferred orders' page (ONAY "E"); otherwise the waiting ones ("H").
  // `store`: where the grids remember their layout.
  TMusteriSiparisSayfasi(bool onaylanmis, TPropertyStore* store, QWidget* parent = nullptr);

  // The tab was shown: the headers of the customer's orders, then, only when there are any,
  // their lines. Errors reach the caller.
  void yukle(db::Connection& conn, const QString& cariKod);

  grid::Grid* grdSiparis() const { return m_baslik; }
  // "Sipariş içeriğini sepete ekle" of the header grid's menu.
  QAction* mnSepeteEkle() const { return m_mnSepeteEkle; }
  grid::Grid* grdStokBilgileri() const { return m_satir; }
  // Lines of every listed order, as the server sent them (null before the first load or when the
  // customer has no orders).
  db::RowSetPtr tumSatirlar() const { return m_tumSatirlar; }

 signals:
  // The focused order's lines are to go into the basket again (the basket does it).
  void sepeteEkleIstendi(int siparisNo);

 private:
  void satirlariGoster();

  bool m_onaylanmis;
  grid::Grid* m_baslik;
  grid::Grid* m_satir;
  QAction* m_mnSepeteEkle;
  db::RowSetPtr m_tumSatirlar;
};

}  // namespace siparis
