#pragma once
// The reports' controller: the lists and analyses on the stock, salesman and sales-support pages
// (found under the frame by their names) and the stock movement entries of a product grid's menu.
// What the lists hand to other features (the basket, the pictures, the invoice window) is wired by
// app/Kontrolculer.cpp through raporlar()'s hooks.
#include "reports/RaporSayfalari.h"
#include "ui/common/Kontrolcu.h"

#include <QStringList>

namespace grid {
class Grid;
}
class TProperties;

class TRaporKontrolcu : public TKontrolcu {
  Q_OBJECT
 public:
  using TKontrolcu::TKontrolcu;
  void kur() override;
  void gorunurlukUygula(const Gorunurluk& g) override;
  void ekranHazirla() override;
  TRaporSayfalari* raporlar() const { return m_raporlar; }

 private:
  TRaporSayfalari* m_raporlar = nullptr;
  RaporGorunurluk m_gorunurluk;
};

// "Stok Hareket" and "Cari Bazda Stok Hareket" (Ctrl+W) on the grid's menu, for its focused
// row; nothing happens while the grid has no rows. Added once per grid.
void StokHareketMenusuEkle(grid::Grid* grid, db::Connection& conn, const TProgramUser& user, const TProperties& props);
