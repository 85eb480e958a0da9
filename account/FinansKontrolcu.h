#pragma once
// The finance feature's wiring into the main window: the finance page with the statement and its
// lock, the aging lists on the salesman's and the sales-support pages, the "Finans" button, and the
// overdue-payment and cheque warnings run after the start and after a change of customer.
#include "ui/common/Kontrolcu.h"

class TFinansSayfasi;

class TFinansKontrolcu : public TKontrolcu {
  Q_OBJECT
 public:
  using TKontrolcu::TKontrolcu;

  void kur() override;
  void gorunurlukUygula(const Gorunurluk& g) override;
  void uyarilar() override { UyariKontrol(); }

  // Overdue debt and cheques due today for the current customer.
  void UyariKontrol();
  // The overdue warning alone (before an order is sent).
  void VadeKontrol();

  TFinansSayfasi* finansSayfasi() const { return m_finans; }

 signals:
  // The statement's lock was refused: back to the search page.
  void aramayaDonulsun();

 private:
  TFinansSayfasi* m_finans = nullptr;
  bool m_ciroTarihi = false, m_ciroEdilen = false;
};
