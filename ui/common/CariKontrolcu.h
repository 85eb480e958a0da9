#pragma once
// The customer context's wiring into the main window: the salesman's customer panel at the left of
// the basket page, the online-customer page, the customer selection (ackCariSecim: Ctrl+F1,
// Ctrl+1, "Cari Rehber") and the customer information window (Ctrl+X).
#include "ui/common/Kontrolcu.h"

#include <functional>

class TCariPaneli;
class TOnlineMusteriSayfasi;

class TCariKontrolcu : public TKontrolcu {
  Q_OBJECT
 public:
  using TKontrolcu::TKontrolcu;

  void kur() override;
  void gorunurlukUygula(const Gorunurluk& g) override;

  // The search criteria are cleared before a new customer is chosen.
  void setAramaTemizle(std::function<void()> f) { m_aramaTemizle = std::move(f); }
  // The overdue and cheque warnings that follow the choice.
  void setUyariKontrol(std::function<void()> f) { m_uyariKontrol = std::move(f); }

  void ackCariSecimExecute();
  void actMusteriBilgileriExecute();

  TCariPaneli* cariPaneli() const { return m_pnlCari; }
  TOnlineMusteriSayfasi* onlineMusteriSayfasi() const { return m_onlineMusteri; }

 private:
  void CariPaneliYenile();  // the basket page was shown: a salesman's panel lists again

  TCariPaneli* m_pnlCari = nullptr;
  TOnlineMusteriSayfasi* m_onlineMusteri = nullptr;
  std::function<void()> m_aramaTemizle;
  std::function<void()> m_uyariKontrol;
};
